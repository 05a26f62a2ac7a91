// The audio page in the main window's settings dialog, on the engine
// stand-in (its device lists scripted: quotes, Chinese, several devices, one,
// none, text that is no list): the order of both device boxes and their
// default entry; the default entry saved as "Default" under a translation and
// when the engine names it otherwise; the chosen microphone switched in the
// engine by the save itself; an empty system-sound option filled and written
// by a refresh; the meters reached only by their sources' names, through the
// main window's level poll too; the slider texts and relays to the main
// window; the noise choices, with their rows switched off; the lock while a
// recording runs and its release from the recording controller's thread.
#include "../recording/fakeengine.h"
#include "logcapture.h"
#include "settingdialogprobe.h"
#include "testmain.h"
#include "testpaths.h"

#include "core/globalsignal.h"
#include "core/korglobalvariant.h"
#include "core/settingstore.h"
#include "mainwindow/footbarwidget.h"
#include "mainwindow/rovidovidiwindow.h"
#include "mainwindow/volumecontrol.h"
#include "settings/settingdialog.h"
#include "settings/settingnavaudio.h"
#include "widgets/extslider.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QToolTip>
#include <QTranslator>

#include <memory>
#include <thread>

namespace {
const char *const kInputList = "obs_tolvo_list_input_audio_device";
const char *const kOutputList = "obs_tolvo_list_output_audio_device";
const QString kDefaultLabel = QStringLiteral("系统默认设备");
const QString kNoDevice = QStringLiteral("未接入设备");

SettingStore *store() { return SettingStore::Obj(); }

// The engine's list text for these names, quotes escaped as the engine does.
QByteArray deviceList(const QStringList &names)
{
    QStringList quoted;
    for (QString name : names)
        quoted << '"' + name.replace('\\', "\\\\").replace('"', "\\\"") + '"';
    return "{\"device\":[" + quoted.join(',').toUtf8() + "]}";
}

// Every entry of a box as its text; the tooltip must show the same.
QStringList entriesOf(QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i) {
        const QString tip = box->itemData(i, Qt::ToolTipRole).toString();
        out << box->itemText(i) + (tip == box->itemText(i) ? QString() : "(tip: " + tip + ")");
    }
    return out;
}

// Chooses the entry of the engine's device `name`, whatever it shows.
bool choose(QComboBox *box, const QString &name)
{
    const int index = box->findData(name, Qt::UserRole);
    if (index < 0)
        return false;
    box->setCurrentIndex(index);
    return true;
}
} // namespace

class TestSettingNavAudio : public QObject
{
    Q_OBJECT

    FakeEngine fake;
    std::unique_ptr<CapdeckTest::LogCapture> log;
    RovidovidiWindow *window = nullptr;
    SettingDialog *dialog = nullptr;

    SettingNavAudio *page() const { return dialog->findChild<SettingNavAudio *>(); }
    QComboBox *microphones() const { return page()->findChild<QComboBox *>("comboBox_audioInput"); }
    QComboBox *outputs() const { return page()->findChild<QComboBox *>("comboBox_soundsystem"); }
    QComboBox *denoise() const { return page()->findChild<QComboBox *>("denoise_cb"); }
    QSlider *slider(const char *name) const { return page()->findChild<QSlider *>(name); }
    QLabel *label(const char *name) const { return page()->findChild<QLabel *>(name); }
    VolumeControl *meter(const char *name) const { return page()->findChild<VolumeControl *>(name); }
    FootBarWidget *foot() const { return window->findChild<FootBarWidget *>(); }

