// Records 3 s of a 1920x1080 Xvfb screen through libkestrel's C interface
// with the engine's defaults, then the same through a bare libobs pipeline
// written here (xshm screen, the same canvas, output size, scaling, encoder
// settings and audio; its file written by libobs's own "ffmpeg_muxer" and
// its helper program, where the engine writes its file itself), each in a
// child process of this one, in turn, on one
// private X server. Reports start-up time, start-to-recording latency, stop
// latency, CPU seconds per recorded second (the whole process tree), peak
// memory and libobs's lagged and skipped frames, and the ratios of the two;
// then the same take through ffmpeg (x11grab at the same canvas, scaled to
// the same output, libx264 with the same preset and bitrate, AAC from the
// sound server's default source): what a Linux user would run instead; then
// the bundle's capdeck making the same take with the same canvas, output size
// and encoder settings, its main window hidden as during a take, with the
// ratios to the bare pipeline and to ffmpeg and the goals met or missed. It
// never fails on the figures.
#include "benchhome.h"
#include "benchprocess.h"
#include "capdeckprocess.h"
#include "testdisplay.h"
#include "testpaths.h"
#include "testwaits.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <obs.hpp>

#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <thread>

namespace {
constexpr int kRecordSeconds = 3;
// The program's window settles this long before its record button is clicked.
constexpr int kSettleMs = 2000;
constexpr int kStopLimitMs = 60000;

// CPU seconds of a process (this one unless told), its reaped children and
// its live descendants.
double treeCpuSeconds(pid_t self = getpid())
{
    const double tick = double(sysconf(_SC_CLK_TCK));
    std::map<long, long> parent;
    std::map<long, double> own;
    double reaped = 0;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const long pid = entry.toLong(&ok);
        if (!ok)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> f = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (f.size() < 15)
            continue;
        parent[pid] = f[1].toLong();
        own[pid] = (f[11].toDouble() + f[12].toDouble()) / tick;
        if (pid == self)
            reaped = (f[13].toDouble() + f[14].toDouble()) / tick;
    }
    double total = reaped;
    for (const auto &p : own) {
        for (long pid = p.first; pid > 1; pid = parent.count(pid) ? parent[pid] : 0) {
            if (pid == self) {
                total += p.second;
                break;
            }
        }
    }
    return total;
}

