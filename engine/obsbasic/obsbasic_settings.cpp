// Named settings: the four dispatchers behind obs_tolvo_set_int, _string,
// _float and _bool, and the setters they reach.
#include "obsbasic/obsbasic.h"
#include "valueforms.h"

#include "obsapp.h"
#include "obsproperties.h"
#include "platform.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {
bool is(const char *name, const char *candidate)
{
    return strcmp(name, candidate) == 0;
}

// Rewrites one encoder settings file in place; a missing or unreadable file
// is left alone (never created here).
template <typename Fn>
void rewriteEncoderFile(const char *file, Fn fn)
{
    OBSData data = GetDataFromJsonFile(file);
    if (!data)
        return;
    fn(data.Get());
    SaveDataToJsonFile(data, file);
}

template <typename Fn>
void rewriteEncoderFiles(Fn fn)
{
    for (const char *file : EncoderJsonFiles)
        rewriteEncoderFile(file, fn);
}

bool isHotkeyName(const char *name)
{
    static const char *const names[] = {"StartHotkey",         "StopHotkey",          "CancelHotkey",
                                        "ShowRecordingWindowHotkey", "HideRecordingWindowHotkey",
                                        "StartStreamingHotkey", "StopStreamingHotkey", "ScreenshotHotkey",
                                        "CreateDshowHotkey",   "RemoveDshowHotkey",   "PauseHotkey",
                                        "UnpauseHotkey",       "ZoomHotkey",          "UnZoomHotkey",
                                        "_1stHotkey",          "_2ndHotkey",          "_3rdHotkey",
                                        "_4thHotkey"};
    for (const char *n : names)
        if (is(name, n))
            return true;
    return false;
}
} // namespace

void OBSBasic::SetInt(const char *name, int value)
{
    blog(LOG_DEBUG, "SetInt %s:%d", name, value);
    config_t *c = basicConfig;
    if (is(name, "FrameRate")) {
        if (value == 0)
            return;
        config_set_uint(c, "Video", "FPSType", 1);
        config_set_string(c, "Video", "FPSCommon", std::to_string(value).c_str());
        config_set_uint(c, "Video", "FPSInt", uint64_t(value));
        config_set_uint(c, "Video", "FPSNum", uint64_t(value));
        config_set_uint(c, "Video", "FPSDen", 1);
        videoResetPending = true;
    } else if (is(name, "VideoBitRate")) {
        config_set_uint(c, "SimpleOutput", "VBitrate", uint64_t(value));
        config_set_uint(c, "AdvOut", "VBitrate", uint64_t(value));
        outputsResetPending = true;
        blog(LOG_DEBUG, "SetVideoBitRate:%d", value);
        rewriteEncoderFiles([value](obs_data_t *d) { obs_data_set_int(d, "bitrate", value); });
    } else if (is(name, "KeyFrameInterval")) {
        config_set_int(c, "SimpleOutput", "KeyFrameInterval", value);
    } else if (is(name, "AudioBitRate")) {
        config_set_uint(c, "SimpleOutput", "ABitrate", uint64_t(value));
        config_set_default_uint(c, "AdvOut", "FFABitrate", uint64_t(value));
        for (int i = 1; i <= 4; i++) {
            const std::string key = "Track" + std::to_string(i) + "Bitrate";
            config_set_default_uint(c, "AdvOut", key.c_str(), uint64_t(value));
        }
        outputsResetPending = true;
    } else if (is(name, "SampleRate")) {
        if (value != 44100 && value != 48000) {
            blog(LOG_WARNING, "sampleRate must be 44100 or 48000");
            return;
        }
        config_set_uint(c, "Audio", "SampleRate", uint64_t(value));
        audioResetPending = true;
    } else if (is(name, "Channel")) {
        config_set_string(c, "Audio", "ChannelSetup", value == 1 ? "Mono" : "Stereo");
        audioResetPending = true;
    } else if (is(name, "AudioDevice")) {
        SetAudioDevice(value);
    } else if (is(name, "LogoInterval")) {
        if (!logoSwitchFilter) {
            blog(LOG_WARNING, "logo switch filter not created");
            return;
        }
        OBSDataAutoRelease settings = obs_source_get_settings(logoSwitchFilter);
        obs_data_set_int(settings, "interval", value);
        obs_source_update(logoSwitchFilter, settings);
    } else if (is(name, "VideoEncoder")) {
        const char *id = "obs_x264";
        if (value == 2) {
            const char *type = nullptr;
            for (size_t i = 0; obs_enum_encoder_types(i, &type); i++) {
                const char *codec = obs_get_encoder_codec(type);
                if (codec && strcmp(codec, "h264") == 0 && strcmp(type, "obs_x264") != 0) {
                    id = type;
                    break;
                }
            }
        }
        blog(LOG_DEBUG, "set encoder type:%d id:%s", value, id);
        config_set_string(c, "AdvOut", "RecEncoder", id);
        config_set_string(c, "AdvOut", "Encoder", id);
        outputsResetPending = true;
    } else if (is(name, "RecordMode")) {
        recordMode = value;
    } else if (is(name, "CameraMode")) {
        cameraMode = value;
    } else if (is(name, "method")) {
        for (obs_source_t *source : {monitorCapture, windowCapture}) {
            if (!source)
                continue;
            OBSDataAutoRelease settings = obs_source_get_settings(source);
            obs_data_set_int(settings, "method", value);
            obs_source_update(source, settings);
        }
    } else {
        blog(LOG_WARNING, "error int key:%s", name);
    }
}

