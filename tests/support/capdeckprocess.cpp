#include "capdeckprocess.h"

#include "testpaths.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QStandardPaths>
#include <QTest>

#include <signal.h>
#include <unistd.h>

namespace CapdeckTest {

namespace {

// How long a step waits for the program to show that a click reached it: a
// reaction is a log line the program writes as the click's handler starts,
// so even a loaded machine gives it within a few seconds.
constexpr int kReactionMs = 30000;
// How much longer a failed step waits to tell a lost click from a slow one.
constexpr int kLateReactionMs = 60000;

const QString kTutorialTitle = QStringLiteral("^(教程|Tutorial)$");

QMap<QString, QString> shellValues(const QString &shell)
{
    QMap<QString, QString> values;
    for (const QString &line : shell.split(QLatin1Char('\n'))) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            values.insert(line.left(eq), line.mid(eq + 1));
    }
    return values;
}

QString describeWindow(const QString &id)
{
    if (id.isEmpty())
        return QStringLiteral("none");
    const QRect r = windowGeometry(id);
    return QStringLiteral("%1 (0x%2) \"%3\" at %4,%5 %6x%7")
        .arg(id, QString::number(id.toULongLong(), 16), xdotool({QStringLiteral("getwindowname"), id}))
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

} // namespace

QString xdotool(const QStringList &args, bool *ok)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    const bool done = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok)
        *ok = done;
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QRect windowGeometry(const QString &windowId)
{
    bool ok = false;
    const QMap<QString, QString> values =
        shellValues(xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), windowId}, &ok));
    if (!ok)
        return QRect();
    return QRect(values.value(QStringLiteral("X")).toInt(), values.value(QStringLiteral("Y")).toInt(),
                 values.value(QStringLiteral("WIDTH")).toInt(), values.value(QStringLiteral("HEIGHT")).toInt());
}

QRect largestWindow(const QStringList &conditions)
{
    bool ok = false;
    // xdotool matches any of its conditions unless told to match all.
    const QString ids = xdotool(QStringList{QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--all")}
                                    + conditions,
                                &ok);
    if (!ok || ids.isEmpty())
        return QRect();
    QRect best;
    for (const QString &id : ids.split(QLatin1Char('\n'))) {
        const QRect r = windowGeometry(id);
        if (qint64(r.width()) * r.height() > qint64(best.width()) * best.height())
            best = r;
    }
    return best;
}

void clickAt(const QPoint &at)
{
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    QTest::qWait(300);
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

void pressKeys(const QString &keys) { xdotool({QStringLiteral("key"), keys}); }

bool screenshot(const QString &path)
{
    // The X server's own size: also without a GUI application (core tests).
    const QStringList size = xdotool({QStringLiteral("getdisplaygeometry")}).split(QLatin1Char(' '));
    if (size.size() != 2)
        return false;
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                  QStringLiteral("x11grab"), QStringLiteral("-video_size"), size.join(QLatin1Char('x')),
                  QStringLiteral("-i"), qEnvironmentVariable("DISPLAY"), QStringLiteral("-frames:v"), QStringLiteral("1"),
                  path});
    return ffmpeg.waitForFinished(30000) && ffmpeg.exitCode() == 0;
}

QJsonObject probeMedia(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_streams"),
                                              QStringLiteral("-show_format"), QStringLiteral("-of"),
                                              QStringLiteral("json"), path});
    if (!ffprobe.waitForFinished(60000) || ffprobe.exitCode() != 0)
        return QJsonObject();
    return QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
}

double streamDuration(const QJsonObject &probe, const QString &kind)
{
    for (const QJsonValue &s : probe.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject stream = s.toObject();
        if (stream.value(QStringLiteral("codec_type")).toString() == kind)
            return stream.value(QStringLiteral("duration")).toString().toDouble();
    }
    return -1;
}

bool hasStream(const QJsonObject &probe, const QString &kind)
{
    for (const QJsonValue &s : probe.value(QStringLiteral("streams")).toArray())
        if (s.toObject().value(QStringLiteral("codec_type")).toString() == kind)
            return true;
    return false;
}

double formatDuration(const QJsonObject &probe)
{
    return probe.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble();
}

