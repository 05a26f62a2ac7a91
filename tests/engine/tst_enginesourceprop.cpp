// The source property setter through obs_tolvo_set_source_property, read
// back from libobs: item transform keys, renaming, font and settings keys,
// and the refusals.
#include "enginelibrary.h"
#include "testmain.h"
#include "testpaths.h"

#include <obs.h>
#include <graphics/matrix4.h>
#include <graphics/vec3.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include <cfloat>

namespace {
QString readLog()
{
    const QString dir = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/tolvo-recorder/logs/");
    const QStringList files = QDir(dir).entryList(QDir::Files, QDir::Name);
    if (files.isEmpty())
        return QString();
    QFile f(dir + files.last());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

bool firstScene(void *param, obs_source_t *source)
{
    *static_cast<obs_scene_t **>(param) = obs_scene_from_source(source);
    return false;
}

// The engine's one scene.
obs_scene_t *engineScene()
{
    obs_scene_t *scene = nullptr;
    obs_enum_scenes(firstScene, &scene);
    return scene;
}

QRectF box(obs_sceneitem_t *item)
{
    obs_sceneitem_force_update_transform(item);
    matrix4 m;
    obs_sceneitem_get_box_transform(item, &m);
    float minX = FLT_MAX, minY = FLT_MAX, maxX = -FLT_MAX, maxY = -FLT_MAX;
    for (const QPointF &c : {QPointF(0, 0), QPointF(1, 0), QPointF(0, 1), QPointF(1, 1)}) {
        vec3 p, out;
        vec3_set(&p, float(c.x()), float(c.y()), 0.0f);
        vec3_transform(&out, &p, &m);
        minX = qMin(minX, out.x);
        minY = qMin(minY, out.y);
        maxX = qMax(maxX, out.x);
        maxY = qMax(maxY, out.y);
    }
    return QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
}

bool near(double a, double b)
{
    return qAbs(a - b) < 0.01;
}

bool nearPoint(const QPointF &a, const QPointF &b)
{
    return near(a.x(), b.x()) && near(a.y(), b.y());
}

QPointF pos(obs_sceneitem_t *item)
{
    vec2 p;
    obs_sceneitem_get_pos(item, &p);
    return QPointF(p.x, p.y);
}

QPointF scale(obs_sceneitem_t *item)
{
    vec2 s;
    obs_sceneitem_get_scale(item, &s);
    return QPointF(s.x, s.y);
}

void reset(obs_sceneitem_t *item)
{
    obs_transform_info info = {};
    vec2_set(&info.scale, 1.0f, 1.0f);
    info.alignment = OBS_ALIGN_LEFT | OBS_ALIGN_TOP;
    obs_sceneitem_set_info(item, &info);
    obs_sceneitem_force_update_transform(item);
}
} // namespace

class EngineSourcePropertyTest : public QObject
{
    Q_OBJECT

private:
    EngineLibrary engine;
    obs_source_t *image = nullptr; // 200 x 100, added to the engine's scene by the test
    obs_source_t *other = nullptr; // a second source whose name is taken
    obs_sceneitem_t *item = nullptr;

    int set(const char *source, const char *key, const char *value, int type = 0)
    {
        return engine.fn<int (*)(const char *, const char *, const char *, int, const char *)>(
            "obs_tolvo_set_source_property")(source, key, value, type, "test");
    }
    int set(const char *key, const char *value, int type = 0) { return set("PropImage", key, value, type); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(engine.isLoaded(), qPrintable(engine.error()));
        QCOMPARE(set("PropImage", "_visible", "1"), -1); // not started
        QCOMPARE(engine.startup(), 0);

        QImage picture(200, 100, QImage::Format_RGB32);
        picture.fill(Qt::green);
        const QString path = CapdeckTest::testDir() + QStringLiteral("/prop.png");
        QVERIFY(picture.save(path));
        obs_data_t *settings = obs_data_create();
        obs_data_set_string(settings, "file", path.toUtf8().constData());
        image = obs_source_create("image_source", "PropImage", settings, nullptr);
        obs_data_release(settings);
        QVERIFY(image);
        QTRY_COMPARE_WITH_TIMEOUT(obs_source_get_width(image), 200u, 20000);
        other = obs_source_create("image_source", "TakenName", nullptr, nullptr);
        QVERIFY(other);
        obs_scene_t *scene = engineScene();
        QVERIFY(scene);
        item = obs_scene_add(scene, image);
        QVERIFY(item);
        obs_scene_add(scene, other);
    }

