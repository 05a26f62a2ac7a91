// Engine object: construction, initialisation order, display watch and
// destruction order.
#include "obsbasic/obsbasic.h"
#include "valueforms.h"

#include "canvasactivity.h"
#include "obsapp.h"
#include "obsbasicpreview.h"
#include "obsbasicdisplay.h"
#include "obsbasicsettings.h"
#include "outputs/basicoutputhandler.h"
#include "outputs/imageoutputhandler.h"
#include "platform.h"
#include "enginemodules.h"
#include "videoconversion.h"
#include "volcontrol.h"

#include <obs-nix-platform.h>
#include <util/profiler.hpp>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>

OBSBasic::OBSBasic() : canvasActivity(std::make_unique<CanvasActivity>())
{
    canvasActivity->setApply([this] { return ApplyCanvas(); });
}

OBSBasic::~OBSBasic()
{
    obs_hotkey_set_callback_routing_func(nullptr, nullptr);
    ClearHotkeys();
    hotkeySettings.reset();
    std::unique_ptr<BasicOutputHandler> last;
    {
        std::lock_guard<std::mutex> lock(handlerLock);
        last = std::move(outputHandler);
    }
    RetireHandler(std::move(last));
    // A handler libobs never ended is left to the process's end: its
    // destruction would wait for that end forever.
    for (std::unique_ptr<BasicOutputHandler> &h : endingHandlers)
        (void)h.release();
    endingHandlers.clear();
    ClearSceneData();
    textOverlays.clear();
    imageOverlays.clear();

    for (OBSBasicDisplay *display : std::as_const(viewDisplays))
        delete display;
    viewDisplays.clear();
    if (mainDisplay) {
        obs_display_remove_draw_callback(mainDisplay, OBSBasic::RenderMain, this);
        obs_display_destroy(mainDisplay);
        mainDisplay = nullptr;
    }
    // After the main display: its draw callback asks it for the parked scene.
    canvasActivity.reset();
    mainPreview.reset();

    if (outlineBox) {
        obs_enter_graphics();
        for (gs_vertbuffer_t *vb : {outlineBox, edgeLeft, edgeTop, edgeRight, edgeBottom, handleCircle})
            gs_vertexbuffer_destroy(vb);
        obs_leave_graphics();
    }

    service = nullptr;
    serviceSettings = nullptr;

    StopImage();
    imageHandler.reset();
    thumbnailBusy = false;

    SaveConfig();

    {
        // Released outside the lock, as the deactivation handler does: a
        // source's last release waits for libobs, whose threads may be in
        // that handler waiting for the lock.
        std::vector<std::unique_ptr<VolControl>> released;
        {
            std::lock_guard<std::mutex> lock(volControlsLock);
            released.swap(volControls);
        }
    }
    if (basicConfig) {
        config_close(basicConfig);
        basicConfig = nullptr;
    }
    for (OBSSignal &signal : signalHandlers)
        signal.Disconnect();
    signalHandlers.clear();
}

