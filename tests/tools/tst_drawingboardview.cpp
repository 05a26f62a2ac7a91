// The annotation canvas' tools, driven by mouse events on its viewport: the
// eraser, the right button, rubber band and click selection, the move tool
// and its rubber band from empty canvas, zero-size marks and the marks that
// leave the scene while the button is still held.

#include "testmain.h"
#include "tools/drawingboarddotitem.h"
#include "tools/drawingboardrectitem.h"
#include "tools/drawingboardview.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>

#include <memory>

namespace {

class Mouse
{
public:
    explicit Mouse(DrawingBoardView *view)
        : m_view(view)
    {
    }

    void press(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        m_buttons = button;
        send(QEvent::MouseButtonPress, p, button);
    }
    void move(QPoint p) { send(QEvent::MouseMove, p, Qt::NoButton); }
    void release(QPoint p)
    {
        const Qt::MouseButton button = Qt::MouseButton(int(m_buttons));
        m_buttons = Qt::NoButton;
        send(QEvent::MouseButtonRelease, p, button);
    }
    void drag(QPoint from, QPoint to)
    {
        press(from);
        move((from + to) / 2);
        move(to);
        release(to);
    }

private:
    void send(QEvent::Type type, QPoint p, Qt::MouseButton button)
    {
        QWidget *target = m_view->viewport();
        QMouseEvent event(type, QPointF(p), QPointF(target->mapToGlobal(p)), button, m_buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    DrawingBoardView *m_view;
    Qt::MouseButtons m_buttons = Qt::NoButton;
};

IDrawingBoardItem *mark(QGraphicsItem *item)
{
    return dynamic_cast<IDrawingBoardItem *>(item);
}

} // namespace

class TestDrawingBoardView : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DrawingBoardView> view;

    // A rectangle mark drawn with the rectangle tool, as the user would.
    QGraphicsItem *drawRect(const QRect &r)
    {
        const int before = view->allItems().size();
        view->setCurrentDrawType(Info::DRAW_RECT);
        Mouse(view.get()).drag(r.topLeft(), r.bottomRight() + QPoint(1, 1));
        [&] { QCOMPARE(view->allItems().size(), before + 1); }();
        return view->allItems().first();
    }

private slots:
    void init()
    {
        view = std::make_unique<DrawingBoardView>();
        view->resize(400, 300);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QCOMPARE(view->sceneRect(), QRectF(0, 0, 400, 300));
    }

    void cleanup() { view.reset(); }

    void newMarksTakeTheStoredPen()
    {
        view->onColorChanged(QColor(QStringLiteral("#4C8FFF")));
        view->onPenSizeChanged(8);
        QGraphicsItem *item = drawRect(QRect(10, 10, 50, 40));
        QVERIFY(dynamic_cast<DrawingBoardRectItem *>(item));
        QCOMPARE(mark(item)->getPen().color(), QColor(QStringLiteral("#4C8FFF")));
        QCOMPARE(mark(item)->penWidth(), 8);
        // Existing marks keep theirs.
        view->onColorChanged(Qt::green);
        QCOMPARE(mark(item)->getPen().color(), QColor(QStringLiteral("#4C8FFF")));
        QVERIFY(!mark(item)->itemIsSelected());
    }

    void eraserTakesOneMarkPerMove()
    {
        QGraphicsItem *bottom = drawRect(QRect(10, 10, 100, 100));
        drawRect(QRect(20, 20, 100, 100));
        QGraphicsItem *top = drawRect(QRect(30, 30, 100, 100));
        view->setCurrentDrawType(Info::DRAW_ERASER);
        Mouse mouse(view.get());
        mouse.press(QPoint(50, 50));
        QCOMPARE(view->allItems().size(), 3);
        mouse.move(QPoint(51, 50));
        QCOMPARE(view->allItems().size(), 2);
        QVERIFY(!view->allItems().contains(top));
        mouse.move(QPoint(52, 50));
        QCOMPARE(view->allItems(), QList<QGraphicsItem *>{bottom});
        mouse.release(QPoint(52, 50));
        // A click erases nothing.
        mouse.press(QPoint(50, 50));
        mouse.release(QPoint(50, 50));
        QCOMPARE(view->allItems().size(), 1);
    }

    void rightButtonDoesNothing_data()
    {
        QTest::addColumn<int>("tool");
        QTest::newRow("pen") << int(Info::DRAW_PEN);
        QTest::newRow("rectangle") << int(Info::DRAW_RECT);
        QTest::newRow("arrow") << int(Info::DRAW_ARROW);
    }

