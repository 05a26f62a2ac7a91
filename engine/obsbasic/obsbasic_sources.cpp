// The one scene, the first-run audio captures and the capture sources.
#include "obsbasic/obsbasic.h"
#include "valueforms.h"

#include "obsapp.h"
#include "obsbasicpreview.h"
#include "obsproperties.h"

#include <util/platform.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

// Fill placement: the whole transform at once, the item bounded by the canvas.
void OBSBasic::FillPlacement(obs_sceneitem_t *item, obs_bounds_type boundsType)
{
    uint32_t baseCX = 0, baseCY = 0;
    GetCanvasSize(baseCX, baseCY);
    blog(LOG_DEBUG, "ovi.base_width:%d, ovi_base.height:%d", int(baseCX), int(baseCY));
    struct obs_transform_info info = {};
    vec2_set(&info.pos, 0.0f, 0.0f);
    info.rot = 0.0f;
    vec2_set(&info.scale, 1.0f, 1.0f);
    info.alignment = OBS_ALIGN_LEFT | OBS_ALIGN_TOP;
    info.bounds_type = boundsType;
    info.bounds_alignment = OBS_ALIGN_CENTER;
    vec2_set(&info.bounds, float(baseCX), float(baseCY));
    obs_sceneitem_set_info(item, &info);
}

// Picture-in-picture: the camera at 0.45 of its size in the canvas's
// bottom-right corner, `inset` pixels inside it.
void OBSBasic::placeCameraInCorner(obs_sceneitem_t *item, double inset)
{
    vec2 scale;
    vec2_set(&scale, 0.45f, 0.45f);
    obs_sceneitem_set_scale(item, &scale);
    const double baseCX = double(config_get_uint(basicConfig, "Video", "BaseCX"));
    const double baseCY = double(config_get_uint(basicConfig, "Video", "BaseCY"));
    vec2 pos;
    vec2_set(&pos, float(baseCX - 0.45 * dshowInputCX - inset), float(baseCY - 0.45 * dshowInputCY - inset));
    obs_sceneitem_set_pos(item, &pos);
}

namespace {
// Drops the source's item from the scene at once, then removes the source.
// obs_source_remove alone leaves the item in the scene until the graphics
// thread prunes it, so a create right after a remove would find the old
// item by name.
void removeFromScene(obs_scene_t *scene, obs_source_t *source)
{
    // The item goes first: removing the source makes the scene drop its
    // items on the graphics thread, which would race a later item removal.
    obs_sceneitem_t *item = scene ? obs_scene_sceneitem_from_source(scene, source) : nullptr;
    if (item) {
        obs_sceneitem_remove(item);
        obs_sceneitem_release(item);
    }
    obs_source_remove(source);
}

void moveToTopByName(obs_scene_t *scene, const char *name)
{
    if (obs_sceneitem_t *item = obs_scene_find_source(scene, name))
        obs_sceneitem_set_order(item, OBS_ORDER_MOVE_TOP);
}
} // namespace

bool OBSBasic::CreateDefaultScene()
{
    blog(LOG_INFO, "===CreateDefaultScene begin=== ");
    obs_scene_t *created = obs_scene_create("default scene");
    if (!created) {
        blog(LOG_ERROR, "Couldn't create scene");
        return false;
    }
    obs_source_t *sceneSource = obs_scene_get_source(created);
    obs_set_output_source(0, sceneSource);
    scene = created;
    signal_handler_t *handler = obs_source_get_signal_handler(sceneSource);
    signalHandlers.emplace_back(
        handler, "item_add",
        [](void *, calldata_t *params) {
            obs_sceneitem_t *item = static_cast<obs_sceneitem_t *>(calldata_ptr(params, "item"));
            vec2 bounds;
            obs_sceneitem_get_bounds(item, &bounds);
            obs_source_t *source = obs_sceneitem_get_source(item);
            blog(LOG_INFO, "bounds:%.2f %.2f", bounds.x, bounds.y);
            blog(LOG_INFO, "xxx size:%d x %d", int(obs_source_get_width(source)), int(obs_source_get_height(source)));
            blog(LOG_INFO, "SceneItemAdded");
        },
        this);
    signalHandlers.emplace_back(
        handler, "item_visible",
        [](void *, calldata_t *params) {
            obs_sceneitem_t *item = static_cast<obs_sceneitem_t *>(calldata_ptr(params, "item"));
            vec2 bounds;
            obs_sceneitem_get_bounds(item, &bounds);
            blog(LOG_INFO, "bounds:%.2f %.2f", bounds.x, bounds.y);
            blog(LOG_INFO, "SceneItemVisible");
        },
        this);
    blog(LOG_INFO, "===CreateDefaultScene done=== ");
    obs_scene_release(created);
    return true;
}

