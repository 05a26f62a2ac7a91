// Configuration properties by section and key, and the canvas sizes.
#include "obsbasic/obsbasic.h"
#include "valueforms.h"

#include "enginesecrets.h"
#include "obsapp.h"
#include "outputs/basicoutputhandler.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
// The parse buffer of a value holds 1023 bytes and the NUL.
constexpr size_t kValueLimit = 1023;

enum class Kind { String, Bool, Int, Double, Special, StringThenFormats, EncoderSettings, ServiceOther };

struct KeyGroup
{
    const char *section;
    Kind kind;
    std::initializer_list<const char *> keys;
};

const KeyGroup keyGroups[] = {
    {"General", Kind::String, {"Language", "ProcessPriority"}},
    {"General", Kind::Bool, {"BrowserHWAccel", "DisableHotkeysInFocus"}},
    {"BasicWindow",
     Kind::Bool,
     {"RecordWhenStreaming", "KeepRecordingWhenStreamStops", "ReplayBufferWhileStreaming", "KeepReplayBufferStreamStops",
      "HideProjectorCursor", "ProjectorAlwaysOnTop", "SaveProjectors", "SnappingEnabled", "ScreenSnapping",
      "SourceSnapping", "CenterSnapping"}},
    {"BasicWindow", Kind::Double, {"SnapDistance"}},
    {"Output", Kind::String, {"Mode", "FilenameFormatting"}},
    {"Output", Kind::Bool, {"OverwriteIfExists", "DelayEnable", "Reconnect", "NewSocketLoopEnable", "LowLatencyEnable"}},
    {"Output", Kind::Int, {"DelaySec", "DelayPreserve", "RetryDelay", "MaxRetries"}},
    {"Output", Kind::Special, {"BindIP"}},
    {"SimpleOutput", Kind::Int, {"VBitrate", "ABitrate", "KeyFrameInterval", "RecRBTime", "RecRBSize"}},
    {"SimpleOutput", Kind::Bool, {"UseAdvanced", "EnforceBitrate", "RecRB"}},
    {"SimpleOutput",
     Kind::String,
     {"Preset", "QSVPreset", "NVENCPreset", "AMDPreset", "x264Settings", "FilePath", "RecFormat", "RecQuality",
      "MuxerCustom", "Profile", "RecRBPrefix", "RecRBSuffix"}},
    {"SimpleOutput", Kind::StringThenFormats, {"StreamEncoder", "RecEncoder"}},
    {"AdvOut", Kind::StringThenFormats, {"Encoder"}},
    {"AdvOut",
     Kind::Bool,
     {"ApplyServiceSettings", "UseRescale", "RecFileNameWithoutSpace", "RecUseRescale", "FFOutputToFile",
      "FFFileNameWithoutSpace", "FFUseRescale"}},
    {"AdvOut", Kind::Int, {"TrackIndex", "RecTracks", "FFVBitrate", "FFVGOPSize", "FFABitrate", "FFAudioTrack"}},
    {"AdvOut",
     Kind::String,
     {"RescaleRes",    "RecType",       "RecFilePath",   "RecFormat",     "RecEncoder",    "RecRescaleRes",
      "RecMuxerCustom", "FFFilePath",   "FFURL",         "FFMCustom",     "FFRescaleRes",  "FFVCustom",
      "FFACustom",     "Track1Bitrate", "Track2Bitrate", "Track3Bitrate", "Track4Bitrate", "Track5Bitrate",
      "Track6Bitrate", "Track1Name",    "Track2Name",    "Track3Name",    "Track4Name",    "Track5Name",
      "Track6Name"}},
    {"AdvOut", Kind::Special, {"FFFormat", "FFIgnoreCompat", "FFVEncoder", "FFAEncoder"}},
    // Tested after the track names, as the engine always has.
    {"AdvOut", Kind::Bool, {"RecRB"}},
    {"AdvOut", Kind::Int, {"RecRBTime", "RecRBSize"}},
    {"Service", Kind::String, {"type", "server", "key", "username", "password"}},
    {"Service", Kind::Special, {"use_auth"}},
    {"Audio", Kind::Int, {"SampleRate", "PeakMeterType"}},
    {"Audio", Kind::String, {"ChannelSetup"}},
    {"Audio", Kind::Bool, {"DisableAudioDucking"}},
    {"Audio",
     Kind::Special,
     {"MeterDecayRate", "OutputDevice1", "OutputDevice2", "InputDevice1", "InputDevice2", "InputDevice3",
      "MonitoringDevice"}},
    {"Video", Kind::Special, {"Base", "Output"}},
    {"Video", Kind::Int, {"FPSType", "FPSInt", "FPSNum", "FPSDen"}},
    {"Video", Kind::String, {"ScaleType", "FPSCommon", "Renderer", "ColorFormat", "ColorSpace", "ColorRange"}},
    {"Video", Kind::Bool, {"DisableAero"}},
};

