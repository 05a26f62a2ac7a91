// The bundle's capdeck started as a real process on a private X server with
// a fresh home each run: the time from exec to its main window being mapped
// and to the first frame of the canvas drawn in its preview (the screen's
// backdrop, a colour the window never shows, appearing inside the window);
// median and spread of the runs. Then, on the first run, its idle CPU over a
// few seconds with the window shown and with its windows unmapped (what a
// hide, a minimise or the tray leaves), and its memory. Then takes through
// the record button at 720p and at 1080p output: click to the recording's
// start, its CPU and peak memory, stop click to the item in the library.
// The 720p takes run with the countdown off (click to recording as it is),
// the 1080p ones with the program's default countdown. Prints one key=value
// line and a table. It never fails on the figures.
#include "benchhome.h"
#include "benchprocess.h"
#include "capdeckprocess.h"
#include "testdisplay.h"
#include "testmain.h"
#include "testpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <signal.h>

namespace {
constexpr int kRuns = 5;
constexpr int kMapLimitMs = 60000;
constexpr int kSettleMs = 3000;
constexpr int kIdleMs = 5000;
constexpr int kTakes = 3;
constexpr int kTakeMs = 4000;
constexpr int kLogLimitMs = 120000;
// Backdrop pixels that make a preview frame (a few stray ones are not).
constexpr int kPreviewPixels = 400;

// The geometry of the process's largest visible window: its main window
// once it is at least 600x400 (smaller ones are the splash or tips).
QRect largestWindow(const QString &display, qint64 pid)
{
    QRect main;
    for (const QString &w : CapdeckBench::visibleWindows(pid, display)) {
        const QRect r = CapdeckBench::windowGeometry(w, display);
        if (r.width() * r.height() > main.width() * main.height())
            main = r;
    }
    return main.width() >= 600 && main.height() >= 400 ? main : QRect();
}

// The screen's backdrop. A window of the program that is mapped but not yet
// drawn keeps what was on screen beneath it (its background is none), so
// the backdrop is cyan until the program's first window is mapped and then
// turns magenta: magenta inside the main window (a colour it never shows)
// can only come from its preview drawing a frame captured since.
class Backdrop
{
public:
    static constexpr uint32_t kBefore = 0x00ffff;
    static constexpr uint32_t kAfter = 0xff00ff;

    explicit Backdrop(const QString &display)
    {
        int screen = 0;
        conn = xcb_connect(display.toLatin1().constData(), &screen);
        if (xcb_connection_has_error(conn))
            return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conn));
        for (int i = 0; it.rem && i < screen; ++i)
            xcb_screen_next(&it);
        if (!it.rem || it.data->root_depth != 24)
            return;
        root = it.data->root;
        set(kBefore);
    }
    ~Backdrop() { xcb_disconnect(conn); }
    Backdrop(const Backdrop &) = delete;
    Backdrop &operator=(const Backdrop &) = delete;

    bool isSet() const { return root != XCB_WINDOW_NONE; }

    void set(uint32_t colour) const
    {
        if (!isSet())
            return;
        xcb_change_window_attributes(conn, root, XCB_CW_BACK_PIXEL, &colour);
        xcb_clear_area(conn, 0, root, 0, 0, 0, 0);
        // A round trip: the server has painted the root when it answers.
        free(xcb_get_input_focus_reply(conn, xcb_get_input_focus(conn), nullptr));
    }

    // Pixels of the later backdrop on screen inside `area`.
    int pixelsIn(const QRect &area) const
    {
        if (!isSet() || area.isEmpty())
            return 0;
        xcb_get_image_reply_t *reply = xcb_get_image_reply(
            conn,
            xcb_get_image(conn, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(area.x()), int16_t(area.y()),
                          uint16_t(area.width()), uint16_t(area.height()), ~0u),
            nullptr);
        if (!reply)
            return 0;
        // Depth 24 comes as 32 bits a pixel, blue first.
        const uint8_t *p = xcb_get_image_data(reply);
        const int length = xcb_get_image_data_length(reply);
        int count = 0;
        for (int i = 0; i + 3 < length; i += 4) {
            if (p[i] > 200 && p[i + 1] < 64 && p[i + 2] > 200)
                ++count;
        }
        free(reply);
        return count;
    }

