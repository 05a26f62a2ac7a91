// The main window streaming with the real engine to an ffmpeg RTMP receiver
// on 127.0.0.1: the connected look and a user stop without the end hint (the
// received stream read by ffprobe), the receiver killed after connecting, a
// port nobody listens on, and an address of a protocol the engine does not
// stream. Each failure ends idle with its result box; the key is never logged.
#include "livebox.h"
#include "logcapture.h"
#include "modaldriver.h"
#include "rtmpreceiver.h"
#include "testmain.h"
#include "testmedia.h"
#include "testpaths.h"

#include "core/globalsignal.h"
#include "core/settingstore.h"
#include "mainwindow/footbarwidget.h"
#include "mainwindow/rovidovidiwindow.h"
#include "mainwindow/vovizodiwidget.h"
#include "recording/obstolvo.h"
#include "settings/settingdialog.h"
#include "widgets/progressdlg.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QToolButton>

#include <memory>

namespace {
constexpr int kWaitMs = 60000;
const char *const kKey = "sk-window-3b8e71";

} // namespace

class TestRovidovidiWindowLiveEngine : public QObject
{
    Q_OBJECT

    std::unique_ptr<CapdeckTest::LogCapture> log;
    RovidovidiWindow *window = nullptr;
    FootBarWidget *foot = nullptr;

    ProgressDlg *box() const { return window->liveDialog(); }
    bool busyShown() const { return LiveBox::busy(window); }
    bool resultShown(const QString &text) const { return LiveBox::result(window, text); }
    // What the live controls show, for failure messages.
    QString state() const
    {
        auto *message = box() ? box()->findChild<QLabel *>("msg_label") : nullptr;
        return QString("living %1, button '%2' %3, box %4 '%5', busy %6, settings %7")
            .arg(GlobalSignal::g->hasLiving())
            .arg(foot->liveButton->text())
            .arg(foot->liveButton->isEnabled())
            .arg(box() && box()->isVisible())
            .arg(message ? message->text() : QString())
            .arg(busyShown())
            .arg(window->settingsDialog()->isVisible());
    }
    bool idle() const
    {
        return !GlobalSignal::g->hasLiving() && foot->liveButton->isEnabled()
               && foot->liveButton->text() == "开始直播" && !busyShown();
    }
    void setServer(const QString &url)
    {
        SettingStore::Obj()->setOption("streamUrl", url);
        SettingStore::Obj()->setOption("streamKey", QString::fromLatin1(kKey));
    }
    // The live button, then the engine's first connection.
    bool goLive()
    {
        foot->liveButton->click();
        if (!GlobalSignal::g->hasLiving() || !busyShown())
            return false;
        return QTest::qWaitFor([this] { return foot->liveButton->isEnabled() && !busyShown(); }, kWaitMs)
               && foot->liveButton->text() == "结束直播";
    }
    // A start that fails ends idle, with the connection-failure result.
    void expectConnectFailure()
    {
        foot->liveButton->click();
        QVERIFY(GlobalSignal::g->hasLiving() || resultShown("无网络连接"));
        QTRY_VERIFY2_WITH_TIMEOUT(idle() && resultShown("无网络连接"), qPrintable(state()), kWaitMs);
        box()->findChild<QToolButton *>("closeBtn")->click();
        // The dismissed result opens the live settings.
        QTRY_VERIFY(window->settingsDialog()->isVisible());
        window->settingsDialog()->hide();
    }

private slots:
    void initTestCase()
    {
        log = std::make_unique<CapdeckTest::LogCapture>();
        QVERIFY(QFileInfo::exists(CapdeckTest::engineLibraryPath()));
        OBSTolvo::setLibraryPath(CapdeckTest::engineLibraryPath());
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        SettingStore *store = SettingStore::Obj();
        const QString root = CapdeckTest::testDir() + "/save";
        QVERIFY(QDir().mkpath(root));
        store->setOption("saveRootPath", root);
        store->setOption("recordLogo", false);
        store->setOption("hotkeySound", false);
        store->refreshPath();

        window = RovidovidiWindow::getInstance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        foot = window->findChild<FootBarWidget *>();
        QVERIFY(foot);
        QVERIFY(idle());
    }