const char *const knownSections[] = {"General", "AdvOut",       "SimpleOutput",  "Output",  "BasicWindow",
                                     "Service", "StreamEncoder", "RecordEncoder", "Audio", "Video"};

bool is(const char *a, const char *b)
{
    return strcmp(a, b) == 0;
}

// The stream key and password never reach the INI file nor a log line.
bool isSecretKey(const char *section, const char *key)
{
    return is(section, "Service") && (is(key, "key") || is(key, "password"));
}

std::string secretItem(const char *key)
{
    return std::string("Service/") + key;
}

// A "name|id" pair, split at the first "|"; without one, both are the value.
void splitNameId(const char *value, std::string &name, std::string &id)
{
    const char *bar = strchr(value, '|');
    if (!bar) {
        name = id = value;
        return;
    }
    name.assign(value, size_t(bar - value));
    id = bar + 1;
}

// The text of a value up to its first line break, at most 1023 bytes; false
// when nothing is left to store (a value beginning with a line break).
bool firstLine(const char *value, std::string &line)
{
    if (!*value) {
        line.clear();
        return true;
    }
    const size_t len = strcspn(value, "\r\n");
    if (len == 0)
        return false;
    line.assign(value, std::min(len, kValueLimit));
    return true;
}
} // namespace

const char *OBSBasic::_config_set_string(const char *section, const char *key, const char *value)
{
    std::string line;
    if (!value || !firstLine(value, line))
        return nullptr;
    config_set_string(basicConfig, section, key, line.c_str());
    return config_get_string(basicConfig, section, key);
}

int OBSBasic::_config_set_int(const char *section, const char *key, const char *value)
{
    int number = 0;
    if (ParseInt(value, &number))
        config_set_int(basicConfig, section, key, number);
    return int(config_get_int(basicConfig, section, key));
}

bool OBSBasic::_config_set_bool(const char *section, const char *key, const char *value)
{
    int number = 0;
    if (ParseInt(value, &number))
        config_set_bool(basicConfig, section, key, number != 0);
    return config_get_bool(basicConfig, section, key);
}

void OBSBasic::_config_set_double(const char *section, const char *key, const char *value)
{
    float number = 0.0f;
    if (ParseFields(value, '\0', {&number}) == 1)
        config_set_double(basicConfig, section, key, double(number));
}