void OBSBasic::CreateFirstRunSources()
{
    struct Kind
    {
        const char *key;
        const char *type;
        const char *name;
        int channel;
    };
    OBSApp *app = OBSApp::getInstance();
    const Kind kinds[] = {{"hasDesktopAudio", app->OutputAudioSource(), "Basic.DesktopDevice1", 1},
                          {"hasInputAudio", app->InputAudioSource(), "Basic.AuxDevice1", 3}};
    for (const Kind &kind : kinds) {
        const bool has = config_get_bool(basicConfig, "Audio", kind.key);
        blog(LOG_DEBUG, "%s:%d", kind.key, has ? 1 : 0);
        if (!has)
            continue;
        blog(LOG_DEBUG, "*****HasAudioDevices");
        obs_properties_t *props = obs_get_source_properties(kind.type);
        blog(LOG_DEBUG, "props:%p", static_cast<void *>(props));
        if (!props)
            continue;
        obs_property_t *devices = obs_properties_get(props, "device_id");
        blog(LOG_DEBUG, "props:%p", static_cast<void *>(devices));
        const size_t count = devices ? obs_property_list_item_count(devices) : 0;
        obs_properties_destroy(props);
        blog(LOG_DEBUG, "count:%ld", long(count));
        if (count >= 1)
            ResetAudioDevice(kind.type, "default", kind.name, kind.channel);
    }
}

bool OBSBasic::CreateMonitorCapture()
{
    blog(LOG_DEBUG, "===CreateMonitorCapture");
    if (monitorCapture) {
        blog(LOG_WARNING, "monitor capture source existed");
        return true;
    }
    OBSSourceAutoRelease source = obs_source_create("display_capture", "MonitorCaptrueSource", nullptr, nullptr);
    if (!source) {
        blog(LOG_ERROR, "Couldn't create monitor_capture source");
        return false;
    }
    obs_sceneitem_t *item = obs_scene_add(scene, source);
    obs_sceneitem_set_visible(item, true);
    FillPlacement(item, OBS_BOUNDS_STRETCH);

    {
        OBSProperties props(source);
        const bool compatibility = config_get_bool(basicConfig, "General", "compatibility");
        blog(LOG_DEBUG, "compatibility:%s", compatibility ? "True" : "False");
        props.SetCompatibility(compatibility);
    }
    blog(LOG_INFO, "monitor_source:%dx%d", int(obs_source_get_width(source)), int(obs_source_get_height(source)));
    monitorCapture = source;
    monitorItem = item;
    RefreshOrder();
    SetCaptureCursor(config_get_bool(basicConfig, "General", "CaptureCursor"));
    blog(LOG_DEBUG, "===CreateMonitorCapture done");
    return true;
}

bool OBSBasic::CreateWindowCapture(int fit)
{
    if (windowCapture) {
        blog(LOG_WARNING, "window capture source existed");
        return true;
    }
    OBSSourceAutoRelease source = obs_source_create("window_capture", "WindowCaptrueSource", nullptr, nullptr);
    if (!source) {
        blog(LOG_ERROR, "Couldn't create window_capture source");
        return false;
    }
    {
        OBSProperties props(source);
        props.SelectWindow(1);
    }
    obs_sceneitem_t *item = obs_scene_add(scene, source);
    obs_sceneitem_set_visible(item, true);
    uint32_t baseCX = 0, baseCY = 0;
    GetCanvasSize(baseCX, baseCY);
    blog(LOG_INFO, "window_source:%dx%d", int(baseCX), int(baseCY));
    windowCapture = source;
    if (fit)
        FillPlacement(item, OBS_BOUNDS_SCALE_INNER);
    RefreshOrder();
    SetCaptureCursor(config_get_bool(basicConfig, "General", "CaptureCursor"));
    return true;
}

