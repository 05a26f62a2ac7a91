// One long take of the bundle's capdeck on the current display: a moving
// picture (ffplay's test pattern) on the screen, the session's tone source as
// the microphone. capdeck's memory (RSS) and CPU are sampled every 10 s; at the
// end the take is stopped, the program closed, its file read with ffprobe and
// the engine's log read for lagged and skipped frames. Prints one figures line
// and its goals. With --check it fails unless the file is whole and its audio
// and video last the same within 100 ms (the test suite's short run).
//
//   bench_soak [--seconds N] [--check]     (default: 1800 s)

#include "benchhome.h"
#include "benchprocess.h"
#include "capdeckprocess.h"
#include "testpaths.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>


#include <cstdio>

using CapdeckTest::CapdeckProcess;

namespace {
constexpr int kSampleMs = 10000;
constexpr double kCheckedDifference = 0.100;

// The 1, 5 and 15 minute load averages.
QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

// Waits without reading the program: its output is read at the next waitForLog.
void pause(CapdeckProcess &capdeck, int ms)
{
    capdeck.waitForLog(QRegularExpression(QStringLiteral("(?!)")), ms);
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int seconds = 1800;
    bool check = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--seconds") && i + 1 < args.size())
            seconds = args.at(++i).toInt();
        else if (args.at(i) == QLatin1String("--check"))
            check = true;
    }
    if (seconds < 20) {
        std::fprintf(stderr, "bench_soak: --seconds must be at least 20\n");
        return 2;
    }

    // A fresh home of its own, as the test entries have; a user who has quit
    // once before, so the first quit asks nothing.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/capdeck-soak-XXXXXX"));
    CapdeckProcess capdeck;
    CapdeckBench::BenchHome(home.path()).applyTo(capdeck.environment);

    // Something that moves in every frame, in the top left corner.
    QProcess picture;
    picture.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    picture.start(QStringLiteral("ffplay"),
                  {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-an"), QStringLiteral("-noborder"),
                   QStringLiteral("-left"), QStringLiteral("0"), QStringLiteral("-top"), QStringLiteral("0"),
                   QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                   QStringLiteral("testsrc2=size=320x240:rate=30")});

    auto fail = [&](const char *why) {
        std::fprintf(stderr, "bench_soak: %s\n%s\n", why, qPrintable(capdeck.output.right(4000)));
        picture.kill();
        picture.waitForFinished(5000);
        return 1;
    };
    const QString loadAtStart = loadAverage();
    if (!capdeck.start() || capdeck.waitForMainWindow().isEmpty())
        return fail("capdeck did not show its window");
    const QString path = capdeck.startRecording();
    if (path.isEmpty())
        return fail("no take started");
    const qint64 pid = capdeck.process.processId();

    // RSS and CPU every 10 s; the growth counts from the first minute on.
    struct Sample
    {
        int at;
        double rss;
        double cpu;
    };
    QList<Sample> samples;
    double lastCpu = CapdeckBench::cpuSeconds(pid);
    for (int at = kSampleMs; at <= seconds * 1000; at += kSampleMs) {
        pause(capdeck, kSampleMs);
        if (!capdeck.isRunning())
            return fail("capdeck ended during the take");
        const double cpu = CapdeckBench::cpuSeconds(pid);
        samples.append({at / 1000, CapdeckBench::statusMiB(pid, "VmRSS"), (cpu - lastCpu) / (kSampleMs / 1000.0)});
        lastCpu = cpu;
        std::printf("sample t=%ds rss=%.1fMiB cpu=%.0f%%\n", at / 1000, samples.last().rss, samples.last().cpu * 100);
        std::fflush(stdout);
    }
    pause(capdeck, (seconds * 1000) % kSampleMs);
    int length = 0;
    if (!capdeck.stopRecording(&length))
        return fail("the take was not listed");
    const bool closed = capdeck.close();
    picture.kill();
    picture.waitForFinished(5000);

    double rssAfterMinute = 0;
    double rssMax = 0;
    double cpuSum = 0;
    for (const Sample &s : samples) {
        if (s.at == 60 || (rssAfterMinute == 0 && s.at > 60))
            rssAfterMinute = s.rss;
        rssMax = qMax(rssMax, s.rss);
        cpuSum += s.cpu;
    }
    const double rssEnd = samples.isEmpty() ? 0 : samples.last().rss;
    // A run of a minute or less has no growth after its first minute.
    const double growth = rssAfterMinute > 0 ? rssEnd - rssAfterMinute : 0;

    const QJsonObject info = CapdeckTest::probeMedia(path);
    const double video = CapdeckTest::streamDuration(info, QStringLiteral("video"));
    const double audio = CapdeckTest::streamDuration(info, QStringLiteral("audio"));
    const double whole = info.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble();
    const double difference = (video >= 0 && audio >= 0) ? qAbs(video - audio) : -1;

    // The engine's logs of this run (libobs writes them at the output's stop).
    const CapdeckBench::FrameCounts counts = CapdeckBench::engineFrameCounts(home.path() + QStringLiteral("/config"));
    const qint64 frames = counts.frames;
    const qint64 lagged = counts.lagged;
    const qint64 skipped = counts.skipped;
    const double laggedShare = frames > 0 ? 100.0 * double(lagged + skipped) / double(frames) : -1;

    std::printf("bench_soak seconds=%d listed_s=%d rss_first_min_mib=%.1f rss_end_mib=%.1f rss_growth_mib=%.1f "
                "rss_max_mib=%.1f cpu_mean=%.0f%% frames=%lld lagged=%lld skipped=%lld lagged_skipped_pct=%.2f "
                "video_s=%.3f audio_s=%.3f av_diff_ms=%.0f file_s=%.3f closed=%d\n",
                seconds, length, rssAfterMinute, rssEnd, growth, rssMax,
                samples.isEmpty() ? 0.0 : 100.0 * cpuSum / samples.size(), frames, lagged, skipped, laggedShare, video,
                audio, difference * 1000, whole, closed ? 1 : 0);
    // The figures mean what they say only on a machine with nothing else
    // running: the load average of the take goes with them.
    std::printf("bench_soak load average at the start %s, at the end %s; %d cores\n", qPrintable(loadAtStart),
                qPrintable(loadAverage()), QThread::idealThreadCount());
    auto verdict = [](bool known, bool met) { return !known ? "unknown" : met ? "met" : "missed"; };
    std::printf("goal: rss growth after the first minute %.1f MB (<= 50 over 30 minutes; this take %d s) %s; "
                "lagged+skipped %.2f %% (<= 0.5) %s; audio-video difference %.0f ms (<= 40) %s\n",
                growth, seconds, verdict(rssAfterMinute > 0, growth <= 50), laggedShare,
                verdict(laggedShare >= 0, laggedShare <= 0.5), difference * 1000,
                verdict(difference >= 0, difference <= 0.040));
    std::fflush(stdout);

    if (!check)
        return 0;
    // The short run asserts only a whole file whose streams agree.
    if (video < 0 || audio < 0 || whole < 0.9 * seconds) {
        std::fprintf(stderr, "bench_soak: the file is not whole:\n%s\n", QJsonDocument(info).toJson().constData());
        return 1;
    }
    if (difference > kCheckedDifference) {
        std::fprintf(stderr, "bench_soak: audio %.3f s and video %.3f s differ by more than %.0f ms\n", audio, video,
                     kCheckedDifference * 1000);
        return 1;
    }
    return 0;
}
