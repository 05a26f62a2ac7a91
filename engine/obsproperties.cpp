#include "obsproperties.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <regex>

size_t PropertyList::count() const
{
    switch (format) {
    case OBS_COMBO_FORMAT_INT:
        return intValues.size();
    case OBS_COMBO_FORMAT_FLOAT:
        return floatValues.size();
    case OBS_COMBO_FORMAT_STRING:
        return stringValues.size();
    default:
        return 0;
    }
}

OBSProperties::OBSProperties(obs_source_t *source_) : source(source_)
{
    OBSDataAutoRelease data = obs_source_get_settings(source);
    settings = data.Get();
    ReloadProperties();
}

OBSProperties::~OBSProperties()
{
    if (properties)
        obs_properties_destroy(properties);
}

void OBSProperties::update()
{
    obs_source_update(source, settings);
}

void OBSProperties::ReloadProperties()
{
    blog(LOG_DEBUG, "===OBSProperties ReloadProperties");
    if (properties)
        obs_properties_destroy(properties);
    properties = obs_source_properties(source);

    blog(LOG_DEBUG, "===OBSProperties RefreshProperties");
    for (PropertyList *list : {&windowValues, &dshowValues, &resolutionValues, &displayValues, &audioDeviceValues})
        *list = PropertyList();
    dshowNames.clear();
    audioDeviceNames.clear();
    displayNames.clear();
    windowNames.clear();
    windowHandles.clear();
    for (obs_property_t *p = obs_properties_first(properties); p; obs_property_next(&p))
        ParseProperty(p);
    blog(LOG_DEBUG, "===OBSProperties RefreshProperties done");
    blog(LOG_DEBUG, "===OBSProperties ReloadProperties done");
}

void OBSProperties::ParseProperty(obs_property_t *p)
{
    const char *name = obs_property_name(p);
    const char *desc = obs_property_description(p);
    desc = desc ? desc : "";
    switch (obs_property_get_type(p)) {
    case OBS_PROPERTY_BOOL:
        blog(LOG_INFO, "[Checkbox] name:%s, val:%s, desc:%s", name, obs_data_get_bool(settings, name) ? "true" : "false",
             desc);
        break;
    case OBS_PROPERTY_INT:
        blog(LOG_INFO, "[Int] name:%s, val:%d, type:%d, minVal:%d, maxVal:%d, stepVal:%d, desc:%s", name,
             int(obs_data_get_int(settings, name)), int(obs_property_int_type(p)), obs_property_int_min(p),
             obs_property_int_max(p), obs_property_int_step(p), desc);
        break;
    case OBS_PROPERTY_FLOAT:
        blog(LOG_INFO, "[Float] name:%s, val:%.2f, type:%d, minVal:%.2f, maxVal:%.2f, stepVal:%.2f, desc:%s", name,
             obs_data_get_double(settings, name), int(obs_property_float_type(p)), obs_property_float_min(p),
             obs_property_float_max(p), obs_property_float_step(p), desc);
        break;
    case OBS_PROPERTY_TEXT:
        blog(LOG_INFO, "[Text] name:%s, val:%s, type:%d, desc:%s", name, obs_data_get_string(settings, name),
             int(obs_property_text_type(p)), desc);
        break;
    case OBS_PROPERTY_PATH:
        blog(LOG_INFO, "[Path] name:%s, val:%s, desc:%s", name, obs_data_get_string(settings, name), desc);
        break;
    case OBS_PROPERTY_LIST:
        ParseList(p);
        break;
    case OBS_PROPERTY_COLOR:
        blog(LOG_INFO, "[Color] name:%s, value:%lld, desc:%s", name,
             static_cast<long long>(obs_data_get_int(settings, name)), desc);
        break;
    case OBS_PROPERTY_BUTTON:
        blog(LOG_INFO, "[Button] name:%s, desc:%s", name, desc);
        break;
    case OBS_PROPERTY_FONT: {
        OBSDataAutoRelease font = obs_data_get_obj(settings, name);
        blog(LOG_INFO, "[Font] name:%s, face:%s, style:%s, size:%d, flags:%d, desc:%s", name,
             obs_data_get_string(font, "face"), obs_data_get_string(font, "style"),
             int(obs_data_get_int(font, "size")), int(obs_data_get_int(font, "flags")), desc);
        break;
    }
    case OBS_PROPERTY_EDITABLE_LIST:
        ParseEditableList(p);
        break;
    case OBS_PROPERTY_FRAME_RATE:
        ParseFrameRate(p);
        break;
    default:
        break;
    }
}

