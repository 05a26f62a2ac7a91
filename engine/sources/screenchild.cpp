#include "sources/screenchild.h"

#include <string>

ScreenChild *CreateScreenChild(obs_source_t *source, const char *owner, obs_data_t *childSettings)
{
    const std::string name = std::string(owner) + "_xshm";
    obs_source_t *child = obs_source_create_private("xshm_input", name.c_str(), childSettings);
    if (!child) {
        blog(LOG_ERROR, "%s: screen capture (xshm_input) is not available", owner);
        return nullptr;
    }
    auto *sc = new ScreenChild{source, child};
    obs_source_add_active_child(source, child);
    return sc;
}

void DestroyScreenChild(void *data)
{
    auto *sc = static_cast<ScreenChild *>(data);
    obs_source_remove_active_child(sc->source, sc->child);
    obs_source_release(sc->child);
    delete sc;
}

uint32_t ScreenChildWidth(void *data)
{
    return obs_source_get_width(static_cast<ScreenChild *>(data)->child);
}

uint32_t ScreenChildHeight(void *data)
{
    return obs_source_get_height(static_cast<ScreenChild *>(data)->child);
}

void ScreenChildRender(void *data, gs_effect_t *)
{
    obs_source_video_render(static_cast<ScreenChild *>(data)->child);
}

void ScreenChildEnumActive(void *data, obs_source_enum_proc_t callback, void *param)
{
    auto *sc = static_cast<ScreenChild *>(data);
    callback(sc->source, sc->child, param);
}

void SetScreenChildCallbacks(struct obs_source_info &info)
{
    info.type = OBS_SOURCE_TYPE_INPUT;
    info.output_flags = OBS_SOURCE_VIDEO | OBS_SOURCE_CUSTOM_DRAW | OBS_SOURCE_DO_NOT_DUPLICATE;
    info.destroy = DestroyScreenChild;
    info.get_width = ScreenChildWidth;
    info.get_height = ScreenChildHeight;
    info.video_render = ScreenChildRender;
    info.enum_active_sources = ScreenChildEnumActive;
}
