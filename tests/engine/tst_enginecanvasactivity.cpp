// The canvas while nothing records: the scene leaves the main channel, and
// the main preview, while shown, draws it itself; still images taken
// meanwhile, the preview shown again and recordings started while hidden,
// right after showing or from a preview drawing the scene all carry the
// current picture.
#include "enginelibrary.h"
#include "enginetesthelpers.h"
#include "testmain.h"
#include "testpaths.h"

#include <obs.h>

#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <memory>

using EngineTest::pumpFor;
using EngineTest::pumpUntil;

namespace {
// Parking waits about a second of nobody looking; the engine's timer looks
// every half second.
constexpr int kParkTimeoutMs = 15000;

bool hideItem(obs_scene_t *, obs_sceneitem_t *item, void *)
{
    obs_sceneitem_set_visible(item, false);
    return true;
}

bool hideAllItems(void *, obs_source_t *sceneSource)
{
    obs_scene_enum_items(obs_scene_from_source(sceneSource), hideItem, nullptr);
    return true;
}

bool sceneOnMainChannel()
{
    obs_source_t *source = obs_get_output_source(0);
    obs_source_release(source);
    return source != nullptr;
}

bool isBlue(QRgb c)
{
    return qBlue(c) >= 200 && qRed(c) <= 60 && qGreen(c) <= 60;
}

bool isBlack(QRgb c)
{
    return qRed(c) <= 24 && qGreen(c) <= 24 && qBlue(c) <= 24;
}

// The overlay covers the canvas's top-left quarter (or, moved, its
// bottom-right one): blue there, black in the opposite quarter, whatever the
// picture's size.
bool showsOverlay(const QImage &image, bool movedToBottomRight = false)
{
    if (image.isNull())
        return false;
    const QPoint topLeft(image.width() / 4, image.height() / 4);
    const QPoint bottomRight(image.width() * 3 / 4, image.height() * 3 / 4);
    const QPoint blue = movedToBottomRight ? bottomRight : topLeft;
    const QPoint black = movedToBottomRight ? topLeft : bottomRight;
    return isBlue(image.pixel(blue)) && isBlack(image.pixel(black));
}

// The first video frame of a file as an image (ffmpeg decodes it).
QImage firstFrame(const QString &file)
{
    const QString png = file + QStringLiteral(".first.png");
    QFile::remove(png);
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), file,
                                            QStringLiteral("-frames:v"), QStringLiteral("1"), png});
    if (!ffmpeg.waitForFinished(60000))
        return {};
    return QImage(png);
}
} // namespace

class EngineCanvasActivityTest : public QObject
{
    Q_OBJECT

private:
    EngineLibrary engine;
    std::unique_ptr<QWidget> host;
    int overlay = -1;

    void showHost()
    {
        host->showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    }

    void hideHost(const QString &how)
    {
        if (how == QLatin1String("minimised"))
            host->showMinimized();
        else
            host->hide();
        QVERIFY2(pumpUntil([] { return !sceneOnMainChannel(); }, kParkTimeoutMs), "the scene stayed on");
    }

    bool previewShowsOverlay(bool movedToBottomRight = false)
    {
        return pumpUntil(
            [&] {
                return showsOverlay(host->windowHandle()->screen()->grabWindow(host->winId()).toImage(),
                                    movedToBottomRight);
            },
            20000);
    }

    void moveOverlay(bool toBottomRight)
    {
        engine.fn<void (*)(int, float, float)>("obs_tolvo_set_item_pos")(overlay, toBottomRight ? 960 : 0,
                                                                         toBottomRight ? 540 : 0);
    }

