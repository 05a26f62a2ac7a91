// "display_capture": the screen capture the engine creates by id. On X11 it
// wraps a private "xshm_input" and exposes the settings the engine drives:
// a "display" list whose values select the screen through "monitor", and
// "show_cursor". "compatibility" and "method" are accepted and have no
// effect on X11.
#include "sources/enginesources.h"
#include "sources/screenchild.h"

#include <obs-module.h>
#include <obs.hpp>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

void childSettings(obs_data_t *settings, obs_data_t *out)
{
    obs_data_set_int(out, "screen", obs_data_get_int(settings, "monitor"));
    obs_data_set_bool(out, "show_cursor", obs_data_get_bool(settings, "show_cursor"));
    obs_data_set_bool(out, "advanced", false);
}

// The application reads each display as "name: WxH @ x,y", with
// " (Primary Monitor)" after the one at the origin; the screen capture names
// its screens "... (WxH @ x,y)".
std::string displayName(const char *screenName, size_t index)
{
    int w = 0, h = 0, x = 0, y = 0;
    const char *open = screenName ? strrchr(screenName, '(') : nullptr;
    char text[128];
    if (!open || sscanf(open, "(%9dx%9d @ %9d,%9d)", &w, &h, &x, &y) != 4)
        return screenName ? screenName : "";
    snprintf(text, sizeof(text), "Screen %d: %dx%d @ %d,%d%s", int(index), w, h, x, y,
             x == 0 && y == 0 ? " (Primary Monitor)" : "");
    return text;
}

const char *getName(void *)
{
    return "Display Capture";
}

void *create(obs_data_t *settings, obs_source_t *source)
{
    OBSDataAutoRelease forChild = obs_data_create();
    childSettings(settings, forChild);
    return CreateScreenChild(source, "display_capture", forChild);
}

void update(void *data, obs_data_t *settings)
{
    OBSDataAutoRelease forChild = obs_data_create();
    childSettings(settings, forChild);
    obs_source_update(static_cast<ScreenChild *>(data)->child, forChild);
}

void getDefaults(obs_data_t *settings)
{
    obs_data_set_default_int(settings, "monitor", 0);
    obs_data_set_default_bool(settings, "show_cursor", true);
    obs_data_set_default_bool(settings, "compatibility", false);
    obs_data_set_default_int(settings, "method", 0);
}

obs_properties_t *getProperties(void *data)
{
    auto *sc = static_cast<ScreenChild *>(data);
    obs_properties_t *props = obs_properties_create();
    obs_property_t *list =
        obs_properties_add_list(props, "display", "Display", OBS_COMBO_TYPE_LIST, OBS_COMBO_FORMAT_INT);
    if (sc) {
        obs_properties_t *childProps = obs_source_properties(sc->child);
        if (obs_property_t *screens = childProps ? obs_properties_get(childProps, "screen") : nullptr) {
            const size_t count = obs_property_list_item_count(screens);
            for (size_t i = 0; i < count; i++) {
                const std::string name = displayName(obs_property_list_item_name(screens, i), i);
                obs_property_list_add_int(list, name.c_str(), obs_property_list_item_int(screens, i));
            }
        }
        obs_properties_destroy(childProps);
    }
    obs_properties_add_bool(props, "show_cursor", "Capture Cursor");
    obs_properties_add_bool(props, "compatibility", "Compatibility");
    return props;
}

} // namespace

void RegisterDisplayCapture()
{
    struct obs_source_info info = {};
    info.id = "display_capture";
    SetScreenChildCallbacks(info);
    info.get_name = getName;
    info.create = create;
    info.update = update;
    info.get_defaults = getDefaults;
    info.get_properties = getProperties;
    info.icon_type = OBS_ICON_TYPE_DESKTOP_CAPTURE;
    obs_register_source(&info);
}
