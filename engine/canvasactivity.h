#pragma once
// What the graphics thread draws while nothing records. A preview display is
// drawn only while its window is exposed, and the scene leaves the main
// channel (nothing composed on the full-size canvas) once no output has run
// and no preview that shows the canvas itself has shown for kParkAfterMs.
// The main preview does not need the canvas: while the scene is parked it
// draws the scene itself at its own, smaller size, and the scene's captures
// keep running only while that preview is exposed. On a software renderer
// the canvas's composition and the captures are nearly all of the engine's
// idle CPU.
//
// libobs still clears its canvas every frame, parked scene or not: while the
// scene is parked its video runs on a small canvas at half the rate
// (Canvas::Small), and while nothing shows at all at a slower one still
// (Canvas::Resting). The full canvas comes back before anything needs it
// (wake). The engine sets its video up for the canvas this asks for (see
// setApply). GUI thread only, except drawParked.

#include <obs.hpp>

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWindow>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

class CanvasActivity : public QObject
{
public:
    enum class Canvas { Full, Small, Resting };
    // The small canvas and its rates: nothing is drawn on it. While the
    // preview draws the parked scene it runs at half the usual rate (the
    // captures' and the preview's cost halve, a take comes back at the full
    // rate); at rest the slow rate still lets a window capture notice a
    // start soon.
    static constexpr uint32_t kSmallWidth = 64;
    static constexpr uint32_t kSmallHeight = 36;
    static constexpr uint32_t kShownFps = 15;
    static constexpr uint32_t kRestingFps = 10;

    // Long enough that a take started right after the main window hides
    // (the program hides it on the record click) finds the scene still on.
    static constexpr int kParkAfterMs = 1000;

    CanvasActivity() = default;
    ~CanvasActivity() override;

    // The display is enabled exactly while the view's window and its
    // top-level window are shown, exposed and not minimised. A display that
    // drawsScene draws the parked scene through drawParked and so does not
    // keep the scene on the main channel.
    void watch(QWindow *view, obs_display_t *display, bool drawsScene = false);
    void unwatch(obs_display_t *display);
    // Before an output starts: the scene goes back on the main channel. When
    // waitForFrame is set, returns once libobs has composed a frame with it
    // since it came back (also when an earlier wake without the wait brought
    // it), so the output's first frame is a current one. A wake without the
    // wait ahead of a start lets the canvas come back while the user's
    // start is still on its way.
    void wake(bool waitForFrame);
    // On the engine's timer: parks the scene once it has been unused long enough.
    void check();
    // Before the scene data goes away: the parked scene's reference is dropped.
    void forget();
    bool parked() const { return parkedScene != nullptr; }
    // The canvas the video should run on now.
    Canvas canvas() const { return current; }
    // Called when the wanted canvas changes (and again on the timer until it
    // answers true): sets libobs's video up for canvas(), true once it runs so.
    void setApply(std::function<bool()> apply) { applyCanvas = std::move(apply); }
    // The video settings of `canvas`, from those of the full canvas.
    static void shrink(obs_video_info &ovi, Canvas canvas);
    // Graphics thread, in a display's draw callback: draws the parked scene
    // in the coordinates of a canvas of cx by cy over black, as the canvas
    // would show it; false when the scene is on the main channel (the
    // canvas has it) or none is.
    bool drawParked(uint32_t cx, uint32_t cy);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    struct Watched
    {
        QPointer<QWindow> view;
        QPointer<QWindow> top;
        obs_display_t *display = nullptr;
        bool drawsScene = false;
    };
    static bool exposed(const Watched &w);
    // Whether an exposed display draws from the canvas (needsCanvas) or
    // draws the scene itself.
    bool anyExposed(bool needsCanvas) const;
    void refresh();
    void park();
    // The parked scene is shown (its captures run) while a display that
    // draws it is exposed, and kParkAfterMs after.
    void showParked(bool on);
    // Whether a display drawing the parked scene is exposed or was within
    // kParkAfterMs.
    bool drawnLately();
    // Makes the video follow the parked state: full while the scene is on
    // the main channel, small while parked, resting while parked and drawn
    // by nobody. True when the video was (or is still to be) set up anew.
    bool followCanvas();
    // Counts libobs's ticks from now on (on), or no longer.
    void countTicks(bool on);
    static void countTick(void *param, float seconds);
    // Returns once libobs has composed a frame it began after countTicks(true),
    // or after half a second.
    void waitForComposedFrame();

    std::vector<Watched> watched;
    OBSSource parkedScene;
    bool parkedShown = false;
    QElapsedTimer shownFor;  // since the parked scene was shown
    QElapsedTimer lastDrawn; // since a display drawing the parked scene was seen exposed
    std::mutex drawLock;
    obs_source_t *drawn = nullptr; // parkedScene while shown; under drawLock
    QElapsedTimer unusedFor; // running while nothing shows and nothing outputs
    std::function<bool()> applyCanvas;
    Canvas current = Canvas::Full;
    bool applyPending = false; // the video does not run on `current` yet (an output was still ending)
    // While the first frame with the scene back may not be composed yet:
    // libobs's ticks since it came back (graphics thread).
    bool countingTicks = false;
    std::atomic<int> ticks{0};
};
