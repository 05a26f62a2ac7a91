// The engine configuration file: opening, defaults, migrations, frame rate,
// and the signal handlers that keep the volume meters in step with the
// audio sources.
#include "obsbasic/obsbasic.h"

#include "platform.h"
#include "privatefiles.h"
#include "volcontrol.h"

#include <util/platform.h>

#include <algorithm>
#include <cstring>
#include <string>

bool OBSBasic::InitBasicConfig()
{
    char path[512];
    if (GetConfigPath(path, sizeof(path), "") < 1) {
        blog(LOG_ERROR, "Failed to get profile path");
        return false;
    }
    blog(LOG_DEBUG, "config path:%s", path);
    if (GetConfigPath(path, sizeof(path), GetConfigName()) < 1) {
        blog(LOG_ERROR, "Failed to get base.ini path");
        return false;
    }
    blog(LOG_DEBUG, "config path:%s", path);
    blog(LOG_DEBUG, "profile path:%s", path);

    if (basicConfig) {
        config_close(basicConfig);
        basicConfig = nullptr;
    }
    // Files written before they were private become so now (the folder
    // they lie in is the user's configuration folder, not ours).
    PrivateFiles::restrict(path);
    for (const char *file : EncoderJsonFiles) {
        char jsonPath[512];
        if (GetConfigPath2(jsonPath, sizeof(jsonPath), file) > 0)
            PrivateFiles::restrict(jsonPath);
    }
    int code = config_open(&basicConfig, path, CONFIG_OPEN_ALWAYS);
    // A file that exists but cannot be read, or whose text holds no section
    // at all (libobs takes any bytes), is kept aside under a name no earlier
    // copy holds, then rebuilt.
    const bool unreadable = os_file_exists(path)
                            && (code != CONFIG_SUCCESS
                                || (config_num_sections(basicConfig) == 0 && os_get_file_size(path) > 0));
    if (unreadable) {
        if (basicConfig) {
            config_close(basicConfig);
            basicConfig = nullptr;
        }
        std::string aside = std::string(path) + ".corrupt";
        for (int n = 2; os_file_exists(aside.c_str()) && n < 1000; ++n)
            aside = std::string(path) + ".corrupt." + std::to_string(n);
        if (os_rename(path, aside.c_str()) == 0) {
            PrivateFiles::restrict(aside);
            blog(LOG_WARNING, "OBSBasic::InitBasicConfig unreadable %s kept as %s", path, aside.c_str());
        }
        code = config_open(&basicConfig, path, CONFIG_OPEN_ALWAYS);
    }
    if (code != CONFIG_SUCCESS) {
        blog(LOG_ERROR, "Failed to open basic.ini: %d", code);
        return false;
    }

    config_set_string(basicConfig, "General", "Name", "abcd123");
    SaveConfig();
    return InitBasicConfigDefaults();
}

void OBSBasic::SaveConfig()
{
    char path[512];
    if (!basicConfig || GetConfigPath(path, sizeof(path), GetConfigName()) < 1)
        return;
    PrivateFiles::save(path, [this] { return config_save_safe(basicConfig, "tmp", nullptr) == CONFIG_SUCCESS; });
}

namespace {
// The output size: the display size, scaled down by the first divisor that
// brings it to at most 1280x720 pixels (the last divisor when none does).
void scaledOutputSize(uint32_t cx, uint32_t cy, uint32_t &outCX, uint32_t &outCY)
{
    outCX = cx;
    outCY = cy;
    if (cx * cy <= 921600u)
        return;
    static const double divisors[] = {1.25, 4.0 / 3.0, 1.5, 5.0 / 3.0, 1.75, 2.0, 2.25, 2.5, 2.75, 3.0};
    for (double d : divisors) {
        outCX = uint32_t(double(cx) / d);
        outCY = uint32_t(double(cy) / d);
        if (outCX * outCY <= 921600u)
            return;
    }
}
} // namespace

