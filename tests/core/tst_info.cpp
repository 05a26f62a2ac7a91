// Interface defaults and the screen-dependent preview size. One executable,
// registered once per screen shape: CAPDECK_EXPECT_SCREEN is the screen size
// in physical pixels the entry runs on and CAPDECK_EXPECT_PREVIEW the preview
// size it must give, both as WIDTHxHEIGHT.

#include "testmain.h"

#include "core/info.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

QSize sizeFromEnv(const char *name)
{
    const QList<QByteArray> parts = qgetenv(name).split('x');
    if (parts.size() != 2)
        return QSize();
    return QSize(parts.at(0).toInt(), parts.at(1).toInt());
}

} // namespace

class TestInfo : public QObject
{
    Q_OBJECT

private slots:
    // Before the region frame or the recording controller ran.
    void runTimeSizesStartAtZero()
    {
        Info info;
        QCOMPARE(info.RECORD_AREA_WIDTH, 0);
        QCOMPARE(info.RECORD_AREA_HEIGHT, 0);
        QCOMPARE(info.CANVAS_WIDTH, 0);
        QCOMPARE(info.CANVAS_HEIGHT, 0);
        QCOMPARE(info.PREVIEW_WIDTH, 376);
        QCOMPARE(info.PREVIEW_HEIGHT, 252);
    }

    void frameMarginsAddUp()
    {
        Info info;
        QCOMPARE(info.FRAME_MARGIN_WIDTH, info.FRAME_MARGIN_LEFT + info.FRAME_MARGIN_RIGHT);
        QCOMPARE(info.FRAME_MARGIN_HEIGHT, info.FRAME_MARGIN_TOP + info.FRAME_MARGIN_BOTTOM);
        // The region frame's minimum size is built from them.
        QCOMPARE(QSize(info.FRAME_MARGIN_WIDTH + 200, info.FRAME_MARGIN_HEIGHT + 170), QSize(204, 207));
    }

    void videoPatterns()
    {
        const QStringList patterns = Info::EXT_VIDEO.split(' ');
        QCOMPARE(Info::EXT_VIDEO.size(), 183);
        QCOMPARE(patterns.size(), 30);
        QCOMPARE(patterns.first(), QStringLiteral("*.mp4"));
        QCOMPARE(patterns.last(), QStringLiteral("*.yuv"));
        QVERIFY(!patterns.contains(QString()));
        for (const QString &p : patterns)
            QVERIFY2(p.startsWith(QLatin1String("*.")), qPrintable(p));
    }

    void sharedInstanceKeepsWrites()
    {
        Info *info = Info::Get();
        QCOMPARE(Info::Get(), info);
        info->CANVAS_WIDTH = 2560;
        QCOMPARE(Info::Get()->CANVAS_WIDTH, 2560);
        info->CANVAS_WIDTH = 0;
    }

    void previewFitsTheScreen()
    {
        const QSize screen = sizeFromEnv("CAPDECK_EXPECT_SCREEN");
        const QSize expected = sizeFromEnv("CAPDECK_EXPECT_PREVIEW");
        if (!screen.isValid() || !expected.isValid())
            QSKIP("needs CAPDECK_EXPECT_SCREEN and CAPDECK_EXPECT_PREVIEW");
        QScreen *first = QGuiApplication::screens().value(0);
        QVERIFY(first);
        // Make sure the entry really runs on the screen it was registered for.
        QCOMPARE(QSize(qRound(first->size().width() * first->devicePixelRatio()),
                       qRound(first->size().height() * first->devicePixelRatio())),
                 screen);

        Info info;
        info.fitPreviewToMainScreen();
        QCOMPARE(QSize(info.PREVIEW_WIDTH, info.PREVIEW_HEIGHT), expected);

        // Always fitted into the preview's slot, not into whatever a monitor
        // switch left behind.
        info.PREVIEW_WIDTH = 100;
        info.PREVIEW_HEIGHT = 50;
        info.fitPreviewToMainScreen();
        QCOMPARE(QSize(info.PREVIEW_WIDTH, info.PREVIEW_HEIGHT), expected);
        QCOMPARE(info.MAIN_WINDOW_WIDTH, 872);
    }
};

CAPDECK_TEST_MAIN(TestInfo)
#include "tst_info.moc"
