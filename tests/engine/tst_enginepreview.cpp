// The main preview drawn by libobs into a native Qt widget of the test: the
// letterbox fit and its pixels, per-source previews, and dragging and
// scaling overlay items with pointer events through the exports.
#include "enginelibrary.h"
#include "testmain.h"
#include "testpaths.h"

#include <obs.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <memory>

namespace {
QString newestLog()
{
    const QString dir = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/tolvo-recorder/logs/");
    const QStringList files = QDir(dir).entryList(QDir::Files, QDir::Name);
    return files.isEmpty() ? QString() : dir + files.last();
}

QString readLog()
{
    QFile f(newestLog());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A native widget whose QWindow the engine draws into.
std::unique_ptr<QWidget> makeHost(int cx, int cy, int x = 0, int y = 0)
{
    auto host = std::make_unique<QWidget>();
    host->setAttribute(Qt::WA_NativeWindow);
    host->setAttribute(Qt::WA_PaintOnScreen);
    host->setAttribute(Qt::WA_NoSystemBackground);
    host->setWindowFlags(Qt::FramelessWindowHint);
    host->setGeometry(x, y, cx, cy);
    host->show();
    return host;
}

QImage grab(QWidget *host)
{
    return host->windowHandle()->screen()->grabWindow(host->winId()).toImage();
}

bool isGray(QRgb c)
{
    return qAbs(qRed(c) - 76) <= 3 && qAbs(qGreen(c) - 76) <= 3 && qAbs(qBlue(c) - 76) <= 3;
}

bool isBlack(QRgb c)
{
    return qRed(c) <= 8 && qGreen(c) <= 8 && qBlue(c) <= 8;
}

bool isRed(QRgb c)
{
    return qRed(c) >= 200 && qGreen(c) <= 60 && qBlue(c) <= 60;
}

bool anyRedNear(const QImage &image, int x, int y, int radius)
{
    for (int dy = -radius; dy <= radius; dy++)
        for (int dx = -radius; dx <= radius; dx++) {
            const QPoint p(x + dx, y + dy);
            if (image.rect().contains(p) && isRed(image.pixel(p)))
                return true;
        }
    return false;
}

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
} // namespace

class EnginePreviewTest : public QObject
{
    Q_OBJECT

private:
    EngineLibrary engine;
    std::unique_ptr<QWidget> host;
    QString imagePath;

    using VoidView = void (*)(void *);
    using IntIntVoid = void (*)(int, int);
    using Pointer = void (*)(int, int, int);

