// The edge-docking base on a screen of its own (no window manager, so the
// available area is the whole screen): snapping, clamping, docking to the
// right edge strip, expanding, idle docking after a leave.

#include "services/screenhelper.h"
#include "testmain.h"
#include "tools/adsorbdialog.h"

#include <QEnterEvent>
#include <QScreen>
#include <QSignalSpy>

#include <memory>

namespace {

void sendMouse(QWidget *w, QEvent::Type type, QPoint global, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(w->mapFromGlobal(global)), QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

} // namespace

class TestAdsorbDialog : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AdsorbDialog> dialog;
    QRect area;

    void showAt(const QRect &g)
    {
        dialog->setGeometry(g);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->setGeometry(g);
        QTRY_COMPARE(dialog->geometry(), g);
    }

private slots:
    void init()
    {
        dialog = std::make_unique<AdsorbDialog>();
        dialog->set_action_time(0);
        area = QGuiApplication::primaryScreen()->availableGeometry();
    }

    void cleanup()
    {
        dialog.reset();
    }

    void defaults()
    {
        AdsorbDialog fresh;
        QCOMPARE(fresh.adsorb(), 10);
        QCOMPARE(fresh.action_time(), 10u);
        QCOMPARE(fresh.show_time(), 3000);
        QVERIFY(fresh.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!fresh.isDocked());
    }

    void clampAndSnap_data()
    {
        QTest::addColumn<QPoint>("offset"); // from the area's corner named by the row
        QTest::addColumn<QString>("edge");
        QTest::addColumn<QPoint>("expectedOffset");
        // Left and top: a gap up to a - 1 snaps; right and bottom: up to a.
        QTest::newRow("left gap 9 snaps") << QPoint(9, 300) << "tl" << QPoint(0, 300);
        QTest::newRow("left gap 10 stays") << QPoint(10, 300) << "tl" << QPoint(10, 300);
        QTest::newRow("top gap 9 snaps") << QPoint(300, 9) << "tl" << QPoint(300, 0);
        QTest::newRow("left overhang pulled back") << QPoint(-50, 300) << "tl" << QPoint(0, 300);
        QTest::newRow("right gap 10 snaps") << QPoint(-10, 300) << "tr" << QPoint(0, 300);
        QTest::newRow("right gap 11 stays") << QPoint(-11, 300) << "tr" << QPoint(-11, 300);
        QTest::newRow("right overhang pulled back") << QPoint(70, 300) << "tr" << QPoint(0, 300);
    }

    void clampAndSnap()
    {
        QFETCH(QPoint, offset);
        QFETCH(QString, edge);
        QFETCH(QPoint, expectedOffset);
        const QSize size(200, 60);
        // "tr" offsets are from the flush-right position.
        const QPoint base = edge == "tl" ? area.topLeft() : QPoint(area.right() + 1 - size.width(), area.top());
        showAt(QRect(base + offset, size));
        dialog->check_berth();
        QCOMPARE(dialog->pos(), base + expectedOffset);
    }

