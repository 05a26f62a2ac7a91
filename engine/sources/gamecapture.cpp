// "game_capture": game hooking does not exist on Linux, so the game capture
// shows the primary screen through a private "xshm_input". It accepts the
// game-capture settings the engine writes ("sli_compatibility",
// "anti_cheat_hook", "limit_framerate", "capture_overlays",
// "allow_transparency", "capture_cursor"); only "show_cursor" has an effect.
#include "sources/enginesources.h"
#include "sources/screenchild.h"

#include <obs-module.h>
#include <obs.hpp>

namespace {
void childSettings(obs_data_t *settings, obs_data_t *out)
{
    obs_data_set_int(out, "screen", 0); // the primary screen
    obs_data_set_bool(out, "show_cursor", obs_data_get_bool(settings, "show_cursor"));
    obs_data_set_bool(out, "advanced", false);
}

const char *getName(void *)
{
    return "Game Capture";
}

void *create(obs_data_t *settings, obs_source_t *source)
{
    OBSDataAutoRelease forChild = obs_data_create();
    childSettings(settings, forChild);
    return CreateScreenChild(source, "game_capture", forChild);
}

void update(void *data, obs_data_t *settings)
{
    OBSDataAutoRelease forChild = obs_data_create();
    childSettings(settings, forChild);
    obs_source_update(static_cast<ScreenChild *>(data)->child, forChild);
}

void getDefaults(obs_data_t *settings)
{
    obs_data_set_default_bool(settings, "show_cursor", true);
    obs_data_set_default_bool(settings, "sli_compatibility", false);
    obs_data_set_default_bool(settings, "anti_cheat_hook", false);
    obs_data_set_default_bool(settings, "limit_framerate", false);
    obs_data_set_default_bool(settings, "capture_overlays", false);
    obs_data_set_default_bool(settings, "allow_transparency", false);
}

obs_properties_t *getProperties(void *)
{
    obs_properties_t *props = obs_properties_create();
    obs_properties_add_bool(props, "show_cursor", "Capture Cursor");
    obs_properties_add_bool(props, "sli_compatibility", "SLI/Crossfire Capture Mode");
    obs_properties_add_bool(props, "anti_cheat_hook", "Use anti-cheat compatibility hook");
    obs_properties_add_bool(props, "limit_framerate", "Limit capture framerate");
    obs_properties_add_bool(props, "capture_overlays", "Capture third-party overlays");
    obs_properties_add_bool(props, "allow_transparency", "Allow Transparency");
    return props;
}

} // namespace

void RegisterGameCapture()
{
    struct obs_source_info info = {};
    info.id = "game_capture";
    SetScreenChildCallbacks(info);
    info.get_name = getName;
    info.create = create;
    info.update = update;
    info.get_defaults = getDefaults;
    info.get_properties = getProperties;
    info.icon_type = OBS_ICON_TYPE_GAME_CAPTURE;
    obs_register_source(&info);
}
