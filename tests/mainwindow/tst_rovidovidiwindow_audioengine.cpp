// The main window's sound on the real engine, in three entries:
// - own server (CAPDECK_TEST_PULSE=own): a PulseAudio of the test's own, with a
//   440 Hz tone as the default input (the microphone) and a 3000 Hz tone
//   playing into the default sink (the system sound). Each audio source of
//   the options page must record exactly the tones its name says (each tone's
//   level in the file measured by ffmpeg after filters that keep only it); a
//   microphone plugged in while muted is offered preselected; with the sink
//   gone, choosing system sound shows the system-sound tip.
// - shared (default): the session's fixed device set; the device names reach
//   the audio box as the server describes them and the microphone bar moves
//   with the sine source.
// - no sound server (CAPDECK_TEST_PULSE=none): the window starts and keeps
//   working.
#include "modaldriver.h"
#include "privatepulse.h"
#include "testmain.h"
#include "windowtestoptions.h"
#include "testpaths.h"

#include "capturearea/recordmodededicatedcombobox.h"
#include "capturearea/styledrecordmodecombobox.h"
#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "mainwindow/footbarwidget.h"
#include "mainwindow/rovidovidiwindow.h"
#include "mainwindow/volumecontrol.h"
#include "mainwindow/vovizodiwidget.h"
#include "media/datacenter.h"
#include "recording/obstolvo.h"
#include "recording/obsvovizodi.h"
#include "settings/settingdialog.h"
#include "widgets/audiowidget.h"
#include "widgets/macsystemsoundtipdialog.h"

#include "ui_audiowidget.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {
constexpr int kWaitMs = 60000;

constexpr int kMicrophoneHz = 440;
constexpr int kSystemHz = 3000;
// Four two-pole filters a little over an octave from each tone leave the other
// tone some 90 dB down, far below the thresholds.
const char *const kKeepMicrophone = "lowpass=f=800,lowpass=f=800,lowpass=f=800,lowpass=f=800";
const char *const kKeepSystem = "highpass=f=1600,highpass=f=1600,highpass=f=1600,highpass=f=1600";
// A tone that was recorded is louder than this, one that was not is quieter
// than the second.
constexpr double kPresentDb = -30;
constexpr double kAbsentDb = -60;

// The microphone plugged into the test's server while the test runs.
const char *const kPluggedName = "capdeck_plugged";
const char *const kPluggedDescription = "Mikrofon-Über-Kopf";

QString mode() { return qEnvironmentVariable("CAPDECK_TEST_PULSE"); }
bool ownServer() { return mode() == QLatin1String("own"); }
bool noServer() { return mode() == QLatin1String("none"); }

// The level (dB) of the file's first audio stream after `filters`: the
// median of its tenth-of-a-second levels from the second second on (the
// sources start within the first), so that a single click where libobs
// adjusts its audio buffering does not count as a tone; -inf without audio.
double toneLevel(const QString &path, const QString &filters)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"), QStringLiteral("-i"), path,
                  QStringLiteral("-map"), QStringLiteral("0:a:0?"), QStringLiteral("-ss"), QStringLiteral("1"),
                  QStringLiteral("-af"),
                  filters + QStringLiteral(",asetnsamples=n=4410,astats=metadata=1:reset=1,"
                                           "ametadata=print:key=lavfi.astats.Overall.RMS_level"),
                  QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    if (!ffmpeg.waitForFinished(60000))
        return std::numeric_limits<double>::quiet_NaN();
    const QString log = QString::fromUtf8(ffmpeg.readAllStandardError());
    QList<double> levels;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("RMS_level=(-?[0-9.]+|-inf)")).globalMatch(log);
    while (it.hasNext()) {
        const QString v = it.next().captured(1);
        levels << (v == QLatin1String("-inf") ? -std::numeric_limits<double>::infinity() : v.toDouble());
    }
    if (levels.isEmpty())
        return -std::numeric_limits<double>::infinity();
    std::sort(levels.begin(), levels.end());
    return levels.at(levels.size() / 2);
}

QStringList subEntries(StyledRecordModeComboBox *box, int key)
{
    QStringList texts;
    QAction *main = box->mainAction(key);
    if (main && main->menu())
        for (QAction *a : main->menu()->actions())
            texts << a->text();
    return texts;
}
} // namespace

class TestRovidovidiWindowAudioEngine : public QObject
{
    Q_OBJECT

    std::unique_ptr<PrivatePulse> pulse;
    RovidovidiWindow *window = nullptr;
    OBSVovizodi *rec = nullptr;
    FootBarWidget *foot = nullptr;
    StyledRecordModeComboBox *box = nullptr;
    // Sees any modal window that comes where no sound server answers (none may).
    std::unique_ptr<ModalDriver> driver;

    bool idle() const
    {
        return !GlobalSignal::g->isRecording() && !GlobalSignal::g->stoppingRecord && window->isEnabled();
    }

