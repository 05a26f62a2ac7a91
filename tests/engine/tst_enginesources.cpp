// The scene and its sources through the loaded engine: what each create call
// puts into the scene, where, in which stacking order, and what the engine's
// own source types show. Runs on its own Xvfb without a window manager; the
// scene is inspected through libobs itself (the engine and the test share
// one libobs in this process).
#include "enginelibrary.h"
#include "enginetesthelpers.h"
#include "testmain.h"
#include "testpaths.h"

#include <obs.h>

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <xcb/xcb.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {
using EngineTest::pumpUntil;

obs_scene_t *mainScene()
{
    obs_source_t *source = obs_get_output_source(0);
    obs_scene_t *scene = obs_scene_from_source(source);
    obs_source_release(source); // channel 0 keeps the scene alive
    return scene;
}

// Source names of the scene, bottom first.
QStringList stack()
{
    QStringList names;
    obs_scene_enum_items(
        mainScene(),
        [](obs_scene_t *, obs_sceneitem_t *item, void *param) {
            static_cast<QStringList *>(param)->append(
                QString::fromUtf8(obs_source_get_name(obs_sceneitem_get_source(item))));
            return true;
        },
        &names);
    return names;
}

obs_sceneitem_t *item(const char *name)
{
    return obs_scene_find_source(mainScene(), name);
}

// Renders `source` at w x h into memory, the way the outputs see it.
QImage render(obs_source_t *source, uint32_t w, uint32_t h)
{
    QImage image;
    obs_enter_graphics();
    gs_texrender_t *target = gs_texrender_create(GS_BGRA, GS_ZS_NONE);
    gs_stagesurf_t *stage = gs_stagesurface_create(w, h, GS_BGRA);
    if (gs_texrender_begin(target, w, h)) {
        struct vec4 clear;
        vec4_zero(&clear);
        gs_clear(GS_CLEAR_COLOR, &clear, 0.0f, 0);
        gs_ortho(0.0f, float(w), 0.0f, float(h), -100.0f, 100.0f);
        gs_blend_state_push();
        gs_blend_function(GS_BLEND_ONE, GS_BLEND_ZERO);
        obs_source_video_render(source);
        gs_blend_state_pop();
        gs_texrender_end(target);
        gs_stage_texture(stage, gs_texrender_get_texture(target));
        uint8_t *data = nullptr;
        uint32_t linesize = 0;
        if (gs_stagesurface_map(stage, &data, &linesize)) {
            image = QImage(int(w), int(h), QImage::Format_ARGB32);
            for (uint32_t y = 0; y < h; y++)
                memcpy(image.scanLine(int(y)), data + y * linesize, w * 4);
            gs_stagesurface_unmap(stage);
        }
    }
    gs_stagesurface_destroy(stage);
    gs_texrender_destroy(target);
    obs_leave_graphics();
    return image;
}

bool near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) < 24 && qAbs(qGreen(a) - qGreen(b)) < 24 && qAbs(qBlue(a) - qBlue(b)) < 24;
}

