// capdeck killed mid-take and started again in the same home, and ended by
// SIGTERM or SIGINT: the bundle's program as a real process on a display of
// its own, its record button clicked with real X input.
//
// A killed program's take plays to its last fragment but is never listed;
// the take note makes the next start list it (with its probed length) and say
// so once. The new start is not held up by what the killed one left (its
// instance socket). SIGTERM and SIGINT take the normal close path: the take
// stopped and kept, the engine shut down, exit code 0, with no question or
// tip left waiting for a user who is not there; a second signal during the
// close path (a terminal's Ctrl+C, then a script's clean-up) changes nothing.

#include "capdeckprocess.h"
#include "testmain.h"
#include "testpaths.h"

#include "../mainwindow/windowtestoptions.h"
#include "core/korinfo.h"
#include "media/datacenter.h"
#include "media/takenote.h"
#include "services/localsockethelper.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include <signal.h>

using CapdeckTest::CapdeckProcess;

namespace {

const QString kInstanceName = QStringLiteral("dozedozuvud");
// How long a take runs before the fault.
constexpr int kTakeSeconds = 3;

// Log lines that say a settings or list file could not be read.
const QStringList kUnreadableMarkers{
    QStringLiteral("SettingStore::_loadSettings skip"), QStringLiteral("SettingStore::_loadSettings cannot read"),
    QStringLiteral("reset to default values"),          QStringLiteral("holds no JSON object"),
    QStringLiteral("unreadable list file"),             QStringLiteral("SettingsModel::initModel cannot")};

QString unreadableLine(const QString &log)
{
    for (const QString &line : log.split(QLatin1Char('\n')))
        for (const QString &marker : kUnreadableMarkers)
            if (line.contains(marker))
                return line;
    return QString();
}

int listedCount(const QString &path)
{
    DataCenter library;
    int count = 0;
    for (const MediaItemPtr &item : std::as_const(*library.videoList()))
        if (DataCenter::resolvedPath(QStringLiteral("video"), item->value(QStringLiteral("path")).toString()) == path)
            ++count;
    return count;
}

void setFirstQuitTip(bool offered)
{
    QSettings ini(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/kor_config.ini"),
                  QSettings::IniFormat);
    ini.setValue(QStringLiteral("firstTipAutoRun"), offered);
    ini.sync();
}

} // namespace

class TestKillRestart : public QObject
{
    Q_OBJECT

    // A killed program's file plays as it was left; the retries only give a
    // slow ffprobe on a loaded machine its time.
    static QJsonObject probeWhenDone(const QString &path)
    {
        QJsonObject info;
        QDeadlineTimer deadline(60000);
        while ((info = CapdeckTest::probeMedia(path)).isEmpty() && !deadline.hasExpired())
            QTest::qWait(500);
        return info;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(CapdeckProcess::missing().isEmpty(), qPrintable(CapdeckProcess::missing()));
        QVERIFY(WindowTest::useRecordingOptions());
        QVERIFY(SettingStore::Obj()->saveOption());
    }

    void init() { setFirstQuitTip(false); }