CapdeckProcess::CapdeckProcess()
    : environment(QProcessEnvironment::systemEnvironment()),
      program(bundleDir() + QStringLiteral("/MacOS/capdeck")),
      workingDirectory(testDir())
{
    environment.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    // Each pointer event as Qt's X backend receives it: a click that got no
    // reaction shows in the output as received or never received.
    if (!environment.contains(QStringLiteral("QT_LOGGING_RULES")))
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.input.events=true"));
    // The web pages' Chromium: in software, and without its sandbox only as root.
    if (::geteuid() == 0)
        environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    if (!environment.contains(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS")))
        environment.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"),
                           QStringLiteral("--disable-gpu --disable-gpu-compositing"));
}

CapdeckProcess::~CapdeckProcess()
{
    kill();
    log();
    static int runs = 0;
    QFile keep(testDir() + QStringLiteral("/capdeck-%1.log").arg(++runs));
    if (keep.open(QIODevice::WriteOnly))
        keep.write(output.toUtf8());
}

QString CapdeckProcess::missing()
{
    if (!QFile::exists(bundleDir() + QStringLiteral("/MacOS/capdeck")))
        return QStringLiteral("capdeck is not built");
    if (!QFile::exists(engineLibraryPath()))
        return QStringLiteral("libkestrel is not built");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return QStringLiteral("xdotool is not installed");
    return QString();
}

bool CapdeckProcess::start(const QStringList &args)
{
    output.clear();
    window = QRect();
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(workingDirectory);
    if (wrapper.isEmpty())
        process.start(program, args);
    else
        process.start(wrapper.first(), wrapper.mid(1) + QStringList{program} + args);
    return process.waitForStarted();
}

const QString &CapdeckProcess::log()
{
    output += QString::fromUtf8(process.readAll());
    return output;
}

QRegularExpressionMatch CapdeckProcess::waitForLogAfter(qsizetype from, const QRegularExpression &pattern, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const QRegularExpressionMatch match = pattern.match(log(), from);
        if (match.hasMatch() || deadline.hasExpired())
            return match;
        if (!isRunning())
            return pattern.match(log(), from);
        // The test's own event loop keeps running (its servers, its timers);
        // the output arrives through it.
        QTest::qWait(20);
    }
}

QRegularExpressionMatch CapdeckProcess::waitForLog(const QRegularExpression &pattern, int timeoutMs)
{
    return waitForLogAfter(0, pattern, timeoutMs);
}

bool CapdeckProcess::waitForText(const QString &text, int timeoutMs, qsizetype from)
{
    return waitForLogAfter(from, QRegularExpression(QRegularExpression::escape(text)), timeoutMs).hasMatch();
}

void CapdeckProcess::pause(int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        log();
        QTest::qWait(20);
    }
    log();
}

QRect CapdeckProcess::findWindow(const QString &title)
{
    QStringList conditions{QStringLiteral("--pid"), QString::number(pid())};
    if (!title.isEmpty())
        conditions << QStringLiteral("--name") << title;
    return largestWindow(conditions);
}

QRect CapdeckProcess::waitForMainWindow(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    if (!waitForLog(QRegularExpression(QStringLiteral("VovizodiApp::init done")), timeoutMs).hasMatch()) {
        reportFailure("waitForMainWindow", QStringLiteral("the start-up did not end"));
        return QRect();
    }
    // At least the main window's size: smaller ones are tips beside it.
    while (((window = findWindow()).width() < 600 || window.height() < 400) && !deadline.hasExpired() && isRunning())
        pause(200);
    if (window.width() < 600) {
        reportFailure("waitForMainWindow", QStringLiteral("the main window did not show"));
        return QRect();
    }
    if (!skipTutorial(deadline))
        return QRect();
    window = findWindow();
    if (window.width() < 600) {
        reportFailure("waitForMainWindow", QStringLiteral("the main window went"));
        return QRect();
    }
    return window;
}

