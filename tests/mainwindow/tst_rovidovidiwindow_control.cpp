// The main window's recording control on the scriptable engine stand-in:
// start refusals, a stop that blocks until forced (with the offer after the
// shortened interval), the stop for lack of space, the write check, the
// schedule with a moved clock and its exit, monitor switching against Qt's
// screen, and what each record mode does. The intervals are shortened
// through CAPDECK_STOP_OFFER_MS, CAPDECK_WRITE_CHECK_SECONDS and
// CAPDECK_SCHEDULE_EXIT_MS (see CMakeLists.txt).
#include "../recording/fakeengine.h"
#include "modaldriver.h"
#include "testmain.h"
#include "testpaths.h"

#include "capturearea/recordmodededicatedcombobox.h"
#include "capturearea/redframe.h"
#include "core/globalsignal.h"
#include "core/info.h"
#include "core/modellocator.h"
#include "core/settingsmodel.h"
#include "core/settingstore.h"
#include "mainwindow/footbarwidget.h"
#include "mainwindow/iconbotton.h"
#include "mainwindow/rovidovidiwindow.h"
#include "mainwindow/vovizodiwidget.h"
#include "recording/obsvovizodi.h"
#include "recording/recordtimerdialog.h"
#include "recording/scheduleclock.h"
#include "widgets/korwarningdialog.h"
#include "widgets/timeedit.h"

#include <QAction>
#include <QComboBox>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

namespace {
constexpr int kWaitMs = 20000;
}

class TestRovidovidiWindowControl : public QObject
{
    Q_OBJECT

    FakeEngine fake;
    RovidovidiWindow *window = nullptr;
    OBSVovizodi *rec = nullptr;
    FootBarWidget *foot = nullptr;
    QWidget *headBar = nullptr;
    double freeGiB = 100;
    QString saveRoot;

    void setOption(const char *key, const QJsonValue &value) { SettingStore::Obj()->setOption(key, value); }

    // The record button from idle until the engine records.
    bool startRecording()
    {
        window->onRecordBtnClick();
        return QTest::qWaitFor([&] { return GlobalSignal::g->isRecording() && foot->recordButton->isEnabled(); },
                               kWaitMs);
    }
    bool idle()
    {
        return !GlobalSignal::g->isRecording() && !GlobalSignal::g->stoppingRecord && window->isEnabled()
               && foot->isEnabled() && headBar->isEnabled();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(fake.isLoaded(), qPrintable(fake.error()));
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        saveRoot = CapdeckTest::testDir() + "/save";
        QVERIFY(QDir().mkpath(saveRoot));
        setOption("saveRootPath", saveRoot);
        setOption("recordLogo", false);
        setOption("reciprocal", false);
        setOption("hotkeySound", false);
        SettingStore::Obj()->refreshPath();

        // Outputs to take the system sound from: a fresh user's source records it,
        // and without them the sound-driver tip would wait for an answer.
        fake.setText("obs_tolvo_list_output_audio_device", "{\"device\":[\"Default\",\"Speakers\"]}");
        window = RovidovidiWindow::getInstance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        rec = window->recorder();
        QVERIFY(rec);
        foot = window->findChild<FootBarWidget *>();
        headBar = window->findChild<QWidget *>("widget_head_bar");
        QVERIFY(foot && headBar);
        rec->setDiskSpaceFunction([this](const QString &) { return freeGiB; });
        // The intervals of this entry (CMakeLists.txt).
        QCOMPARE(RovidovidiWindow::stopOfferIntervalMs(), 1500);
        QCOMPARE(RovidovidiWindow::writeCheckSecond(), 3);
    }