private:
    xcb_connection_t *conn = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
};

// The frame size ("1280x720") of a recorded file's video stream.
QString frameSize(const QString &path)
{
    for (const QJsonValue &s : CapdeckTest::probeMedia(path).value(QStringLiteral("streams")).toArray()) {
        const QJsonObject stream = s.toObject();
        if (stream.value(QStringLiteral("codec_type")).toString() == QLatin1String("video"))
            return QStringLiteral("%1x%2").arg(stream.value(QStringLiteral("width")).toInt())
                .arg(stream.value(QStringLiteral("height")).toInt());
    }
    return QStringLiteral("none");
}

double idleCpu(qint64 pid, int ms)
{
    const double before = CapdeckBench::cpuSeconds(pid);
    QThread::msleep(ulong(ms));
    return (CapdeckBench::cpuSeconds(pid) - before) / (double(ms) / 1000.0);
}

QProcessEnvironment appEnvironment(const QString &display, const CapdeckBench::BenchHome &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    home.applyTo(env);
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
}

void xdotool(const QString &display, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("xdotool"), args);
    p.waitForFinished(10000);
}

// A start without a signed-in user opens the login window, modal over the
// main window: closed by its close button (30, 25 into it) as a user would,
// once its QR code has loaded and the button answers. True when none is
// left within `limitMs`.
bool closeLaunchLogin(const QString &display, qint64 pid, int limitMs = 15000)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        QString login;
        for (const QString &w : CapdeckBench::visibleWindows(pid, display)) {
            const QString name = CapdeckBench::windowName(w, display);
            if (name == QStringLiteral("登录") || name == QLatin1String("Sign in"))
                login = w;
        }
        if (login.isEmpty())
            return true;
        if (clock.elapsed() > limitMs)
            return false;
        const QPoint close = CapdeckBench::windowGeometry(login, display).topLeft() + QPoint(30, 25);
        xdotool(display, {QStringLiteral("mousemove"), QString::number(close.x()), QString::number(close.y()),
                          QStringLiteral("click"), QStringLiteral("1")});
        QThread::msleep(500);
    }
}

// The program's log (stderr, forced) read as it comes; times are those at
// which this process saw each pattern first.
class AppLog
{
public:
    explicit AppLog(QProcess &app) : app(app) {}
    // Milliseconds on clock when pattern was seen (waits for it); -1 if never.
    // The pattern's first group goes to `captured` when asked for.
    double waitFor(const QRegularExpression &pattern, const QElapsedTimer &clock, int limitMs = kLogLimitMs,
                   QString *captured = nullptr)
    {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            text += QString::fromUtf8(app.readAll());
            const QRegularExpressionMatch m = pattern.match(text, from);
            if (m.hasMatch()) {
                from = int(m.capturedEnd());
                if (captured)
                    *captured = m.captured(1);
                return double(clock.nsecsElapsed()) / 1e6;
            }
            if (waited.elapsed() > limitMs || app.state() != QProcess::Running)
                return -1;
            app.waitForReadyRead(5);
        }
    }

    // The end of what the program logged, for a take that went wrong.
    QString tail() const { return text.right(3000); }

private:
    QProcess &app;
    QString text;
    int from = 0;
};

// Milliseconds of the day of an engine log line ("HH:MM:SS.mmm: ...").
double logLineMs(const QString &line)
{
    static const QRegularExpression stamp(QStringLiteral("^(\\d\\d):(\\d\\d):(\\d\\d)\\.(\\d\\d\\d)"));
    const QRegularExpressionMatch m = stamp.match(line);
    if (!m.hasMatch())
        return -1;
    return ((m.captured(1).toInt() * 60 + m.captured(2).toInt()) * 60 + m.captured(3).toInt()) * 1000.0 +
           m.captured(4).toInt();
}

