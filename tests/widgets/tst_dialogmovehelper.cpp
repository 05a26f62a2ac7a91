#include "testmain.h"
#include "widgettesthelpers.h"

#include "widgets/baseview.h"
#include "widgets/dialogmovehelper.h"
#include "widgets/kordialog.h"

#include <QWidget>

using namespace WidgetTest;

namespace {
// Counts the mouse events that reach the widget itself, behind the filter.
class Target : public QWidget
{
public:
    Target() : QWidget(nullptr, Qt::FramelessWindowHint) {}
    int presses = 0, moves = 0, releases = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void mouseMoveEvent(QMouseEvent *) override { ++moves; }
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
};
} // namespace

class TestDialogMoveHelper : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Target> target;
    DialogMoveHelper *helper = nullptr;

    void makeTarget(const QSize &size = QSize(230, 230))
    {
        target = std::make_unique<Target>();
        helper = new DialogMoveHelper(target.get(), 5);
        target->setGeometry(QRect(QPoint(200, 200), size));
        target->show();
        QVERIFY(QTest::qWaitForWindowExposed(target.get()));
        QTRY_COMPARE(target->pos(), QPoint(200, 200));
    }

private slots:
    void init() { makeTarget(); }
    void cleanup() { target.reset(); }

    void construction()
    {
        QVERIFY(target->testAttribute(Qt::WA_Hover));
        QVERIFY(target->hasMouseTracking());
        QCOMPARE(helper->parent(), target.get());
        QCOMPARE(helper->aspectRatio, QSize(-1, -1));
    }

    void pressGrabsArea_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("area");
        QTest::newRow("left edge") << QPoint(2, 100) << 2;
        QTest::newRow("inner moves") << QPoint(100, 100) << 1;
        QTest::newRow("top-left") << QPoint(2, 2) << 6;
        QTest::newRow("top") << QPoint(100, 2) << 3;
        QTest::newRow("right") << QPoint(227, 100) << 4;
        QTest::newRow("bottom") << QPoint(100, 228) << 5;
        QTest::newRow("top-right") << QPoint(227, 2) << 7;
        QTest::newRow("bottom-left") << QPoint(2, 228) << 8;
        QTest::newRow("bottom-right") << QPoint(228, 228) << 9;
    }
    void pressGrabsArea()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, area);
        press(target.get(), pos);
        QCOMPARE(target->property("press").toBool(), true);
        QCOMPARE(target->property("area").toInt(), area);
        if (area == 1)
            QCOMPARE(target->property("pressPos").toPoint(), pos);
        release(target.get(), target->mapToGlobal(pos));
        QCOMPARE(target->property("press").toBool(), false);
    }

    void hoverCursors_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("shape");
        QTest::newRow("left") << QPoint(2, 100) << int(Qt::SizeHorCursor);
        QTest::newRow("bottom") << QPoint(100, 228) << int(Qt::SizeVerCursor);
        QTest::newRow("top-left") << QPoint(2, 2) << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom-left") << QPoint(2, 228) << int(Qt::SizeBDiagCursor);
    }
    void hoverCursors()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, shape);
        hover(target.get(), pos);
        QVERIFY(target->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(int(target->cursor().shape()), shape);
        hover(target.get(), QPoint(100, 100));
        QCOMPARE(target->cursor().shape(), Qt::ArrowCursor);
    }

    void moveByInnerArea()
    {
        const QPoint start = target->mapToGlobal(QPoint(100, 100));
        press(target.get(), QPoint(100, 100));
        QCOMPARE(target->cursor().shape(), Qt::SizeAllCursor);
        dragTo(target.get(), start + QPoint(30, -20));
        QTRY_COMPARE(target->pos(), QPoint(230, 180));
        release(target.get(), start + QPoint(30, -20));
        QCOMPARE(target->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(target->size(), QSize(230, 230));
    }

    void resizeByBands_data()
    {
        QTest::addColumn<QPoint>("pressAt");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("expected");
        // The grabbed edges follow the mouse to the pixel under it.
        QTest::newRow("right") << QPoint(229, 100) << QPoint(40, 10) << QRect(200, 200, 270, 230);
        QTest::newRow("left") << QPoint(0, 100) << QPoint(-30, 0) << QRect(170, 200, 260, 230);
        QTest::newRow("bottom") << QPoint(100, 229) << QPoint(0, 25) << QRect(200, 200, 230, 255);
        QTest::newRow("top-left") << QPoint(0, 0) << QPoint(10, 20) << QRect(210, 220, 220, 210);
        QTest::newRow("bottom-right") << QPoint(229, 229) << QPoint(11, 12) << QRect(200, 200, 241, 242);
    }
    void resizeByBands()
    {
        QFETCH(QPoint, pressAt);
        QFETCH(QPoint, delta);
        QFETCH(QRect, expected);
        const QPoint global = target->mapToGlobal(pressAt);
        press(target.get(), pressAt);
        dragTo(target.get(), global + delta);
        QTRY_COMPARE(target->geometry(), expected);
        release(target.get(), global + delta);
    }

    void aspectRatioKeepsSquare()
    {
        helper->aspectRatio = QSize(300, 300);
        const QPoint global = target->mapToGlobal(QPoint(229, 100));
        press(target.get(), QPoint(229, 100));
        dragTo(target.get(), global + QPoint(40, 10));
        // Anchored at the top-left corner, both sides grow together.
        QTRY_COMPARE(target->geometry(), QRect(200, 200, 270, 270));
        release(target.get(), global + QPoint(40, 10));
    }

    void minimumWidthStopsEdge()
    {
        target->setMinimumWidth(150);
        const QPoint global = target->mapToGlobal(QPoint(229, 100));
        press(target.get(), QPoint(229, 100));
        dragTo(target.get(), global + QPoint(-200, 0));
        // The right edge stops the minimum width away from the left edge.
        QTRY_COMPARE(target->geometry().left(), 200);
        QCOMPARE(target->geometry().right(), 200 + 150);
        QVERIFY(target->width() >= 150);
        release(target.get(), global + QPoint(-200, 0));
    }

    void fullScreenTargetStaysPut()
    {
        target->showFullScreen();
        QTRY_VERIFY(target->isFullScreen());
        const QRect before = target->geometry();
        press(target.get(), QPoint(100, 100));
        QVERIFY(!target->property("press").toBool());
        dragTo(target.get(), target->mapToGlobal(QPoint(150, 150)));
        QCOMPARE(target->geometry(), before);
    }

    void neverConsumesEvents()
    {
        const QPoint global = target->mapToGlobal(QPoint(100, 100));
        press(target.get(), QPoint(100, 100));
        dragTo(target.get(), global + QPoint(5, 5));
        release(target.get(), global + QPoint(5, 5));
        QCOMPARE(target->presses, 1);
        QVERIFY(target->moves >= 1);
        QCOMPARE(target->releases, 1);
    }

    void disabledHelperDoesNothing()
    {
        helper->enabled = false;
        const QPoint global = target->mapToGlobal(QPoint(100, 100));
        press(target.get(), QPoint(100, 100));
        dragTo(target.get(), global + QPoint(30, 30));
        QTest::qWait(50);
        QCOMPARE(target->pos(), QPoint(200, 200));
        QVERIFY(!target->property("press").isValid());
    }

    void baseClasses()
    {
        KORDialog dialog(nullptr, Qt::FramelessWindowHint);
        QVERIFY(dialog.listedInDockMenu);
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QWidget parent;
        VeveraduZedu::BaseView view(nullptr, &parent);
        QCOMPARE(view.parentWidget(), &parent);
        QCOMPARE(view.controller(), nullptr);
    }
};

CAPDECK_TEST_MAIN(TestDialogMoveHelper)
#include "tst_dialogmovehelper.moc"
