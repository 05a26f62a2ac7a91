// Encoder lists, format and codec resets, per-encoder settings and the
// encoder settings files.
#include "obsbasic/obsbasic.h"
#include "valueforms.h"

#include "ffmpegformats.h"
#include "platform.h"

#include <util/platform.h>

#include <cstdio>
#include <cstring>

namespace {
// Caller buffers hold 1024 bytes: at most 1023 bytes of text and the NUL.
constexpr size_t kReplyLimit = 1023;

std::string doubledBackslashes(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '\\')
            out += '\\';
    }
    return out;
}

// A JSON array of {"display name":"type id"} entries for the usable video
// encoders, after what out already holds; entries that would not fit the
// caller's buffer are left off, so the reply always ends with a whole entry.
void appendVideoEncoderList(char *out, bool withStreamEncoderEntry)
{
    if (!out)
        return;
    std::string text = doubledBackslashes(std::string(out, strnlen(out, kReplyLimit)));
    text += '[';
    if (withStreamEncoderEntry)
        text += "{\"UseStreamEncoder\":\"none\"},";

    const char *id = nullptr;
    for (size_t i = 0; obs_enum_encoder_types(i, &id); i++) {
        if (obs_get_encoder_type(id) != OBS_ENCODER_VIDEO)
            continue;
        if (obs_get_encoder_caps(id) & OBS_ENCODER_CAP_DEPRECATED)
            continue;
        const char *name = obs_encoder_get_display_name(id);
        char entry[1024];
        const int len = snprintf(entry, sizeof(entry), "{\"%s\":\"%s\"},", name ? name : "", id);
        if (len < 0 || size_t(len) >= sizeof(entry))
            continue;
        const std::string escaped = doubledBackslashes(entry);
        // Room for this entry and the closing bracket (its comma is dropped).
        if (text.size() + escaped.size() > kReplyLimit) {
            blog(LOG_WARNING, "OBSBasic::GetEncoderList: list cut at %zu bytes", text.size());
            break;
        }
        text += escaped;
    }
    if (!text.empty() && text.back() == ',')
        text.pop_back();
    text += ']';
    memcpy(out, text.c_str(), text.size() + 1);
}

// The type id and setting name of an encoder setting key "type|name".
bool splitEncoderKey(const char *key, char (&type)[128], char (&name)[128])
{
    type[0] = name[0] = '\0';
    if (!key || sscanf(key, "%127[^'|']|%127s", type, name) != 2)
        return false;
    return type[0] && name[0];
}

bool inList(const char *name, std::initializer_list<const char *> list)
{
    for (const char *entry : list)
        if (strcmp(name, entry) == 0)
            return true;
    return false;
}
} // namespace

void OBSBasic::GetStreamEncoderList(char *out)
{
    appendVideoEncoderList(out, false);
}

void OBSBasic::GetRecordEncoderList(char *out)
{
    appendVideoEncoderList(out, true);
}

// The combo lists these stand for are answered by the application itself;
// the engine leaves the caller's buffer as it was.
void OBSBasic::GetOutputResolutionList(char *) {}
void OBSBasic::GetRescaleList(char *) {}
void OBSBasic::GetAudioList(const char *, char *) {}
void OBSBasic::GetAudioMonitoringList(char *) {}
void OBSBasic::GetFFFormatList(char *) {}
void OBSBasic::GetFFVideoEncoderList(char *) {}
void OBSBasic::GetFFAudioEncoderList(char *) {}
void OBSBasic::GetNetworkCardList(char *) {}
void OBSBasic::GetDshowDeviceList(char *) {}
void OBSBasic::GetSourceTypeList(char *) {}
void OBSBasic::GetTransitionTypeList(char *) {}

void OBSBasic::ResetFormats()
{
    std::shared_ptr<const ff_format_desc> list(ff_format_supported(), ff_format_desc_free);
    formats.clear();
    for (const ff_format_desc *desc = list.get(); desc; desc = ff_format_desc_next(desc)) {
        const char *name = ff_format_desc_name(desc);
        if (!name)
            continue;
        formats[name] = FormatDesc{name, ff_format_desc_mime_type(desc), desc};
    }
    formatList = std::move(list);
}

