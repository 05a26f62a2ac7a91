#include "sources/screenchild.h"

#include <graphics/matrix4.h>

#include <cmath>
#include <string>

namespace {
// libobs starts each frame's canvas pass with the canvas bound as the render
// target, its projection and viewport set to the canvas size, and then calls
// the main render callbacks, before the scene is drawn.
void noteCanvasPass(void *data, uint32_t cx, uint32_t cy)
{
    auto *sc = static_cast<ScreenChild *>(data);
    sc->canvasTarget = gs_get_render_target();
    sc->canvasCX = cx;
    sc->canvasCY = cy;
}

// Whether what is drawn now lands on the canvas one texel to one pixel: in
// the canvas pass (its target, its full viewport) with a world transform of
// unit scale, no rotation and a whole-pixel offset.
bool drawsPixelForPixel(ScreenChild *sc)
{
    if (!sc->canvasTarget || gs_get_render_target() != sc->canvasTarget)
        return false;
    struct gs_rect viewport = {};
    gs_get_viewport(&viewport);
    struct matrix4 m;
    gs_matrix_get(&m);
    const bool exact = viewport.x == 0 && viewport.y == 0 && uint32_t(viewport.cx) == sc->canvasCX &&
                       uint32_t(viewport.cy) == sc->canvasCY && m.x.x == 1.0f && m.x.y == 0.0f && m.x.w == 0.0f &&
                       m.y.x == 0.0f && m.y.y == 1.0f && m.y.w == 0.0f && m.t.w == 1.0f &&
                       m.t.x == std::floor(m.t.x) && m.t.y == std::floor(m.t.y);
    if (exact != sc->canvasPixelForPixel) {
        sc->canvasPixelForPixel = exact;
        blog(LOG_INFO, "ScreenChild '%s': the screen lands on the %ux%u canvas %s", obs_source_get_name(sc->source),
             sc->canvasCX, sc->canvasCY,
             exact ? "pixel for pixel (point sampled, written over)" : "scaled or moved (filtered, blended)");
    }
    return exact;
}
} // namespace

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
    struct gs_sampler_info point = {};
    point.filter = GS_FILTER_POINT;
    point.address_u = point.address_v = point.address_w = GS_ADDRESS_CLAMP;
    obs_enter_graphics();
    sc->pointSampler = gs_samplerstate_create(&point);
    obs_leave_graphics();
    obs_add_main_render_callback(noteCanvasPass, sc);
    return sc;
}

void DestroyScreenChild(void *data)
{
    auto *sc = static_cast<ScreenChild *>(data);
    obs_remove_main_render_callback(noteCanvasPass, sc);
    obs_source_remove_active_child(sc->source, sc->child);
    obs_source_release(sc->child);
    obs_enter_graphics();
    gs_samplerstate_destroy(sc->pointSampler);
    obs_leave_graphics();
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
    auto *sc = static_cast<ScreenChild *>(data);
    if (!sc->pointSampler || !drawsPixelForPixel(sc)) {
        obs_source_video_render(sc->child);
        return;
    }
    // xshm_input draws the screen with libobs's opaque effect and then its
    // cursor with the default one, under a blend function of its own. The
    // sampler set here serves that one draw of the screen and is taken back
    // after it, in case the capture had nothing to draw. The screen is
    // opaque (alpha 1), so the canvas's normal blending leaves it as it is
    // drawn: written without reading the canvas back, it comes out the same.
    gs_eparam_t *image = gs_effect_get_param_by_name(obs_get_base_effect(OBS_EFFECT_OPAQUE), "image");
    gs_effect_set_next_sampler(image, sc->pointSampler);
    gs_blend_state_push();
    gs_blend_function(GS_BLEND_ONE, GS_BLEND_ZERO);
    obs_source_video_render(sc->child);
    gs_blend_state_pop();
    gs_effect_set_next_sampler(image, nullptr);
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