    void press(int x, int y) { engine.fn<Pointer>("obs_tolvo_mouse_press_event")(x, y, 0); }
    void move(int x, int y) { engine.fn<Pointer>("obs_tolvo_mouse_move_event")(x, y, 0); }
    void release() { engine.fn<void (*)()>("obs_tolvo_mouse_press_out")(); }
    int selected() { return engine.fn<int (*)()>("obs_tolvo_get_selected_item")(); }
    void resizePreview(int bx, int by, int vx, int vy)
    {
        engine.fn<void (*)(int, int, int, int)>("obs_tolvo_resize_preview")(bx, by, vx, vy);
    }
    void setPos(int id, float x, float y)
    {
        engine.fn<void (*)(int, float, float)>("obs_tolvo_set_item_pos")(id, x, y);
    }
    void setScale(int id, float s) { engine.fn<void (*)(int, float)>("obs_tolvo_set_item_scale")(id, s); }
    float scale(int id) { return engine.fn<float (*)(int)>("obs_tolvo_get_item_scale")(id); }
    // The position text, released with libobs's allocator as the caller must.
    QString pos(int id)
    {
        char *text = engine.fn<char *(*)(int)>("obs_tolvo_get_item_pos")(id);
        if (!text)
            return QStringLiteral("null");
        const QString result = QString::fromUtf8(text);
        bfree(text);
        return result;
    }
    int imageOverlay()
    {
        return engine.fn<int (*)(const char *)>("obs_tolvo_create_image_source_dynamic")(imagePath.toUtf8().constData());
    }
    void removeImage(int id) { engine.fn<void (*)(int)>("obs_tolvo_remove_image_source_dynamic")(id); }
    int setProperty(const QString &source, const char *key, const char *value, int type = 0)
    {
        return engine.fn<int (*)(const char *, const char *, const char *, int, const char *)>(
            "obs_tolvo_set_source_property")(source.toUtf8().constData(), key, value, type, "test");
    }
    // Waits for a frame drawn with the current fit (the drawn size the
    // clamps read is taken by the draw callback).
    bool waitFrame(const std::function<bool(const QImage &)> &check)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20000) {
            QCoreApplication::processEvents();
            if (check(grab(host.get())))
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    // libobs recomputes item boxes on its video thread: wait until two more
    // frames have started after a change of position or scale.
    bool waitTicks()
    {
        uint64_t last = obs_get_video_frame_time();
        int changes = 0;
        QElapsedTimer timer;
        timer.start();
        while (changes < 2 && timer.elapsed() < 20000) {
            QTest::qWait(10);
            const uint64_t now = obs_get_video_frame_time();
            if (now != last) {
                last = now;
                changes++;
            }
        }
        return changes >= 2;
    }

    // A frame drawn with the whole-view fit: the clamps read the drawn size
    // that frame stored.
    bool waitFullFit()
    {
        return waitFrame([](const QImage &img) {
            return img.size() == QSize(960, 540) && isBlack(img.pixel(0, 0)) && isBlack(img.pixel(959, 539));
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(engine.isLoaded(), qPrintable(engine.error()));
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(QColor(0, 0, 255));
        imagePath = CapdeckTest::testDir() + QStringLiteral("/overlay.png");
        QVERIFY(image.save(imagePath));

        // Pointer events and item access before any preview exist do nothing.
        QCOMPARE(engine.startup(), 0);
        press(10, 10);
        move(20, 20);
        release();
        QCOMPARE(selected(), -1);

        host = makeHost(960, 540);
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        engine.fn<VoidView>("obs_tolvo_create_display")(host->windowHandle());
        QVERIFY(readLog().contains(QStringLiteral("dispaly size:960, 540")));
        QVERIFY(readLog().contains(QStringLiteral("previewX:0, previewY:0, previewScale:0.50")));
        obs_enum_scenes(hideAllItems, nullptr);
    }

    void cleanupTestCase()
    {
        engine.shutdown();
        host.reset();
    }

    void letterboxFit_data()
    {
        QTest::addColumn<int>("baseCX");
        QTest::addColumn<int>("baseCY");
        QTest::addColumn<int>("viewCX");
        QTest::addColumn<int>("viewCY");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("narrower view") << 1920 << 1080 << 960 << 600 << "previewX:0, previewY:30, previewScale:0.50";
        QTest::newRow("equal aspect") << 1920 << 1080 << 1280 << 720 << "previewX:0, previewY:0, previewScale:0.67";
        QTest::newRow("odd width") << 1920 << 1080 << 1001 << 600 << "previewX:0, previewY:19, previewScale:0.52";
        QTest::newRow("wider view") << 1920 << 1080 << 700 << 300 << "previewX:84, previewY:0, previewScale:0.28";
        QTest::newRow("portrait canvas") << 1080 << 1920 << 960 << 540 << "previewX:329, previewY:0, previewScale:0.28";
        QTest::newRow("huge sizes do not overflow")
            << 1920 << 1080 << 2000000 << 1125000 << "previewX:0, previewY:0, previewScale:1041.67";
    }

    void letterboxFit()
    {
        QFETCH(int, baseCX);
        QFETCH(int, baseCY);
        QFETCH(int, viewCX);
        QFETCH(int, viewCY);
        QFETCH(QString, logLine);
        const int before = readLog().size();
        resizePreview(baseCX, baseCY, viewCX, viewCY);
        QVERIFY2(readLog().mid(before).contains(logLine), qPrintable(readLog().mid(before)));
        resizePreview(1920, 1080, 960, 540);
    }

    void zeroCanvasKeepsTheFit()
    {
        resizePreview(1920, 1080, 700, 300);
        const int before = readLog().size();
        resizePreview(0, 1080, 960, 540);
        resizePreview(1920, 0, 960, 540);
        QVERIFY(!readLog().mid(before).contains(QStringLiteral("previewX:")));
        // The drawing still uses the 700 x 300 fit.
        QVERIFY(waitFrame([](const QImage &img) { return isGray(img.pixel(83, 150)) && isBlack(img.pixel(84, 150)); }));
        resizePreview(1920, 1080, 960, 540);
    }

    // The canvas (black: every item is hidden) inside the grey bars; the
    // drawn size is the truncated product of canvas and scale.
    void letterboxPixels_data()
    {
        QTest::addColumn<int>("viewCX");
        QTest::addColumn<int>("viewCY");
        QTest::addColumn<QRect>("drawn");
        // 533 wide: the single-precision product 1920 x (533 / 1920) is 533.0.
        QTest::newRow("700x300") << 700 << 300 << QRect(84, 0, 533, 299);
        QTest::newRow("640x480") << 640 << 480 << QRect(0, 60, 640, 360);
        QTest::newRow("960x540") << 960 << 540 << QRect(0, 0, 960, 540);
    }

    void letterboxPixels()
    {
        QFETCH(int, viewCX);
        QFETCH(int, viewCY);
        QFETCH(QRect, drawn);
        resizePreview(1920, 1080, viewCX, viewCY);
        const auto matches = [drawn](const QImage &img) {
            if (img.size() != QSize(960, 540))
                return false;
            const int midX = drawn.center().x(), midY = drawn.center().y();
            const auto black = [&](int x, int y) { return isBlack(img.pixel(x, y)); };
            const auto grayOrOutside = [&](int x, int y) {
                return !img.rect().contains(x, y) || isGray(img.pixel(x, y));
            };
            return black(drawn.left(), midY) && black(drawn.right(), midY) && black(midX, drawn.top()) &&
                   black(midX, drawn.bottom()) && grayOrOutside(drawn.left() - 1, midY) &&
                   grayOrOutside(drawn.right() + 1, midY) && grayOrOutside(midX, drawn.top() - 1) &&
                   grayOrOutside(midX, drawn.bottom() + 1);
        };
        const bool ok = waitFrame(matches);
        if (!ok)
            grab(host.get()).save(CapdeckTest::testDir() + QStringLiteral("/letterbox-%1.png").arg(QTest::currentDataTag()));
        QVERIFY(ok);
        resizePreview(1920, 1080, 960, 540);
    }

    void itemAccessById()
    {
        QCOMPARE(engine.fn<int (*)()>("obs_tolvo_create_monitor_source")(), 0);
        setPos(100, 12.7f, -3.9f);
        QCOMPARE(pos(100), QStringLiteral("12=-3"));
        setScale(100, 0.25f);
        QCOMPARE(scale(100), 0.25f);
        // -100 selects; the display capture is no drop item, so nothing is selected.
        setScale(100, -100.0f);
        QCOMPARE(scale(100), 0.25f);
        QCOMPARE(selected(), -1);

        engine.fn<IntIntVoid>("obs_tolvo_monitor_move")(100, 50);
        QCOMPARE(pos(100), QStringLiteral("-100=-50"));
        setScale(100, 1.0f);
        setPos(100, 0, 0);
        QCOMPARE(setProperty(QStringLiteral("MonitorCaptrueSource"), "_visible", "0"), 0);

        // Ids that give no item.
        QCOMPARE(pos(55), QStringLiteral("null"));
        QCOMPARE(scale(55), 0.0f);
        setPos(55, 1, 1);
        setScale(55, 2);

        char *base = engine.fn<char *(*)()>("obs_tolvo_get_base_size")();
        QVERIFY(base);
        QCOMPARE(QString::fromUtf8(base), QStringLiteral("1920x1080"));
        bfree(base);
    }

    // An image overlay of 200 x 100 at (400, 300) in a view at scale 0.5:
    // view pixels are canvas units / 2. Each row presses a box point and
    // moves the pointer; position and scale are read back.
    void pressAndDrag_data()
    {
        QTest::addColumn<QPoint>("pressAt");
        QTest::addColumn<QPoint>("moveTo");
        QTest::addColumn<QString>("position");
        QTest::addColumn<float>("itemScale");
        QTest::addColumn<bool>("hit");
        QTest::newRow("top-left corner") << QPoint(200, 150) << QPoint(210, 160) << "440=320" << 0.8f << true;
        QTest::newRow("top-right corner") << QPoint(300, 150) << QPoint(300, 160) << "400=320" << 0.8f << true;
        QTest::newRow("bottom-right corner") << QPoint(300, 200) << QPoint(300, 225) << "400=300" << 1.5f << true;
        QTest::newRow("bottom-left corner") << QPoint(200, 200) << QPoint(210, 200) << "420=300" << 0.9f << true;
        QTest::newRow("top edge") << QPoint(250, 150) << QPoint(250, 160) << "440=320" << 0.8f << true;
        QTest::newRow("bottom edge") << QPoint(250, 200) << QPoint(250, 225) << "400=300" << 1.5f << true;
        QTest::newRow("left edge") << QPoint(200, 175) << QPoint(210, 175) << "420=310" << 0.9f << true;
        QTest::newRow("right edge") << QPoint(300, 175) << QPoint(310, 175) << "400=300" << 1.1f << true;
        QTest::newRow("inside moves") << QPoint(250, 175) << QPoint(260, 185) << "420=320" << 1.0f << true;
        // Box point (1.04, 0.3): right column, no handle row, inside.
        QTest::newRow("right column, no row") << QPoint(304, 165) << QPoint(314, 175) << "420=320" << 1.0f << true;
        // Box point (1.06, 0.5).
        QTest::newRow("just outside misses") << QPoint(306, 175) << QPoint(316, 185) << "400=300" << 1.0f << false;
        QTest::newRow("left beyond the canvas") << QPoint(250, 175) << QPoint(0, 175) << "0=300" << 1.0f << true;
        QTest::newRow("right beyond the canvas") << QPoint(250, 175) << QPoint(959, 175) << "1720=300" << 1.0f << true;
        QTest::newRow("scale past the bottom refused") << QPoint(300, 200) << QPoint(300, 539) << "400=300" << 1.0f
                                                       << true;
    }

    void pressAndDrag()
    {
        QFETCH(QPoint, pressAt);
        QFETCH(QPoint, moveTo);
        QFETCH(QString, position);
        QFETCH(float, itemScale);
        QFETCH(bool, hit);
        const int id = imageOverlay();
        QVERIFY(id > 0);
        setPos(id, 400, 300);
        QVERIFY(waitFullFit());
        QVERIFY(waitTicks());

        press(pressAt.x(), pressAt.y());
        QCOMPARE(selected(), hit ? id : -1);
        move(moveTo.x(), moveTo.y());
        QCOMPARE(pos(id), position);
        QCOMPARE(scale(id), itemScale);
        release();
        QCOMPARE(selected(), -1);
        // After the release further moves change nothing.
        move(moveTo.x() + 20, moveTo.y() + 20);
        QCOMPARE(pos(id), position);
        removeImage(id);
    }

    void itemWiderThanTheCanvasEndsAtNegativeX()
    {
        const int id = imageOverlay();
        QVERIFY(id > 0);
        QVERIFY(waitFullFit());
        setScale(id, 10.0f); // 2000 x 1000
        setPos(id, 0, 0);
        QVERIFY(waitTicks());
        press(100, 100);
        QCOMPARE(selected(), id);
        move(110, 100);
        QCOMPARE(pos(id), QStringLiteral("-80=0"));
        release();
        removeImage(id);
    }

    void travelBelowOneUnitMovesNothing()
    {
        const int id = imageOverlay();
        QVERIFY(id > 0);
        setPos(id, 400, 300);
        // Scale 2133 / 1920: one view pixel is 0.9 canvas units.
        resizePreview(1920, 1080, 2133, 1200);
        QVERIFY(waitTicks());
        press(500, 400);
        QCOMPARE(selected(), id);
        move(501, 400);
        QCOMPARE(pos(id), QStringLiteral("400=300"));
        move(502, 400);
        QCOMPARE(pos(id), QStringLiteral("401=300"));
        release();
        resizePreview(1920, 1080, 960, 540);
        removeImage(id);
    }

    void laterItemWinsOverlap()
    {
        const int first = imageOverlay();
        const int second = imageOverlay();
        QVERIFY(first > 0 && second > first);
        setPos(first, 400, 300);
        setPos(second, 450, 320);
        QVERIFY(waitTicks());
        press(250, 175);
        QCOMPARE(selected(), second);
        move(260, 175);
        QCOMPARE(pos(second), QStringLiteral("470=320"));
        QCOMPARE(pos(first), QStringLiteral("400=300"));
        release();
        removeImage(second);
        removeImage(first);
    }

    void lockedItemIsNeverHit()
    {
        const int id = imageOverlay();
        QVERIFY(id > 0);
        setPos(id, 400, 300);
        const QString name = QStringLiteral("ImageSourceDynamic-%1").arg(id);
        QCOMPARE(setProperty(name, "_lock", "1"), 0);
        QVERIFY(waitTicks());
        press(250, 175);
        QCOMPARE(selected(), -1);
        move(260, 185);
        QCOMPARE(pos(id), QStringLiteral("400=300"));
        QCOMPARE(setProperty(name, "_lock", "0"), 0);
        removeImage(id);
    }

    // A text item is hit 20 canvas units below its box.
    void textItemHitAreaIsShifted()
    {
        const int id = engine.fn<int (*)()>("obs_tolvo_create_text_source")();
        QVERIFY(id > 0);
        const QString name = QStringLiteral("TextSource-%1").arg(id);
        // A 100 x 40 box at the canvas origin.
        QCOMPARE(setProperty(name, "_bounds", "1|0|100|40"), 0);
        setPos(id, 0, 0);
        QVERIFY(waitTicks());
        press(25, 5); // canvas (50, 10): test point (50, -10) misses
        QCOMPARE(selected(), -1);
        press(25, 25); // canvas (50, 50): test point (50, 30) inside
        QCOMPARE(selected(), id);
        move(35, 35);
        QCOMPARE(pos(id), QStringLiteral("20=20"));
        release();
        engine.fn<void (*)(int)>("obs_tolvo_remove_text_source")(id);
    }

    // The outline and handles show while an item is selected and go with
    // the release; pointer events keep arriving while libobs draws.
    void outlineFollowsSelection()
    {
        const int id = imageOverlay();
        QVERIFY(id > 0);
        setPos(id, 400, 300);
        const float before = scale(id);
        setScale(id, -100.0f);
        QCOMPARE(scale(id), before);
        QCOMPARE(selected(), id);
        // Box (400, 300)-(600, 400) is (200, 150)-(300, 200) in the view.
        QVERIFY(waitFrame([](const QImage &img) {
            return anyRedNear(img, 250, 150, 2) && anyRedNear(img, 200, 175, 2) && anyRedNear(img, 300, 200, 5);
        }));
        release();
        QCOMPARE(selected(), -1);
        QVERIFY(waitFrame([](const QImage &img) { return !anyRedNear(img, 250, 150, 3); }));

        for (int i = 0; i < 300; i++) {
            press(250, 175);
            move(250 + i % 7, 175 + i % 5);
            release();
            if (i % 50 == 0)
                QCoreApplication::processEvents();
        }
        QCOMPARE(selected(), -1);
        removeImage(id);
    }

    void perSourcePreview()
    {
        auto createPreview = engine.fn<int (*)(void *, const char *)>("obs_tolvo_create_displayPreview");
        auto destroyPreview = engine.fn<VoidView>("obs_tolvo_destory_displayPreview");
        auto view = makeHost(640, 480, 1000, 0);
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QCOMPARE(createPreview(nullptr, "MonitorCaptrueSource"), -1);
        QCOMPARE(createPreview(view->windowHandle(), "NoSuchSource"), -1);
        destroyPreview(view->windowHandle()); // none yet: nothing happens

        const int id = imageOverlay();
        QVERIFY(id > 0);
        const QByteArray name = QStringLiteral("ImageSourceDynamic-%1").arg(id).toUtf8();
        QCOMPARE(createPreview(view->windowHandle(), name.constData()), 0);
        // A second preview for the same view replaces the first.
        QCOMPARE(createPreview(view->windowHandle(), name.constData()), 0);
        // 200 x 100 into 640 x 480: 640 x 320 at y 80, grey above and below.
        QElapsedTimer timer;
        timer.start();
        bool drawn = false;
        while (!drawn && timer.elapsed() < 20000) {
            QTest::qWait(50);
            const QImage img = grab(view.get());
            drawn = img.size() == QSize(640, 480) && isGray(img.pixel(320, 78)) &&
                    qBlue(img.pixel(320, 82)) > 200 && qBlue(img.pixel(320, 397)) > 200 &&
                    isGray(img.pixel(320, 402)) && qBlue(img.pixel(1, 240)) > 200;
        }
        QVERIFY(drawn);
        destroyPreview(view->windowHandle());
        destroyPreview(view->windowHandle());
        removeImage(id);

        // An empty text has no width or height: drawn as a 1 x 1 source,
        // nothing shows on the grey background.
        const int text = engine.fn<int (*)()>("obs_tolvo_create_text_source")();
        QVERIFY(text > 0);
        const QByteArray textName = QStringLiteral("TextSource-%1").arg(text).toUtf8();
        QCOMPARE(createPreview(view->windowHandle(), textName.constData()), 0);
        QVERIFY(waitTicks());
        QVERIFY(waitTicks());
        const QImage empty = grab(view.get());
        QVERIFY(isGray(empty.pixel(320, 240)) && isGray(empty.pixel(1, 1)));
        destroyPreview(view->windowHandle());
        engine.fn<void (*)(int)>("obs_tolvo_remove_text_source")(text);
        QVERIFY(readLog().contains(QStringLiteral("DestoryDisplay: ")));
    }

    // A display made by size has no preview object of its own: the canvas
    // is fitted into the given size.
    void displayBySize()
    {
        auto bySize = engine.fn<void (*)(void *, int, int)>("obs_tolvo_create_display_by_size");
        bySize(nullptr, 640, 360);
        QVERIFY(readLog().contains(QStringLiteral("CreateDisplayBySize failed, QTToGSWindow error")));
        auto view = makeHost(640, 480, 1000, 0);
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        const int before = readLog().size();
        bySize(view->windowHandle(), 640, 480);
        QVERIFY(readLog().mid(before).contains(QStringLiteral("previewX:0, previewY:60, previewScale:0.33")));
        QVERIFY(waitFrame([&view](const QImage &) {
            const QImage img = grab(view.get());
            return img.size() == QSize(640, 480) && isGray(img.pixel(320, 59)) && isBlack(img.pixel(320, 60)) &&
                   isBlack(img.pixel(320, 419)) && isGray(img.pixel(320, 420));
        }));
        // Pointer events still reach the main preview object.
        press(10, 10);
        release();
        QCOMPARE(selected(), -1);
    }

    // A second main display replaces the first; a preview left open is
    // released by the shut-down.
    void recreateAndShutDownWithPreviewsOpen()
    {
        engine.fn<VoidView>("obs_tolvo_create_display")(host->windowHandle());
        const int id = imageOverlay();
        QVERIFY(id > 0);
        setPos(id, 400, 300);
        QVERIFY(waitTicks());
        press(250, 175);
        QCOMPARE(selected(), id);
        engine.fn<VoidView>("obs_tolvo_create_display")(host->windowHandle());
        // The new preview object starts without drop items.
        QCOMPARE(selected(), -1);
        press(250, 175);
        QCOMPARE(selected(), -1);

        auto view = makeHost(320, 240, 1000, 600);
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QCOMPARE(engine.fn<int (*)(void *, const char *)>("obs_tolvo_create_displayPreview")(
                     view->windowHandle(), "MonitorCaptrueSource"),
                 0);
        QTest::qWait(200);
        engine.shutdown();
        QCOMPARE(selected(), -1);
    }
};

CAPDECK_TEST_MAIN(EnginePreviewTest)
#include "tst_enginepreview.moc"