    void rightButtonDoesNothing()
    {
        QFETCH(int, tool);
        view->setCurrentDrawType(Info::DRAW_TYPE(tool));
        Mouse mouse(view.get());
        mouse.press(QPoint(20, 20), Qt::RightButton);
        mouse.move(QPoint(80, 90));
        mouse.release(QPoint(80, 90));
        QVERIFY(view->allItems().isEmpty());
    }

    void zeroSizeMarksAreDropped_data()
    {
        QTest::addColumn<int>("tool");
        for (Info::DRAW_TYPE t : {Info::DRAW_LINE, Info::DRAW_PEN, Info::DRAW_HIGHLIGHT, Info::DRAW_ARROW, Info::DRAW_RECT})
            QTest::addRow("tool %d", int(t)) << int(t);
    }

    void zeroSizeMarksAreDropped()
    {
        QFETCH(int, tool);
        view->setCurrentDrawType(Info::DRAW_TYPE(tool));
        Mouse mouse(view.get());
        mouse.press(QPoint(40, 40));
        QCOMPARE(view->allItems().size(), 1);
        QPointer<IDrawingBoardItem> dropped = mark(view->allItems().first());
        mouse.release(QPoint(40, 40));
        QVERIFY(view->allItems().isEmpty());
        QVERIFY(!view->currentItem());
        QTRY_VERIFY(dropped.isNull());
        // A real drag keeps its mark.
        mouse.drag(QPoint(40, 40), QPoint(90, 70));
        QCOMPARE(view->allItems().size(), 1);
    }

    void selectByBandOrClick_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QList<int>>("selected");
        // Marks: 0 at (10,10)-(60,60), 1 at (40,40)-(90,90) on top, 2 far right.
        QTest::newRow("click on the overlap takes the topmost") << QPoint(50, 50) << QPoint(50, 50) << QList<int>{1};
        QTest::newRow("2 pixels is still a click") << QPoint(20, 20) << QPoint(22, 22) << QList<int>{0};
        QTest::newRow("3 pixels is a band") << QPoint(35, 35) << QPoint(38, 38) << QList<int>{0};
        QTest::newRow("band over two") << QPoint(5, 5) << QPoint(70, 70) << QList<int>{0, 1};
        QTest::newRow("click on nothing") << QPoint(200, 20) << QPoint(200, 20) << QList<int>{};
        QTest::newRow("band over all") << QPoint(0, 0) << QPoint(399, 299) << QList<int>{0, 1, 2};
    }