    void script(const char *function, const QStringList &names) { fake.setText(function, deviceList(names)); }
    void setStored(const char *key, const QJsonValue &value) { store()->setOption(key, value); }
    // The dialog as the settings button opens it, on the audio tab.
    void open()
    {
        window->onSettingBtnClick();
        dialog->setCurrentTab(QStringLiteral("音频"));
        QVERIFY(dialog->isVisible());
    }

private slots:
    void initTestCase()
    {
        log = std::make_unique<CapdeckTest::LogCapture>();
        QVERIFY2(fake.isLoaded(), qPrintable(fake.error()));
        QVERIFY(SettingDialogProbe::prepareWindowRun());
        store()->setOption("reciprocal", false);
        // Outputs to take the system sound from: without them the sound-driver
        // tip would wait for an answer at the start.
        script(kOutputList, {"Default", "Lautsprecher Süd"});
        script(kInputList, {"Default", "USB Mic"});
        fake.setLevels(63, 28);
        window = RovidovidiWindow::getInstance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        dialog = window->settingsDialog();
        QVERIFY(dialog && page());
        QCOMPARE(dialog->findChild<QTabWidget *>()->widget(1), page());
    }

    void init()
    {
        GlobalSignal::g->setRecording(false);
        setStored("recordVoiceDevice", "");
        setStored("outVoiceDevice", "Lautsprecher Süd");
        setStored("audio_filter_level", -1);
        setStored("audio_filter_value", -30);
        script(kOutputList, {"Default", "Lautsprecher Süd"});
        script(kInputList, {"Default", "USB Mic"});
    }

    void cleanup()
    {
        dialog->hide();
        GlobalSignal::g->setRecording(false);
    }