// A plain X window of one colour with a title, mapped without any window
// manager; the server paints its background.
class TestWindow
{
public:
    TestWindow(const QByteArray &title, uint32_t rgb, int x, int y, int w, int h, xcb_window_t parent = 0)
    {
        conn = xcb_connect(nullptr, nullptr);
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(conn)).data;
        root = screen->root;
        id = xcb_generate_id(conn);
        const uint32_t values[] = {rgb};
        xcb_create_window(conn, XCB_COPY_FROM_PARENT, id, parent ? parent : screen->root, int16_t(x), int16_t(y),
                          uint16_t(w),
                          uint16_t(h), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL,
                          values);
        xcb_change_property(conn, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            uint32_t(title.size()), title.constData());
        xcb_map_window(conn, id);
        xcb_aux_sync();
    }
    ~TestWindow() { xcb_disconnect(conn); }
    void raise()
    {
        const uint32_t mode = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(conn, id, XCB_CONFIG_WINDOW_STACK_MODE, &mode);
        xcb_aux_sync();
    }
    void unmap()
    {
        xcb_unmap_window(conn, id);
        xcb_aux_sync();
    }
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : XCB_ATOM_NONE;
        free(reply);
        return a;
    }
    // Sets a 32-bit property on `window` (0: this window).
    void setLongs(xcb_window_t window, const char *name, xcb_atom_t type, const std::vector<uint32_t> &values)
    {
        xcb_change_property(conn, XCB_PROP_MODE_REPLACE, window ? window : id, atom(name), type, 32,
                            uint32_t(values.size()), values.data());
        xcb_aux_sync();
    }
    void deleteProperty(xcb_window_t window, const char *name)
    {
        xcb_delete_property(conn, window, atom(name));
        xcb_aux_sync();
    }
    void warpPointer(int x, int y)
    {
        xcb_warp_pointer(conn, XCB_NONE, id, 0, 0, 0, 0, int16_t(x), int16_t(y));
        xcb_aux_sync();
    }
    xcb_window_t id = 0;
    xcb_window_t root = 0;

private:
    void xcb_aux_sync() { free(xcb_get_input_focus_reply(conn, xcb_get_input_focus(conn), nullptr)); }
    xcb_connection_t *conn = nullptr;
};

QStringList jsonArray(const char *text, const char *key)
{
    const QJsonObject object = QJsonDocument::fromJson(QByteArray(text)).object();
    QStringList out;
    for (const QJsonValue &v : object.value(QLatin1String(key)).toArray())
        out << v.toString();
    return out;
}
} // namespace

class EngineSourcesTest : public QObject
{
    Q_OBJECT

private:
    EngineLibrary engine;
    int call(const char *name) const { return engine.fn<int (*)()>(name)(); }
    void run(const char *name) const { engine.fn<void (*)()>(name)(); }
    void setInt(const char *key, int value) const
    {
        engine.fn<void (*)(const char *, int)>("obs_tolvo_set_int")(key, value);
    }
    int createImage(const QString &path) const
    {
        return engine.fn<int (*)(const char *)>("obs_tolvo_create_image_source_dynamic")(path.toUtf8().constData());
    }
    int createText() const { return call("obs_tolvo_create_text_source"); }
    void removeImage(int id) const { engine.fn<void (*)(int)>("obs_tolvo_remove_image_source_dynamic")(id); }
    void removeText(int id) const { engine.fn<void (*)(int)>("obs_tolvo_remove_text_source")(id); }