    // Records three seconds of the whole screen and returns the file.
    QString recordThreeSeconds()
    {
        const int listed = DataCenter::Obj()->videoList()->size();
        window->onRecordBtnClick();
        if (!QTest::qWaitFor([&] { return GlobalSignal::g->isRecording() && rec->get_obs_record_state() == 2; },
                             kWaitMs))
            return {};
        if (!QTest::qWaitFor([&] { return window->get_record_time() >= 3; }, kWaitMs))
            return {};
        window->onRecordBtnClick();
        if (!QTest::qWaitFor([&] { return DataCenter::Obj()->videoList()->size() == listed + 1; }, kWaitMs))
            return {};
        return DataCenter::Obj()->videoList()->first()->value("path").toString();
    }

    QJsonValue stored(const char *key)
    {
        SettingStore file; // the options file as written
        return file.getOption(QString::fromLatin1(key));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo::exists(CapdeckTest::engineLibraryPath()));
        if (ownServer()) {
            pulse = std::make_unique<PrivatePulse>(QStringLiteral("own"));
            // The microphone is a source fed by a second sink with a tone of its
            // own (module-sine-source hands its samples over in blocks of up to
            // two seconds, of which libobs's PulseAudio capture keeps only part,
            // with clicks at the edges that reach every band).
            QVERIFY2(pulse->start({
                         QStringLiteral("load-module module-null-sink sink_name=capdeck_out "
                                        "sink_properties=device.description=Lautsprecher-Süd"),
                         QStringLiteral("load-module module-null-sink sink_name=capdeck_voice "
                                        "sink_properties=device.description=Stimme-Über"),
                         QStringLiteral("load-module module-sine sink=capdeck_out frequency=%1").arg(kSystemHz),
                         QStringLiteral("load-module module-sine sink=capdeck_voice frequency=%1").arg(kMicrophoneHz),
                         QStringLiteral("set-default-sink capdeck_out"),
                         QStringLiteral("load-module module-remap-source source_name=capdeck_voice_in "
                                        "master=capdeck_voice.monitor source_properties=device.description=Mikrofon-Süd"),
                         QStringLiteral("set-default-source capdeck_voice_in"),
                     }),
                     "the test's PulseAudio did not start");
            pulse->useForThisProcess();
        } else if (noServer()) {
            // A socket nobody listens on; nothing may start a server instead.
            qputenv("PULSE_SERVER", QByteArray("unix:") + CapdeckTest::testDir().toUtf8() + "/no-pulse/native");
            driver = std::make_unique<ModalDriver>();
        }

        OBSTolvo::setLibraryPath(CapdeckTest::engineLibraryPath());
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        QVERIFY(WindowTest::useRecordingOptions());
        DataCenter::Obj();