double peakMemoryMiB()
{
    struct rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void pumpFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

QJsonObject countersObject()
{
    QJsonObject o;
    o[QStringLiteral("lagged_frames")] = int(obs_get_lagged_frames());
    o[QStringLiteral("total_frames")] = int(obs_get_total_frames());
    video_t *video = obs_get_video();
    o[QStringLiteral("skipped_frames")] = video ? int(video_output_get_skipped_frames(video)) : -1;
    return o;
}

QJsonObject settingsJson(obs_data_t *data)
{
    return QJsonDocument::fromJson(QByteArray(obs_data_get_json(data))).object();
}

// The same with the defaults in (libobs's JSON holds only the values set):
// what the encoder really runs with, for the others to copy.
QJsonObject effectiveSettingsJson(obs_data_t *data)
{
    QJsonObject o = settingsJson(data);
    for (obs_data_item_t *item = obs_data_first(data); item; obs_data_item_next(&item)) {
        const QString name = QString::fromUtf8(obs_data_item_get_name(item));
        if (o.contains(name))
            continue;
        switch (obs_data_item_gettype(item)) {
        case OBS_DATA_STRING:
            o[name] = QString::fromUtf8(obs_data_item_get_string(item));
            break;
        case OBS_DATA_NUMBER:
            if (obs_data_item_numtype(item) == OBS_DATA_NUM_INT)
                o[name] = qint64(obs_data_item_get_int(item));
            else
                o[name] = obs_data_item_get_double(item);
            break;
        case OBS_DATA_BOOLEAN:
            o[name] = obs_data_item_get_bool(item);
            break;
        default:
            break;
        }
    }
    return o;
}

// --- the engine, through the C interface ----------------------------------
int runEngine(const QString &outDir, const QString &settingsFile)
{
    QElapsedTimer clock;
    clock.start();
    void *lib = dlopen(KESTREL_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        fprintf(stderr, "cannot load %s: %s\n", KESTREL_LIBRARY_PATH, dlerror());
        return 1;
    }
    auto fn = [&](const char *name) { return dlsym(lib, name); };
    auto startup = reinterpret_cast<int (*)()>(fn("obs_tolvo_startup"));
    auto createMonitor = reinterpret_cast<int (*)()>(fn("obs_tolvo_create_monitor_source"));
    auto setString = reinterpret_cast<void (*)(const char *, const char *)>(fn("obs_tolvo_set_string"));
    auto start = reinterpret_cast<void (*)()>(fn("obs_tolvo_start_recording"));
    auto stop = reinterpret_cast<void (*)()>(fn("obs_tolvo_stop_recording"));
    auto state = reinterpret_cast<int (*)()>(fn("obs_tolvo_get_record_state"));
    auto shutdown = reinterpret_cast<void (*)()>(fn("obs_tolvo_shutdown"));
    if (startup() != 0 || createMonitor() != 0) {
        fprintf(stderr, "engine start-up failed\n");
        return 1;
    }
    const double startupMs = double(clock.nsecsElapsed()) / 1e6;
    pumpFor(1000);

    const QString path = outDir + QStringLiteral("/engine.mp4");
    setString("OutPath", path.toUtf8().constData());
    auto perf = std::make_unique<CapdeckBench::PerfRecording>(QStringLiteral("engine"), getpid());
    const QJsonObject before = countersObject();
    const double cpuBefore = treeCpuSeconds();
    clock.restart();
    start();
    if (!CapdeckTest::pumpUntil([&] { return state() == 2; }, 30000, 1, 500))
        return 1;
    const double latencyMs = double(clock.nsecsElapsed()) / 1e6;

    // What the bare pipeline must copy: video, encoders, audio channels.
    QJsonObject settings;
    struct obs_video_info ovi = {};
    obs_get_video_info(&ovi);
    settings[QStringLiteral("base")] = QStringLiteral("%1x%2").arg(ovi.base_width).arg(ovi.base_height);
    settings[QStringLiteral("output")] = QStringLiteral("%1x%2").arg(ovi.output_width).arg(ovi.output_height);
    settings[QStringLiteral("fps_num")] = int(ovi.fps_num);
    settings[QStringLiteral("fps_den")] = int(ovi.fps_den);
    settings[QStringLiteral("format")] = int(ovi.output_format);
    settings[QStringLiteral("scale_type")] = int(ovi.scale_type);
    settings[QStringLiteral("colorspace")] = int(ovi.colorspace);
    settings[QStringLiteral("range")] = int(ovi.range);
    struct obs_audio_info ai = {};
    obs_get_audio_info(&ai);
    settings[QStringLiteral("samples_per_sec")] = int(ai.samples_per_sec);
    settings[QStringLiteral("speakers")] = int(ai.speakers);
    obs_enum_outputs(
        [](void *param, obs_output_t *output) {
            auto *s = static_cast<QJsonObject *>(param);
            if (!obs_output_active(output) || !obs_output_get_video_encoder(output))
                return true;
            obs_encoder_t *video = obs_output_get_video_encoder(output);
            obs_encoder_t *audio = obs_output_get_audio_encoder(output, 0);
            OBSDataAutoRelease vs = obs_encoder_get_settings(video);
            (*s)[QStringLiteral("video_encoder")] = QString::fromUtf8(obs_encoder_get_id(video));
            (*s)[QStringLiteral("video_settings")] = effectiveSettingsJson(vs);
            if (audio) {
                OBSDataAutoRelease as = obs_encoder_get_settings(audio);
                (*s)[QStringLiteral("audio_encoder")] = QString::fromUtf8(obs_encoder_get_id(audio));
                (*s)[QStringLiteral("audio_settings")] = settingsJson(as);
            }
            return false;
        },
        &settings);
    QJsonObject channels;
    for (int ch = 0; ch < MAX_CHANNELS; ch++) {
        OBSSourceAutoRelease source = obs_get_output_source(uint32_t(ch));
        if (!source || obs_source_get_type(source) != OBS_SOURCE_TYPE_INPUT)
            continue;
        OBSDataAutoRelease s = obs_source_get_settings(source);
        QJsonObject c;
        c[QStringLiteral("id")] = QString::fromUtf8(obs_source_get_id(source));
        c[QStringLiteral("settings")] = settingsJson(s);
        channels[QString::number(ch)] = c;
    }
    settings[QStringLiteral("channels")] = channels;
    QFile file(settingsFile);
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument(settings).toJson());

    pumpFor(kRecordSeconds * 1000);
    perf->noteThreads();
    clock.restart();
    std::atomic<bool> stopped{false};
    std::thread worker([&] {
        stop();
        stopped = true;
    });
    CapdeckTest::pumpUntil([&] { return stopped.load(); }, 120000, 1, 500);
    worker.join();
    const double stopMs = double(clock.nsecsElapsed()) / 1e6;
    const double cpu = treeCpuSeconds() - cpuBefore;
    perf.reset();
    const QJsonObject after = countersObject();

    QJsonObject result;
    result[QStringLiteral("startup_ms")] = startupMs;
    result[QStringLiteral("start_latency_ms")] = latencyMs;
    result[QStringLiteral("stop_latency_ms")] = stopMs;
    result[QStringLiteral("cpu_per_second")] = cpu / kRecordSeconds;
    result[QStringLiteral("peak_mib")] = peakMemoryMiB();
    for (const QString &k : after.keys())
        result[k] = after.value(k).toInt() - before.value(k).toInt();
    shutdown();
    printf("%s\n", QJsonDocument(result).toJson(QJsonDocument::Compact).constData());
    return 0;
}

