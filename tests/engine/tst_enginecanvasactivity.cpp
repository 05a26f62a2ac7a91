// The canvas while nothing records: the scene leaves the main channel, and
// the main preview, while shown, draws it itself; libobs's video then runs
// on a small canvas, and while nothing shows at a slow rate too. Still
// images taken meanwhile, the preview shown again and recordings started
// right after the window hides, minimises or comes back, at rest or from a
// preview drawing the scene, announced ahead or not, all carry the current
// picture from their first frame on.
#include "enginelibrary.h"
#include "enginetesthelpers.h"
#include "testmain.h"
#include "testpaths.h"

#include <obs.h>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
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

// libobs's video as the canvas states leave it: full, the parked scene's
// small canvas at half the rate, or at the resting rate.
enum class Video { Full, Small, Resting, Other };
Video runningVideo()
{
    struct obs_video_info ovi = {};
    if (!obs_get_video_info(&ovi))
        return Video::Other;
    if (ovi.base_width == 1920 && ovi.base_height == 1080 && ovi.fps_num == 30)
        return Video::Full;
    if (ovi.base_width == 64 && ovi.base_height == 36)
        return ovi.fps_num == 10 ? Video::Resting : ovi.fps_num == 15 ? Video::Small : Video::Other;
    return Video::Other;
}

// The video duration ffprobe reads; -1 without one.
double videoSeconds(const QString &file)
{
    for (const QJsonValue &stream : EngineTest::probe(file).value(QStringLiteral("streams")).toArray()) {
        const QJsonObject s = stream.toObject();
        if (s.value(QStringLiteral("codec_type")).toString() == QLatin1String("video"))
            return s.value(QStringLiteral("duration")).toString().toDouble();
    }
    return -1;
}

// The engine's log file (the newest under the test's configuration root)
// and the frames its takes lost to rendering or encoding lag after `from`.
QString engineLog()
{
    QString newest;
    QDirIterator it(CapdeckTest::testDir() + QStringLiteral("/config-canvas"), {QStringLiteral("*.txt")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (newest.isEmpty() || QFileInfo(path).lastModified() >= QFileInfo(newest).lastModified())
            newest = path;
    }
    return newest;
}

int framesLostToLag(const QString &log, qint64 from)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(from))
        return 0;
    static const QRegularExpression lost(
        QStringLiteral("(?:lagged frames due to rendering lag/stalls|skipped frames due to encoding lag): (\\d+)"));
    int frames = 0;
    for (auto m = lost.globalMatch(QString::fromUtf8(file.readAll())); m.hasNext();)
        frames += m.next().captured(1).toInt();
    return frames;
}

bool setItemVisible(void *visible, obs_source_t *sceneSource)
{
    obs_sceneitem_t *item = obs_scene_find_source(obs_scene_from_source(sceneSource), "MonitorCaptrueSource");
    if (item)
        obs_sceneitem_set_visible(item, *static_cast<bool *>(visible));
    return true;
}

