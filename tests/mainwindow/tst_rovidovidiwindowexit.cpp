// Every way out of the application during a recording keeps the file: the
// close sequence answered "是", the host application going away in the
// embedded edition, and the forced exit. Each runs in a child run of this
// executable: the application object starts as the program does (init builds
// and shows the main window on the real engine), the record button starts a
// recording, and a few seconds later the exit comes; the parent then reads
// the finished file with ffprobe.

#include "modaldriver.h"
#include "testmain.h"
#include "testmedia.h"
#include "testpaths.h"

#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "mainwindow/rovidovidiwindow.h"
#include "recording/obstolvo.h"
#include "recording/obsvovizodi.h"
#include "services/localsockethelper.h"

#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <cstdio>

namespace {

const char *const kHostName = "capdeck-exit-test-host";

QString saveFolder() { return CapdeckTest::testDir() + QStringLiteral("/save"); }

void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// The child: the program's start-up, a recording, then the exit of `mode`.
int runChild(int argc, char **argv, const QString &mode)
{
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
    VovizodiApp app(argc, argv);
    OBSTolvo::setLibraryPath(CapdeckTest::engineLibraryPath());
    if (!QDir::setCurrent(CapdeckTest::bundleDir()))
        return 10;
    QDir().mkpath(saveFolder());
    SettingStore *store = SettingStore::Obj();
    store->setOption(QStringLiteral("saveRootPath"), saveFolder());
    store->setOption(QStringLiteral("reciprocal"), false);
    store->setOption(QStringLiteral("recordLogo"), false);
    store->setOption(QStringLiteral("hotkeySound"), false);

    KORInfo::IS_TOLVO = mode == QLatin1String("host-lost");
    KORInfo::SingleAppSeverName = QString::fromLatin1(kHostName);
    if (!app.listen() && KORInfo::IS_TOLVO)
        return 11;
    app.init();
    auto *window = qobject_cast<RovidovidiWindow *>(app.rovidovidi());
    if (!window)
        return 12;

    QObject::connect(GlobalSignal::g, &GlobalSignal::RecordStartSignal, &app, [&app, mode]() {
        say("RECORDING STARTED");
        QTimer::singleShot(3000, &app, [&app, mode]() {
            if (mode == QLatin1String("close")) {
                // "是": stop and keep.
                auto *driver = new ModalDriver;
                driver->setParent(&app);
                driver->queue(ModalDriver::clickButton(QStringLiteral("是")));
                app.closeApp();
            } else if (mode == QLatin1String("forced")) {
                app.fourceExipApp();
            } else {
                say("WAITING FOR THE HOST TO GO");
            }
        });
    });
    QObject::connect(GlobalSignal::g, &GlobalSignal::RecordStopSignal, &app, []() { say("RECORDING STOPPED"); });
    QObject::connect(GlobalSignal::g, &GlobalSignal::RecordCancelSignal, &app, []() { say("RECORDING CANCELLED"); });
    QTimer::singleShot(0, window, &RovidovidiWindow::onRecordBtnClick);
    QTimer::singleShot(150000, &app, []() { QCoreApplication::exit(5); });
    return app.exec();
}

} // namespace

class TestRovidovidiWindowExit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QFileInfo::exists(CapdeckTest::engineLibraryPath())); }
    void exitKeepsTheFile_data();
    void exitKeepsTheFile();
};

void TestRovidovidiWindowExit::exitKeepsTheFile_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("close sequence, keep") << "close";
    QTest::newRow("host went away") << "host-lost";
    QTest::newRow("forced exit") << "forced";
}

void TestRovidovidiWindowExit::exitKeepsTheFile()
{
    QFETCH(QString, mode);
    QDir(saveFolder()).removeRecursively();

    // The host's end of the parent link, for the embedded run.
    QLocalServer host;
    QLocalSocket *link = nullptr;
    QLocalServer::removeServer(LocalSocketHelper::socketPath(QString::fromLatin1(kHostName)));
    if (mode == QLatin1String("host-lost")) {
        QVERIFY(host.listen(LocalSocketHelper::socketPath(QString::fromLatin1(kHostName))));
        connect(&host, &QLocalServer::newConnection, this, [&]() { link = host.nextPendingConnection(); });
    }

    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    QString output;
    connect(&child, &QProcess::readyRead, this, [&]() {
        output += QString::fromUtf8(child.readAll());
        if (link && output.contains(QStringLiteral("WAITING FOR THE HOST TO GO"))) {
            link->abort();
            link = nullptr;
        }
    });
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-child"), mode});
    QVERIFY(child.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(child.state() == QProcess::NotRunning, 180000);
    output += QString::fromUtf8(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("RECORDING STOPPED")), qPrintable(output));
    QVERIFY2(!output.contains(QStringLiteral("RECORDING CANCELLED")), qPrintable(output));

    QFileInfoList files;
    QDirIterator it(saveFolder(), {QStringLiteral("*.mp4"), QStringLiteral("*.mkv"), QStringLiteral("*.flv"),
                                   QStringLiteral("*.mov")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QFileInfo(it.next());
    QVERIFY2(files.size() == 1, qPrintable(output));
    const QJsonObject info = CapdeckTest::probe(files.first().absoluteFilePath());
    QVERIFY2(CapdeckTest::codecsOf(info).contains(QStringLiteral("h264")), qPrintable(output));
    QVERIFY2(CapdeckTest::durationOf(info) > 1.0, qPrintable(QJsonDocument(info).toJson()));
}

int main(int argc, char **argv)
{
    CapdeckTest::setApplicationNames();
    if (argc >= 3 && qstrcmp(argv[1], "-child") == 0)
        return runChild(argc, argv, QString::fromLocal8Bit(argv[2]));
    QApplication app(argc, argv);
    TestRovidovidiWindowExit tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_rovidovidiwindowexit.moc"
