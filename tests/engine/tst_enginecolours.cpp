// The colours of a recording: eight bars of known colours fill the entry's
// own screen, the engine records them, and each bar is read back from a frame
// the file decodes to. Registered once per conversion road
// (KESTREL_VIDEO_CONVERSION "cpu", the default on this software renderer,
// and "gpu"), with each colour format the engine's configuration names.
#include "enginetesthelpers.h"
#include "testffmpeg.h"
#include "testmain.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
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
