// The zoom view on a display of its own: selections and their zooms, the
// presses that do not zoom, closing by Esc and by the exit button, the zoom
// state on the bus, and what the screen shows over a coloured window with and
// without a compositing manager (xcompmgr started here).

#include "core/globalsignal.h"
#include "testcompositor.h"
#include "testmain.h"
#include "tools/zoomdrawingboard.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QVariantAnimation>

#include <memory>

namespace {

const QRect kArea(200, 150, 400, 300);

// A window under the zoom view: its top-left quarter red, the rest blue, so a
// zoom into that quarter turns the whole area red.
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

QColor screenAt(const QPoint &p)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, p.x(), p.y(), 1, 1).toImage().pixelColor(0, 0);
}

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
}

} // namespace

class TestZoomDrawingBoard : public QObject
{
    Q_OBJECT

private:
    CapdeckTest::TestCompositor compositor;
    std::unique_ptr<Backdrop> backdrop;
    std::unique_ptr<ZoomDrawingBoard> board;

    void showBoard(int animationMs = 60)
    {
        board = std::make_unique<ZoomDrawingBoard>();
        board->setGeometry(kArea);
        board->animation()->setDuration(animationMs);
        board->show();
        QVERIFY(QTest::qWaitForWindowExposed(board.get()));
    }

    // Sent directly: QTest takes a press at (0, 0) for the widget's centre.
    void drag(const QPoint &from, const QPoint &to, Qt::MouseButton button = Qt::LeftButton)
    {
        auto send = [this](QEvent::Type type, const QPoint &at, Qt::MouseButton b, Qt::MouseButtons held) {
            QMouseEvent event(type, at, board->mapToGlobal(at), b, held, Qt::NoModifier);
            QApplication::sendEvent(board.get(), &event);
        };
        send(QEvent::MouseButtonPress, from, button, button);
        send(QEvent::MouseMove, to, Qt::NoButton, button);
        send(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    }

    void waitIdle()
    {
        QTRY_VERIFY_WITH_TIMEOUT(board->animation()->state() != QAbstractAnimation::Running, 5000);
    }

private slots:
    void initTestCase()
    {
        qputenv("CAPDECK_ZOOM_EXIT_DELAY_MS", "300");
        QVERIFY(CapdeckTest::TestCompositor::waitFor(false));
    }

    void cleanup()
    {
        board.reset();
        backdrop.reset();
    }

    void zoomEnding_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("end");
        QTest::addColumn<QPoint>("offset");
        // Selections of half the width zoom by 2 into the rectangle chosen.
        QTest::newRow("down right") << QPoint(100, 75) << QPoint(300, 225) << QRect(-200, -150, 800, 600)
                                    << QPoint(200, 150);
        QTest::newRow("up left") << QPoint(300, 225) << QPoint(100, 75) << QRect(-200, -150, 800, 600)
                                 << QPoint(200, 150);
        QTest::newRow("up right") << QPoint(100, 225) << QPoint(300, 75) << QRect(-200, -150, 800, 600)
                                  << QPoint(200, 150);
        QTest::newRow("down left") << QPoint(300, 75) << QPoint(100, 225) << QRect(-200, -150, 800, 600)
                                   << QPoint(200, 150);
        // The smaller distance rules: the selection keeps the view's shape.
        QTest::newRow("taller drag") << QPoint(100, 75) << QPoint(300, 290) << QRect(-200, -150, 800, 600)
                                     << QPoint(200, 150);
        // A quarter of the width zooms by 4.
        QTest::newRow("quarter") << QPoint(0, 150) << QPoint(100, 250) << QRect(0, -600, 1600, 1200)
                                 << QPoint(0, 600);
    }

