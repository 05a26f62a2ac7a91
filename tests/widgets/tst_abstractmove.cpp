#include "testmain.h"
#include "widgettesthelpers.h"

#include "core/globalsignal.h"
#include "widgets/abstractmovedialog.h"
#include "widgets/abstractmovewindow.h"

using namespace WidgetTest;

namespace {
template <typename Base>
class Movable : public Base
{
public:
    Movable()
    {
        this->setWindowFlag(Qt::FramelessWindowHint);
        this->setGeometry(100, 100, 300, 200);
    }
    void setMovable(bool on) { this->movable = on; }
    int steps = 0;
    void moveWindow(int x, int y) override
    {
        ++steps;
        Base::moveWindow(x, y);
    }
};

// Sees the presses its child lets through.
class Parent : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};
} // namespace

class TestAbstractMove : public QObject
{
    Q_OBJECT

private:
    template <typename W>
    void showAt(W &w)
    {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(w.pos(), QPoint(100, 100));
    }

    template <typename W>
    void checkDrag()
    {
        QFETCH(QRectF, rect);
        QFETCH(QPoint, at);
        QFETCH(int, button);
        QFETCH(bool, moves);
        Movable<W> w;
        w.setMouseRect(rect);
        showAt(w);
        const QPoint start = w.mapToGlobal(at);
        press(&w, at, Qt::MouseButton(button));
        dragTo(&w, start + QPoint(25, 35), Qt::MouseButton(button));
        if (moves)
            QTRY_COMPARE(w.pos(), QPoint(125, 135));
        else {
            QTest::qWait(20);
            QCOMPARE(w.pos(), QPoint(100, 100));
        }
        release(&w, start + QPoint(25, 35), Qt::MouseButton(button));
        dragTo(&w, start + QPoint(60, 60), Qt::NoButton);
        QTest::qWait(20);
        QCOMPARE(w.pos(), moves ? QPoint(125, 135) : QPoint(100, 100));
    }

    void dragTable()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("moves");
        QTest::newRow("inside") << QRectF(0, 0, 300, 40) << QPoint(10, 10) << int(Qt::LeftButton) << true;
        QTest::newRow("below") << QRectF(0, 0, 300, 40) << QPoint(10, 50) << int(Qt::LeftButton) << false;
        QTest::newRow("on the edge") << QRectF(0, 0, 300, 40) << QPoint(0, 10) << int(Qt::LeftButton) << false;
        QTest::newRow("right button") << QRectF(0, 0, 300, 40) << QPoint(10, 10) << int(Qt::RightButton) << false;
        QTest::newRow("empty rect is all") << QRectF(0, 0, 0, 0) << QPoint(150, 150) << int(Qt::LeftButton) << true;
    }

private slots:
    void dialogDrag_data() { dragTable(); }
    void dialogDrag() { checkDrag<AbstractMoveDialog>(); }
    void windowDrag_data() { dragTable(); }
    void windowDrag() { checkDrag<AbstractMoveWindow>(); }

    void pressOutsideReachesParent()
    {
        Parent parent;
        parent.resize(400, 400);
        auto *child = new Movable<AbstractMoveWindow>();
        child->setParent(&parent, Qt::Widget);
        child->setGeometry(0, 0, 300, 200);
        child->setMouseRect(QRectF(0, 0, 300, 40));
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QTest::mousePress(child, Qt::LeftButton, Qt::NoModifier, QPoint(10, 50));
        QCOMPARE(parent.presses, 1);
        QTest::mouseRelease(child, Qt::LeftButton, Qt::NoModifier, QPoint(10, 50));
    }

    void notMovable()
    {
        Movable<AbstractMoveDialog> w;
        w.setMouseRect(QRectF(0, 0, 0, 0));
        w.setMovable(false);
        showAt(w);
        const QPoint start = w.mapToGlobal(QPoint(50, 50));
        press(&w, QPoint(50, 50));
        dragTo(&w, start + QPoint(30, 30));
        QTest::qWait(20);
        QCOMPARE(w.pos(), QPoint(100, 100));
        QCOMPARE(w.steps, 0);
        release(&w, start + QPoint(30, 30));
    }

    void movableSwitchedOffMidDrag()
    {
        Movable<AbstractMoveWindow> w;
        w.setMouseRect(QRectF(0, 0, 0, 0));
        showAt(w);
        const QPoint start = w.mapToGlobal(QPoint(50, 50));
        press(&w, QPoint(50, 50));
        dragTo(&w, start + QPoint(10, 10));
        QTRY_COMPARE(w.pos(), QPoint(110, 110));
        w.setMovable(false);
        dragTo(&w, start + QPoint(40, 40));
        QTest::qWait(20);
        QCOMPARE(w.pos(), QPoint(110, 110));
    }

    void hideOnExit()
    {
        Movable<AbstractMoveDialog> dialog;
        Movable<AbstractMoveWindow> window;
        dialog.show();
        window.show();
        emit GlobalSignal::g->exitingApp();
        QVERIFY(dialog.isHidden());
        QVERIFY(window.isHidden());
    }

    void buttonsActions()
    {
        Movable<AbstractMoveDialog> dialog;
        dialog.show();
        dialog.onCloseBtnClick();
        QVERIFY(dialog.isHidden());
        QVERIFY(dialog.listedInDockMenu);
        Movable<AbstractMoveWindow> window;
        window.show();
        window.onMinBtnClick();
        QTRY_VERIFY(window.isMinimized());
        window.onHelpBtnClick();
    }
};

CAPDECK_TEST_MAIN(TestAbstractMove)
#include "tst_abstractmove.moc"