    void killedTakeIsListedAtTheNextStart()
    {
        QString path;
        {
            CapdeckProcess killed;
            QVERIFY(killed.start());
            QVERIFY2(!killed.waitForMainWindow().isEmpty(), qPrintable(killed.output.right(4000)));
            path = killed.startTake(kTakeSeconds);
            QVERIFY2(!path.isEmpty(), qPrintable(killed.log().right(4000)));
            QVERIFY2(TakeNote::takes().contains(path), qPrintable(TakeNote::takes().join(QLatin1Char(' '))));
            QVERIFY(killed.signalAndWait(SIGKILL));
        }
        const QJsonObject info = probeWhenDone(path);
        QVERIFY2(CapdeckTest::hasStream(info, QStringLiteral("video")), qPrintable(path));
        QCOMPARE(listedCount(path), 0);

        {
            // What the killed program left (its instance socket) holds nothing up.
            QVERIFY(QFile::exists(LocalSocketHelper::socketPath(kInstanceName)));
            CapdeckProcess again;
            QVERIFY(again.start());
            QVERIFY2(!again.waitForMainWindow().isEmpty(), qPrintable(again.output.right(4000)));
            QVERIFY2(!again.log().contains(QLatin1String("hand-over")), qPrintable(again.log()));
            QVERIFY2(unreadableLine(again.log()).isEmpty(), qPrintable(unreadableLine(again.log())));
            // Listed with its probed length, and the user is told.
            const QRegularExpressionMatch added = again.waitForLog(
                QRegularExpression(QStringLiteral("DataCenter::_addRecordVideo .*\"length\", QVariant\\((?:int|qlonglong), "
                                                  "(\\d+)\\).*\"path\", QVariant\\(QString, \"")
                                   + QRegularExpression::escape(path)),
                30000);
            QVERIFY2(added.hasMatch(), qPrintable(again.log().right(6000)));
            // What the file holds is what the encoders had delivered by the
            // kill (less than the three seconds on a busy machine).
            const double played = CapdeckTest::formatDuration(info);
            QVERIFY2(played > 0.5 && qAbs(added.captured(1).toInt() - played) <= 1.0,
                     qPrintable(QString::number(played) + QLatin1Char(' ') + added.captured(0)));
            QVERIFY2(again.waitForText(QStringLiteral("UserNotice::tell"), 10000), qPrintable(again.log().right(4000)));
            QTest::qWait(1000);
            CapdeckTest::screenshot(CapdeckTest::testDir() + QStringLiteral("/recovery-notice.png"));
            QVERIFY2(again.log().count(QLatin1String("UserNotice::tell")) == 1, qPrintable(again.log().right(4000)));
            QVERIFY2(again.log().contains(QDir::toNativeSeparators(path)), qPrintable(again.log().right(4000)));
            // The new start is the instance: its channel answers.
            QLocalSocket socket;
            QVERIFY(LocalSocketHelper::connectToServer(&socket, kInstanceName, 10000));
            socket.write("open");
            socket.flush();
            socket.waitForBytesWritten(10000);
            socket.disconnectFromServer();
            QVERIFY2(again.waitForText(QStringLiteral("VovizodiApp::onNewConnection"), 30000),
                     qPrintable(again.log().right(4000)));
            QVERIFY2(again.signalAndWait(SIGTERM), qPrintable(again.log().right(4000)));
            QCOMPARE(again.process.exitStatus(), QProcess::NormalExit);
            QCOMPARE(again.process.exitCode(), 0);
        }
        QCOMPARE(listedCount(path), 1);
        QVERIFY2(TakeNote::takes().isEmpty(), qPrintable(TakeNote::takes().join(QLatin1Char(' '))));

        // Told once: the third start has nothing to say, and lists it once.
        CapdeckProcess third;
        QVERIFY(third.start());
        QVERIFY2(!third.waitForMainWindow().isEmpty(), qPrintable(third.output.right(4000)));
        QTest::qWait(2000);
        QVERIFY2(!third.log().contains(QLatin1String("UserNotice::tell")), qPrintable(third.log().right(4000)));
        QVERIFY2(third.signalAndWait(SIGINT), qPrintable(third.log().right(4000)));
        QCOMPARE(third.process.exitCode(), 0);
        QCOMPARE(listedCount(path), 1);
    }