void OBSProperties::ParseEditableList(obs_property_t *p)
{
    const char *name = obs_property_name(p);
    OBSDataArrayAutoRelease array = obs_data_get_array(settings, name);
    const size_t count = obs_data_array_count(array);
    blog(LOG_INFO, "[EditableList] name:%s, count:%ld, desc:%s", name, long(count), obs_property_description(p));
    for (size_t i = 0; i < count; i++) {
        OBSDataAutoRelease item = obs_data_array_item(array, i);
        blog(LOG_INFO, "item:%ld, val:%s", long(i), obs_data_get_string(item, "value"));
    }
}

void OBSProperties::ParseFrameRate(obs_property_t *p)
{
    blog(LOG_INFO, "[FrameRate] name:%s, desc:%s", obs_property_name(p), obs_property_description(p));
    const size_t count = obs_property_frame_rate_fps_ranges_count(p);
    for (size_t i = 0; i < count; i++) {
        const media_frames_per_second min = obs_property_frame_rate_fps_range_min(p, i);
        const media_frames_per_second max = obs_property_frame_rate_fps_range_max(p, i);
        blog(LOG_INFO, "fps_range[%ld] %.2f - %.2f", long(i), double(min.numerator) / min.denominator,
             double(max.numerator) / max.denominator);
    }
}

static bool startsWith(const char *text, const char *prefix)
{
    return strncmp(text, prefix, strlen(prefix)) == 0;
}

void OBSProperties::ParseList(obs_property_t *p)
{
    blog(LOG_DEBUG, "===ParseList===");
    const char *name = obs_property_name(p);
    const int type = int(obs_property_list_type(p));
    const obs_combo_format format = obs_property_list_format(p);
    const size_t count = obs_property_list_item_count(p);

    auto valueText = [format](obs_data_t *data, const char *key, bool autoselect) -> std::string {
        switch (format) {
        case OBS_COMBO_FORMAT_STRING: {
            const char *v = autoselect ? obs_data_get_autoselect_string(data, key) : obs_data_get_string(data, key);
            return v ? v : "";
        }
        case OBS_COMBO_FORMAT_FLOAT:
            return std::to_string(autoselect ? obs_data_get_autoselect_double(data, key)
                                             : obs_data_get_double(data, key));
        case OBS_COMBO_FORMAT_INT:
            return std::to_string(autoselect ? obs_data_get_autoselect_int(data, key) : obs_data_get_int(data, key));
        default:
            return std::string();
        }
    };
    const std::string val = valueText(settings, name, false);
    const std::string autoselect = obs_data_has_autoselect_value(settings, name) ? valueText(settings, name, true)
                                                                                 : std::string();
    blog(LOG_INFO, "[List] name:%s, type:%d, format:%d, count:%ld, val:%s, autoselect:%s", name, type, int(format),
         long(count), val.c_str(), autoselect.c_str());

    std::vector<std::string> *names = nullptr;
    if (startsWith(name, "video_device_id"))
        names = &dshowNames;
    else if (startsWith(name, "device_id"))
        names = &audioDeviceNames;
    else if (startsWith(name, "display"))
        names = &displayNames;
    else if (startsWith(name, "window"))
        names = &windowNames;
    else if (startsWith(name, "device"))
        names = &dshowNames;
    if (names) {
        for (size_t i = 0; i < count; i++) {
            const char *itemName = obs_property_list_item_name(p, i);
            names->push_back(itemName ? itemName : "");
        }
    }

    PropertyList *values = nullptr;
    if (startsWith(name, "window"))
        values = &windowValues;
    else if (startsWith(name, "video_device_id"))
        values = &dshowValues;
    else if (startsWith(name, "resolution"))
        values = &resolutionValues;
    else if (startsWith(name, "device_id"))
        values = &audioDeviceValues;
    else if (startsWith(name, "display"))
        values = &displayValues;
    else if (startsWith(name, "device"))
        values = &dshowValues;
    if (values) {
        *values = PropertyList();
        values->format = int(format);
        for (size_t i = 0; i < count; i++) {
            switch (format) {
            case OBS_COMBO_FORMAT_INT:
                values->intValues.push_back(obs_property_list_item_int(p, i));
                break;
            case OBS_COMBO_FORMAT_FLOAT:
                values->floatValues.push_back(obs_property_list_item_float(p, i));
                break;
            case OBS_COMBO_FORMAT_STRING: {
                const char *v = obs_property_list_item_string(p, i);
                values->stringValues.push_back(v ? v : "");
                break;
            }
            default:
                break;
            }
        }
        // Window list values are the X window ids; keep them as the handles.
        if (values == &windowValues) {
            for (size_t i = 0; i < count; i++) {
                const char *v = format == OBS_COMBO_FORMAT_STRING ? obs_property_list_item_string(p, i) : nullptr;
                windowHandles.push_back(v ? int32_t(strtoul(v, nullptr, 0)) : int32_t(i));
            }
        }
    }
    blog(LOG_DEBUG, "===ParseList done===");
}