bool OBSBasic::InitBasicConfigDefaults()
{
    std::vector<MonitorInfo> monitors;
    GetMonitors(monitors);
    if (monitors.empty()) {
        blog(LOG_ERROR, "There appears to be no monitors.  Er, this technically shouldn't be possible.");
        return false;
    }
    const uint32_t cx = uint32_t(monitors[0].cx);
    const uint32_t cy = uint32_t(monitors[0].cy);
    blog(LOG_DEBUG, "================monitr[0].size: %d x %d", monitors[0].cx, monitors[0].cy);
    mainDisplayCX = monitors[0].cx;
    mainDisplayCY = monitors[0].cy;

    config_t *c = basicConfig;

    // Older files kept one audio track number; tracks are numbered 1 to 6.
    if (config_has_user_value(c, "AdvOut", "FFAudioTrack") && !config_has_user_value(c, "AdvOut", "Pre22.1Settings")) {
        const int64_t track = config_get_int(c, "AdvOut", "FFAudioTrack");
        if (track >= 1 && track <= 6)
            config_set_int(c, "AdvOut", "FFAudioMixes", 1LL << (track - 1));
        config_set_bool(c, "AdvOut", "Pre22.1Settings", true);
    }
    if (config_has_user_value(c, "AdvOut", "RecTrackIndex") && !config_has_user_value(c, "AdvOut", "RecTracks")) {
        const int64_t track = config_get_int(c, "AdvOut", "RecTrackIndex");
        if (track >= 1 && track <= 6)
            config_set_uint(c, "AdvOut", "RecTracks", 1ULL << (track - 1));
        config_remove_value(c, "AdvOut", "RecTrackIndex");
        SaveConfig();
    }

    const std::string movies = GetDefaultVideoSavePath();

    config_set_default_string(c, "Output", "Mode", "Advanced");

    config_set_default_string(c, "SimpleOutput", "FilePath", movies.c_str());
    config_set_default_string(c, "SimpleOutput", "RecFormat", "flv");
    config_set_default_uint(c, "SimpleOutput", "VBitrate", 2500);
    config_set_default_uint(c, "SimpleOutput", "ABitrate", 160);
    config_set_default_bool(c, "SimpleOutput", "UseAdvanced", false);
    config_set_default_string(c, "SimpleOutput", "Preset", "ultrafast");
    config_set_default_string(c, "SimpleOutput", "RecQuality", "Small");
    config_set_default_string(c, "SimpleOutput", "NVENCPreset", "hq");
    config_set_default_int(c, "SimpleOutput", "KeyFrameInterval", 2);
    config_set_default_string(c, "SimpleOutput", "Profile", "baseline");

    config_set_default_bool(c, "AdvOut", "ApplyServiceSettings", true);
    config_set_default_bool(c, "AdvOut", "UseRescale", false);
    config_set_default_uint(c, "AdvOut", "TrackIndex", 1);
    config_set_default_uint(c, "AdvOut", "VodTrackIndex", 2);
    config_set_default_string(c, "AdvOut", "Encoder", "obs_x264");
    config_set_default_string(c, "AdvOut", "RecType", "Standard");
    config_set_default_string(c, "AdvOut", "RecFilePath", movies.c_str());
    config_set_default_string(c, "AdvOut", "RecFormat", "flv");
    config_set_default_bool(c, "AdvOut", "RecUseRescale", false);
    config_set_default_uint(c, "AdvOut", "RecTracks", 1);
    config_set_default_string(c, "AdvOut", "RecEncoder", "obs_x264");
    config_set_default_bool(c, "AdvOut", "FFOutputToFile", true);
    config_set_default_string(c, "AdvOut", "FFFilePath", movies.c_str());
    config_set_default_string(c, "AdvOut", "FFExtension", "mp4");
    config_set_default_uint(c, "AdvOut", "FFVBitrate", 2500);
    config_set_default_uint(c, "AdvOut", "FFVGOPSize", 250);
    config_set_default_bool(c, "AdvOut", "FFUseRescale", false);
    config_set_default_uint(c, "AdvOut", "FFABitrate", 160);
    config_set_default_uint(c, "AdvOut", "FFAudioMixes", 1);
    for (int i = 1; i <= 6; i++) {
        const std::string key = "Track" + std::to_string(i) + "Bitrate";
        config_set_default_uint(c, "AdvOut", key.c_str(), 160);
    }
    config_set_default_bool(c, "AdvOut", "RecRB", false);
    config_set_default_uint(c, "AdvOut", "RecRBTime", 20);
    config_set_default_int(c, "AdvOut", "RecRBSize", 512);

    config_set_default_uint(c, "Video", "BaseCX", cx);
    config_set_default_uint(c, "Video", "BaseCY", cy);
    if (!config_has_user_value(c, "Video", "BaseCX") || !config_has_user_value(c, "Video", "BaseCY")) {
        config_set_uint(c, "Video", "BaseCX", cx);
        config_set_uint(c, "Video", "BaseCY", cy);
        SaveConfig();
    }

    config_set_default_bool(c, "Output", "DelayEnable", false);
    config_set_default_uint(c, "Output", "DelaySec", 10);
    config_set_default_bool(c, "Output", "DelayPreserve", true);
    config_set_default_bool(c, "Output", "Reconnect", true);
    config_set_default_uint(c, "Output", "RetryDelay", 2);
    config_set_default_uint(c, "Output", "MaxRetries", 1);
    config_set_default_string(c, "Output", "BindIP", "default");
    config_set_default_bool(c, "Output", "NewSocketLoopEnable", false);
    config_set_default_bool(c, "Output", "LowLatencyEnable", false);

    config_set_default_string(c, "ImageOutput", "Path", "tb.jpg");

    uint32_t scaledCX, scaledCY;
    scaledOutputSize(cx, cy, scaledCX, scaledCY);
    config_set_default_uint(c, "Video", "OutputCX", scaledCX);
    config_set_default_uint(c, "Video", "OutputCY", scaledCY);
    if (!config_has_user_value(c, "Video", "OutputCX") || !config_has_user_value(c, "Video", "OutputCY")) {
        config_set_uint(c, "Video", "OutputCX", scaledCX);
        config_set_uint(c, "Video", "OutputCY", scaledCY);
        SaveConfig();
    }
    config_set_default_int(c, "ImageOutput", "OutWidth", scaledCX);
    config_set_default_int(c, "ImageOutput", "OutHeight", scaledCY);

    config_set_default_uint(c, "Video", "FPSType", 0);
    config_set_default_string(c, "Video", "FPSCommon", "30");
    config_set_default_uint(c, "Video", "FPSInt", 30);
    config_set_default_uint(c, "Video", "FPSNum", 30);
    config_set_default_uint(c, "Video", "FPSDen", 1);
    config_set_default_string(c, "Video", "ScaleType", "bilinear");
    config_set_default_string(c, "Video", "ColorFormat", "NV12");
    config_set_default_string(c, "Video", "ColorSpace", "601");
    config_set_default_string(c, "Video", "ColorRange", "Partial");
    config_set_default_string(c, "Video", "Renderer", "OpenGL");

    config_set_default_string(c, "Audio", "MonitoringDeviceId", "default");
    config_set_default_string(c, "Audio", "MonitoringDeviceName",
                              "Basic.Settings.Advanced.Audio.MonitoringDevice.Default");
    config_set_default_uint(c, "Audio", "SampleRate", 44100);
    config_set_default_string(c, "Audio", "ChannelSetup", "Stereo");
    config_set_default_double(c, "Audio", "MeterDecayRate", 23.53);
    config_set_default_uint(c, "Audio", "PeakMeterType", 0);
    return true;
}

