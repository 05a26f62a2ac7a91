// The media library at the sizes users reach: for each size (1,000, 10,000
// and 100,000 items by default, or the sizes given as arguments) a child
// process with a fresh HOME writes a video list and a screenshot list of that
// many items through the library's own save (items pointing at a few small
// real media files), then measures, on a private X server: the library
// loading both lists, the list model filling, the file list page's first
// paint with its view at the top and scrolled to the end, and a rename and a
// delete of one item with the list saved. Prints one key=value line per size
// and a table with the growth ratios. It never fails on the figures; a size
// that takes longer than the time limit is reported as such.
#include "core/settingstore.h"
#include "media/datacenter.h"
#include "media/listprojectmodel.h"
#include "media/listwidget.h"
#include "media/listwidgetpage.h"
#include "media/locallistview.h"
#include "testdisplay.h"
#include "testmain.h"
#include "testpaths.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QUuid>

#include <sys/resource.h>

#include <cstdio>
#include <map>

namespace {
const QString kVideo = QStringLiteral("video");
const QString kScreenshot = QStringLiteral("screenshot");
constexpr int kChildLimitMs = 240000;
// A size whose child grows past this is stopped: the machine is shared.
constexpr double kChildMemoryCapMiB = 10240;

double msSince(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

double peakMemoryMiB()
{
    struct rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

double rssMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

bool runFFmpeg(const QStringList &args)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-v"), QStringLiteral("error"),
                                                       QStringLiteral("-y")} + args);
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
}

// Sees the first paint of a widget after arm().
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *widget) { widget->installEventFilter(this); }
    void arm() { m_seen = false; }
    bool seen() const { return m_seen; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_seen = true;
        return false;
    }

private:
    bool m_seen = false;
};

// Runs the event loop until the watched widget has been painted (the paint
// itself is done when processEvents returns).
bool waitForPaint(const PaintWatch &watch, int timeoutMs = kChildLimitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!watch.seen()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QCoreApplication::processEvents();
    return true;
}

// Writes both lists of count items through a store of its own.
bool makeLibrary(int count, const QString &media, qint64 *listBytes)
{
    DataCenter writer;
    const QStringList clips = {media + QStringLiteral("/clip-a.mp4"), media + QStringLiteral("/clip-b.mp4"),
                               media + QStringLiteral("/sound.mp3")};
    const QString shot = media + QStringLiteral("/shot.jpg");
    // One of each through the library's own addition, so every field is the
    // one a real recording gets; the rest are copies with their own id.
    writer._addRecordVideo({{QStringLiteral("path"), clips.first()}, {QStringLiteral("time"), 2}}, false);
    writer.add_screenshot(shot, false, false, false, QString());
    if (writer.videoList()->isEmpty() || writer.screenshotList()->isEmpty())
        return false;
    const MediaItem video = *writer.videoList()->first();
    const MediaItem picture = *writer.screenshotList()->first();
    for (int i = 1; i < count; ++i) {
        auto item = MediaItemPtr::create(video);
        item->insert(QStringLiteral("id"), QUuid::createUuid().toString());
        item->insert(QStringLiteral("path"), clips.at(i % clips.size()));
        item->insert(QStringLiteral("name"), QStringLiteral("take %1.%2").arg(i).arg(QFileInfo(clips.at(i % clips.size())).suffix()));
        item->insert(QStringLiteral("date"), video.value(QStringLiteral("date")).toInt() - i);
        writer.videoList()->append(item);
        auto shotItem = MediaItemPtr::create(picture);
        shotItem->insert(QStringLiteral("id"), QUuid::createUuid().toString());
        writer.screenshotList()->append(shotItem);
    }
    writer.saveAll();
    *listBytes = QFileInfo(writer.videoListFile()).size();
    return true;
}