bool OBSBasic::CreateGameCapture()
{
    blog(LOG_DEBUG, "===CreateGameCapture===");
    if (gameCapture) {
        blog(LOG_WARNING, "game capture source existed");
        return true;
    }
    OBSSourceAutoRelease source = obs_source_create("game_capture", "GameCaptureSource", nullptr, nullptr);
    if (!source) {
        blog(LOG_ERROR, "Couldn't create game_captrue source");
        return false;
    }
    {
        OBSProperties props(source);
        const bool compatibility = config_get_bool(basicConfig, "General", "compatibility");
        blog(LOG_DEBUG, "compatibility:%s", compatibility ? "True" : "False");
        props.SetSliCompatibility(compatibility);
    }
    obs_sceneitem_t *item = obs_scene_add(scene, source);
    obs_sceneitem_set_visible(item, true);
    FillPlacement(item, OBS_BOUNDS_STRETCH);
    blog(LOG_INFO, "game_source:%dx%d", int(obs_source_get_width(source)), int(obs_source_get_height(source)));
    gameCapture = source;
    RefreshOrder();
    SetCaptureCursor(config_get_bool(basicConfig, "General", "CaptureCursor"));
    blog(LOG_DEBUG, "===CreateGameCapture done===");
    return true;
}

bool OBSBasic::CreateAirplaySource()
{
    blog(LOG_DEBUG, "===CreateAirplaySource===");
    if (airplaySource) {
        blog(LOG_WARNING, "airplay source existed");
        SetSourceVisible("AirplaySource", true);
        return true;
    }
    OBSSourceAutoRelease source = obs_source_create("xindawn_source", "AirplaySource", nullptr, nullptr);
    if (!source) {
        blog(LOG_ERROR, "Couldn't create xindawn_sourde source");
        return false;
    }
    { OBSProperties props(source); }
    obs_sceneitem_t *item = obs_scene_add(scene, source);
    obs_sceneitem_set_visible(item, true);
    FillPlacement(item, OBS_BOUNDS_SCALE_INNER);
    blog(LOG_INFO, "airplay_source:%dx%d", int(obs_source_get_width(source)), int(obs_source_get_height(source)));
    airplaySource = source;
    RefreshOrder();
    obs_source_set_monitoring_type(source, OBS_MONITORING_TYPE_MONITOR_ONLY);
    blog(LOG_DEBUG, "===CreateAirplayCapture done===");
    return true;
}

bool OBSBasic::CreateDshowInput()
{
    blog(LOG_DEBUG, "===CreateDshowInput start===");
    if (dshowInput) {
        blog(LOG_WARNING, "dshow_input source existed");
        return true;
    }
    OBSSourceAutoRelease source = obs_source_create("av_capture_input", "DshowInputSource", nullptr, nullptr);
    if (!source) {
        blog(LOG_ERROR, "Couldn't create %s source", "av_capture_input");
        return false;
    }
    {
        OBSProperties props(source);
        if (props.GetDeviceCount() == 0) {
            blog(LOG_ERROR, "no usable video device exists");
            return false;
        }
        if (!props.IsDshowDeviceUsable(dshowDeviceIndex)) {
            blog(LOG_INFO, "device %d unusable", dshowDeviceIndex);
            if (dshowDeviceIndex < props.GetDeviceCount() - 1) {
                dshowDeviceIndex++;
                blog(LOG_INFO, "try next device:%d", dshowDeviceIndex);
                if (!props.IsDshowDeviceUsable(dshowDeviceIndex)) {
                    blog(LOG_INFO, "next device %d unusable", dshowDeviceIndex);
                    return false;
                }
            }
        }
        props.SelectVideoDeviceId(dshowDeviceIndex);
        props.SetResType(1);
        props.ReloadProperties();
        props.SetResolution(640, 480);
        props.ReloadProperties();
        props.GetResolution(dshowInputCX, dshowInputCY);
        blog(LOG_DEBUG, "dshowInputSize:%dx%d", dshowInputCX, dshowInputCY);
    }

    obs_sceneitem_t *item = obs_scene_add(scene, source);
    obs_sceneitem_set_visible(item, true);
    if (cameraMode == 1) {
        placeCameraInCorner(item, 1.0);
        if (mainPreview)
            mainPreview->AddDropItem(0, item);
    } else {
        FillPlacement(item, OBS_BOUNDS_SCALE_INNER);
        RefreshOrder();
    }
    dshowInput = source;
    dshowItem = item;
    blog(LOG_DEBUG, "===CreateDshowInput done===");
    return true;
}

