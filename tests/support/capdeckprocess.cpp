#include "capdeckprocess.h"

#include "testpaths.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QThread>

namespace CapdeckTest {

namespace {
// Runs xdotool with an argument list; its standard output, trimmed.
QString runXdotool(const QStringList &args, bool *ok = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    const bool done = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok)
        *ok = done;
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}
} // namespace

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

CapdeckProcess::CapdeckProcess()
    : environment(QProcessEnvironment::systemEnvironment()),
      program(bundleDir() + QStringLiteral("/MacOS/capdeck"))
{
    environment.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
}

CapdeckProcess::~CapdeckProcess()
{
    kill();
    // Each run's log stays in the entry's folder for whoever reads a failure.
    static int runs = 0;
    QFile log(testDir() + QStringLiteral("/capdeck-%1.log").arg(++runs));
    if (log.open(QIODevice::WriteOnly))
        log.write(output.toUtf8());
}

bool CapdeckProcess::start(const QStringList &args)
{
    output.clear();
    window = QRect();
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(testDir());
    if (wrapper.isEmpty())
        process.start(program, args);
    else
        process.start(wrapper.first(), wrapper.mid(1) + QStringList{program} + args);
    return process.waitForStarted();
}

QRegularExpressionMatch CapdeckProcess::waitForLog(const QRegularExpression &pattern, int timeoutMs)
{
    return waitForLogAfter(0, pattern, timeoutMs);
}

QRegularExpressionMatch CapdeckProcess::waitForLogAfter(int from, const QRegularExpression &pattern, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        output += QString::fromUtf8(process.readAll());
        const QRegularExpressionMatch match = pattern.match(output, from);
        if (match.hasMatch() || deadline.hasExpired() || process.state() == QProcess::NotRunning)
            return match;
        process.waitForReadyRead(100);
    }
}

QRect CapdeckProcess::findWindow(const QString &title)
{
    bool ok = false;
    QStringList args{QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                     QString::number(process.processId())};
    // xdotool matches any of its conditions unless told to match all.
    if (!title.isEmpty())
        args << QStringLiteral("--all") << QStringLiteral("--name") << title;
    const QString ids = runXdotool(args, &ok);
    if (!ok || ids.isEmpty())
        return QRect();
    // The largest one.
    QRect best;
    for (const QString &id : ids.split(QLatin1Char('\n'))) {
        const QString shell = runXdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
        QMap<QString, int> values;
        for (const QString &line : shell.split(QLatin1Char('\n'))) {
            const QStringList kv = line.split(QLatin1Char('='));
            if (kv.size() == 2)
                values.insert(kv.at(0), kv.at(1).toInt());
        }
        const QRect r(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")),
                      values.value(QStringLiteral("WIDTH")), values.value(QStringLiteral("HEIGHT")));
        if (qint64(r.width()) * r.height() > qint64(best.width()) * best.height())
            best = r;
    }
    return best;
}

QRect CapdeckProcess::waitForMainWindow(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    if (!waitForLog(QRegularExpression(QStringLiteral("VovizodiApp::init done")), timeoutMs).hasMatch()) {
        showOutputTail("waitForMainWindow");
        return QRect();
    }
    // At least the main window's size: smaller ones are tips beside it.
    while (((window = findWindow()).width() < 600 || window.height() < 400) && !deadline.hasExpired()
           && isRunning()) {
        waitForLog(QRegularExpression(QStringLiteral("(?!)")), 200);
    }
    if (window.width() < 600) {
        showOutputTail("waitForMainWindow");
        return QRect();
    }
    skipTutorial();
    window = findWindow();
    if (window.width() < 600) {
        showOutputTail("waitForMainWindow");
        return QRect();
    }
    return window;
}

void CapdeckProcess::closeLaunchLogin()
{
    // Without a signed-in user the launch's login query ends in the login
    // window, modal over the tutorial.
    const QRegularExpressionMatch done = waitForLog(
        QRegularExpression(QStringLiteral("onAutoLoginWhileLaunchApp done, signed in: (true|false)")), 60000);
    if (!done.hasMatch() || done.captured(1) == QLatin1String("true"))
        return;
    const QRegularExpressionMatch answer = waitForLogAfter(
        done.capturedEnd(), QRegularExpression(QStringLiteral("onAutoLoginWhileLaunchApp result:")), 60000);
    if (!answer.hasMatch()
        || !waitForLogAfter(answer.capturedEnd(), QRegularExpression(QStringLiteral("onPopLoginView login requested")),
                            2000)
                .hasMatch())
        return;
    const QString title = QStringLiteral("^(登录|Sign in)$");
    QDeadlineTimer deadline(30000);
    while (findWindow(title).isEmpty() && isRunning() && !deadline.hasExpired())
        waitForLog(QRegularExpression(QStringLiteral("(?!)")), 200);
    // Its close button (off while the first tab's QR code loads) lies 30, 25
    // into the window.
    for (QRect login; !(login = findWindow(title)).isEmpty() && isRunning() && !deadline.hasExpired();) {
        click(login.topLeft() + QPoint(30, 25));
        waitForLog(QRegularExpression(QStringLiteral("(?!)")), 500);
    }
    if (!findWindow(title).isEmpty())
        qWarning("CapdeckProcess::closeLaunchLogin: the login window did not close");
}

