// Filters on the engine's sources, source property lists, the cursor-effect
// settings and the size read-outs.
#include "obsbasic/obsbasic.h"
#include "valueforms.h"

#include "listtext.h"
#include "obsproperties.h"
#include "platform.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool isEmpty(const char *text)
{
    return !text || !*text;
}

// Indexed by obs_property_type.
const char *const propertyTypeNames[] = {"invalid", "bool",          "int",        "float", "text",
                                         "path",    "list",          "color",      "button", "font",
                                         "editable_list", "frame_rate", "group", "color_alpha"};

const char *propertyTypeName(obs_property_type type)
{
    const size_t index = size_t(type);
    return index < sizeof(propertyTypeNames) / sizeof(propertyTypeNames[0]) ? propertyTypeNames[index] : "unknown";
}

// libobs creates a placeholder for an unknown type id; that is no filter.
bool isFilterType(const char *id)
{
    const char *type = nullptr;
    for (size_t i = 0; id && obs_enum_filter_types(i, &type); i++)
        if (strcmp(type, id) == 0)
            return true;
    return false;
}

OBSSourceAutoRelease findSource(const char *name)
{
    return isEmpty(name) ? nullptr : obs_get_source_by_name(name);
}

OBSSourceAutoRelease findFilter(obs_source_t *source, const char *name)
{
    return (!source || isEmpty(name)) ? nullptr : obs_source_get_filter_by_name(source, name);
}

void keyList(obs_source_t *source, char *out)
{
    BoundedList list(out);
    obs_properties_t *props = obs_source_properties(source);
    for (obs_property_t *p = obs_properties_first(props); p; obs_property_next(&p))
        if (!list.add(obs_property_name(p), propertyTypeName(obs_property_get_type(p))))
            break;
    obs_properties_destroy(props);
    list.finish();
}

void comboList(obs_source_t *source, const char *key, char *out)
{
    BoundedList list(out);
    obs_properties_t *props = obs_source_properties(source);
    obs_property_t *p = isEmpty(key) ? nullptr : obs_properties_get(props, key);
    if (p && obs_property_get_type(p) == OBS_PROPERTY_LIST) {
        const obs_combo_format format = obs_property_list_format(p);
        const size_t count = obs_property_list_item_count(p);
        for (size_t i = 0; i < count; i++) {
            if (obs_property_list_item_disabled(p, i))
                continue;
            const char *name = obs_property_list_item_name(p, i);
            char number[64];
            const char *value = nullptr;
            if (format == OBS_COMBO_FORMAT_INT) {
                snprintf(number, sizeof(number), "%" PRId64, obs_property_list_item_int(p, i));
                value = number;
            } else if (format == OBS_COMBO_FORMAT_FLOAT) {
                snprintf(number, sizeof(number), "%f", double(float(obs_property_list_item_float(p, i))));
                value = number;
            } else if (format == OBS_COMBO_FORMAT_STRING) {
                value = obs_property_list_item_string(p, i);
            }
            if (!value) // other formats carry no value of their own
                continue;
            if (!list.add(name ? name : "", value))
                break;
        }
    }
    obs_properties_destroy(props);
    list.finish();
}

void sourceSetting(obs_source_t *source, const char *key, char *out, int type)
{
    blog(LOG_DEBUG, "[OBSAPI] GetSourceSetting: [%s]", key);
    OBSDataAutoRelease settings = obs_source_get_settings(source);
    if (!settings) {
        blog(LOG_WARNING, "[OBSAPI] setting is NULL");
        return;
    }
    char text[64];
    switch (type) {
    case SETTING_STRING:
        CopyBounded(out, obs_data_get_string(settings, key));
        return;
    case SETTING_INT:
        // The low 32 bits as a signed number, whatever the stored width.
        snprintf(text, sizeof(text), "%d", int32_t(uint32_t(uint64_t(obs_data_get_int(settings, key)))));
        break;
    case SETTING_FLOAT:
        snprintf(text, sizeof(text), "%f", obs_data_get_double(settings, key));
        break;
    case SETTING_BOOL:
        snprintf(text, sizeof(text), "%d", obs_data_get_bool(settings, key) ? 1 : 0);
        break;
    default:
        blog(LOG_DEBUG, "[OBSAPI] set key FAIL: unknow value_type[%d]", type);
        return;
    }
    CopyBounded(out, text);
}

} // namespace