// --- the bare pipeline -----------------------------------------------------
OBSData dataFrom(const QJsonObject &object)
{
    OBSDataAutoRelease data = obs_data_create_from_json(QJsonDocument(object).toJson().constData());
    return data.Get();
}

int runBare(const QString &outDir, const QString &settingsFile)
{
    QFile file(settingsFile);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QJsonObject s = QJsonDocument::fromJson(file.readAll()).object();

    QElapsedTimer clock;
    clock.start();
    const QByteArray config = (outDir + QStringLiteral("/bare-config")).toUtf8();
    if (!obs_startup("en-US", config.constData(), nullptr))
        return 1;
    const char *plugins = "/usr/lib/x86_64-linux-gnu/obs-plugins/";
    const char *data = "/usr/share/obs/obs-plugins/";
    for (const char *name : {"linux-capture", "linux-pulseaudio", "obs-x264", "obs-ffmpeg"}) {
        obs_module_t *module = nullptr;
        const std::string bin = std::string(plugins) + name + ".so";
        const std::string dataDir = std::string(data) + name;
        if (obs_open_module(&module, bin.c_str(), dataDir.c_str()) == MODULE_SUCCESS)
            obs_init_module(module);
    }
    struct obs_video_info ovi = {};
    ovi.graphics_module = "libobs-opengl.so.1";
    sscanf(s.value(QStringLiteral("base")).toString().toUtf8().constData(), "%ux%u", &ovi.base_width,
           &ovi.base_height);
    sscanf(s.value(QStringLiteral("output")).toString().toUtf8().constData(), "%ux%u", &ovi.output_width,
           &ovi.output_height);
    ovi.fps_num = uint32_t(s.value(QStringLiteral("fps_num")).toInt());
    ovi.fps_den = uint32_t(s.value(QStringLiteral("fps_den")).toInt());
    ovi.output_format = video_format(s.value(QStringLiteral("format")).toInt());
    ovi.scale_type = obs_scale_type(s.value(QStringLiteral("scale_type")).toInt());
    ovi.colorspace = video_colorspace(s.value(QStringLiteral("colorspace")).toInt());
    ovi.range = video_range_type(s.value(QStringLiteral("range")).toInt());
    ovi.gpu_conversion = true;
    if (obs_reset_video(&ovi) != OBS_VIDEO_SUCCESS)
        return 1;
    struct obs_audio_info ai = {};
    ai.samples_per_sec = uint32_t(s.value(QStringLiteral("samples_per_sec")).toInt());
    ai.speakers = speaker_layout(s.value(QStringLiteral("speakers")).toInt());
    obs_reset_audio(&ai);
    obs_post_load_modules();

    OBSSceneAutoRelease scene = obs_scene_create("bare scene");
    OBSSourceAutoRelease screen = obs_source_create("xshm_input", "bare screen", nullptr, nullptr);
    obs_scene_add(scene, screen);
    obs_set_output_source(0, obs_scene_get_source(scene));
    const QJsonObject channels = s.value(QStringLiteral("channels")).toObject();
    for (const QString &ch : channels.keys()) {
        const QJsonObject c = channels.value(ch).toObject();
        OBSData settings = dataFrom(c.value(QStringLiteral("settings")).toObject());
        OBSSourceAutoRelease source = obs_source_create(c.value(QStringLiteral("id")).toString().toUtf8().constData(),
                                                        qPrintable(QStringLiteral("bare audio ") + ch), settings,
                                                        nullptr);
        obs_set_output_source(uint32_t(ch.toInt()), source);
    }
    OBSData videoSettings = dataFrom(s.value(QStringLiteral("video_settings")).toObject());
    OBSEncoderAutoRelease video = obs_video_encoder_create(
        s.value(QStringLiteral("video_encoder")).toString().toUtf8().constData(), "bare video", videoSettings, nullptr);
    OBSData audioSettings = dataFrom(s.value(QStringLiteral("audio_settings")).toObject());
    OBSEncoderAutoRelease audio = obs_audio_encoder_create(
        s.value(QStringLiteral("audio_encoder")).toString().toUtf8().constData(), "bare audio", audioSettings, 0,
        nullptr);
    obs_encoder_set_video(video, obs_get_video());
    obs_encoder_set_audio(audio, obs_get_audio());
    OBSOutputAutoRelease output = obs_output_create("ffmpeg_muxer", "bare output", nullptr, nullptr);
    if (!video || !audio || !output)
        return 1;
    obs_output_set_video_encoder(output, video);
    obs_output_set_audio_encoder(output, audio, 0);
    OBSDataAutoRelease outSettings = obs_data_create();
    obs_data_set_string(outSettings, "path", (outDir + QStringLiteral("/bare.mp4")).toUtf8().constData());
    obs_output_update(output, outSettings);
    const double startupMs = double(clock.nsecsElapsed()) / 1e6;
    pumpFor(1000);

    auto perf = std::make_unique<CapdeckBench::PerfRecording>(QStringLiteral("bare"), getpid());
    const QJsonObject before = countersObject();
    const double cpuBefore = treeCpuSeconds();
    clock.restart();
    if (!obs_output_start(output))
        return 1;
    // The engine's "recording" state comes from the output's start signal;
    // here the output is active once that signal has fired.
    CapdeckTest::pumpUntil([&] { return obs_output_active(output); }, 30000, 1, 500);
    const double latencyMs = double(clock.nsecsElapsed()) / 1e6;
    pumpFor(kRecordSeconds * 1000);
    perf->noteThreads();
    clock.restart();
    obs_output_stop(output);
    CapdeckTest::pumpUntil([&] { return !obs_output_active(output); }, 120000, 1, 500);
    const double stopMs = double(clock.nsecsElapsed()) / 1e6;
    const double cpu = treeCpuSeconds() - cpuBefore;
    perf.reset();
    const QJsonObject after = countersObject();

    QJsonObject result;
    result[QStringLiteral("startup_ms")] = startupMs;
    result[QStringLiteral("start_latency_ms")] = latencyMs;
    result[QStringLiteral("stop_latency_ms")] = stopMs;
    result[QStringLiteral("cpu_per_second")] = cpu / kRecordSeconds;
    result[QStringLiteral("peak_mib")] = peakMemoryMiB();
    for (const QString &k : after.keys())
        result[k] = after.value(k).toInt() - before.value(k).toInt();
    printf("%s\n", QJsonDocument(result).toJson(QJsonDocument::Compact).constData());
    fflush(stdout);
    // Tearing libobs down is not part of the figures.
    _exit(0);
}