bool OBSBasic::CreateImageSource()
{
    const int baseCX = int(config_get_uint(basicConfig, "Video", "BaseCX"));
    const int baseCY = int(config_get_uint(basicConfig, "Video", "BaseCY"));
    return createLogo(1.0f, baseCX, baseCY, true);
}

bool OBSBasic::CreateImageSource(int cx, int cy)
{
    return createLogo(float(double(std::min(cx, cy)) / 1080.0), cx, cy, false);
}

// The two logo forms differ only in the item's scale, the size the filter
// places against, and whether the source's size is reported.
bool OBSBasic::createLogo(float scale, int cx, int cy, bool reportSize)
{
    blog(LOG_DEBUG, "image_source begin============");
    if (logoImage) {
        blog(LOG_WARNING, "image_source existed");
        return true;
    }
    OBSSourceAutoRelease source = obs_source_create("image_source", "LogoImageSource", nullptr, nullptr);
    if (!source) {
        blog(LOG_ERROR, "Couldn't create image_source source");
        return false;
    }
    obs_sceneitem_t *item = obs_scene_add(scene, source);
    obs_sceneitem_set_visible(item, true);
    blog(LOG_DEBUG, "image cx:%d cy:%d", cx, cy);
    vec2 itemScale;
    vec2_set(&itemScale, scale, scale);
    obs_sceneitem_set_scale(item, &itemScale);
    if (reportSize)
        blog(LOG_INFO, "img_source:%dx%d", int(obs_source_get_base_width(source)),
             int(obs_source_get_base_height(source)));
    logoImage = source;
    logoItem = item;
    createLogoFilter(scale, cx, cy);
    return true;
}

void OBSBasic::createLogoFilter(double scale, int baseCX, int baseCY)
{
    OBSSourceAutoRelease filter = obs_source_create("switch_filter", "ImageSwitchFilter", nullptr, nullptr);
    if (!filter) {
        blog(LOG_ERROR, "Couldn't create switch_filter source");
        return;
    }
    const int outputCX = int(config_get_uint(basicConfig, "Video", "OutputCX"));
    const int outputCY = int(config_get_uint(basicConfig, "Video", "OutputCY"));
    const int xMargin = outputCX * 6 / 320;
    const int yMargin = outputCY * 7 / 240;
    blog(LOG_DEBUG, "logo x_margin:%d, y_margin:%d", xMargin, yMargin);
    OBSDataAutoRelease settings = obs_data_create();
    obs_data_set_int(settings, "interval", 30);
    obs_data_set_double(settings, "scale", scale);
    obs_data_set_int(settings, "base_cx", baseCX);
    obs_data_set_int(settings, "base_cy", baseCY);
    obs_data_set_int(settings, "x_margin", xMargin);
    obs_data_set_int(settings, "y_margin", yMargin);
    obs_source_update(filter, settings);
    obs_source_filter_add(logoImage, filter);
    logoSwitchFilter = filter;
}

int OBSBasic::SetSourceSetting(obs_source_t *source, const char *key, const char *value, int type)
{
    OBSDataAutoRelease settings = obs_source_get_settings(source);
    if (!settings) {
        blog(LOG_WARNING, "[OBSAPI] setting is NULL");
        return -1;
    }
    blog(LOG_DEBUG, "[OBSAPI] SetSourceSetting[%s]: [%s]", key, value);
    switch (type) {
    case SETTING_STRING:
        obs_data_set_string(settings, key, value);
        break;
    case SETTING_INT: {
        int v;
        if (ParseInt(value, &v))
            obs_data_set_int(settings, key, v);
        else
            blog(LOG_DEBUG, "[OBSAPI] ERROR: Property format validation fail: %s", value);
        break;
    }
    case SETTING_FLOAT: {
        float v;
        if (ParseFields(value, '\0', {&v}) == 1)
            obs_data_set_double(settings, key, double(v));
        else
            blog(LOG_DEBUG, "[OBSAPI] ERROR: Property format validation fail: %s", value);
        break;
    }
    case SETTING_BOOL: {
        int v;
        if (ParseInt(value, &v))
            obs_data_set_bool(settings, key, v != 0);
        else
            blog(LOG_DEBUG, "[OBSAPI] ERROR: Property format validation fail: %s", value);
        break;
    }
    default:
        blog(LOG_WARNING, "[OBSAPI] set key FAIL: unknow value_type[%d]", type);
        break;
    }
    obs_source_update(source, settings);
    return 0;
}

