#pragma once
// The screen capture under "display_capture" and "game_capture": a private
// "xshm_input" child that the wrapper source shows as its own picture.
//
// Where the screen lands on the canvas pixel for pixel (its usual place: the
// whole screen on a canvas of its size), its picture is sampled at texel
// centres, and a point sampler gives the very texels the capture's bilinear
// sampler gives there; the opaque screen is written over the canvas instead
// of blended with it, which under the normal blending of the engine's scene
// items is the same. Both cost a fraction on a software renderer (llvmpipe
// filters and blends every canvas pixel on the CPU). Scaled, rotated or
// off-grid, and in previews and other passes, the capture draws as it does.

#include <obs-module.h>

struct ScreenChild
{
    obs_source_t *source = nullptr; // the wrapper
    obs_source_t *child = nullptr;  // the private xshm_input
    gs_samplerstate_t *pointSampler = nullptr;
    // The canvas pass of the current frame, noted by a main render callback
    // at its start: its render target and size (graphics thread only).
    gs_texture_t *canvasTarget = nullptr;
    uint32_t canvasCX = 0, canvasCY = 0;
    bool canvasPixelForPixel = false; // the last canvas pass's answer, for the log
};

// Null, with an error line naming `owner`, when xshm_input is not available.
ScreenChild *CreateScreenChild(obs_source_t *source, const char *owner, obs_data_t *childSettings);
void DestroyScreenChild(void *data);

// Source callbacks of a ScreenChild wrapper.
uint32_t ScreenChildWidth(void *data);
uint32_t ScreenChildHeight(void *data);
void ScreenChildRender(void *data, gs_effect_t *effect);
void ScreenChildEnumActive(void *data, obs_source_enum_proc_t callback, void *param);
// Fills the wrapper's callbacks other than create, update, defaults and properties.
void SetScreenChildCallbacks(struct obs_source_info &info);