// --- ffmpeg, as a user would run it -----------------------------------------
int runFFmpeg(const QString &outDir, const QString &settingsFile, const QString &display)
{
    QFile file(settingsFile);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QJsonObject s = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject video = s.value(QStringLiteral("video_settings")).toObject();
    const QJsonObject audio = s.value(QStringLiteral("audio_settings")).toObject();
    const QString output = s.value(QStringLiteral("output")).toString().replace(QLatin1Char('x'), QLatin1Char(':'));
    const int fpsNum = std::max(1, s.value(QStringLiteral("fps_num")).toInt());
    const int fpsDen = std::max(1, s.value(QStringLiteral("fps_den")).toInt());
    const QString preset = video.value(QStringLiteral("preset")).toString(QStringLiteral("veryfast"));
    const int bitrate = video.value(QStringLiteral("bitrate")).toInt(2500);
    const int audioBitrate = audio.value(QStringLiteral("bitrate")).toInt(128);
    const QStringList args = {
        QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-y"),
        QStringLiteral("-f"), QStringLiteral("x11grab"), QStringLiteral("-draw_mouse"), QStringLiteral("1"),
        QStringLiteral("-video_size"), s.value(QStringLiteral("base")).toString(),
        QStringLiteral("-framerate"), QStringLiteral("%1/%2").arg(fpsNum).arg(fpsDen),
        QStringLiteral("-i"), display,
        QStringLiteral("-f"), QStringLiteral("pulse"), QStringLiteral("-i"), QStringLiteral("default"),
        QStringLiteral("-vf"), QStringLiteral("scale=%1:flags=bicubic,format=yuv420p").arg(output),
        QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), preset,
        QStringLiteral("-b:v"), QStringLiteral("%1k").arg(bitrate),
        QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"), QStringLiteral("%1k").arg(audioBitrate),
        QStringLiteral("-t"), QString::number(kRecordSeconds), outDir + QStringLiteral("/ffmpeg.mp4")};
    QProcess ffmpeg;
    QElapsedTimer clock;
    clock.start();
    ffmpeg.start(QStringLiteral("ffmpeg"), args);
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0) {
        fprintf(stderr, "ffmpeg failed: %s\n", ffmpeg.readAllStandardError().right(400).constData());
        return 1;
    }
    const double wallMs = double(clock.nsecsElapsed()) / 1e6;
    struct rusage usage = {};
    getrusage(RUSAGE_CHILDREN, &usage);
    const double cpu = double(usage.ru_utime.tv_sec) + double(usage.ru_utime.tv_usec) / 1e6
        + double(usage.ru_stime.tv_sec) + double(usage.ru_stime.tv_usec) / 1e6;
    // ffmpeg's last progress line: "frame=  150 ... dup=0 drop=3 ...".
    const QString log = QString::fromUtf8(ffmpeg.readAllStandardError());
    auto lastNumber = [&](const QString &key) {
        const int at = log.lastIndexOf(key + QLatin1Char('='));
        if (at < 0)
            return 0;
        return log.mid(at + key.size() + 1).trimmed().section(QLatin1Char(' '), 0, 0).toInt();
    };
    QJsonObject result;
    result[QStringLiteral("startup_ms")] = 0;
    result[QStringLiteral("start_latency_ms")] = 0;
    result[QStringLiteral("stop_latency_ms")] = std::max(0.0, wallMs - kRecordSeconds * 1000.0);
    result[QStringLiteral("cpu_per_second")] = cpu / kRecordSeconds;
    result[QStringLiteral("peak_mib")] = double(usage.ru_maxrss) / 1024.0;
    result[QStringLiteral("lagged_frames")] = lastNumber(QStringLiteral("drop"));
    result[QStringLiteral("skipped_frames")] = lastNumber(QStringLiteral("dup"));
    result[QStringLiteral("total_frames")] = lastNumber(QStringLiteral("frame"));
    printf("%s\n", QJsonDocument(result).toJson(QJsonDocument::Compact).constData());
    return 0;
}