    void init() { QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs); }

    void cleanupTestCase()
    {
        // Neither the window nor the engine wrote the key anywhere.
        QVERIFY(!log->lines().join('\n').contains(kKey));
        log.reset();
        QVERIFY(!CapdeckTest::engineLogs().isEmpty());
        QVERIFY(!CapdeckTest::engineLogs().contains(kKey));
        if (GlobalSignal::g->hasLiving())
            window->_stop_stream(false);
        // The close sequence of the application: the poller ends and the
        // engine shuts down before the process exits.
        window->closeCap();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Connected: the live look; the user's stop ends it without the hint,
    // and the receiver got H.264 and AAC.
    void streamsAndStopsByUser()
    {
        const quint16 port = CapdeckTest::freeLocalPort();
        const QString received = CapdeckTest::testDir() + "/window-stream.flv";
        QProcess receiver;
        QVERIFY(CapdeckTest::startRtmpReceiver(receiver, port, QString("live/%1").arg(kKey), received));
        setServer(QString("rtmp://127.0.0.1:%1/live").arg(port));

        QVERIFY(goLive());
        QCOMPARE(window->optionsPage()->currentTab(), 1);
        QVERIFY(window->liveOnAirMark()->isVisible());
        QVERIFY(GlobalSignal::g->hasLiving());
        QTest::qWait(4000); // some picture for the receiver, on a busy machine too
        QVERIFY2(GlobalSignal::g->hasLiving() && foot->liveButton->text() == "结束直播", "the stream broke by itself");

        ModalDriver driver;
        foot->liveButton->click();
        QTRY_VERIFY2_WITH_TIMEOUT(idle(), qPrintable(state()), kWaitMs);
        QVERIFY(!window->liveOnAirMark()->isVisible());
        QTest::qWait(500);
        QVERIFY2(driver.seen.isEmpty(), qPrintable(driver.seen.join("|")));
        QVERIFY(!box()->isVisible());

        QTRY_VERIFY_WITH_TIMEOUT(receiver.state() == QProcess::NotRunning, kWaitMs);
        const QJsonObject info = CapdeckTest::probe(received);
        QCOMPARE(CapdeckTest::codecsOf(info), QStringList({"aac", "h264"}));
        QVERIFY(CapdeckTest::durationOf(info) > 0.0);
    }

    // The receiver dies while live: the broken-connection result and idle.
    void receiverKilledAfterConnecting()
    {
        const quint16 port = CapdeckTest::freeLocalPort();
        QProcess receiver;
        QVERIFY(CapdeckTest::startRtmpReceiver(receiver, port, QString("live/%1").arg(kKey),
                                               CapdeckTest::testDir() + "/killed.flv"));
        setServer(QString("rtmp://127.0.0.1:%1/live").arg(port));
        QVERIFY(goLive());
        QTest::qWait(1000);

        receiver.kill();
        QVERIFY(receiver.waitForFinished(30000));
        QTRY_VERIFY2_WITH_TIMEOUT(idle() && resultShown("无网络连接"), qPrintable(state()), kWaitMs);
        box()->findChild<QToolButton *>("closeBtn")->click();
        window->settingsDialog()->hide();
    }

    // Nothing listens on the port: the connection-failure result.
    void closedPort()
    {
        setServer(QString("rtmp://127.0.0.1:%1/live").arg(CapdeckTest::freeLocalPort()));
        expectConnectFailure();
        // No stream of the cases before was left running (it would refuse
        // the new configuration).
        QVERIFY(!CapdeckTest::engineLogs().contains("can not config service on streaming"));
    }

    // An address of a protocol the engine does not stream: the busy box
    // closes with the connection-failure result.
    void unusableAddress()
    {
        setServer(QString("srt://127.0.0.1:%1").arg(CapdeckTest::freeLocalPort()));
        expectConnectFailure();
    }
};

CAPDECK_TEST_MAIN(TestRovidovidiWindowLiveEngine)
#include "tst_rovidovidiwindow_live_engine.moc"
