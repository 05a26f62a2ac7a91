// The main window's live streaming on the scriptable engine stand-in: the
// result codes the real engine cannot be made to show on demand (an end by
// the server, repeated restorations, each error with the settings dialog
// hidden, shown and testing), the start refusals, the refused start that the
// engine reports as a failed connection, the settings tab after a dismissed
// result, and the stream key kept out of every log line and dialog.
#include "../recording/fakeengine.h"
#include "livebox.h"
#include "logcapture.h"
#include "modaldriver.h"
#include "testmain.h"
#include "testpaths.h"

#include "core/globalsignal.h"
#include "core/settingstore.h"
#include "mainwindow/footbarwidget.h"
#include "mainwindow/lriconbotton.h"
#include "mainwindow/rovidovidiwindow.h"
#include "mainwindow/vovizodiwidget.h"
#include "recording/obsvovizodi.h"
#include "settings/settingdialog.h"
#include "widgets/progressdlg.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

namespace {
constexpr int kWaitMs = 20000;
const char *const kUrl = "rtmp://127.0.0.1:1935/live";
const char *const kKey = "sk-live-5d91e0c2";

} // namespace

class TestRovidovidiWindowLive : public QObject
{
    Q_OBJECT

    FakeEngine fake;
    std::unique_ptr<CapdeckTest::LogCapture> log;
    RovidovidiWindow *window = nullptr;
    FootBarWidget *foot = nullptr;

    void setOption(const char *key, const QJsonValue &value) { SettingStore::Obj()->setOption(key, value); }

    // A result code as the status thread delivers it (queued), handled now.
    void deliver(int code)
    {
        emit GlobalSignal::g->streamingConnectedSignal(code);
        QCoreApplication::sendPostedEvents(window, QEvent::MetaCall);
    }
    ProgressDlg *box() const { return window->liveDialog(); }
    template <typename T>
    T *part(const char *name) const
    {
        return qobject_cast<T *>(LiveBox::part(window, name));
    }
    bool busyShown() const { return LiveBox::busy(window); }
    bool resultShown(const QString &text) const { return LiveBox::result(window, text); }
    bool idle() const
    {
        return !GlobalSignal::g->hasLiving() && foot->liveButton->isEnabled()
               && foot->liveButton->text() == "开始直播" && !busyShown()
               && !(window->liveOnAirMark() && window->liveOnAirMark()->isVisible());
    }
    bool settingsOnTab(const QString &title) const
    {
        SettingDialog *dialog = window->settingsDialog();
        auto *tabs = dialog->findChild<QTabWidget *>();
        return dialog->isVisible() && tabs && tabs->tabText(tabs->currentIndex()) == title;
    }
    // The live button from idle until the engine has been asked to stream.
    void startLive()
    {
        window->onLiveBtnClick();
        QVERIFY(GlobalSignal::g->hasLiving());
        QVERIFY(busyShown());
        QVERIFY(!foot->liveButton->isEnabled());
        QCOMPARE(fake.calls("obs_tolvo_start_streaming").size(), 1);
    }
    void connectLive()
    {
        startLive();
        deliver(0);
        QVERIFY(!busyShown());
        QCOMPARE(foot->liveButton->text(), QString("结束直播"));
        QVERIFY(foot->liveButton->isEnabled());
        QCOMPARE(window->liveConnections(), 0);
    }

private slots:
    void initTestCase()
    {
        log = std::make_unique<CapdeckTest::LogCapture>();
        QVERIFY2(fake.isLoaded(), qPrintable(fake.error()));
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        const QString root = CapdeckTest::testDir() + "/save";
        QVERIFY(QDir().mkpath(root));
        setOption("saveRootPath", root);
        setOption("recordLogo", false);
        setOption("reciprocal", false);
        setOption("hotkeySound", false);
        SettingStore::Obj()->refreshPath();

        // Outputs to take the system sound from: without them the sound-driver
        // tip would wait for an answer at the start.
        fake.setText("obs_tolvo_list_output_audio_device", "{\"device\":[\"Default\",\"Speakers\"]}");
        window = RovidovidiWindow::getInstance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        foot = window->findChild<FootBarWidget *>();
        QVERIFY(foot);
        QVERIFY(idle());
    }