void OBSProperties::select(const PropertyList &list, int index, const char *key, const char *formatMessage,
                           const char *indexMessage)
{
    if (list.format == 0) {
        blog(LOG_ERROR, "%s", formatMessage);
        return;
    }
    const int limit = int(list.count());
    if (index < 0 || index >= limit) {
        blog(LOG_ERROR, indexMessage, index, limit);
        return;
    }
    switch (list.format) {
    case OBS_COMBO_FORMAT_STRING:
        blog(LOG_DEBUG, "set %s(%s)", key, list.stringValues[index].c_str());
        obs_data_set_string(settings, key, list.stringValues[index].c_str());
        break;
    case OBS_COMBO_FORMAT_FLOAT: {
        const float v = float(list.floatValues[index]);
        blog(LOG_DEBUG, "set %s(%f)", key, v);
        obs_data_set_double(settings, key, v);
        break;
    }
    case OBS_COMBO_FORMAT_INT: {
        const int v = int(list.intValues[index]);
        blog(LOG_DEBUG, "set %s(%d)", key, v);
        obs_data_set_int(settings, key, v);
        break;
    }
    default:
        break;
    }
    update();
}

void OBSProperties::SelectWindow(int index)
{
    select(windowValues, index, "window", "error window list format", "invalid idx:%d, limit:%d");
}

void OBSProperties::SelectVideoDeviceId(int index)
{
    select(dshowValues, index, "device", "error video_device_id list format",
           "video_device_id_list invalid idx:%d, limit:%d");
}

void OBSProperties::SelectInputAudioDevice(int index)
{
    select(audioDeviceValues, index, "device_id", "error input_audio_device_id list format",
           "input_audio_device_id_list invalid idx:%d, limit:%d");
}

void OBSProperties::SelectOutputAudioDevice(int index)
{
    select(audioDeviceValues, index, "device_id", "error output_audio_device_id list format",
           "output_audio_device_id_list invalid idx:%d, limit:%d");
}

void OBSProperties::SelectMonitor(int index)
{
    select(displayValues, index, "monitor", "error monitor list format", "monitor_list invalid idx:%d, limit:%d");
}

void OBSProperties::SetInt(const char *key, int value)
{
    blog(LOG_DEBUG, "set %s(%d)", key, value);
    obs_data_set_int(settings, key, value);
    update();
}

void OBSProperties::SetFloat(const char *key, float value)
{
    blog(LOG_DEBUG, "set %s(%f)", key, value);
    obs_data_set_double(settings, key, double(value));
    update();
}

void OBSProperties::SetString(const char *key, const char *value)
{
    blog(LOG_DEBUG, "set %s(%s)", key, value);
    obs_data_set_string(settings, key, value);
    update();
}

void OBSProperties::setBoolKey(const char *key, bool value)
{
    blog(LOG_DEBUG, "set %s(%s)", key, value ? "true" : "false");
    obs_data_set_bool(settings, key, value);
    update();
}

void OBSProperties::SetBool(const char *key, bool value) { setBoolKey(key, value); }
void OBSProperties::SetGameProperty(const char *key, bool value) { setBoolKey(key, value); }
void OBSProperties::SetSliCompatibility(bool on) { setBoolKey("sli_compatibility", on); }
void OBSProperties::SetAntiCheatHook(bool on) { setBoolKey("anti_cheat_hook", on); }
void OBSProperties::SetCompatibility(bool on) { setBoolKey("compatibility", on); }
void OBSProperties::SetLimitFramerate(bool on) { setBoolKey("limit_framerate", on); }
void OBSProperties::SetCaptureCursor(bool on) { setBoolKey("capture_cursor", on); }
void OBSProperties::SetCaptureOverlays(bool on) { setBoolKey("capture_overlays", on); }
void OBSProperties::SetAllowTransparency(bool on) { setBoolKey("allow_transparency", on); }

void OBSProperties::SetResType(int type)
{
    blog(LOG_DEBUG, "set %s(%d)", "res_type", type);
    obs_data_set_int(settings, "res_type", type);
    update();
}