bool OBSBasic::OBSInit()
{
    blog(LOG_INFO, "===OBSInit===");
    recordingStarted = false;
    videoResetPending = false;
    audioResetPending = false;
    outputsResetPending = false;

    if (!InitBasicConfig()) {
        blog(LOG_ERROR, "InitBasicConfig errror");
        return false;
    }
    if (!ResetAudio()) {
        blog(LOG_ERROR, "Failed to initialize audio");
        return false;
    }
    // The road of the canvas's conversion follows the renderer. A context of
    // our own tells it before libobs's graphics start, so the first reset
    // takes the right road; libobs's own context has the last word.
    const std::string probed = VideoConversion::probeRendererName(obs_get_nix_platform_display());
    cpuConversion = VideoConversion::onCpu(probed);
    // The modules' libraries are mapped while libobs compiles its effects.
    ModulePreload preload;
    if (ResetVideo() != OBS_VIDEO_SUCCESS) {
        blog(LOG_ERROR, "Failed to initialize video:  Unspecified error");
        return false;
    }
    const std::string renderer = VideoConversion::rendererName();
    const bool cpu = VideoConversion::onCpu(renderer);
    blog(LOG_INFO, "OBSBasic::OBSInit renderer '%s' (before the graphics: '%s'): the canvas is converted on the %s",
         renderer.c_str(), probed.c_str(), cpu ? "CPU" : "GPU");
    if (cpu != cpuConversion) {
        cpuConversion = cpu;
        if (ResetVideo() != OBS_VIDEO_SUCCESS) {
            blog(LOG_ERROR, "Failed to initialize video:  Unspecified error");
            return false;
        }
    }

    InitHotkeys();
    InitOBSCallbacks();

    char path[512];
    const std::string pluginPrefix = GetPrefix("plugins/%module%");
    if (GetConfigPath(path, sizeof(path), pluginPrefix.c_str()) > 0) {
        blog(LOG_INFO, "AddExtraModulePaths:%s", path);
        const std::string bin = std::string(path) + "/bin";
        const std::string data = std::string(path) + "/data";
        obs_add_module_path(bin.c_str(), data.c_str());
        ownModulePath = path;
    }

    blog(LOG_INFO, "---------------------------------");
    LoadEngineModules(ownModulePath);
    preload.release();
    blog(LOG_INFO, "---------------------------------");
    obs_log_loaded_modules();
    blog(LOG_INFO, "---------------------------------");
    obs_post_load_modules();
    RegisterEngineTypes();

    if (!InitService()) {
        blog(LOG_ERROR, "Failed to initialize service");
        return false;
    }

    ResetOutputs();
    {
        std::lock_guard<std::mutex> lock(handlerLock);
        if (!outputHandler)
            return false;
    }

    CreateHotkeys();

    // Bindings collected only to report how many hotkey ids exist.
    std::map<obs_hotkey_id, size_t> bindings;
    obs_enum_hotkey_bindings(
        [](void *data, size_t, obs_hotkey_binding_t *binding) {
            auto &map = *static_cast<std::map<obs_hotkey_id, size_t> *>(data);
            map[obs_hotkey_binding_get_hotkey_id(binding)]++;
            return true;
        },
        &bindings);
    blog(LOG_DEBUG, "@@@key size:%ld", static_cast<long>(bindings.size()));
    hotkeySettings = std::make_unique<OBSBasicSettings>(this);

    CreateFirstRunSources();
    if (!CreateDefaultScene()) {
        blog(LOG_ERROR, "Create default scene error");
        return false;
    }

    blog(LOG_DEBUG, "============set priority:%s", "High");
    blog(LOG_DEBUG, "============set priority:%s %s", "High", "false");

    InitPrimitives();

    hotkeySettings->SetHotkeys(1, 0, "OBSBasic.LeftClick");
    hotkeySettings->SetHotkeys(2, 0, "OBSBasic.RightClick");
    hotkeySettings->SaveHotkeySettings();

    blog(LOG_INFO, "===OBSInit done===");
    return true;
}

void OBSBasic::MoveQtObjectsTo(QThread *thread)
{
    if (canvasActivity)
        canvasActivity->moveToThread(thread);
}

bool OBSBasic::InitService()
{
    ProfileScope("OBSBasic::InitService");

    blog(LOG_INFO, "list all service name");
    const char *id;
    for (size_t i = 0; obs_enum_service_types(i, &id); i++)
        blog(LOG_INFO, "service name: %s", obs_service_get_display_name(id));

    OBSServiceAutoRelease created = obs_service_create("rtmp_common", "default_service", nullptr, nullptr);
    if (!created) {
        blog(LOG_ERROR, "create service failed");
        return false;
    }
    service = created.Get();

    OBSDataAutoRelease settings = obs_data_create();
    if (!settings) {
        blog(LOG_ERROR, "create settings failed");
        return false;
    }
    serviceSettings = settings.Get();
    return true;
}

