#pragma once
// The bundle's capdeck as a real process of the test, driven as a user drives
// it: started in the entry's folders on the current X display, its merged
// output read as it comes (the test's own event loop keeps running meanwhile,
// so its servers answer), its windows found and clicked with xdotool, its
// files read with ffprobe. The one runner of the whole program and of its
// process modes, for the tests and the benchmarks.
//
// A user clicks once. Each step's click (the tutorial's skip, record, stop,
// close) is given once: when the program shows no reaction within the step's
// time, the step fails and says what the display showed at the click (the
// window under the pointer, the one with the focus, the main window's place)
// and leaves a picture of the screen in the entry's folder.

#include <QDeadlineTimer>
#include <QJsonObject>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>


namespace CapdeckTest {

// Runs xdotool with an argument list; its standard output, trimmed.
QString xdotool(const QStringList &args, bool *ok = nullptr);
// The geometry of an X window, by its id as xdotool prints it; empty when
// there is no such window.
QRect windowGeometry(const QString &windowId);
// The largest visible window that xdotool's search conditions find (for
// example {"--pid", "123"} or {"--name", "^Title$"}); empty when none.
QRect largestWindow(const QStringList &conditions);
// A real pointer click (XTest) at a point of the screen, after the moment of
// hover a user's pointer gives.
void clickAt(const QPoint &at);
// Real key presses (xdotool key syntax) to the window that has the focus.
void pressKeys(const QString &keys);
// The whole display as a PNG (ffmpeg's x11grab), for the reader of a run.
bool screenshot(const QString &path);

// ffprobe's streams and format of a file as JSON; empty when it cannot read it.
QJsonObject probeMedia(const QString &path);
// The duration in seconds of the first stream of that kind ("video",
// "audio"); -1 when there is none.
double streamDuration(const QJsonObject &probe, const QString &kind);
bool hasStream(const QJsonObject &probe, const QString &kind);
// The container's duration in seconds; 0 when unknown.
double formatDuration(const QJsonObject &probe);

class CapdeckProcess
{
public:
    CapdeckProcess();
    // A program still running is killed; the whole output stays in the
    // entry's folder (capdeck-N.log) for the reader of a failure.
    ~CapdeckProcess();
    CapdeckProcess(const CapdeckProcess &) = delete;
    CapdeckProcess &operator=(const CapdeckProcess &) = delete;

    // What a run of the program needs and is not there (the program, the
    // engine, xdotool); empty when nothing is missing.
    static QString missing();

    QProcessEnvironment environment;
    // The executable: the build's bundle unless a test made one of its own.
    QString program;
    // Run before the program (for example setpriv with its options, ending in "--").
    QStringList wrapper;
    // Where it starts: the entry's folder unless a test says otherwise.
    QString workingDirectory;
    // Everything the program wrote so far, as far as it has been read.
    QString output;
    QProcess process;

    bool start(const QStringList &args = {});
    qint64 pid() const { return process.processId(); }
    bool isRunning() const { return process.state() != QProcess::NotRunning; }
    // Reads what came meanwhile; the whole output.
    const QString &log();
    // Waits until `pattern` matches the output from character `from` on; the
    // match, or one without a match when the time ran out or the program
    // ended.
    QRegularExpressionMatch waitForLogAfter(qsizetype from, const QRegularExpression &pattern, int timeoutMs);
    QRegularExpressionMatch waitForLog(const QRegularExpression &pattern, int timeoutMs);
    bool waitForText(const QString &text, int timeoutMs, qsizetype from = 0);
    // Only reads the output for that long.
    void pause(int ms);

    // Until the start-up is done and the main window is mapped, with a first
    // start's tutorial skipped by its button; its geometry, empty when it
    // did not get there.
    QRect waitForMainWindow(int timeoutMs = 120000);
    QRect mainWindow() const { return window; }
    // The program's largest visible window titled by the pattern (any title
    // when empty); empty when it shows none.
    QRect findWindow(const QString &title = QString());

    // The record button fills the right end of the 60-pixel foot bar, 202
    // pixels wide; it stops a running take too.
    QPoint recordButton() const;
    // The head bar's close button, left of its title.
    QPoint closeButton() const;
    // The record button: the path the take writes, empty when no take started.
    QString startRecording();
    // The same, until the take's data reaches its file and `seconds` of it
    // are counted; the path, empty when it did not get that far.
    QString startTake(int seconds);
    // The record button again: true once the library has listed the take.
    bool stopRecording(int *length = nullptr);
    // The head bar's close button; true when the program ended with code 0.
    bool close(int timeoutMs = 60000);

    // Sends the signal and waits for the end; false when it did not end.
    bool signalAndWait(int signal, int timeoutMs = 120000);
    bool waitForExit(int timeoutMs);
    // The exit code once the program has ended within the time; -99 after a
    // crash, -100 when it was still running (it is killed then).
    int exitCodeAfter(int timeoutMs = 60000);
    void kill();

    // Clicks `at` once and waits for `reaction` in the output after the
    // click; false, saying what the display showed, when it did not come.
    bool clickFor(const QPoint &at, const QRegularExpression &reaction, int waitMs, const char *step);

private:
    // Closes the login window the launch opens without a signed-in user.
    bool closeLaunchLogin(const QDeadlineTimer &deadline);
    bool skipTutorial(const QDeadlineTimer &deadline);
    // Says, after a step failed, what the display showed and how the
    // program's output ended (a test's failure message holds only its first
    // kilobyte), and keeps a picture of the screen.
    void reportFailure(const char *step, const QString &what);

    QRect window;
};

} // namespace CapdeckTest
