// The main window's composited picture-in-picture with the real engine on the
// shared display and its synthetic cameras (KESTREL_FAKE_CAMERA, see
// CMakeLists.txt), the system's cameras presented under the same names: a
// short recording whose frame, taken out with ffmpeg, shows the synthetic
// camera's picture (green, crossed by a white bar) where the camera item lies.
#include "testmain.h"
#include "testpaths.h"
#include "windowtestoptions.h"

#include "core/globalsignal.h"
#include "core/modellocator.h"
#include "mainwindow/iconbotton.h"
#include "mainwindow/rovidovidiwindow.h"
#include "mainwindow/vovizodiwidget.h"
#include "media/datacenter.h"
#include "recording/obstolvo.h"
#include "recording/obsvovizodi.h"
#include "tools/systemcameras.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>

namespace {
constexpr int kWaitMs = 60000;
// The engine places the 640 x 480 camera at 0.45 in the canvas's bottom-right corner.
constexpr int kItemWidth = 288;
constexpr int kItemHeight = 216;

// The synthetic camera shows green with a moving white bar; scaled into the
// canvas, the bar's edges blend the two (a light green), wherever the bar
// happens to be at the sampled frame.
bool synthetic(const QColor &c)
{
    return c.green() > 140 && qAbs(c.red() - c.blue()) < 40 && c.red() <= c.green() && c.blue() <= c.green();
}
bool green(const QColor &c) { return c.green() > 140 && c.red() < 90 && c.blue() < 90; }
} // namespace

class TestRovidovidiWindowCameraEngine : public QObject
{
    Q_OBJECT

    RovidovidiWindow *window = nullptr;
    OBSVovizodi *rec = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo::exists(CapdeckTest::engineLibraryPath()));
        OBSTolvo::setLibraryPath(CapdeckTest::engineLibraryPath());
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        QVERIFY(WindowTest::useRecordingOptions());
        SettingStore::Obj()->setOption("camera_pip_separate_model", false);
        SystemCameras::present({"Kestrel Cam A", "Kestrel Cam B"});
        DataCenter::Obj();
        window = RovidovidiWindow::getInstance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        rec = window->recorder();
        QVERIFY(rec);
    }

    void cleanupTestCase() { WindowTest::closeWindow(window); }

    void compositedRecording()
    {
        VovizodiWidget *page = window->optionsPage();
        QCOMPARE(window->engineCameraNames(), (QStringList{"Kestrel Cam A", "Kestrel Cam B"}));
        page->pipBtn->click();
        QVERIFY(window->isPipOn());
        QVERIFY(ModelLocator::Get()->getCameraFlag());
        QCOMPARE(page->cameraComboBox->currentText(), QString("Kestrel Cam A"));

        QSignalSpy added(GlobalSignal::g, &GlobalSignal::VideoItemAddSignal);
        window->onRecordBtnClick();
        QTRY_VERIFY_WITH_TIMEOUT(GlobalSignal::g->isRecording() && rec->get_obs_record_state() == 2, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(window->get_record_time() >= 3, kWaitMs);
        window->onRecordBtnClick();
        QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, kWaitMs);
        const QString path = DataCenter::Obj()->videoList()->first()->value("path").toString();

        const QString still = CapdeckTest::testDir() + "/frame.png";
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", {"-nostdin", "-v", "error", "-y", "-ss", "2", "-i", path, "-frames:v", "1", still});
        QVERIFY(ffmpeg.waitForFinished(60000));
        QCOMPARE(ffmpeg.exitCode(), 0);
        const QImage frame(still);
        QVERIFY(!frame.isNull());

        // Across the item's middle row: all the synthetic picture, mostly green.
        const int y = frame.height() - kItemHeight / 2;
        int greens = 0, samples = 0;
        for (int x = frame.width() - kItemWidth + 8; x < frame.width() - 8; x += 8, ++samples) {
            QVERIFY2(synthetic(frame.pixelColor(x, y)),
                     qPrintable(QString("%1,%2: %3").arg(x).arg(y).arg(frame.pixelColor(x, y).name())));
            greens += green(frame.pixelColor(x, y)) ? 1 : 0;
        }
        QVERIFY2(greens * 2 > samples, qPrintable(QString("%1 of %2").arg(greens).arg(samples)));
        // Above the item the screen shows, not the camera.
        int outside = 0;
        for (int x = frame.width() - kItemWidth + 8; x < frame.width() - 8; x += 8)
            outside += green(frame.pixelColor(x, frame.height() - kItemHeight - 40)) ? 1 : 0;
        QVERIFY(outside * 2 < samples);

        page->pipBtn->click();
        QVERIFY(!window->isPipOn());
        QVERIFY(!ModelLocator::Get()->getCameraFlag());
    }
};

CAPDECK_TEST_MAIN(TestRovidovidiWindowCameraEngine)
#include "tst_rovidovidiwindow_cameraengine.moc"