void OBSBasic::SetAudioDevice(int mask)
{
    blog(LOG_DEBUG, "SetAudioDevice:%d", mask);
    if (mask == previewAudioMask) {
        blog(LOG_INFO, "same with preview audio %d", mask);
        return;
    }
    previewAudioMask = mask;
    OBSApp *app = OBSApp::getInstance();
    struct Kind
    {
        int bit;
        const char *key;
        const char *type;
        const char *name;
        int channel;
    };
    const Kind kinds[] = {{1, "hasDesktopAudio", app->OutputAudioSource(), "Basic.DesktopDevice1", 1},
                          {2, "hasInputAudio", app->InputAudioSource(), "Basic.AuxDevice1", 3}};
    for (const Kind &kind : kinds) {
        OBSSourceAutoRelease current = obs_get_output_source(kind.channel);
        if (mask & kind.bit) {
            config_set_bool(basicConfig, "Audio", kind.key, true);
            if (current) {
                obs_source_set_muted(current, false);
                continue;
            }
            blog(LOG_DEBUG, "*****HasAudioDevices");
            obs_properties_t *props = obs_get_source_properties(kind.type);
            blog(LOG_DEBUG, "props:%p", static_cast<void *>(props));
            obs_property_t *devices = props ? obs_properties_get(props, "device_id") : nullptr;
            blog(LOG_DEBUG, "props:%p", static_cast<void *>(devices));
            const size_t count = devices ? obs_property_list_item_count(devices) : 0;
            if (props)
                obs_properties_destroy(props);
            blog(LOG_DEBUG, "count:%ld", long(count));
            if (count > 0)
                ResetAudioDevice(kind.type, "default", kind.name, kind.channel);
        } else {
            config_set_bool(basicConfig, "Audio", kind.key, false);
            if (current)
                obs_source_set_muted(current, true);
        }
    }
}

