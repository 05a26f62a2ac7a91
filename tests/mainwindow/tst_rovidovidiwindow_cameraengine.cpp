// The main window's cameras with the real engine on the shared display and
// its documented synthetic camera (KESTREL_FAKE_CAMERA=1, see CMakeLists.txt):
// the window offers the cameras the engine can open, with the engine's ids,
// and a short recording with the camera picked for picture-in-picture and for
// camera-only shows the synthetic camera's picture (green, crossed by a white
// bar) where the camera lies, taken out of the file with ffmpeg.
#include "testmain.h"
#include "testpaths.h"
#include "windowtestoptions.h"

#include "capturearea/recordmodededicatedcombobox.h"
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
#include <QFile>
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
// happens to be at the sampled frame. Decoded from YUV, the bar's white may
// come back with green a level or two under red and blue (#fffeff).
constexpr int kRounding = 3;
bool synthetic(const QColor &c)
{
    return c.green() > 140 && qAbs(c.red() - c.blue()) < 40 && c.red() <= c.green() + kRounding
           && c.blue() <= c.green() + kRounding;
}
bool green(const QColor &c) { return c.green() > 140 && c.red() < 90 && c.blue() < 90; }
} // namespace

class TestRovidovidiWindowCameraEngine : public QObject
{
    Q_OBJECT

    RovidovidiWindow *window = nullptr;
    OBSVovizodi *rec = nullptr;

    // The file of a three-second take.
    QString recordThreeSeconds()
    {
        QSignalSpy added(GlobalSignal::g, &GlobalSignal::VideoItemAddSignal);
        window->onRecordBtnClick();
        if (!QTest::qWaitFor([this] { return GlobalSignal::g->isRecording() && rec->get_obs_record_state() == 2; },
                             kWaitMs))
            return QString();
        if (!QTest::qWaitFor([this] { return window->get_record_time() >= 3; }, kWaitMs))
            return QString();
        window->onRecordBtnClick();
        if (!QTest::qWaitFor([&added] { return added.count() == 1; }, kWaitMs))
            return QString();
        return DataCenter::Obj()->videoList()->first()->value("path").toString();
    }

    QImage frameOf(const QString &path)
    {
        const QString still = CapdeckTest::testDir() + "/frame.png";
        QFile::remove(still);
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", {"-nostdin", "-v", "error", "-y", "-ss", "2", "-i", path, "-frames:v", "1", still});
        if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
            return QImage();
        return QImage(still);
    }

    // Across a row: every sample the synthetic picture, mostly green.
    static void checkCameraRow(const QImage &frame, int y, int left, int right)
    {
        int greens = 0, samples = 0;
        for (int x = left + 8; x < right - 8; x += 8, ++samples) {
            QVERIFY2(synthetic(frame.pixelColor(x, y)),
                     qPrintable(QString("%1,%2: %3").arg(x).arg(y).arg(frame.pixelColor(x, y).name())));
            greens += green(frame.pixelColor(x, y)) ? 1 : 0;
        }
        QVERIFY2(greens * 2 > samples, qPrintable(QString("%1 of %2").arg(greens).arg(samples)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo::exists(CapdeckTest::engineLibraryPath()));
        OBSTolvo::setLibraryPath(CapdeckTest::engineLibraryPath());
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        QVERIFY(WindowTest::useRecordingOptions());
        SettingStore::Obj()->setOption("camera_pip_separate_model", false);
        DataCenter::Obj();
        window = RovidovidiWindow::getInstance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        rec = window->recorder();
        QVERIFY(rec);
    }

    void cleanupTestCase() { WindowTest::closeWindow(window); }

    // The one list: the engine's cameras with its ids (Qt Multimedia knows
    // no synthetic camera).
    void offeredCameras()
    {
        const QList<SystemCamera> cameras = SystemCameras::videoInputs();
        QCOMPARE(cameras.size(), 1);
        QCOMPARE(cameras.first().description, QString("Kestrel Fake Camera"));
        QCOMPARE(cameras.first().id, QByteArray("fake:0"));
        QVERIFY(cameras.first().device.isNull());
        QCOMPARE(window->engineCameraNames(), QStringList{"Kestrel Fake Camera"});
    }

    void compositedRecording()
    {
        VovizodiWidget *page = window->optionsPage();
        page->pipBtn->click();
        QVERIFY(window->isPipOn());
        QVERIFY(ModelLocator::Get()->getCameraFlag());
        QCOMPARE(page->cameraComboBox->currentText(), QString("Kestrel Fake Camera"));

        const QString path = recordThreeSeconds();
        QVERIFY(!path.isEmpty());
        const QImage frame = frameOf(path);
        QVERIFY(!frame.isNull());
        // Across the item's middle row: all the synthetic picture.
        checkCameraRow(frame, frame.height() - kItemHeight / 2, frame.width() - kItemWidth, frame.width());
        // Above the item the screen shows, not the camera.
        int outside = 0, samples = 0;
        for (int x = frame.width() - kItemWidth + 8; x < frame.width() - 8; x += 8, ++samples)
            outside += green(frame.pixelColor(x, frame.height() - kItemHeight - 40)) ? 1 : 0;
        QVERIFY(outside * 2 < samples);

        page->pipBtn->click();
        QVERIFY(!window->isPipOn());
        QVERIFY(!ModelLocator::Get()->getCameraFlag());
    }

    // Camera only: the camera box offers the synthetic camera and the file
    // is its picture, fitted into the canvas and centred.
    void cameraOnlyRecording()
    {
        VovizodiWidget *page = window->optionsPage();
        page->modeComboBox->setCurrentIndex(2);
        QCOMPARE(window->currentRecordModeKey(), 2);
        QVERIFY(!page->cameraComboBox->isHidden());
        QCOMPARE(page->cameraComboBox->itemText(0), QString("Kestrel Fake Camera"));
        QVERIFY(ModelLocator::Get()->getCameraFlag());
        QTest::qWait(1500); // the loading box

        const QString path = recordThreeSeconds();
        QVERIFY(!path.isEmpty());
        const QImage frame = frameOf(path);
        QVERIFY(!frame.isNull());
        // A 4:3 picture in the 16:9 canvas: its middle third at least.
        checkCameraRow(frame, frame.height() / 2, frame.width() / 3, frame.width() * 2 / 3);
        page->modeComboBox->setCurrentIndex(0);
    }
};

CAPDECK_TEST_MAIN(TestRovidovidiWindowCameraEngine)
#include "tst_rovidovidiwindow_cameraengine.moc"