void CapdeckProcess::skipTutorial()
{
    closeLaunchLogin();
    // The launch-time login ends with the tutorial on a first start; the log
    // says whether it shows.
    const QRegularExpressionMatch guide = waitForLog(
        QRegularExpression(QStringLiteral("RovidovidiWindow::onShowGuidemap (showing|skip)")), 60000);
    if (!guide.hasMatch() || guide.captured(1) != QLatin1String("showing")) {
        // The window settles before it is clicked.
        waitForLog(QRegularExpression(QStringLiteral("(?!)")), 2000);
        return;
    }
    const QString tutorial = QStringLiteral("^(教程|Tutorial)$");
    QRect shown;
    QDeadlineTimer appears(30000);
    while ((shown = findWindow(tutorial)).isEmpty() && isRunning() && !appears.hasExpired())
        waitForLog(QRegularExpression(QStringLiteral("(?!)")), 200);
    if (shown.isEmpty()) {
        qWarning("CapdeckProcess::skipTutorial: the tutorial was announced but never shown");
        return;
    }
    waitForLog(QRegularExpression(QStringLiteral("(?!)")), 500);
    // A click while the tutorial still settles may miss its button (the
    // tutorial then covered the window for the test's later clicks).
    for (int attempt = 1; attempt <= 3 && !findWindow(tutorial).isEmpty(); ++attempt) {
        if (attempt > 1)
            qWarning("CapdeckProcess::skipTutorial: the tutorial is still shown, clicking again (%d)", attempt);
        shown = findWindow(tutorial);
        click(QPoint(shown.x() + 60, shown.bottom() - 31));
        QDeadlineTimer gone(attempt < 3 ? 8000 : 30000);
        while (!findWindow(tutorial).isEmpty() && !gone.hasExpired())
            waitForLog(QRegularExpression(QStringLiteral("(?!)")), 200);
    }
    if (!findWindow(tutorial).isEmpty())
        qWarning("CapdeckProcess::skipTutorial: the tutorial did not close");
    waitForLog(QRegularExpression(QStringLiteral("(?!)")), 1000);
}

void CapdeckProcess::click(const QPoint &at)
{
    runXdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    QThread::msleep(300);
    runXdotool({QStringLiteral("click"), QStringLiteral("1")});
}

QPoint CapdeckProcess::recordButton() const
{
    // The record button fills the right end of the 60-pixel foot bar, 202 wide.
    return QPoint(window.right() - 101, window.bottom() - 30);
}

void CapdeckProcess::clickUntil(const std::function<QPoint()> &at, const QRegularExpression &reaction, int from,
                                int waitMs, const char *step)
{
    // Right after a start or a take the window is still settling (the list
    // opens the new item for renaming, a tip may pass over it): a click that
    // reached nothing is given again, at the window's place then, and said
    // so in the output. While the program acts on a click its buttons are
    // disabled, so a second one cannot do anything else.
    for (int attempt = 0; attempt < 3 && isRunning(); attempt++) {
        if (attempt > 0) {
            qWarning("CapdeckProcess::%s: nothing after the click, clicking again (%d)", step, attempt + 1);
            const QRect now = findWindow();
            if (now.width() >= 600)
                window = now;
        }
        click(at());
        if (waitForLogAfter(from, reaction, waitMs).hasMatch())
            return;
    }
}

QString CapdeckProcess::startRecording()
{
    const int from = output.size();
    clickUntil([this] { return recordButton(); }, QRegularExpression(QStringLiteral("RovidovidiWindow::_startRecord")),
               from, 10000, "startRecording");
    const QRegularExpressionMatch started =
        waitForLogAfter(from, QRegularExpression(QStringLiteral("OBSVovizodi::start (/[^\\n]+)")), 60000);
    if (!started.hasMatch())
        showOutputTail("startRecording");
    return started.captured(1);
}

bool CapdeckProcess::stopRecording(int *length)
{
    const int from = output.size();
    clickUntil([this] { return recordButton(); },
               QRegularExpression(QStringLiteral("RovidovidiWindow::_stopRecord|OBSVovizodi::stop")), from, 10000,
               "stopRecording");
    const QRegularExpressionMatch match = waitForLogAfter(
        from, QRegularExpression(QStringLiteral("DataCenter::_addRecordVideo .*\"length\", QVariant\\(int, (\\d+)\\)")),
        120000);
    if (length && match.hasMatch())
        *length = match.captured(1).toInt();
    if (!match.hasMatch())
        showOutputTail("stopRecording");
    return match.hasMatch();
}

void CapdeckProcess::showOutputTail(const char *step) const
{
    qWarning().noquote() << "CapdeckProcess::" << step << "failed; the program's last output:\n" << output.right(4000);
}

bool CapdeckProcess::close(int timeoutMs)
{
    // The head bar's close button, left of its title.
    clickUntil([this] { return QPoint(window.x() + 22 + 7, window.y() + 32); },
               QRegularExpression(QStringLiteral("VovizodiApp::closeApp")), output.size(), 5000, "close");
    QDeadlineTimer ended(timeoutMs);
    while (isRunning() && !ended.hasExpired())
        process.waitForFinished(200);
    output += QString::fromUtf8(process.readAll());
    const bool closed = !isRunning() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!closed)
        showOutputTail("close");
    return closed;
}

void CapdeckProcess::kill()
{
    if (!isRunning())
        return;
    process.kill();
    process.waitForFinished(30000);
    output += QString::fromUtf8(process.readAll());
}

} // namespace CapdeckTest
