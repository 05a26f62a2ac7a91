#include "canvasactivity.h"

#include <graphics/vec4.h>

#include <QElapsedTimer>
#include <QEvent>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {
// The longest wait for the first frame composed with a scene that came back.
constexpr int kFrameWaitMs = 500;
// A scene a preview has drawn this long has its captures' current pictures.
constexpr int kShownCurrentMs = 100;
} // namespace

CanvasActivity::~CanvasActivity()
{
    forget();
}

void CanvasActivity::watch(QWindow *view, obs_display_t *display, bool drawsScene)
{
    if (!view || !display)
        return;
    unwatch(display);
    QWindow *top = view;
    while (top->parent())
        top = top->parent();
    view->installEventFilter(this);
    if (top != view)
        top->installEventFilter(this);
    watched.push_back({view, top, display, drawsScene});
    refresh();
}

void CanvasActivity::unwatch(obs_display_t *display)
{
    watched.erase(std::remove_if(watched.begin(), watched.end(),
                                 [display](const Watched &w) { return w.display == display; }),
                  watched.end());
}

bool CanvasActivity::exposed(const Watched &w)
{
    // A child window hears nothing when its top-level is unmapped (hidden or
    // minimised): the top-level's own state decides.
    return w.view && w.top && w.view->isVisible() && w.top->isVisible() && w.top->isExposed() &&
           !(w.top->windowStates() & Qt::WindowMinimized);
}

bool CanvasActivity::anyExposed(bool needsCanvas) const
{
    return std::any_of(watched.begin(), watched.end(),
                       [needsCanvas](const Watched &w) { return w.drawsScene != needsCanvas && exposed(w); });
}

bool CanvasActivity::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
        refresh();
        break;
    default:
        break;
    }
    return false;
}

void CanvasActivity::refresh()
{
    for (const Watched &w : watched) {
        const bool on = exposed(w);
        if (obs_display_enabled(w.display) != on)
            obs_display_set_enabled(w.display, on);
    }
    if (anyExposed(true)) {
        unusedFor.invalidate();
        wake(false);
    } else if (!unusedFor.isValid()) {
        unusedFor.start();
    }
    // Shown on for kParkAfterMs after its preview hides, as the scene stays
    // on the main channel after the canvas's last viewer: the program hides
    // its window on the record click, and the take then starts with current
    // pictures at once.
    showParked(parkedScene && drawnLately());
    followCanvas();
}

bool CanvasActivity::followCanvas()
{
    const Canvas wanted = !parkedScene ? Canvas::Full : parkedShown ? Canvas::Small : Canvas::Resting;
    if (wanted != current) {
        current = wanted;
        applyPending = true;
    }
    const bool changed = applyPending;
    if (applyPending && applyCanvas)
        applyPending = !applyCanvas();
    return changed;
}

void CanvasActivity::shrink(obs_video_info &ovi, Canvas canvas)
{
    if (canvas == Canvas::Full)
        return;
    ovi.base_width = ovi.output_width = kSmallWidth;
    ovi.base_height = ovi.output_height = kSmallHeight;
    ovi.fps_num = canvas == Canvas::Resting ? kRestingFps : kShownFps;
    ovi.fps_den = 1;
}

bool CanvasActivity::drawnLately()
{
    if (anyExposed(false))
        lastDrawn.start();
    return lastDrawn.isValid() && lastDrawn.elapsed() < kParkAfterMs;
}

void CanvasActivity::check()
{
    // Some state changes come without an event to the window (a minimised
    // window restored where no window manager maps it anew): looked at here too.
    refresh();
    // Without any preview the engine runs headless for its host; it keeps
    // composing as it always did.
    if (parkedScene || watched.empty())
        return;
    if (anyExposed(true) || obs_video_active()) {
        unusedFor.invalidate();
        return;
    }
    if (!unusedFor.isValid())
        unusedFor.start();
    else if (unusedFor.elapsed() >= kParkAfterMs)
        park();
}

void CanvasActivity::park()
{
    OBSSourceAutoRelease current = obs_get_output_source(0);
    if (!current)
        return;
    parkedScene = current.Get();
    countTicks(false);
    // Shown first: a preview that draws the scene keeps its captures running
    // without a gap.
    showParked(drawnLately());
    obs_set_output_source(0, nullptr);
    blog(LOG_INFO, "CanvasActivity::park: no output runs and no preview needs the canvas, the scene is off the main "
                   "channel");
    followCanvas();
}

void CanvasActivity::showParked(bool on)
{
    if (on == parkedShown || (on && !parkedScene))
        return;
    if (on) {
        obs_source_inc_showing(parkedScene);
        shownFor.start();
    }
    {
        std::lock_guard<std::mutex> lock(drawLock);
        drawn = on ? parkedScene.Get() : nullptr;
    }
    if (!on)
        obs_source_dec_showing(parkedScene);
    parkedShown = on;
}

bool CanvasActivity::drawParked(uint32_t cx, uint32_t cy)
{
    std::lock_guard<std::mutex> lock(drawLock);
    if (!drawn)
        return false;
    gs_effect_t *solid = obs_get_base_effect(OBS_EFFECT_SOLID);
    struct vec4 black;
    vec4_set(&black, 0.0f, 0.0f, 0.0f, 1.0f);
    gs_effect_set_vec4(gs_effect_get_param_by_name(solid, "color"), &black);
    while (gs_effect_loop(solid, "Solid"))
        gs_draw_sprite(nullptr, 0, cx, cy);
    obs_source_video_render(drawn);
    return true;
}

void CanvasActivity::wake(bool waitForFrame)
{
    // Counted from now: the scene stays on at least this long after a still
    // image or a start, whatever the timer sees in between.
    unusedFor.start();
    if (!parkedScene) {
        // Brought back by an earlier wake that did not wait.
        if (waitForFrame && countingTicks) {
            waitForComposedFrame();
            countTicks(false);
        }
        return;
    }
    // A scene a preview drew kept its captures running: its first composed
    // frame is a current one at once.
    const bool wasShown = parkedShown && shownFor.elapsed() >= kShownCurrentMs;
    const OBSSource scene = parkedScene;
    showParked(false);
    parkedScene = nullptr;
    // The full canvas first: a video set up anew starts composing afresh,
    // and an output started before its first frames lost the take's start
    // (current captures or not).
    const bool canvasChanged = followCanvas();
    OBSSourceAutoRelease onChannel = obs_get_output_source(0);
    if (!onChannel)
        obs_set_output_source(0, scene);
    blog(LOG_INFO, "CanvasActivity::wake: the scene is back on the main channel");
    if (wasShown && !canvasChanged)
        return;
    countTicks(true);
    if (waitForFrame) {
        waitForComposedFrame();
        countTicks(false);
    }
}

void CanvasActivity::countTick(void *param, float)
{
    static_cast<CanvasActivity *>(param)->ticks++;
}

void CanvasActivity::countTicks(bool on)
{
    if (countingTicks) {
        obs_remove_tick_callback(countTick, this);
        countingTicks = false;
    }
    if (on) {
        ticks = 0;
        obs_add_tick_callback(countTick, this);
        countingTicks = true;
    }
}

void CanvasActivity::waitForComposedFrame()
{
    // libobs ticks its sources, then composes: the second tick counted comes
    // once the first counted frame, begun with the scene on, is composed.
    QElapsedTimer clock;
    clock.start();
    while (ticks < 2 && clock.elapsed() < kFrameWaitMs)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

void CanvasActivity::forget()
{
    countTicks(false);
    showParked(false);
    parkedScene = nullptr;
}