    void quitSignalKeepsTheTake_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("firstQuit");
        QTest::addColumn<bool>("tipOpen");
        QTest::newRow("SIGTERM") << int(SIGTERM) << false << false;
        // The first quit's start-at-login offer is the user's quit's, not a signal's.
        QTest::newRow("SIGINT on a first quit") << int(SIGINT) << true << false;
        // The user's quit opened the offer (a modal window); the signal closes it.
        QTest::newRow("SIGTERM with the first-quit tip open") << int(SIGTERM) << true << true;
    }

    void quitSignalKeepsTheTake()
    {
        QFETCH(int, signal);
        QFETCH(bool, firstQuit);
        QFETCH(bool, tipOpen);
        setFirstQuitTip(firstQuit);

        CapdeckProcess run;
        QVERIFY(run.start());
        QVERIFY2(!run.waitForMainWindow().isEmpty(), qPrintable(run.output.right(4000)));
        const QString path = run.startTake(kTakeSeconds);
        QVERIFY2(!path.isEmpty(), qPrintable(run.log().right(4000)));
        if (tipOpen) {
            QVERIFY(run.clickFor(run.closeButton(), QRegularExpression(QStringLiteral("VovizodiApp::closeApp")), 30000,
                                 "close"));
            // The offer is up once its window is.
            QTest::qWait(1500);
        }
        QVERIFY2(run.signalAndWait(signal), qPrintable(run.log().right(6000)));
        const QString log = run.log();
        QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(run.process.exitCode() == 0, qPrintable(log.right(6000)));
        QVERIFY2(log.contains(QStringLiteral("VovizodiApp::stopRecordingsBeforeExit stop and keep ") + path),
                 qPrintable(log.right(6000)));
        QVERIFY2(log.contains(QLatin1String("DataCenter::_addRecordVideo")), qPrintable(log.right(6000)));
        QVERIFY2(log.contains(QLatin1String("OBSTolvo::shutdown done")), qPrintable(log.right(6000)));
        if (tipOpen)
            QVERIFY2(log.contains(QLatin1String("VovizodiApp::closeUnasked closing the modal MacAutoRunTipDialog")),
                     qPrintable(log.right(6000)));
        else
            QVERIFY2(!log.contains(QLatin1String("closing the modal")), qPrintable(log.right(6000)));

        const QJsonObject info = CapdeckTest::probeMedia(path);
        QVERIFY2(CapdeckTest::hasStream(info, QStringLiteral("video")), qPrintable(path));
        QVERIFY2(CapdeckTest::formatDuration(info) >= 2.0, qPrintable(QString::number(CapdeckTest::formatDuration(info))));
        QCOMPARE(listedCount(path), 1);
        QVERIFY2(!TakeNote::takes().contains(path), qPrintable(TakeNote::takes().join(QLatin1Char(' '))));
        // The offer still waits for the user's own first quit.
        if (firstQuit && !tipOpen) {
            QSettings ini(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                              + QStringLiteral("/kor_config.ini"),
                          QSettings::IniFormat);
            QCOMPARE(ini.value(QStringLiteral("firstTipAutoRun"), true).toBool(), true);
        }
    }

    // The engine starts on a thread of its own while the window is built: a
    // quit that comes before the window exists, or while it is being built,
    // waits for that start and shuts the engine down, and the program ends
    // normally.
    void quitSignalDuringTheEngineStart_data()
    {
        QTest::addColumn<QString>("after");
        QTest::newRow("before the window is built") << QStringLiteral("run_main_gui display name");
        QTest::newRow("while the window is built") << QStringLiteral("VovizodiApp::init\n");
    }

    void quitSignalDuringTheEngineStart()
    {
        QFETCH(QString, after);
        CapdeckProcess run;
        QVERIFY(run.start());
        QVERIFY2(run.waitForLog(QRegularExpression(after), 60000).hasMatch(), qPrintable(run.log().right(4000)));
        QVERIFY2(run.signalAndWait(SIGTERM), qPrintable(run.log().right(6000)));
        const QString log = run.log();
        QVERIFY2(run.process.exitStatus() == QProcess::NormalExit && run.process.exitCode() == 0,
                 qPrintable(log.right(6000)));
        QVERIFY2(log.contains(QLatin1String("OBSTolvo::shutdown done")), qPrintable(log.right(6000)));
    }

    // Ctrl+C in a terminal, then a script's clean-up sending SIGTERM while the
    // close path of the first runs: the second changes nothing but the haste.
    void secondQuitSignalChangesNothing_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::addColumn<int>("delayMs");
        for (bool recording : {true, false})
            for (int delay : {0, 300, 1000})
                QTest::addRow("%s, SIGTERM %d ms after SIGINT", recording ? "during a take" : "idle", delay)
                    << recording << delay;
    }

    void secondQuitSignalChangesNothing()
    {
        QFETCH(bool, recording);
        QFETCH(int, delayMs);
        CapdeckProcess run;
        QVERIFY2(run.start() && !run.waitForMainWindow().isEmpty(), qPrintable(run.log()));
        const QString path = recording ? run.startTake(kTakeSeconds) : QString();
        QVERIFY2(!recording || !path.isEmpty(), qPrintable(run.log().right(4000)));
        const pid_t pid = pid_t(run.pid());
        QCOMPARE(::kill(pid, SIGINT), 0);
        if (delayMs > 0)
            QThread::msleep(delayMs);
        ::kill(pid, SIGTERM);
        QVERIFY2(run.waitForExit(120000), qPrintable(run.log().right(6000)));
        const QString log = run.log();
        QVERIFY2(run.process.exitStatus() == QProcess::NormalExit && run.process.exitCode() == 0,
                 qPrintable(QStringLiteral("crashed: %1, exit code %2\n")
                                .arg(run.process.exitStatus() == QProcess::CrashExit)
                                .arg(run.process.exitCode())
                            + log.right(6000)));
        QVERIFY2(log.contains(QLatin1String("OBSTolvo::shutdown done")), qPrintable(log.right(6000)));
        if (!recording)
            return;
        QVERIFY2(log.contains(QStringLiteral("VovizodiApp::stopRecordingsBeforeExit stop and keep ") + path),
                 qPrintable(log.right(6000)));
        const QJsonObject info = CapdeckTest::probeMedia(path);
        QVERIFY2(CapdeckTest::hasStream(info, QStringLiteral("video")), qPrintable(path));
        QCOMPARE(listedCount(path), 1);
    }
};

CAPDECK_TEST_MAIN(TestKillRestart)

#include "tst_killrestart.moc"
