// "switch_filter": places the logo image in a corner of the canvas.
//
// Settings: "base_cx", "base_cy" (the canvas the logo sits in, in canvas
// pixels), "scale" (the logo item's scale in the scene), "x_margin",
// "y_margin" (distance from the canvas edges, canvas pixels) and "interval"
// (seconds).
//
// Placement rule: the filter makes its source as large as the whole canvas
// seen through the item scale (base / scale in source pixels, so the item at
// position (0, 0) covers the canvas) and draws the logo at its own size in
// one corner, the margins away from both edges. The corner changes every
// "interval" seconds, counted from the filter's creation, clockwise from the
// top right: top right, bottom right, bottom left, top left, top right, ...
// An interval of 0 or less keeps the logo in the top right. Moving the logo
// keeps it from being cropped away by a fixed cut.
#include "sources/enginesources.h"

#include <obs-module.h>
#include <util/platform.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {
struct SwitchFilter
{
    obs_source_t *source = nullptr;
    uint64_t startNs = 0;
    // Written by update on the caller's thread, read on the graphics thread.
    std::atomic<int> baseCX{0}, baseCY{0}, xMargin{0}, yMargin{0}, interval{30};
    std::atomic<double> scale{1.0};
};

const char *getName(void *)
{
    return "Logo Placement";
}

void update(void *data, obs_data_t *settings)
{
    auto *f = static_cast<SwitchFilter *>(data);
    f->baseCX = int(obs_data_get_int(settings, "base_cx"));
    f->baseCY = int(obs_data_get_int(settings, "base_cy"));
    f->xMargin = int(obs_data_get_int(settings, "x_margin"));
    f->yMargin = int(obs_data_get_int(settings, "y_margin"));
    f->interval = int(obs_data_get_int(settings, "interval"));
    const double scale = obs_data_get_double(settings, "scale");
    f->scale = scale > 0.0 ? scale : 1.0;
}

void *create(obs_data_t *settings, obs_source_t *source)
{
    auto *f = new SwitchFilter;
    f->source = source;
    f->startNs = os_gettime_ns();
    update(f, settings);
    return f;
}

void destroy(void *data)
{
    delete static_cast<SwitchFilter *>(data);
}

void getDefaults(obs_data_t *settings)
{
    obs_data_set_default_int(settings, "interval", 30);
    obs_data_set_default_double(settings, "scale", 1.0);
    obs_data_set_default_int(settings, "base_cx", 0);
    obs_data_set_default_int(settings, "base_cy", 0);
    obs_data_set_default_int(settings, "x_margin", 0);
    obs_data_set_default_int(settings, "y_margin", 0);
}

obs_properties_t *getProperties(void *)
{
    obs_properties_t *props = obs_properties_create();
    obs_properties_add_int(props, "interval", "Interval (s)", 0, 86400, 1);
    obs_properties_add_float(props, "scale", "Scale", 0.01, 100.0, 0.01);
    obs_properties_add_int(props, "base_cx", "Canvas width", 0, 16384, 1);
    obs_properties_add_int(props, "base_cy", "Canvas height", 0, 16384, 1);
    obs_properties_add_int(props, "x_margin", "Horizontal margin", 0, 16384, 1);
    obs_properties_add_int(props, "y_margin", "Vertical margin", 0, 16384, 1);
    return props;
}

obs_source_t *logoOf(const SwitchFilter *f)
{
    return obs_filter_get_target(f->source);
}

bool hasLogo(const SwitchFilter *f)
{
    obs_source_t *target = logoOf(f);
    return target && obs_source_get_base_width(target) && obs_source_get_base_height(target);
}

// Canvas size in source pixels; the logo's own size while no canvas is set.
uint32_t canvasWidth(void *data)
{
    auto *f = static_cast<SwitchFilter *>(data);
    if (!hasLogo(f))
        return 0;
    if (f->baseCX <= 0)
        return obs_source_get_base_width(logoOf(f));
    return uint32_t(std::lround(f->baseCX / f->scale));
}

uint32_t canvasHeight(void *data)
{
    auto *f = static_cast<SwitchFilter *>(data);
    if (!hasLogo(f))
        return 0;
    if (f->baseCY <= 0)
        return obs_source_get_base_height(logoOf(f));
    return uint32_t(std::lround(f->baseCY / f->scale));
}

void videoRender(void *data, gs_effect_t *)
{
    auto *f = static_cast<SwitchFilter *>(data);
    if (!hasLogo(f)) {
        obs_source_skip_video_filter(f->source);
        return;
    }
    obs_source_t *target = logoOf(f);
    const uint32_t logoCX = obs_source_get_base_width(target);
    const uint32_t logoCY = obs_source_get_base_height(target);
    const double scale = f->scale;
    const double cx = canvasWidth(f), cy = canvasHeight(f);
    const double mx = f->xMargin / scale, my = f->yMargin / scale;

    int corner = 0;
    const int interval = f->interval;
    if (interval > 0)
        corner = int(((os_gettime_ns() - f->startNs) / 1000000000ULL / uint64_t(interval)) % 4);
    const bool right = corner == 0 || corner == 1;
    const bool bottom = corner == 1 || corner == 2;
    const double x = right ? std::max(0.0, cx - logoCX - mx) : mx;
    const double y = bottom ? std::max(0.0, cy - logoCY - my) : my;

    if (!obs_source_process_filter_begin(f->source, GS_RGBA, OBS_ALLOW_DIRECT_RENDERING))
        return;
    gs_matrix_push();
    gs_matrix_translate3f(float(x), float(y), 0.0f);
    obs_source_process_filter_end(f->source, obs_get_base_effect(OBS_EFFECT_DEFAULT), logoCX, logoCY);
    gs_matrix_pop();
}
} // namespace

void RegisterSwitchFilter()
{
    struct obs_source_info info = {};
    info.id = "switch_filter";
    info.type = OBS_SOURCE_TYPE_FILTER;
    info.output_flags = OBS_SOURCE_VIDEO;
    info.get_name = getName;
    info.create = create;
    info.destroy = destroy;
    info.update = update;
    info.get_defaults = getDefaults;
    info.get_properties = getProperties;
    info.get_width = canvasWidth;
    info.get_height = canvasHeight;
    info.video_render = videoRender;
    obs_register_source(&info);
}