    void cleanupTestCase()
    {
        obs_source_remove(image);
        obs_source_release(image);
        obs_source_remove(other);
        obs_source_release(other);
        engine.shutdown();
    }

    void init() { reset(item); }

    void refusals()
    {
        QCOMPARE(set("NoSuchSource", "_visible", "1"), -1);
        QVERIFY(readLog().contains(QStringLiteral("[OBSAPI] SetSourceProperty: getSceneItem Fail")));
        QCOMPARE(set(nullptr, "_visible", "1"), -1);
        QCOMPARE(set("PropImage", "", "1"), -1);
        QCOMPARE(set("PropImage", nullptr, "1"), -1);
        QCOMPARE(set("PropImage", "_visible", nullptr), -1);
        QVERIFY(readLog().contains(QStringLiteral("[OBSAPI] ERROR: key or val is empty")));
        QVERIFY(readLog().contains(QStringLiteral("[OBSAPI] SetSourceProperty[test]: [NoSuchSource] [_visible] [1]")));
        QVERIFY(obs_sceneitem_visible(item));
    }

    void simpleItemKeys()
    {
        QCOMPARE(set("_visible", "0"), 0);
        QVERIFY(!obs_sceneitem_visible(item));
        QCOMPARE(set("_visible", "1"), 0);
        QVERIFY(obs_sceneitem_visible(item));

        QCOMPARE(set("_position", "12.5|7.25"), 0);
        QCOMPARE(pos(item), QPointF(12.5, 7.25));
        QCOMPARE(set("_position", "3"), 0); // one number: unchanged
        QCOMPARE(pos(item), QPointF(12.5, 7.25));

        QCOMPARE(set("_scale", "2|0.5"), 0);
        QCOMPARE(scale(item), QPointF(2, 0.5));

        QCOMPARE(set("_rot", "45"), 0);
        QCOMPARE(obs_sceneitem_get_rot(item), 45.0f);
        QCOMPARE(pos(item), QPointF(12.5, 7.25));

        QCOMPARE(set("_crop", "1|2|3|4"), 0);
        obs_sceneitem_crop crop;
        obs_sceneitem_get_crop(item, &crop);
        QCOMPARE(QList<int>({crop.left, crop.right, crop.top, crop.bottom}), QList<int>({1, 2, 3, 4}));
        QCOMPARE(set("_crop", "0|0|0|0"), 0);

        QCOMPARE(set("_alignment", "9"), 0);
        QCOMPARE(obs_sceneitem_get_alignment(item), 9u);
        QCOMPARE(set("_lock", "1"), 0);
        QVERIFY(obs_sceneitem_locked(item));
        QCOMPARE(set("_lock", "0"), 0);
        QVERIFY(!obs_sceneitem_locked(item));

        QCOMPARE(set("_volume", "0.5"), 0);
        QCOMPARE(obs_source_get_volume(image), 0.5f);
        QCOMPARE(set("_volume", "loud"), 0);
        QCOMPARE(obs_source_get_volume(image), 0.5f);
    }

    void orderMovesTheItem()
    {
        QCOMPARE(set("_order", "3"), 0); // to bottom
        obs_scene_t *scene = engineScene();
        obs_sceneitem_t *bottom = nullptr;
        obs_scene_enum_items(
            scene,
            [](obs_scene_t *, obs_sceneitem_t *it, void *p) {
                *static_cast<obs_sceneitem_t **>(p) = it;
                return false;
            },
            &bottom);
        QCOMPARE(bottom, item);
        QCOMPARE(set("_order", "2"), 0); // to top
        obs_scene_enum_items(
            scene,
            [](obs_scene_t *, obs_sceneitem_t *it, void *p) {
                *static_cast<obs_sceneitem_t **>(p) = it;
                return true;
            },
            &bottom);
        QCOMPARE(bottom, item);
    }