bool CapdeckProcess::closeLaunchLogin(const QDeadlineTimer &deadline)
{
    // Without a signed-in user the launch's login query ends in the login
    // window, modal over the tutorial.
    const QRegularExpressionMatch done = waitForLog(
        QRegularExpression(QStringLiteral("onAutoLoginWhileLaunchApp done, signed in: (true|false)")),
        deadline.remainingTime());
    if (!done.hasMatch()) {
        reportFailure("closeLaunchLogin", QStringLiteral("the launch-time login never ended"));
        return false;
    }
    if (done.captured(1) == QLatin1String("true"))
        return true;
    const QRegularExpressionMatch answer = waitForLogAfter(
        done.capturedEnd(), QRegularExpression(QStringLiteral("onAutoLoginWhileLaunchApp result:")), deadline.remainingTime());
    if (!answer.hasMatch()) {
        reportFailure("closeLaunchLogin", QStringLiteral("the launch-time login query never answered"));
        return false;
    }
    const QRegularExpressionMatch requested = waitForLogAfter(
        answer.capturedEnd(), QRegularExpression(QStringLiteral("onPopLoginView login requested")), 2000);
    if (!requested.hasMatch())
        return true;
    // Its close button is off while the first tab's QR code loads.
    if (!waitForLogAfter(requested.capturedEnd(), QRegularExpression(QStringLiteral("KORLoginRegister::onWechatLogin done")),
                         deadline.remainingTime())
             .hasMatch()) {
        reportFailure("closeLaunchLogin", QStringLiteral("the login window's QR code never ended loading"));
        return false;
    }
    const QString title = QStringLiteral("^(登录|Sign in)$");
    QRect login;
    while ((login = findWindow(title)).isEmpty() && isRunning() && !deadline.hasExpired())
        pause(200);
    if (login.isEmpty()) {
        reportFailure("closeLaunchLogin", QStringLiteral("the login window was asked for but never shown"));
        return false;
    }
    // The close button lies 30, 25 into the window; once.
    return clickFor(login.topLeft() + QPoint(30, 25), QRegularExpression(QStringLiteral("KORLoginRegister::closeEvent")),
                    kReactionMs, "closeLaunchLogin");
}

bool CapdeckProcess::skipTutorial(const QDeadlineTimer &deadline)
{
    if (!closeLaunchLogin(deadline))
        return false;
    // The launch-time login ends with the tutorial on a first start; the log
    // says whether it shows.
    const QRegularExpressionMatch guide = waitForLog(
        QRegularExpression(QStringLiteral("RovidovidiWindow::onShowGuidemap (showing|skip)")), deadline.remainingTime());
    if (!guide.hasMatch()) {
        reportFailure("skipTutorial", QStringLiteral("the launch-time login never ended"));
        return false;
    }
    if (guide.captured(1) != QLatin1String("showing"))
        return true;
    QRect shown;
    while ((shown = findWindow(kTutorialTitle)).isEmpty() && isRunning() && !deadline.hasExpired())
        pause(200);
    if (shown.isEmpty()) {
        reportFailure("skipTutorial", QStringLiteral("the tutorial was announced but never shown"));
        return false;
    }
    // Its bottom-left button, once.
    clickAt(QPoint(shown.x() + 60, shown.bottom() - 31));
    const QDeadlineTimer gone(kReactionMs);
    while (!findWindow(kTutorialTitle).isEmpty() && isRunning() && !gone.hasExpired())
        pause(200);
    if (!findWindow(kTutorialTitle).isEmpty()) {
        reportFailure("skipTutorial", QStringLiteral("the tutorial stayed after its skip button was clicked"));
        return false;
    }
    return true;
}

QPoint CapdeckProcess::recordButton() const { return QPoint(window.right() - 101, window.bottom() - 30); }

QPoint CapdeckProcess::closeButton() const { return QPoint(window.x() + 22 + 7, window.y() + 32); }

bool CapdeckProcess::clickFor(const QPoint &at, const QRegularExpression &reaction, int waitMs, const char *step)
{
    if (!isRunning()) {
        reportFailure(step, QStringLiteral("the program is not running"));
        return false;
    }
    const qsizetype from = log().size();
    // What the display shows at the moment of the click, for a click that
    // goes unanswered.
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    QTest::qWait(300);
    const QMap<QString, QString> pointer = shellValues(xdotool({QStringLiteral("getmouselocation"), QStringLiteral("--shell")}));
    const QString under = describeWindow(pointer.value(QStringLiteral("WINDOW")));
    const QString focus = describeWindow(xdotool({QStringLiteral("getwindowfocus")}));
    QElapsedTimer clock;
    clock.start();
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    if (waitForLogAfter(from, reaction, waitMs).hasMatch())
        return true;
    // Still a failure; but a reaction that comes late says the program was
    // busy, one that never comes that the click was lost.
    const bool late = waitForLogAfter(from, reaction, kLateReactionMs).hasMatch();
    const QString afterwards = late ? QStringLiteral("it came %1 s after the click").arg(clock.elapsed() / 1000)
                                    : QStringLiteral("none came in %1 s more").arg(kLateReactionMs / 1000);
    reportFailure(step, QStringLiteral("a click at %1,%2 got no reaction (no \"%3\") within %4 s (%12); under the "
                                       "pointer: %5; the focus: %6; the main window was at %7,%8 %9x%10, is now at %11")
                            .arg(at.x())
                            .arg(at.y())
                            .arg(reaction.pattern())
                            .arg(waitMs / 1000)
                            .arg(under, focus)
                            .arg(window.x())
                            .arg(window.y())
                            .arg(window.width())
                            .arg(window.height())
                            .arg([this] {
                                const QRect now = findWindow();
                                return QStringLiteral("%1,%2 %3x%4").arg(now.x()).arg(now.y()).arg(now.width()).arg(now.height());
                            }())
                            .arg(afterwards));
    return false;
}