int runChild(int count, const QString &media)
{
    QDir::setCurrent(CapdeckTest::bundleDir());
    QDir().mkpath(QDir::homePath() + QStringLiteral("/root"));
    SettingStore::Obj()->setOption(QStringLiteral("saveRootPath"), QDir::homePath() + QStringLiteral("/root"));
    QElapsedTimer clock;
    clock.start();
    qint64 videoBytes = 0;
    if (!makeLibrary(count, media, &videoBytes)) {
        fprintf(stderr, "bench_library: cannot make the library\n");
        return 1;
    }
    const double makeMs = msSince(clock);

    std::map<std::string, double> f;
    f["items"] = count;
    f["make_ms"] = makeMs;
    f["list_kib"] = double(videoBytes) / 1024.0;

    // The shared store is made (and loads both lists) on first use.
    clock.restart();
    DataCenter *store = DataCenter::Obj();
    f["load_ms"] = msSince(clock);
    f["loaded_items"] = store->videoList()->size() + store->screenshotList()->size();

    {
        ListProjectModel model;
        clock.restart();
        model.setUploadedDatas(store->videoList());
        f["model_fill_ms"] = msSince(clock);
    }

    clock.restart();
    ListWidgetPage page;
    page.resize(900, 600);
    LocalListView *view = page.videoPane()->listView();
    PaintWatch watch(view->viewport());
    page.show();
    if (!waitForPaint(watch))
        return 1;
    f["first_paint_top_ms"] = msSince(clock);
    f["load_and_paint_ms"] = f["load_ms"] + f["first_paint_top_ms"];
    f["row_widgets"] = view->rowWidgetCount();
    // Rows get their widgets as they come near the viewport.
    f["made_row_widgets"] = view->madeRowWidgetCount();

    watch.arm();
    clock.restart();
    view->scrollToBottom();
    if (!waitForPaint(watch))
        return 1;
    f["paint_end_ms"] = msSince(clock);
    f["at_end"] = view->verticalScrollBar()->value() == view->verticalScrollBar()->maximum() ? 1 : 0;
    f["made_row_widgets_end"] = view->madeRowWidgetCount();

    clock.restart();
    store->setItemName(kVideo, count / 2, QStringLiteral("renamed take"));
    QCoreApplication::processEvents();
    f["rename_save_ms"] = msSince(clock);

    // A delete as the page makes it: the store saves and announces once, and
    // the view reloads; done once the view has painted again.
    const QString id = store->videoList()->at(count / 2)->value(QStringLiteral("id")).toString();
    watch.arm();
    clock.restart();
    store->deleteItems(kVideo, {id}, false);
    waitForPaint(watch, 5000);
    f["delete_save_ms"] = msSince(clock);
    f["peak_mib"] = peakMemoryMiB();

    QString line = QStringLiteral("figures");
    for (const auto &kv : f)
        line += QStringLiteral(" %1=%2").arg(QString::fromStdString(kv.first)).arg(kv.second, 0, 'f', 1);
    printf("%s\n", qPrintable(line));
    fflush(stdout);
    return 0;
}

std::map<QString, double> parseLine(const QByteArray &out)
{
    std::map<QString, double> f;
    for (const QByteArray &line : out.split('\n')) {
        if (!line.startsWith("figures "))
            continue;
        for (const QByteArray &pair : line.split(' ')) {
            const int eq = pair.indexOf('=');
            if (eq > 0)
                f[QString::fromUtf8(pair.left(eq))] = pair.mid(eq + 1).toDouble();
        }
    }
    return f;
}
} // namespace