    void init()
    {
        setOption("streamUrl", QString::fromLatin1(kUrl));
        setOption("streamKey", QString::fromLatin1(kKey));
        window->settingsDialog()->streamTesting = false;
        window->settingsDialog()->hide();
        if (box())
            box()->hide();
        QVERIFY(idle());
        fake.clearCalls();
    }

    // Whatever a failed case left running ends here, so the next starts idle.
    void cleanup()
    {
        window->settingsDialog()->streamTesting = false;
        if (GlobalSignal::g->hasLiving()) {
            ModalDriver driver;
            window->_stop_stream(false);
            deliver(2);
        }
        if (GlobalSignal::g->isRecording())
            window->cancelRecord();
    }

    void cleanupTestCase() { log.reset(); }


    // Connected: the live side of the page, the red button and the on-air
    // mark; the user's stop waits for the engine, and its end shows no hint.
    void connectsAndStopsByUser()
    {
        QSignalSpy settingUi(GlobalSignal::g, &GlobalSignal::UpdateLiveSettingUiSig);
        connectLive();
        QCOMPARE(window->optionsPage()->currentTab(), 1);
        QVERIFY(foot->liveButton->isVisible());
        QTRY_VERIFY(window->liveOnAirMark() && window->liveOnAirMark()->isVisible());
        QCOMPARE(fake.calls("obs_tolvo_config_stream_settings"),
                 QStringList() << QString("obs_tolvo_config_stream_settings(%1,%2,0,,)").arg(kUrl, kKey));

        ModalDriver driver;
        foot->liveButton->click();
        QCOMPARE(fake.calls("obs_tolvo_stop_streaming").size(), 1);
        QVERIFY(!foot->liveButton->isEnabled());
        QVERIFY(GlobalSignal::g->hasLiving());
        deliver(1);
        QVERIFY(!foot->liveButton->isEnabled());
        deliver(2);
        QVERIFY(idle());
        QTest::qWait(200);
        QVERIFY2(driver.seen.isEmpty(), qPrintable(driver.seen.join("|")));
        QCOMPARE(settingUi.count(), 2);
        QCOMPARE(settingUi.at(0).at(0).toBool(), true);
        QCOMPARE(settingUi.at(1).at(0).toBool(), false);
    }

    // The server ends a connected stream: the hint, once; the next stream's
    // first connection brings the live look back.
    void endedByServerShowsHint()
    {
        connectLive();
        deliver(0); // a restored connection changes nothing
        ModalDriver driver;
        driver.queue(ModalDriver::clickButton("确定"));
        deliver(2);
        QCOMPARE(driver.seen.size(), 1);
        QVERIFY(driver.sawText("直播已结束"));
        QVERIFY(idle());

        fake.clearCalls();
        connectLive();
        window->_stop_stream(false);
        deliver(2);
        QVERIFY(idle());
        QCOMPARE(driver.seen.size(), 1);
    }

    // The fifth connection code of one stream (the fourth restoration) stops
    // it and reports a bad address; the stop that follows shows no hint.
    void givesUpAfterRepeatedRestorations()
    {
        connectLive();
        for (int i = 0; i < 3; ++i)
            deliver(0);
        QVERIFY(fake.calls("obs_tolvo_stop_streaming").isEmpty());
        QVERIFY(!box()->isVisible());
        deliver(0);
        QCOMPARE(fake.calls("obs_tolvo_stop_streaming").size(), 1);
        QVERIFY(resultShown("无效的直播rtmp地址或直播码"));
        QVERIFY(GlobalSignal::g->hasLiving());
        QVERIFY(log->lines().join("\n").contains("直播重连次数: 4"));
        ModalDriver driver;
        deliver(2);
        QVERIFY(idle());
        QTest::qWait(200);
        QVERIFY(driver.seen.isEmpty());
    }

