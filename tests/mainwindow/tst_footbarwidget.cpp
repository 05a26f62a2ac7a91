// The foot bar: looks of the big buttons, the pause rule, the sound controls.
#include "testmain.h"
#include "testpaths.h"

#include "core/globalsignal.h"
#include "core/settingstore.h"
#include "mainwindow/footbarwidget.h"
#include "mainwindow/volumecontrol.h"
#include "widgets/extslider.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>

class TestFootBarWidget : public QObject
{
    Q_OBJECT

    void resetState()
    {
        GlobalSignal::g->setRecording(false);
        GlobalSignal::g->setLivingState(false);
        SettingStore::Obj()->setOption("recordVoiceFlag", true);
        SettingStore::Obj()->setOption("recordVolumeFlag", true);
    }

private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir())); }
    void init() { resetState(); }
    void cleanup() { resetState(); }

    void construction()
    {
        FootBarWidget bar(nullptr);
        QCOMPARE(bar.timeLabel->text(), QString("00:00:00"));
        QCOMPARE(bar.timeLabel->toolTip(), QString("已录制时长"));
        QVERIFY(bar.timeLabel->styleSheet().contains("icon_time_0.png"));
        QCOMPARE(bar.timeLabel->minimumSize(), QSize(223, 60));
        QCOMPARE(bar.recordButton->text(), QString("开始录制"));
        QVERIFY(bar.recordButton->styleSheet().contains("blue_btn_202x60_normal.png"));
        QVERIFY(!bar.recordButton->styleSheet().contains("#name#"));
        QCOMPARE(bar.liveButton->text(), QString("开始直播"));
        QVERIFY(bar.liveButton->styleSheet().contains("green_btn_202x60_hover.png"));
        QVERIFY(!bar.recordButton->isHidden());
        QVERIFY(bar.liveButton->isHidden());
        QVERIFY(bar.pauseButton->isHidden());
        QVERIFY(bar.pauseButton->isCheckable());
        QCOMPARE(bar.pauseButton->property("state").toString(), QString("home_record_pause"));
        QCOMPARE(bar.voiceSlider->property("state").toString(), QString("rovidovidi"));
        QCOMPARE(bar.voiceSlider->maximum(), 100);
        QCOMPARE(bar.voiceBox->objectName(), QString("widget_main"));
        QCOMPARE(bar.forceStopTipLabel->parentWidget(), bar.recordButton);
        QCOMPARE(bar.forceStopTipLabel->geometry(), QRect(0, 0, 201, 19));
        QVERIFY(bar.pauseButton->toolTip().startsWith("暂停录制 ("));
        for (QWidget *w : {static_cast<QWidget *>(bar.voiceButton), static_cast<QWidget *>(bar.voiceSlider),
                           static_cast<QWidget *>(bar.volumeButton), static_cast<QWidget *>(bar.volumeSlider)})
            QVERIFY(w->isEnabled());

        // Right to left picks the mirrored time picture.
        QWidget rtl;
        rtl.setLayoutDirection(Qt::RightToLeft);
        FootBarWidget mirrored(&rtl);
        QVERIFY(mirrored.timeLabel->styleSheet().contains("icon_time_1.png"));
    }

    void bigButtonLooks()
    {
        FootBarWidget bar(nullptr);
        bar.changeStartRec(false);
        QCOMPARE(bar.recordButton->text(), QString("结束录制"));
        QCOMPARE(bar.recordButton->toolTip(), QString("结束录制"));
        QVERIFY(bar.recordButton->styleSheet().contains("red_btn_202x60_pressed.png"));
        QVERIFY(bar.recordButton->styleSheet().contains("#FFB7B7"));
        bar.readyStop();
        QCOMPARE(bar.recordButton->text(), QString("生成中..."));
        QVERIFY(bar.recordButton->styleSheet().contains("blue_btn_202x60"));
        bar.setForceStopTip("3");
        bar.changeStartRec(true);
        QCOMPARE(bar.recordButton->text(), QString("开始录制"));
        QCOMPARE(bar.forceStopTipLabel->text(), QString("3"));
        bar.setForceStopTip(QString());
        QVERIFY(bar.forceStopTipLabel->text().isEmpty());
        bar.changeStartLive(false);
        QCOMPARE(bar.liveButton->text(), QString("结束直播"));
        QVERIFY(bar.liveButton->styleSheet().contains("red_btn_202x60"));
        bar.changeStartLive(true);
        QVERIFY(bar.liveButton->styleSheet().contains("green_btn_202x60"));
    }

    // Every catalogue's texts of the big buttons fit on their picture, at a
    // smaller size where a translation runs long.
    void bigButtonTextsFit_data()
    {
        QTest::addColumn<QString>("catalogue");
        for (const char *name : {"rec_en_US", "rec_de_DE", "rec_fr_FR", "rec_it_IT", "rec_es_ES", "rec_ar_AR",
                                 "rec_ja_JP"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void bigButtonTextsFit()
    {
        QFETCH(QString, catalogue);
        QTranslator translator;
        QVERIFY(translator.load(catalogue, QStringLiteral("translations")));
        QCoreApplication::installTranslator(&translator);
        QWidget window;
        window.resize(1600, 60);
        auto *bar = new FootBarWidget(&window);
        bar->resize(1600, 60);
        bar->showLiveBtn();
        window.show();
        const auto fits = [](QPushButton *button) {
            button->ensurePolished();
            const int needed = QFontMetrics(button->font()).horizontalAdvance(button->text());
            return button->width() == 202 && needed <= button->width() - 8
                       ? QString()
                       : QStringLiteral("\"%1\": %2 px of text on %3 px").arg(button->text()).arg(needed).arg(button->width());
        };
        for (bool idle : {true, false}) {
            bar->changeStartRec(idle);
            bar->changeStartLive(idle);
            QTRY_VERIFY2(fits(bar->liveButton).isEmpty(), qPrintable(fits(bar->liveButton)));
        }
        bar->showRecBtn();
        for (bool idle : {true, false}) {
            bar->changeStartRec(idle);
            QTRY_VERIFY2(fits(bar->recordButton).isEmpty(), qPrintable(fits(bar->recordButton)));
        }
        bar->readyStop();
        QTRY_VERIFY2(fits(bar->recordButton).isEmpty(), qPrintable(fits(bar->recordButton)));
        QCoreApplication::removeTranslator(&translator);
    }

    void pauseRule()
    {
        FootBarWidget bar(nullptr);
        bar.check_pause_is_visible();
        QVERIFY(bar.pauseButton->isHidden());
        GlobalSignal::g->setRecording(true);
        bar.check_pause_is_visible();
        QVERIFY(!bar.pauseButton->isHidden());
        bar.showLiveBtn();
        QVERIFY(bar.pauseButton->isHidden());
        QVERIFY(bar.recordButton->isHidden());
        QVERIFY(!bar.liveButton->isHidden());
        bar.showRecBtn();
        QVERIFY(!bar.pauseButton->isHidden());
        GlobalSignal::g->setLivingState(true);
        bar.check_pause_is_visible();
        QVERIFY(bar.pauseButton->isHidden());
    }

    void pauseButtonAndSignal()
    {
        FootBarWidget bar(nullptr);
        QSignalSpy pause(GlobalSignal::g, &GlobalSignal::RecordPauseSignal);
        // Not recording: the click is not passed on.
        bar.pauseButton->click();
        QCOMPARE(pause.count(), 0);
        QVERIFY(bar.pauseButton->isChecked());
        emit GlobalSignal::g->RecordPauseSignal(false);
        QVERIFY(!bar.pauseButton->isChecked());
        pause.clear();

        GlobalSignal::g->setRecording(true);
        bar.pauseButton->click();
        QCOMPARE(pause.count(), 1);
        QCOMPARE(pause.at(0).at(0).toBool(), true);
        QVERIFY(bar.pauseButton->isChecked());
        QVERIFY(bar.pauseButton->toolTip().startsWith("继续录制 ("));
        // Any source of the signal sets the checked state.
        emit GlobalSignal::g->RecordPauseSignal(false);
        QVERIFY(!bar.pauseButton->isChecked());
        QVERIFY(bar.pauseButton->toolTip().startsWith("暂停录制 ("));
        const QString key = SettingStore::Obj()->hotkey_data_to_text("hotkey_pause");
        QCOMPARE(bar.pauseButton->toolTip(), QString("暂停录制 (%1)").arg(key));
    }

    void sliderValues_data()
    {
        QTest::addColumn<bool>("system");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("tip");
        QTest::newRow("system on") << true << true << 50 << 50 << "系统音量: 50";
        QTest::newRow("system off") << true << false << 50 << 0 << "静音";
        QTest::newRow("system zero") << true << true << 0 << 0 << "静音";
        QTest::newRow("mic on") << false << true << 70 << 70 << "麦克风音量: 70";
        QTest::newRow("mic zero") << false << true << 0 << 0 << "静音";
        QTest::newRow("mic off") << false << false << 30 << 0 << "静音";
    }
    void sliderValues()
    {
        QFETCH(bool, system);
        QFETCH(bool, flag);
        QFETCH(int, value);
        QFETCH(int, shown);
        QFETCH(QString, tip);
        SettingStore::Obj()->setOption(system ? "recordVolumeFlag" : "recordVoiceFlag", flag);
        FootBarWidget bar(nullptr);
        ExtSlider *slider = system ? bar.volumeSlider : bar.voiceSlider;
        slider->setValue(20);
        QSignalSpy changed(slider, &QSlider::valueChanged);
        if (system)
            bar.setRecordVolumeValue(value);
        else
            bar.setRecordVoiceValue(value);
        QCOMPARE(slider->value(), shown);
        QCOMPARE(slider->toolTip(), tip);
        QCOMPARE(changed.count(), 0);
        QToolButton *button = system ? bar.volumeButton : bar.voiceButton;
        const QString picture = system ? (flag ? "record_volume.png" : "record_volume_close.png")
                                       : (flag ? "record_voice.png" : "record_voice_close.png");
        QVERIFY2(button->styleSheet().contains("icon/" + picture), qPrintable(button->styleSheet()));
        // A user's drag updates the tooltip.
        slider->setValue(42);
        QCOMPARE(slider->toolTip(), QString(system ? "系统音量: 42" : "麦克风音量: 42"));
    }

    void audioStates_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<int>("mics");
        QTest::addColumn<bool>("volume");
        QTest::addColumn<bool>("voice");
        QTest::addColumn<bool>("voiceSlider");
        QTest::newRow("both") << 0 << true << 1 << true << true << true;
        QTest::newRow("none") << 0 << false << 1 << false << false << false;
        QTest::newRow("microphone only") << 1 << false << 1 << false << true << true;
        QTest::newRow("system only") << 2 << false << 1 << true << false << false;
        QTest::newRow("both without microphones") << 0 << true << 0 << true << true << false;
        QTest::newRow("other type keeps all") << 4 << false << 0 << true << true << true;
    }
    void audioStates()
    {
        QFETCH(int, type);
        QFETCH(bool, flag);
        QFETCH(int, mics);
        QFETCH(bool, volume);
        QFETCH(bool, voice);
        QFETCH(bool, voiceSlider);
        FootBarWidget bar(nullptr);
        if (type <= 2)
            bar.setVoiceDeviceCount(mics);
        bar.setAudioState(type, flag);
        QCOMPARE(bar.volumeButton->isEnabled(), volume);
        QCOMPARE(bar.volumeSlider->isEnabled(), volume);
        QCOMPARE(bar.voiceButton->isEnabled(), voice);
        QCOMPARE(bar.voiceSlider->isEnabled(), voiceSlider);
        QVERIFY(bar.voiceLevel->isEnabled());
        QVERIFY(bar.volumeLevel->isEnabled());
    }

    void deviceCountReappliesTheState()
    {
        FootBarWidget bar(nullptr);
        bar.setVoiceDeviceCount(0);
        QVERIFY(!bar.voiceSlider->isEnabled());
        bar.setAudioState(0, true);
        QVERIFY(!bar.voiceSlider->isEnabled());
        bar.setVoiceDeviceCount(2);
        QVERIFY(bar.voiceSlider->isEnabled());
        // A disabled button keeps its sheet; its :disabled rule shows the picture.
        bar.update_sound_stylesheet();
        bar.setAudioState(1, false);
        QVERIFY(!bar.volumeButton->isEnabled());
        const QString sheet = bar.volumeButton->styleSheet();
        SettingStore::Obj()->setOption("recordVolumeFlag", false);
        bar.update_sound_stylesheet();
        QCOMPARE(bar.volumeButton->styleSheet(), sheet);
        QVERIFY(sheet.contains("record_volume_disabled.png"));
    }
};

CAPDECK_TEST_MAIN(TestFootBarWidget)
#include "tst_footbarwidget.moc"