// --- capdeck itself, as a user records --------------------------------------
// The bundle's program on this display with a fresh home whose options give
// the engine's canvas, output size and encoder settings: one take through
// its record button, its main window unmapped once the take has started
// (what a minimise leaves: the program minimises itself after the
// countdown, which needs a window manager this display has not), stopped by
// its stop hotkey, else through the button again. CPU from the program's
// start call to the engine's stop returning, per second of the take.
QJsonObject runCapdeck(const QString &dir, const QJsonObject &s, QString *recordedSize)
{
    QJsonObject result;
    const CapdeckBench::BenchHome home(dir + QStringLiteral("/capdeck-home"));
    int baseW = 0, baseH = 0, outW = 0, outH = 0;
    sscanf(s.value(QStringLiteral("base")).toString().toUtf8().constData(), "%dx%d", &baseW, &baseH);
    sscanf(s.value(QStringLiteral("output")).toString().toUtf8().constData(), "%dx%d", &outW, &outH);
    const QJsonObject video = s.value(QStringLiteral("video_settings")).toObject();
    QJsonObject options;
    // The definition is the output's height of the screen's size.
    options[QStringLiteral("quality")] = outH == baseH ? QStringLiteral("100%") : QString::number(outH);
    options[QStringLiteral("fps")] = QString::number(s.value(QStringLiteral("fps_num")).toInt()
                                                     / std::max(1, s.value(QStringLiteral("fps_den")).toInt()));
    if (video.contains(QStringLiteral("preset")))
        options[QStringLiteral("preset")] = video.value(QStringLiteral("preset"));
    const QString rateControl = video.value(QStringLiteral("rate_control")).toString();
    if (!rateControl.isEmpty())
        options[QStringLiteral("RateControl")] = rateControl;
    if (video.contains(QStringLiteral("bitrate")))
        options[QStringLiteral("rate")] = video.value(QStringLiteral("bitrate"));
    if (!home.writeOptions(options))
        fprintf(stderr, "capdeck run: its settings file was not written\n");

    CapdeckTest::CapdeckProcess capdeck;
    home.applyTo(capdeck.environment);
    capdeck.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QElapsedTimer clock;
    clock.start();
    if (!capdeck.start() || capdeck.waitForMainWindow().isEmpty()) {
        fprintf(stderr, "capdeck run: no main window\n%s\n", qPrintable(capdeck.output.right(2000)));
        return {};
    }
    const double startupMs = double(clock.nsecsElapsed()) / 1e6;
    const qint64 pid = capdeck.process.processId();
    capdeck.waitForLog(QRegularExpression(QStringLiteral("(?!)")), kSettleMs);
    const QString path = capdeck.startRecording();
    if (path.isEmpty()) {
        fprintf(stderr, "capdeck run: no take started\n%s\n", qPrintable(capdeck.output.right(2000)));
        return {};
    }
    auto perf = std::make_unique<CapdeckBench::PerfRecording>(QStringLiteral("capdeck"), pid);
    const double cpuBefore = treeCpuSeconds(pid_t(pid));
    clock.restart();
    QString mainId;
    for (const QString &w : CapdeckBench::visibleWindows(pid)) {
        if (CapdeckBench::windowGeometry(w) == capdeck.mainWindow())
            mainId = w;
    }
    if (!mainId.isEmpty())
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowunmap"), mainId});
    double peak = 0;
    while (clock.elapsed() < kRecordSeconds * 1000) {
        peak = std::max(peak, CapdeckBench::statusMiB(pid, "VmRSS"));
        capdeck.waitForLog(QRegularExpression(QStringLiteral("(?!)")), 50);
    }
    perf->noteThreads();
    const double takeSeconds = double(clock.nsecsElapsed()) / 1e9;
    const int from = capdeck.output.size();
    const QRegularExpression stopped(QStringLiteral("OBSVovizodi::stop save filename"));
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+6")});
    bool byHotkey = capdeck.waitForLogAfter(from, stopped, 5000).hasMatch();
    if (!byHotkey) {
        if (!mainId.isEmpty())
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowmap"), mainId});
        capdeck.waitForLog(QRegularExpression(QStringLiteral("(?!)")), 500);
        CapdeckTest::clickAt(capdeck.recordButton());
        if (!capdeck.waitForLogAfter(from, stopped, kStopLimitMs).hasMatch()) {
            fprintf(stderr, "capdeck run: the take did not stop\n%s\n", qPrintable(capdeck.output.right(2000)));
            return {};
        }
    }
    const double stopMs = double(clock.nsecsElapsed()) / 1e6 - takeSeconds * 1000;
    const double cpu = treeCpuSeconds(pid_t(pid)) - cpuBefore;
    perf.reset();
    const double hwm = CapdeckBench::statusMiB(pid, "VmHWM");
    // The library lists it; then the program is closed as a user closes it.
    capdeck.waitForLogAfter(from, QRegularExpression(QStringLiteral("DataCenter::_addRecordVideo")), kStopLimitMs);
    if (!mainId.isEmpty())
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowmap"), mainId});
    if (!capdeck.close(30000))
        capdeck.kill();
    const CapdeckBench::FrameCounts counts = CapdeckBench::engineFrameCounts(home.configDir());
    if (recordedSize) {
        const QJsonObject probe = CapdeckTest::probeMedia(path);
        for (const QJsonValue &v : probe.value(QStringLiteral("streams")).toArray()) {
            const QJsonObject stream = v.toObject();
            if (stream.value(QStringLiteral("codec_type")).toString() == QLatin1String("video"))
                *recordedSize = QStringLiteral("%1x%2,%3s,stopped_by_%4")
                                    .arg(stream.value(QStringLiteral("width")).toInt())
                                    .arg(stream.value(QStringLiteral("height")).toInt())
                                    .arg(CapdeckTest::streamDuration(probe, QStringLiteral("video")), 0, 'f', 2)
                                    .arg(byHotkey ? QStringLiteral("hotkey") : QStringLiteral("button"));
        }
    }
    result[QStringLiteral("startup_ms")] = startupMs;
    result[QStringLiteral("start_latency_ms")] = 0;
    result[QStringLiteral("stop_latency_ms")] = stopMs;
    result[QStringLiteral("cpu_per_second")] = cpu / takeSeconds;
    result[QStringLiteral("peak_mib")] = hwm;
    result[QStringLiteral("take_peak_mib")] = peak;
    result[QStringLiteral("lagged_frames")] = counts.found ? double(counts.lagged) : -1.0;
    result[QStringLiteral("skipped_frames")] = counts.found ? double(counts.skipped) : -1.0;
    result[QStringLiteral("total_frames")] = counts.found ? double(counts.frames) : -1.0;
    return result;
}

