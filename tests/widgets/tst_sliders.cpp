// The jump-to-click sliders, the font popup and the hover slider popup.
#include "testmain.h"
#include "testpaths.h"

#include "widgets/extslider.h"
#include "widgets/korslider.h"
#include "widgets/popupfontslider.h"
#include "widgets/popupslider.h"

#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>

namespace {
void sendEnter(QWidget *w)
{
    QEnterEvent event(QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)), w->mapToGlobal(QPointF(1, 1)));
    QApplication::sendEvent(w, &event);
}

void sendLeave(QWidget *w)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(w, &event);
}
} // namespace

class TestSliders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir())); }

    void presses_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("expected");
        const Qt::Orientation h = Qt::Horizontal, v = Qt::Vertical;
        QTest::newRow("KORSlider horizontal") << "kor" << h << false << QSize(200, 20) << 100 << Qt::LeftButton
                                              << QPoint(50, 10) << 25;
        QTest::newRow("KORSlider right to left") << "kor" << h << true << QSize(200, 20) << 100 << Qt::LeftButton
                                                 << QPoint(50, 10) << 75;
        QTest::newRow("KORSlider vertical, bottom") << "kor" << v << false << QSize(20, 100) << 10
                                                    << Qt::LeftButton << QPoint(10, 95) << 0;
        QTest::newRow("KORSlider vertical, top") << "kor" << v << false << QSize(20, 100) << 10 << Qt::LeftButton
                                                 << QPoint(10, 0) << 10;
        QTest::newRow("KORSlider right button") << "kor" << h << false << QSize(200, 20) << 100
                                                << Qt::RightButton << QPoint(50, 10) << 60;  // stays where it was
        QTest::newRow("ExtSlider horizontal") << "ext" << h << false << QSize(80, 20) << 100 << Qt::LeftButton
                                              << QPoint(20, 10) << 25;
        QTest::newRow("ExtSlider right to left") << "ext" << h << true << QSize(80, 20) << 100 << Qt::LeftButton
                                                 << QPoint(20, 10) << 75;
        // Only x counts, whatever the orientation.
        QTest::newRow("ExtSlider vertical") << "ext" << v << false << QSize(80, 100) << 100 << Qt::LeftButton
                                            << QPoint(60, 10) << 75;
        QTest::newRow("ExtSlider right button") << "ext" << h << false << QSize(80, 20) << 100 << Qt::RightButton
                                                << QPoint(40, 10) << 50;
        QTest::newRow("ExtSlider on the same value") << "ext" << h << false << QSize(80, 20) << 100
                                                     << Qt::LeftButton << QPoint(48, 10) << 60;
    }

    void presses()
    {
        QFETCH(QString, kind);
        QFETCH(Qt::Orientation, orientation);
        QFETCH(bool, rightToLeft);
        QFETCH(QSize, size);
        QFETCH(int, maximum);
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, at);
        QFETCH(int, expected);
        KORSlider kor;
        ExtSlider ext;
        QSlider *slider = kind == "kor" ? static_cast<QSlider *>(&kor) : static_cast<QSlider *>(&ext);
        slider->setOrientation(orientation);
        slider->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        if (kind == "kor")
            kor.setRange(0, maximum);
        else
            ext.setRange(0, maximum);
        slider->resize(size);
        const int start = maximum * 6 / 10;
        slider->setValue(start);
        QSignalSpy changed(slider, &QSlider::valueChanged);
        QTest::mousePress(slider, button, {}, at);
        QCOMPARE(slider->value(), expected);
        QCOMPARE(changed.count(), expected == start ? 0 : 1);
        if (expected != start)
            QCOMPARE(changed.at(0).at(0).toInt(), expected);
        QTest::mouseRelease(slider, button, {}, at);
        QCOMPARE(slider->value(), expected);
    }

    void korSliderFollowsTheHeldButton()
    {
        KORSlider slider;
        slider.setOrientation(Qt::Horizontal);
        slider.setRange(0, 100);
        slider.resize(200, 20);
        QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(50, 10));
        QVERIFY(slider.isSliderDown());
        QMouseEvent move(QEvent::MouseMove, QPointF(150, 10), slider.mapToGlobal(QPointF(150, 10)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&slider, &move);
        QCOMPARE(slider.value(), 75);
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(150, 10));
        QVERIFY(!slider.isSliderDown());
        QMouseEvent after(QEvent::MouseMove, QPointF(20, 10), slider.mapToGlobal(QPointF(20, 10)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&slider, &after);
        QCOMPARE(slider.value(), 75);
    }

    void extSliderEdges()
    {
        ExtSlider slider;
        slider.setRange(10, 20);
        slider.resize(0, 20);
        slider.setValue(15);
        QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(0, 10));
        QCOMPARE(slider.value(), 15);
        slider.resize(100, 20);
        QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(50, 10));
        QCOMPARE(slider.value(), 15);
        QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(100, 10));
        QCOMPARE(slider.value(), 20);
    }

    void fontPopupShowsWithoutReporting()
    {
        PopupFontSlider popup;
        popup.setRange(8, 40);
        QSignalSpy changed(&popup, &PopupFontSlider::valueChanged);
        popup.setValue(14);
        QCOMPARE(popup.value(), 14);
        QCOMPARE(popup.findChild<QLabel *>("labelValue")->text(), QString("14"));
        QCOMPARE(changed.count(), 0);
        popup.slider()->setValue(15);
        QCOMPARE(popup.findChild<QLabel *>("labelValue")->text(), QString("15"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 15);
    }

    void hoverPopup()
    {
        QWidget window;
        window.resize(300, 300);
        auto *anchor = new QWidget(&window);
        anchor->setGeometry(100, 200, 40, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PopupSlider popup(anchor);
        QCOMPARE(popup.size(), QSize(34, 106));
        auto *hideTimer = popup.findChild<QTimer *>();
        QVERIFY(hideTimer);
        QSignalSpy changed(&popup, &PopupSlider::valueChanged);
        popup.setValue(30);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(popup.findChild<QLabel *>()->text(), QString("30"));

        sendEnter(anchor);
        QTRY_VERIFY(popup.isVisible());
        const QPoint g = anchor->mapToGlobal(QPoint(0, 0));
        QCOMPARE(popup.pos(), QPoint(g.x() + (40 - 34) / 2, g.y() - 106));
        // From the anchor into the popup: it stays.
        sendLeave(anchor);
        QVERIFY(hideTimer->isActive());
        sendEnter(&popup);
        QVERIFY(!hideTimer->isActive());
        QTest::qWait(400);
        QVERIFY(popup.isVisible());
        // Leaving both hides it a moment later.
        sendLeave(&popup);
        QVERIFY(popup.isVisible());
        QTRY_VERIFY(!popup.isVisible());
        // Back on the anchor it shows again, and leaving the anchor alone hides it.
        sendEnter(anchor);
        QTRY_VERIFY(popup.isVisible());
        sendLeave(anchor);
        QTRY_VERIFY(!popup.isVisible());
        // Losing activation counts as leaving.
        sendEnter(anchor);
        QTRY_VERIFY(popup.isVisible());
        sendEnter(&popup);
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&popup, &deactivate);
        QTRY_VERIFY(!popup.isVisible());
    }

    void popupWithoutAnchor()
    {
        PopupSlider popup(nullptr);
        popup.move(40, 50);
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QCOMPARE(popup.pos(), QPoint(40, 50));
        popup.hide();
    }
};

CAPDECK_TEST_MAIN(TestSliders)
#include "tst_sliders.moc"