void OBSProperties::SetImagePath(const char *path)
{
    blog(LOG_DEBUG, "set %s(%s)", "file", path);
    obs_data_set_string(settings, "file", path);
    update();
}

void OBSProperties::SetFrameRate(int fps)
{
    if (fps == 0)
        return;
    const int interval = 1000000 / fps;
    blog(LOG_DEBUG, "SetFrameRate:%d", fps);
    blog(LOG_DEBUG, "set %s(%d)", "frame_interval", interval);
    obs_data_set_int(settings, "frame_interval", interval);
    update();
    obs_data_unset_autoselect_value(settings, "frame_interval");
}

int OBSProperties::GetDeviceCount() const
{
    return int(dshowValues.count());
}

int OBSProperties::GetMonitorCount() const
{
    return int(displayValues.count());
}

bool OBSProperties::IsDshowDeviceUsable(int index) const
{
    const int count = GetDeviceCount();
    if (index < 0 || index >= count) {
        blog(LOG_INFO, "invalid idx:%d, device count:%d", index, count);
        return false;
    }
    if (size_t(index) >= dshowNames.size()) {
        blog(LOG_INFO, "invalid idx:%d, name count:%ld", index, long(dshowNames.size()));
        return false;
    }
    return !dshowNames[index].empty();
}

namespace {
const std::regex &resolutionPattern()
{
    static const std::regex pattern(".*\"height\":(\\d*),\"width\":(\\d*).*");
    return pattern;
}

bool parseResolution(const std::string &text, int &cx, int &cy)
{
    std::smatch match;
    if (!std::regex_match(text, match, resolutionPattern()))
        return false;
    const std::string h = match[1].str(), w = match[2].str();
    cy = h.empty() ? 0 : int(strtol(h.c_str(), nullptr, 10));
    cx = w.empty() ? 0 : int(strtol(w.c_str(), nullptr, 10));
    return true;
}
} // namespace

void OBSProperties::SetResolution(int minCX, int minCY)
{
    if (resolutionValues.format != OBS_COMBO_FORMAT_STRING) {
        blog(LOG_ERROR, "error resolution_list list format");
        return;
    }
    if (resolutionValues.stringValues.empty()) {
        blog(LOG_ERROR, "resolution_list 0");
        return;
    }
    std::string chosen;
    bool remembered = false;
    int i = 0;
    for (const std::string &value : resolutionValues.stringValues) {
        blog(LOG_DEBUG, "resolution_list %d:%s", i++, value.c_str());
        int cx = 0, cy = 0;
        if (!parseResolution(value, cx, cy) || cx == 0 || cy == 0)
            continue;
        if (cx >= minCX && cy >= minCY) {
            chosen = value;
            remembered = true;
            continue;
        }
        if (!remembered) {
            chosen = value;
            remembered = true;
        }
        break;
    }
    blog(LOG_DEBUG, "select resolution:%s", chosen.c_str());
    blog(LOG_DEBUG, "set %s(%s)", "resolution", chosen.c_str());
    obs_data_set_string(settings, "resolution", chosen.c_str());
    update();
}

int OBSProperties::GetResolution(int &cx, int &cy) const
{
    const char *text = obs_data_get_string(settings, "resolution");
    if (!text || !*text) {
        blog(LOG_ERROR, "not found resolution property");
        return -1;
    }
    int w = cx, h = cy;
    if (parseResolution(text, w, h)) {
        cx = w;
        cy = h;
    }
    if (cx == 0 || cy == 0) {
        blog(LOG_ERROR, "resolution property format error:%s", text);
        return -1;
    }
    return 0;
}

namespace {
bool checkList(const PropertyList &list, const char *formatMessage, const char *countMessage)
{
    if (list.format == 0) {
        blog(LOG_ERROR, "%s", formatMessage);
        return false;
    }
    if (list.count() == 0) {
        blog(LOG_ERROR, "%s", countMessage);
        return false;
    }
    return true;
}

std::string escapeQuotes(const std::string &text)
{
    std::string out;
    for (char c : text) {
        if (c == '"')
            out += '\\';
        out += c;
    }
    return out;
}

// JSON string escaping: quotes, backslashes and control characters. Other
// bytes, UTF-8 sequences included, pass unchanged.
std::string jsonEscaped(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char code[8];
                snprintf(code, sizeof(code), "\\u%04x", c);
                out += code;
            } else {
                out += char(c);
            }
        }
    }
    return out;
}