    QString pngFixture(const QString &name, QColor colour)
    {
        QImage image(64, 48, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = CapdeckTest::testDir() + QLatin1Char('/') + name;
        image.save(path, "PNG");
        return path;
    }

    static uint32_t baseCX()
    {
        struct obs_video_info ovi = {};
        obs_get_video_info(&ovi);
        return ovi.base_width;
    }
    static uint32_t baseCY()
    {
        struct obs_video_info ovi = {};
        obs_get_video_info(&ovi);
        return ovi.base_height;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(engine.isLoaded(), qPrintable(engine.error()));
        // Restarting the engine within one process is not done here: after
        // text sources existed, libobs's text-freetype2 module crashes in the
        // second obs_shutdown. The audio switches go into the file instead.
        QFile ini(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/tolvoVovizodi.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Audio]\nhasDesktopAudio=true\nhasInputAudio=true\n");
        ini.close();
        QCOMPARE(engine.startup(), 0);
        QCOMPARE(stack(), QStringList());
    }

    void cleanupTestCase() { engine.shutdown(); }

    void cleanup() { run("obs_tolvo_remove_all_sources"); }

    // KESTREL_FAKE_CAMERA lists an unnamed device first: the camera is made
    // on the next one, at the smallest size of at least 640x480, scaled to
    // 0.45 one pixel inside the bottom-right corner.
    void cameraPictureInPicture()
    {
        const QStringList cameras = jsonArray(engine.fn<const char *(*)()>("obs_tolvo_list_dshow_device")(),
                                              "device");
        QCOMPARE(cameras, QStringList({QString(), QStringLiteral("Kestrel Cam A"), QStringLiteral("Kestrel Cam B")}));
        QVERIFY2(!item("DshowInputSource"), "a list must not leave its temporary camera in the scene");

        setInt("CameraMode", 1);
        QCOMPARE(call("obs_tolvo_create_dshow_source"), 0);
        obs_sceneitem_t *camera = item("DshowInputSource");
        QVERIFY(camera);
        obs_source_t *source = obs_sceneitem_get_source(camera);
        obs_data_t *settings = obs_source_get_settings(source);
        QCOMPARE(QByteArray(obs_data_get_string(settings, "device")), QByteArray("fake:1"));
        QCOMPARE(QByteArray(obs_data_get_string(settings, "resolution")), QByteArray("{\"height\":480,\"width\":640}"));
        obs_data_release(settings);
        QVERIFY(pumpUntil([&] { return obs_source_get_width(source) == 640 && obs_source_get_height(source) == 480; },
                          20000));

        vec2 scale, pos;
        obs_sceneitem_get_scale(camera, &scale);
        obs_sceneitem_get_pos(camera, &pos);
        QCOMPARE(scale.x, 0.45f);
        QCOMPARE(scale.y, 0.45f);
        QCOMPARE(pos.x, float(double(baseCX()) - 0.45 * 640 - 1));
        QCOMPARE(pos.y, float(double(baseCY()) - 0.45 * 480 - 1));

        // The synthetic picture: green, with a white bar moving across.
        const QImage frame = render(source, 640, 480);
        QVERIFY(!frame.isNull());
        int green = 0;
        for (int x = 0; x < 640; x += 16)
            green += near(frame.pixel(x, 240), qRgb(0, 0xC0, 0)) ? 1 : 0;
        QVERIFY2(green >= 30, qPrintable(QString::number(green)));

        // Created again, the camera starts its choice at the kept index.
        run("obs_tolvo_remove_dshow_source");
        QVERIFY(!item("DshowInputSource"));
        QCOMPARE(call("obs_tolvo_create_dshow_source"), 0);
        settings = obs_source_get_settings(obs_sceneitem_get_source(item("DshowInputSource")));
        QCOMPARE(QByteArray(obs_data_get_string(settings, "device")), QByteArray("fake:1"));
        obs_data_release(settings);
    }

    void cameraFill()
    {
        setInt("CameraMode", 0);
        QCOMPARE(call("obs_tolvo_create_dshow_source"), 0);
        obs_sceneitem_t *camera = item("DshowInputSource");
        QCOMPARE(obs_sceneitem_get_bounds_type(camera), OBS_BOUNDS_SCALE_INNER);
        vec2 bounds;
        obs_sceneitem_get_bounds(camera, &bounds);
        QCOMPARE(bounds.x, float(baseCX()));
        QCOMPARE(bounds.y, float(baseCY()));
        setInt("CameraMode", 1);
    }

    // Ids count up across both kinds; failures before creation use no id.
    void overlayIdsAndNames()
    {
        const QString png = pngFixture(QStringLiteral("overlay.png"), Qt::blue);
        const int first = createImage(png);
        QVERIFY(first >= 1);
        QCOMPARE(createText(), first + 1);
        QCOMPARE(createImage(QString()), -1);
        QCOMPARE(createImage(CapdeckTest::testDir() + QStringLiteral("/missing.png")), -1);
        QCOMPARE(createImage(png), first + 2);
        QVERIFY(item(qPrintable(QStringLiteral("ImageSourceDynamic-%1").arg(first))));
        QVERIFY(item(qPrintable(QStringLiteral("TextSource-%1").arg(first + 1))));
        QVERIFY(item(qPrintable(QStringLiteral("ImageSourceDynamic-%1").arg(first + 2))));

        // A text overlay's id is not an image overlay's, nor -1 without a preview.
        removeImage(first + 1);
        removeImage(-1);
        removeText(-1);
        QVERIFY(item(qPrintable(QStringLiteral("TextSource-%1").arg(first + 1))));
        QCOMPARE(stack().size(), 3);
        removeText(first + 1);
        QVERIFY(!item(qPrintable(QStringLiteral("TextSource-%1").arg(first + 1))));
        removeImage(first);
        QCOMPARE(stack(), QStringList({QStringLiteral("ImageSourceDynamic-%1").arg(first + 2)}));
    }

    // Id 100 is the display capture's in the main preview: the counter
    // passes over it.
    void overlayIdsSkipTheDisplayCaptureId()
    {
        int id = 0;
        QList<int> ids;
        while (id < 102) {
            id = createText();
            QVERIFY(id > 0);
            ids << id;
            removeText(id);
        }
        QVERIFY(!ids.contains(100));
        QVERIFY(ids.contains(99) || ids.first() > 99);
        QVERIFY(ids.contains(101));
    }

    // Bottom up: screen captures, AirPlay, camera, image overlays, text
    // overlays, logo; a camera added in picture-in-picture stays on top until
    // the next restacking.
    void stackingOrder()
    {
        const QString png = pngFixture(QStringLiteral("stack.png"), Qt::red);
        QCOMPARE(call("obs_tolvo_create_image_source"), 0);
        const int text = createText();
        const int image = createImage(png);
        setInt("CameraMode", 1);
        QCOMPARE(call("obs_tolvo_create_dshow_source"), 0);
        QCOMPARE(stack().last(), QStringLiteral("DshowInputSource"));
        QCOMPARE(call("obs_tolvo_create_airplay_source"), 0);
        QCOMPARE(call("obs_tolvo_create_game_source"), 0);
        QCOMPARE(engine.fn<int (*)(int)>("obs_tolvo_create_window_source")(0), 0);
        // Without fit the window keeps libobs's default transform.
        QCOMPARE(obs_sceneitem_get_bounds_type(item("WindowCaptrueSource")), OBS_BOUNDS_NONE);
        QCOMPARE(call("obs_tolvo_create_monitor_source"), 0);
        const QStringList expected = {QStringLiteral("MonitorCaptrueSource"),
                                      QStringLiteral("WindowCaptrueSource"),
                                      QStringLiteral("GameCaptureSource"),
                                      QStringLiteral("AirplaySource"),
                                      QStringLiteral("DshowInputSource"),
                                      QStringLiteral("ImageSourceDynamic-%1").arg(image),
                                      QStringLiteral("TextSource-%1").arg(text),
                                      QStringLiteral("LogoImageSource")};
        QCOMPARE(stack(), expected);
        // A second create changes nothing.
        QCOMPARE(call("obs_tolvo_create_monitor_source"), 0);
        QCOMPARE(stack(), expected);

        // The receiver is hidden, not removed, and comes back on create.
        run("obs_tolvo_remove_airplay_source");
        QVERIFY(!obs_sceneitem_visible(item("AirplaySource")));
        QCOMPARE(call("obs_tolvo_create_airplay_source"), 0);
        QVERIFY(obs_sceneitem_visible(item("AirplaySource")));
        QCOMPARE(obs_source_get_width(obs_sceneitem_get_source(item("AirplaySource"))), 0u);

        run("obs_tolvo_remove_all_sources");
        QCOMPARE(stack(), QStringList());
        // Every kind can be made again after a full removal.
        QCOMPARE(call("obs_tolvo_create_airplay_source"), 0);
        QVERIFY(createText() > image);
    }

    void logoScaleAndMargins_data()
    {
        QTest::addColumn<int>("cx");
        QTest::addColumn<int>("cy");
        QTest::addColumn<float>("scale");
        QTest::newRow("1280x720") << 1280 << 720 << 0.6666667f;
        QTest::newRow("3840x2160") << 3840 << 2160 << 2.0f;
        QTest::newRow("canvas") << 0 << 0 << 1.0f;
    }

    void logoScaleAndMargins()
    {
        QFETCH(int, cx);
        QFETCH(int, cy);
        QFETCH(float, scale);
        if (cx)
            QCOMPARE(engine.fn<int (*)(int, int)>("obs_tolvo_create_imageSource")(cx, cy), 0);
        else
            QCOMPARE(call("obs_tolvo_create_image_source"), 0);
        obs_sceneitem_t *logo = item("LogoImageSource");
        QVERIFY(logo);
        vec2 itemScale;
        obs_sceneitem_get_scale(logo, &itemScale);
        QCOMPARE(itemScale.x, scale);
        QCOMPARE(itemScale.y, scale);
        obs_source_t *filter = obs_source_get_filter_by_name(obs_sceneitem_get_source(logo), "ImageSwitchFilter");
        QVERIFY(filter);
        obs_data_t *settings = obs_source_get_settings(filter);
        struct obs_video_info ovi = {};
        obs_get_video_info(&ovi);
        QCOMPARE(obs_data_get_int(settings, "interval"), 30);
        QCOMPARE(float(obs_data_get_double(settings, "scale")), scale);
        QCOMPARE(int(obs_data_get_int(settings, "base_cx")), cx ? cx : int(ovi.base_width));
        QCOMPARE(int(obs_data_get_int(settings, "base_cy")), cy ? cy : int(ovi.base_height));
        QCOMPARE(int(obs_data_get_int(settings, "x_margin")), int(ovi.output_width) * 6 / 320);
        QCOMPARE(int(obs_data_get_int(settings, "y_margin")), int(ovi.output_height) * 7 / 240);
        obs_data_release(settings);
        obs_source_release(filter);
    }

    // With a picture, the filter spreads the logo source over the canvas and
    // draws the image in the top-right corner, the margins away.
    void logoPlacement()
    {
        const QString png = pngFixture(QStringLiteral("logo.png"), QColor(255, 255, 0));
        QCOMPARE(call("obs_tolvo_create_image_source"), 0);
        obs_source_t *logo = obs_sceneitem_get_source(item("LogoImageSource"));
        obs_data_t *settings = obs_source_get_settings(logo);
        obs_data_set_string(settings, "file", png.toUtf8().constData());
        obs_source_update(logo, settings);
        obs_data_release(settings);
        QVERIFY(pumpUntil([&] { return obs_source_get_base_width(logo) == 64; }, 20000));
        const uint32_t w = baseCX(), h = baseCY();
        QCOMPARE(obs_source_get_width(logo), w);
        QCOMPARE(obs_source_get_height(logo), h);
        struct obs_video_info ovi = {};
        obs_get_video_info(&ovi);
        const int mx = int(ovi.output_width) * 6 / 320, my = int(ovi.output_height) * 7 / 240;
        // The image reaches the graphics card on a later frame than its size.
        QImage frame;
        QVERIFY(pumpUntil(
            [&] {
                frame = render(logo, w, h);
                return !frame.isNull() && near(frame.pixel(int(w) - mx - 32, my + 24), qRgb(255, 255, 0));
            },
            20000));
        QCOMPARE(qAlpha(frame.pixel(int(w) - mx - 32, my + 60)), 0);
        QCOMPARE(qAlpha(frame.pixel(int(w) - mx + 2, my + 24)), 0);
        QCOMPARE(qAlpha(frame.pixel(10, 10)), 0);
    }

    // The window capture lists windows on a bare X server by title and shows
    // the chosen one, also while another window covers it.
    void windowCapture()
    {
        TestWindow red(QByteArrayLiteral("Kestrel red window"), 0xFF0000, 40, 40, 320, 200);
        TestWindow cover(QByteArrayLiteral("Kestrel cover"), 0x0000FF, 0, 0, 200, 150);
        cover.raise();

        const QStringList titles = jsonArray(engine.fn<const char *(*)()>("obs_tolvo_list_window")(), "window");
        const int index = titles.indexOf(QStringLiteral("Kestrel red window"));
        QVERIFY2(index >= 0, qPrintable(titles.join(QLatin1Char('|'))));
        // Top first: the cover was raised last.
        QVERIFY(titles.indexOf(QStringLiteral("Kestrel cover")) < index);

        QCOMPARE(engine.fn<int (*)(int)>("obs_tolvo_create_window_source")(1), 0);
        engine.fn<void (*)(int)>("obs_tolvo_switch_window")(index);
        obs_sceneitem_t *captured = item("WindowCaptrueSource");
        QVERIFY(captured);
        QCOMPARE(obs_sceneitem_get_bounds_type(captured), OBS_BOUNDS_SCALE_INNER);
        obs_source_t *source = obs_sceneitem_get_source(captured);
        QVERIFY(pumpUntil([&] { return obs_source_get_width(source) == 320 && obs_source_get_height(source) == 200; },
                          20000));
        QImage frame;
        QVERIFY(pumpUntil(
            [&] {
                frame = render(source, 320, 200);
                return !frame.isNull() && near(frame.pixel(300, 180), qRgb(255, 0, 0));
            },
            20000));
        // The covered corner is the window's own red, not the cover's blue.
        QVERIFY(near(frame.pixel(10, 10), qRgb(255, 0, 0)));

        // A window that goes away leaves no frozen picture.
        red.unmap();
        QVERIFY(pumpUntil([&] { return obs_source_get_width(source) == 0; }, 20000));
    }

    // The window list follows the application's rule: without a window
    // manager the mapped top levels, a frame standing for its WM_STATE
    // client; with an EWMH manager its client list.
    void windowListRules()
    {
        TestWindow frame(QByteArrayLiteral("Kestrel frame"), 0x808080, 500, 300, 200, 150);
        TestWindow client(QByteArrayLiteral("Kestrel framed client"), 0x00FFFF, 5, 20, 190, 125, frame.id);
        const xcb_atom_t wmState = client.atom("WM_STATE");
        client.setLongs(0, "WM_STATE", wmState, {1, 0});
        TestWindow other(QByteArrayLiteral("Kestrel unmanaged"), 0xFFFFFF, 600, 400, 100, 100);
        auto titles = [&] {
            return jsonArray(engine.fn<const char *(*)()>("obs_tolvo_list_window")(), "window");
        };
        auto handles = [&] {
            QList<quint32> ids;
            for (const QString &entry :
                 jsonArray(engine.fn<const char *(*)()>("obs_tolvo_list_windowHandles")(), "window"))
                ids << entry.section(QLatin1Char(':'), 1).toUInt();
            return ids;
        };
        QStringList listed = titles();
        QVERIFY2(listed.contains(QStringLiteral("Kestrel framed client")), qPrintable(listed.join(QLatin1Char('|'))));
        QVERIFY(!listed.contains(QStringLiteral("Kestrel frame")));
        QVERIFY(handles().contains(client.id));
        QVERIFY(listed.contains(QStringLiteral("Kestrel unmanaged")));

        // An EWMH manager: a check window pointing at itself, and its list.
        TestWindow check(QByteArrayLiteral("check"), 0, -100, -100, 1, 1);
        check.setLongs(0, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, {check.id});
        check.setLongs(check.root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW, {client.id});
        check.setLongs(check.root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, {check.id});
        listed = titles();
        check.deleteProperty(check.root, "_NET_SUPPORTING_WM_CHECK");
        check.deleteProperty(check.root, "_NET_CLIENT_LIST");
        QCOMPARE(listed, QStringList({QStringLiteral("Kestrel framed client")}));
    }

    // With "cursor" on, the pointer over the window is drawn into its picture.
    void windowCaptureDrawsTheCursor()
    {
        TestWindow red(QByteArrayLiteral("Kestrel cursor window"), 0xFF0000, 200, 200, 200, 200);
        red.raise();
        red.warpPointer(100, 100);
        engine.fn<void (*)(const char *, bool)>("obs_tolvo_set_bool")("CaptureCursor", true);
        const QStringList titles = jsonArray(engine.fn<const char *(*)()>("obs_tolvo_list_window")(), "window");
        QCOMPARE(engine.fn<int (*)(int)>("obs_tolvo_create_window_source")(0), 0);
        engine.fn<void (*)(int)>("obs_tolvo_switch_window")(titles.indexOf(QStringLiteral("Kestrel cursor window")));
        obs_source_t *source = obs_sceneitem_get_source(item("WindowCaptrueSource"));
        auto nonRedAroundPointer = [&] {
            const QImage frame = render(source, 200, 200);
            int count = 0;
            for (int y = 84; y < 116 && !frame.isNull(); y++)
                for (int x = 84; x < 116; x++)
                    count += near(frame.pixel(x, y), qRgb(255, 0, 0)) ? 0 : 1;
            return count;
        };
        QVERIFY(pumpUntil([&] { return obs_source_get_width(source) == 200; }, 20000));
        QVERIFY(pumpUntil([&] { return nonRedAroundPointer() > 0; }, 20000));

        engine.fn<void (*)(const char *, bool)>("obs_tolvo_set_bool")("CaptureCursor", false);
        QVERIFY(pumpUntil([&] { return nonRedAroundPointer() == 0; }, 20000));
    }

    void screenThroughTheScene_data()
    {
        QTest::addColumn<QByteArray>("create");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("display") << QByteArray("obs_tolvo_create_monitor_source")
                                 << QByteArray("MonitorCaptrueSource");
        QTest::newRow("game stand-in") << QByteArray("obs_tolvo_create_game_source")
                                       << QByteArray("GameCaptureSource");
    }

    // The screen sources really show the X screen through the scene.
    void screenThroughTheScene()
    {
        QFETCH(QByteArray, create);
        QFETCH(QByteArray, name);
        TestWindow green(QByteArrayLiteral("Kestrel green window"), 0x00FF00, 100, 100, 400, 300);
        green.raise();
        QCOMPARE(call(create.constData()), 0);
        obs_sceneitem_t *screen = item(name.constData());
        QCOMPARE(obs_sceneitem_get_bounds_type(screen), OBS_BOUNDS_STRETCH);
        obs_source_t *sceneSource = obs_scene_get_source(mainScene());
        const uint32_t w = baseCX(), h = baseCY();
        obs_source_t *capture = obs_sceneitem_get_source(screen);
        QVERIFY(pumpUntil([&] { return obs_source_get_width(capture) > 0; }, 20000));
        const double sx = double(w) / obs_source_get_width(capture), sy = double(h) / obs_source_get_height(capture);
        QImage frame;
        QVERIFY(pumpUntil(
            [&] {
                frame = render(sceneSource, w, h);
                return !frame.isNull() && near(frame.pixel(int(300 * sx), int(250 * sy)), qRgb(0, 255, 0));
            },
            20000));
        QVERIFY(!near(frame.pixel(int(50 * sx), int(50 * sy)), qRgb(0, 255, 0)));
    }

    // A start with desktop audio and microphone switched on in the
    // configuration (initTestCase) puts the PulseAudio captures on channels
    // 1 and 3.
    void firstRunAudioOnItsChannels()
    {
        const struct
        {
            uint32_t channel;
            const char *type;
        } expected[] = {{1, "pulse_output_capture"}, {3, "pulse_input_capture"}};
        for (const auto &e : expected) {
            obs_source_t *source = obs_get_output_source(e.channel);
            QVERIFY2(source, qPrintable(QString::number(e.channel)));
            QCOMPARE(QByteArray(obs_source_get_id(source)), QByteArray(e.type));
            obs_source_release(source);
        }
    }
};

CAPDECK_TEST_MAIN(EngineSourcesTest)
#include "tst_enginesources.moc"