void OBSBasic::SetFloat(const char *name, float value)
{
    blog(LOG_DEBUG, "SetFloat %s:%f", name, double(value));
    if (!is(name, "FrameRate")) {
        blog(LOG_WARNING, "error float key:%s", name);
        return;
    }
    const double v = double(value);
    if (std::fabs(v) <= 0.000001)
        return;
    config_set_uint(basicConfig, "Video", "FPSType", 2);
    if (std::fabs(v - 23.976) <= 0.000001) {
        config_set_uint(basicConfig, "Video", "FPSNum", 24000);
        config_set_uint(basicConfig, "Video", "FPSDen", 1001);
        videoResetPending = true;
    } else if (std::fabs(v - 29.97) <= 0.000001) {
        config_set_uint(basicConfig, "Video", "FPSNum", 30000);
        config_set_uint(basicConfig, "Video", "FPSDen", 1001);
        videoResetPending = true;
    }
}

void OBSBasic::SetBool(const char *name, bool value)
{
    blog(LOG_DEBUG, "SetBool %s:%s", name, value ? "true" : "false");
    if (is(name, "UseAdvanced")) {
        config_set_bool(basicConfig, "SimpleOutput", "UseAdvanced", value);
    } else if (is(name, "CaptureCursor")) {
        SetCaptureCursor(value);
    } else if (is(name, "use_auth")) {
        SetUseAuth(value);
    } else if (is(name, "Compatibility")) {
        config_set_bool(basicConfig, "General", "compatibility", value);
        if (monitorCapture) {
            OBSDataAutoRelease settings = obs_source_get_settings(monitorCapture);
            obs_data_set_bool(settings, "compatibility", value);
            obs_source_update(monitorCapture, settings);
        }
        if (gameCapture) {
            OBSDataAutoRelease settings = obs_source_get_settings(gameCapture);
            obs_data_set_bool(settings, "sli_compatibility", value);
            obs_source_update(gameCapture, settings);
        }
        SaveConfig();
    } else if (is(name, "PrepareRecording")) {
        // Not a stored setting: true announces a start within the second.
        if (value)
            PrepareRecording();
    } else {
        blog(LOG_WARNING, "error bool key:%s", name);
    }
}

