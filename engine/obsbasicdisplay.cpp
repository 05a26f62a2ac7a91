#include "obsbasicdisplay.h"

#include "platform.h"

#include <QWindow>

#include <cmath>

OBSBasicDisplay::OBSBasicDisplay(WindowWrapper *wrapper, obs_source_t *source)
{
    if (init(wrapper)) {
        displaySource = source;
    } else {
        blog(LOG_INFO, "ERROR: OBSBasicDisplay init fail");
        obs_source_release(source);
        if (!window)
            window.reset(wrapper);
    }
}

OBSBasicDisplay::~OBSBasicDisplay()
{
    if (obsDisplay) {
        obs_display_remove_draw_callback(obsDisplay, draw_callback, this);
        obs_display_destroy(obsDisplay);
    }
    obs_source_release(displaySource);
}

void OBSBasicDisplay::pixelSize(int &cx, int &cy) const
{
    QWindow *w = window ? window->window : nullptr;
    if (!w) {
        cx = cy = 0;
        return;
    }
    const double ratio = w->devicePixelRatio();
    cx = int(std::lround(w->width() * ratio));
    cy = int(std::lround(w->height() * ratio));
}

bool OBSBasicDisplay::init(WindowWrapper *wrapper)
{
    if (!wrapper)
        return false;
    window.reset(wrapper);
    int cx, cy;
    pixelSize(cx, cy);
    gs_init_data info = {};
    if (!wrapper->window || !QTToGSWindow(wrapper->window, info.window)) {
        blog(LOG_ERROR, "init failed, QTToGSWindow error");
        return false;
    }
    info.cx = uint32_t(cx);
    info.cy = uint32_t(cy);
    info.format = GS_RGBA;
    info.zsformat = GS_ZS_NONE;
    obsDisplay = obs_display_create(&info, 0x4C4C4C);
    if (!obsDisplay)
        return false;
    obs_display_add_draw_callback(obsDisplay, draw_callback, this);
    return true;
}

void OBSBasicDisplay::Render(void *, uint32_t cx, uint32_t cy)
{
    if (!displaySource)
        return;
    int w, h;
    pixelSize(w, h);
    obs_display_resize(obsDisplay, uint32_t(w), uint32_t(h));

    uint32_t sw = obs_source_get_width(displaySource);
    uint32_t sh = obs_source_get_height(displaySource);
    if (sw < 2)
        sw = 1;
    if (sh < 2)
        sh = 1;
    if (cy == 0)
        cy = 1;

    float scale;
    int fitCX, fitCY;
    const double sourceAspect = double(sw) / double(sh);
    if (double(cx) / double(cy) > sourceAspect) {
        scale = float(cy) / float(sh);
        fitCX = int(cy * sourceAspect);
        fitCY = int(cy);
    } else {
        scale = float(cx) / float(sw);
        fitCX = int(cx);
        fitCY = int(float(cx) / sourceAspect);
    }
    const int x = int(cx) / 2 - fitCX / 2;
    const int y = int(cy) / 2 - fitCY / 2;

    gs_viewport_push();
    gs_projection_push();
    gs_ortho(0.0f, float(sw), 0.0f, float(sh), -100.0f, 100.0f);
    gs_set_viewport(x, y, int(scale * sw), int(scale * sh));
    obs_source_video_render(displaySource);
    gs_projection_pop();
    gs_viewport_pop();
}

void draw_callback(void *data, uint32_t cx, uint32_t cy)
{
    static_cast<OBSBasicDisplay *>(data)->Render(data, cx, cy);
}
