// The colours of a recording: eight bars of known colours fill the entry's
// own screen, the engine records them, and each bar is read back from a frame
// the file decodes to. Registered once per conversion road
// (KESTREL_VIDEO_CONVERSION "cpu", the default on this software renderer,
// and "gpu"), with each colour format the engine's configuration names; on
// the CPU's road the canvas itself is read too, against the screen.
#include "enginetesthelpers.h"
#include "testffmpeg.h"
#include "testmain.h"

#include <obs.h>

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace {

const QColor kBars[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue, Qt::black};
constexpr int kBarCount = int(sizeof(kBars) / sizeof(kBars[0]));
// 8-bit YUV with 4:2:0 chroma and x264 on flat bars come back within a few
// steps; a wrong matrix, range or channel order is off by 20 or more.
constexpr int kTolerance = 10;

class Bars : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (int i = 0; i < kBarCount; i++)
            painter.fillRect(width() * i / kBarCount, 0, width() / kBarCount + 1, height(), kBars[i]);
    }
};

// Detail that any filtering, any shift by a pixel and any blending with what
// lies beneath changes: single-pixel checks over ramps of every channel.
class Detail : public QWidget
{
public:
    static QImage pattern(QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); y++) {
            for (int x = 0; x < size.width(); x++)
                image.setPixel(x, y, qRgb(x & 255, y & 255, ((x ^ y) & 1) ? 255 - (x & 127) : (y & 127)));
        }
        return image;
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, pattern(size())); }
};

// One frame of the video output as libobs hands it over, BGRA at the canvas's size.
struct CanvasFrame
{
    QMutex lock;
    QImage image;
    int seen = 0;

    static void take(void *param, struct video_data *frame)
    {
        auto *self = static_cast<CanvasFrame *>(param);
        QMutexLocker locker(&self->lock);
        // A few frames in: the screen's picture is a current one.
        if (++self->seen != 10)
            return;
        const video_output_info *info = video_output_get_info(obs_get_video());
        QImage image(int(info->width), int(info->height), QImage::Format_RGB32);
        for (int y = 0; y < image.height(); y++)
            memcpy(image.scanLine(y), frame->data[0] + size_t(y) * frame->linesize[0], size_t(image.width()) * 4);
        self->image = image;
    }
    QImage taken()
    {
        QMutexLocker locker(&lock);
        return image;
    }
};

// The mean colour of a square around a point.
QColor meanAround(const QImage &image, QPoint centre, int half)
{
    qint64 r = 0, g = 0, b = 0, n = 0;
    for (int y = centre.y() - half; y <= centre.y() + half; y++) {
        for (int x = centre.x() - half; x <= centre.x() + half; x++) {
            const QRgb pixel = image.pixel(x, y);
            r += qRed(pixel);
            g += qGreen(pixel);
            b += qBlue(pixel);
            n++;
        }
    }
    return QColor(int(r / n), int(g / n), int(b / n));
}

} // namespace

class EngineColoursTest : public QObject
{
    Q_OBJECT

private:
    EngineLibrary engine;
    Bars bars;
    QSize screen;

