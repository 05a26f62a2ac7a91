#include "capdeckrun.h"

#include "testpaths.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QProcessEnvironment>
#include <QTest>

#include <signal.h>

namespace {

// Runs xdotool with an argument list; its standard output, trimmed.
QString xdotool(const QStringList &args, bool *ok = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    const bool done = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok)
        *ok = done;
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

CapdeckRun::CapdeckRun() = default;

CapdeckRun::~CapdeckRun()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(30000);
    }
    // Every run's whole log stays beside the entry's folders, for the reader
    // of a failure (QtTest cuts long messages).
    QFile keep(CapdeckTest::testDir() + QStringLiteral("/capdeck-runs.log"));
    if (keep.open(QIODevice::Append)) {
        keep.write("==== capdeck run ====\n");
        keep.write(log().toUtf8());
    }
}

QString CapdeckRun::missing()
{
    if (!QFile::exists(CapdeckTest::bundleDir() + QStringLiteral("/MacOS/capdeck")))
        return QStringLiteral("capdeck is not built");
    if (!QFile::exists(CapdeckTest::engineLibraryPath()))
        return QStringLiteral("libkestrel is not built");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return QStringLiteral("xdotool is not installed");
    return QString();
}

bool CapdeckRun::start(int timeoutMs)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setWorkingDirectory(CapdeckTest::testDir());
    m_process.start(CapdeckTest::bundleDir() + QStringLiteral("/MacOS/capdeck"), {});
    if (!m_process.waitForStarted())
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    if (!waitForLog(QStringLiteral("VovizodiApp::init done"), timeoutMs))
        return false;
    while (mainWindowGeometry().isEmpty()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(200);
    }
    // A first start ends its launch-time login with the tutorial over the
    // window; the user skips it with its bottom-left button.
    const QRegularExpressionMatch guide = waitForLog(
        QRegularExpression(QStringLiteral("RovidovidiWindow::onShowGuidemap (showing|skip)")), deadline.remainingTime());
    if (!guide.hasMatch())
        return false;
    if (guide.captured(1) == QLatin1String("showing")) {
        QRect tutorial;
        while ((tutorial = windowGeometry(QStringLiteral("^(教程|Tutorial)$"))).isEmpty()) {
            if (deadline.hasExpired())
                return false;
            QTest::qWait(200);
        }
        QTest::qWait(500);
        // A click while the tutorial still settles (placed and sized after it
        // shows, late on a busy machine) may miss its button: given again,
        // where the tutorial is by then, and said so in the output.
        for (int attempt = 1; attempt <= 3; ++attempt) {
            if (attempt > 1)
                qWarning("CapdeckRun::start: the tutorial is still shown, clicking its skip button again (%d)", attempt);
            click(QPoint(tutorial.x() + 60, tutorial.bottom() - 31));
            const QDeadlineTimer gone(5000);
            while (!(tutorial = windowGeometry(QStringLiteral("^(教程|Tutorial)$"))).isEmpty() && !gone.hasExpired())
                QTest::qWait(200);
            if (tutorial.isEmpty())
                break;
        }
        while (!windowGeometry(QStringLiteral("^(教程|Tutorial)$")).isEmpty()) {
            if (deadline.hasExpired())
                return false;
            QTest::qWait(200);
        }
    }
    // The window settles (its first layout and paint) before it takes clicks.
    QTest::qWait(2000);
    return true;
}

const QString &CapdeckRun::log()
{
    m_log += QString::fromUtf8(m_process.readAll());
    return m_log;
}

QRegularExpressionMatch CapdeckRun::waitForLog(const QRegularExpression &pattern, int timeoutMs, qsizetype from)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const QRegularExpressionMatch match = pattern.match(log(), from);
        if (match.hasMatch() || deadline.hasExpired() || m_process.state() == QProcess::NotRunning) {
            if (!match.hasMatch() && m_process.state() == QProcess::NotRunning)
                return pattern.match(log(), from);
            return match;
        }
        // The test's own event loop keeps running (its servers, its timers).
        if (!m_process.waitForReadyRead(100))
            QTest::qWait(10);
    }
}

bool CapdeckRun::waitForLog(const QString &text, int timeoutMs, qsizetype from)
{
    return waitForLog(QRegularExpression(QRegularExpression::escape(text)), timeoutMs, from).hasMatch();
}

