#pragma once
// What the graphics thread draws while nobody looks. A preview display is
// drawn only while its window is exposed, and the scene leaves the main
// channel (nothing captured, nothing composed) once no preview has shown and
// no output has run for kParkAfterMs. On a software renderer those two are
// nearly all of the engine's idle CPU. GUI thread only.

#include <obs.hpp>

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWindow>

#include <vector>

class CanvasActivity : public QObject
{
public:
    // Long enough that a take started right after the main window hides
    // (the program hides it on the record click) finds the scene still on.
    static constexpr int kParkAfterMs = 1000;

    CanvasActivity() = default;
    ~CanvasActivity() override;

    // The display is enabled exactly while the view's window and its
    // top-level window are shown, exposed and not minimised.
    void watch(QWindow *view, obs_display_t *display);
    void unwatch(obs_display_t *display);
    // Before an output starts: the scene goes back on the main channel. When
    // it was parked and waitForFrame is set, returns once libobs has composed
    // a frame with it, so the output's first frame is a current one.
    void wake(bool waitForFrame);
    // On the engine's timer: parks the scene once it has been unused long enough.
    void check();
    // Before the scene data goes away: the parked scene's reference is dropped.
    void forget();
    bool parked() const { return parkedScene != nullptr; }

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    struct Watched
    {
        QPointer<QWindow> view;
        QPointer<QWindow> top;
        obs_display_t *display = nullptr;
    };
    static bool exposed(const Watched &w);
    bool anyExposed() const;
    void refresh();
    void park();

    std::vector<Watched> watched;
    OBSSource parkedScene;
    QElapsedTimer unusedFor; // running while nothing shows and nothing outputs
};
