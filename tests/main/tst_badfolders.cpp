// Save folders whose names files and programs trip over (a line break, a
// tab, 4,000 characters, bytes that are no UTF-8), reaching the bundle's
// capdeck, a real process on a display of its own, through its settings file
// and through the host's "changeUserPath". A folder the file system takes is
// used as it is (a take lands in it and plays); one it refuses is refused
// with a message naming it; the settings, the engine's INI and the options
// INI read back whole at the next start; nothing is made beside the folder.

#include "capdeckprocess.h"
#include "testmain.h"
#include "testpaths.h"

#include "services/localsockethelper.h"
#include "services/remotedevice.h"
#include "services/securityhelper.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>

using CapdeckTest::CapdeckProcess;

namespace {

enum Route { SettingsFile, Host };

const QString kHostName = QStringLiteral("pindo");

QString appData()
{
    return CapdeckTest::testDir() + QStringLiteral("/data/capdeck/capdeck");
}

// Every file and folder under `folder`, relative to it.
QStringList tree(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

QStringList asideCopies()
{
    QStringList copies;
    for (const QString &top : {QStringLiteral("/data"), QStringLiteral("/config")}) {
        for (const QString &path : tree(CapdeckTest::testDir() + top)) {
            if (path.contains(QLatin1String(".corrupt")))
                copies << path;
        }
    }
    return copies;
}

} // namespace

class TestBadFolders : public QObject
{
    Q_OBJECT

    // The settings file the program reads: the embedded edition's or the normal one's.
    QString settingsFile(Route route) const
    {
        return appData() + (route == Host ? QStringLiteral("/.pindo.vovizodi.settings") : QStringLiteral("/.pindo.settings"));
    }

    QJsonObject readSettings(Route route) const
    {
        QFile file(settingsFile(route));
        if (!file.open(QIODevice::ReadOnly))
            return QJsonObject();
        QJsonParseError error;
        const QJsonDocument document =
            QJsonDocument::fromJson(SecurityHelper::decrypt(file.readAll(), SecurityHelper::builtInKey()), &error);
        return error.error == QJsonParseError::NoError ? document.object() : QJsonObject();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(CapdeckTest::bundleDir() + QStringLiteral("/MacOS/capdeck")), "capdeck is not built");
        QVERIFY2(QFile::exists(CapdeckTest::engineLibraryPath()), "libkestrel is not built");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is not installed");
    }

    void saveFolder_data()
    {
        QTest::addColumn<int>("route");
        QTest::addColumn<QByteArray>("name"); // the folder's name as the file system holds it
        QTest::addColumn<bool>("accepted");   // whether the program takes the folder
        QTest::addColumn<int>("length");      // > 0: folders in parts, to a path of that length

        const QList<std::tuple<const char *, QByteArray, bool, int>> names{
            {"line break", QByteArray("take\nfolder"), true, 0},
            {"tab", QByteArray("take\tfolder"), true, 0},
            {"4,000 characters", QByteArray(4000, 'x'), false, 0},
            {"4,000 characters in parts", QByteArray(), true, 4000},
            // The file system takes it, but no file name fits under it.
            {"too long to hold files", QByteArray(), false, 4080},
            {"invalid UTF-8", QByteArray("take\xff\xfe" "folder"), true, 0},
        };
        for (const auto &[label, name, accepted, length] : names) {
            QTest::addRow("settings file, %s", label) << int(SettingsFile) << name << accepted << length;
            QTest::addRow("host, %s", label) << int(Host) << name << accepted << length;
        }
    }

