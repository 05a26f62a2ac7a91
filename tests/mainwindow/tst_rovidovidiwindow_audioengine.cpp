// The main window's sound on the real engine, with a PulseAudio server of the
// test's own: a 440 Hz tone is the default input (the microphone) and a
// 3000 Hz tone plays into the default sink (the system sound). Each audio source
// of the options page must record exactly the tones its name says; each tone's
// level in the file is measured by ffmpeg after filters that keep only it.
#include "privatepulse.h"
#include "testmain.h"
#include "testpaths.h"

#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "mainwindow/rovidovidiwindow.h"
#include "mainwindow/vovizodiwidget.h"
#include "capturearea/recordmodededicatedcombobox.h"
#include "media/datacenter.h"
#include "recording/obstolvo.h"
#include "recording/obsvovizodi.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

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
} // namespace

class TestRovidovidiWindowAudioEngine : public QObject
{
    Q_OBJECT

    PrivatePulse pulse{QStringLiteral("own")};
    RovidovidiWindow *window = nullptr;
    OBSVovizodi *rec = nullptr;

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

private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo::exists(CapdeckTest::engineLibraryPath()));
        // The microphone is a source fed by a second sink with a tone of its
        // own (module-sine-source hands its samples over in blocks of up to
        // two seconds, of which libobs's PulseAudio capture keeps only part,
        // with clicks at the edges that reach every band).
        QVERIFY2(pulse.start({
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
        pulse.useForThisProcess();

        OBSTolvo::setLibraryPath(CapdeckTest::engineLibraryPath());
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        SettingStore *store = SettingStore::Obj();
        const QString root = CapdeckTest::testDir() + "/save";
        QVERIFY(QDir().mkpath(root));
        store->setOption("saveRootPath", root);
        store->setOption("recordLogo", false);
        store->setOption("reciprocal", false);
        store->setOption("hotkeySound", false);
        store->refreshPath();
        DataCenter::Obj();

        window = RovidovidiWindow::getInstance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        rec = window->recorder();
        QVERIFY(rec);
        QCOMPARE(rec->get_obs_record_state(), 0);
        // A fresh user's audio source: microphone and system sound.
        QCOMPARE(window->optionsPage()->audioComboBox->currentIndex(), 2);
    }

    void cleanupTestCase()
    {
        if (window && GlobalSignal::g->isRecording())
            window->cancelRecord();
    }

    void eachSourceRecordsWhatItSays_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("microphone");
        QTest::addColumn<bool>("system");
        QTest::newRow("仅麦克风") << 0 << true << false;
        QTest::newRow("仅系统声音") << 1 << false << true;
        QTest::newRow("麦和系统音") << 2 << true << true;
        QTest::newRow("不录音频") << 3 << false << false;
    }
    void eachSourceRecordsWhatItSays()
    {
        QFETCH(int, row);
        QFETCH(bool, microphone);
        QFETCH(bool, system);
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs);
        VovizodiWidget *page = window->optionsPage();
        page->modeComboBox->setCurrentIndex(0);
        page->audioComboBox->setCurrentIndex(row);
        QCOMPARE(SettingStore::Obj()->getOption("recordVoiceIndex").toInt(), row);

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
};

CAPDECK_TEST_MAIN(TestRovidovidiWindowAudioEngine)
#include "tst_rovidovidiwindow_audioengine.moc"
