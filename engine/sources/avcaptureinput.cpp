// "av_capture_input": the camera. Wraps a private "v4l2_input" and exposes
// the settings the engine drives:
//   "device"      string list: V4L2 device paths, named by the device's name
//   "resolution"  string list of the chosen device's frame sizes, each as
//                 {"height":H,"width":W}, largest first
//   "res_type"    1 = use "resolution", 0 = the device's own choice
//
// With the environment variable KESTREL_FAKE_CAMERA set, synthetic cameras
// come first in the device list, so camera paths can be tested without a
// device. Its value lists their names separated by "|" (an empty name gives
// a device without a name, which the engine treats as unusable); "1" means
// one camera named "Kestrel Fake Camera". A synthetic camera offers
// 1920x1080, 1280x720, 640x480 and 640x360 and shows a green picture with a
// white bar that crosses it once a second.
#include "sources/enginesources.h"

#include <obs-module.h>
#include <obs.hpp>
#include <util/platform.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

const char kFakePrefix[] = "fake:";

struct Size
{
    int cx;
    int cy;
};

const Size kFakeSizes[] = {{1920, 1080}, {1280, 720}, {640, 480}, {640, 360}};

std::vector<std::string> fakeCameraNames()
{
    std::vector<std::string> names;
    const char *env = getenv("KESTREL_FAKE_CAMERA");
    if (!env || !*env)
        return names;
    if (strcmp(env, "1") == 0)
        return {"Kestrel Fake Camera"};
    std::string text = env;
    size_t start = 0;
    for (;;) {
        const size_t cut = text.find('|', start);
        names.push_back(text.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos)
            break;
        start = cut + 1;
    }
    return names;
}

bool isFake(const std::string &device)
{
    return device.compare(0, strlen(kFakePrefix), kFakePrefix) == 0;
}

std::string resolutionText(int cx, int cy)
{
    return "{\"height\":" + std::to_string(cy) + ",\"width\":" + std::to_string(cx) + "}";
}

bool parseResolution(const char *text, int &cx, int &cy)
{
    static const std::regex pattern(".*\"height\":(\\d+),\"width\":(\\d+).*");
    std::cmatch match;
    if (!text || !std::regex_match(text, match, pattern))
        return false;
    cy = atoi(match[1].str().c_str());
    cx = atoi(match[2].str().c_str());
    return cx > 0 && cy > 0;
}

// v4l2_input packs a frame size as width << 16 | height.
int packSize(int cx, int cy)
{
    return (cx << 16) | (cy & 0xffff);
}

struct AvCaptureInput
{
    obs_source_t *source = nullptr;
    obs_source_t *child = nullptr; // the v4l2_input, created on first real device
    std::mutex lock;               // guards child against render and update
    std::string device;            // guarded by lock
    // Synthetic camera state, read by the graphics thread.
    std::atomic<bool> fake{false};
    std::atomic<int> fakeCX{640}, fakeCY{480};
};

void applyReal(AvCaptureInput *cam, obs_data_t *settings, const std::string &device)
{
    OBSDataAutoRelease childSettings = obs_data_create();
    obs_data_set_string(childSettings, "device_id", device.c_str());
    int cx = 0, cy = 0;
    if (obs_data_get_int(settings, "res_type") == 1 &&
        parseResolution(obs_data_get_string(settings, "resolution"), cx, cy))
        obs_data_set_int(childSettings, "resolution", packSize(cx, cy));
    if (!cam->child) {
        cam->child = obs_source_create_private("v4l2_input", "av_capture_input_v4l2", childSettings);
        if (cam->child)
            obs_source_add_active_child(cam->source, cam->child);
        else
            blog(LOG_ERROR, "av_capture_input: camera capture (v4l2_input) is not available");
    } else {
        obs_source_update(cam->child, childSettings);
    }
}