    // Both boxes: the stored device first, the engine's first entry shown
    // as the default device; one entry or no usable list leaves nothing to
    // choose. A stored device that is gone leaves the default current and
    // the option as it was.
    void deviceBoxOrder_data()
    {
        QTest::addColumn<bool>("output");
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("enabled");
        for (const bool output : {false, true}) {
            const char *kind = output ? "output: " : "input: ";
            const auto row = [kind](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(QString(kind) + name));
            };
            const QByteArray three = deviceList({"Default", "Mic \"A\" \\ 1", "麦克风 乙"});
            row("stored second") << output << three << "麦克风 乙"
                                 << QStringList{"麦克风 乙", kDefaultLabel, "Mic \"A\" \\ 1"} << true;
            row("stored default") << output << three << "Default"
                                  << QStringList{kDefaultLabel, "Mic \"A\" \\ 1", "麦克风 乙"} << true;
            row("stored quoted") << output << three << "Mic \"A\" \\ 1"
                                 << QStringList{"Mic \"A\" \\ 1", kDefaultLabel, "麦克风 乙"} << true;
            row("stored gone") << output << three << "Unplugged"
                               << QStringList{kDefaultLabel, "Mic \"A\" \\ 1", "麦克风 乙"} << true;
            // Names match exactly.
            row("stored in other case") << output << three << "mic \"a\" \\ 1"
                                        << QStringList{kDefaultLabel, "Mic \"A\" \\ 1", "麦克风 乙"} << true;
            row("stored with a blank") << output << three << "麦克风 乙 "
                                       << QStringList{kDefaultLabel, "Mic \"A\" \\ 1", "麦克风 乙"} << true;
            row("default named otherwise") << output << deviceList({"pulse default", "Line"}) << "Line"
                                           << QStringList{"Line", kDefaultLabel} << true;
            // The system-sound box's placeholder carries its text as tooltip.
            const QStringList none{output ? kNoDevice : kNoDevice + "(tip: )"};
            row("only the default") << output << deviceList({"Default"}) << "Default" << none << false;
            row("empty list") << output << deviceList({}) << "" << none << false;
            row("before the engine started") << output << QByteArray("{}") << "" << none << false;
            row("not JSON") << output << QByteArray("device: Default, Mic") << "" << none << false;
            row("no device key") << output << QByteArray("{\"devices\":[\"Default\",\"Mic\"]}") << "" << none << false;
        }
    }
    void deviceBoxOrder()
    {
        QFETCH(bool, output);
        QFETCH(QByteArray, list);
        QFETCH(QString, stored);
        QFETCH(QStringList, entries);
        QFETCH(bool, enabled);
        fake.setText(output ? kOutputList : kInputList, list);
        setStored(output ? "outVoiceDevice" : "recordVoiceDevice", stored);
        open();
        QComboBox *box = output ? outputs() : microphones();
        QCOMPARE(entriesOf(box), entries);
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(box->isEnabled(), enabled);
        QCOMPARE(slider(output ? "volume_slider" : "voice_slider")->isEnabled(), enabled);
        QCOMPARE(SettingDialogProbe::stored(output ? "outVoiceDevice" : "recordVoiceDevice"), stored);
    }

    // A first choice of system sound is written by the list loading itself,
    // unless an entry has no name.
    void emptyOutputFilledAndWritten_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("filled");
        QTest::newRow("two") << QStringList{"Default", "Lautsprecher Süd"} << "Default";
        QTest::newRow("named otherwise") << QStringList{"Speakers", "Kopfhörer"} << "Speakers";
        QTest::newRow("a nameless entry") << QStringList{"Default", ""} << "";
        QTest::newRow("only one") << QStringList{"Default"} << "";
    }
    void emptyOutputFilledAndWritten()
    {
        QFETCH(QStringList, list);
        QFETCH(QString, filled);
        script(kOutputList, list);
        setStored("outVoiceDevice", "");
        QVERIFY(store()->saveOption(true));
        page()->loadAudioOutputs();
        QCOMPARE(SettingDialogProbe::stored("outVoiceDevice"), filled);
        QCOMPARE(SettingDialogProbe::settingsFile().value("outVoiceDevice").toString(), filled);
    }

    // Saving: each box's choice by the engine's name, the default entry as
    // "Default" by its mark whatever its label reads; the microphone is
    // switched in the engine by this save, the system sound by its name.
    void saveSwitchesTheEngine_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("microphoneRow"); // in the engine's order
        QTest::addColumn<QString>("microphone");
        QTest::addColumn<int>("inputSwitch");   // -1: none
        QTest::addColumn<int>("outputRow");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("outputSwitch");
        const QStringList inputs{"Default", "USB Mic", "Mic \"A\" \\ 1"};
        QTest::newRow("devices") << "" << inputs << 2 << "Mic \"A\" \\ 1" << 2 << 1 << "Lautsprecher Süd" << 1;
        QTest::newRow("defaults") << "" << inputs << 0 << "Default" << 0 << 0 << "Default" << 0;
        QTest::newRow("defaults in German") << "de_DE" << inputs << 0 << "Default" << 0 << 0 << "Default" << 0;
        // The engine has no entry of that name: it keeps its microphone.
        QTest::newRow("default named otherwise") << "" << QStringList{"pulse default", "USB Mic"} << 0 << "Default"
                                                 << -1 << 0 << "Default" << 0;
    }
    void saveSwitchesTheEngine()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, inputs);
        QFETCH(int, microphoneRow);
        QFETCH(QString, microphone);
        QFETCH(int, inputSwitch);
        QFETCH(int, outputRow);
        QFETCH(QString, output);
        QFETCH(int, outputSwitch);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(CapdeckTest::bundleDir() + "/translations/rec_" + language + ".qm"));
            QCoreApplication::installTranslator(&translator);
        }
        const QString defaultLabel = SettingDialogProbe::text("系统默认设备");
        QCOMPARE(defaultLabel == kDefaultLabel, language.isEmpty());
        script(kInputList, inputs);
        open();
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(choose(microphones(), inputs.at(microphoneRow)));
        QVERIFY(choose(outputs(), QStringList{"Default", "Lautsprecher Süd"}.at(outputRow)));
        if (microphoneRow == 0)
            QCOMPARE(microphones()->currentText(), defaultLabel);
        if (outputRow == 0)
            QCOMPARE(outputs()->currentText(), defaultLabel);

        fake.clearCalls();
        SettingDialogProbe::button(dialog, "应用")->click();
        QCOMPARE(SettingDialogProbe::stored("recordVoiceDevice"), microphone);
        QCOMPARE(dialog->voiceDevice, microphone);
        QCOMPARE(SettingDialogProbe::settingsFile().value("recordVoiceDevice").toString(), microphone);
        const QStringList inputCalls = fake.calls("obs_tolvo_switch_input_audio_device(");
        if (inputSwitch < 0)
            QVERIFY2(inputCalls.isEmpty(), qPrintable(inputCalls.join('|')));
        else
            QCOMPARE(inputCalls, QStringList{QString("obs_tolvo_switch_input_audio_device(%1)").arg(inputSwitch)});
        QCOMPARE(SettingDialogProbe::settingsFile().value("outVoiceDevice").toString(), output);
        QCOMPARE(fake.calls("obs_tolvo_switch_output_audio_device("),
                 QStringList{QString("obs_tolvo_switch_output_audio_device(%1)").arg(outputSwitch)});
    }

    // A box with nothing to choose saves nothing of its own: the microphone
    // stays as stored, the system sound falls to the engine's first entry.
    void disabledBoxesSave()
    {
        setStored("recordVoiceDevice", "USB Mic");
        script(kInputList, {"Default"});
        script(kOutputList, {"Default"});
        open();
        QVERIFY(!microphones()->isEnabled() && !outputs()->isEnabled());
        fake.clearCalls();
        SettingDialogProbe::button(dialog, "应用")->click();
        QCOMPARE(SettingDialogProbe::stored("recordVoiceDevice"), QString("USB Mic"));
        QVERIFY(fake.calls("obs_tolvo_switch_input_audio_device(").isEmpty());
        QCOMPARE(fake.calls("obs_tolvo_switch_output_audio_device("),
                 QStringList{"obs_tolvo_switch_output_audio_device(0)"});
        QCOMPARE(SettingDialogProbe::stored("outVoiceDevice"), QString("Default"));
    }

    // The main window's level poll reaches the page's meters by the
    // sources' names; other names reach none. The page's meters are drawn
    // wider apart and with the icon, the main window's are not.
    void metersByTheirSources()
    {
        open();
        QTRY_COMPARE(meter("audioInput_vc")->peak(), 63);
        QTRY_COMPARE(meter("audiooutput_vc")->peak(), 28);
        QCOMPARE(meter("audioInput_vc")->name(), QString("Basic.AuxDevice1"));
        QCOMPARE(meter("audiooutput_vc")->name(), QString("Basic.DesktopDevice1"));

        dialog->setVolumeValue(7, "Basic.AuxDevice2", 99, 50, true);
        dialog->setVolumeValue(8, "basic.desktopdevice1", 99, 50, true);
        QCOMPARE(meter("audioInput_vc")->peak(), 63);
        QCOMPARE(meter("audiooutput_vc")->peak(), 28);
        dialog->setVolumeValue(9, "Basic.DesktopDevice1", 12, 80, true);
        QCOMPARE(meter("audiooutput_vc")->volumeId(), 9);
        QCOMPARE(meter("audiooutput_vc")->volume(), 80);
        QVERIFY(meter("audiooutput_vc")->isMuted());

        for (const char *name : {"audioInput_vc", "audiooutput_vc"}) {
            QCOMPARE(meter(name)->barPitch(), 7);
            QVERIFY(!meter(name)->icon().isNull());
        }
        for (VolumeControl *mainMeter : {foot()->voiceLevel, foot()->volumeLevel}) {
            QCOMPARE(mainMeter->barPitch(), 4);
            QVERIFY(mainMeter->icon().isNull());
        }
    }

    // Each move of a volume slider shows its value and reaches the main
    // window's slider, which stores it; a refresh moves them to the stored
    // values. The noise slider only shows its value.
    void slidersShowAndRelay_data()
    {
        QTest::addColumn<QString>("sliderName");
        QTest::addColumn<QString>("labelName");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("option"); // empty: not relayed
        QTest::newRow("microphone") << "voice_slider" << "voice_lb" << 55 << "55%" << "麦克风音量: 55" << "recordVoice";
        QTest::newRow("system sound") << "volume_slider" << "volume_lb" << 100 << "100%" << "系统音量: 100"
                                      << "recordVolume";
        QTest::newRow("microphone low") << "voice_slider" << "voice_lb" << 1 << "1%" << "麦克风音量: 1" << "recordVoice";
        QTest::newRow("noise") << "denoise_slider" << "denoise_lb" << -42 << "-42dB" << "抑制程度: -42" << "";
        QTest::newRow("noise at most") << "denoise_slider" << "denoise_lb" << 0 << "0dB" << "抑制程度: 0" << "";
    }
    void slidersShowAndRelay()
    {
        QFETCH(QString, sliderName);
        QFETCH(QString, labelName);
        QFETCH(int, value);
        QFETCH(QString, option);
        setStored("recordVoice", 30);
        setStored("recordVolume", 30);
        setStored("audio_filter_value", -30);
        open();
        QSlider *s = slider(qPrintable(sliderName));
        QCOMPARE(s->value(), sliderName == "denoise_slider" ? -30 : 30);
        QSignalSpy voice(dialog, &SettingDialog::changeVoice);
        QSignalSpy volume(dialog, &SettingDialog::changeVolume);
        s->setValue(value);
        QTEST(label(qPrintable(labelName))->text(), "text");
        QTEST(s->toolTip(), "tip");
        if (option.isEmpty()) {
            QCOMPARE(voice.size() + volume.size(), 0);
            return;
        }
        QSignalSpy &relay = option == "recordVoice" ? voice : volume;
        QCOMPARE(voice.size() + volume.size(), 1);
        QCOMPARE(relay.first().first().toInt(), value);
        ExtSlider *mainSlider = option == "recordVoice" ? foot()->voiceSlider : foot()->volumeSlider;
        QCOMPARE(mainSlider->value(), value);
        QCOMPARE(store()->getOption(option).toInt(), value);
    }

    // The stored level chooses the entry (off for a negative level or one
    // beyond the choices); the manual choice shows the strength; saving
    // stores the chosen index and the strength; isNoise follows the choice.
    void noiseChoices_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("strengthShown");
        QTest::addColumn<bool>("noise");
        QTest::newRow("default") << -1 << 0 << false << false;
        QTest::newRow("off") << 0 << 0 << false << false;
        QTest::newRow("automatic") << 1 << 1 << false << true;
        QTest::newRow("manual") << 2 << 2 << true << true;
        QTest::newRow("beyond the choices") << 3 << 0 << false << false;
    }
    void noiseChoices()
    {
        QFETCH(int, level);
        QFETCH(int, index);
        QFETCH(bool, strengthShown);
        QFETCH(bool, noise);
        setStored("audio_filter_level", level);
        setStored("audio_filter_value", -30);
        open();
        QCOMPARE(denoise()->currentIndex(), index);
        QCOMPARE(denoise()->itemText(index), QStringList({"不开启", "智能调节", "手动调节"}).at(index));
        QCOMPARE(slider("denoise_slider")->isVisible(), strengthShown);
        QCOMPARE(label("denoise_lb")->isVisible(), strengthShown);
        if (strengthShown)
            QCOMPARE(label("denoise_lb")->text(), QString("-30dB"));
        QCOMPARE(dialog->isNoise(), noise);

        // Each choice by hand: the strength shows with the manual one only.
        for (int choice : {2, 1, 0, 2}) {
            denoise()->setCurrentIndex(choice);
            QCOMPARE(slider("denoise_slider")->isVisible(), choice == 2);
            QCOMPARE(label("denoise_lb")->isVisible(), choice == 2);
            QCOMPARE(dialog->isNoise(), choice != 0);
        }
        slider("denoise_slider")->setValue(-55);
        SettingDialogProbe::button(dialog, "应用")->click();
        QCOMPARE(SettingDialogProbe::settingsFile().value("audio_filter_level").toInt(), 2);
        QCOMPARE(SettingDialogProbe::settingsFile().value("audio_filter_value").toInt(), -55);
    }

    // With the noise rows switched off (as the application starts) they
    // stay hidden, the strength too, and both options still load and save.
    void noiseRowsSwitchedOff()
    {
        KORGlobalVariant::Obj()->showAudioPageExtras = false;
        SettingDialog own(nullptr);
        KORGlobalVariant::Obj()->showAudioPageExtras = true;
        auto *audio = own.findChild<SettingNavAudio *>();
        setStored("audio_filter_level", 2);
        setStored("audio_filter_value", -12);
        own.setCurrentTab(QStringLiteral("音频"));
        own.showCenter(nullptr);
        own.refresh();
        for (const char *name : {"label_10", "denoise_cb", "denoise_help_pbtn", "denoise_slider", "denoise_tip_lb",
                                 "denoise_lb"})
            QVERIFY2(!audio->findChild<QWidget *>(name)->isVisible(), name);
        QVERIFY(own.isNoise());
        setStored("audio_filter_level", 0);
        setStored("audio_filter_value", 0);
        audio->save();
        QCOMPARE(store()->getOption("audio_filter_level").toInt(), 2);
        QCOMPARE(store()->getOption("audio_filter_value").toInt(), -12);
        own.hide();
        // The main window's dialog shows them.
        open();
        QVERIFY(denoise()->isVisible());
        QVERIFY(label("denoise_tip_lb")->isVisible());
    }

    // A recording locks the device boxes and the noise controls, also
    // through a refresh; the volume sliders stay. The stop, from the
    // recording controller's thread, releases them, a box with one entry
    // excepted; a cancel does the same.
    void lockWhileRecording_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("stop") << false;
        QTest::newRow("cancel") << true;
    }
    void lockWhileRecording()
    {
        QFETCH(bool, cancel);
        setStored("audio_filter_level", 2);
        script(kOutputList, {"Default"});
        open();
        QVERIFY(microphones()->isEnabled());
        GlobalSignal::g->setRecording(true);
        emit GlobalSignal::g->RecordStartSignal();
        const auto locked = [this] {
            return !microphones()->isEnabled() && !outputs()->isEnabled() && !denoise()->isEnabled()
                   && !slider("denoise_slider")->isEnabled() && slider("voice_slider")->isEnabled();
        };
        QVERIFY(locked());
        dialog->refresh();
        QVERIFY(locked());
        // A save meanwhile keeps the stored microphone.
        setStored("recordVoiceDevice", "USB Mic 2");
        page()->save();
        QCOMPARE(SettingDialogProbe::stored("recordVoiceDevice"), QString("USB Mic 2"));

        GlobalSignal::g->setRecording(false);
        std::thread worker([cancel] {
            if (cancel)
                emit GlobalSignal::g->RecordCancelSignal();
            else
                emit GlobalSignal::g->RecordStopSignal();
        });
        worker.join();
        QTRY_VERIFY(microphones()->isEnabled());
        QVERIFY(!outputs()->isEnabled());
        QVERIFY(denoise()->isEnabled());
        QVERIFY(slider("denoise_slider")->isEnabled());
    }

    // The page paints the white of the dialog's other pages (its corner
    // below the rows holds no widget).
    void pageIsWhite()
    {
        open();
        QTRY_VERIFY(page()->isVisible());
        const QImage shot = page()->grab().toImage();
        QCOMPARE(shot.pixelColor(shot.width() - 5, shot.height() - 5), QColor(Qt::white));
    }

    // A click on the noise help shows its tooltip, as hovering does.
    void helpShownOnClick()
    {
        open();
        auto *help = page()->findChild<QWidget *>("denoise_help_pbtn");
        QVERIFY(help->toolTip().startsWith("使用智能调节背景音降"));
        QVERIFY(help->isVisible());
        QTest::mouseClick(help, Qt::LeftButton);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), help->toolTip());
        QToolTip::hideText();
    }
};

CAPDECK_TEST_MAIN(TestSettingNavAudio)
#include "tst_settingnavaudio.moc"
