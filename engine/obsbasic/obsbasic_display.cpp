// Preview displays: the main preview letterboxed into the host's view, and
// per-source previews.
#include "obsbasic/obsbasic.h"

#include "canvasactivity.h"
#include "obsbasicdisplay.h"
#include "obsbasicpreview.h"
#include "platform.h"

#include <util/profiler.hpp>

#include <QWindow>

#include <cmath>

namespace {
obs_display_t *createDisplay(const gs_window &window, int cx, int cy)
{
    gs_init_data info = {};
    info.window = window;
    info.cx = uint32_t(cx);
    info.cy = uint32_t(cy);
    info.format = GS_RGBA;
    info.zsformat = GS_ZS_NONE;
    info.num_backbuffers = 0;
    info.adapter = 0;
    return obs_display_create(&info, 0x4C4C4C);
}
} // namespace

void OBSBasic::CreateDisplay(void *view)
{
    // The display goes first: its draw callback reads the preview object.
    if (mainDisplay) {
        canvasActivity->unwatch(mainDisplay);
        obs_display_remove_draw_callback(mainDisplay, OBSBasic::RenderMain, this);
        obs_display_destroy(mainDisplay);
        mainDisplay = nullptr;
    }
    mainPreview.reset();

    auto *wrapper = new WindowWrapper{static_cast<QWindow *>(view)};
    gs_window window = {};
    if (!wrapper->window || !QTToGSWindow(wrapper->window, window)) {
        blog(LOG_ERROR, "QTToGSWindow error");
        delete wrapper;
        return;
    }
    mainPreview = std::make_unique<OBSBasicPreview>(wrapper, this);
    int cx, cy;
    mainPreview->GetPixelSize(cx, cy);
    devicePixelRatio = float(wrapper->window->devicePixelRatio());
    blog(LOG_INFO, "dispaly size:%d, %d", cx, cy);

    mainDisplay = createDisplay(window, cx, cy);
    if (mainDisplay) {
        obs_display_add_draw_callback(mainDisplay, OBSBasic::RenderMain, this);
        canvasActivity->watch(wrapper->window, mainDisplay, true);
    }
    ResizeDisplay(cx, cy);
}

void OBSBasic::CreateDisplayBySize(void *view, int cx, int cy)
{
    gs_window window = {};
    QWindow *qwindow = static_cast<QWindow *>(view);
    if (!qwindow || !QTToGSWindow(qwindow, window)) {
        blog(LOG_ERROR, "CreateDisplayBySize failed, QTToGSWindow error");
        return;
    }
    // An earlier display made this way is released, so repeated calls do
    // not leak displays.
    if (mainDisplay) {
        canvasActivity->unwatch(mainDisplay);
        obs_display_remove_draw_callback(mainDisplay, OBSBasic::RenderMain, this);
        obs_display_destroy(mainDisplay);
    }
    mainDisplay = createDisplay(window, cx, cy);
    if (mainDisplay) {
        obs_display_add_draw_callback(mainDisplay, OBSBasic::RenderMain, this);
        canvasActivity->watch(qwindow, mainDisplay, true);
    }
    ResizeDisplay(cx, cy);
}

void OBSBasic::ResizeDisplay(int cx, int cy)
{
    blog(LOG_INFO, "ResizeDisplay: %d x %d", cx, cy);
    // Without video settings the canvas counts as empty: the display still
    // follows the view, the fit keeps its previous values.
    uint32_t baseCX = 0, baseCY = 0;
    GetCanvasSize(baseCX, baseCY);
    blog(LOG_INFO, "ovi_base_size:%d x %d", int(baseCX), int(baseCY));
    if (mainDisplay)
        obs_display_resize(mainDisplay, uint32_t(cx), uint32_t(cy));
    Resize_Preview(int(baseCX), int(baseCY), cx, cy);
}

void OBSBasic::Resize_Preview(int baseCX, int baseCY, int viewCX, int viewCY)
{
    // A zero canvas has nothing to fit; the previous fit stays.
    if (baseCX <= 0 || baseCY <= 0)
        return;
    // Products in 64 bits: sizes the host hands in may be large enough to
    // overflow 32 bits; for real view sizes the results are the same.
    int fitCX, fitCY;
    if (int64_t(baseCY) * viewCX < int64_t(baseCX) * viewCY) {
        fitCX = viewCX;
        fitCY = int(int64_t(baseCY) * viewCX / baseCX);
    } else {
        fitCY = viewCY;
        fitCX = int(int64_t(baseCX) * viewCY / baseCY);
    }
    previewX = viewCX / 2 - fitCX / 2;
    previewY = viewCY / 2 - fitCY / 2;
    previewScale = float(fitCX) / float(baseCX);
    blog(LOG_INFO, "previewX:%d, previewY:%d, previewScale:%.2f", previewX.load(), previewY.load(),
         previewScale.load());
}