    void zoomEnding()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRect, end);
        QFETCH(QPoint, offset);
        showBoard();
        drag(from, to);
        QCOMPARE(board->animation()->state(), QAbstractAnimation::Running);
        waitIdle();
        QCOMPARE(board->zoomRect(), end);
        QCOMPARE(board->zoomOffset(), offset);
        QVERIFY(board->isVisible());
    }

    void noZoom_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("button");
        QTest::newRow("click without drag") << QPoint(100, 100) << QPoint(100, 100) << int(Qt::LeftButton);
        QTest::newRow("right button") << QPoint(100, 75) << QPoint(300, 225) << int(Qt::RightButton);
        QTest::newRow("zero width") << QPoint(100, 75) << QPoint(100, 225) << int(Qt::LeftButton);
        QTest::newRow("press at the origin") << QPoint(0, 0) << QPoint(200, 150) << int(Qt::LeftButton);
    }

    void noZoom()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, button);
        showBoard();
        const QRect before = board->zoomRect();
        drag(from, to, Qt::MouseButton(button));
        QCOMPARE(board->animation()->state(), QAbstractAnimation::Stopped);
        QCOMPARE(board->zoomRect(), before);
        QCOMPARE(board->zoomOffset(), QPoint());
    }

    void twoZoomsReachAQuarter()
    {
        showBoard();
        drag(QPoint(100, 75), QPoint(300, 225));
        waitIdle();
        // The second selection is taken in the zoomed picture.
        drag(QPoint(100, 75), QPoint(300, 225));
        waitIdle();
        QCOMPARE(board->zoomRect(), QRect(-600, -450, 1600, 1200));
        QCOMPARE(board->zoomRect().width() / 4, kArea.width());
        // One still for the whole life of the view.
        QCOMPARE(board->screenImage().size(), kArea.size());
    }

    void escapeDuringZoomInReverses()
    {
        showBoard(2000);
        QSignalSpy state(GlobalSignal::g, &GlobalSignal::zoomStateChanged);
        drag(QPoint(100, 75), QPoint(300, 225));
        QTRY_VERIFY(board->animation()->currentTime() > 200);
        QTest::keyClick(board.get(), Qt::Key_Escape);
        const QRect reached = board->animation()->startValue().toRect();
        QVERIFY(reached != QRect(0, 0, 400, 300));
        QVERIFY(reached != QRect(-200, -150, 800, 600));
        QCOMPARE(board->animation()->endValue().toRect(), QRect(0, 0, 400, 300));
        // A second Esc does not restart the zoom-out.
        const int t = board->animation()->currentTime();
        QTest::keyClick(board.get(), Qt::Key_Escape);
        QVERIFY(board->animation()->currentTime() >= t);
        QCOMPARE(board->animation()->startValue().toRect(), reached);
        QTRY_VERIFY_WITH_TIMEOUT(!board->isVisible(), 6000);
        QCOMPARE(board->zoomRect(), QRect(0, 0, 400, 300));
        QCOMPARE(state.size(), 1);
        QCOMPARE(state.at(0).at(0).toBool(), false);
    }

    void exitButtonAndState()
    {
        QSignalSpy state(GlobalSignal::g, &GlobalSignal::zoomStateChanged);
        showBoard();
        QCOMPARE(state.size(), 1);
        QCOMPARE(state.at(0).at(0).toBool(), true);
        QVERIFY(!board->exitButton()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(board->exitButton()->isVisible(), 3000);
        QCOMPARE(board->exitButton()->pos(), QPoint(20, 30));
        QTest::mouseClick(board->exitButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!board->isVisible(), 5000);
        QCOMPARE(state.size(), 2);
        QCOMPARE(state.at(1).at(0).toBool(), false);
    }

    // Without a compositor the still is taken before the view shows and fills
    // it at once: the screen never turns black.
    void withoutCompositorStillFromTheStart()
    {
        backdrop = std::make_unique<Backdrop>();
        backdrop->show();
        QVERIFY(QTest::qWaitForWindowExposed(backdrop.get()));
        QTRY_VERIFY(near(screenAt(kArea.topLeft() + QPoint(10, 10)), Qt::red));
        showBoard();
        QVERIFY(!board->screenImage().isNull());
        QCOMPARE(board->zoomRect(), QRect(0, 0, 400, 300));
        QTest::qWait(100);
        QVERIFY(near(screenAt(kArea.topLeft() + QPoint(10, 10)), Qt::red));
        QVERIFY(near(screenAt(kArea.bottomRight() - QPoint(10, 10)), Qt::blue));
        drag(QPoint(0, 1), QPoint(200, 150));
        waitIdle();
        QTRY_VERIFY(near(screenAt(kArea.bottomRight() - QPoint(10, 10)), Qt::red));
    }

    // With one the view starts transparent and grabs at the first press.
    void withCompositorGrabsAtFirstPress()
    {
        QVERIFY2(compositor.start(), "xcompmgr did not start");
        backdrop = std::make_unique<Backdrop>();
        backdrop->show();
        QVERIFY(QTest::qWaitForWindowExposed(backdrop.get()));
        QTRY_VERIFY(near(screenAt(kArea.topLeft() + QPoint(10, 10)), Qt::red));
        showBoard();
        QVERIFY(board->screenImage().isNull());
        QVERIFY(!board->zoomRect().isValid());
        // Esc before any press closes at once.
        QTest::keyClick(board.get(), Qt::Key_Escape);
        QVERIFY(!board->isVisible());
        showBoard();
        QTest::qWait(200);
        QVERIFY(near(screenAt(kArea.bottomRight() - QPoint(10, 10)), Qt::blue));
        drag(QPoint(0, 1), QPoint(200, 150));
        QVERIFY(!board->screenImage().isNull());
        waitIdle();
        QTRY_VERIFY(near(screenAt(kArea.bottomRight() - QPoint(10, 10)), Qt::red));
        QVERIFY(compositor.stop());
    }
};

CAPDECK_TEST_MAIN(TestZoomDrawingBoard)
#include "tst_zoomdrawingboard.moc"