int OBSBasic::GetFilterList(char *out, const char *sourceName, int mode)
{
    OBSSourceAutoRelease source;
    if (sourceName) {
        source = findSource(sourceName);
        if (!source) {
            blog(LOG_WARNING, "[OBSAPI] GetFilterList: getSource Fail");
            return -1;
        }
    }
    const uint32_t sourceFlags = source ? obs_source_get_output_flags(source) : 0;
    const bool sourceAudioOrAsync = (sourceFlags & (OBS_SOURCE_AUDIO | OBS_SOURCE_ASYNC)) != 0;
    const bool sourceVideo = (sourceFlags & OBS_SOURCE_VIDEO) != 0;

    BoundedList list(out);
    const char *id = nullptr;
    for (size_t i = 0; obs_enum_filter_types(i, &id); i++) {
        const uint32_t flags = obs_get_source_output_flags(id);
        if (flags & (OBS_SOURCE_DEPRECATED | OBS_SOURCE_CAP_DISABLED))
            continue;
        const bool audioOrAsync = (flags & (OBS_SOURCE_AUDIO | OBS_SOURCE_ASYNC)) != 0;
        bool fits;
        if (mode == 0)
            fits = true;
        else if (mode == 1)
            fits = !audioOrAsync;
        else if (sourceVideo)
            fits = audioOrAsync && sourceAudioOrAsync;
        else
            fits = !(flags & OBS_SOURCE_VIDEO) && audioOrAsync && sourceAudioOrAsync;
        if (!fits)
            continue;
        const char *name = obs_source_get_display_name(id);
        if (!list.add(name ? name : id, id))
            break;
    }
    list.finish();
    return 0;
}

int OBSBasic::GetSourceFilter(const char *sourceName, char *out, int mode)
{
    OBSSourceAutoRelease source = findSource(sourceName);
    if (!source) {
        blog(LOG_WARNING, "[OBSAPI] GetSourceFilter: getSource Fail");
        return -1;
    }
    struct Collect
    {
        int mode;
        std::string names;
    } collect{mode, {}};
    obs_source_enum_filters(
        source,
        [](obs_source_t *, obs_source_t *filter, void *data) {
            auto *c = static_cast<Collect *>(data);
            const bool async = (obs_source_get_output_flags(filter) & OBS_SOURCE_ASYNC) != 0;
            if ((c->mode == 1 && async) || (c->mode == 2 && !async))
                return;
            const char *name = obs_source_get_name(filter);
            c->names += name ? name : "";
            c->names += '|';
        },
        &collect);

    std::string text = out ? std::string(out, strnlen(out, kHostBufferSize)) : std::string();
    // Whole names only: the answer stops before the first one that does not fit.
    size_t start = 0;
    while (start < collect.names.size()) {
        const size_t bar = collect.names.find('|', start);
        const std::string piece = collect.names.substr(start, bar - start + 1);
        if (text.size() + piece.size() > kHostBufferSize - 1)
            break;
        text += piece;
        start = bar + 1;
    }
    if (!text.empty() && text.back() == '|')
        text.pop_back();
    CopyBounded(out, text.c_str());
    blog(LOG_DEBUG, "[OBSAPI] GetSourceFilter[%s]: [%s]", sourceName, out ? out : "");
    return 0;
}

int OBSBasic::AddFilter(const char *sourceName, const char *filterName, const char *filterType)
{
    OBSSourceAutoRelease source = findSource(sourceName);
    if (!source) {
        blog(LOG_WARNING, "[OBSAPI] AddFilter: getSource Fail");
        return -1;
    }
    OBSSourceAutoRelease filter =
        !isFilterType(filterType) ? nullptr : obs_source_create(filterType, filterName ? filterName : "", nullptr, nullptr);
    if (!filter) {
        blog(LOG_WARNING, "[OBSAPI] [OBSAPI] ERROR: obs_source_create(%s) FAIL!", filterType ? filterType : "");
        return -1;
    }
    obs_source_filter_add(source, filter);
    return 0;
}

int OBSBasic::DelFilter(const char *sourceName, const char *filterName)
{
    OBSSourceAutoRelease source = findSource(sourceName);
    if (!source) {
        blog(LOG_WARNING, "[OBSAPI] RemoveFilter: getSource Fail");
        return -1;
    }
    OBSSourceAutoRelease filter = findFilter(source, filterName);
    if (!filter) {
        blog(LOG_WARNING, "[OBSAPI] RemoveFilter: getFilter Fail");
        return -1;
    }
    obs_source_filter_remove(source, filter);
    return 0;
}

int OBSBasic::SetFilterProperty(const char *sourceName, const char *filterName, const char *key, const char *value,
                                int type)
{
    OBSSourceAutoRelease source = findSource(sourceName);
    if (!source) {
        blog(LOG_WARNING, "[OBSAPI] SetFilterProperty: getSource Fail");
        return -1;
    }
    OBSSourceAutoRelease filter = findFilter(source, filterName);
    if (!filter) {
        blog(LOG_WARNING, "[OBSAPI] SetFilterProperty: getFilter Fail");
        return -1;
    }
    if (isEmpty(key) || !value) {
        blog(LOG_DEBUG, "[OBSAPI] ERROR: key or val is empty");
        return -1;
    }

    if (strcmp(key, "_visible") == 0) {
        int on = 0;
        if (ParseInt(value, &on))
            obs_source_set_enabled(filter, on != 0);
        else
            blog(LOG_DEBUG, "[OBSAPI] ERROR: Property format validation fail: %s", value);
    } else if (strcmp(key, "_rename") == 0) {
        // A second filter of the same name on this source could no longer be
        // told apart, so that counts as a clash too.
        OBSSourceAutoRelease existing = obs_get_source_by_name(value);
        OBSSourceAutoRelease sibling = obs_source_get_filter_by_name(source, value);
        if (existing || sibling) {
            blog(LOG_INFO, "[OBSAPI] ERROR: new_name [%s] existed", value);
            return -1;
        }
        obs_source_set_name(filter, value);
    } else if (strcmp(key, "_order") == 0) {
        int movement = 0;
        if (ParseInt(value, &movement) && movement >= OBS_ORDER_MOVE_UP && movement <= OBS_ORDER_MOVE_BOTTOM)
            obs_source_filter_set_order(source, filter, obs_order_movement(movement));
        else
            blog(LOG_DEBUG, "[OBSAPI] ERROR: Property format validation fail: %s", value);
    } else {
        SetSourceSetting(filter, key, value, type);
    }
    blog(LOG_DEBUG, "[OBSAPI] SetFilterProperty[%s]: [%s] [%s] [%s]", sourceName, filterName, key, value);
    return 0;
}

