// The main window's sound on the scriptable engine stand-in: the audio
// source applied at start and as the engine's audio-device mask, the device
// lists with their fallbacks and sub-entries, muting by the sliders and the
// restore, the microphone chooser by list size, the system-sound tip, the
// level bars and the options file after each step.
//
// The entry "..._muted" starts with the microphone muted and "仅麦克风" stored:
// the source is applied directly, a microphone is still picked, and no write
// during start-up puts the microphone on in the file.
#include "../recording/fakeengine.h"
#include "modaldriver.h"
#include "testmain.h"
#include "testpaths.h"

#include "capturearea/recordmodededicatedcombobox.h"
#include "capturearea/styledrecordmodecombobox.h"
#include "core/modellocator.h"
#include "core/settingstore.h"
#include "mainwindow/footbarwidget.h"
#include "mainwindow/rovidovidiwindow.h"
#include "mainwindow/volumecontrol.h"
#include "mainwindow/vovizodiwidget.h"
#include "services/securityhelper.h"
#include "settings/settingdialog.h"
#include "widgets/audiowidget.h"
#include "widgets/extslider.h"
#include "widgets/macsystemsoundtipdialog.h"

#include "ui_audiowidget.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int kWaitMs = 20000;

const char *const kInputList = "obs_tolvo_list_input_audio_device";
const char *const kOutputList = "obs_tolvo_list_output_audio_device";

bool mutedStart() { return qEnvironmentVariable("CAPDECK_TEST_AUDIO_START") == QLatin1String("muted"); }

// The options as the file holds them now.
QJsonObject optionsFile()
{
    const QByteArray bytes = SecurityHelper::decryptFile(SettingStore::Obj()->_getSettingsFilename());
    return QJsonDocument::fromJson(bytes).object();
}

// The microphone flag of the file at each engine call during start-up.
QList<bool> fileVoiceFlags;
void noteFileVoiceFlag(const char *line)
{
    const QByteArray call(line);
    if (call.startsWith("obs_tolvo_set_int(AudioDevice") || call.startsWith("obs_tolvo_switch_"))
        fileVoiceFlags << optionsFile().value("recordVoiceFlag").toBool(true);
}

