// Device, monitor and window lists, and the device switches.
#include "obsbasic/obsbasic.h"

#include "obsapp.h"
#include "obsproperties.h"
#include "outputs/basicoutputhandler.h"

#include <algorithm>

namespace {
// Runs fn over the properties of the named capture source, or of a
// temporary one of that type when the scene has none.
template <typename Fn>
bool withCaptureProperties(obs_source_t *existing, const char *type, const char *name, Fn fn)
{
    if (existing) {
        OBSProperties props(existing);
        fn(props);
        return true;
    }
    obs_source_t *temporary = obs_source_create(type, name, nullptr, nullptr);
    if (!temporary)
        return false;
    {
        OBSProperties props(temporary);
        fn(props);
    }
    obs_source_remove(temporary);
    obs_source_release(temporary);
    return true;
}
} // namespace

const char *OBSBasic::ListDshowDevice()
{
    if (!withCaptureProperties(dshowInput, "av_capture_input", "DshowInputSource",
                               [this](OBSProperties &p) { p.ListDshowDevice(dshowDeviceList); }))
        blog(LOG_ERROR, "Couldn't create dshow_input source");
    return dshowDeviceList.c_str();
}

const char *OBSBasic::ListMonitor()
{
    if (!withCaptureProperties(monitorCapture, "display_capture", "MonitorCaptrueSource",
                               [this](OBSProperties &p) { p.ListMonitor(monitorList); }))
        blog(LOG_ERROR, "Couldn't create monitor source %s", "display_capture");
    return monitorList.c_str();
}

const char *OBSBasic::ListWindow()
{
    if (!withCaptureProperties(windowCapture, "window_capture", "WindowCaptrueSource",
                               [this](OBSProperties &p) { p.ListWindowNames(windowList); }))
        blog(LOG_ERROR, "Couldn't create window source");
    return windowList.c_str();
}

const char *OBSBasic::ListWindowHandles()
{
    if (!withCaptureProperties(windowCapture, "window_capture", "WindowCaptrueSource",
                               [this](OBSProperties &p) { p.ListWindowHandles(windowHandleList); }))
        blog(LOG_ERROR, "Couldn't create window source");
    return windowHandleList.c_str();
}

const char *OBSBasic::ListInputAudioDevice()
{
    inputAudioDeviceList = "{\"device\":[\"Default\"]}";
    blog(LOG_DEBUG, "****************list input audio source property");
    OBSSourceAutoRelease source = obs_get_output_source(3);
    if (source) {
        OBSProperties props(source);
        props.ListInputAudioDevice(inputAudioDeviceList);
    }
    blog(LOG_DEBUG, "****************list input audio source property done");
    return inputAudioDeviceList.c_str();
}

const char *OBSBasic::ListOutputAudioDevice()
{
    outputAudioDeviceList = "{\"device\":[\"Default\"]}";
    blog(LOG_DEBUG, "****************list output audio source property");
    OBSSourceAutoRelease source = obs_get_output_source(1);
    if (source) {
        OBSProperties props(source);
        props.ListOutputAudioDevice(outputAudioDeviceList);
    }
    blog(LOG_DEBUG, "****************list output audio source property done");
    return outputAudioDeviceList.c_str();
}

bool OBSBasic::SwitchDshowInput(int index)
{
    blog(LOG_DEBUG, "===SwitchDshowInput===");
    dshowDeviceIndex = index;
    if (!dshowInput) {
        blog(LOG_WARNING, "dshow_input source not existed");
        return false;
    }
    {
        OBSProperties props(dshowInput);
        props.SelectVideoDeviceId(index);
        props.SetResType(1);
        props.ReloadProperties();
        props.SetResolution(640, 480);
        props.ReloadProperties();
        props.GetResolution(dshowInputCX, dshowInputCY);
        blog(LOG_DEBUG, "dshowInputSize:%dx%d", dshowInputCX, dshowInputCY);
    }
    obs_sceneitem_t *item = scene ? obs_scene_find_source(scene, "DshowInputSource") : nullptr;
    if (!item) {
        blog(LOG_DEBUG, "not find DshowInputSource");
        return false;
    }
    if (logoImage)
        obs_sceneitem_set_order(item, OBS_ORDER_MOVE_DOWN);
    // Switching keeps the camera flush with the corner, without the
    // one-pixel inset of its creation.
    if (cameraMode == 1)
        placeCameraInCorner(item, 0.0);
    else
        FillPlacement(item, OBS_BOUNDS_SCALE_INNER);
    blog(LOG_DEBUG, "===SwitchDshowInput done===");
    return true;
}

bool OBSBasic::SwitchInputAudioDevice(int index)
{
    blog(LOG_DEBUG, "***OBSBasic::SwitchInputAudioDevice");
    OBSSourceAutoRelease source = obs_get_output_source(3);
    if (source) {
        OBSProperties props(source);
        props.SelectInputAudioDevice(index);
    } else {
        blog(LOG_WARNING, "input audio source is null");
    }
    blog(LOG_DEBUG, "***OBSBasic::SwitchInputAudioDevice done");
    return true;
}

bool OBSBasic::SwitchOutputAudioDevice(int index)
{
    blog(LOG_DEBUG, "***OBSBasic::SwitchOutputAudioDevice");
    OBSSourceAutoRelease source = obs_get_output_source(1);
    if (source) {
        OBSProperties props(source);
        props.SelectOutputAudioDevice(index);
    } else {
        blog(LOG_WARNING, "output audio source is null");
    }
    blog(LOG_DEBUG, "***OBSBasic::SwitchOutputAudioDevice done");
    return true;
}

bool OBSBasic::SwitchMonitor(int index)
{
    blog(LOG_DEBUG, "===SwitchMonitor===");
    if (!monitorCapture) {
        blog(LOG_WARNING, "monitor source not existed");
        return false;
    }
    // The canvas and the output take the monitor's size in one reset.
    config_set_uint(basicConfig, "Video", "BaseCX", uint64_t(std::max(0, sourceSizeCX)));
    config_set_uint(basicConfig, "Video", "BaseCY", uint64_t(std::max(0, sourceSizeCY)));
    config_set_uint(basicConfig, "Video", "OutputCX", uint64_t(std::max(0, sourceSizeCX)));
    config_set_uint(basicConfig, "Video", "OutputCY", uint64_t(std::max(0, sourceSizeCY)));
    SaveConfig();
    ResetVideo();
    ResetOutputs();
    {
        OBSProperties props(monitorCapture);
        props.SelectMonitor(index);
        props.ReloadProperties();
    }
    blog(LOG_DEBUG, "===SwitchMonitor done===");
    return true;
}

bool OBSBasic::SwitchWindow(int index)
{
    blog(LOG_DEBUG, "===SwitchWindow===");
    if (!windowCapture) {
        blog(LOG_WARNING, "window source not existed");
        return false;
    }
    OBSProperties props(windowCapture);
    props.SelectWindow(index);
    props.ReloadProperties();
    blog(LOG_DEBUG, "===SwitchWindow done===");
    return true;
}