    void docking_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("strip");
        QTest::newRow("bottom-right corner docks to the bottom") << "br" << "bottom";
        QTest::newRow("top-left corner docks to the left") << "tl" << "left";
        QTest::newRow("right edge") << "r" << "right";
        QTest::newRow("top edge") << "t" << "top";
        QTest::newRow("middle stays expanded") << "m" << "none";
    }

    void docking()
    {
        QFETCH(QString, place);
        QFETCH(QString, strip);
        const QSize size(200, 60);
        QPoint p = area.center();
        if (place == "br")
            p = QPoint(area.right() + 1 - size.width(), area.bottom() + 1 - size.height());
        else if (place == "tl")
            p = area.topLeft();
        else if (place == "r")
            p = QPoint(area.right() + 1 - size.width(), area.top() + 200);
        else if (place == "t")
            p = QPoint(area.left() + 300, area.top());
        const QRect g(p, size);
        showAt(g);
        QSignalSpy state(dialog.get(), &AdsorbDialog::stateChangedSignal);
        dialog->check();
        QCOMPARE(dialog->expandedGeometry(), g);
        if (strip == "none") {
            QVERIFY(!dialog->isDocked());
            QCOMPARE(state.size(), 0);
            QCOMPARE(dialog->geometry(), g);
            return;
        }
        QVERIFY(dialog->isDocked());
        QCOMPARE(state.size(), 1);
        QCOMPARE(state.at(0).at(0).toBool(), false);
        QRect expected;
        if (strip == "bottom")
            expected = QRect(g.left(), g.bottom() - 9, g.width(), 10);
        else if (strip == "left")
            expected = QRect(g.left(), g.top(), 10, g.height());
        else if (strip == "right")
            expected = QRect(g.right() - 9, g.top(), 10, g.height());
        else
            expected = QRect(g.left(), g.top(), g.width(), 10);
        QTRY_COMPARE(dialog->geometry(), expected);

        // Docked: check does nothing; regain expands once.
        dialog->check();
        QCOMPARE(state.size(), 1);
        dialog->regain();
        QTRY_COMPARE(dialog->geometry(), g);
        QCOMPARE(state.size(), 2);
        QCOMPARE(state.at(1).at(0).toBool(), true);
        dialog->regain();
        QCOMPARE(state.size(), 2);
    }

    void animatedDocking()
    {
        dialog->set_action_time(200);
        const QRect g(area.right() + 1 - 200, area.top() + 200, 200, 60);
        showAt(g);
        dialog->check();
        QTRY_COMPARE_WITH_TIMEOUT(dialog->geometry(), QRect(g.right() - 9, g.top(), 10, 60), 5000);
    }

    void stripIsNeverDockedAgain()
    {
        showAt(QRect(area.topLeft(), QSize(10, 60)));
        QSignalSpy state(dialog.get(), &AdsorbDialog::stateChangedSignal);
        dialog->check();
        QVERIFY(!dialog->isDocked());
        QCOMPARE(state.size(), 0);
    }

    void noAutoDockNoDocking()
    {
        dialog->setAutoDock(false);
        showAt(QRect(area.topLeft(), QSize(200, 60)));
        dialog->check();
        QVERIFY(!dialog->isDocked());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(dialog.get(), &leave);
        QVERIFY(!dialog->idleTimerActive());
    }

    void idleDockAfterLeaveAndEnterExpands()
    {
        dialog->set_show_time(100);
        const QRect g(area.topLeft() + QPoint(0, 200), QSize(200, 60));
        showAt(g);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(dialog.get(), &leave);
        QVERIFY(dialog->idleTimerActive());
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isDocked(), 5000);
        QCOMPARE(dialog->geometry(), QRect(g.topLeft(), QSize(10, 60)));
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(g.topLeft() + QPoint(5, 5)));
        QApplication::sendEvent(dialog.get(), &enter);
        QVERIFY(!dialog->isDocked());
        QVERIFY(!dialog->idleTimerActive());
        QTRY_COMPARE(dialog->geometry(), g);
    }

    void hidingDockedExpands()
    {
        const QRect g(area.topLeft() + QPoint(0, 200), QSize(200, 60));
        showAt(g);
        dialog->check();
        QVERIFY(dialog->isDocked());
        dialog->hide();
        QVERIFY(!dialog->isDocked());
        QCOMPARE(dialog->geometry(), g);
    }

    void straightDragSnapsDiagonalDoesNot()
    {
        const QRect g(area.topLeft() + QPoint(100, 300), QSize(200, 60));
        for (const bool diagonal : {false, true}) {
            showAt(g);
            const QPoint start = g.center();
            sendMouse(dialog.get(), QEvent::MouseButtonPress, start, Qt::LeftButton);
            // Straight left to a 5-pixel gap; the diagonal one ends at the same x.
            const QPoint to = start + QPoint(-95, diagonal ? 7 : 0);
            sendMouse(dialog.get(), QEvent::MouseMove, to, Qt::LeftButton);
            QTRY_COMPARE(dialog->x(), diagonal ? area.left() + 5 : area.left());
            // A drag past the edge, the cursor still on the screen, stops there.
            sendMouse(dialog.get(), QEvent::MouseMove, to + QPoint(-30, 3), Qt::LeftButton);
            QTRY_COMPARE(dialog->x(), area.left());
            sendMouse(dialog.get(), QEvent::MouseButtonRelease, to + QPoint(-30, 3), Qt::NoButton);
        }
    }

    void releaseOffScreenPullsInside()
    {
        const QRect g(area.topLeft() + QPoint(100, 300), QSize(200, 60));
        showAt(g);
        sendMouse(dialog.get(), QEvent::MouseButtonPress, g.center(), Qt::LeftButton);
        // The cursor leaves the screen: the window follows unclamped.
        const QPoint outside(area.left() - 200, g.center().y() + 20);
        sendMouse(dialog.get(), QEvent::MouseMove, outside, Qt::LeftButton);
        QTRY_VERIFY(dialog->x() < area.left());
        sendMouse(dialog.get(), QEvent::MouseButtonRelease, outside, Qt::NoButton);
        QTRY_COMPARE(dialog->x(), area.left());
    }

    void moveRightTopOfMonitor()
    {
        showAt(QRect(area.topLeft() + QPoint(0, 200), QSize(200, 60)));
        dialog->check();
        dialog->move_right_top();
        QVERIFY(!dialog->isDocked());
        const QRect m = ScreenHelper::get_screen_geom(0);
        QTRY_COMPARE(dialog->pos(), QPoint(m.right() - 199, m.top() + 35));
    }
};

CAPDECK_TEST_MAIN(TestAdsorbDialog)
#include "tst_adsorbdialog.moc"