QString deviceList(const QStringList &names)
{
    QStringList quoted;
    for (const QString &n : names)
        quoted << QString::fromUtf8(QJsonDocument(QJsonArray{n}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    return QStringLiteral("{\"device\":[%1]}").arg(quoted.join(QLatin1Char(',')));
}

} // namespace

class TestRovidovidiWindowAudio : public QObject
{
    Q_OBJECT

    FakeEngine fake;
    RovidovidiWindow *window = nullptr;
    FootBarWidget *foot = nullptr;
    StyledRecordModeComboBox *box = nullptr;

    void setOption(const char *key, const QJsonValue &value) { SettingStore::Obj()->setOption(key, value); }
    QJsonValue stored(const char *key) { return optionsFile().value(key); }

    void scriptInputs(const QStringList &names)
    {
        fake.setText(kInputList, deviceList(names).toUtf8().constData());
    }
    void scriptOutputs(const QStringList &names)
    {
        fake.setText(kOutputList, deviceList(names).toUtf8().constData());
    }
    // The last mask the engine was sent, or -1.
    int lastMask()
    {
        const QStringList calls = fake.calls("obs_tolvo_set_int(AudioDevice,");
        return calls.isEmpty() ? -1 : calls.last().section(',', 1).chopped(1).toInt();
    }
    QStringList subEntries(int key)
    {
        QStringList texts;
        QAction *main = box->mainAction(key);
        if (main && main->menu())
            for (QAction *a : main->menu()->actions())
                texts << (a->isChecked() ? QStringLiteral("[x] ") : QString()) + a->text();
        return texts;
    }
    // Mutes the microphone as the user's own choice, with `names` as the
    // microphones the window last read.
    void muteMicrophoneWith(const QStringList &names)
    {
        scriptInputs(names);
        window->loadVideoDevices(false);
        setOption("recordVoiceFlag", false);
        SettingStore::Obj()->saveOption(false);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(fake.isLoaded(), qPrintable(fake.error()));
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        setOption("recordLogo", false);
        setOption("recordVolume", 70);
        setOption("recordVoice", 40);
        scriptOutputs({"Default", "Lautsprecher Süd", "Head \"set\" \\ B"});
        fake.setLevels(73, 41);
        if (mutedStart()) {
            scriptInputs({"Default", "Mic \"A\" \\ 1"});
            setOption("recordVoiceFlag", false);
            setOption("recordVoiceIndex", 0);
            setOption("recordVoiceDevice", "Mic \"A\" \\ 1");
            setOption("outVoiceDevice", "Head \"set\" \\ B");
        } else {
            // The saved output is gone: the first is taken and saved.
            scriptInputs({"Default", "内装麦克风 (MacBook)", "USB Mic"});
            setOption("outVoiceDevice", "Vanished");
        }
        QVERIFY(SettingStore::Obj()->saveOption(false));
        fake.clearCalls();
        fake.setCallHook(noteFileVoiceFlag);

        window = RovidovidiWindow::getInstance();
        fake.setCallHook(nullptr);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        foot = window->findChild<FootBarWidget *>();
        box = window->optionsPage()->audioComboBox;
        QVERIFY(foot && box);
    }

    void cleanupTestCase() { ModelLocator::Get()->isExiting = false; }

    void startUp()
    {
        QCOMPARE(window->levelTimer()->interval(), 100);
        QVERIFY(window->levelTimer()->isActive());
        QCOMPARE(foot->volumeSlider->value(), 70);
        if (mutedStart()) {
            // "仅麦克风" applied although the box already showed it.
            QCOMPARE(box->currentIndex(), 0);
            QCOMPARE(window->audioSourceKey(), 0);
            QVERIFY(foot->voiceButton->isEnabled());
            QVERIFY(!foot->volumeButton->isEnabled());
            QCOMPARE(foot->voiceSlider->value(), 0);
            QCOMPARE(lastMask(), 0);
            // The saved microphone is picked while muted.
            QVERIFY(fake.calls().contains("obs_tolvo_switch_input_audio_device(1)"));
            QCOMPARE(stored("recordVoiceIndex").toInt(), 0);
            QCOMPARE(stored("outVoiceDevice").toString(), QString("Head \"set\" \\ B"));
            QVERIFY(fake.calls().contains("obs_tolvo_switch_output_audio_device(2)"));
            // Never switched on in the file, not even for a moment.
            QVERIFY(!fileVoiceFlags.isEmpty());
            QVERIFY2(!fileVoiceFlags.contains(true), qPrintable(QString::number(fileVoiceFlags.indexOf(true))));
            QCOMPARE(stored("recordVoiceFlag").toBool(), false);
        } else {
            // A fresh user: microphone and system sound.
            QCOMPARE(box->currentIndex(), 2);
            QCOMPARE(window->audioSourceKey(), 2);
            QCOMPARE(lastMask(), 3);
            QCOMPARE(foot->voiceSlider->value(), 40);
            QVERIFY(foot->voiceButton->isEnabled() && foot->volumeButton->isEnabled());
            QCOMPARE(stored("recordVoiceIndex").toInt(), 2);
            // The first microphone that is not built in.
            QVERIFY(fake.calls().contains("obs_tolvo_switch_input_audio_device(0)"));
            QCOMPARE(stored("recordVoiceDevice").toString(), QString("Default"));
            QCOMPARE(window->settingsDialog()->voiceDevice, QString("Default"));
            QCOMPARE(stored("outVoiceDevice").toString(), QString("Default"));
            QVERIFY(fake.calls().contains("obs_tolvo_switch_output_audio_device(0)"));
        }
    }

    void maskTable_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("voice");
        QTest::addColumn<bool>("volume");
        QTest::addColumn<int>("mask");
        QTest::newRow("mic") << 0 << true << true << 2;
        QTest::newRow("mic muted") << 0 << false << true << 0;
        QTest::newRow("system") << 1 << true << true << 1;
        QTest::newRow("system muted") << 1 << true << false << 0;
        QTest::newRow("both") << 2 << true << true << 3;
        QTest::newRow("both, mic muted") << 2 << false << true << 1;
        QTest::newRow("both, system muted") << 2 << true << false << 2;
        QTest::newRow("both muted") << 2 << false << false << 0;
        QTest::newRow("none") << 3 << true << true << 0;
    }
    void maskTable()
    {
        if (mutedStart())
            QSKIP("covered by the fresh entry");
        QFETCH(int, key);
        QFETCH(bool, voice);
        QFETCH(bool, volume);
        QFETCH(int, mask);
        setOption("recordVoiceFlag", voice);
        setOption("recordVolumeFlag", volume);
        fake.clearCalls();
        if (box->currentIndex() == key)
            window->onAudioComboxIndexChanged(key);
        else
            box->setCurrentIndex(key);
        QCOMPARE(lastMask(), mask);
        QCOMPARE(window->audioSourceKey(), key);
        QCOMPARE(stored("recordVoiceIndex").toInt(), key);
        setOption("recordVoiceFlag", true);
        setOption("recordVolumeFlag", true);
        box->setCurrentIndex(2);
    }

    void recordSettingsEntry()
    {
        if (mutedStart())
            QSKIP("covered by the fresh entry");
        box->setCurrentIndex(2);
        fake.clearCalls();
        box->setCurrentIndex(4);
        SettingDialog *dialog = window->settingsDialog();
        QTRY_VERIFY(dialog->isVisible());
        auto *tabs = dialog->findChild<QTabWidget *>();
        QVERIFY(tabs);
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QString("音频"));
        QCOMPARE(box->currentIndex(), 2);
        QCOMPARE(window->audioSourceKey(), 2);
        QCOMPARE(lastMask(), -1);
        QCOMPARE(stored("recordVoiceIndex").toInt(), 2);
        dialog->onCancel();
        QTRY_VERIFY(!dialog->isVisible());
    }

    // Dragging the system slider to 0 mutes; the button restores 50 with the
    // slider's signals blocked, and the engine gets that volume again.
    void systemSliderMutesAndButtonRestores()
    {
        box->setCurrentIndex(2);
        setOption("recordVolumeFlag", true);
        QSignalSpy moved(foot->volumeSlider, &QSlider::valueChanged);
        foot->volumeSlider->setValue(0);
        QCOMPARE(stored("recordVolumeFlag").toBool(), false);
        QCOMPARE(stored("recordVolume").toInt(), 0);
        QCOMPARE(lastMask() & 1, 0);
        QCOMPARE(fake.calls("obs_tolvo_set_string(AudioVolume,").last(),
                 QString("obs_tolvo_set_string(AudioVolume,1:0.00)"));

        moved.clear();
        fake.clearCalls();
        foot->volumeButton->click();
        QCOMPARE(foot->volumeSlider->value(), 50);
        QCOMPARE(moved.count(), 0);
        QCOMPARE(stored("recordVolumeFlag").toBool(), true);
        QCOMPARE(stored("recordVolume").toInt(), 50);
        QCOMPARE(lastMask() & 1, 1);
        QCOMPARE(fake.calls("obs_tolvo_set_string(AudioVolume,"),
                 QStringList{"obs_tolvo_set_string(AudioVolume,1:0.50)"});
    }

    // The microphone slider: to 0 mutes, above 0 while muted switches it on
    // at the dragged value.
    void microphoneSliderMutesAndUnmutes()
    {
        box->setCurrentIndex(0);
        setOption("recordVoiceFlag", true);
        foot->setRecordVoiceValue(40);
        window->_refreshAudioDevice();
        foot->voiceSlider->setValue(0);
        QCOMPARE(stored("recordVoiceFlag").toBool(), false);
        QCOMPARE(lastMask(), 0);
        foot->voiceSlider->setValue(30);
        QCOMPARE(stored("recordVoiceFlag").toBool(), true);
        QCOMPARE(stored("recordVoice").toInt(), 30);
        QCOMPARE(foot->voiceSlider->value(), 30);
        QCOMPARE(lastMask(), 2);
        QCOMPARE(fake.calls("obs_tolvo_set_string(AudioVolume,").last(),
                 QString("obs_tolvo_set_string(AudioVolume,2:0.30)"));
    }

    void chooserByListSize_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<int>("selected"); // the engine's input at the end, -1 not switched
        QTest::addColumn<bool>("on");       // microphone on afterwards
        QTest::addColumn<int>("page");      // chooser page shown, -1 not shown
        QTest::addColumn<QString>("device"); // "recordVoiceDevice" in the file, empty: not checked
        const QStringList two{"Default", "Mic \"A\" \\ 1"};
        const QStringList three{"Default", "Line in", "USB Mic"};
        const QStringList four{"Default", "Line in", "USB Mic", "Bluetooth Mic"};
        const QStringList builtInSecond{"Default", "内装麦克风 (MacBook)", "USB Mic"};
        const QStringList builtInThird{"Default", "USB Mic", "内装麦克风 (MacBook)"};
        QTest::newRow("only the default") << QStringList{"Default"} << QStringList{"Default"} << "" << -1 << false
                                          << 1 << "";
        QTest::newRow("two, saved device") << two << two << two.at(1) << 1 << true << -1 << two.at(1);
        QTest::newRow("two, other saved") << two << two << "Gone" << 0 << true << -1 << "Default";
        // The built-in microphone is switched to, also in the engine, although
        // another device was saved.
        QTest::newRow("three, built-in second") << builtInSecond << builtInSecond << "USB Mic" << 1 << true << -1
                                                << builtInSecond.at(1);
        QTest::newRow("three, built-in third") << builtInThird << builtInThird << "" << 2 << true << -1
                                               << builtInThird.at(2);
        QTest::newRow("four, nothing new") << four << four << "USB Mic" << 2 << true << -1 << "";
        QTest::newRow("four, one plugged in") << three << four << "USB Mic" << -1 << false << 0 << "";
    }
    void chooserByListSize()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QString, saved);
        QFETCH(int, selected);
        QFETCH(bool, on);
        QFETCH(int, page);
        QFETCH(QString, device);
        box->setCurrentIndex(0);
        window->settingsDialog()->voiceDevice = saved;
        muteMicrophoneWith(before);
        scriptInputs(after);
        fake.clearCalls();

        foot->voiceButton->click();

        const QStringList switched = fake.calls("obs_tolvo_switch_input_audio_device(");
        if (selected < 0)
            QVERIFY2(switched.isEmpty(), qPrintable(switched.join(' ')));
        else
            QCOMPARE(switched.value(switched.size() - 1),
                     QStringLiteral("obs_tolvo_switch_input_audio_device(%1)").arg(selected));
        QCOMPARE(stored("recordVoiceFlag").toBool(), on);
        QCOMPARE(lastMask(), on ? 2 : 0);
        if (!device.isEmpty()) {
            QCOMPARE(stored("recordVoiceDevice").toString(), device);
            QCOMPARE(window->settingsDialog()->voiceDevice, device);
        }
        AudioWidget *chooser = window->microphoneChooser();
        QCOMPARE(chooser && chooser->isVisible(), page >= 0);
        if (page < 0)
            return;
        QCOMPARE(chooser->ui->stackedWidget->currentIndex(), page);
        QCOMPARE(chooser->ui->comboBox->isHidden(), page == 1);
        if (page == 0) {
            // The newly plugged device is preselected.
            const QString fresh = "Bluetooth Mic";
            QCOMPARE(chooser->ui->comboBox->currentText(), fresh);
            // Not the title of the tip shown before.
            QCOMPARE(chooser->ui->label->text(), QString("麦克风选择"));
            QCOMPARE(chooser->ui->comboBox->itemText(0), QString("系统默认设备"));
            QCOMPARE(chooser->ui->startRecordBtn->text(), QString("确定"));
            chooser->ui->startRecordBtn->click();
            const QStringList confirmed = fake.calls("obs_tolvo_switch_input_audio_device(");
            QCOMPARE(confirmed.value(confirmed.size() - 1),
                     QStringLiteral("obs_tolvo_switch_input_audio_device(%1)").arg(after.indexOf(fresh)));
            QCOMPARE(stored("recordVoiceDevice").toString(), fresh);
            QCOMPARE(stored("recordVoiceFlag").toBool(), true);
            QCOMPARE(lastMask(), 2);
        } else {
            QCOMPARE(chooser->ui->label->text(), QString("提示"));
            chooser->ui->okBtn->click();
        }
        QTRY_VERIFY(!chooser->isVisible());
    }

    // A second use of the chooser, after another device was plugged in.
    void chooserAgain()
    {
        box->setCurrentIndex(0);
        window->settingsDialog()->voiceDevice = "USB Mic";
        muteMicrophoneWith({"Default", "Line in", "USB Mic", "Bluetooth Mic"});
        scriptInputs({"Default", "Line in", "USB Mic", "Bluetooth Mic", "Kopfhörer-Mikrofon"});
        foot->voiceButton->click();
        AudioWidget *chooser = window->microphoneChooser();
        QVERIFY(chooser && chooser->isVisible());
        QCOMPARE(chooser->ui->comboBox->currentText(), QString("Kopfhörer-Mikrofon"));
        fake.clearCalls();
        chooser->ui->startRecordBtn->click();
        QCOMPARE(fake.calls("obs_tolvo_switch_input_audio_device(").value(0),
                 QString("obs_tolvo_switch_input_audio_device(4)"));
        QCOMPARE(stored("recordVoiceDevice").toString(), QString("Kopfhörer-Mikrofon"));
        QCOMPARE(stored("recordVoiceFlag").toBool(), true);
        QTRY_VERIFY(!chooser->isVisible());
    }

    void subEntries()
    {
        scriptInputs({"Default", "Mic \"A\" \\ 1"});
        window->loadVideoDevices(false);
        setOption("recordVoiceDevice", "Mic \"A\" \\ 1");
        setOption("outVoiceDevice", "Head \"set\" \\ B");
        window->load_output_audio_devices();
        emit box->aboutPopupMenu();
        QCOMPARE(subEntries(0), (QStringList{"系统默认设备", "[x] Mic \"A\" \\ 1"}));
        QCOMPARE(subEntries(1), (QStringList{"系统默认设备", "Lautsprecher Süd", "[x] Head \"set\" \\ B"}));

        fake.clearCalls();
        box->mainAction(1)->menu()->actions().at(1)->trigger();
        QCOMPARE(fake.calls("obs_tolvo_switch_output_audio_device("),
                 QStringList{"obs_tolvo_switch_output_audio_device(1)"});
        QCOMPARE(stored("outVoiceDevice").toString(), QString("Lautsprecher Süd"));
        QCOMPARE(box->currentIndex(), 1);
        box->mainAction(0)->menu()->actions().at(1)->trigger();
        QCOMPARE(fake.calls("obs_tolvo_switch_input_audio_device("),
                 QStringList{"obs_tolvo_switch_input_audio_device(1)"});
        QCOMPARE(stored("recordVoiceDevice").toString(), QString("Mic \"A\" \\ 1"));
        QCOMPARE(window->settingsDialog()->voiceDevice, QString("Mic \"A\" \\ 1"));
        // Out of range: nothing.
        fake.clearCalls();
        window->on_mode_menu_sub_clicked_audio({{"type", "mic"}, {"index", 7}});
        window->on_mode_menu_sub_clicked_audio({{"type", "sys_audio"}, {"index", -1}});
        QVERIFY(fake.calls("obs_tolvo_switch_").isEmpty());
    }

    // At most one output: the tip shows (without a modal loop), the choice
    // holds anyway.
    void soundDriverTip_data()
    {
        QTest::addColumn<QStringList>("outputs");
        QTest::addColumn<bool>("tip");
        QTest::newRow("only the default") << QStringList{"Default"} << true;
        QTest::newRow("none") << QStringList{} << true;
        QTest::newRow("two") << QStringList{"Default", "Lautsprecher Süd"} << false;
    }
    void soundDriverTip()
    {
        QFETCH(QStringList, outputs);
        QFETCH(bool, tip);
        box->setCurrentIndex(0);
        setOption("recordVolumeFlag", true);
        scriptOutputs(outputs);
        box->setCurrentIndex(1);
        MacSystemSoundTipDialog *shown = shownWindow<MacSystemSoundTipDialog>();
        QCOMPARE(shown != nullptr, tip);
        if (shown) {
            QVERIFY(labelTextsOf(shown).contains("没有声音服务响应！"));
            shown->okButton()->click();
            QTRY_VERIFY(!shownWindow<MacSystemSoundTipDialog>());
        }
        QCOMPARE(window->audioSourceKey(), 1);
        QCOMPARE(stored("recordVoiceIndex").toInt(), 1);
        QCOMPARE(lastMask(), 1);
        scriptOutputs({"Default", "Lautsprecher Süd", "Head \"set\" \\ B"});
    }

    // No microphone at all mutes it and remembers none; no output saves none.
    void noDevices()
    {
        setOption("recordVoiceFlag", true);
        setOption("recordVoiceDevice", "USB Mic");
        setOption("outVoiceDevice", "Lautsprecher Süd");
        QVERIFY(SettingStore::Obj()->saveOption(false));
        fake.setText(kInputList, "{}");
        window->initVoiceDevices();
        QCOMPARE(stored("recordVoiceFlag").toBool(), false);
        QCOMPARE(stored("recordVoiceDevice").toString(), QString("USB Mic"));
        QCOMPARE(foot->voiceSlider->value(), 0);
        QVERIFY(!foot->voiceSlider->isEnabled());

        fake.setText(kOutputList, "{\"device\":[]}");
        fake.clearCalls();
        window->set_output_device("Head \"set\" \\ B");
        QCOMPARE(stored("outVoiceDevice").toString(), QString("Lautsprecher Süd"));
        QVERIFY(fake.calls("obs_tolvo_switch_output_audio_device(").isEmpty());
        scriptOutputs({"Default", "Lautsprecher Süd", "Head \"set\" \\ B"});
        scriptInputs({"Default", "USB Mic"});
    }

    void levelBars()
    {
        QTRY_COMPARE(foot->voiceLevel->peak(), 73);
        QTRY_COMPARE(foot->volumeLevel->peak(), 41);
        QCOMPARE(foot->voiceLevel->name(), QString("Basic.AuxDevice1"));
    }

    // Last: once the application is closing, the next tick stops the poll.
    void exitStopsLevelPoll()
    {
        ModelLocator::Get()->isExiting = true;
        QTRY_VERIFY(!window->levelTimer()->isActive());
        fake.setText("obs_tolvo_get_volume_control_property:peak:0", "0|12|0|0");
        QTest::qWait(300);
        QCOMPARE(foot->voiceLevel->peak(), 73);
    }
};

CAPDECK_TEST_MAIN(TestRovidovidiWindowAudio)
#include "tst_rovidovidiwindow_audio.moc"
