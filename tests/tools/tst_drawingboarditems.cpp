// The five annotation marks: arrow geometry by pen width, bounding boxes, the
// highlighter's fixed alpha, the smallest selection frame, hit tests and the
// one repaint per selection change.

#include "testmain.h"
#include "tools/drawingboardarrowitem.h"
#include "tools/drawingboarddotitem.h"
#include "tools/drawingboardhighlightitem.h"
#include "tools/drawingboardlineitem.h"
#include "tools/drawingboardrectitem.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Counts the repaints a mark asks for.
class CountingDotItem : public DrawingBoardDotItem
{
public:
    int updates = 0;
    void itemUpdate() override
    {
        ++updates;
        DrawingBoardDotItem::itemUpdate();
    }
};

bool anyPixel(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

double distance(const QPointF &a, const QPointF &b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

} // namespace

class TestDrawingBoardItems : public QObject
{
    Q_OBJECT

private slots:
    void arrowGeometry_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QPointF>("end");
        QTest::addColumn<double>("head");
        QTest::addColumn<double>("shaft");
        QTest::addColumn<bool>("shaftShown");
        QTest::newRow("width 1") << 1 << QPointF(100, 0) << 6.0 << 99.0 << true;
        QTest::newRow("width 2") << 2 << QPointF(100, 0) << 12.0 << 98.0 << true;
        QTest::newRow("default width 6") << 6 << QPointF(0, 100) << 36.0 << 94.0 << true;
        QTest::newRow("diagonal") << 2 << QPointF(30, 40) << 12.0 << 48.0 << true;
        // Shorter than the pen width plus 1: cut to 1, hidden for wide pens.
        QTest::newRow("short, width 2") << 2 << QPointF(2, 0) << 12.0 << 1.0 << false;
        QTest::newRow("short, width 1") << 1 << QPointF(1.5, 0) << 6.0 << 1.0 << true;
    }

    void arrowGeometry()
    {
        QFETCH(int, width);
        QFETCH(QPointF, end);
        QFETCH(double, head);
        QFETCH(double, shaft);
        QFETCH(bool, shaftShown);
        DrawingBoardArrowItem arrow;
        arrow.setPenWidth(width);
        arrow.setStart(QPointF(0, 0));
        arrow.setEnd(end);

        QCOMPARE(arrow.shaft().p1(), QPointF(0, 0));
        QVERIFY(std::abs(arrow.shaft().length() - shaft) < 1e-9);
        QCOMPARE(arrow.shaftShown(), shaftShown);
        const QPainterPath &path = arrow.headPath();
        QCOMPARE(path.elementCount(), 3);
        const QPointF end1 = path.elementAt(0);
        const QPointF tip = path.elementAt(1);
        const QPointF end2 = path.elementAt(2);
        QCOMPARE(tip, end);
        QVERIFY(std::abs(distance(end1, tip) - head) < 1e-9);
        QVERIFY(std::abs(distance(end2, tip) - head) < 1e-9);
        // Both ends lie behind the tip, 30 degrees either side of the shaft.
        const QLineF back(end, QPointF(0, 0));
        const double a1 = back.angleTo(QLineF(end, end1));
        const double a2 = back.angleTo(QLineF(end, end2));
        QVERIFY2(std::abs(std::min(a1, 360 - a1) - 30) < 1e-6, qPrintable(QString::number(a1)));
        QVERIFY2(std::abs(std::min(a2, 360 - a2) - 30) < 1e-6, qPrintable(QString::number(a2)));
        QVERIFY(std::abs(a1 - a2) > 1);

        // The box holds start, tip and both head ends, widened by the width.
        const QList<QPointF> corners{QPointF(0, 0), end, end1, end2};
        const auto [minX, maxX] = std::minmax({corners[0].x(), corners[1].x(), corners[2].x(), corners[3].x()});
        const auto [minY, maxY] = std::minmax({corners[0].y(), corners[1].y(), corners[2].y(), corners[3].y()});
        const QRectF box(minX - width, minY - width, maxX - minX + 2 * width, maxY - minY + 2 * width);
        QCOMPARE(arrow.boundingRect(), box);
    }

    void arrowBelowOnePixelBuildsNothing()
    {
        DrawingBoardArrowItem arrow;
        arrow.setStart(QPointF(10, 10));
        arrow.setEnd(QPointF(10.5, 10.5));
        QVERIFY(arrow.isEmpty());
        QVERIFY(arrow.headPath().isEmpty());
        QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        arrow.setItemSelected(true);
        {
            QPainter painter(&image);
            arrow.paint(&painter, nullptr, nullptr);
        }
        QVERIFY(!anyPixel(image));
        // A later tip farther away builds the head as usual.
        arrow.setEnd(QPointF(30, 10));
        QVERIFY(!arrow.isEmpty());
        QCOMPARE(arrow.headPath().elementCount(), 3);
    }

    void strokeBoxes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<QPointF>>("points");
        QTest::addColumn<QRectF>("box");
        QTest::newRow("one point, width 2") << 2 << QList<QPointF>{{10, 10}} << QRectF(8, 8, 4, 4);
        QTest::newRow("two points, width 4") << 4 << QList<QPointF>{{10, 10}, {30, 20}} << QRectF(7, 7, 26, 16);
        QTest::newRow("back and forth, width 3")
            << 3 << QList<QPointF>{{50, 50}, {20, 60}, {40, 10}} << QRectF(17.5, 7.5, 35, 55);
    }

    void strokeBoxes()
    {
        QFETCH(int, width);
        QFETCH(QList<QPointF>, points);
        QFETCH(QRectF, box);
        DrawingBoardDotItem pen;
        DrawingBoardHighlightItem highlighter;
        for (DrawingBoardStrokeItem *item : {static_cast<DrawingBoardStrokeItem *>(&pen),
                                             static_cast<DrawingBoardStrokeItem *>(&highlighter)}) {
            item->setPenWidth(width);
            for (const QPointF &p : points)
                item->addPointF(p);
            QCOMPARE(item->boundingRect(), box);
            QCOMPARE(item->points(), points);
            // The box is the whole hit tolerance.
            QVERIFY(item->itemCanSelected(box.topLeft()));
            QVERIFY(!item->itemCanSelected(box.topLeft() - QPointF(0.1, 0)));
        }
    }

    void lineAndRectBoxesCoverTheStroke()
    {
        DrawingBoardLineItem line;
        line.setPenWidth(4);
        line.setLine(QLineF(10, 10, 50, 10));
        QVERIFY(line.itemBoundingRect().contains(QRectF(10, 8, 40, 4)));
        DrawingBoardRectItem rect;
        rect.setPenWidth(6);
        rect.setRect(QRectF(20, 20, 40, 30));
        QCOMPARE(rect.itemBoundingRect(), QRectF(17, 17, 46, 36));
        // The canvas' first width change hands the mitred pen to the base.
        QCOMPARE(rect.pen().joinStyle(), Qt::MiterJoin);
        QCOMPARE(line.pen().joinStyle(), Qt::BevelJoin);
    }

    void highlighterAlpha_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::newRow("opaque") << QColor(10, 20, 30);
        QTest::newRow("alpha 0") << QColor(10, 20, 30, 0);
        QTest::newRow("alpha 128") << QColor(10, 20, 30, 128);
    }

    void highlighterAlpha()
    {
        QFETCH(QColor, color);
        DrawingBoardHighlightItem highlighter;
        QCOMPARE(highlighter.getPen().color().alpha(), 62);
        highlighter.setPenColor(color);
        QCOMPARE(highlighter.getPen().color(), QColor(10, 20, 30, 62));
        // The pen keeps its full colour.
        DrawingBoardDotItem pen;
        pen.setPenColor(color);
        QCOMPARE(pen.getPen().color(), color);
    }

    void smallestSelectionFrame_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<bool>("framed");
        QTest::newRow("2 wide") << QSizeF(2, 10) << false;
        QTest::newRow("2 high") << QSizeF(10, 2) << false;
        QTest::newRow("3 x 3") << QSizeF(3, 3) << true;
        QTest::newRow("10 x 10") << QSizeF(10, 10) << true;
    }

    void smallestSelectionFrame()
    {
        QFETCH(QSizeF, size);
        QFETCH(bool, framed);
        DrawingBoardRectItem rect;
        // A cosmetic pen: the base's box is the rectangle itself.
        rect.setPenWidth(0);
        rect.setRect(QRectF(QPointF(4, 4), size));
        QImage image(30, 30, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            rect.paintSelectRect(&painter);
        }
        QVERIFY2(!anyPixel(image), "an unselected mark shows no frame");
        rect.setItemSelected(true);
        {
            QPainter painter(&image);
            rect.paintSelectRect(&painter);
        }
        QCOMPARE(anyPixel(image), framed);
    }

    void onePaintPerSelectionChange_data()
    {
        QTest::addColumn<QList<bool>>("values");
        QTest::addColumn<int>("updates");
        QTest::newRow("select") << QList<bool>{true} << 1;
        QTest::newRow("select twice") << QList<bool>{true, true} << 1;
        QTest::newRow("deselect unselected") << QList<bool>{false} << 0;
        QTest::newRow("select, deselect, deselect") << QList<bool>{true, false, false} << 2;
    }

    void onePaintPerSelectionChange()
    {
        QFETCH(QList<bool>, values);
        QFETCH(int, updates);
        CountingDotItem item;
        item.updates = 0;
        for (bool value : values)
            item.setItemSelected(value);
        QCOMPARE(item.updates, updates);
        QCOMPARE(item.itemIsSelected(), values.last());
    }

    void hitTestsFollowTheMove()
    {
        DrawingBoardRectItem rect;
        rect.setPenWidth(0);
        rect.setRect(QRectF(0, 0, 20, 20));
        QVERIFY(rect.itemCanSelected(QPointF(20, 20)));
        rect.setPos(100, 50);
        QVERIFY(!rect.itemCanSelected(QPointF(10, 10)));
        QVERIFY(rect.itemCanSelected(QPointF(110, 60)));
        QVERIFY(rect.itemCanSelected(QRectF(115, 55, 30, 30)));
        // Touching edges share no area.
        QVERIFY(!rect.itemCanSelected(QRectF(120, 50, 10, 10)));
    }
};

CAPDECK_TEST_MAIN(TestDrawingBoardItems)
#include "tst_drawingboarditems.moc"