void update(void *data, obs_data_t *settings)
{
    auto *cam = static_cast<AvCaptureInput *>(data);
    const std::string device = obs_data_get_string(settings, "device");
    std::lock_guard<std::mutex> guard(cam->lock);
    cam->device = device;
    if (isFake(device)) {
        int cx = 640, cy = 480;
        if (obs_data_get_int(settings, "res_type") != 1 ||
            !parseResolution(obs_data_get_string(settings, "resolution"), cx, cy)) {
            cx = 640;
            cy = 480;
        }
        cam->fakeCX = cx;
        cam->fakeCY = cy;
        cam->fake = true;
        return;
    }
    cam->fake = false;
    if (!device.empty())
        applyReal(cam, settings, device);
}

const char *getName(void *)
{
    return "Camera";
}

void *create(obs_data_t *settings, obs_source_t *source)
{
    auto *cam = new AvCaptureInput;
    cam->source = source;
    update(cam, settings);
    return cam;
}

void destroy(void *data)
{
    auto *cam = static_cast<AvCaptureInput *>(data);
    if (cam->child) {
        obs_source_remove_active_child(cam->source, cam->child);
        obs_source_release(cam->child);
    }
    delete cam;
}

void getDefaults(obs_data_t *settings)
{
    obs_data_set_default_string(settings, "device", "");
    obs_data_set_default_string(settings, "resolution", "");
    obs_data_set_default_int(settings, "res_type", 0);
}

// Real devices and their frame sizes, asked of the V4L2 devices directly:
// v4l2_input cannot list without an instance, and an instance would start
// capturing.
struct RealDevices
{
    std::vector<std::pair<std::string, std::string>> devices; // name, path
    std::vector<Size> sizes;                                   // of `forDevice`
};

std::vector<Size> frameSizes(int fd)
{
    std::vector<Size> sizes;
    struct v4l2_fmtdesc format = {};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    for (format.index = 0; ioctl(fd, VIDIOC_ENUM_FMT, &format) == 0; format.index++) {
        struct v4l2_frmsizeenum size = {};
        size.pixel_format = format.pixelformat;
        for (size.index = 0; ioctl(fd, VIDIOC_ENUM_FRAMESIZES, &size) == 0; size.index++) {
            if (size.type != V4L2_FRMSIZE_TYPE_DISCRETE)
                break;
            const Size s{int(size.discrete.width), int(size.discrete.height)};
            if (std::none_of(sizes.begin(), sizes.end(), [&](const Size &o) { return o.cx == s.cx && o.cy == s.cy; }))
                sizes.push_back(s);
        }
    }
    return sizes;
}

