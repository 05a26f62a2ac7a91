// "display_capture": the screen capture the engine creates by id. On X11 it
// wraps a private "xshm_input" and exposes the settings the engine drives:
// a "display" list whose values select the screen through "monitor", and
// "show_cursor". "compatibility" and "method" are accepted and have no
// effect on X11.
#include "sources/enginesources.h"

#include <obs-module.h>
#include <obs.hpp>

namespace {

struct DisplayCapture
{
    obs_source_t *source = nullptr;
    obs_source_t *child = nullptr;
};

void applySettings(DisplayCapture *dc, obs_data_t *settings)
{
    OBSDataAutoRelease childSettings = obs_data_create();
    obs_data_set_int(childSettings, "screen", obs_data_get_int(settings, "monitor"));
    obs_data_set_bool(childSettings, "show_cursor", obs_data_get_bool(settings, "show_cursor"));
    obs_data_set_bool(childSettings, "advanced", false);
    obs_source_update(dc->child, childSettings);
}

const char *getName(void *)
{
    return "Display Capture";
}

void *create(obs_data_t *settings, obs_source_t *source)
{
    auto *dc = new DisplayCapture;
    dc->source = source;
    OBSDataAutoRelease childSettings = obs_data_create();
    obs_data_set_int(childSettings, "screen", obs_data_get_int(settings, "monitor"));
    obs_data_set_bool(childSettings, "show_cursor", obs_data_get_bool(settings, "show_cursor"));
    dc->child = obs_source_create_private("xshm_input", "display_capture_xshm", childSettings);
    if (!dc->child) {
        blog(LOG_ERROR, "display_capture: screen capture (xshm_input) is not available");
        delete dc;
        return nullptr;
    }
    obs_source_add_active_child(source, dc->child);
    return dc;
}

void destroy(void *data)
{
    auto *dc = static_cast<DisplayCapture *>(data);
    obs_source_remove_active_child(dc->source, dc->child);
    obs_source_release(dc->child);
    delete dc;
}

void update(void *data, obs_data_t *settings)
{
    applySettings(static_cast<DisplayCapture *>(data), settings);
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
    auto *dc = static_cast<DisplayCapture *>(data);
    obs_properties_t *props = obs_properties_create();
    obs_property_t *list =
        obs_properties_add_list(props, "display", "Display", OBS_COMBO_TYPE_LIST, OBS_COMBO_FORMAT_INT);
    if (dc) {
        obs_properties_t *childProps = obs_source_properties(dc->child);
        if (obs_property_t *screens = childProps ? obs_properties_get(childProps, "screen") : nullptr) {
            const size_t count = obs_property_list_item_count(screens);
            for (size_t i = 0; i < count; i++)
                obs_property_list_add_int(list, obs_property_list_item_name(screens, i),
                                          obs_property_list_item_int(screens, i));
        }
        obs_properties_destroy(childProps);
    }
    obs_properties_add_bool(props, "show_cursor", "Capture Cursor");
    obs_properties_add_bool(props, "compatibility", "Compatibility");
    return props;
}

uint32_t getWidth(void *data)
{
    return obs_source_get_width(static_cast<DisplayCapture *>(data)->child);
}

uint32_t getHeight(void *data)
{
    return obs_source_get_height(static_cast<DisplayCapture *>(data)->child);
}

void videoRender(void *data, gs_effect_t *)
{
    obs_source_video_render(static_cast<DisplayCapture *>(data)->child);
}

void enumActiveSources(void *data, obs_source_enum_proc_t callback, void *param)
{
    auto *dc = static_cast<DisplayCapture *>(data);
    callback(dc->source, dc->child, param);
}

} // namespace

void RegisterDisplayCapture()
{
    struct obs_source_info info = {};
    info.id = "display_capture";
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
    info.icon_type = OBS_ICON_TYPE_DESKTOP_CAPTURE;
    obs_register_source(&info);
}