    // Rotation wraps once and keeps the box's top-left corner.
    void rotateKeepsTopLeft_data()
    {
        QTest::addColumn<float>("start");
        QTest::addColumn<QString>("delta");
        QTest::addColumn<float>("result");
        QTest::newRow("300 + 90") << 300.0f << "90" << 30.0f;
        QTest::newRow("-300 - 90") << -300.0f << "-90" << -30.0f;
        QTest::newRow("0 + 45") << 0.0f << "45" << 45.0f;
        QTest::newRow("10 + 350 wraps to 0") << 10.0f << "350" << 0.0f;
    }

    void rotateKeepsTopLeft()
    {
        QFETCH(float, start);
        QFETCH(QString, delta);
        QFETCH(float, result);
        vec2 p;
        vec2_set(&p, 500.0f, 300.0f);
        obs_sceneitem_set_pos(item, &p);
        obs_sceneitem_set_rot(item, start);
        const QPointF topLeft = box(item).topLeft();
        QCOMPARE(set("_rotate", delta.toUtf8().constData()), 0);
        QVERIFY(qAbs(obs_sceneitem_get_rot(item) - result) < 0.001f);
        QVERIFY2(nearPoint(box(item).topLeft(), topLeft),
                 qPrintable(QStringLiteral("%1,%2").arg(box(item).left()).arg(box(item).top())));
    }

    void flipKeepsTheBox()
    {
        vec2 p;
        vec2_set(&p, 100.0f, 50.0f);
        obs_sceneitem_set_pos(item, &p);
        const QRectF before = box(item);
        QCOMPARE(set("_flip", "1"), 0);
        QCOMPARE(scale(item), QPointF(-1, 1));
        QVERIFY(nearPoint(box(item).topLeft(), before.topLeft()));
        QVERIFY(nearPoint(box(item).bottomRight(), before.bottomRight()));
        QCOMPARE(set("_flip", "0"), 0);
        QCOMPARE(scale(item), QPointF(-1, -1));
        QVERIFY(nearPoint(box(item).topLeft(), before.topLeft()));

        const QPointF where = pos(item);
        QCOMPARE(set("_flip", "2"), -1);
        QCOMPARE(scale(item), QPointF(-1, -1));
        QCOMPARE(pos(item), where);
    }

    void centreToScene_data()
    {
        QTest::addColumn<float>("rotation");
        QTest::addColumn<QString>("itemScale");
        QTest::newRow("plain") << 0.0f << "1|1";
        QTest::newRow("rotated") << 90.0f << "1|1";
        QTest::newRow("scaled and flipped") << 30.0f << "-2|0.5";
    }

    void centreToScene()
    {
        QFETCH(float, rotation);
        QFETCH(QString, itemScale);
        obs_sceneitem_set_rot(item, rotation);
        QCOMPARE(set("_scale", itemScale.toUtf8().constData()), 0);
        QCOMPARE(set("_center_to_scene", ""), 0);
        // The canvas is 1920 x 1080.
        QVERIFY(nearPoint(box(item).center(), QPointF(960, 540)));
        if (rotation == 0.0f)
            QCOMPARE(pos(item), QPointF(860, 490));
    }

    void fitAndBounds()
    {
        vec2 p;
        vec2_set(&p, 33.0f, 44.0f);
        obs_sceneitem_set_pos(item, &p);
        obs_sceneitem_set_rot(item, 20.0f);
        QCOMPARE(set("_fit_to_screen", "2"), 0);
        obs_transform_info info;
        obs_sceneitem_get_info(item, &info);
        QCOMPARE(QPointF(info.pos.x, info.pos.y), QPointF(0, 0));
        QCOMPARE(info.rot, 0.0f);
        QCOMPARE(QPointF(info.scale.x, info.scale.y), QPointF(1, 1));
        QCOMPARE(info.alignment, uint32_t(OBS_ALIGN_LEFT | OBS_ALIGN_TOP));
        QCOMPARE(info.bounds_type, OBS_BOUNDS_SCALE_INNER);
        QCOMPARE(info.bounds_alignment, uint32_t(OBS_ALIGN_CENTER));
        QCOMPARE(QPointF(info.bounds.x, info.bounds.y), QPointF(1920, 1080));

        QCOMPARE(set("_bounds", "1|4|300|200"), 0);
        obs_sceneitem_get_info(item, &info);
        QCOMPARE(info.bounds_type, OBS_BOUNDS_STRETCH);
        QCOMPARE(info.bounds_alignment, 4u);
        QCOMPARE(QPointF(info.bounds.x, info.bounds.y), QPointF(300, 200));
        // Only a type: alignment 0 and a 1 x 1 bounds size.
        QCOMPARE(set("_bounds", "2"), 0);
        obs_sceneitem_get_info(item, &info);
        QCOMPARE(info.bounds_type, OBS_BOUNDS_SCALE_INNER);
        QCOMPARE(info.bounds_alignment, 0u);
        QCOMPARE(QPointF(info.bounds.x, info.bounds.y), QPointF(1, 1));
        QCOMPARE(set("_bounds", "none"), 0);
        obs_sceneitem_get_info(item, &info);
        QCOMPARE(info.bounds_type, OBS_BOUNDS_SCALE_INNER);
    }