void OBSBasic::GetFPSCommon(uint32_t &num, uint32_t &den) const
{
    const char *val = config_get_string(basicConfig, "Video", "FPSCommon");
    static const struct
    {
        const char *text;
        uint32_t num, den;
    } table[] = {{"10", 10, 1},  {"20", 20, 1}, {"24 NTSC", 24000, 1001}, {"25", 25, 1},
                 {"29.97", 30000, 1001}, {"48", 48, 1}, {"59.94", 60000, 1001}, {"60", 60, 1}};
    num = 30;
    den = 1;
    if (!val)
        return;
    for (const auto &row : table) {
        if (strcmp(val, row.text) == 0) {
            num = row.num;
            den = row.den;
            return;
        }
    }
}

void OBSBasic::GetFPSInteger(uint32_t &num, uint32_t &den) const
{
    num = uint32_t(config_get_uint(basicConfig, "Video", "FPSInt"));
    den = 1;
}

void OBSBasic::GetFPSFraction(uint32_t &num, uint32_t &den) const
{
    num = uint32_t(config_get_uint(basicConfig, "Video", "FPSNum"));
    den = uint32_t(config_get_uint(basicConfig, "Video", "FPSDen"));
}

void OBSBasic::GetFPSNanoseconds(uint32_t &num, uint32_t &den) const
{
    num = 1000000000;
    den = uint32_t(config_get_uint(basicConfig, "Video", "FPSNS"));
}

