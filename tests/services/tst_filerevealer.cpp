// Showing files and folders in the file manager. The test runs on a private
// D-Bus session bus (so a fake org.freedesktop.FileManager1 never meets other
// tests) and with a recording stand-in for xdg-open first on PATH. Both are
// set up before the application object, which may open the bus itself.

#include "testfiles.h"
#include "testmain.h"
#include "testpaths.h"

#include "services/desktopopener.h"
#include "services/korgeometry.h"
#include "services/screenhelper.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QUrl>

using CapdeckTest::writeFile;
using CapdeckTest::writeExecutable;

namespace {

QString g_root;
QString g_log;
QProcess *g_bus = nullptr;

// Starts a private session bus and points this process at it.
bool startPrivateBus()
{
    g_bus = new QProcess;
    g_bus->start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!g_bus->waitForStarted(20000))
        return false;
    QByteArray address;
    while (!address.contains('\n') && g_bus->waitForReadyRead(20000))
        address += g_bus->readAllStandardOutput();
    address = address.trimmed();
    if (address.isEmpty())
        return false;
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    return true;
}

// The paths the xdg-open stand-in was given, as local files.
QStringList opened()
{
    QFile f(g_log);
    QStringList paths;
    if (!f.open(QIODevice::ReadOnly))
        return paths;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const QUrl url = QUrl::fromUserInput(QString::fromUtf8(line));
        paths.append(QDir::cleanPath(url.isLocalFile() ? url.toLocalFile() : QString::fromUtf8(line)));
    }
    return paths;
}

} // namespace

// Plays the file manager: records what it was asked to show.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QStringList shown;
public slots:
    void ShowItems(const QStringList &uris, const QString &startupId)
    {
        Q_UNUSED(startupId)
        shown += uris;
    }
};

class TestFileRevealer : public QObject
{
    Q_OBJECT

private:
    QString m_file;
    QString m_folder;

private slots:
    void initTestCase()
    {
        QVERIFY2(g_bus, "the private bus did not start");
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        m_folder = g_root + QStringLiteral("/recordings \"2024\"");
        m_file = m_folder + QStringLiteral("/clip \"one\" $x.mp4");
        QVERIFY(writeFile(m_file, "data"));
    }

    void init()
    {
        QFile::remove(g_log);
    }

    void folderOpensThroughDefaultHandler()
    {
        KOR::openFileOrDir(m_folder);
        QTRY_COMPARE_WITH_TIMEOUT(opened(), QStringList{m_folder}, 20000);
    }

    void missingPathDoesNothing()
    {
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^openFileDirectory .*missing")));
        KOR::openFileOrDir(g_root + QStringLiteral("/missing.mp4"));
        ScreenHelper::openFileDirectory(m_folder); // a folder: only the log line
        QTest::qWait(500);
        QVERIFY(opened().isEmpty());
    }

    void fileWithoutFileManagerOpensItsFolder()
    {
        KOR::openFileOrDir(m_file);
        QTRY_COMPARE_WITH_TIMEOUT(opened(), QStringList{m_folder}, 20000);
        QFile::remove(g_log);
        ScreenHelper::openFileDirectory(m_file);
        QTRY_COMPARE_WITH_TIMEOUT(opened(), QStringList{m_folder}, 20000);
    }

    void fileIsShownByFileManager()
    {
        FakeFileManager fake;
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &fake,
                                   QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));
        const QString expected = QUrl::fromLocalFile(m_file).toString(QUrl::FullyEncoded);

        KOR::openFileOrDir(m_file);
        QTRY_COMPARE_WITH_TIMEOUT(fake.shown, QStringList{expected}, 20000);
        ScreenHelper::openFileDirectory(m_file);
        QTRY_COMPARE_WITH_TIMEOUT(fake.shown.size(), 2, 20000);
        QCOMPARE(QUrl(fake.shown.last()).toLocalFile(), m_file);
        QTest::qWait(500);
        QVERIFY(opened().isEmpty());

        bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
    }

    // What cannot be opened is announced, whether the opener reports failure
    // or is not there at all; what opens is not.
    void failureIsAnnounced_data()
    {
        QTest::addColumn<QString>("opener"); // "works", "fails", "missing"
        QTest::addColumn<bool>("announced");
        QTest::newRow("opener works") << "works" << false;
        QTest::newRow("opener reports failure") << "fails" << true;
        QTest::newRow("no xdg-open on PATH") << "missing" << true;
    }
    void failureIsAnnounced()
    {
        QFETCH(QString, opener);
        QFETCH(bool, announced);
        const QByteArray path = qgetenv("PATH");
        auto restore = qScopeGuard([&path] {
            qputenv("PATH", path);
            QFile::remove(g_root + QStringLiteral("/fails"));
        });
        if (opener == QLatin1String("fails"))
            QVERIFY(writeFile(g_root + QStringLiteral("/fails"), ""));
        if (opener == QLatin1String("missing"))
            qputenv("PATH", QFile::encodeName(g_root + QStringLiteral("/no-programs")));
        QSignalSpy failed(DesktopOpener::instance(), &DesktopOpener::openFailed);

        KOR::openFileOrDir(m_folder);
        if (opener != QLatin1String("missing"))
            QTRY_COMPARE_WITH_TIMEOUT(opened(), QStringList{m_folder}, 20000);
        if (announced) {
            QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 20000);
            QCOMPARE(failed.first().first().toString(), m_folder);
        } else {
            QTest::qWait(500);
            QCOMPARE(failed.size(), 0);
        }
    }

    void cleanupTestCase()
    {
        if (g_bus) {
            g_bus->terminate();
            g_bus->waitForFinished(5000);
        }
    }
};

int main(int argc, char **argv)
{
    CapdeckTest::setApplicationNames();
    g_root = QDir(CapdeckTest::testDir()).filePath(QStringLiteral("filerevealer"));
    QDir(g_root).removeRecursively();
    g_log = g_root + QStringLiteral("/xdg-open.log");
    const QString bin = g_root + QStringLiteral("/bin");
    // Reports failure (as xdg-open does when nothing can open the item)
    // while the file "fails" exists.
    if (!writeExecutable(bin + QStringLiteral("/xdg-open"),
                         "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"" + g_log.toUtf8() + "\"\n"
                         "[ -e \"" + g_root.toUtf8() + "/fails\" ] && exit 4\nexit 0\n"))
        return 1;
    qputenv("PATH", bin.toUtf8() + ':' + qgetenv("PATH"));
    // Desktop detection would otherwise pick a desktop's own opener.
    qunsetenv("XDG_CURRENT_DESKTOP");
    qunsetenv("DESKTOP_SESSION");
    qunsetenv("KDE_FULL_SESSION");
    qunsetenv("GNOME_DESKTOP_SESSION_ID");
    if (!startPrivateBus()) {
        delete g_bus;
        g_bus = nullptr;
    }
    QApplication app(argc, argv);
    TestFileRevealer tc;
    QTEST_SET_MAIN_SOURCE_PATH
    const int rc = QTest::qExec(&tc, argc, argv);
    delete g_bus;
    return rc;
}

#include "tst_filerevealer.moc"