    void selectByBandOrClick()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QList<int>, selected);
        const QList<QGraphicsItem *> marks{drawRect(QRect(10, 10, 50, 50)), drawRect(QRect(40, 40, 50, 50)),
                                           drawRect(QRect(300, 200, 40, 40))};
        view->setItemSelected(marks[2], true);
        view->setCurrentDrawType(Info::DRAW_SELECT);
        QSignalSpy bands(view.get(), &DrawingBoardView::selectRectChanged);
        Mouse(view.get()).drag(from, to);
        QList<int> got;
        for (int i = 0; i < marks.size(); ++i)
            if (mark(marks[i])->itemIsSelected())
                got << i;
        QCOMPARE(got, selected);
        if (from != to) {
            QVERIFY(!bands.isEmpty());
            QCOMPARE(bands.first().at(0).toRectF(), DrawingBoardView::_toRectF(from, (from + to) / 2));
            QVERIFY(bands.last().at(0).toRectF().isNull());
        }
    }

    void moveTheSelectionBeneathAnUnselectedMark()
    {
        QGraphicsItem *below = drawRect(QRect(10, 10, 50, 50));
        QGraphicsItem *above = drawRect(QRect(30, 30, 50, 50));
        QGraphicsItem *far = drawRect(QRect(200, 200, 30, 30));
        view->setItemSelected(below, true);
        view->setItemSelected(far, true);
        view->setCurrentDrawType(Info::DRAW_MOVE);
        Mouse(view.get()).drag(QPoint(40, 40), QPoint(60, 45));
        QCOMPARE(below->pos(), QPointF(20, 5));
        QCOMPARE(far->pos(), QPointF(20, 5));
        QCOMPARE(above->pos(), QPointF(0, 0));
        QVERIFY(!mark(above)->itemIsSelected());

        // Pressing where only an unselected mark lies moves that one alone.
        Mouse(view.get()).drag(QPoint(75, 75), QPoint(85, 85));
        QCOMPARE(above->pos(), QPointF(10, 10));
        QCOMPARE(below->pos(), QPointF(20, 5));
        QCOMPARE(view->getSeletedItems(), QList<QGraphicsItem *>{above});
        // The moved mark is hit at its new place.
        QVERIFY(view->itemCanSelected(above, QPointF(88, 88)));
    }

    void rubberBandFromEmptyCanvasReturnsToMove()
    {
        QGraphicsItem *a = drawRect(QRect(100, 100, 30, 30));
        QGraphicsItem *b = drawRect(QRect(200, 100, 30, 30));
        view->setItemSelected(b, true);
        view->setCurrentDrawType(Info::DRAW_MOVE);
        QSignalSpy bands(view.get(), &DrawingBoardView::selectRectChanged);
        Mouse mouse(view.get());
        mouse.press(QPoint(20, 20));
        QCOMPARE(view->currentDrawType(), int(Info::DRAW_SELECT));
        QVERIFY(!mark(b)->itemIsSelected());
        mouse.move(QPoint(150, 150));
        QCOMPARE(bands.size(), 1);
        QCOMPARE(bands.last().at(0).toRectF(), QRectF(20, 20, 130, 130));
        mouse.release(QPoint(150, 150));
        QCOMPARE(view->currentDrawType(), int(Info::DRAW_MOVE));
        QVERIFY(mark(a)->itemIsSelected());
        QVERIFY(!mark(b)->itemIsSelected());
        QCOMPARE(a->pos(), QPointF(0, 0));
        // The next press is a move press again.
        mouse.drag(QPoint(110, 110), QPoint(120, 110));
        QCOMPARE(a->pos(), QPointF(10, 0));
    }

    void mouseToolDeselectsOnRelease()
    {
        QGraphicsItem *a = drawRect(QRect(100, 100, 30, 30));
        view->onSelectAll();
        QVERIFY(mark(a)->itemIsSelected());
        view->setCurrentDrawType(Info::DRAW_MOUSE);
        Mouse(view.get()).drag(QPoint(110, 110), QPoint(150, 150));
        QVERIFY(!mark(a)->itemIsSelected());
        QCOMPARE(view->allItems().size(), 1);
    }

    // The mark that leaves the scene while the button is held is forgotten:
    // the moves that follow reach nothing and the mark is freed.
    void removedMarksAreForgotten_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("removal");
        for (int removal = 0; removal < 2; ++removal) {
            const char *how = removal == 0 ? "delete" : "clear";
            QTest::addRow("pen, %s", how) << int(Info::DRAW_PEN) << removal;
            QTest::addRow("arrow, %s", how) << int(Info::DRAW_ARROW) << removal;
            QTest::addRow("move, %s", how) << int(Info::DRAW_MOVE) << removal;
        }
    }

    void removedMarksAreForgotten()
    {
        QFETCH(int, tool);
        QFETCH(int, removal);
        Mouse mouse(view.get());
        if (tool == Info::DRAW_MOVE) {
            drawRect(QRect(10, 10, 50, 50));
            view->setCurrentDrawType(Info::DRAW_MOVE);
        } else {
            view->setCurrentDrawType(Info::DRAW_TYPE(tool));
        }
        mouse.press(QPoint(30, 30));
        mouse.move(QPoint(40, 40));
        QVERIFY(view->currentItem());
        QPointer<IDrawingBoardItem> held = mark(view->currentItem());
        view->onSelectAll();
        if (removal == 0)
            view->onDeleteSeletedItems();
        else
            view->onClearAllItems();
        QVERIFY(view->allItems().isEmpty());
        QVERIFY(!view->currentItem());
        mouse.move(QPoint(60, 60));
        mouse.release(QPoint(60, 60));
        QVERIFY(view->allItems().isEmpty());
        QTRY_VERIFY(held.isNull());
    }

    void otherItemsAreNeverTouched()
    {
        auto *foreign = new QGraphicsRectItem(0, 0, 100, 100);
        view->drawingScene()->addItem(foreign);
        view->onSelectAll();
        QVERIFY(view->getSeletedItems().isEmpty());
        view->setCurrentDrawType(Info::DRAW_ERASER);
        Mouse(view.get()).drag(QPoint(10, 10), QPoint(50, 50));
        view->setCurrentDrawType(Info::DRAW_MOVE);
        Mouse(view.get()).drag(QPoint(10, 10), QPoint(50, 50));
        QCOMPARE(view->allItems(), QList<QGraphicsItem *>{foreign});
        QCOMPARE(foreign->pos(), QPointF(0, 0));
        QVERIFY(!view->itemCanSelected(foreign, QPointF(10, 10)));
        QVERIFY(!view->itemCanSelected(nullptr, QRectF(0, 0, 10, 10)));
    }
};

CAPDECK_TEST_MAIN(TestDrawingBoardView)
#include "tst_drawingboardview.moc"
