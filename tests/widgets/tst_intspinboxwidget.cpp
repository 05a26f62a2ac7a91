// The integer spin box: what a typed text gives, stepping at the bounds, the
// held key's repeat and the wheel's rate limit, on a clock the test moves.
#include "testmain.h"

#include "widgets/intspinboxwidget.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QWheelEvent>

namespace {
quint32 g_now = 1000000;

void wheel(QWidget *target, int dy)
{
    const QPointF at(5, 5);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, dy), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

QList<int> reports(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &args : spy)
        values << args.at(0).toInt();
    return values;
}
} // namespace

class TestIntSpinBoxWidget : public QObject
{
    Q_OBJECT

private slots:
    void init() { IntSpinBoxWidget::setClock([] { return g_now; }); }
    void cleanup() { IntSpinBoxWidget::setClock({}); }

    void construction()
    {
        IntSpinBoxWidget box(nullptr, "%");
        QCOMPARE(box.objectName(), QString("IntSpinBox"));
        QCOMPARE(box.value(), 0);
        QCOMPARE(box.lineEdit()->text(), QString("0%"));
        QCOMPARE(box.upButton()->property("state").toString(), QString("combobox_up"));
        QCOMPARE(box.downButton()->property("state").toString(), QString("combobox_down"));
        QCOMPARE(box.upButton()->focusPolicy(), Qt::NoFocus);
        box.setValue(7);
        QCOMPARE(box.lineEdit()->text(), QString("7%"));
        QCOMPARE(box.textFromValue(QVariant("x")), QString("0%"));
    }