QString CapdeckRun::startTake(int seconds)
{
    const qsizetype from = log().size();
    // A click that reached no start (the window still settling) is given
    // again, and said so in the output.
    const QRegularExpression starting(QStringLiteral("RovidovidiWindow::_startRecord"));
    for (int attempt = 0; attempt < 3; attempt++) {
        if (attempt > 0)
            qWarning("CapdeckRun::startTake: no start after the click, clicking again (%d)", attempt + 1);
        click(recordButton(mainWindowGeometry()));
        if (waitForLog(starting, 10000, from).hasMatch())
            break;
    }
    const QRegularExpressionMatch started =
        waitForLog(QRegularExpression(QStringLiteral("OBSVovizodi::start (\\S+)")), 60000, from);
    if (!started.hasMatch())
        return QString();
    // The encoders take a moment to deliver, longer on a busy machine.
    const QString path = started.captured(1);
    const QDeadlineTimer flowing(60000);
    while (QFileInfo(path).size() == 0 && !flowing.hasExpired())
        QTest::qWait(100);
    if (QFileInfo(path).size() == 0
        || !waitForLog(QStringLiteral("OBSVovizodi Recording %1").arg(seconds), 30000, from))
        return QString();
    return path;
}

bool CapdeckRun::signalAndWait(int signal, int timeoutMs)
{
    if (m_process.state() == QProcess::NotRunning)
        return true;
    ::kill(pid_t(m_process.processId()), signal);
    return waitForExit(timeoutMs);
}

bool CapdeckRun::waitForExit(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (m_process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        m_process.waitForFinished(200);
        log();
    }
    log();
    return m_process.state() == QProcess::NotRunning;
}

QRect CapdeckRun::mainWindowGeometry()
{
    return windowGeometry(QStringLiteral("^(拓沃录屏|Tolvo Screen Recorder)$"));
}

QRect CapdeckRun::windowGeometry(const QString &title)
{
    bool ok = false;
    const QString ids =
        xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title}, &ok);
    if (!ok || ids.isEmpty())
        return QRect();
    const QString id = ids.split(QLatin1Char('\n')).first();
    const QString shell = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
    QMap<QString, int> values;
    for (const QString &line : shell.split(QLatin1Char('\n'))) {
        const QStringList kv = line.split(QLatin1Char('='));
        if (kv.size() == 2)
            values.insert(kv.at(0), kv.at(1).toInt());
    }
    return QRect(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")),
                 values.value(QStringLiteral("WIDTH")), values.value(QStringLiteral("HEIGHT")));
}

void CapdeckRun::click(const QPoint &at)
{
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    QTest::qWait(300);
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

void CapdeckRun::key(const QString &keys) { xdotool({QStringLiteral("key"), keys}); }

QPoint CapdeckRun::recordButton(const QRect &window) { return QPoint(window.right() - 101, window.bottom() - 30); }

QPoint CapdeckRun::closeButton(const QRect &window) { return QPoint(window.x() + 22 + 7, window.y() + 32); }

bool CapdeckRun::screenshot(const QString &path)
{
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
    if (screen.isEmpty())
        return false;
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                  QStringLiteral("x11grab"), QStringLiteral("-video_size"),
                  QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()), QStringLiteral("-i"),
                  qEnvironmentVariable("DISPLAY"), QStringLiteral("-frames:v"), QStringLiteral("1"), path});
    return ffmpeg.waitForFinished(30000) && ffmpeg.exitCode() == 0;
}

QJsonObject CapdeckRun::probe(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_streams"),
                                              QStringLiteral("-show_format"), QStringLiteral("-of"),
                                              QStringLiteral("json"), path});
    if (!ffprobe.waitForFinished(60000) || ffprobe.exitCode() != 0)
        return QJsonObject();
    return QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
}

bool CapdeckRun::hasVideoStream(const QJsonObject &info)
{
    for (const QJsonValue &s : info.value(QStringLiteral("streams")).toArray())
        if (s.toObject().value(QStringLiteral("codec_type")).toString() == QLatin1String("video"))
            return true;
    return false;
}

double CapdeckRun::duration(const QJsonObject &info)
{
    return info.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble();
}
