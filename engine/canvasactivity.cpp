#include "canvasactivity.h"

#include <QElapsedTimer>
#include <QEvent>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {
// A parked scene's first composed frame: two new frame times mean one whole
// tick and render began after the scene came back.
constexpr int kFrameWaitMs = 500;
} // namespace

CanvasActivity::~CanvasActivity() = default;

void CanvasActivity::watch(QWindow *view, obs_display_t *display)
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
    watched.push_back({view, top, display});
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

bool CanvasActivity::anyExposed() const
{
    return std::any_of(watched.begin(), watched.end(), exposed);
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
    if (anyExposed()) {
        unusedFor.invalidate();
        wake(false);
    } else if (!unusedFor.isValid()) {
        unusedFor.start();
    }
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
    if (anyExposed() || obs_video_active()) {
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
    obs_set_output_source(0, nullptr);
    blog(LOG_INFO, "CanvasActivity::park: no preview shows and no output runs, the scene is off the main channel");
}

void CanvasActivity::wake(bool waitForFrame)
{
    // Counted from now: the scene stays on at least this long after a still
    // image or a start, whatever the timer sees in between.
    unusedFor.start();
    if (!parkedScene)
        return;
    OBSSourceAutoRelease current = obs_get_output_source(0);
    if (!current)
        obs_set_output_source(0, parkedScene);
    parkedScene = nullptr;
    blog(LOG_INFO, "CanvasActivity::wake: the scene is back on the main channel");
    if (!waitForFrame)
        return;
    uint64_t last = obs_get_video_frame_time();
    int changes = 0;
    QElapsedTimer clock;
    clock.start();
    while (changes < 2 && clock.elapsed() < kFrameWaitMs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const uint64_t now = obs_get_video_frame_time();
        if (now != last) {
            last = now;
            changes++;
        }
    }
}

void CanvasActivity::forget()
{
    parkedScene = nullptr;
}