// From the engine's own log: for each take, the time from the program
// handing it the file path (just before its start call) to libobs reporting
// the output started.
QList<double> engineStartTimes(const CapdeckBench::BenchHome &home)
{
    QList<double> times;
    const QString dir = home.configDir() + QStringLiteral("/tolvo-recorder/logs/");
    const QStringList files = QDir(dir).entryList(QDir::Files, QDir::Name);
    if (files.isEmpty())
        return times;
    QFile file(dir + files.last());
    if (!file.open(QIODevice::ReadOnly))
        return times;
    double asked = -1;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("SetString OutPath:"))) {
            asked = logLineMs(line);
        } else if (asked >= 0 && line.contains(QLatin1String("OBSStartRecording done"))) {
            const double at = logLineMs(line);
            times << (at >= asked ? at - asked : at + 86400000.0 - asked);
            asked = -1;
        }
    }
    return times;
}

struct Take
{
    double clickToStartMs = -1;  // record click to the program starting the engine (countdown in it)
    double engineStartMs = -1;   // the engine's start call to libobs's output started
    double stopToLibraryMs = -1; // stop click to the item added to the library
    double cores = -1;           // CPU while recording
    double peakMiB = -1;         // largest resident size while recording
};

// Takes of kTakeMs each through the record button of one program whose
// definition option is `quality` ("720", "1080": the output's height), with
// or without the countdown before each.
// `outputSize` gets the first take's frame size as ffprobe reads the file.
QList<Take> takes(const QString &display, const QString &root, const QString &quality, bool countdown,
                  double *idleAfterMiB, QString *outputSize)
{
    QList<Take> result;
    const CapdeckBench::BenchHome home(root);
    // The tutorial of a first start would cover the record button.
    if (!home.writeOptions({{QStringLiteral("quality"), quality},
                            {QStringLiteral("_isShowedGuidemap"), true},
                            {QStringLiteral("reciprocal"), countdown}}))
        fprintf(stderr, "bench_coldstart: the settings file was not written; the default definition records\n");
    QProcessEnvironment env = appEnvironment(display, home);
    env.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    QProcess app;
    app.setProcessEnvironment(env);
    app.setWorkingDirectory(root);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(CapdeckTest::bundleDir() + QStringLiteral("/MacOS/capdeck"), {});
    if (!app.waitForStarted(10000))
        return result;
    const qint64 pid = app.processId();
    AppLog log(app);
    QElapsedTimer clock;
    clock.start();
    if (log.waitFor(QRegularExpression(QStringLiteral("VovizodiApp::init done")), clock) < 0)
        return result;
    QStringList windows;
    while (windows.isEmpty() && clock.elapsed() < kMapLimitMs) {
        windows = CapdeckBench::visibleWindows(pid, display);
        QThread::msleep(50);
    }
    QThread::msleep(kSettleMs);
    if (!closeLaunchLogin(display, pid))
        fprintf(stderr, "bench_coldstart: the launch's login window did not close; the takes may not start\n");
    // The record button fills the right end of the main window's 60-pixel
    // foot bar, 202 wide.
    const QRect main = largestWindow(display, pid);
    if (main.isEmpty())
        return result;
    const QPoint button(main.right() - 101, main.bottom() - 30);
    xdotool(display, {QStringLiteral("mousemove"), QString::number(button.x()), QString::number(button.y())});
    QThread::msleep(300);
    for (int i = 0; i < kTakes; ++i) {
        Take take;
        const double click = double(clock.nsecsElapsed()) / 1e6;
        xdotool(display, {QStringLiteral("click"), QStringLiteral("1")});
        QString path;
        const double started =
            log.waitFor(QRegularExpression(QStringLiteral("OBSVovizodi::start (\\S+)")), clock, kLogLimitMs, &path);
        if (started < 0) {
            fprintf(stderr, "bench_coldstart: take %d at %sp did not start; the program's log ends:\n%s\n", i + 1,
                    qPrintable(quality), qPrintable(log.tail()));
            break;
        }
        take.clickToStartMs = started - click;
        const double cpuBefore = CapdeckBench::cpuSeconds(pid);
        QElapsedTimer during;
        during.start();
        double peak = 0;
        while (during.elapsed() < kTakeMs) {
            peak = std::max(peak, CapdeckBench::statusMiB(pid, "VmRSS"));
            QThread::msleep(50);
        }
        take.cores = (CapdeckBench::cpuSeconds(pid) - cpuBefore) / (double(during.nsecsElapsed()) / 1e9);
        take.peakMiB = peak;
        const double stop = double(clock.nsecsElapsed()) / 1e6;
        xdotool(display, {QStringLiteral("click"), QStringLiteral("1")});
        const double added = log.waitFor(QRegularExpression(QStringLiteral("DataCenter::_addRecordVideo")), clock);
        if (added < 0)
            break;
        take.stopToLibraryMs = added - stop;
        if (result.isEmpty() && outputSize)
            *outputSize = frameSize(path);
        result << take;
        // The file list page comes up after a take: back to the recorder
        // through the same place is not certain, so later takes start from
        // the button again only after the page has settled.
        QThread::msleep(kSettleMs);
    }
    if (idleAfterMiB)
        *idleAfterMiB = CapdeckBench::statusMiB(pid, "VmRSS");
    const QList<double> engineTimes = engineStartTimes(home);
    for (int i = 0; i < result.size() && i < engineTimes.size(); ++i)
        result[i].engineStartMs = engineTimes.at(i);
    ::kill(pid_t(pid), SIGTERM);
    if (!app.waitForFinished(15000)) {
        app.kill();
        app.waitForFinished(5000);
    }
    return result;
}