// The escaped name cut to at most limit bytes, never inside a UTF-8
// character or an escape sequence.
std::string jsonEscapedCut(const std::string &text, size_t limit)
{
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t len = 1;
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0)
            len = 4;
        else if (lead >= 0xE0)
            len = 3;
        else if (lead >= 0xC0)
            len = 2;
        const std::string piece = jsonEscaped(text.substr(i, len));
        if (out.size() + piece.size() > limit)
            break;
        out += piece;
        i += len;
    }
    return out;
}

std::vector<std::string> jsonEscapedAll(const std::vector<std::string> &names)
{
    std::vector<std::string> out;
    out.reserve(names.size());
    for (const std::string &n : names)
        out.push_back(jsonEscaped(n));
    return out;
}

std::string joinQuoted(const char *opening, const std::vector<std::string> &entries)
{
    std::string out = opening;
    for (size_t i = 0; i < entries.size(); i++) {
        if (i)
            out += ",";
        out += "\"" + entries[i] + "\"";
    }
    out += "] }";
    return out;
}
} // namespace

void OBSProperties::ListDshowDevice(std::string &out) const
{
    blog(LOG_DEBUG, "====ListDshowDevice====");
    // No camera is an answer, not a failure: the earlier list would keep a
    // camera that was unplugged on offer.
    if (dshowValues.format != 0 && dshowValues.count() == 0) {
        blog(LOG_INFO, "ListDshowDevice: no camera");
        out = "{ \"device\" : [ ], \"id\" : [ ] }";
        return;
    }
    if (!checkList(dshowValues, "error video_device_id list format", "video_device_id_list count is zero"))
        return;
    // The ids are the ones the camera source opens (its "device" values), in
    // the same order as the names, so the host can tell cameras apart.
    std::vector<std::string> ids;
    for (size_t i = 0; i < dshowNames.size(); i++)
        ids.push_back(jsonEscaped(i < dshowValues.stringValues.size() ? dshowValues.stringValues[i] : std::string()));
    std::string names = joinQuoted("{ \"device\" : [ ", jsonEscapedAll(dshowNames));
    names.resize(names.size() - 1); // the closing brace
    out = names + joinQuoted(", \"id\" : [ ", ids);
}

void OBSProperties::ListInputAudioDevice(std::string &out) const
{
    blog(LOG_DEBUG, "====ListInputAudioDevice====");
    if (!checkList(audioDeviceValues, "error input_audio_device_id list format",
                   "input_audio_device_id_list count is zero"))
        return;
    out = joinQuoted("{ \"device\" : [ ", jsonEscapedAll(audioDeviceNames));
}

void OBSProperties::ListOutputAudioDevice(std::string &out) const
{
    blog(LOG_DEBUG, "====ListOutputAudioDevice====");
    if (!checkList(audioDeviceValues, "error output_audio_device_id list format",
                   "output_audio_device_id_list count is zero"))
        return;
    out = joinQuoted("{ \"device\" : [ ", jsonEscapedAll(audioDeviceNames));
}

void OBSProperties::ListMonitor(std::string &out) const
{
    blog(LOG_DEBUG, "====ListMonitor====");
    if (!checkList(displayValues, "error monitor_list list format", "monitor_list count is zero"))
        return;
    out = joinQuoted("{ \"monitor\" : [ ", jsonEscapedAll(displayNames));
}

void OBSProperties::ListWindowNames(std::string &out) const
{
    blog(LOG_DEBUG, "====ListwindowNames====");
    if (!checkList(windowValues, "error window_list list format", "window_list count is zero"))
        return;
    std::vector<std::string> names;
    for (std::string n : windowNames) {
        replace_all_distinct(n, "\\", "/");
        names.push_back(jsonEscapedCut(n, 300));
    }
    out = joinQuoted("{ \"window\" : [ ", names);
}

void OBSProperties::ListWindowHandles(std::string &out) const
{
    blog(LOG_DEBUG, "====ListWindowHandles====");
    if (!checkList(windowValues, "error window_list list format", "window_list count is zero"))
        return;
    std::vector<std::string> entries;
    for (size_t i = 0; i < windowHandles.size(); i++)
        entries.push_back(std::to_string(i) + ":" + std::to_string(windowHandles[i]));
    out = joinQuoted("{ \"window\" : [ ", entries);
}

std::string &replace_all_distinct(std::string &text, const std::string &from, const std::string &to)
{
    if (from.empty())
        return text;
    for (size_t pos = 0; (pos = text.find(from, pos)) != std::string::npos; pos += to.size())
        text.replace(pos, from.size(), to);
    return text;
}

std::string ChangeString(std::string text)
{
    return escapeQuotes(text);
}
