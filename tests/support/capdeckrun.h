#pragma once
// The bundle's capdeck as a process of the test: started in the test entry's
// home (its environment), on the entry's own display, its merged log read as
// it comes; its main window found and clicked with xdotool; its files read
// with ffprobe. For end-to-end tests of the real program.

#include <QDeadlineTimer>
#include <QJsonObject>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

class CapdeckRun
{
public:
    CapdeckRun();
    // A program still running is killed.
    ~CapdeckRun();
    CapdeckRun(const CapdeckRun &) = delete;
    CapdeckRun &operator=(const CapdeckRun &) = delete;

    // What a run needs and is not there (the program, the engine, xdotool);
    // empty when nothing is missing.
    static QString missing();

    // Starts the program and waits until its start-up is done, its main
    // window is on screen and a first start's tutorial is skipped. False
    // (with the log so far in log()) otherwise.
    bool start(int timeoutMs = 120000);

    QProcess &process() { return m_process; }
    qint64 pid() const { return m_process.processId(); }
    // Everything the program wrote so far.
    const QString &log();
    // Waits (reading the log meanwhile) until `pattern` matches the log from
    // character `from` on; the match, or one without a match when the time
    // ran out or the program ended.
    QRegularExpressionMatch waitForLog(const QRegularExpression &pattern, int timeoutMs, qsizetype from = 0);
    bool waitForLog(const QString &text, int timeoutMs, qsizetype from = 0);
    // Starts a take with the record button and waits until its data reaches
    // the file and `seconds` of it are counted; its path, empty when it did
    // not get that far.
    QString startTake(int seconds);
    // Sends the signal and waits for the end; false when it did not end.
    bool signalAndWait(int signal, int timeoutMs = 120000);
    bool waitForExit(int timeoutMs);

    // The main window's geometry on screen, from the X server; empty when
    // it is not shown.
    static QRect mainWindowGeometry();
    // A visible window's geometry by its title (a regular expression).
    static QRect windowGeometry(const QString &title);
    static void click(const QPoint &at);
    // Closes the login window the launch opens without a signed-in user.
    bool closeLaunchLogin(const QDeadlineTimer &deadline);
    // Real key presses (xdotool key syntax) to the window that has the focus.
    static void key(const QString &keys);
    // The record button fills the right end of the 60-pixel foot bar, 202
    // pixels wide; it stops a running take too.
    static QPoint recordButton(const QRect &window);
    // The head bar's close button.
    static QPoint closeButton(const QRect &window);

    // The whole display as a PNG (ffmpeg's x11grab), for the reader of a run.
    static bool screenshot(const QString &path);

    // ffprobe's streams and format of a file; empty when it cannot read it.
    static QJsonObject probe(const QString &path);
    static bool hasVideoStream(const QJsonObject &info);
    static double duration(const QJsonObject &info);

private:
    QProcess m_process;
    QString m_log;
};