    void rename()
    {
        QCOMPARE(set("_rename", "TakenName"), -1);
        QCOMPARE(QString::fromUtf8(obs_source_get_name(image)), QStringLiteral("PropImage"));
        QVERIFY(readLog().contains(QStringLiteral("[OBSAPI] ERROR: new_name [TakenName] existed")));

        QCOMPARE(set("_rename", "Renamed"), 0);
        QCOMPARE(QString::fromUtf8(obs_source_get_name(image)), QStringLiteral("Renamed"));
        QCOMPARE(set("PropImage", "_visible", "1"), -1);
        QCOMPARE(set("Renamed", "_rename", "PropImage"), 0);
        QCOMPARE(QString::fromUtf8(obs_source_get_name(image)), QStringLiteral("PropImage"));
    }

    void fontKeys()
    {
        QCOMPARE(set("_font_face", "DejaVu Sans\nsecond line"), 0);
        QCOMPARE(set("_font_size", "32"), 0);
        QCOMPARE(set("_font_flags", "bold"), 0);
        QVERIFY(readLog().contains(QStringLiteral("[OBSAPI] ERROR: Property format validation fail: bold")));
        obs_data_t *settings = obs_source_get_settings(image);
        obs_data_t *font = obs_data_get_obj(settings, "font");
        QVERIFY(font);
        QCOMPARE(QString::fromUtf8(obs_data_get_string(font, "face")), QStringLiteral("DejaVu Sans"));
        QCOMPARE(obs_data_get_int(font, "size"), 32);
        QVERIFY(!obs_data_has_user_value(font, "flags"));
        QCOMPARE(set("_font_flags", "3"), 0);
        obs_data_release(font);
        font = obs_data_get_obj(settings, "font");
        QCOMPARE(obs_data_get_int(font, "flags"), 3);
        obs_data_release(font);
        obs_data_release(settings);
    }

    void settingsKeys()
    {
        QCOMPARE(set("custom_text", "abc", 0), 0);
        QCOMPARE(set("custom_int", "12", 1), 0);
        QCOMPARE(set("custom_int", "twelve", 1), 0);
        QVERIFY(readLog().contains(QStringLiteral("[OBSAPI] ERROR: Property format validation fail: twelve")));
        QCOMPARE(set("custom_float", "1.5", 2), 0);
        QCOMPARE(set("custom_bool", "1", 3), 0);
        QCOMPARE(set("custom_other", "1", 9), 0);
        QVERIFY(readLog().contains(QStringLiteral("[OBSAPI] set key FAIL: unknow value_type[9]")));

        obs_data_t *settings = obs_source_get_settings(image);
        QCOMPARE(QString::fromUtf8(obs_data_get_string(settings, "custom_text")), QStringLiteral("abc"));
        QCOMPARE(obs_data_get_int(settings, "custom_int"), 12);
        QCOMPARE(obs_data_get_double(settings, "custom_float"), 1.5);
        QVERIFY(obs_data_get_bool(settings, "custom_bool"));
        QVERIFY(!obs_data_has_user_value(settings, "custom_other"));
        obs_data_release(settings);
    }
};

CAPDECK_TEST_MAIN(EngineSourcePropertyTest)
#include "tst_enginesourceprop.moc"