    // Each end code while connecting: the settings dialog hidden gives the
    // result box; shown, the live state ends without it; during its address
    // test nothing changes at all.
    void errorCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("text");
        const QString badAddress = "无效的直播rtmp地址或直播码";
        const QString noNetwork = "无网络连接";
        const QList<QPair<int, QString>> codes{{-1, badAddress}, {-2, noNetwork}, {-3, noNetwork}, {-4, badAddress}};
        for (const auto &c : codes)
            for (const char *settings : {"hidden", "shown", "testing"})
                QTest::addRow("%d %s", c.first, settings) << c.first << QString(settings) << c.second;
    }
    void errorCodes()
    {
        QFETCH(int, code);
        QFETCH(QString, settings);
        QFETCH(QString, text);
        startLive();
        if (settings != "hidden")
            window->settingsDialog()->show();
        window->settingsDialog()->streamTesting = settings == "testing";
        deliver(code);
        if (settings == "testing") {
            QVERIFY(GlobalSignal::g->hasLiving());
            QVERIFY(busyShown());
            QVERIFY(!foot->liveButton->isEnabled());
            QVERIFY(fake.calls("obs_tolvo_stop_streaming").isEmpty());
            window->settingsDialog()->streamTesting = false;
            deliver(code);
        }
        QVERIFY(idle());
        QCOMPARE(window->liveConnections(), -1);
        QCOMPARE(resultShown(text), settings == "hidden");
        // A broken link may be restored by libobs on its own: it is stopped.
        QCOMPARE(fake.calls("obs_tolvo_stop_streaming").size(), code == -2 ? 1 : 0);
        if (settings == "hidden") {
            const QString image = code == -1 || code == -4 ? "resources/vovizodi/blue/live_error.png"
                                                           : "resources/vovizodi/blue/net_disconnect.png";
            const QImage shown = part<QLabel>("gif_label")->pixmap().toImage();
            QVERIFY(!shown.isNull());
            const QImage expected(image);
            QCOMPARE(shown.size(), expected.size());
            const QPoint middle(expected.width() / 2, expected.height() / 2);
            QCOMPARE(shown.pixelColor(middle), expected.pixelColor(middle));
            QVERIFY(!box()->isModal());
            QVERIFY(window->isEnabled());
        }
    }

    // Code 1 (stopping) changes nothing, not even the button.
    void codeOneChangesNothing()
    {
        startLive();
        deliver(1);
        QVERIFY(busyShown());
        QVERIFY(!foot->liveButton->isEnabled());
        deliver(0);
        deliver(1);
        QVERIFY(foot->liveButton->isEnabled());
        QCOMPARE(foot->liveButton->text(), QString("结束直播"));
        QCOMPARE(window->liveConnections(), 0);
        window->_stop_stream(false);
        deliver(2);
        QVERIFY(idle());
    }

    // The engine reports a start it refused as a failed connection (state
    // 11), through the real status thread: idle again, with the hint.
    void refusedStartEndsIdle()
    {
        startLive();
        fake.pushStreamState(11);
        QTRY_VERIFY_WITH_TIMEOUT(!GlobalSignal::g->hasLiving(), kWaitMs);
        QVERIFY(idle());
        QVERIFY(resultShown("无网络连接"));
    }

    // A paused recording refuses a start; an unpaused one lets it go ahead.
    void startWhileRecording_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::newRow("paused") << true;
        QTest::newRow("recording") << false;
    }
    void startWhileRecording()
    {
        QFETCH(bool, paused);
        window->onRecordBtnClick();
        QTRY_VERIFY_WITH_TIMEOUT(GlobalSignal::g->isRecording() && foot->recordButton->isEnabled(), kWaitMs);
        if (paused)
            window->onPauseRecording(true);
        QCOMPARE(window->recorder()->is_pause(), paused);

        ModalDriver driver;
        window->onLiveBtnClick();
        QCOMPARE(GlobalSignal::g->hasLiving(), !paused);
        QCOMPARE(fake.calls("obs_tolvo_start_streaming").size(), paused ? 0 : 1);
        if (paused) {
            QTRY_COMPARE(driver.seen.size(), 1);
            QVERIFY(driver.sawText("暂停录制时 ，无法开启直播，请先\n结束或恢复录制后重试。"));
            QVERIFY(!busyShown());
            window->onPauseRecording(false);
        } else {
            deliver(0);
            QVERIFY(!foot->pauseButton->isVisible());
            window->_stop_stream(false);
            deliver(2);
        }
        QVERIFY(idle());
        window->cancelRecord();
        QTRY_VERIFY_WITH_TIMEOUT(!GlobalSignal::g->isRecording() && !GlobalSignal::g->stoppingRecord, kWaitMs);
    }

    // Without an address or a key the settings open on their live tab and
    // nothing starts.
    void missingSettingsOpenLiveTab_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("key");
        QTest::newRow("no address") << QString() << QString::fromLatin1(kKey);
        QTest::newRow("no key") << QString::fromLatin1(kUrl) << QString();
    }
    void missingSettingsOpenLiveTab()
    {
        QFETCH(QString, url);
        QFETCH(QString, key);
        setOption("streamUrl", url);
        setOption("streamKey", key);
        window->onLiveBtnClick();
        QVERIFY(settingsOnTab("直播"));
        QVERIFY(!busyShown());
        QVERIFY(idle());
        QVERIFY(fake.calls("obs_tolvo_start_streaming").isEmpty());
        // The audio tab opens the same way (the device part uses it).
        window->settingsDialog()->hide();
        window->showAudioSettingTab();
        QVERIFY(settingsOnTab("音频"));
    }

    // Dismissing a result box opens the live tab, once per start.
    void liveTabOncePerStart()
    {
        for (int round = 0; round < 2; ++round) {
            startLive();
            deliver(-3);
            QVERIFY(resultShown("无网络连接"));
            part<QToolButton>("closeBtn")->click();
            QVERIFY(!box()->isVisible());
            QVERIFY(settingsOnTab("直播"));
            window->settingsDialog()->hide();
            // A second result of the same start, dismissed: no second tab.
            deliver(-2);
            QVERIFY(resultShown("无网络连接"));
            part<QPushButton>("pushButtonOK")->click();
            QVERIFY(!window->settingsDialog()->isVisible());
            QVERIFY(idle());
            fake.clearCalls();
        }
    }

    // The settings dialog's address test streams through the window's relays
    // without touching the live state.
    void relaysForTheAddressTest()
    {
        emit GlobalSignal::g->obsStartStreamSignal("rtmp://127.0.0.1:1936/test", "sk-test-0aa1");
        QCOMPARE(fake.calls("obs_tolvo_config_stream_settings"),
                 QStringList() << "obs_tolvo_config_stream_settings(rtmp://127.0.0.1:1936/test,sk-test-0aa1,0,,)");
        QCOMPARE(fake.calls("obs_tolvo_start_streaming").size(), 1);
        emit GlobalSignal::g->obsStopStreamSignal();
        QCOMPARE(fake.calls("obs_tolvo_stop_streaming").size(), 1);
        QVERIFY(idle());
        QVERIFY(!box() || !box()->isVisible());
    }

    // The key reached the engine in every case above, and never a log line
    // or a dialog.
    void streamKeyStaysSecret()
    {
        startLive();
        deliver(-4);
        QVERIFY(resultShown("无效的直播rtmp地址或直播码"));
        for (QLabel *label : window->findChildren<QLabel *>())
            QVERIFY(!label->text().contains(kKey));
        const QString logs = log->lines().join("\n");
        QVERIFY(logs.contains("OBSVovizodi::start_live_stream"));
        QVERIFY(!logs.contains(kKey));
    }
};

CAPDECK_TEST_MAIN(TestRovidovidiWindowLive)
#include "tst_rovidovidiwindow_live.moc"