        window = RovidovidiWindow::getInstance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        rec = window->recorder();
        QVERIFY(rec);
        foot = window->findChild<FootBarWidget *>();
        box = window->optionsPage()->audioComboBox;
        QCOMPARE(rec->get_obs_record_state(), 0);
        // A fresh user's audio source: microphone and system sound.
        QCOMPARE(box->currentIndex(), 2);
        QCOMPARE(stored("recordVoiceIndex").toInt(), 2);
    }

    void cleanupTestCase() { WindowTest::closeWindow(window); }

    void eachSourceRecordsWhatItSays_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("microphone");
        QTest::addColumn<bool>("system");
        QTest::newRow("仅麦克风") << 0 << true << false;
        QTest::newRow("仅系统声音") << 1 << false << true;
        QTest::newRow("麦和系统音") << 2 << true << true;
        QTest::newRow("不录音频") << 3 << false << false;
        // Back from no sound: the muted sources are switched on again.
        QTest::newRow("仅麦克风 again") << 0 << true << false;
        QTest::newRow("麦和系统音 again") << 2 << true << true;
    }
    void eachSourceRecordsWhatItSays()
    {
        if (!ownServer())
            QSKIP("needs the test's own sound server");
        QFETCH(int, row);
        QFETCH(bool, microphone);
        QFETCH(bool, system);
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs);
        VovizodiWidget *page = window->optionsPage();
        page->modeComboBox->setCurrentIndex(0);
        box->setCurrentIndex(row);
        QCOMPARE(stored("recordVoiceIndex").toInt(), row);

        const QString path = recordThreeSeconds();
        QVERIFY2(!path.isEmpty() && QFileInfo::exists(path), qPrintable(path));
        const double mic = toneLevel(path, QString::fromLatin1(kKeepMicrophone));
        const double sys = toneLevel(path, QString::fromLatin1(kKeepSystem));
        const QString levels = QStringLiteral("%1: microphone %2 dB, system %3 dB").arg(path).arg(mic).arg(sys);
        qInfo().noquote() << levels;
        QVERIFY2(!std::isnan(mic) && !std::isnan(sys), qPrintable(levels));
        QVERIFY2(microphone ? mic > kPresentDb : mic < kAbsentDb, qPrintable(levels));
        QVERIFY2(system ? sys > kPresentDb : sys < kAbsentDb, qPrintable(levels));
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs);
    }

    // The sine source is the default input: the microphone bar moves.
    void microphoneBarMoves()
    {
        if (noServer())
            QSKIP("no sound source");
        box->setCurrentIndex(0);
        QVERIFY(SettingStore::Obj()->getOption("recordVoiceFlag").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(foot->voiceLevel->peak() > 10, kWaitMs);
        QCOMPARE(foot->voiceLevel->name(), QString("Basic.AuxDevice1"));
    }

    // The fixed device set's descriptions, quotes and backslashes included.
    void deviceNamesAsDescribed()
    {
        if (ownServer() || noServer())
            QSKIP("the session's fixed device set");
        window->loadVideoDevices(false);
        emit box->aboutPopupMenu();
        const QStringList microphones = subEntries(box, 0);
        QVERIFY2(microphones.contains("Line \"in\" \\ 2") && microphones.contains("CapdeckMicrophone"),
                 qPrintable(microphones.join(" | ")));
        QCOMPARE(microphones.first(), QString("系统默认设备"));
        const QStringList outputs = subEntries(box, 1);
        QVERIFY2(outputs.join('|').contains("Head \"set\" \\ B"), qPrintable(outputs.join(" | ")));

        // Picking the quoted device selects it and stores its name exactly.
        const int index = microphones.indexOf("Line \"in\" \\ 2");
        box->mainAction(0)->menu()->actions().at(index)->trigger();
        QCOMPARE(stored("recordVoiceDevice").toString(), QString("Line \"in\" \\ 2"));
        QCOMPARE(window->settingsDialog()->voiceDevice, QString("Line \"in\" \\ 2"));
    }

    // A microphone plugged in while muted: the button offers it preselected,
    // and confirming records from it.
    void pluggedInMicrophoneOffered()
    {
        if (!ownServer())
            QSKIP("needs the test's own sound server");
        box->setCurrentIndex(0);
        if (SettingStore::Obj()->getOption("recordVoiceFlag").toBool())
            foot->voiceButton->click(); // mutes
        QCOMPARE(stored("recordVoiceFlag").toBool(), false);
        QVERIFY(pulse->pactl({"load-module", "module-null-source", QStringLiteral("source_name=%1").arg(kPluggedName),
                              QStringLiteral("description=%1").arg(QString::fromUtf8(kPluggedDescription))}));

        foot->voiceButton->click();
        AudioWidget *chooser = window->microphoneChooser();
        QVERIFY(chooser);
        QTRY_VERIFY(chooser->isVisible());
        QCOMPARE(chooser->ui->stackedWidget->currentIndex(), 0);
        QCOMPARE(chooser->ui->comboBox->currentText(), QString::fromUtf8(kPluggedDescription));
        chooser->ui->startRecordBtn->click();
        QTRY_VERIFY(!chooser->isVisible());
        QCOMPARE(stored("recordVoiceDevice").toString(), QString::fromUtf8(kPluggedDescription));
        QCOMPARE(stored("recordVoiceFlag").toBool(), true);
    }

    // With the only sink gone, system sound shows the system-sound tip and is
    // chosen anyway.
    void noOutputShowsDriverTip()
    {
        if (!ownServer())
            QSKIP("needs the test's own sound server");
        box->setCurrentIndex(0);
        QString modules;
        QVERIFY(pulse->pactl({"list", "short", "modules"}, &modules));
        for (const QString &line : modules.split('\n'))
            if (line.contains("module-null-sink"))
                QVERIFY(pulse->pactl({"unload-module", line.section('\t', 0, 0)}));
        QTRY_VERIFY_WITH_TIMEOUT(window->load_output_audio_devices().size() <= 1, 20000);

        box->setCurrentIndex(1);
        MacSystemSoundTipDialog *tip = shownWindow<MacSystemSoundTipDialog>();
        QVERIFY(tip);
        QVERIFY(labelTextsOf(tip).contains("没有声音服务响应！"));
        tip->okButton()->click();
        QCOMPARE(window->audioSourceKey(), 1);
        QCOMPARE(stored("recordVoiceIndex").toInt(), 1);
    }

    // Without any sound server the window starts, and a recording with
    // picture only still works.
    void worksWithoutSoundServer()
    {
        if (!noServer())
            QSKIP("the entry without a sound server");
        // System sound was chosen at start with no output to take it from:
        // the tip came once the window showed, and no modal loop ran.
        QVERIFY2(driver->seen.isEmpty(), qPrintable(driver->seen.join(" | ")));
        MacSystemSoundTipDialog *tip = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((tip = shownWindow<MacSystemSoundTipDialog>()) != nullptr, kWaitMs);
        QVERIFY(labelTextsOf(tip).contains("没有声音服务响应！"));
        tip->okButton()->click();
        QCOMPARE(window->audioSourceKey(), 2);
        QCOMPARE(stored("outVoiceDevice").toString(), QString("Default"));
        box->setCurrentIndex(3);
        const QString path = recordThreeSeconds();
        QVERIFY2(!path.isEmpty() && QFileInfo::exists(path), qPrintable(path));
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs);
    }
};

CAPDECK_TEST_MAIN(TestRovidovidiWindowAudioEngine)
#include "tst_rovidovidiwindow_audioengine.moc"
