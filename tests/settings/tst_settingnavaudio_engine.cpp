// The audio page with the real engine and the main window, on a PulseAudio
// server of the test's own (two microphones, two outputs, names with blanks,
// umlauts and quotes): the boxes list what the engine reports, the default
// device under its label, and applying a choice moves the engine's capture
// stream to that device at once, as the sound server sees it; the default
// entry brings it back to the server's default. The microphone's meter on
// the page moves with the tone fed into it.
#include "../mainwindow/privatepulse.h"
#include "../mainwindow/windowtestoptions.h"
#include "settingdialogprobe.h"
#include "testmain.h"

#include "core/settingstore.h"
#include "mainwindow/rovidovidiwindow.h"
#include "mainwindow/volumecontrol.h"
#include "settings/settingdialog.h"
#include "settings/settingnavaudio.h"

#include <QComboBox>
#include <QMap>
#include <QSet>

#include <memory>

namespace {
constexpr int kWaitMs = 30000;
const QString kSouthMic = QStringLiteral("Mikrofon Süd");
const QString kNorthMic = QStringLiteral("Mikrofon \"Nord\"");
const QString kSpeakers = QStringLiteral("Lautsprecher Süd");
const QString kHeadset = QStringLiteral("Kopfhörer \"B\"");
} // namespace

class TestSettingNavAudioEngine : public QObject
{
    Q_OBJECT

    std::unique_ptr<PrivatePulse> pulse;
    RovidovidiWindow *window = nullptr;
    SettingDialog *dialog = nullptr;

    QComboBox *box(const char *name) const { return dialog->findChild<QComboBox *>(name); }

    // The names of the sources that capture streams of this process read
    // from, as the sound server reports them.
    QSet<QString> capturedSources() const
    {
        QString sources;
        QString outputs;
        if (!pulse->pactl({"list", "short", "sources"}, &sources)
            || !pulse->pactl({"list", "short", "source-outputs"}, &outputs))
            return {};
        QMap<QString, QString> names;
        for (const QString &line : sources.split('\n', Qt::SkipEmptyParts))
            names.insert(line.section('\t', 0, 0), line.section('\t', 1, 1));
        QSet<QString> used;
        for (const QString &line : outputs.split('\n', Qt::SkipEmptyParts))
            used.insert(names.value(line.section('\t', 1, 1)));
        return used;
    }
    bool choose(const char *boxName, const QString &shown)
    {
        QComboBox *b = box(boxName);
        const int index = b->findText(shown);
        if (index < 0)
            return false;
        b->setCurrentIndex(index);
        SettingDialogProbe::button(dialog, "应用")->click();
        return true;
    }

private slots:
    void initTestCase()
    {
        pulse = std::make_unique<PrivatePulse>(QStringLiteral("settings"));
        QVERIFY2(pulse->start({
                     "load-module module-null-sink sink_name=capdeck_speakers "
                     "sink_properties=\"device.description='Lautsprecher Süd'\"",
                     "load-module module-null-sink sink_name=capdeck_headset "
                     "sink_properties=\"device.description='Kopfhörer \\\"B\\\"'\"",
                     "load-module module-null-sink sink_name=capdeck_voice",
                     "load-module module-sine sink=capdeck_voice frequency=440",
                     "load-module module-remap-source source_name=capdeck_south master=capdeck_voice.monitor "
                     "source_properties=\"device.description='Mikrofon Süd'\"",
                     "load-module module-null-source source_name=capdeck_north description=\"Mikrofon \\\"Nord\\\"\"",
                     "set-default-sink capdeck_speakers",
                     "set-default-source capdeck_south",
                 }),
                 "the test's PulseAudio did not start");
        pulse->useForThisProcess();
        QVERIFY(SettingDialogProbe::prepareEngineRun());
        QVERIFY(WindowTest::useRecordingOptions());
        window = RovidovidiWindow::getInstance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        dialog = window->settingsDialog();
        window->onSettingBtnClick();
        dialog->setCurrentTab(QStringLiteral("音频"));
    }

    void cleanupTestCase() { WindowTest::closeWindow(window); }

    // The engine's lists: its default first (under the label), then the
    // server's devices by their descriptions, the stored one first.
    void listsOfTheEngine()
    {
        QStringList microphones;
        for (int i = 0; i < box("comboBox_audioInput")->count(); ++i)
            microphones << box("comboBox_audioInput")->itemText(i);
        QStringList outputs;
        for (int i = 0; i < box("comboBox_soundsystem")->count(); ++i)
            outputs << box("comboBox_soundsystem")->itemText(i);
        qInfo("TestSettingNavAudioEngine: microphones %s; outputs %s", qPrintable(microphones.join(" | ")),
              qPrintable(outputs.join(" | ")));
        QCOMPARE(QSet<QString>(microphones.begin(), microphones.end()),
                 QSet<QString>({"系统默认设备", kSouthMic, kNorthMic}));
        QVERIFY2(QSet<QString>(outputs.begin(), outputs.end()).contains(QSet<QString>({"系统默认设备", kSpeakers, kHeadset})),
                 qPrintable(outputs.join(" | ")));
        QVERIFY(box("comboBox_audioInput")->isEnabled());
        QVERIFY(box("comboBox_soundsystem")->isEnabled());
    }

    // A chosen microphone is the one recorded from once the apply returns;
    // the default entry stores "Default" and goes back to the server's
    // default source.
    void applyingSwitchesTheCapture()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!capturedSources().isEmpty(), kWaitMs);
        QVERIFY(choose("comboBox_audioInput", kNorthMic));
        QCOMPARE(SettingDialogProbe::stored("recordVoiceDevice"), kNorthMic);
        QTRY_VERIFY_WITH_TIMEOUT(capturedSources().contains("capdeck_north")
                                     && !capturedSources().contains("capdeck_south"),
                                 kWaitMs);

        QVERIFY(choose("comboBox_audioInput", "系统默认设备"));
        QCOMPARE(SettingDialogProbe::stored("recordVoiceDevice"), QString("Default"));
        QTRY_VERIFY_WITH_TIMEOUT(capturedSources().contains("capdeck_south")
                                     && !capturedSources().contains("capdeck_north"),
                                 kWaitMs);

        QVERIFY(choose("comboBox_soundsystem", kHeadset));
        QCOMPARE(SettingDialogProbe::settingsFile().value("outVoiceDevice").toString(), kHeadset);
        QTRY_VERIFY_WITH_TIMEOUT(capturedSources().contains("capdeck_headset.monitor")
                                     && !capturedSources().contains("capdeck_speakers.monitor"),
                                 kWaitMs);
    }

    // The tone of the default microphone reaches the page's meter.
    void meterMoves()
    {
        auto *meter = dialog->findChild<VolumeControl *>("audioInput_vc");
        QTRY_VERIFY_WITH_TIMEOUT(meter->peak() > 10, kWaitMs);
        QCOMPARE(meter->name(), QString("Basic.AuxDevice1"));
    }
};

CAPDECK_TEST_MAIN(TestSettingNavAudioEngine)
#include "tst_settingnavaudio_engine.moc"