    void init()
    {
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs);
        fake.setBlockStop(false);
        fake.setWritesFile(true);
        fake.clearInt("obs_tolvo_get_record_state");
        fake.clearCalls();
        freeGiB = 100;
        setOption("saveRootPath", saveRoot);
        setOption("recordVoiceFlag", true);
        setOption("recordVolumeFlag", true);
        window->optionsPage()->modeComboBox->setCurrentIndex(0);
    }

    void cleanupTestCase()
    {
        if (GlobalSignal::g->isRecording())
            window->cancelRecord();
    }

    // Each refusal shows its warning and changes nothing; both sound sources
    // off outside audio mode still records (picture only).
    void startRefusals_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<double>("free");
        QTest::addColumn<bool>("audioMode");
        QTest::addColumn<bool>("soundOff");
        QTest::addColumn<QString>("message");
        const QString root = CapdeckTest::testDir();
        QTest::newRow("missing folder") << root + "/missing" << 100.0 << false << false << "保存路径不存在!";
        QTest::newRow("not a folder") << root + "/plain-file" << 100.0 << false << false << "保存路径必须为文件夹!";
        QTest::newRow("under 1 GiB") << QString() << 0.99 << false << false << "磁盘空间不足，请及时清理";
        QTest::newRow("audio without sound") << QString() << 100.0 << true << true
                                             << "检测到系统声音与麦克风声音均处于关闭状态";
        QTest::newRow("picture without sound") << QString() << 100.0 << false << true << QString();
    }
    void startRefusals()
    {
        QFETCH(QString, folder);
        QFETCH(double, free);
        QFETCH(bool, audioMode);
        QFETCH(bool, soundOff);
        QFETCH(QString, message);
        QFile plain(CapdeckTest::testDir() + "/plain-file");
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        if (!folder.isEmpty())
            setOption("saveRootPath", folder);
        freeGiB = free;
        if (soundOff) {
            setOption("recordVoiceFlag", false);
            setOption("recordVolumeFlag", false);
        }
        if (audioMode)
            window->optionsPage()->modeComboBox->setCurrentIndex(3);
        QCOMPARE(rec->isAudioOnly(), audioMode);

        ModalDriver driver;
        if (message.isEmpty()) {
            QVERIFY(startRecording());
            QVERIFY(driver.seen.isEmpty());
            window->cancelRecord();
            QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs);
            return;
        }
        window->onRecordBtnClick();
        QCOMPARE(driver.seen.size(), 1);
        QVERIFY2(driver.sawText(message), qPrintable(driver.seen.join("|")));
        // Nothing was launched: the controls are not locked and no engine start was asked.
        QVERIFY(!GlobalSignal::g->isRecording());
        QVERIFY(window->isEnabled());
        QVERIFY(foot->recordButton->isEnabled());
        QVERIFY(window->optionsPage()->modeComboBox->isEnabled());
        QVERIFY(fake.calls("obs_tolvo_start_recording").isEmpty());
    }

    // In game mode the tip comes before the start, whatever it is answered;
    // ticked, it never comes again.
    void gameTipBeforeGameModeStart()
    {
        SettingStore::Obj()->setOption("tip_game_mode", true);
        window->onRecordModeComboxIndexChanged(-3);
        QCOMPARE(window->currentRecordModeKey(), -3);
        for (int run = 0; run < 2; ++run) {
            ModalDriver driver;
            driver.queue([](QWidget *modal) {
                if (auto *box = modal->findChild<QCheckBox *>())
                    box->setChecked(true);
                ModalDriver::clickButton("确认")(modal);
            });
            QVERIFY(startRecording());
            QCOMPARE(driver.sawText("使用游戏录制时，请勿退出游戏程序。"), run == 0);
            window->cancelRecord();
            QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs);
        }
        QCOMPARE(SettingStore::Obj()->getOption("tip_game_mode").toBool(), false);
        SettingStore::Obj()->setOption("tip_game_mode", true);
        // The box never left whole screen: back through the same slot.
        window->onRecordModeComboxIndexChanged(0);
        QCOMPARE(window->currentRecordModeKey(), 0);
    }

    // The stop hangs in the engine: after the offer interval the foot bar
    // offers the forced stop; the record button asks first. OK forces it;
    // a stop that completes while the question is open closes it unanswered.
    void stopThatBlocks_data()
    {
        QTest::addColumn<bool>("force");
        QTest::newRow("forced") << true;
        QTest::newRow("finishes while asked") << false;
    }
    void stopThatBlocks()
    {
        QFETCH(bool, force);
        QVERIFY(startRecording());
        fake.setBlockStop(true);

        ModalDriver driver;
        if (force)
            driver.queue(ModalDriver::clickButton("确定"));
        else
            driver.queue([this](QWidget *) { fake.releaseStop(); });

        bool offered = false;
        bool restLocked = false;
        QTimer watch;
        watch.setInterval(50);
        connect(&watch, &QTimer::timeout, this, [&] {
            if (foot->forceStopTipLabel->text() != "(强制生成)" || !foot->isEnabled())
                return;
            watch.stop();
            offered = GlobalSignal::g->stoppingRecord;
            restLocked = !headBar->isEnabled() && !window->findChild<QWidget *>("widget_main")->isEnabled();
            QTimer::singleShot(0, foot->recordButton, &QPushButton::click);
        });
        watch.start();
        // Never hang the whole test on a fault.
        QTimer rescue;
        rescue.setSingleShot(true);
        connect(&rescue, &QTimer::timeout, this, [this] { fake.releaseStop(); });
        rescue.start(60000);

        window->onRecordBtnClick(); // returns when the stop is over

        QVERIFY(offered);
        QVERIFY(restLocked);
        QCOMPARE(driver.seen.size(), 1);
        QVERIFY(driver.sawText("强制生成视频会丢失部分录制时长"));
        QCOMPARE(fake.calls("obs_tolvo_force_stop_recording").isEmpty(), !force);
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs);
        QVERIFY(foot->forceStopTipLabel->text().isEmpty());
        QCOMPARE(foot->timeLabel->text(), QString("00:00:00"));
        QCOMPARE(window->get_record_time(), -1);
    }

    // The bridge stops by itself under 0.2 GiB; the window tips without blocking.
    void lowSpaceStop()
    {
        QVERIFY(startRecording());
        freeGiB = 0.1;
        QTRY_VERIFY_WITH_TIMEOUT(!GlobalSignal::g->isRecording() && !GlobalSignal::g->stoppingRecord, kWaitMs);
        freeGiB = 100;
        QVERIFY(!fake.calls("obs_tolvo_stop_recording").isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(window->noSpaceTip() && window->noSpaceTip()->isVisible(), kWaitMs);
        QStringList texts;
        for (QLabel *label : window->noSpaceTip()->findChildren<QLabel *>())
            texts << label->text();
        QVERIFY2(texts.contains("该磁盘空间不足，已为您自动保存录制视频。"), qPrintable(texts.join("|")));
        // Not the window's own stop: no waiting look, no offer later.
        QVERIFY(foot->forceStopTipLabel->text().isEmpty());
        window->noSpaceTip()->close();
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs);
    }

    // The engine ends the take: a start it refuses leaves the idle look at
    // once with the folder named and nothing listed; an output that fails
    // later is stopped at the next check (what was written is kept) and said.
    void engineEndsTheTake_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("afterStart");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("listed");
        QTest::addColumn<double>("freeAtFailure");
        QTest::newRow("start refused") << -4 << false << "录制无法开始" << 0 << 100.0;
        QTest::newRow("refused at the first check") << -4 << true << "录制无法开始" << 0 << 100.0;
        QTest::newRow("output failed") << -5 << true << "录制过程中出错" << 1 << 100.0;
        // A full disk ends the output before the space check sees it: the
        // user gets the disk tip, as when the check stops the take.
        QTest::newRow("output failed on a full disk") << -5 << true << "该磁盘空间不足" << 1 << 0.0;
    }
    void engineEndsTheTake()
    {
        QFETCH(int, state);
        QFETCH(bool, afterStart);
        QFETCH(QString, message);
        QFETCH(int, listed);
        QFETCH(double, freeAtFailure);
        QSignalSpy finished(GlobalSignal::g, &GlobalSignal::RecordVideoStopSignal);
        QSignalSpy stopped(GlobalSignal::g, &GlobalSignal::RecordStopSignal);
        ModalDriver driver;
        if (afterStart) {
            QVERIFY(startRecording());
            freeGiB = freeAtFailure;
            fake.setInt("obs_tolvo_get_record_state", state);
        } else {
            fake.setInt("obs_tolvo_get_record_state", state);
            window->onRecordBtnClick();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!driver.seen.isEmpty(), kWaitMs);
        QCOMPARE(driver.seen.size(), 1);
        QVERIFY2(driver.sawText(message), qPrintable(driver.seen.join("|")));
        if (freeAtFailure > 0)
            QVERIFY2(driver.sawText(QDir::toNativeSeparators(saveRoot + "/video")), qPrintable(driver.seen.join("|")));
        QVERIFY(!GlobalSignal::g->isRecording());
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs);
        QVERIFY(foot->recordButton->isEnabled());
        QCOMPARE(foot->timeLabel->text(), QString("00:00:00"));
        QCOMPARE(finished.count(), listed);
        // The engine's side of the take was ended too: the next start is a new one.
        QVERIFY(!fake.calls("obs_tolvo_stop_recording").isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(window->optionsPage()->modeComboBox->isEnabled(), kWaitMs);
        fake.clearInt("obs_tolvo_get_record_state");
        freeGiB = 100;
        QVERIFY(startRecording());
        window->stopRecord();
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs);
        QVERIFY(stopped.count() >= 1);
    }

    // The file must exist by the check second; a tick that jumps past it
    // still runs the check, once.
    void writeCheck_data()
    {
        QTest::addColumn<bool>("writes");
        QTest::addColumn<QList<int>>("ticks");
        QTest::addColumn<bool>("warned");
        QTest::newRow("tick on the second") << false << QList<int>{1, 2, 3, 4} << true;
        QTest::newRow("tick jumps past it") << false << QList<int>{1, 2, 5, 6, 9} << true;
        QTest::newRow("before the second") << false << QList<int>{1, 2} << false;
        QTest::newRow("file written") << true << QList<int>{2, 5} << false;
    }
    void writeCheck()
    {
        QFETCH(bool, writes);
        QFETCH(QList<int>, ticks);
        QFETCH(bool, warned);
        fake.setWritesFile(writes);
        QVERIFY(startRecording());
        // The bridge's own ticks are held; the test gives them.
        rec->pause_recording(true);

        ModalDriver driver;
        driver.queue(ModalDriver::clickButton("确定"));
        for (int t : ticks)
            emit rec->currentTimeSignal(t);

        QCOMPARE(driver.seen.size(), warned ? 1 : 0);
        if (warned) {
            QVERIFY(driver.sawText("录制文件写入失败"));
            // The engine is forced 100 ms after the stop began.
            QTRY_VERIFY_WITH_TIMEOUT(!fake.calls("obs_tolvo_force_stop_recording").isEmpty(), kWaitMs);
            QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs);
            return;
        }
        QVERIFY(GlobalSignal::g->isRecording());
        QCOMPARE(foot->timeLabel->text(), QString("00:00:%1").arg(ticks.last(), 2, 10, QChar('0')));
        QCOMPARE(window->get_record_time(), ticks.last());
        window->stopRecord();
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs);
        QVERIFY(fake.calls("obs_tolvo_force_stop_recording").isEmpty());
    }

    // A start time and a length on the schedule clock: the recording starts,
    // stops after the length, and "退出" asks the application to close.
    void scheduleStartsStopsAndQuits()
    {
        const QDateTime base(QDate::currentDate(), QTime(10, 0, 0), Qt::LocalTime);
        ScheduleClock::setNow(base);
        RecordTimerDialog *dialog = window->scheduleDialog();
        QVERIFY(dialog);
        QSignalSpy events(GlobalSignal::g, &GlobalSignal::sendDataEvent);
        window->on_record_timer(true);
        QTRY_VERIFY(dialog->isVisible());
        QVERIFY(events.contains(QVariantList{"record_ontime"}));

        dialog->findChild<QPushButton *>("start_switch_btn")->click();
        dialog->findChild<TimeEdit *>("start_time_le")->set_time(QTime(10, 3, 0));
        QVERIFY(dialog->on_start_time_finish());
        dialog->findChild<QPushButton *>("stop_switch_btn")->click();
        dialog->findChild<TimeEdit *>("time_length_le")->set_time(QTime(0, 0, 20));
        QVERIFY(!dialog->on_time_length_finish());
        dialog->findChild<QComboBox *>("finished_cb")->setCurrentIndex(1);
        dialog->on_ok();
        QVERIFY(dialog->isHidden());
        QVERIFY(window->optionsPage()->timerBtn->isChecked());

        QSignalSpy closing(GlobalSignal::g, &GlobalSignal::closeAppSignal);
        QSignalSpy stopped(GlobalSignal::g, &GlobalSignal::RecordStopSignal);
        ScheduleClock::advance(180 * 1000);
        QTRY_VERIFY_WITH_TIMEOUT(GlobalSignal::g->isRecording(), kWaitMs);
        QVERIFY(window->wasStartedBySchedule());

        // Moves the clock on until the armed length has passed.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                ScheduleClock::advance(2000);
                return stopped.count() == 1;
            }(),
            kWaitMs * 2);
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs);
        QVERIFY(window->wasStartedBySchedule());
        QTRY_COMPARE_WITH_TIMEOUT(closing.count(), 1, kWaitMs);
        ScheduleClock::useSystemClock();
    }

    // Qt's one screen (1920 x 1080 at 0,0) against the engine's monitor list:
    // the window points the engine at the entry that matches the screen.
    void monitorSwitching_data()
    {
        QTest::addColumn<QString>("engineList");
        QTest::addColumn<int>("request");
        QTest::addColumn<QString>("engineSwitch");
        const QString second = R"({"monitor": ["A: 1280x1024 @ 1920,0", "B: 1920x1080 @ 0,0"]})";
        QTest::newRow("second entry is the screen") << second << 0 << "obs_tolvo_switch_monitor(1)";
        QTest::newRow("first entry is the screen")
            << R"({"monitor": ["B: 1920x1080 @ 0,0", "A: 1280x1024 @ 1920,0"]})" << 0 << "obs_tolvo_switch_monitor(0)";
        QTest::newRow("no such screen: the first") << second << 3 << "obs_tolvo_switch_monitor(1)";
        QTest::newRow("no entry matches") << R"({"monitor": ["A: 1280x1024 @ 1920,0"]})" << 0 << QString();
    }
    void monitorSwitching()
    {
        QFETCH(QString, engineList);
        QFETCH(int, request);
        QFETCH(QString, engineSwitch);
        fake.setText("obs_tolvo_list_monitor", engineList.toUtf8().constData());
        rec->getMonitorList();
        fake.clearCalls();
        SettingsModel::Obj()->setValue(QString(), "monitor_id", 7);
        GlobalSignal::g->screenIndex = 7;

        window->switch_monitor(request, 0, true);

        const QStringList calls = fake.calls();
        QCOMPARE(calls.value(0), QString("obs_tolvo_remove_monitor_source()"));
        QVERIFY2(calls.contains("obs_tolvo_resize_outputSizeOfSource(1920,1080)"), qPrintable(calls.join("|")));
        QVERIFY(calls.contains("obs_tolvo_create_monitor_source()"));
        QCOMPARE(fake.calls("obs_tolvo_switch_monitor("),
                 engineSwitch.isEmpty() ? QStringList() : QStringList{engineSwitch});
        QCOMPARE(window->currentMonitorId(), 0);
        QCOMPARE(GlobalSignal::g->screenIndex, 0);
        QCOMPARE(SettingsModel::Obj()->settings()->value("monitor_id").toInt(), 0);

        // One monitor: listed in the monitor box, no choice under whole screen.
        QCOMPARE(window->init_monitor_list(), 1);
        QComboBox *box = window->optionsPage()->monitorComboBox;
        QCOMPARE(box->count(), 1);
        QCOMPARE(box->itemText(0), QString("显示器1 (1920x1080 @0,0)"));
        QAction *whole = window->optionsPage()->modeComboBox->mainAction(0);
        QVERIFY(!whole->menu() || whole->menu()->actions().isEmpty());
    }

    // What a record-mode change does to the engine, the tools and the boxes.
    void modes_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("audioRow");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("monitorSwitched");
        QTest::addColumn<bool>("audioOnly");
        QTest::addColumn<bool>("monitorBox");
        // marking, teleprompter, image, text, pip, timer, screenshot
        QTest::addColumn<QList<bool>>("tools");
        const QList<bool> all{true, true, true, true, true, true, true};
        QTest::newRow("full to region") << 0 << 1 << 0 << 1 << false << false << true << all;
        QTest::newRow("region to full") << 1 << 0 << 0 << 0 << false << false << true << all;
        QTest::newRow("full to audio") << 0 << 3 << 0 << 3 << false << true << false
                                       << QList<bool>{false, true, false, false, false, true, false};
        QTest::newRow("audio to full") << 3 << 0 << 0 << 0 << true << false << true << all;
        // The fallback to whole screen comes from key 3: the monitor is selected again.
        QTest::newRow("audio without sound") << 0 << 3 << 3 << 0 << true << false << true << all;
        QTest::newRow("camera only") << 0 << 2 << 0 << 2 << false << false << false
                                     << QList<bool>{false, true, true, true, false, true, true};
    }
    void modes()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, audioRow);
        QFETCH(int, key);
        QFETCH(bool, monitorSwitched);
        QFETCH(bool, audioOnly);
        QFETCH(bool, monitorBox);
        QFETCH(QList<bool>, tools);
        VovizodiWidget *page = window->optionsPage();
        page->modeComboBox->setCurrentIndex(from);
        page->audioComboBox->setCurrentIndex(audioRow);
        fake.clearCalls();
        QSignalSpy hidden(GlobalSignal::g, &GlobalSignal::hideDrawingBoard);

        page->modeComboBox->setCurrentIndex(to);

        QCOMPARE(window->currentRecordModeKey(), key);
        QCOMPARE(page->modeComboBox->currentIndex(), key);
        QVERIFY(hidden.count() >= 1);
        QCOMPARE(!fake.calls("obs_tolvo_remove_monitor_source").isEmpty(), monitorSwitched);
        QCOMPARE(rec->isAudioOnly(), audioOnly);
        QCOMPARE(!page->monitorComboBox->isHidden(), monitorBox);
        const QList<bool> enabled{page->drawingBtn->isEnabled(),   page->teleprompterBtn->isEnabled(),
                                  page->imageBtn->isEnabled(),     page->textBtn->isEnabled(),
                                  page->pipBtn->isEnabled(),       page->timerBtn->isEnabled(),
                                  page->screenshotBtn->isEnabled()};
        QCOMPARE(enabled, tools);
        const int region = Info::Get()->RECORD_MODE_AREA;
        QCOMPARE(ModelLocator::Get()->getRecordMode() == region, key == 1);
        if (key == 1) {
            QVERIFY(window->regionFrame());
            // Choosing region recording does not show the frame by itself.
            QVERIFY(!window->regionFrame()->isVisible());
        }
        page->audioComboBox->setCurrentIndex(0);
    }
};

CAPDECK_TEST_MAIN(TestRovidovidiWindowControl)
#include "tst_rovidovidiwindow_control.moc"