QJsonObject runChild(const QString &mode, const QString &display, const QString &dir)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir + QStringLiteral("/config-") + mode);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {mode, dir});
    if (!child.waitForFinished(300000) || child.exitCode() != 0) {
        fprintf(stderr, "%s run failed (exit %d)\n", qPrintable(mode), child.exitCode());
        return {};
    }
    QJsonObject result;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n'))
        if (line.startsWith('{'))
            result = QJsonDocument::fromJson(line).object();
    return result;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setOrganizationName(QStringLiteral("capdeck"));
    QCoreApplication::setApplicationName(QStringLiteral("capdeck"));
    if (argc >= 3) {
        const QString mode = QString::fromLocal8Bit(argv[1]);
        const QString dir = QString::fromLocal8Bit(argv[2]);
        QGuiApplication app(argc, argv);
        const QString settingsFile = dir + QStringLiteral("/settings.json");
        if (mode == QLatin1String("ffmpeg"))
            return runFFmpeg(dir, settingsFile, qEnvironmentVariable("DISPLAY"));
        return mode == QLatin1String("engine") ? runEngine(dir, settingsFile) : runBare(dir, settingsFile);
    }

    QCoreApplication app(argc, argv);
    CapdeckTest::TestDisplay display(QStringLiteral("1920x1080x24"));
    if (!display.isRunning()) {
        fprintf(stderr, "no Xvfb\n");
        return 1;
    }
    QTemporaryDir dir;
    const QJsonObject engine = runChild(QStringLiteral("engine"), display.name(), dir.path());
    const QJsonObject bare = runChild(QStringLiteral("bare"), display.name(), dir.path());
    if (engine.isEmpty() || bare.isEmpty())
        return 1;
    const QJsonObject ffmpeg = runChild(QStringLiteral("ffmpeg"), display.name(), dir.path());
    QJsonObject settings;
    QFile settingsFile(dir.filePath(QStringLiteral("settings.json")));
    if (settingsFile.open(QIODevice::ReadOnly))
        settings = QJsonDocument::fromJson(settingsFile.readAll()).object();
    // The program's xdotool calls go to this display.
    qputenv("DISPLAY", display.name().toLocal8Bit());
    QString capdeckSize = QStringLiteral("none");
    const QJsonObject capdeck = QFile::exists(CapdeckTest::bundleDir() + QStringLiteral("/MacOS/capdeck"))
                                    ? runCapdeck(dir.path(), settings, &capdeckSize)
                                    : QJsonObject();
    if (capdeck.isEmpty())
        fprintf(stderr, "no figures of capdeck itself\n");

    // ffmpeg's "skipped" column holds its duplicated frames, its "lagged"
    // column its dropped ones. capdeck's start-to-recording is left out: its
    // record button counts down first (bench_coldstart measures that click).
    printf("canvas %s, output %s, %d fps, %s %s; capdeck's file %s; %d s takes\n",
           qPrintable(settings.value(QStringLiteral("base")).toString()),
           qPrintable(settings.value(QStringLiteral("output")).toString()),
           settings.value(QStringLiteral("fps_num")).toInt() / std::max(1, settings.value(QStringLiteral("fps_den")).toInt()),
           qPrintable(settings.value(QStringLiteral("video_encoder")).toString()),
           qPrintable(QString::fromUtf8(QJsonDocument(settings.value(QStringLiteral("video_settings")).toObject())
                                            .toJson(QJsonDocument::Compact))),
           qPrintable(capdeckSize), kRecordSeconds);
    printf("%-18s %10s %10s %7s %10s %8s %10s %7s %8s\n", "figure", "engine", "bare", "e/bare", "ffmpeg", "e/ffmpeg",
           "capdeck", "c/bare", "c/ffmpeg");
    auto ratio = [](double a, double b) { return a >= 0 && b > 0 ? a / b : -1.0; };
    QString line = QStringLiteral("bench_enginerecording");
    for (const char *key : {"startup_ms", "start_latency_ms", "stop_latency_ms", "cpu_per_second", "peak_mib",
                            "lagged_frames", "skipped_frames", "total_frames"}) {
        const double e = engine.value(QLatin1String(key)).toDouble();
        const double b = bare.value(QLatin1String(key)).toDouble();
        const double f = ffmpeg.value(QLatin1String(key)).toDouble(-1);
        const bool noCapdeck = capdeck.isEmpty() || !qstrcmp(key, "start_latency_ms");
        const double c = noCapdeck ? -1 : capdeck.value(QLatin1String(key)).toDouble(-1);
        printf("%-18s %10.3f %10.3f %7.3f %10.3f %8.3f %10.3f %7.3f %8.3f\n", key, e, b, ratio(e, b), f, ratio(e, f), c,
               ratio(c, b), ratio(c, f));
        line += QStringLiteral(" engine_%1=%2 bare_%1=%3 ffmpeg_%1=%4 capdeck_%1=%5")
                    .arg(QLatin1String(key))
                    .arg(e, 0, 'f', 3)
                    .arg(b, 0, 'f', 3)
                    .arg(f, 0, 'f', 3)
                    .arg(c, 0, 'f', 3);
    }
    const double engineCpu = engine.value(QStringLiteral("cpu_per_second")).toDouble();
    const double bareCpu = bare.value(QStringLiteral("cpu_per_second")).toDouble();
    const double ffmpegCpu = ffmpeg.value(QStringLiteral("cpu_per_second")).toDouble(-1);
    const double capdeckCpu = capdeck.isEmpty() ? -1 : capdeck.value(QStringLiteral("cpu_per_second")).toDouble(-1);
    const double capdeckToBare = ratio(capdeckCpu, bareCpu);
    const double capdeckToFFmpeg = ratio(capdeckCpu, ffmpegCpu);
    const double capdeckLagged = capdeck.isEmpty() ? -1 : capdeck.value(QStringLiteral("lagged_frames")).toDouble(-1);
    const double capdeckSkipped = capdeck.isEmpty() ? -1 : capdeck.value(QStringLiteral("skipped_frames")).toDouble(-1);
    line += QStringLiteral(" capdeck_take_peak_mib=%1 capdeck_to_bare_cpu=%2 capdeck_to_ffmpeg_cpu=%3 "
                           "engine_to_bare_cpu=%4 bare_to_ffmpeg_cpu=%5 capdeck_file=%6")
                .arg(capdeck.value(QStringLiteral("take_peak_mib")).toDouble(-1), 0, 'f', 1)
                .arg(capdeckToBare, 0, 'f', 3)
                .arg(capdeckToFFmpeg, 0, 'f', 3)
                .arg(ratio(engineCpu, bareCpu), 0, 'f', 3)
                .arg(ratio(bareCpu, ffmpegCpu), 0, 'f', 3)
                .arg(capdeckSize);
    printf("%s\n", qPrintable(line));
    auto verdict = [](bool known, bool met) { return !known ? "unknown" : met ? "met" : "missed"; };
    printf("goal: capdeck cpu / bare cpu %.3f (<= 1.05) %s; capdeck cpu / ffmpeg cpu %.3f (<= 3.5) %s; "
           "capdeck lagged+skipped frames %.0f (0) %s\n",
           capdeckToBare, verdict(capdeckToBare >= 0, capdeckToBare <= 1.05), capdeckToFFmpeg,
           verdict(capdeckToFFmpeg >= 0, capdeckToFFmpeg <= 3.5), capdeckLagged + capdeckSkipped,
           verdict(capdeckLagged >= 0 && capdeckSkipped >= 0, capdeckLagged + capdeckSkipped == 0));
    const double latencyRatio = engine.value(QStringLiteral("start_latency_ms")).toDouble()
        / std::max(1e-9, bare.value(QStringLiteral("start_latency_ms")).toDouble());
    printf("goal: engine cpu / bare cpu %.3f (<= 1.05) %s; engine cpu / ffmpeg cpu %.3f (<= 3.5) %s; "
           "start-to-recording ratio %.3f (<= 1.5) %s; engine skipped frames %d (0) %s\n",
           ratio(engineCpu, bareCpu), verdict(true, ratio(engineCpu, bareCpu) <= 1.05), ratio(engineCpu, ffmpegCpu),
           verdict(ffmpegCpu > 0, ratio(engineCpu, ffmpegCpu) <= 3.5), latencyRatio,
           verdict(true, latencyRatio <= 1.5), engine.value(QStringLiteral("skipped_frames")).toInt(),
           verdict(true, engine.value(QStringLiteral("skipped_frames")).toInt() == 0));
    // The bare pipeline writes through libobs's own muxer program; the engine
    // writes its file itself.
    const double engineStop = engine.value(QStringLiteral("stop_latency_ms")).toDouble(-1);
    const double enginePeak = engine.value(QStringLiteral("peak_mib")).toDouble(-1);
    const double barePeak = bare.value(QStringLiteral("peak_mib")).toDouble(-1);
    printf("goal: engine stop latency %.1f ms (<= 300; bare pipeline %.1f ms) %s; engine peak memory %.1f MiB "
           "(bare pipeline %.1f MiB, ratio %.3f) reported\n",
           engineStop, bare.value(QStringLiteral("stop_latency_ms")).toDouble(-1),
           verdict(engineStop >= 0, engineStop <= 300), enginePeak, barePeak, ratio(enginePeak, barePeak));
    return 0;
}