QString CapdeckProcess::startRecording()
{
    const qsizetype from = log().size();
    if (!clickFor(recordButton(), QRegularExpression(QStringLiteral("RovidovidiWindow::_startRecord")), kReactionMs,
                  "startRecording"))
        return QString();
    const QRegularExpressionMatch started =
        waitForLogAfter(from, QRegularExpression(QStringLiteral("OBSVovizodi::start (/[^\\n]+)")), 60000);
    if (!started.hasMatch())
        reportFailure("startRecording", QStringLiteral("the click reached the window, but no take started"));
    return started.captured(1);
}

QString CapdeckProcess::startTake(int seconds)
{
    const qsizetype from = log().size();
    const QString path = startRecording();
    if (path.isEmpty())
        return QString();
    // The encoders take a moment to deliver, longer on a busy machine.
    const QDeadlineTimer flowing(60000);
    while (QFileInfo(path).size() == 0 && !flowing.hasExpired())
        pause(100);
    if (QFileInfo(path).size() == 0) {
        reportFailure("startTake", QStringLiteral("nothing reached %1").arg(path));
        return QString();
    }
    if (!waitForText(QStringLiteral("OBSVovizodi Recording %1").arg(seconds), 30000, from)) {
        reportFailure("startTake", QStringLiteral("the take did not count %1 s").arg(seconds));
        return QString();
    }
    return path;
}

bool CapdeckProcess::stopRecording(int *length)
{
    const qsizetype from = log().size();
    if (!clickFor(recordButton(), QRegularExpression(QStringLiteral("RovidovidiWindow::_stopRecord|OBSVovizodi::stop")),
                  kReactionMs, "stopRecording"))
        return false;
    const QRegularExpressionMatch match = waitForLogAfter(
        from, QRegularExpression(QStringLiteral("DataCenter::_addRecordVideo .*\"length\", QVariant\\(int, (\\d+)\\)")),
        120000);
    if (!match.hasMatch()) {
        reportFailure("stopRecording", QStringLiteral("the take never reached the library"));
        return false;
    }
    if (length)
        *length = match.captured(1).toInt();
    return true;
}

bool CapdeckProcess::close(int timeoutMs)
{
    if (!clickFor(closeButton(), QRegularExpression(QStringLiteral("VovizodiApp::closeApp")), kReactionMs, "close"))
        return false;
    const bool ended = waitForExit(timeoutMs);
    const bool closed = ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!closed)
        reportFailure("close", ended ? QStringLiteral("the program ended with code %1").arg(process.exitCode())
                                     : QStringLiteral("the program did not end"));
    return closed;
}

bool CapdeckProcess::signalAndWait(int signal, int timeoutMs)
{
    if (!isRunning())
        return true;
    ::kill(pid_t(pid()), signal);
    return waitForExit(timeoutMs);
}

bool CapdeckProcess::waitForExit(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (isRunning() && !deadline.hasExpired()) {
        log();
        QTest::qWait(20);
    }
    log();
    return !isRunning();
}

int CapdeckProcess::exitCodeAfter(int timeoutMs)
{
    if (!waitForExit(timeoutMs)) {
        kill();
        return -100;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -99;
}

void CapdeckProcess::kill()
{
    if (!isRunning())
        return;
    process.kill();
    process.waitForFinished(30000);
    log();
}

void CapdeckProcess::reportFailure(const char *step, const QString &what)
{
    static int failures = 0;
    const QString base = testDir() + QStringLiteral("/failed-%1-%2").arg(QLatin1String(step)).arg(++failures);
    const bool kept = screenshot(base + QStringLiteral(".png"));
    // Every window of the display, with its place and whether it is mapped.
    QProcess tree;
    tree.setStandardOutputFile(base + QStringLiteral(".windows.txt"));
    tree.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    tree.waitForFinished(30000);
    qWarning().noquote() << "CapdeckProcess::" << step << "failed:" << what
                         << (kept ? QStringLiteral("(the screen: %1.png, its windows: %1.windows.txt)").arg(base) : QString())
                         << "\nthe program's last output:\n"
                         << log().right(4000);
}

} // namespace CapdeckTest