void OBSBasic::GetConfigFPS(uint32_t &num, uint32_t &den) const
{
    const uint64_t type = config_get_uint(basicConfig, "Video", "FPSType");
    if (type == 1)
        GetFPSInteger(num, den);
    else if (type == 2)
        GetFPSFraction(num, den);
    else
        GetFPSCommon(num, den);
}

void OBSBasic::InitOBSCallbacks()
{
    signalHandlers.reserve(signalHandlers.size() + 2);
    signal_handler_t *handler = obs_get_signal_handler();
    signalHandlers.emplace_back(
        handler, "source_activate",
        [](void *data, calldata_t *params) {
            auto *main = static_cast<OBSBasic *>(data);
            obs_source_t *source = static_cast<obs_source_t *>(calldata_ptr(params, "source"));
            if (!source || !(obs_source_get_output_flags(source) & OBS_SOURCE_AUDIO))
                return;
            auto meter = std::make_unique<VolControl>(OBSSource(source));
            std::lock_guard<std::mutex> lock(main->volControlsLock);
            main->volControls.push_back(std::move(meter));
        },
        this);
    signalHandlers.emplace_back(
        handler, "source_deactivate",
        [](void *data, calldata_t *params) {
            auto *main = static_cast<OBSBasic *>(data);
            obs_source_t *source = static_cast<obs_source_t *>(calldata_ptr(params, "source"));
            std::unique_ptr<VolControl> removed;
            std::lock_guard<std::mutex> lock(main->volControlsLock);
            auto it = std::find_if(main->volControls.begin(), main->volControls.end(),
                                   [source](const std::unique_ptr<VolControl> &v) { return v->GetSource() == source; });
            if (it != main->volControls.end()) {
                removed = std::move(*it);
                main->volControls.erase(it);
            }
        },
        this);
}

const char *const EncoderJsonFiles[2] = {"recordEncoder.json", "streamEncoder.json"};

bool SaveDataToJsonFile(obs_data_t *data, const char *jsonFile)
{
    char path[512];
    if (GetConfigPath2(path, sizeof(path), jsonFile) <= 0)
        return false;
    return PrivateFiles::save(path, [&] { return obs_data_save_json_safe(data, path, "tmp", nullptr); });
}

OBSData GetDataFromJsonFile(const char *jsonFile)
{
    char path[512];
    if (GetConfigPath2(path, sizeof(path), jsonFile) <= 0)
        return nullptr;
    char *text = os_quick_read_utf8_file(path);
    if (!text)
        return nullptr;
    OBSDataAutoRelease data = obs_data_create_from_json(text);
    bfree(text);
    return data.Get();
}
