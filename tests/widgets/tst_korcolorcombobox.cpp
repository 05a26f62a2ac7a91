// The colour combo box and its list delegate, on rendered pixels.
#include "testmain.h"

#include "widgets/korcolorcombobox.h"
#include "widgets/korcoloritemdelegate.h"

#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

namespace {
bool near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) <= 6;
}

// The rectangle of pixels of `image` within `area` that are `color`.
QRect boundsOf(const QImage &image, QColor color, QRect area = QRect())
{
    if (area.isNull())
        area = image.rect();
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (near(image.pixelColor(x, y), color))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QImage render(QWidget &w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}
} // namespace

class TestKORColorComboBox : public QObject
{
    Q_OBJECT

private slots:
    void swatch_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("red") << true << false << QColor(Qt::red);
        QTest::newRow("disabled") << false << false << QColor("#E2E2E2");
        QTest::newRow("empty") << true << true << QColor(Qt::green);
    }

    void swatch()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, empty);
        QFETCH(QColor, expected);
        KORColorComboBox box;
        if (!empty) {
            box.addColor(Qt::red);
            box.addColor(Qt::blue);
        }
        box.setEnabled(enabled);
        box.resize(80, 24);
        QCOMPARE(box.currentColor(), expected);
        const QImage image = render(box);
        // (6, 6) 24 x 12 with corners of radius 2: the inner part is solid,
        // the corner pixels are not.
        const QRect swatch = boundsOf(image, expected, QRect(0, 0, 40, 24));
        QVERIFY2(swatch.adjusted(-1, -1, 1, 1).contains(QRect(6, 6, 24, 12)) && QRect(5, 5, 26, 14).contains(swatch),
                 qPrintable(QString("%1,%2 %3x%4").arg(swatch.x()).arg(swatch.y()).arg(swatch.width())
                                .arg(swatch.height())));
        QVERIFY(near(image.pixelColor(18, 12), expected));
        QVERIFY(near(image.pixelColor(8, 8), expected));
        QVERIFY(!near(image.pixelColor(6, 6), expected));
    }

    void badColours()
    {
        KORColorComboBox box;
        box.addColor(Qt::red);
        box.addColor(QColor("no such colour"));
        QCOMPARE(box.count(), 1);
        QCOMPARE(box.currentColor(), QColor(Qt::red));
        box.addItem("text only", QString("nothing"));
        box.setCurrentIndex(1);
        QCOMPARE(box.currentColor(), QColor(Qt::green));
        // No size at all paints nothing and does not fail.
        box.resize(0, 0);
        box.grab();
    }

    void listEntry()
    {
        KORColorComboBox box;
        auto *delegate = qobject_cast<KORColorItemDelegate *>(box.itemDelegate());
        QVERIFY(delegate);
        box.addColor(Qt::blue);
        QImage image(120, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QStyleOptionViewItem option;
        option.rect = QRect(10, 10, 100, 20);
        option.state = QStyle::State_Enabled;
        {
            QPainter painter(&image);
            delegate->paint(&painter, option, box.model()->index(0, 0));
        }
        // (5, 5) from the entry, 90 x 10, radius 9: solid in the middle, open corners.
        QCOMPARE(boundsOf(image, Qt::blue), QRect(15, 15, 90, 10));
        QVERIFY(near(image.pixelColor(60, 20), Qt::blue));
        QVERIFY(!near(image.pixelColor(15, 15), Qt::blue));
        // An entry without height paints nothing and does not fail.
        option.rect = QRect(0, 0, 100, 0);
        QPainter painter(&image);
        delegate->paint(&painter, option, box.model()->index(0, 0));
    }
};

CAPDECK_TEST_MAIN(TestKORColorComboBox)
#include "tst_korcolorcombobox.moc"