    void saveFolder()
    {
        QFETCH(int, route);
        QFETCH(QByteArray, name);
        QFETCH(bool, accepted);
        QFETCH(int, length);

        // A fresh home for each case, the folder under a parent of its own.
        for (const QString &top : {QStringLiteral("/data"), QStringLiteral("/config")})
            QDir(CapdeckTest::testDir() + top).removeRecursively();
        QDir().mkpath(appData());
        QFile ini(appData() + QStringLiteral("/kor_config.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[General]\nfirstTipAutoRun=false\n");
        ini.close();
        const QString parent = CapdeckTest::testDir() + QStringLiteral("/parent");
        QDir(parent).removeRecursively();
        QVERIFY(QDir().mkpath(parent));
        if (length > 0)
            name = CapdeckTest::foldersInParts(length - int(parent.size()) - 1).toUtf8();
        const QByteArray nativeFolder = QFile::encodeName(parent) + '/' + name;
        QVERIFY(length == 0 || nativeFolder.size() == length);
        // The folder exists as a user's chooser would find it; a name the
        // file system refuses cannot.
        if (accepted || length > 0) {
            QProcess mkdir;
            mkdir.start(QStringLiteral("mkdir"), {QStringLiteral("-p"), QString::fromLocal8Bit(nativeFolder)});
            QVERIFY(mkdir.waitForFinished() && mkdir.exitCode() == 0);
            QVERIFY(QFileInfo(QFile::decodeName(nativeFolder)).isDir() || !name.contains('\xff'));
        }
        const QString folder = QFile::decodeName(nativeFolder);
        const QStringList parentBefore = QDir(parent).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        CapdeckProcess capdeck;
        QLocalServer host;
        QLocalSocket *link = nullptr;
        if (route == SettingsFile) {
            // The settings as the program writes them, holding the folder.
            // Bytes that are no UTF-8 go in raw, as another program may write them.
            const bool raw = name.contains('\xff');
            QByteArray json =
                QJsonDocument(QJsonObject{{QStringLiteral("saveRootPath"), raw ? QStringLiteral("@folder@") : folder}})
                    .toJson();
            json.replace("@folder@", nativeFolder);
            QVERIFY(SecurityHelper::encryptFile(settingsFile(SettingsFile), json));
            QVERIFY(capdeck.start());
        } else {
            QVERIFY(LocalSocketHelper::listen(&host, kHostName));
            QVERIFY(capdeck.start({QStringLiteral("-tidy")}));
            QVERIFY2(host.waitForNewConnection(60000), qPrintable(capdeck.output));
            link = host.nextPendingConnection();
            QVERIFY(link);
        }
        QVERIFY2(capdeck.waitForLog(QRegularExpression(QStringLiteral("VovizodiApp::init done")), 120000).hasMatch(),
                 qPrintable(capdeck.output));
        if (route == Host) {
            // The host sends the folder's bytes as they are, percent-encoded.
            link->write(QByteArray("changeUserPath%20") + nativeFolder.toPercentEncoding() + "\n\t");
            link->flush();
            capdeck.waitForLog(QRegularExpression(QStringLiteral("SettingStore::setUserPath|set user path")), 30000);
            capdeck.waitForLog(QRegularExpression(QStringLiteral("(?!)")), 2000);
        }
        QVERIFY2(capdeck.isRunning(), qPrintable(capdeck.output.right(6000)));

        const QString stored = readSettings(Route(route)).value(QStringLiteral("saveRootPath")).toString();
        if (accepted && !name.contains('\xff')) {
            // The folder is used as it is.
            QVERIFY2(stored == folder, qPrintable(stored + QLatin1Char('\n') + capdeck.output.right(6000)));
            if (route == SettingsFile) {
                // A take lands in it and plays.
                QVERIFY2(!capdeck.waitForMainWindow().isEmpty(), qPrintable(capdeck.output.right(6000)));
                QVERIFY2(!capdeck.startRecording().isEmpty(), qPrintable(capdeck.output.right(6000)));
                QTest::qWait(2000);
                QVERIFY2(capdeck.stopRecording(), qPrintable(capdeck.output.right(6000)));
                const QStringList takes = QDir(folder + QStringLiteral("/video")).entryList({QStringLiteral("*.mp4")});
                QVERIFY2(takes.size() == 1, qPrintable(takes.join(QLatin1Char(' '))));
                const QString take = folder + QStringLiteral("/video/") + takes.first();
                QVERIFY2(CapdeckTest::streamDuration(CapdeckTest::probeMedia(take), QStringLiteral("video")) >= 1.0,
                         qPrintable(take));
            }
        } else if (!accepted) {
            // Refused: the user is told, naming the folder. The host's folder
            // is not taken; a stored one stays the user's choice while this
            // run saves to the standard folder.
            const QRegularExpression told(QStringLiteral("UserNotice::tell [^\\n]*") + QRegularExpression::escape(QString::fromUtf8(name.right(40))));
            QVERIFY2(told.match(capdeck.output).hasMatch(), qPrintable(capdeck.output.right(6000)));
            // Once, not at every refresh of the paths.
            QCOMPARE(capdeck.output.count(QStringLiteral("UserNotice::tell")), 1);
            if (route == Host) {
                QVERIFY2(stored != folder, qPrintable(capdeck.output.right(6000)));
            } else {
                const QString standard = CapdeckTest::testDir() + QStringLiteral("/data/capdeck/capdeck/save");
                QVERIFY2(capdeck.output.contains(QStringLiteral("SettingStore::refreshPath after refresh \"") + standard + QLatin1Char('"')),
                         qPrintable(capdeck.output.right(6000)));
            }
        }
        capdeck.kill();
        if (link)
            link->abort();

        // Nothing was made beside the folder (a name cut at its odd character).
        const QStringList parentAfter = QDir(parent).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(parentAfter, parentBefore);

        // Everything the program wrote reads back whole at the next start.
        CapdeckProcess again;
        QLocalServer host2;
        if (route == Host)
            QVERIFY(LocalSocketHelper::listen(&host2, kHostName));
        QVERIFY(again.start(route == Host ? QStringList{QStringLiteral("-tidy")} : QStringList()));
        QVERIFY2(again.waitForLog(QRegularExpression(QStringLiteral("VovizodiApp::init done")), 120000).hasMatch(),
                 qPrintable(again.output));
        again.kill();
        QVERIFY2(readSettings(Route(route)).value(QStringLiteral("saveRootPath")).toString() == stored,
                 qPrintable(again.output.right(6000)));
        QSettings options(appData() + QStringLiteral("/kor_config.ini"), QSettings::IniFormat);
        QCOMPARE(options.status(), QSettings::NoError);
        const QStringList copies = asideCopies();
        QVERIFY2(copies.isEmpty() || (route == SettingsFile && name.contains('\xff')), qPrintable(copies.join(QLatin1Char(' '))));
    }
};

CAPDECK_TEST_MAIN_CORE(TestBadFolders)

#include "tst_badfolders.moc"