    void typedText_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("reported");  // -1: nothing reported, the value stays 20
        QTest::newRow("with the symbol") << "%" << "50%" << 50;
        QTest::newRow("clamped with the symbol") << "%" << "150%" << 100;
        QTest::newRow("digits alone, not clamped") << "%" << "500" << 500;
        QTest::newRow("empty") << "%" << "" << 0;
        QTest::newRow("the symbol alone") << "%" << "%" << -1;
        QTest::newRow("no symbol") << "" << "42" << 42;
        QTest::newRow("two-letter symbol") << "px" << "30px" << 30;
        QTest::newRow("symbol in the middle") << "px" << "3px0" << -1;
    }

    void typedText()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, typed);
        QFETCH(int, reported);
        IntSpinBoxWidget box(nullptr, symbol);
        box.setValue(20);
        QSignalSpy spy(&box, &IntSpinBoxWidget::valueChangedByManual);
        box.lineEdit()->setText(typed);
        QTest::keyClick(box.lineEdit(), Qt::Key_Return);
        QCOMPARE(reports(spy), reported < 0 ? QList<int>{} : QList<int>{reported});
        const int shown = reported < 0 ? 20 : reported;
        QCOMPARE(box.value(), shown);
        QCOMPARE(box.lineEdit()->text(), QString::number(shown) + symbol);
        // The reading itself follows the rules: no number reads as the minimum.
        if (reported < 0)
            QCOMPARE(box.valueFromText(typed), 0);
    }

    void validatorFollowsTheSymbol()
    {
        IntSpinBoxWidget box(nullptr, "%");
        box.lineEdit()->clear();
        QTest::keyClicks(box.lineEdit(), "12px%");
        QCOMPARE(box.lineEdit()->text(), QString("12%"));
        box.setSymbol("px");
        box.lineEdit()->clear();
        QTest::keyClicks(box.lineEdit(), "12px");
        QCOMPARE(box.lineEdit()->text(), QString("12px"));
        // A symbol that means something in a pattern is taken literally.
        box.setSymbol("]");
        box.lineEdit()->clear();
        QTest::keyClicks(box.lineEdit(), "3]a");
        QCOMPARE(box.lineEdit()->text(), QString("3]"));
    }

    void steppingAtTheBounds()
    {
        IntSpinBoxWidget box(nullptr, "%");
        box.setMinValue(0);
        box.setMaxValue(5);
        box.setValue(4);
        QSignalSpy spy(&box, &IntSpinBoxWidget::valueChangedByManual);
        box.upButton()->click();
        QCOMPARE(reports(spy), QList<int>{5});
        box.upButton()->click();
        QTest::keyClick(box.lineEdit(), Qt::Key_Up);
        QCOMPARE(reports(spy), QList<int>{5});
        QCOMPARE(box.value(), 5);
        box.setValue(0);
        spy.clear();
        box.downButton()->click();
        QTest::keyClick(box.lineEdit(), Qt::Key_Down);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(box.value(), 0);
        // The wheel reports even when the bound leaves the value as it was.
        g_now += 200;
        wheel(box.lineEdit(), -120);
        QCOMPARE(reports(spy), QList<int>{0});
        // A maximum below the minimum: the minimum wins.
        box.setMaxValue(-3);
        QCOMPARE(box.toAvailableValue(50), 0);
    }

    void wheelRate_data()
    {
        QTest::addColumn<quint32>("gap");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("50 ms apart") << quint32(50) << QList<int>{11};
        QTest::newRow("110 ms apart") << quint32(110) << QList<int>{11};
        QTest::newRow("150 ms apart") << quint32(150) << QList<int>{11, 12};
    }

    void wheelRate()
    {
        QFETCH(quint32, gap);
        QFETCH(QList<int>, expected);
        IntSpinBoxWidget box(nullptr, "%");
        box.setValue(10);
        QSignalSpy spy(&box, &IntSpinBoxWidget::valueChangedByManual);
        // Right after construction the wheel is still resting.
        wheel(box.lineEdit(), 120);
        QCOMPARE(spy.count(), 0);
        g_now += 111;
        wheel(box.lineEdit(), 120);
        g_now += gap;
        wheel(box.upButton(), 120);
        QCOMPARE(reports(spy), expected);
    }

    void heldKeyRepeats()
    {
        IntSpinBoxWidget box(nullptr, "%");
        box.setMaxValue(4);
        QSignalSpy spy(&box, &IntSpinBoxWidget::valueChangedByManual);
        g_now += 1000;
        // Every press the line edit gets steps by one.
        QTest::keyPress(box.lineEdit(), Qt::Key_Up);
        QCOMPARE(box.value(), 1);
        QTest::keyPress(box.lineEdit(), Qt::Key_Up);
        QCOMPARE(box.value(), 2);
        // Within 200 ms of the counted press the timer waits...
        QTest::qWait(600);
        QCOMPARE(box.value(), 2);
        // ...after that each tick steps, never past the maximum.
        g_now += 201;
        QTRY_COMPARE_WITH_TIMEOUT(box.value(), 4, 5000);
        QTest::qWait(600);
        QCOMPARE(box.value(), 4);
        QCOMPARE(reports(spy), (QList<int>{1, 2, 3, 4}));
        // Released: the ticks stop.
        QTest::keyRelease(box.lineEdit(), Qt::Key_Up);
        box.setValue(1);
        QTest::qWait(600);
        QCOMPARE(box.value(), 1);
        // The down key repeats down.
        QTest::keyPress(box.lineEdit(), Qt::Key_Down);
        QCOMPARE(box.value(), 0);
        g_now += 201;
        QTest::qWait(600);
        QCOMPARE(box.value(), 0);
        QTest::keyRelease(box.lineEdit(), Qt::Key_Down);
    }

    void focusOutCommits()
    {
        QWidget window;
        auto *box = new IntSpinBoxWidget(&window, "%");
        auto *other = new QLineEdit(&window);
        other->move(0, 60);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, 10000));
        box->lineEdit()->setFocus();
        QTRY_VERIFY(box->lineEdit()->hasFocus());
        QSignalSpy spy(box, &IntSpinBoxWidget::valueChangedByManual);
        box->lineEdit()->setText("33");
        other->setFocus();
        QTRY_COMPARE(reports(spy), QList<int>{33});
        box->set_widget_enabled(false);
        QVERIFY(!box->lineEdit()->isEnabled());
        QVERIFY(!box->upButton()->isEnabled());
    }
};

CAPDECK_TEST_MAIN(TestIntSpinBoxWidget)
#include "tst_intspinboxwidget.moc"