RealDevices readRealDevices(const std::string &forDevice)
{
    RealDevices result;
    for (int i = 0; i < 64; i++) {
        const std::string path = "/dev/video" + std::to_string(i);
        const int fd = open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct v4l2_capability caps = {};
        if (ioctl(fd, VIDIOC_QUERYCAP, &caps) == 0) {
            const uint32_t kinds = (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps : caps.capabilities;
            if (kinds & V4L2_CAP_VIDEO_CAPTURE) {
                result.devices.emplace_back(reinterpret_cast<const char *>(caps.card), path);
                if (path == forDevice)
                    result.sizes = frameSizes(fd);
            }
        }
        close(fd);
    }
    // Largest first, the order the engine's resolution choice relies on.
    std::stable_sort(result.sizes.begin(), result.sizes.end(),
                     [](const Size &a, const Size &b) { return a.cx * a.cy > b.cx * b.cy; });
    return result;
}

obs_properties_t *getProperties(void *data)
{
    auto *cam = static_cast<AvCaptureInput *>(data);
    // From the settings, not from the last update: libobs applies updates
    // of video sources on the next frame, and the engine lists resolutions
    // right after choosing a device.
    std::string device;
    if (cam) {
        OBSDataAutoRelease settings = obs_source_get_settings(cam->source);
        device = obs_data_get_string(settings, "device");
    }
    obs_properties_t *props = obs_properties_create();
    obs_property_t *devices =
        obs_properties_add_list(props, "device", "Device", OBS_COMBO_TYPE_LIST, OBS_COMBO_FORMAT_STRING);
    const std::vector<std::string> fakes = fakeCameraNames();
    for (size_t i = 0; i < fakes.size(); i++)
        obs_property_list_add_string(devices, fakes[i].c_str(), (kFakePrefix + std::to_string(i)).c_str());
    const RealDevices real = readRealDevices(isFake(device) ? std::string() : device);
    for (const auto &entry : real.devices)
        obs_property_list_add_string(devices, entry.first.c_str(), entry.second.c_str());

    obs_properties_add_int(props, "res_type", "Resolution Type", 0, 1, 1);
    obs_property_t *resolutions =
        obs_properties_add_list(props, "resolution", "Resolution", OBS_COMBO_TYPE_LIST, OBS_COMBO_FORMAT_STRING);
    std::vector<Size> sizes;
    if (isFake(device))
        sizes.assign(std::begin(kFakeSizes), std::end(kFakeSizes));
    else
        sizes = real.sizes;
    for (const Size &size : sizes) {
        const std::string name = std::to_string(size.cx) + "x" + std::to_string(size.cy);
        obs_property_list_add_string(resolutions, name.c_str(), resolutionText(size.cx, size.cy).c_str());
    }
    return props;
}

uint32_t getWidth(void *data)
{
    auto *cam = static_cast<AvCaptureInput *>(data);
    if (cam->fake)
        return uint32_t(cam->fakeCX.load());
    std::lock_guard<std::mutex> guard(cam->lock);
    return cam->child ? obs_source_get_width(cam->child) : 0;
}

uint32_t getHeight(void *data)
{
    auto *cam = static_cast<AvCaptureInput *>(data);
    if (cam->fake)
        return uint32_t(cam->fakeCY.load());
    std::lock_guard<std::mutex> guard(cam->lock);
    return cam->child ? obs_source_get_height(cam->child) : 0;
}

void drawRect(gs_effect_t *solid, float x, float y, float cx, float cy, uint32_t rgba)
{
    struct vec4 color;
    vec4_from_rgba(&color, rgba);
    gs_effect_set_vec4(gs_effect_get_param_by_name(solid, "color"), &color);
    gs_matrix_push();
    gs_matrix_translate3f(x, y, 0.0f);
    while (gs_effect_loop(solid, "Solid"))
        gs_draw_sprite(nullptr, 0, uint32_t(cx), uint32_t(cy));
    gs_matrix_pop();
}

void renderFake(AvCaptureInput *cam)
{
    const float cx = float(cam->fakeCX.load()), cy = float(cam->fakeCY.load());
    gs_effect_t *solid = obs_get_base_effect(OBS_EFFECT_SOLID);
    // vec4_from_rgba reads 0xAABBGGRR.
    drawRect(solid, 0.0f, 0.0f, cx, cy, 0xFF00C000);
    const float barCX = cx / 8.0f;
    const double phase = double(os_gettime_ns() % 1000000000ULL) / 1e9;
    drawRect(solid, float(phase * (cx - barCX)), 0.0f, barCX, cy, 0xFFFFFFFF);
}

void videoRender(void *data, gs_effect_t *)
{
    auto *cam = static_cast<AvCaptureInput *>(data);
    if (cam->fake) {
        renderFake(cam);
        return;
    }
    std::lock_guard<std::mutex> guard(cam->lock);
    if (cam->child)
        obs_source_video_render(cam->child);
}

void enumActiveSources(void *data, obs_source_enum_proc_t callback, void *param)
{
    auto *cam = static_cast<AvCaptureInput *>(data);
    std::lock_guard<std::mutex> guard(cam->lock);
    if (cam->child)
        callback(cam->source, cam->child, param);
}

} // namespace

void RegisterAvCaptureInput()
{
    struct obs_source_info info = {};
    info.id = "av_capture_input";
    info.type = OBS_SOURCE_TYPE_INPUT;
    info.output_flags = OBS_SOURCE_VIDEO | OBS_SOURCE_CUSTOM_DRAW | OBS_SOURCE_DO_NOT_DUPLICATE;
    info.get_name = getName;
    info.create = create;
    info.destroy = destroy;
    info.update = update;
    info.get_defaults = getDefaults;
    info.get_properties = getProperties;
    info.get_width = getWidth;
    info.get_height = getHeight;
    info.video_render = videoRender;
    info.enum_active_sources = enumActiveSources;
    info.icon_type = OBS_ICON_TYPE_CAMERA;
    obs_register_source(&info);
}