void OBSBasic::OnTimer(int)
{
    if (canvasActivity)
        canvasActivity->check();
    int cx = 0, cy = 0;
    GetMonitorSize(&cx, &cy);
    if (cx == mainDisplayCX && cy == mainDisplayCY)
        return;

    blog(LOG_DEBUG, "monitor size:%dx%d->%dx%d", mainDisplayCX, mainDisplayCY, cx, cy);
    RefreshSence();

    blog(LOG_DEBUG, "recordMode:%d, cropParam:%s", recordMode, cropZoneMargin.c_str());
    // A kept size of 0 cannot be scaled from; the margins stay as they are then.
    if (recordMode == 2 && !cropZoneMargin.empty() && mainDisplayCX > 0 && mainDisplayCY > 0) {
        int m[4];
        if (ParseInts(cropZoneMargin.c_str(), ':', m, 4)) {
            const float sx = float(cx) / float(mainDisplayCX);
            const float sy = float(cy) / float(mainDisplayCY);
            // Clamped: a margin near INT_MAX scaled up does not fit an int.
            auto scaled = [](int v, float f) {
                return int(std::clamp(double(float(v) * f), double(INT_MIN), double(INT_MAX)));
            };
            const int left = scaled(m[0], sx);
            const int right = scaled(m[1], sx);
            const int top = scaled(m[2], sy);
            const int bottom = scaled(m[3], sy);
            char text[64];
            snprintf(text, sizeof(text), "%d:%d:%d:%d", left, right, top, bottom);
            cropZoneMargin = text;
            SetCropZoneMargin(left, right, top, bottom);
        } else {
            blog(LOG_WARNING, "error, CropZoneMargin format is left:right:top:bottom");
        }
    }
    mainDisplayCX = cx;
    mainDisplayCY = cy;
}

void OBSBasic::RefreshSence()
{
    blog(LOG_DEBUG, "===RefreshSence===");
    const bool hadMonitor = monitorCapture != nullptr;
    const bool hadGame = gameCapture != nullptr;
    const bool hadCamera = dshowInput != nullptr;
    const bool hadLogo = logoImage != nullptr;

    if (hadMonitor)
        RemoveMonitorCapture();
    if (hadGame)
        RemoveGameCapture();
    if (hadCamera)
        RemoveDshowInput();

    if (hadMonitor)
        CreateMonitorCapture();
    if (hadGame)
        CreateGameCapture();
    if (hadCamera)
        CreateDshowInput();
    if (hadLogo) {
        CreateImageSource();
        SetLogoPath(logoPath.c_str());
    }
    blog(LOG_DEBUG, "===RefreshSence done===");
}

void OBSBasic::StopImage()
{
    blog(LOG_DEBUG, "OBSBasic::StopImage");
    if (imageHandler && imageHandler->Active()) {
        imageHandler->Stop();
        blog(LOG_DEBUG, "OBSBasic::StopImage done");
    } else {
        blog(LOG_WARNING, "imagHandle not active");
    }
}

void OBSBasic::ClearSceneData()
{
    if (canvasActivity)
        canvasActivity->forget();
    for (int i = 0; i < 6; i++)
        obs_set_output_source(i, nullptr);
    obs_enum_sources(
        [](void *, obs_source_t *source) {
            obs_source_remove(source);
            return true;
        },
        nullptr);
    logoItem = nullptr;
    dshowItem = nullptr;
    monitorItem = nullptr;
    blog(LOG_INFO, "All scene data cleared");
    blog(LOG_INFO, "------------------------------------------------");
}

void OBSBasic::SetProcessPriority(const char *priority)
{
    if (!priority)
        return;
    blog(LOG_DEBUG, "============set priority:%s", priority);
    blog(LOG_DEBUG, "============set priority:%s %s", priority, "false");
}

static void setItemVisibleByName(obs_scene_t *scene, const char *name, bool visible)
{
    obs_sceneitem_t *item = scene ? obs_scene_find_source(scene, name) : nullptr;
    if (item)
        obs_sceneitem_set_visible(item, visible);
    else
        blog(LOG_WARNING, "not found %s", name);
}

void OBSBasic::ChangeToFullScreen()
{
    setItemVisibleByName(scene, "MonitorCaptrueSource", true);
}

void OBSBasic::ChangeToFullGame()
{
    setItemVisibleByName(scene, "MonitorCaptrueSource", false);
}

void OBSBasic::ReleaseStopWaiters()
{
    std::lock_guard<std::mutex> lock(stopLock);
    stopReported = true;
    stopCondition.notify_all();
}