int OBSBasic::SetConfigProperty(const char *section, const char *key, const char *value)
{
    if (!section)
        section = "";
    const bool secret = key && isSecretKey(section, key);
    blog(LOG_DEBUG, "[OBSAPI] SetConfigProperty: [%s] [%s] [%s]", section, key ? key : "",
         secret || !value ? "" : value);
    if (!key || !*key || !value) {
        blog(LOG_DEBUG, "[OBSAPI] ERROR: key or val is empty");
        return -1;
    }

    bool sectionKnown = false;
    for (const char *known : knownSections)
        sectionKnown = sectionKnown || is(section, known);
    if (!sectionKnown) {
        blog(LOG_DEBUG, "[OBSAPI] INFO: unknow section: %s", section);
        return -1;
    }

    Kind kind = Kind::ServiceOther;
    bool found = false;
    if (is(section, "StreamEncoder") || is(section, "RecordEncoder")) {
        kind = Kind::EncoderSettings;
        found = true;
    }
    for (const KeyGroup &group : keyGroups) {
        if (found)
            break;
        if (!is(group.section, section))
            continue;
        for (const char *k : group.keys) {
            if (is(k, key)) {
                kind = group.kind;
                found = true;
                break;
            }
        }
    }
    if (!found && !is(section, "Service")) {
        blog(LOG_DEBUG, "[OBSAPI] INFO: unknow key in [%s] section: %s", section, key);
        return -1;
    }

    switch (kind) {
    case Kind::String:
        if (secret) {
            std::string line;
            if (firstLine(value, line))
                EngineSecrets::write(secretItem(key), line);
            // A key or password kept by an older build leaves the file now.
            config_remove_value(basicConfig, section, key);
            break;
        }
        if (const char *stored = _config_set_string(section, key, value)) {
            if (is(section, "General") && is(key, "ProcessPriority")) {
                std::lock_guard<std::mutex> lock(handlerLock);
                if (outputHandler && outputHandler->Active()) {
                    blog(LOG_DEBUG, "============set priority:%s", stored);
                    blog(LOG_DEBUG, "============set priority:%s %s", value, "false");
                }
            }
        }
        break;
    case Kind::Bool:
        _config_set_bool(section, key, value);
        break;
    case Kind::Int:
        _config_set_int(section, key, value);
        break;
    case Kind::Double:
        _config_set_double(section, key, value);
        break;
    case Kind::StringThenFormats:
        _config_set_string(section, key, value);
        ResetFormats();
        ResetCodecs();
        break;
    case Kind::EncoderSettings:
        SetEncoderConfig(is(section, "StreamEncoder") ? streamEncoderSettings : recordEncoderSettings, section, key,
                         value);
        break;
    case Kind::ServiceOther:
        break;
    case Kind::Special:
        if (is(key, "BindIP")) {
            std::string name, id;
            splitNameId(value, name, id);
            _config_set_string(section, key, id.c_str());
        } else if (is(key, "FFFormat")) {
            if (is(value, "_Default_")) {
                config_set_string(basicConfig, section, key, "");
                blog(LOG_DEBUG, "[_Default_] -> []");
            } else {
                _config_set_string(section, key, value);
            }
            ResetFormats();
            ResetCodecs();
        } else if (is(key, "FFIgnoreCompat")) {
            _config_set_bool(section, key, value);
            ResetFormats();
            ResetCodecs();
        } else if (is(key, "FFVEncoder") || is(key, "FFAEncoder")) {
            if (is(value, "_Disable_")) {
                config_set_string(basicConfig, section, key, "");
                blog(LOG_DEBUG, "[_Disable_] -> []");
            } else {
                _config_set_string(section, key, value);
            }
        } else if (is(key, "use_auth")) {
            _config_set_bool(section, key, value);
        } else if (is(key, "MeterDecayRate")) {
            int index = 0;
            if (!ParseInt(value, &index))
                return -1;
            config_set_double(basicConfig, section, key, index == 2 ? 8.57 : index == 1 ? 11.76 : 23.53);
        } else if (is(key, "MonitoringDevice")) {
            std::string name, id;
            splitNameId(value, name, id);
            config_set_string(basicConfig, section, "MonitoringDeviceName", name.c_str());
            config_set_string(basicConfig, section, "MonitoringDeviceId", id.c_str());
            obs_set_audio_monitoring_device(name.c_str(), id.c_str());
            _config_set_string(section, key, value);
        } else if (is(section, "Audio")) {
            // Output devices on channels 1 and 2, inputs on 3 to 5.
            std::string name, id;
            splitNameId(value, name, id);
            const bool output = strncmp(key, "OutputDevice", 12) == 0;
            const int channel = output ? key[12] - '0' : 2 + (key[11] - '0');
            OBSApp *app = OBSApp::getInstance();
            ResetAudioDevice(output ? app->OutputAudioSource() : app->InputAudioSource(), id.c_str(), name.c_str(),
                             channel);
            _config_set_string(section, key, is(key, "OutputDevice1") ? id.c_str() : value);
        } else if (is(section, "Video")) {
            // "<width>x<height>". One that does not parse gives 0x0, which
            // the video reset replaces by its default; so does a negative
            // one, which would otherwise reach it as a wrapped
            // four-billion width.
            int size[2] = {};
            if (!ParseInts(value, 'x', size, 2) || size[0] < 0 || size[1] < 0)
                size[0] = size[1] = 0;
            const int cx = size[0];
            const int cy = size[1];
            const bool base = is(key, "Base");
            config_set_uint(basicConfig, section, base ? "BaseCX" : "OutputCX", uint32_t(cx));
            config_set_uint(basicConfig, section, base ? "BaseCY" : "OutputCY", uint32_t(cy));
            if (base)
                ResetVideo();
        }
        break;
    }
    ResetOutputs();
    return 0;
}

int OBSBasic::GetConfigProperty(const char *section, const char *key, int type, char *out)
{
    if (!key || !*key || !out) {
        blog(LOG_DEBUG, "[OBSAPI] ERROR: key or val is empty");
        return -1;
    }
    if (!section)
        section = "";
    config_t *c = basicConfig;
    auto write = [&](const char *text) { snprintf(out, kValueLimit + 1, "%s", text ? text : ""); };

    if (is(section, "Audio") && is(key, "MeterDecayRate")) {
        const double rate = config_get_double(c, section, key);
        write(rate == 11.76 ? "1" : rate == 8.57 ? "2" : "0");
    } else if (is(section, "Video") && (is(key, "Base") || is(key, "Output"))) {
        const bool base = is(key, "Base");
        snprintf(out, kValueLimit + 1, "%dx%d", int(config_get_uint(c, section, base ? "BaseCX" : "OutputCX")),
                 int(config_get_uint(c, section, base ? "BaseCY" : "OutputCY")));
    } else if (is(section, "AdvOut") && is(key, "FFFormat")) {
        const char *text = config_get_string(c, section, key);
        write(text && *text ? text : "_Default_");
    } else if (is(section, "AdvOut") && (is(key, "FFVEncoder") || is(key, "FFAEncoder"))) {
        const char *text = config_get_string(c, section, key);
        write(text && *text ? text : "_Disable_");
    } else if (isSecretKey(section, key)) {
        if (type == 0)
            write(EngineSecrets::read(secretItem(key)).c_str());
    } else {
        switch (type) {
        case 0:
            write(config_get_string(c, section, key));
            break;
        case 1:
            snprintf(out, kValueLimit + 1, "%d", int(config_get_int(c, section, key)));
            break;
        case 2:
            write(config_get_bool(c, section, key) ? "1" : "0");
            break;
        case 3:
            snprintf(out, kValueLimit + 1, "%f", config_get_double(c, section, key));
            break;
        default:
            break;
        }
    }
    blog(LOG_DEBUG, "[OBSAPI] GetConfigProperty: [%s] [%s] [%s]", section, key,
         isSecretKey(section, key) ? "" : out);
    return 0;
}