void OBSBasic::ResetCodecs()
{
    config_t *c = basicConfig;
    const char *format = config_get_string(c, "AdvOut", "FFFormat");
    auto it = format ? formats.find(format) : formats.end();
    if (it == formats.end()) {
        config_set_string(c, "AdvOut", "FFFormat", "");
        config_set_string(c, "AdvOut", "FFFormatMimeType", "");
        config_remove_value(c, "AdvOut", "FFExtension");
        return;
    }
    const FormatDesc &entry = it->second;
    config_set_string(c, "AdvOut", "FFFormatMimeType", entry.mimeType ? entry.mimeType : "");

    const char *extensions = ff_format_desc_extensions(entry.desc);
    std::string extension = extensions ? extensions : "";
    extension = extension.substr(0, extension.find(','));
    config_set_string(c, "AdvOut", "FFExtension", extension.c_str());

    const char *video = ff_format_desc_get_default_name(entry.desc, 1);
    config_set_int(c, "AdvOut", "FFVEncoderId", ff_format_desc_video(entry.desc));
    config_set_string(c, "AdvOut", "FFVEncoder", video ? video : "");
    const char *audio = ff_format_desc_get_default_name(entry.desc, 0);
    config_set_int(c, "AdvOut", "FFAEncoderId", ff_format_desc_audio(entry.desc));
    config_set_string(c, "AdvOut", "FFAEncoder", audio ? audio : "");
}

int OBSBasic::SetEncoderConfig(std::map<std::string, OBSData> &settings, const char *section, const char *key,
                               const char *value)
{
    char type[128];
    char name[128];
    if (!splitEncoderKey(key, type, name) || !value)
        return -1;
    auto it = settings.find(type);
    if (it == settings.end() || !it->second)
        return -1;
    obs_data_t *data = it->second;
    blog(LOG_INFO, "[OBSAPI] SetEncoderConfig: [%s] [%s] [%s]", type, name, value);

    enum Kind { Text, Integer, Boolean, Ignored, Unknown } kind = Unknown;
    if (strcmp(type, "obs_x264") == 0) {
        kind = inList(name, {"rate_control", "preset", "profile", "tune", "x264opts"}) ? Text
            : inList(name, {"bitrate", "crf", "keyint_sec"})                         ? Integer
            : strcmp(name, "use_bufsize") == 0                                       ? Boolean
                                                                                     : Ignored;
    } else if (strcmp(type, "obs_qsv11") == 0) {
        kind = inList(name, {"target_usage", "profile", "rate_control"}) ? Text
            : inList(name, {"bitrate", "max_bitrate", "async_depth", "keyint_sec", "accuracy", "convergence", "qpi",
                            "qpp", "qpb", "icq_quality", "la_depth"})
            ? Integer
            : Unknown;
    } else if (strcmp(type, "ffmpeg_nvenc") == 0) {
        kind = inList(name, {"rate_control", "preset", "profile", "level"})       ? Text
            : inList(name, {"bitrate", "keyint_sec", "cqp", "gpu", "bf"})        ? Integer
            : strcmp(name, "2pass") == 0                                         ? Boolean
                                                                                 : Unknown;
    } else {
        blog(LOG_DEBUG, "[OBSAPI] INFO: unknow Encoder: %s", type);
        return -1;
    }

    switch (kind) {
    case Ignored:
        return 0;
    case Unknown:
        blog(LOG_DEBUG, "[OBSAPI] INFO: unknow key in [%s] section: %s", section ? section : "", key);
        return -1;
    case Text: {
        const std::string text(value, strcspn(value, "\r\n"));
        if (section)
            config_set_string(basicConfig, section, key, text.c_str());
        obs_data_set_string(data, name, text.c_str());
        return 0;
    }
    case Integer:
    case Boolean: {
        int number = 0;
        const bool parsed = ParseInt(value, &number);
        if (parsed && section) {
            if (kind == Integer)
                config_set_int(basicConfig, section, key, number);
            else
                config_set_bool(basicConfig, section, key, number != 0);
        }
        if (kind == Integer)
            obs_data_set_int(data, name, parsed ? number : 0);
        else
            obs_data_set_bool(data, name, parsed && number != 0);
        return 0;
    }
    }
    return -1;
}

void OBSBasic::ClearEncoderJsonData()
{
    OBSDataAutoRelease empty = obs_data_create();
    for (const char *file : EncoderJsonFiles)
        SaveDataToJsonFile(empty, file);
}