// The screen capture's item in the scene.
void showScreenCapture(bool visible)
{
    obs_enum_scenes(setItemVisible, &visible);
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
    // A patch of the screen in its bottom-right quarter, beside the preview
    // window, for the screen capture to see.
    std::unique_ptr<QWidget> patch;
    QColor patchColour = Qt::black;
    int overlay = -1;

    // The patch painted in `colour`, once the screen shows it.
    bool paintPatch(const QColor &colour)
    {
        QPalette palette = patch->palette();
        palette.setColor(QPalette::Window, colour);
        patch->setPalette(palette);
        patch->update();
        return pumpUntil(
            [&] {
                const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0, 1440, 810, 1, 1).toImage();
                return !screen.isNull() && screen.pixelColor(0, 0) == colour;
            },
            10000);
    }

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

    // A take of about a second; its first frame. `recorded` gets the time
    // from the take counting as recording to its stop, `file` how long the
    // file's video lasts, `lagged` the frames the engine says it lost to lag
    // (a busy machine) meanwhile.
    // With preparedMs of 0 or more the start is announced that long before.
    QImage recordFirstFrame(const QString &name, double *recorded = nullptr, double *file = nullptr,
                            int *lagged = nullptr, int preparedMs = -1)
    {
        const QString path = CapdeckTest::testDir() + QStringLiteral("/%1.mp4").arg(name);
        const QString log = engineLog();
        const qint64 logFrom = QFileInfo(log).size();
        if (preparedMs >= 0) {
            engine.fn<void (*)(const char *, bool)>("obs_tolvo_set_bool")("PrepareRecording", true);
            if (!sceneOnMainChannel())
                return {};
            pumpFor(preparedMs);
        }
        if (!EngineTest::startRecording(engine, path))
            return {};
        QElapsedTimer clock;
        clock.start();
        pumpFor(1000);
        if (recorded)
            *recorded = double(clock.elapsed()) / 1000.0;
        if (!EngineTest::stopRecording(engine))
            return {};
        if (file)
            *file = videoSeconds(path);
        if (lagged)
            *lagged = framesLostToLag(log, logFrom);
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

        patch = std::make_unique<QWidget>();
        patch->setWindowFlags(Qt::FramelessWindowHint);
        patch->setAutoFillBackground(true);
        patch->setGeometry(960, 540, 960, 540);
        patch->show();
        QVERIFY(QTest::qWaitForWindowExposed(patch.get()));
        QVERIFY(paintPatch(Qt::black));
    }

    void cleanupTestCase()
    {
        engine.shutdown();
        patch.reset();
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

    // A start announced but never made: the scene parks again.
    void announcedStartThatNeverCame()
    {
        hideHost(QStringLiteral("hidden"));
        engine.fn<void (*)(const char *, bool)>("obs_tolvo_set_bool")("PrepareRecording", true);
        QVERIFY(sceneOnMainChannel());
        QVERIFY(runningVideo() == Video::Full);
        QVERIFY2(pumpUntil([] { return runningVideo() == Video::Resting; }, kParkTimeoutMs), "not resting again");
    }

    // What libobs runs follows what shows: small at half the rate while the
    // preview draws the parked scene, slow as well while nothing shows, the
    // full canvas again for a still image or a take.
    void videoFollowsWhatShows()
    {
        QVERIFY2(pumpUntil([] { return runningVideo() == Video::Small; }, kParkTimeoutMs), "not small while shown");
        host->hide();
        QVERIFY2(pumpUntil([] { return runningVideo() == Video::Resting; }, kParkTimeoutMs), "not resting");
        showHost();
        QVERIFY2(pumpUntil([] { return runningVideo() == Video::Small; }, kParkTimeoutMs), "not small again");
        QVERIFY(previewShowsOverlay());
    }

    void recordingStartsWithTheCurrentPicture_data()
    {
        QTest::addColumn<QString>("before"); // what the window does before the take
        QTest::addColumn<bool>("atRest");    // the take waits until the video rests
        QTest::addColumn<int>("shownForMs");
        QTest::addColumn<int>("preparedMs"); // the start announced this long before it, -1: not
        QTest::newRow("right after hiding") << QStringLiteral("hide") << false << 0 << -1;
        QTest::newRow("right after minimising") << QStringLiteral("minimise") << false << 0 << -1;
        QTest::newRow("hidden, at rest") << QStringLiteral("hide") << true << 0 << -1;
        QTest::newRow("minimised, at rest") << QStringLiteral("minimise") << true << 0 << -1;
        QTest::newRow("right after showing") << QStringLiteral("hide, show") << true << 0 << -1;
        QTest::newRow("right after restoring") << QStringLiteral("minimise, restore") << true << 0 << -1;
        QTest::newRow("from a preview drawing the scene") << QStringLiteral("hide, show") << true << 2500 << -1;
        // The canvas came back on the announcement: its first frames may
        // still be on their way, or long composed.
        QTest::newRow("at rest, announced at once") << QStringLiteral("hide") << true << 0 << 0;
        QTest::newRow("at rest, announced before") << QStringLiteral("hide") << true << 0 << 200;
        QTest::newRow("from the preview, announced before") << QStringLiteral("hide, show") << true << 2500 << 200;
    }

    void recordingStartsWithTheCurrentPicture()
    {
        QFETCH(QString, before);
        QFETCH(bool, atRest);
        QFETCH(int, shownForMs);
        QFETCH(int, preparedMs);
        // From a preview that shows the parked scene.
        QVERIFY(pumpUntil([] { return !sceneOnMainChannel(); }, kParkTimeoutMs));
        const QStringList steps = before.split(QStringLiteral(", "));
        if (steps.first() == QLatin1String("minimise"))
            host->showMinimized();
        else
            host->hide();
        if (atRest)
            QVERIFY2(pumpUntil([] { return runningVideo() == Video::Resting; }, kParkTimeoutMs), "not resting");
        if (steps.size() > 1)
            showHost();
        if (shownForMs > 0) {
            pumpFor(shownForMs);
            QVERIFY(!sceneOnMainChannel());
        }
        // The screen changes just before the start, while the scene's
        // capture may not have looked at it for long: a stale first frame
        // shows the patch as it was.
        showScreenCapture(true);
        const QColor now = patchColour == Qt::red ? Qt::green : Qt::red;
        patchColour = now;
        QVERIFY(paintPatch(now));
        double recorded = 0, file = 0;
        int lagged = 0;
        const QString name =
            QString::fromLatin1(QTest::currentDataTag()).remove(QLatin1Char(',')).replace(QLatin1Char(' '), QLatin1Char('-'));
        const QImage first = recordFirstFrame(name, &recorded, &file, &lagged, preparedMs);
        showScreenCapture(false);
        QVERIFY(paintPatch(Qt::black));
        QVERIFY(!first.isNull());
        const QColor seen = first.pixelColor(first.width() * 3 / 4, first.height() * 3 / 4);
        const bool current = qAbs(seen.red() - now.red()) < 60 && qAbs(seen.green() - now.green()) < 60 &&
                             qAbs(seen.blue() - now.blue()) < 60;
        if (!current || !isBlue(first.pixel(first.width() / 4, first.height() / 4)))
            first.save(CapdeckTest::testDir() + QStringLiteral("/first-%1.png").arg(name));
        QVERIFY2(current, qPrintable(QStringLiteral("the first frame shows %1 where the screen showed %2")
                                         .arg(seen.name(), now.name())));
        QVERIFY(isBlue(first.pixel(first.width() / 4, first.height() / 4)));
        // Nothing of the take is missing at its start: the file lasts at
        // least the time this side saw it record, to within a frame and the
        // frames the engine counted as lost to a busy machine (each shortens
        // the file; on a quiet one there are none).
        QVERIFY2(file >= recorded - (1 + lagged) / 30.0,
                 qPrintable(QStringLiteral("%1 s of %2 s, %3 frames lost to lag").arg(file).arg(recorded).arg(lagged)));
        // During the take the scene stayed on; after it, it parks again.
        QVERIFY(pumpUntil([] { return !sceneOnMainChannel(); }, kParkTimeoutMs));
    }
};

CAPDECK_TEST_MAIN(EngineCanvasActivityTest)
#include "tst_enginecanvasactivity.moc"