int OBSBasic::GetConfigPropertyCombolist(const char *key, char *out)
{
    if (!key || !*key || !out) {
        blog(LOG_DEBUG, "[OBSAPI] ERROR: key or val is empty ");
        return -1;
    }
    if (is(key, "StreamEncoder"))
        GetStreamEncoderList(out);
    else if (is(key, "RecEncoder"))
        GetRecordEncoderList(out);
    else if (is(key, "OutputResolution"))
        GetOutputResolutionList(out);
    else if (is(key, "Rescale"))
        GetRescaleList(out);
    else if (is(key, "OutputAudio"))
        GetAudioList("output", out);
    else if (is(key, "InputAudio"))
        GetAudioList("input", out);
    else if (is(key, "MonitoringDevice"))
        GetAudioMonitoringList(out);
    else if (is(key, "FFFormat"))
        GetFFFormatList(out);
    else if (is(key, "FFVideoEncoder"))
        GetFFVideoEncoderList(out);
    else if (is(key, "FFAudioEncoder"))
        GetFFAudioEncoderList(out);
    else if (is(key, "NetworkCardDevice"))
        GetNetworkCardList(out);
    else if (is(key, "DShowDevice"))
        GetDshowDeviceList(out);
    else if (is(key, "SourceType"))
        GetSourceTypeList(out);
    else if (is(key, "TransitionType"))
        GetTransitionTypeList(out);
    else {
        blog(LOG_DEBUG, "[OBSAPI] INFO: unknow key: %s", key);
        return -1;
    }
    blog(LOG_INFO, "[OBSAPI] GetConfigPropertyComboList: [%s] [%s]", key, out);
    return 0;
}

namespace {
void writeSize(config_t *config, const char *section, const char *keyX, const char *keyY, int cx, int cy)
{
    config_set_uint(config, section, keyX, uint64_t(cx));
    config_set_uint(config, section, keyY, uint64_t(cy));
}
} // namespace

void OBSBasic::SetBaseResolution(int cx, int cy)
{
    writeSize(basicConfig, "Video", "BaseCX", "BaseCY", cx, cy);
    SaveConfig();
    ResetVideo();
    ResetOutputs();
}

void OBSBasic::SetOutputResolution(int cx, int cy)
{
    writeSize(basicConfig, "Video", "OutputCX", "OutputCY", cx, cy);
    SaveConfig();
    ResetVideo();
    ResetOutputs();
}

void OBSBasic::SetImageOutput(int cx, int cy)
{
    writeSize(basicConfig, "ImageOutput", "OutWidth", "OutHeight", cx, cy);
    SaveConfig();
    ResetVideo();
    ResetOutputs();
}

void OBSBasic::ResizeOutputSizeOfSource(int cx, int cy)
{
    if (obs_video_active())
        return;
    sourceSizeCX = cx;
    sourceSizeCY = cy;
    writeSize(basicConfig, "Video", "BaseCX", "BaseCY", cx, cy);
    writeSize(basicConfig, "Video", "OutputCX", "OutputCY", cx, cy);
    SaveConfig();
    ResetVideo();
}

void OBSBasic::AutoResizeOutputSizeOfSource()
{
    if (obs_video_active())
        return;
    obs_source_t *source = nullptr;
    if (airplaySource)
        source = airplaySource;
    else if (!windowCapture && !monitorCapture)
        source = dshowInput ? dshowInput : gameCapture;
    else
        source = gameCapture ? gameCapture : monitorCapture ? monitorCapture : windowCapture;

    const int cx = source ? int(obs_source_get_width(source)) : 0;
    const int cy = source ? int(obs_source_get_height(source)) : 0;
    blog(LOG_DEBUG, "ResizeOutputSizeOfSource: %d  %d", cx, cy);
    writeSize(basicConfig, "Video", "BaseCX", "BaseCY", cx, cy);
    writeSize(basicConfig, "Video", "OutputCX", "OutputCY", cx, cy);
    ResetVideo();
    ResetOutputs();
    SaveConfig();
}
