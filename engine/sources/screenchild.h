#pragma once
// The screen capture under "display_capture" and "game_capture": a private
// "xshm_input" child that the wrapper source shows as its own picture.

#include <obs-module.h>

struct ScreenChild
{
    obs_source_t *source = nullptr; // the wrapper
    obs_source_t *child = nullptr;  // the private xshm_input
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
