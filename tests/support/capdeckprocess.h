#pragma once
// The bundle's capdeck as a real process on the current X display, driven as
// a user drives it: its log read from its merged output, its main window found
// and clicked with xdotool. Shared by the tests and benchmarks of the whole
// program.

#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>

namespace CapdeckTest {

// ffprobe's streams and format of a file as JSON; empty when it cannot read it.
QJsonObject probeMedia(const QString &path);
// The duration in seconds of the first stream of that kind ("video",
// "audio"); -1 when there is none.
double streamDuration(const QJsonObject &probe, const QString &kind);

class CapdeckProcess
{
public:
    CapdeckProcess();
    ~CapdeckProcess();
    CapdeckProcess(const CapdeckProcess &) = delete;
    CapdeckProcess &operator=(const CapdeckProcess &) = delete;

    QProcessEnvironment environment;
    // The executable: the build's bundle unless a test made one of its own.
    QString program;
    // Run before the program (for example setpriv with its options, ending in "--").
    QStringList wrapper;
    QString output;
    QProcess process;

    bool start(const QStringList &args = {});
    // Waits (reading the log meanwhile) until `pattern` matches; the match, or
    // an empty one when the time ran out or the program ended.
    QRegularExpressionMatch waitForLog(const QRegularExpression &pattern, int timeoutMs);
    // The same, in what the program logged from `from` on.
    QRegularExpressionMatch waitForLogAfter(int from, const QRegularExpression &pattern, int timeoutMs);
    // Until the start-up is done and the main window is mapped; its geometry.
    QRect waitForMainWindow(int timeoutMs = 120000);
    QRect mainWindow() const { return window; }

    void click(const QPoint &at);
    // The record button (the right end of the foot bar): the path the take
    // writes, empty when no take started.
    QString startRecording();
    // The same button again: true once the library has listed the take.
    bool stopRecording(int *length = nullptr);
    // The head bar's close button; true when the program ended with code 0.
    bool close(int timeoutMs = 60000);
    void kill();
    bool isRunning() const { return process.state() != QProcess::NotRunning; }

private:
    // The geometry of the program's largest visible window titled by the
    // pattern (any title when empty).
    QRect findWindow(const QString &title = QString());
    // A first start may put the tutorial over the window: it is skipped with
    // its bottom-left button, as a user would.
    void skipTutorial();
    // Closes the login window the launch opens without a signed-in user.
    void closeLaunchLogin();
    QPoint recordButton() const;
    // Prints the end of the program's output after a step failed: a test's
    // failure message holds only its first kilobyte.
    void showOutputTail(const char *step) const;
    // Clicks at() until the output after `from` shows `reaction` within
    // waitMs, three times at most.
    void clickUntil(const std::function<QPoint()> &at, const QRegularExpression &reaction, int from, int waitMs,
                    const char *step);

    QRect window;
};

} // namespace CapdeckTest
