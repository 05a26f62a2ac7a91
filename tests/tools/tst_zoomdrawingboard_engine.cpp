// The zoom view as the recording sees it, on this entry's own display: over a
// window whose top-left quarter is red and the rest blue, the engine's capture
// of the screen never shows black under the view, with or without xcompmgr,
// and a zoom into the red quarter fills the captured area with red.

#include "testcompositor.h"
#include "enginelibrary.h"
#include "kestrel.h"
#include "testmain.h"
#include "testpaths.h"
#include "tools/zoomdrawingboard.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVariantAnimation>

namespace {

const QRect kArea(200, 150, 400, 300);

class Backdrop : public QWidget
{
public:
    Backdrop()
    {
        setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
        setGeometry(kArea);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::blue);
        p.fillRect(QRect(0, 0, width() / 2, height() / 2), Qt::red);
    }
};

bool isRed(const QColor &c) { return c.red() > 170 && c.green() < 80 && c.blue() < 80; }
bool isBlue(const QColor &c) { return c.blue() > 170 && c.red() < 80 && c.green() < 80; }

} // namespace

class TestZoomDrawingBoardEngine : public QObject
{
    Q_OBJECT

private:
    EngineLibrary engine;
    CapdeckTest::TestCompositor compositor;
    int shots = 0;

    // The engine's picture of the screen at two points of the area: near its
    // top-left and near its bottom-right corner.
    QList<QColor> capture()
    {
        int cx = 0, cy = 0;
        engine.fn<decltype(&obs_tolvo_get_output_resolution)>("obs_tolvo_get_output_resolution")(&cx, &cy);
        const QString path = CapdeckTest::testDir() + QStringLiteral("/zoom%1.jpg").arg(++shots);
        if (engine.fn<decltype(&obs_tolvo_get_thumbnail)>("obs_tolvo_get_thumbnail")(path.toUtf8().constData(), cx,
                                                                                     cy, 95)
            != 0)
            return {};
        if (!QTest::qWaitFor([&] { return QFileInfo(path).size() > 0; }, 30000))
            return {};
        QTest::qWait(200);
        const QImage image = QImageReader(path).read();
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        const auto at = [&](QPoint p) {
            return image.pixelColor(p.x() * image.width() / screen.width(), p.y() * image.height() / screen.height());
        };
        return {at(kArea.topLeft() + QPoint(20, 20)), at(kArea.bottomRight() - QPoint(20, 20))};
    }

    void zoomIntoRedQuarter(ZoomDrawingBoard &board)
    {
        for (const auto &[type, p, button, held] :
             {std::tuple{QEvent::MouseButtonPress, QPoint(0, 1), Qt::LeftButton, Qt::LeftButton},
              std::tuple{QEvent::MouseMove, QPoint(200, 150), Qt::NoButton, Qt::LeftButton},
              std::tuple{QEvent::MouseButtonRelease, QPoint(200, 150), Qt::LeftButton, Qt::NoButton}}) {
            QMouseEvent event(type, QPointF(p), QPointF(board.mapToGlobal(p)), button, Qt::MouseButtons(held),
                              Qt::NoModifier);
            QApplication::sendEvent(&board, &event);
        }
        QTRY_VERIFY_WITH_TIMEOUT(board.animation()->state() != QAbstractAnimation::Running, 5000);
        QTest::qWait(300);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        QVERIFY2(engine.isLoaded(), qPrintable(engine.error()));
        QVERIFY(compositor.stop());
        QCOMPARE(engine.startup(), 0);
        QCOMPARE(engine.fn<decltype(&obs_tolvo_create_monitor_source)>("obs_tolvo_create_monitor_source")(), 0);
    }

    void cleanupTestCase() { engine.shutdown(); }

    void zoomReachesTheCapture_data()
    {
        QTest::addColumn<bool>("composited");
        QTest::newRow("no compositor") << false;
        QTest::newRow("xcompmgr") << true;
    }
    void zoomReachesTheCapture()
    {
        QFETCH(bool, composited);
        if (composited)
            QVERIFY2(compositor.start(), "xcompmgr did not take the display");
        Backdrop backdrop;
        backdrop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&backdrop));
        QTest::qWait(300);

        ZoomDrawingBoard board;
        board.setGeometry(kArea);
        board.animation()->setDuration(100);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        QTest::qWait(300);
        QList<QColor> seen = capture();
        QCOMPARE(seen.size(), 2);
        QVERIFY2(isRed(seen[0]) && isBlue(seen[1]), qPrintable(seen[0].name() + " " + seen[1].name()));

        zoomIntoRedQuarter(board);
        seen = capture();
        QCOMPARE(seen.size(), 2);
        QVERIFY2(isRed(seen[0]) && isRed(seen[1]), qPrintable(seen[0].name() + " " + seen[1].name()));
        if (composited)
            QVERIFY(compositor.stop());
    }
};

CAPDECK_TEST_MAIN(TestZoomDrawingBoardEngine)
#include "tst_zoomdrawingboard_engine.moc"