    // A take of about a second; its first frame.
    QImage recordFirstFrame(const QString &name)
    {
        const QString path = CapdeckTest::testDir() + QStringLiteral("/%1.mp4").arg(name);
        if (!EngineTest::startRecording(engine, path))
            return {};
        pumpFor(1000);
        if (!EngineTest::stopRecording(engine))
            return {};
        return firstFrame(path);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(engine.isLoaded(), qPrintable(engine.error()));
        EngineTest::freshConfigRoot(QStringLiteral("canvas"));
        QCOMPARE(engine.startup(), 0);
        host = std::make_unique<QWidget>();
        host->setAttribute(Qt::WA_NativeWindow);
        host->setAttribute(Qt::WA_PaintOnScreen);
        host->setAttribute(Qt::WA_NoSystemBackground);
        host->setWindowFlags(Qt::FramelessWindowHint);
        host->setGeometry(0, 0, 960, 540);
        showHost();
        engine.fn<void (*)(void *)>("obs_tolvo_create_display")(host->windowHandle());
        QCOMPARE(engine.fn<int (*)()>("obs_tolvo_create_monitor_source")(), 0);
        obs_enum_scenes(hideAllItems, nullptr);

        QImage image(960, 540, QImage::Format_RGB32);
        image.fill(QColor(0, 0, 255));
        const QString imagePath = CapdeckTest::testDir() + QStringLiteral("/quarter.png");
        QVERIFY(image.save(imagePath));
        overlay = engine.fn<int (*)(const char *)>("obs_tolvo_create_image_source_dynamic")(
            imagePath.toUtf8().constData());
        QVERIFY(overlay > 0);
        engine.fn<void (*)(int, float, float)>("obs_tolvo_set_item_pos")(overlay, 0, 0);
        engine.fn<void (*)(int, float)>("obs_tolvo_set_item_scale")(overlay, 1.0f);
        QVERIFY(previewShowsOverlay());
    }

    void cleanupTestCase()
    {
        engine.shutdown();
        host.reset();
    }

    void cleanup()
    {
        if (host && !host->isVisible())
            showHost();
    }

    // While shown and nothing records the preview draws the scene itself,
    // off the main channel, and follows its changes.
    void shownPreviewDrawsTheScene()
    {
        QVERIFY2(pumpUntil([] { return !sceneOnMainChannel(); }, kParkTimeoutMs), "the scene stayed on");
        QVERIFY(previewShowsOverlay());
        moveOverlay(true);
        QVERIFY(previewShowsOverlay(true));
        moveOverlay(false);
        QVERIFY(previewShowsOverlay());
        QVERIFY(!sceneOnMainChannel());
    }

    void hiddenSceneComesBackWithTheWindow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("hidden") << QStringLiteral("hidden");
        QTest::newRow("minimised") << QStringLiteral("minimised");
    }

    void hiddenSceneComesBackWithTheWindow()
    {
        QFETCH(QString, how);
        hideHost(how);
        // Changed while nobody looks: the preview shows the scene as it is
        // now, at once on the window's expose or, for a restore no window
        // manager maps anew, at the engine's next look at its previews.
        moveOverlay(true);
        showHost();
        QVERIFY(previewShowsOverlay(true));
        moveOverlay(false);
        QVERIFY(previewShowsOverlay());
    }

    void stillImageWhileHidden()
    {
        hideHost(QStringLiteral("hidden"));
        const QString path = CapdeckTest::testDir() + QStringLiteral("/still.jpg");
        QFile::remove(path);
        QCOMPARE(engine.fn<int (*)(const char *, int, int, int)>("obs_tolvo_get_thumbnail")(
                     path.toUtf8().constData(), 480, 270, 90),
                 0);
        // The picture is written off the video thread.
        QVERIFY(pumpUntil([&] { return !QImage(path).isNull(); }, 20000));
        QVERIFY(showsOverlay(QImage(path)));
        // Nobody looks afterwards either: the scene is parked again.
        QVERIFY(pumpUntil([] { return !sceneOnMainChannel(); }, kParkTimeoutMs));
    }

    void recordingStartsWithTheCurrentPicture_data()
    {
        QTest::addColumn<bool>("showFirst");
        QTest::addColumn<int>("shownForMs");
        QTest::newRow("while hidden") << false << 0;
        QTest::newRow("right after showing") << true << 0;
        QTest::newRow("from a preview drawing the scene") << true << 2500;
    }

    void recordingStartsWithTheCurrentPicture()
    {
        QFETCH(bool, showFirst);
        QFETCH(int, shownForMs);
        hideHost(QStringLiteral("hidden"));
        if (showFirst)
            showHost();
        if (shownForMs > 0) {
            pumpFor(shownForMs);
            QVERIFY(!sceneOnMainChannel());
        }
        const QImage first = recordFirstFrame(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        QVERIFY(!first.isNull());
        if (!showsOverlay(first))
            first.save(CapdeckTest::testDir() + QStringLiteral("/first-%1.png").arg(QTest::currentDataTag()));
        QVERIFY(showsOverlay(first));
        // During the take the scene stayed on; after it, it parks again when hidden.
        if (!showFirst)
            QVERIFY(pumpUntil([] { return !sceneOnMainChannel(); }, kParkTimeoutMs));
    }
};

CAPDECK_TEST_MAIN(EngineCanvasActivityTest)
#include "tst_enginecanvasactivity.moc"