void OBSBasic::SetString(const char *name, const char *value)
{
    // No stream key or password reaches the log.
    const bool secret = is(name, "key") || is(name, "pwd");
    blog(LOG_DEBUG, "SetString %s:%s", name, secret ? "" : value);
    config_t *c = basicConfig;

    if (is(name, "OutPath")) {
        SetOutPath(value);
    } else if (is(name, "Preset")) {
        config_set_string(c, "SimpleOutput", "Preset", value);
        rewriteEncoderFiles([value](obs_data_t *d) { obs_data_set_string(d, "preset", value); });
        ResetOutputs();
    } else if (is(name, "Profile")) {
        config_set_string(c, "SimpleOutput", "Profile", value);
    } else if (is(name, "Quality")) {
        config_set_string(c, "SimpleOutput", "RecQuality", value);
    } else if (is(name, "DshowInputPosSize")) {
        SetDshowInputPosAndSize(value);
    } else if (is(name, "DshowChromaKeyFilter")) {
        int e, k, si, sm, sp, o;
        double ct, b, g;
        if (ParseFields(value, ':', {&e, &k, &si, &sm, &sp, &o, &ct, &b, &g}) == 9)
            SetChromaKeyFilter(e, k, si, sm, sp, o, ct, b, g);
    } else if (is(name, "LogoPath")) {
        SetLogoPath(value);
    } else if (is(name, "LogoMargin")) {
        if (!logoSwitchFilter) {
            blog(LOG_WARNING, "logo switch filter not created");
            return;
        }
        int margin[2];
        if (!ParseInts(value, ':', margin, 2)) {
            blog(LOG_WARNING, "logo margin format x:y");
            return;
        }
        setLogoMargin(margin[0], margin[1]);
    } else if (is(name, "VideoSize")) {
        SetVideoSize(value);
    } else if (is(name, "Server")) {
        SetServerURL(value);
    } else if (is(name, "key")) {
        SetServerKey(value);
    } else if (is(name, "username")) {
        SetUserName(value);
    } else if (is(name, "pwd")) {
        SetPasswd(value);
    } else if (is(name, "CropZoneMargin")) {
        int m[4];
        if (!ParseInts(value, ':', m, 4)) {
            blog(LOG_WARNING, "error, CropZoneMargin format is left:right:top:bottom");
            return;
        }
        cropZoneMargin = value;
        SetCropZoneMargin(m[0], m[1], m[2], m[3]);
    } else if (is(name, "AudioVolume")) {
        blog(LOG_DEBUG, "SetAudioVolume:%s", value);
        int id;
        float volume;
        if (!ParseIntFloat(value, ':', &id, &volume)) {
            blog(LOG_WARNING, "audio volume format id:volume");
            return;
        }
        blog(LOG_DEBUG, "SetAudioVolume:%d,%.2f", id, double(volume));
        if (id & 1) {
            if (OBSSourceAutoRelease s = obs_get_output_source(1))
                obs_source_set_volume(s, volume);
        }
        if (id & 2) {
            if (OBSSourceAutoRelease s = obs_get_output_source(3))
                obs_source_set_volume(s, volume);
        }
    } else if (is(name, "ThumbnailPath")) {
        config_set_string(c, "ImageOutput", "Path", value);
    } else if (is(name, "ThumbnailSize")) {
        int size[2];
        if (!ParseInts(value, ':', size, 2)) {
            blog(LOG_WARNING, "image size format x:y");
            return;
        }
        const int w = size[0];
        const int h = size[1];
        blog(LOG_DEBUG, "image_w:%d, image_h:%d", w, h);
        config_set_int(c, "ImageOutput", "OutWidth", w);
        config_set_int(c, "ImageOutput", "OutHeight", h);
    } else if (is(name, "RateControl")) {
        blog(LOG_DEBUG, "SetRateControl:%s", value);
        const std::string rc = value;
        if (rc == "VBR" || rc == "CRF") {
            rewriteEncoderFiles([&rc](obs_data_t *d) {
                obs_data_set_string(d, "rate_control", rc.c_str());
                obs_data_set_int(d, "crf", 23);
                obs_data_set_bool(d, "use_bufsize", false);
            });
        } else if (rc == "CBR" || rc == "ABR") {
            rewriteEncoderFiles([&rc](obs_data_t *d) {
                obs_data_set_string(d, "rate_control", rc.c_str());
                obs_data_set_bool(d, "use_bufsize", false);
            });
        } else {
            blog(LOG_ERROR, "error rate_control type:%s", value);
        }
    } else if (is(name, "FontSettings")) {
        SetFontSettings(value);
    } else if (isHotkeyName(name)) {
        SetHotkeyByName(name, value);
    } else {
        blog(LOG_WARNING, "error string key:%s", name);
    }
}

void OBSBasic::SetOutPath(const char *path)
{
    config_set_string(basicConfig, "SimpleOutput", "FileName", path);
    config_set_string(basicConfig, "AdvOut", "FileName", path);
}

void OBSBasic::setLogoMargin(int x, int y)
{
    blog(LOG_DEBUG, "x_margin:%d, y_margin:%d", x, y);
    OBSDataAutoRelease settings = obs_source_get_settings(logoSwitchFilter);
    obs_data_set_int(settings, "x_margin", x);
    obs_data_set_int(settings, "y_margin", y);
    obs_source_update(logoSwitchFilter, settings);
}