struct Run
{
    double mappedMs = -1;
    double previewMs = -1; // exec to the first frame of the canvas in the preview
    double idleShown = -1;
    double idleUnmapped = -1;
    double rssShownMiB = -1;
    double peakMiB = -1;
};

Run runOnce(const QString &display, const Backdrop &backdrop, const QString &root, bool idle)
{
    Run run;
    const CapdeckBench::BenchHome home(root);
    const QProcessEnvironment env = appEnvironment(display, home);
    QProcess app;
    app.setProcessEnvironment(env);
    app.setWorkingDirectory(root);
    app.setStandardOutputFile(QProcess::nullDevice());
    app.setStandardErrorFile(root + QStringLiteral("/capdeck.err"));
    QElapsedTimer clock;
    clock.start();
    backdrop.set(Backdrop::kBefore);
    app.start(CapdeckTest::bundleDir() + QStringLiteral("/MacOS/capdeck"), {});
    if (!app.waitForStarted(10000))
        return run;
    const qint64 pid = app.processId();
    QStringList windows;
    while (clock.elapsed() < kMapLimitMs && app.state() == QProcess::Running) {
        windows = CapdeckBench::visibleWindows(pid, display);
        if (!windows.isEmpty())
            break;
        QThread::msleep(10);
    }
    if (!windows.isEmpty()) {
        run.mappedMs = double(clock.nsecsElapsed()) / 1e6;
        backdrop.set(Backdrop::kAfter);
    }
    // The first preview frame: the backdrop seen inside the main window.
    QRect main;
    while (!windows.isEmpty() && clock.elapsed() < kMapLimitMs && app.state() == QProcess::Running) {
        if (main.isEmpty())
            main = largestWindow(display, pid);
        if (backdrop.pixelsIn(main) >= kPreviewPixels) {
            run.previewMs = double(clock.nsecsElapsed()) / 1e6;
            break;
        }
        QThread::msleep(10);
    }
    if (idle && !windows.isEmpty()) {
        QThread::msleep(kSettleMs);
        // The main window alone, as after a user closed the login window.
        if (!closeLaunchLogin(display, pid))
            fprintf(stderr, "bench_coldstart: the launch's login window did not close; idle shown counts it\n");
        run.idleShown = idleCpu(pid, kIdleMs);
        run.rssShownMiB = CapdeckBench::statusMiB(pid, "VmRSS");
        // No window manager here to minimise to: the windows are unmapped,
        // which is what the application sees of a hide or a minimise.
        for (const QString &window : CapdeckBench::visibleWindows(pid, display)) {
            QProcess xdotool;
            xdotool.setProcessEnvironment(env);
            xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("windowunmap"), window});
            xdotool.waitForFinished(5000);
        }
        // The engine parks its canvas about a second after nobody looks.
        QThread::msleep(kSettleMs);
        run.idleUnmapped = idleCpu(pid, kIdleMs);
    }
    run.peakMiB = CapdeckBench::statusMiB(pid, "VmHWM");
    ::kill(pid_t(pid), SIGTERM);
    if (!app.waitForFinished(15000)) {
        app.kill();
        app.waitForFinished(5000);
    }
    return run;
}

