#include "encoders.h"

#include "obsapp.h"
#include "obsbasic/obsbasic.h"

#include <obs.h>
#include <util/dstr.hpp>

#include <cstring>
#include <mutex>

namespace {
// Ids are copied: the plugin modules that own the registered strings are
// unloaded when the engine shuts down, and the map outlives that.
std::map<int, std::string> bitrateMap;
std::once_flag populated;

const char *const fallbackId = "ffmpeg_aac";
const char *const knownIds[] = {"ffmpeg_aac", "mf_aac", "libfdk_aac", "CoreAudio_AAC"};

void HandleIntProperty(obs_property_t *prop, const char *id)
{
    const int step = obs_property_int_step(prop);
    const int max = obs_property_int_max(prop);
    // A step of 0 or less would never reach the maximum.
    if (step <= 0)
        return;
    for (int i = obs_property_int_min(prop); i <= max; i += step)
        bitrateMap[i] = id;
}

void HandleListProperty(obs_property_t *prop, const char *id)
{
    const obs_combo_format format = obs_property_list_format(prop);
    if (format != OBS_COMBO_FORMAT_INT) {
        const char *name = obs_encoder_get_display_name(id);
        blog(LOG_ERROR, "Encoder '%s' (%s) returned bitrate OBS_PROPERTY_LIST property of unhandled format %d",
             name ? name : "", id, static_cast<int>(format));
        return;
    }
    const size_t count = obs_property_list_item_count(prop);
    for (size_t i = 0; i < count; i++) {
        if (obs_property_list_item_disabled(prop, i))
            continue;
        bitrateMap[int(obs_property_list_item_int(prop, i))] = id;
    }
}

void HandleEncoderProperties(const char *id)
{
    const char *name = obs_encoder_get_display_name(id);
    obs_properties_t *props = obs_get_encoder_properties(id);
    if (!props) {
        blog(LOG_ERROR, "Failed to get properties for encoder '%s' (%s)", name ? name : "", id);
        return;
    }

    if (obs_property_t *sampleRate = obs_properties_get(props, "samplerate")) {
        OBSDataAutoRelease defaults = obs_encoder_defaults(id);
        if (!defaults) {
            blog(LOG_ERROR, "Failed to get defaults for encoder '%s' (%s) while populating bitrate map",
                 name ? name : "", id);
        } else if (OBSBasic *main = OBSApp::getInstance()->getMain()) {
            obs_data_set_int(defaults, "samplerate", config_get_uint(main->Config(), "Audio", "SampleRate"));
            obs_property_modified(sampleRate, defaults);
        } else {
            blog(LOG_ERROR, "Failed to get main window while populating bitrate map");
        }
    }

    obs_property_t *bitrate = obs_properties_get(props, "bitrate");
    const obs_property_type type = bitrate ? obs_property_get_type(bitrate) : OBS_PROPERTY_INVALID;
    switch (type) {
    case OBS_PROPERTY_INT:
        HandleIntProperty(bitrate, id);
        break;
    case OBS_PROPERTY_LIST:
        HandleListProperty(bitrate, id);
        break;
    default:
        blog(LOG_ERROR, "Encoder '%s' (%s) returned bitrate property of unhandled type %d", name ? name : "", id,
             static_cast<int>(type));
        break;
    }
    obs_properties_destroy(props);
}

bool isKnownId(const char *id)
{
    for (const char *known : knownIds)
        if (strcmp(id, known) == 0)
            return true;
    return false;
}

void PopulateBitrateMap()
{
    HandleEncoderProperties(fallbackId);

    const char *id = nullptr;
    for (size_t i = 0; obs_enum_encoder_types(i, &id); i++) {
        if (isKnownId(id))
            continue;
        const char *codec = obs_get_encoder_codec(id);
        if (strcmp(codec ? codec : "", "AAC") != 0)
            continue;
        HandleEncoderProperties(id);
    }
    for (const char *known : knownIds) {
        if (strcmp(known, fallbackId) == 0)
            continue;
        const char *codec = obs_get_encoder_codec(known);
        if (codec && strcmp(codec, "AAC") == 0)
            HandleEncoderProperties(known);
    }

    if (bitrateMap.empty()) {
        blog(LOG_ERROR, "Could not enumerate any AAC encoder bitrates");
        return;
    }
    DStr text;
    for (const auto &entry : bitrateMap) {
        const char *name = obs_encoder_get_display_name(entry.second.c_str());
        dstr_catf(text, "\n\t%3d kbit/s: '%s' (%s)", entry.first, name ? name : "", entry.second.c_str());
    }
    blog(LOG_INFO, "AAC encoder bitrate mapping:%s", text->array);
}
} // namespace

const std::map<int, std::string> &GetAACEncoderBitrateMap()
{
    std::call_once(populated, PopulateBitrateMap);
    return bitrateMap;
}

const char *GetAACEncoderForBitrate(int bitrate)
{
    const auto &map = GetAACEncoderBitrateMap();
    auto it = map.find(bitrate);
    return it == map.end() ? nullptr : it->second.c_str();
}

int FindClosestAvailableAACBitrate(int bitrate)
{
    const auto &map = GetAACEncoderBitrateMap();
    if (map.empty())
        return 192;
    int prev = 0;
    int next = 10000;
    for (const auto &entry : map) {
        if (entry.first >= next)
            continue;
        if (entry.first == bitrate)
            return bitrate;
        if (entry.first > bitrate)
            next = entry.first;
        else
            prev = entry.first;
    }
    if (next < 10000)
        return next;
    if (prev)
        return prev;
    return 192;
}