void OBSBasic::SetVideoSize(const char *value)
{
    int size[2];
    if (!ParseInts(value, ':', size, 2)) {
        blog(LOG_WARNING, "videoSize format is w:h");
        return;
    }
    const int w = size[0];
    const int h = size[1];
    if (w < 1 || h < 1) {
        blog(LOG_WARNING, "error videoSize %dx%d", w, h);
        return;
    }
    blog(LOG_DEBUG, "base_cx, base_cy: %d, %d", int(config_get_uint(basicConfig, "Video", "BaseCX")),
         int(config_get_uint(basicConfig, "Video", "BaseCY")));
    config_set_uint(basicConfig, "Video", "OutputCX", uint64_t(w));
    config_set_uint(basicConfig, "Video", "OutputCY", uint64_t(h));
    config_set_int(basicConfig, "ImageOutput", "OutWidth", w);
    config_set_int(basicConfig, "ImageOutput", "OutHeight", h);
    // The program asks for the size it already has before every screenshot;
    // rebuilding the video and the outputs then would only tear down an
    // output that may still be finishing the last file.
    const bool unchanged = !videoResetPending && VideoMatchesConfig();
    if (!unchanged) {
        ResetVideo();
        ResetOutputs();
    }
    SaveConfig();
    if (logoSwitchFilter)
        setLogoMargin(w / 32, h / 24);
    else
        blog(LOG_WARNING, "logo switch filter not created");
    if (!unchanged)
        videoResetPending = true;
}

void OBSBasic::SetDshowInputPosAndSize(const char *value)
{
    int rect[4];
    if (!ParseInts(value, ':', rect, 4)) {
        blog(LOG_WARNING, "error, PosAndSize format is x:y:cx:cy");
        return;
    }
    const int x = rect[0], y = rect[1], cx = rect[2], cy = rect[3];
    obs_sceneitem_t *item = scene ? obs_scene_find_source(scene, "DshowInputSource") : nullptr;
    if (!item) {
        blog(LOG_WARNING, "not found %s", "DshowInputSource");
        return;
    }
    if (dshowInputCX == 0 || dshowInputCY == 0) {
        blog(LOG_WARNING, "error dshowInputSource size:%dx%d", dshowInputCX, dshowInputCY);
        return;
    }
    vec2 pos;
    vec2_set(&pos, float(x), float(y));
    obs_sceneitem_set_pos(item, &pos);
    if (cx < 0 || cy < 0) {
        blog(LOG_WARNING, "error target dshowInputSize:%dx%d", cx, cy);
        return;
    }
    const float s = std::min(float(cx) / float(dshowInputCX), float(cy) / float(dshowInputCY));
    vec2 scale;
    vec2_set(&scale, s, s);
    obs_sceneitem_set_scale(item, &scale);
}

void OBSBasic::SetLogoPath(const char *path)
{
    if (!logoImage) {
        blog(LOG_WARNING, "logo source not create");
        return;
    }
    logoPath = path ? path : "";
    OBSDataAutoRelease settings = obs_source_get_settings(logoImage);
    obs_data_set_string(settings, "file", logoPath.c_str());
    obs_source_update(logoImage, settings);
    blog(LOG_INFO, "img_source:%dx%d", int(obs_source_get_base_width(logoImage)),
         int(obs_source_get_base_height(logoImage)));
}

void OBSBasic::SetCropZoneMargin(int left, int right, int top, int bottom)
{
    obs_sceneitem_t *item = scene ? obs_scene_find_source(scene, "MonitorCaptrueSource") : nullptr;
    if (item) {
        struct obs_sceneitem_crop crop = {left, top, right, bottom};
        obs_sceneitem_set_crop(item, &crop);
    } else {
        blog(LOG_WARNING, "not found source:%s", "MonitorCaptrueSource");
    }
    blog(LOG_DEBUG, "SetCropZoneMargin done %d,%d,%d,%d", left, right, top, bottom);
}