int main(int argc, char **argv)
{
    CapdeckTest::setApplicationNames();
    if (argc >= 4 && QByteArray(argv[1]) == "child") {
        QApplication app(argc, argv);
        app.setAttribute(Qt::AA_Use96Dpi, true);
        return runChild(QByteArray(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]));
    }

    QCoreApplication app(argc, argv);
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QByteArray(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = {1000, 10000, 100000};
    CapdeckTest::TestDisplay display(QStringLiteral("1280x720x24"));
    QTemporaryDir dir;
    if (!display.isRunning() || !dir.isValid()) {
        fprintf(stderr, "bench_library: no Xvfb or no temporary folder\n");
        return 1;
    }
    const QString media = dir.filePath(QStringLiteral("media"));
    QDir().mkpath(media);
    const QString clip = media + QStringLiteral("/clip-a.mp4");
    if (!runFFmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("testsrc=size=160x120:rate=25:duration=2"), clip})
        || !QFile::copy(clip, media + QStringLiteral("/clip-b.mp4"))
        || !runFFmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                       QStringLiteral("sine=frequency=440:duration=1"), media + QStringLiteral("/sound.mp3")})
        || !runFFmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                       QStringLiteral("testsrc=size=160x120"), QStringLiteral("-frames:v"), QStringLiteral("1"),
                       media + QStringLiteral("/shot.jpg")})) {
        fprintf(stderr, "bench_library: ffmpeg could not make the media files\n");
        return 1;
    }

    std::map<int, std::map<QString, double>> results;
    for (int count : sizes) {
        const QString home = dir.filePath(QStringLiteral("home-%1").arg(count));
        QDir().mkpath(home);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("DISPLAY"), display.name());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.info=false;*.debug=false"));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.setStandardErrorFile(QProcess::nullDevice());
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("child"), QString::number(count), media});
        QElapsedTimer clock;
        clock.start();
        double childMiB = 0;
        while (!child.waitForFinished(100)) {
            childMiB = rssMiB(child.processId());
            if (clock.elapsed() > kChildLimitMs || childMiB > kChildMemoryCapMiB)
                break;
        }
        if (child.state() != QProcess::NotRunning) {
            child.kill();
            child.waitForFinished();
            printf("bench_library items=%d stopped_after_s=%.1f rss_mib=%.0f (limits %d s, %.0f MiB)\n", count,
                   double(clock.elapsed()) / 1000.0, childMiB, kChildLimitMs / 1000, kChildMemoryCapMiB);
            fflush(stdout);
            continue;
        }
        const auto f = parseLine(child.readAllStandardOutput());
        if (f.empty()) {
            printf("bench_library items=%d failed exit=%d\n", count, child.exitCode());
            fflush(stdout);
            continue;
        }
        results[count] = f;
        QString line = QStringLiteral("bench_library");
        for (const auto &kv : f)
            line += QStringLiteral(" %1=%2").arg(kv.first).arg(kv.second, 0, 'f', 1);
        printf("%s\n", qPrintable(line));
        fflush(stdout);
    }
    if (results.empty())
        return 0;

    const char *const keys[] = {"load_ms", "model_fill_ms", "first_paint_top_ms", "paint_end_ms", "rename_save_ms",
                                "delete_save_ms", "load_and_paint_ms", "peak_mib", "list_kib"};
    printf("%-20s", "figure");
    for (const auto &r : results)
        printf(" %12d", r.first);
    printf("   growth / item growth (1.0 linear)\n");
    for (const char *name : keys) {
        const QString key = QString::fromLatin1(name);
        printf("%-20s", name);
        for (const auto &r : results)
            printf(" %12.1f", r.second.count(key) ? r.second.at(key) : -1.0);
        // The growth from one size to the next, divided by the growth of the
        // item count: 1.0 is linear.
        QString growth;
        for (auto it = results.begin(); std::next(it) != results.end(); ++it) {
            const auto next = std::next(it);
            const double a = it->second.count(key) ? it->second.at(key) : 0;
            const double b = next->second.count(key) ? next->second.at(key) : 0;
            const double items = double(next->first) / double(it->first);
            growth += a > 0 ? QStringLiteral(" %1").arg(b / a / items, 0, 'f', 2) : QStringLiteral(" -");
        }
        printf("  %s\n", qPrintable(growth));
    }
    if (results.count(10000)) {
        const double lp = results[10000]["load_and_paint_ms"];
        printf("goal: load and first paint at 10000 items %.1f ms (<= 200) %s\n", lp, lp <= 200 ? "met" : "missed");
    }
    return 0;
}