double median(QList<double> v)
{
    if (v.isEmpty())
        return -1;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v.at(v.size() / 2) : (v.at(v.size() / 2 - 1) + v.at(v.size() / 2)) / 2;
}
} // namespace

int main(int argc, char **argv)
{
    CapdeckTest::setApplicationNames();
    QCoreApplication app(argc, argv);
    if (!QFile::exists(CapdeckTest::bundleDir() + QStringLiteral("/MacOS/capdeck"))) {
        fprintf(stderr, "bench_coldstart: capdeck is not built\n");
        return 1;
    }
    CapdeckTest::TestDisplay display(QStringLiteral("1920x1080x24"));
    QTemporaryDir dir;
    if (!display.isRunning() || !dir.isValid()) {
        fprintf(stderr, "bench_coldstart: no Xvfb or no temporary folder\n");
        return 1;
    }
    const Backdrop backdrop(display.name());
    if (!backdrop.isSet())
        fprintf(stderr, "bench_coldstart: no backdrop on the display; no preview figures\n");
    QList<double> mapped, preview;
    Run first;
    for (int i = 0; i < kRuns; ++i) {
        const Run run = runOnce(display.name(), backdrop, dir.filePath(QStringLiteral("home-%1").arg(i)), i == 0);
        if (i == 0)
            first = run;
        if (run.mappedMs >= 0)
            mapped << run.mappedMs;
        if (run.previewMs >= 0)
            preview << run.previewMs;
        printf("run %d: exec to window mapped %.1f ms, to first preview frame %.1f ms\n", i + 1, run.mappedMs,
               run.previewMs);
    }
    // The same takes at both output sizes: 1280x720 and 1920x1080 of the
    // 1920x1080 screen. The latencies are those of the 720p takes.
    struct Size
    {
        QString quality;
        bool countdown = false;
        QList<Take> done;
        QString frame;
        double rssAfterMiB = -1;
        double peakMiB = -1;
        double cores = -1;
    };
    QList<Size> sizes(2);
    sizes[0].quality = QStringLiteral("720");
    sizes[1].quality = QStringLiteral("1080");
    sizes[1].countdown = true;
    QList<double> toStart, engineStart, toLibrary;
    for (Size &size : sizes) {
        size.done = takes(display.name(), dir.filePath(QStringLiteral("home-takes-") + size.quality), size.quality,
                          size.countdown, &size.rssAfterMiB, &size.frame);
        QList<double> cores;
        for (int i = 0; i < size.done.size(); ++i) {
            const Take &t = size.done.at(i);
            printf("take %d at %sp (%s): click to start %.1f ms, engine start to recording %.1f ms, stop to library "
                   "%.1f ms, %.3f cores, peak %.1f MiB\n",
                   i + 1, qPrintable(size.quality), qPrintable(size.frame), t.clickToStartMs, t.engineStartMs,
                   t.stopToLibraryMs, t.cores, t.peakMiB);
            if (&size == &sizes.first()) {
                toStart << t.clickToStartMs;
                engineStart << t.engineStartMs;
                toLibrary << t.stopToLibraryMs;
            }
            cores << t.cores;
            size.peakMiB = std::max(size.peakMiB, t.peakMiB);
        }
        size.cores = median(cores);
    }
    // The click's own latency, without a countdown: to the program starting
    // the engine, and the engine's start.
    const double clickToRecording =
        toStart.isEmpty() || engineStart.isEmpty() ? -1 : median(toStart) + median(engineStart);
    auto spreadOf = [](const QList<double> &v) {
        return v.isEmpty() ? -1 : *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end());
    };
    const double med = median(mapped);
    const double spread = spreadOf(mapped);
    const double previewMed = median(preview);
    const double previewSpread = spreadOf(preview);
    const Size &s720 = sizes.at(0);
    const Size &s1080 = sizes.at(1);
    printf("%-32s %10s\n", "figure", "value");
    printf("%-32s %10.1f\n", "exec_to_mapped_median_ms", med);
    printf("%-32s %10.1f\n", "exec_to_mapped_spread_ms", spread);
    printf("%-32s %10.1f\n", "exec_to_preview_median_ms", previewMed);
    printf("%-32s %10.1f\n", "exec_to_preview_spread_ms", previewSpread);
    printf("%-32s %10.3f\n", "idle_cores_shown", first.idleShown);
    printf("%-32s %10.3f\n", "idle_cores_unmapped", first.idleUnmapped);
    printf("%-32s %10.1f\n", "rss_shown_mib", first.rssShownMiB);
    printf("%-32s %10.1f\n", "peak_mib", first.peakMiB);
    printf("%-32s %10.1f\n", "click_to_start_median_ms", median(toStart));
    printf("%-32s %10.1f\n", "engine_start_median_ms", median(engineStart));
    printf("%-32s %10.1f\n", "click_to_recording_ms", clickToRecording);
    printf("%-32s %10.1f\n", "stop_to_library_median_ms", median(toLibrary));
    printf("%-32s %10s %10s\n", "recording at", "720p", "1080p");
    printf("%-32s %10s %10s\n", "  file frame size", qPrintable(s720.frame), qPrintable(s1080.frame));
    printf("%-32s %10.3f %10.3f\n", "  cores (median)", s720.cores, s1080.cores);
    printf("%-32s %10.1f %10.1f\n", "  peak rss mib", s720.peakMiB, s1080.peakMiB);
    printf("%-32s %10.1f %10.1f\n", "  rss after the takes mib", s720.rssAfterMiB, s1080.rssAfterMiB);
    printf("bench_coldstart runs=%d exec_to_mapped_median_ms=%.1f exec_to_mapped_spread_ms=%.1f "
           "previews=%d exec_to_preview_median_ms=%.1f exec_to_preview_spread_ms=%.1f idle_cores_shown=%.3f "
           "idle_cores_unmapped=%.3f rss_shown_mib=%.1f peak_mib=%.1f takes=%d click_to_start_median_ms=%.1f "
           "engine_start_median_ms=%.1f click_to_recording_ms=%.1f stop_to_library_median_ms=%.1f "
           "recording_cores_median_720=%.3f recording_peak_rss_mib_720=%.1f rss_after_takes_mib_720=%.1f "
           "takes_1080=%d recording_cores_median_1080=%.3f recording_peak_rss_mib_1080=%.1f "
           "rss_after_takes_mib_1080=%.1f\n",
           int(mapped.size()), med, spread, int(preview.size()), previewMed, previewSpread, first.idleShown,
           first.idleUnmapped, first.rssShownMiB, first.peakMiB, int(s720.done.size()), median(toStart),
           median(engineStart), clickToRecording, median(toLibrary), s720.cores, s720.peakMiB, s720.rssAfterMiB,
           int(s1080.done.size()), s1080.cores, s1080.peakMiB, s1080.rssAfterMiB);
    printf("goal: exec to window %.1f ms (<= 1000) %s; idle unmapped %.3f cores (<= 0.05) %s; idle shown %.3f "
           "cores (<= 0.3) %s\n",
           med, med >= 0 && med <= 1000 ? "met" : "missed", first.idleUnmapped,
           first.idleUnmapped >= 0 && first.idleUnmapped <= 0.05 ? "met" : "missed", first.idleShown,
           first.idleShown >= 0 && first.idleShown <= 0.3 ? "met" : "missed");
    printf("goal: click to recording, countdown off, %.1f ms (<= 300) %s; takes after the countdown %d of %d\n",
           clickToRecording, clickToRecording >= 0 && clickToRecording <= 300 ? "met" : "missed",
           int(s1080.done.size()), kTakes);
    const double toListed = median(toLibrary);
    printf("goal: stop click to listed item %.1f ms (<= 600) %s; 1080p take peak rss %.1f MiB (<= 650) %s\n",
           toListed, toListed >= 0 && toListed <= 600 ? "met" : "missed", s1080.peakMiB,
           s1080.peakMiB >= 0 && s1080.peakMiB <= 650 ? "met" : "missed");
    return 0;
}