int OBSBasic::CreateDisplay(void *view, const char *sourceName)
{
    blog(LOG_INFO, "CreateDidplay:%p->%s", view, sourceName ? sourceName : "");
    if (!view) {
        blog(LOG_INFO, "ERROR: hwnd is null");
        return -1;
    }
    obs_source_t *source = sourceName ? obs_get_source_by_name(sourceName) : nullptr;
    if (!source) {
        blog(LOG_INFO, "ERROR: %s not found", sourceName ? sourceName : "");
        return -1;
    }
    auto *display = new OBSBasicDisplay(new WindowWrapper{static_cast<QWindow *>(view)}, source);
    if (OBSBasicDisplay *old = viewDisplays.take(view)) {
        canvasActivity->unwatch(old->Display());
        delete old;
    }
    viewDisplays.insert(view, display);
    canvasActivity->watch(static_cast<QWindow *>(view), display->Display());
    return 0;
}

void OBSBasic::DestoryDisplay(void *view)
{
    blog(LOG_INFO, "DestoryDisplay: %p", view);
    if (OBSBasicDisplay *display = viewDisplays.take(view)) {
        canvasActivity->unwatch(display->Display());
        delete display;
    }
}

void OBSBasic::InitPrimitives()
{
    ProfileScope("OBSBasic::InitPrimitives");
    obs_enter_graphics();

    gs_render_start(true);
    gs_vertex2f(0.0f, 0.0f);
    gs_vertex2f(0.0f, 1.0f);
    gs_vertex2f(1.0f, 1.0f);
    gs_vertex2f(1.0f, 0.0f);
    gs_vertex2f(0.0f, 0.0f);
    outlineBox = gs_render_save();

    gs_render_start(true);
    gs_vertex2f(0.0f, 0.0f);
    gs_vertex2f(0.0f, 1.0f);
    edgeLeft = gs_render_save();

    gs_render_start(true);
    gs_vertex2f(0.0f, 0.0f);
    gs_vertex2f(1.0f, 0.0f);
    edgeTop = gs_render_save();

    gs_render_start(true);
    gs_vertex2f(1.0f, 0.0f);
    gs_vertex2f(1.0f, 1.0f);
    edgeRight = gs_render_save();

    gs_render_start(true);
    gs_vertex2f(0.0f, 1.0f);
    gs_vertex2f(1.0f, 1.0f);
    edgeBottom = gs_render_save();

    gs_render_start(true);
    for (int i = 0; i <= 360; i += 18) {
        const float angle = float(i) * float(M_PI) / 180.0f;
        gs_vertex2f(std::cos(angle), std::sin(angle));
    }
    handleCircle = gs_render_save();

    obs_leave_graphics();
}

void OBSBasic::RenderMain(void *data, uint32_t cx, uint32_t cy)
{
    auto *main = static_cast<OBSBasic *>(data);
    // The scene's own canvas: libobs's may be the small one of a parked scene.
    uint32_t baseCX = 0, baseCY = 0;
    main->GetCanvasSize(baseCX, baseCY);
    if (baseCX == 0 || baseCY == 0)
        return;
    const float scale = main->previewScale.load();
    const int px = main->previewX.load();
    const int py = main->previewY.load();
    const int pcx = int(float(baseCX) * scale);
    const int pcy = int(float(baseCY) * scale);
    main->previewCX = pcx;
    main->previewCY = pcy;

    gs_viewport_push();
    gs_projection_push();

    gs_ortho(0.0f, float(baseCX), 0.0f, float(baseCY), -100.0f, 100.0f);
    gs_set_viewport(px, py, pcx, pcy);
    // While nothing records the scene is drawn here at the preview's size
    // rather than composed on the full canvas and scaled down.
    if (!main->canvasActivity->drawParked(baseCX, baseCY))
        obs_render_main_texture_src_color_only();
    gs_load_vertexbuffer(nullptr);

    // Without a preview object (a display made by size) the view size is the
    // callback's own and no editing overlay is drawn.
    int w = int(cx), h = int(cy);
    OBSBasicPreview *preview = main->mainPreview.get();
    if (preview)
        preview->GetPixelSize(w, h);
    gs_ortho(float(-px), float(w - px), float(-py), float(h - py), -100.0f, 100.0f);
    gs_reset_viewport();
    if (preview)
        preview->DrawSceneEditing();

    gs_projection_pop();
    gs_viewport_pop();
}