    void setConfig(const char *section, const char *key, const char *value)
    {
        engine.fn<int (*)(const char *, const char *, const char *)>("obs_tolvo_set_config_property")(section, key,
                                                                                                      value);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(engine.isLoaded(), qPrintable(engine.error()));
        EngineTest::freshConfigRoot(QStringLiteral("colours"));
        screen = QGuiApplication::primaryScreen()->geometry().size();
        bars.setWindowFlags(Qt::FramelessWindowHint);
        bars.setGeometry(QGuiApplication::primaryScreen()->geometry());
        bars.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bars));
        QCOMPARE(engine.startup(), 0);
        QCOMPARE(engine.fn<int (*)()>("obs_tolvo_create_monitor_source")(), 0);
        // The road this entry asked for is the one taken.
        const QString road = qEnvironmentVariable("KESTREL_VIDEO_CONVERSION").toUpper();
        QVERIFY2(road == QLatin1String("CPU") || road == QLatin1String("GPU"), qPrintable(road));
        QVERIFY2(EngineTest::engineLogs().contains(QStringLiteral("the canvas is converted on the ") + road),
                 qPrintable(EngineTest::engineLogs().right(2000)));
    }

    void cleanupTestCase() { engine.shutdown(); }

    // The screen is composed into the canvas texel for texel, so the canvas
    // of a take on the screen's size is the screen, bit for bit (the cursor
    // aside, which the capture draws in).
    void canvasIsTheScreen()
    {
        if (qEnvironmentVariable("KESTREL_VIDEO_CONVERSION") != QLatin1String("cpu"))
            QSKIP("the canvas reaches the video output as it is only on the CPU's road");
        Detail detail;
        detail.setWindowFlags(Qt::FramelessWindowHint);
        detail.setGeometry(QGuiApplication::primaryScreen()->geometry());
        detail.show();
        QVERIFY(QTest::qWaitForWindowExposed(&detail));
        QCursor::setPos(screen.width() - 1, screen.height() - 1);
        setConfig("Video", "ColorFormat", "NV12");
        engine.fn<void (*)(const char *, int)>("obs_tolvo_set_int")("FrameRate", 30);
        engine.setString("VideoSize", QStringLiteral("%1:%2").arg(screen.width()).arg(screen.height()).toUtf8());
        const QString path = CapdeckTest::testDir() + QStringLiteral("/canvas.mp4");
        QVERIFY(EngineTest::startRecording(engine, path));
        CanvasFrame frame;
        struct video_scale_info asItIs = {};
        asItIs.format = VIDEO_FORMAT_BGRA;
        asItIs.width = uint32_t(screen.width());
        asItIs.height = uint32_t(screen.height());
        obs_add_raw_video_callback(&asItIs, CanvasFrame::take, &frame);
        const bool taken = QTest::qWaitFor([&] { return !frame.taken().isNull(); }, 10000);
        obs_remove_raw_video_callback(CanvasFrame::take, &frame);
        QVERIFY(EngineTest::stopRecording(engine));
        detail.hide();
        QVERIFY(taken);

        const QImage canvas = frame.taken();
        const QImage shown = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
            QImage::Format_RGB32);
        QCOMPARE(canvas.size(), shown.size());
        QCOMPARE(shown, Detail::pattern(screen).convertToFormat(QImage::Format_RGB32).copy(QRect(QPoint(), screen)));
        const QRect cursor(QCursor::pos() - QPoint(64, 64), QSize(128, 128));
        int differ = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < canvas.height(); y++) {
            for (int x = 0; x < canvas.width(); x++) {
                if (cursor.contains(x, y) || (canvas.pixel(x, y) & 0xffffff) == (shown.pixel(x, y) & 0xffffff))
                    continue;
                if (!differ++)
                    first = QPoint(x, y);
            }
        }
        if (differ)
            QFAIL(qPrintable(QStringLiteral("%1 canvas pixels differ from the screen, the first at %2,%3: %4 for %5")
                                 .arg(differ)
                                 .arg(first.x())
                                 .arg(first.y())
                                 .arg(QColor(canvas.pixel(first)).name(), QColor(shown.pixel(first)).name())));
    }

    void barsKeepTheirColours_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QByteArray>("space");
        QTest::addColumn<QSize>("output");
        QTest::addColumn<QString>("pixels"); // the file's pixel format
        const QSize full = QGuiApplication::primaryScreen()->geometry().size();
        const QSize half = full / 2;
        const QString yuv420 = QStringLiteral("yuv420p");
        QTest::newRow("NV12, 601, at the screen's size") << QByteArray("NV12") << QByteArray("601") << full << yuv420;
        QTest::newRow("NV12, 601, scaled down") << QByteArray("NV12") << QByteArray("601") << half << yuv420;
        QTest::newRow("I420, 709, scaled down") << QByteArray("I420") << QByteArray("709") << half << yuv420;
        QTest::newRow("I444, 601") << QByteArray("I444") << QByteArray("601") << full << QStringLiteral("yuv444p");
        QTest::newRow("RGB, 601") << QByteArray("RGB") << QByteArray("601") << half << yuv420;
    }

    void barsKeepTheirColours()
    {
        QFETCH(QByteArray, format);
        QFETCH(QByteArray, space);
        QFETCH(QSize, output);
        QFETCH(QString, pixels);
        setConfig("Video", "ColorFormat", format.constData());
        setConfig("Video", "ColorSpace", space.constData());
        // The video is set up anew with them at the next start.
        engine.fn<void (*)(const char *, int)>("obs_tolvo_set_int")("FrameRate", 30);
        engine.setString("VideoSize", QStringLiteral("%1:%2").arg(output.width()).arg(output.height()).toUtf8());

        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("[^A-Za-z0-9]+"),
                                                                                 QStringLiteral("-"));
        const QString path = CapdeckTest::testDir() + QLatin1Char('/') + name + QStringLiteral(".mp4");
        QVERIFY(EngineTest::startRecording(engine, path));
        EngineTest::pumpFor(1500);
        QVERIFY(EngineTest::stopRecording(engine));
        QString seenPixels;
        for (const QJsonValue &stream : EngineTest::probe(path).value(QStringLiteral("streams")).toArray()) {
            if (stream.toObject().value(QStringLiteral("codec_type")).toString() == QLatin1String("video"))
                seenPixels = stream.toObject().value(QStringLiteral("pix_fmt")).toString();
        }
        QCOMPARE(seenPixels, pixels);

        const QString still = CapdeckTest::testDir() + QLatin1Char('/') + name + QStringLiteral(".png");
        QVERIFY(CapdeckTest::runFFmpeg({QStringLiteral("-ss"), QStringLiteral("1"), QStringLiteral("-i"), path,
                                        QStringLiteral("-frames:v"), QStringLiteral("1"), still}));
        const QImage frame(still);
        QCOMPARE(frame.size(), output);
        for (int i = 0; i < kBarCount; i++) {
            const QPoint centre(frame.width() * (2 * i + 1) / (2 * kBarCount), frame.height() / 2);
            const QColor seen = meanAround(frame, centre, frame.width() / (4 * kBarCount));
            const QColor want = kBars[i];
            const int off = qMax(qAbs(seen.red() - want.red()),
                                 qMax(qAbs(seen.green() - want.green()), qAbs(seen.blue() - want.blue())));
            QVERIFY2(off <= kTolerance, qPrintable(QStringLiteral("bar %1: %2 recorded as %3")
                                                       .arg(i)
                                                       .arg(want.name(), seen.name())));
        }
    }
};

CAPDECK_TEST_MAIN(EngineColoursTest)
#include "tst_enginecolours.moc"