int OBSBasic::GetFilterProperty(const char *sourceName, const char *filterName, const char *key, char *out, int type)
{
    OBSSourceAutoRelease source = findSource(sourceName);
    if (!source) {
        blog(LOG_WARNING, "[OBSAPI] GetFilterProperty: getSource Fail");
        return -1;
    }
    OBSSourceAutoRelease filter = findFilter(source, filterName);
    if (!filter) {
        blog(LOG_WARNING, "[OBSAPI] GetFilterProperty: getFilter Fail");
        return -1;
    }
    if (isEmpty(key) || !out) {
        blog(LOG_DEBUG, "[OBSAPI] ERROR: key or val is empty");
        return -1;
    }
    if (strcmp(key, "_keylist") == 0) {
        keyList(filter, out);
    } else if (strcmp(key, "_type") == 0) {
        CopyBounded(out, obs_source_get_id(filter));
    } else if (strcmp(key, "_visible") == 0) {
        CopyBounded(out, obs_source_enabled(filter) ? "1" : "0");
    } else {
        sourceSetting(filter, key, out, type);
    }
    blog(LOG_DEBUG, "[OBSAPI] GetFilterProperty[%s]: [%s] [%s] [%s]", sourceName, filterName, key, out);
    return 0;
}

int OBSBasic::GetFilterPropertyCombolist(const char *sourceName, const char *filterName, const char *key, char *out)
{
    OBSSourceAutoRelease source = findSource(sourceName);
    if (!source) {
        blog(LOG_WARNING, "[OBSAPI] GetFilterPropertyComboList: getSource Fail");
        return -1;
    }
    OBSSourceAutoRelease filter = findFilter(source, filterName);
    if (!filter) {
        blog(LOG_WARNING, "[OBSAPI] GetFilterPropertyComboList: getFilter Fail");
        return -1;
    }
    comboList(filter, key, out);
    return 0;
}

int OBSBasic::GetSourcePropertyCombolist(const char *sourceName, const char *key, char *out, int, const char *)
{
    OBSSourceAutoRelease source = findSource(sourceName);
    if (!source) {
        blog(LOG_WARNING, "[OBSAPI] GetSourcePropertyComboList: getSource Fail");
        return -1;
    }
    comboList(source, key, out);
    return 0;
}

void OBSBasic::SelectGameProperty(const char *key, bool value)
{
    if (!gameCapture || isEmpty(key))
        return;
    OBSProperties properties(gameCapture);
    properties.SetGameProperty(key, value);
    properties.ReloadProperties();
}

void OBSBasic::SetCursorCorlor(const char *name, int color)
{
    if (isEmpty(name) || !basicConfig)
        return;
    config_set_int(basicConfig, "General", name, color);
    SaveConfig();
}

void OBSBasic::SetCursorVisible(const char *name, int on)
{
    if (isEmpty(name) || !basicConfig)
        return;
    config_set_int(basicConfig, "General", name, on);
    SaveConfig();
}

void OBSBasic::GetBaseResolution(int &cx, int &cy)
{
    cx = int(config_get_uint(basicConfig, "Video", "BaseCX"));
    cy = int(config_get_uint(basicConfig, "Video", "BaseCY"));
}

void OBSBasic::GetOutputResolution(int &cx, int &cy)
{
    cx = int(config_get_uint(basicConfig, "Video", "OutputCX"));
    cy = int(config_get_uint(basicConfig, "Video", "OutputCY"));
}

void OBSBasic::GetWinSourceSize(int &cx, int &cy)
{
    if (!windowCapture)
        return;
    cx = int(obs_source_get_width(windowCapture));
    cy = int(obs_source_get_height(windowCapture));
    blog(LOG_DEBUG, "GetWinSourceSize: %d  %d", cx, cy);
}

void OBSBasic::GetDshowCurResolution(int &cx, int &cy)
{
    if (!dshowInput)
        return;
    OBSProperties properties(dshowInput);
    int w = 0, h = 0;
    if (properties.GetResolution(w, h) != 0)
        w = h = 0;
    cx = w;
    cy = h;
    blog(LOG_DEBUG, "GetDshowCurResolution: %d  %d", cx, cy);
}

void OBSBasic::ExcludeFromCapture(void *, bool)
{
    // Windows cannot be left out of an X11 capture; the platform says so.
    SetDisplayAffinitySupported();
}