namespace {
// The text source asks fontconfig for the face, which answers its default
// (Latin-only) face for a family that is not installed, so Chinese text
// would draw as empty boxes. Such a face is replaced by the installed face
// fontconfig prefers for Simplified Chinese; an installed face is kept.
std::string drawableFace(const char *face)
{
    std::string result = face ? face : "";
    if (!FcInit())
        return result;
    auto matchedFamily = [](FcPattern *pattern) {
        std::string family;
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult res = FcResultNoMatch;
        if (FcPattern *match = FcFontMatch(nullptr, pattern, &res)) {
            FcChar8 *name = nullptr;
            if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && name)
                family = reinterpret_cast<const char *>(name);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
        return family;
    };
    if (!result.empty()) {
        FcPattern *asked = FcPatternCreate();
        FcPatternAddString(asked, FC_FAMILY, reinterpret_cast<const FcChar8 *>(result.c_str()));
        if (strcasecmp(matchedFamily(asked).c_str(), result.c_str()) == 0)
            return result;
    }
    FcPattern *chinese = FcNameParse(reinterpret_cast<const FcChar8 *>(":lang=zh-cn"));
    const std::string fallback = chinese ? matchedFamily(chinese) : std::string();
    if (!fallback.empty()) {
        blog(LOG_INFO, "[Font] face \"%s\" is not installed, using \"%s\"", result.c_str(), fallback.c_str());
        return fallback;
    }
    return result;
}
} // namespace

void OBSBasic::SetFontSettings(const char *value)
{
    OBSDataAutoRelease data = obs_data_create_from_json(value);
    if (!data) {
        blog(LOG_ERROR, "error fontSettings");
        return;
    }
    const int id = int(obs_data_get_int(data, "myid"));
    if (OBSDataAutoRelease font = obs_data_get_obj(data, "font")) {
        const std::string face = drawableFace(obs_data_get_string(font, "face"));
        obs_data_set_string(font, "face", face.c_str());
    }
    if (obs_data_has_user_value(data, "color")) {
        const long long color = obs_data_get_int(data, "color");
        obs_data_set_int(data, "color1", color);
        obs_data_set_int(data, "color2", color);
    }
    auto it = textOverlays.find(id);
    if (it == textOverlays.end())
        return;
    obs_sceneitem_t *item = scene ? obs_scene_find_source(scene, it->second->sourceName.c_str()) : nullptr;
    if (!item)
        return;
    obs_sceneitem_set_locked(item, true);
    obs_source_t *source = obs_sceneitem_get_source(item);
    obs_source_update(source, data);
    blog(LOG_DEBUG, "obs_source_update text source:%p , item:%p finish", static_cast<void *>(source),
         static_cast<void *>(item));
    obs_sceneitem_set_locked(item, false);
}

// The camera has no chroma-key filter in this system (nothing creates one),
// so the settings find nothing to change.
void OBSBasic::SetChromaKeyFilter(int, int, int, int, int, int, double, double, double)
{
    if (!chromaKeyFilter)
        return;
}

void OBSBasic::DumpSourceInfo()
{
    auto size = [](const char *label, obs_source_t *s) {
        if (s)
            blog(LOG_INFO, label, int(obs_source_get_width(s)), int(obs_source_get_height(s)));
    };
    size("windowSource size:%d x %d", windowCapture);
    size("monitorSource size:%d x %d", monitorCapture);
    size("gameSource size:%d x %d", gameCapture);
    size("dshowInputSource size:%d x %d", dshowInput);
    size("imageSource size:%d x %d", logoImage);
    if (monitorCapture)
        OBSProperties props(monitorCapture);
    if (dshowInput) {
        OBSProperties props(dshowInput);
        int cx = 0, cy = 0;
        props.GetResolution(cx, cy);
        blog(LOG_DEBUG, "dshow_input resolution:%dx%d", cx, cy);
    }
    for (int channel : {1, 3}) {
        OBSSourceAutoRelease s = obs_get_output_source(channel);
        if (s)
            OBSProperties props(s);
    }
    const char *type = nullptr;
    for (size_t i = 0; obs_enum_encoder_types(i, &type); i++) {
        const char *codec = obs_get_encoder_codec(type);
        if (codec && strcmp(codec, "h264") == 0)
            blog(LOG_DEBUG, "video encoder id:%s, name:%s type:%s", type, obs_encoder_get_display_name(type), codec);
    }
}