void OBSBasic::RefreshOrder()
{
    if (!scene)
        return;
    if (monitorCapture)
        moveToTopByName(scene, "MonitorCaptrueSource");
    if (windowCapture)
        moveToTopByName(scene, "WindowCaptrueSource");
    if (gameCapture)
        moveToTopByName(scene, "GameCaptureSource");
    if (airplaySource)
        moveToTopByName(scene, "AirplaySource");
    if (dshowInput)
        moveToTopByName(scene, "DshowInputSource");
    for (const auto &entry : imageOverlays)
        moveToTopByName(scene, entry.second->sourceName.c_str());
    for (const auto &entry : textOverlays)
        moveToTopByName(scene, entry.second->sourceName.c_str());
    if (logoImage)
        moveToTopByName(scene, "LogoImageSource");
}

void OBSBasic::SetCaptureCursor(bool on)
{
    config_set_bool(basicConfig, "General", "CaptureCursor", on);
    auto setBool = [](obs_source_t *source, const char *key, bool value) {
        OBSDataAutoRelease settings = obs_source_get_settings(source);
        obs_data_set_bool(settings, key, value);
        obs_source_update(source, settings);
    };
    if (monitorCapture)
        setBool(monitorCapture, "show_cursor", on);
    if (gameCapture)
        setBool(gameCapture, "show_cursor", on);
    if (windowCapture) {
        OBSDataAutoRelease settings = obs_source_get_settings(windowCapture);
        obs_data_set_bool(settings, "cursor", on);
        obs_data_set_bool(settings, "client_area", false);
        obs_source_update(windowCapture, settings);
    }
    SaveConfig();
}

void OBSBasic::SetSourceVisible(const char *name, bool visible)
{
    blog(LOG_DEBUG, "SetSourceVisible:%s, visible:%d", name, visible ? 1 : 0);
    if (obs_sceneitem_t *item = scene ? obs_scene_find_source(scene, name) : nullptr)
        obs_sceneitem_set_visible(item, visible);
}

void OBSBasic::RemoveMonitorCapture()
{
    if (!monitorCapture)
        return;
    removeFromScene(scene, monitorCapture);
    monitorCapture = nullptr;
    if (mainPreview)
        mainPreview->RemoveDropItem(100);
    monitorItem = nullptr;
}

void OBSBasic::RemoveWindowCapture()
{
    if (!windowCapture)
        return;
    removeFromScene(scene, windowCapture);
    windowCapture = nullptr;
}

void OBSBasic::RemoveGameCapture()
{
    if (!gameCapture)
        return;
    removeFromScene(scene, gameCapture);
    gameCapture = nullptr;
}

void OBSBasic::RemoveDshowInput()
{
    if (!dshowInput)
        return;
    removeFromScene(scene, dshowInput);
    dshowInput = nullptr;
    if (mainPreview)
        mainPreview->RemoveDropItem(0);
    dshowItem = nullptr;
}

void OBSBasic::RemoveImageSource()
{
    if (!logoImage)
        return;
    removeFromScene(scene, logoImage);
    logoImage = nullptr;
    logoSwitchFilter = nullptr;
    logoItem = nullptr;
}

// The receiver keeps running; it is only hidden until shown again.
void OBSBasic::RemoveAirplaySource()
{
    if (!airplaySource)
        return;
    blog(LOG_DEBUG, "before remove airlpay_source");
    SetSourceVisible("AirplaySource", false);
    blog(LOG_DEBUG, "after remove airplay_source");
}

void OBSBasic::RemoveAllSources()
{
    RemoveWindowCapture();
    if (monitorCapture) {
        removeFromScene(scene, monitorCapture);
        monitorCapture = nullptr;
    }
    monitorItem = nullptr;
    RemoveGameCapture();
    if (dshowInput) {
        removeFromScene(scene, dshowInput);
        dshowInput = nullptr;
    }
    dshowItem = nullptr;
    RemoveImageSource();
    if (airplaySource) {
        removeFromScene(scene, airplaySource);
        airplaySource = nullptr;
    }
    for (auto *overlays : {&imageOverlays, &textOverlays}) {
        for (const auto &entry : *overlays) {
            if (obs_sceneitem_t *item = scene ? obs_scene_find_source(scene, entry.second->sourceName.c_str()) : nullptr)
                removeFromScene(scene, obs_sceneitem_get_source(item));
        }
        overlays->clear();
    }
}
