// The region frame on a screen of its own: geometry and insets handed to the
// engine, the mouse rules, the toolbar and the size presets. Registered on
// several screen sizes and scale factors; expectations follow the screen.

#include "capturearea/comboboxbuttonmenu.h"
#include "capturearea/redframe.h"
#include "core/globalsignal.h"
#include "core/info.h"
#include "core/korglobalvariant.h"
#include "core/modellocator.h"
#include "core/settingstore.h"
#include "logcapture.h"
#include "services/screenhelper.h"
#include "testmain.h"
#include "testpaths.h"

#include <QDir>
#include <QJsonObject>
#include <QScopeGuard>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

#include <cmath>
#include <memory>

namespace {

void sendMouse(QWidget *w, QEvent::Type type, QPoint local, Qt::MouseButton button = Qt::LeftButton)
{
    const QPointF global = w->mapToGlobal(QPointF(local));
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(local), global, type == QEvent::MouseMove ? Qt::NoButton : button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Press at a frame-local point, move the cursor by (dx, dy), release.
void drag(QWidget *w, QPoint local, int dx, int dy)
{
    const QPoint startGlobal = w->mapToGlobal(local);
    sendMouse(w, QEvent::MouseButtonPress, local);
    const QPoint targetGlobal = startGlobal + QPoint(dx, dy);
    QMouseEvent move(QEvent::MouseMove, QPointF(w->mapFromGlobal(targetGlobal)), QPointF(targetGlobal), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(w->mapFromGlobal(targetGlobal)), QPointF(targetGlobal),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

int roundAway(double v)
{
    return int(std::lround(v));
}

} // namespace

class TestRedFrame : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RedFrame> frame;
    std::unique_ptr<CapdeckTest::LogCapture> log;
    QRect monitor;
    double ratio = 1.0;

    void showAt(const QRect &g)
    {
        frame->setGeometry(g);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        frame->setGeometry(g);
        QTRY_COMPARE(frame->geometry(), g);
    }

private slots:
    void initTestCase()
    {
        // The toolbar's pictures are named relative to Contents, the
        // program's working folder.
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        log = std::make_unique<CapdeckTest::LogCapture>();
        monitor = ScreenHelper::get_screen_geom(0);
        ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        qInfo() << "screen" << monitor << "ratio" << ratio;
    }

    void init()
    {
        GlobalSignal::g->screenIndex = 0;
        GlobalSignal::g->setRecording(false);
        ModelLocator::Get()->setRecordMode(Info::Get()->RECORD_MODE_AREA);
        SettingStore::Obj()->setOption(QStringLiteral("record_rect"), QJsonObject());
        KORGlobalVariant::Obj()->drawingBoardVisible = false;
        frame = std::make_unique<RedFrame>();
    }

    void cleanupTestCase()
    {
        const QStringList failed = log->failedPictures();
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QLatin1Char('\n'))));
    }

    void cleanup()
    {
        frame.reset();
    }

    void constructionAndMinimumSize()
    {
        QCOMPARE(frame->minimumSize(), QSize(204, 207));
        QCOMPARE(frame->size(), QSize(460, 318));
        QVERIFY(frame->isHidden());
        QCOMPARE(frame->recordGeometry(), monitor);
        QCOMPARE(Info::Get()->RECORD_AREA_WIDTH, monitor.width());
        frame->resize(50, 50);
        QCOMPARE(frame->size(), QSize(204, 207));
    }

    void insetsInDevicePixels()
    {
        QSignalSpy crop(ModelLocator::Get(), &ModelLocator::recordSizeChangedSignal);
        // Recorded area starts 100 logical pixels right of and 50 below the
        // monitor's origin.
        const QRect g(monitor.left() + 98, monitor.top() + 15, 404, 237);
        showAt(g);
        crop.clear();
        frame->onWindowSizeRefresh();
        const QMap<QString, int> map = ModelLocator::Get()->getRecordWindowSize();
        const int left = roundAway(100 * ratio);
        const int top = roundAway(50 * ratio);
        const int right = roundAway((monitor.right() + 2 - g.right()) * ratio);
        const int bottom = roundAway((monitor.bottom() + 2 - g.bottom()) * ratio);
        QCOMPARE(map.value("left"), left);
        QCOMPARE(map.value("top"), top);
        QCOMPARE(map.value("right"), right);
        QCOMPARE(map.value("bottom"), bottom);
        QCOMPARE(crop.size(), 1);
        QCOMPARE(crop.at(0).at(0).toString(), QStringLiteral("%1:%2:%3:%4").arg(left).arg(right).arg(top).arg(bottom));
        // The device-pixel area equals the monitor's device size less the insets.
        QCOMPARE(frame->recordGeometry(), g.adjusted(2, 35, -2, -2));
    }

    void overhangingSidesGetZero()
    {
        showAt(QRect(monitor.left() - 50, monitor.top() - 60, 400, 300));
        frame->onWindowSizeRefresh();
        const QMap<QString, int> map = ModelLocator::Get()->getRecordWindowSize();
        QCOMPARE(map.value("left"), 0);
        QCOMPARE(map.value("top"), 0);
        QVERIFY(map.value("right") > 0);
        QVERIFY(map.value("bottom") > 0);
    }

    void sizeReportIsDebounced()
    {
        QSignalSpy size(GlobalSignal::g, &GlobalSignal::recordSizeChanged);
        showAt(QRect(monitor.left() + 10, monitor.top() + 10, 400, 300));
        for (int w = 401; w < 410; ++w)
            frame->resize(w, 300);
        QTRY_COMPARE_WITH_TIMEOUT(size.size(), 1, 5000);
        QTest::qWait(400);
        QCOMPARE(size.size(), 1);
        QCOMPARE(size.at(0).at(0).toInt(), 409 - int(4 * ratio));
    }

    void resetSignalThreshold_data()
    {
        QTest::addColumn<int>("grow");
        QTest::addColumn<bool>("emitted");
        QTest::newRow("30 px") << 30 << false;
        QTest::newRow("31 px") << 31 << true;
    }

    void resetSignalThreshold()
    {
        QFETCH(int, grow);
        QFETCH(bool, emitted);
        showAt(QRect(monitor.left() + 10, monitor.top() + 10, 400, 300));
        frame->onWindowSizeRefresh();
        QSignalSpy reset(frame.get(), &RedFrame::resetRedFrameSignal);
        frame->setGeometry(frame->x(), frame->y(), 400 + grow, 300);
        reset.clear();
        // Compared with the area of the previous refresh, in logical pixels
        // at every ratio.
        Info::Get()->RECORD_AREA_WIDTH = 396;
        Info::Get()->RECORD_AREA_HEIGHT = 263;
        frame->onWindowSizeRefresh();
        QCOMPARE(reset.size(), emitted ? 1 : 0);
        QCOMPARE(Info::Get()->RECORD_AREA_WIDTH, 396 + grow);
        QCOMPARE(Info::Get()->RECORD_AREA_HEIGHT, 263);
    }

    void hoverCursors_data()
    {
        QTest::addColumn<QPoint>("fromRight"); // offsets from (w, 0); x <= 0 counts from the right
        QTest::addColumn<bool>("fromRightEdge");
        QTest::addColumn<int>("shape");
        QTest::newRow("right zone w-3") << QPoint(-3, 100) << true << int(Qt::SizeHorCursor);
        QTest::newRow("not right zone w-4") << QPoint(-4, 100) << true << int(Qt::ClosedHandCursor);
        QTest::newRow("left zone 3") << QPoint(3, 100) << false << int(Qt::SizeHorCursor);
        QTest::newRow("not left zone 4") << QPoint(4, 100) << false << int(Qt::ClosedHandCursor);
        QTest::newRow("top zone 3") << QPoint(100, 3) << false << int(Qt::SizeVerCursor);
        QTest::newRow("top-right square") << QPoint(-2, 2) << true << int(Qt::SizeBDiagCursor);
        QTest::newRow("top-left square") << QPoint(1, 1) << false << int(Qt::SizeFDiagCursor);
    }

    void hoverCursors()
    {
        QFETCH(QPoint, fromRight);
        QFETCH(bool, fromRightEdge);
        QFETCH(int, shape);
        for (const QSize size : {QSize(300, 250), QSize(611, 420)}) {
            showAt(QRect(monitor.topLeft() + QPoint(40, 60), size));
            const QPoint p = fromRightEdge ? QPoint(size.width() + fromRight.x(), fromRight.y()) : fromRight;
            sendMouse(frame.get(), QEvent::MouseMove, p, Qt::NoButton);
            QCOMPARE(int(frame->cursor().shape()), shape);
        }
    }

    void dragLeftEdgeStopsAtMinimumWidth()
    {
        const QRect g(monitor.left() + 300, monitor.top() + 100, 400, 300);
        showAt(g);
        drag(frame.get(), QPoint(1, 150), 600, 0);
        QTRY_COMPARE(frame->width(), 204);
        QCOMPARE(frame->geometry().right(), g.right());
    }

    void dragRightEdgeResizes()
    {
        const QRect g(monitor.left() + 100, monitor.top() + 100, 400, 300);
        showAt(g);
        drag(frame.get(), QPoint(g.width() - 2, 150), 50, 0);
        // The new width runs to the cursor: press offset included.
        QTRY_COMPARE(frame->width(), g.width() - 2 + 50);
        QCOMPARE(frame->x(), g.x());
    }

    void dragTopEdgeStopsAtMinus33()
    {
        const QRect g(monitor.left() + 100, monitor.top() + 20, 400, 300);
        showAt(g);
        // The cursor goes 100 px above the frame's top.
        drag(frame.get(), QPoint(200, 1), 0, -100);
        QTRY_COMPARE(frame->y(), -33);
        QCOMPARE(frame->height(), g.bottom() + 1 - (g.top() + 1 - 100));
    }

    void moveWhenLockedFullOrRecording_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("moves");
        QTest::newRow("fixed") << "fixed" << false;
        QTest::newRow("recording") << "recording" << true;
        QTest::newRow("free middle of the toolbar") << "free" << true;
    }

    void moveWhenLockedFullOrRecording()
    {
        QFETCH(QString, state);
        QFETCH(bool, moves);
        const QRect g(monitor.left() + 100, monitor.top() + 100, 500, 300);
        showAt(g);
        QPoint press(g.width() - 2, 150); // the right edge
        if (state == "fixed") {
            frame->form().fixed_btn->setChecked(true);
        } else if (state == "recording") {
            GlobalSignal::g->setRecording(true);
            emit GlobalSignal::g->RecordStartSignal();
        } else {
            press = QPoint(250, 20);
        }
        drag(frame.get(), press, 40, 30);
        QTest::qWait(50);
        if (moves) {
            QTRY_COMPARE(frame->pos(), g.topLeft() + QPoint(40, 30));
            QCOMPARE(frame->size(), g.size());
        } else {
            QCOMPARE(frame->geometry(), g);
        }
        if (state == "recording") {
            GlobalSignal::g->setRecording(false);
            emit GlobalSignal::g->RecordStopSignal();
        }
    }

    void escapeLeavesItOpen()
    {
        showAt(QRect(monitor.left() + 100, monitor.top() + 100, 400, 300));
        QTest::keyClick(frame.get(), Qt::Key_Escape);
        QVERIFY(frame->isVisible());
    }

    void hideZeroesTheInsets()
    {
        showAt(QRect(monitor.left() + 100, monitor.top() + 100, 400, 300));
        frame->onWindowSizeRefresh();
        QSignalSpy board(GlobalSignal::g, &GlobalSignal::hideDrawingBoard);
        QSignalSpy reset(frame.get(), &RedFrame::resetRedFrameSignal);
        frame->hide();
        QVERIFY(frame->isHidden());
        const QMap<QString, int> map = ModelLocator::Get()->getRecordWindowSize();
        for (const char *key : {"left", "top", "right", "bottom"})
            QCOMPARE(map.value(key), 0);
        QCOMPARE(board.size(), 1);
        QCOMPARE(reset.size(), 1);
        QCOMPARE(frame->recordGeometry(), monitor);
    }

    void presets_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("640 x 480") << 5 << 640 << 480;
        QTest::newRow("320 x 240") << 1 << 320 << 240;
        QTest::newRow("1280 x 720") << 8 << 1280 << 720;
        QTest::newRow("1920 x 1080") << 9 << 1920 << 1080;
        QTest::newRow("-1 910 x 560") << -1 << 910 << 560;
    }

    void presets()
    {
        QFETCH(int, index);
        QFETCH(int, w);
        QFETCH(int, h);
        const QPoint start = monitor.topLeft() + QPoint(monitor.width() - 500, 40);
        showAt(QRect(start, QSize(300, 250)));
        frame->set_geometry_index(index);
        QCoreApplication::processEvents();
        const bool covers = w >= monitor.width() && h >= monitor.height();
        QCOMPARE(frame->is_full(), covers);
        if (covers)
            return;
        const int fw = std::min(w + 4, monitor.width() + 4);
        const int fh = std::min(h + 37, monitor.height() + 37);
        QCOMPARE(frame->size(), QSize(fw, fh));
        // The old position when it fits, else pushed back inside the monitor
        // (no position given: a cut size is placed the same way).
        const int ex = std::max(monitor.left(), std::min(monitor.right() - fw + 1, start.x()));
        const int ey = std::max(monitor.top(), std::min(monitor.bottom() - fh + 1, start.y()));
        QCOMPARE(frame->pos(), QPoint(ex, ey));
        if (fw > 500)
            QCOMPARE(frame->form().button_size->text(), QStringLiteral("%1 x %2").arg(fw - 4).arg(fh - 37));
    }

    void selectIndexOutOfRangeDoesNothing()
    {
        showAt(QRect(monitor.left() + 10, monitor.top() + 10, 300, 250));
        QSignalSpy custom(frame->sizeMenu(), &ComboBoxButtonMenu::customPrecinctSignal);
        QSignalSpy clicked(frame->sizeMenu(), &ComboBoxButtonMenu::menuClicked);
        frame->set_geometry_index(10);
        frame->set_geometry_index(-2);
        QCOMPARE(custom.size(), 0);
        QCOMPARE(clicked.size(), 0);
        QCOMPARE(frame->size(), QSize(300, 250));
    }

    void menuEntryEmitsIndex()
    {
        showAt(QRect(monitor.left() + 10, monitor.top() + 10, 300, 250));
        QSignalSpy index(frame.get(), &RedFrame::updateAreaModeIndexSignal);
        frame->form().button_size->setChecked(true);
        QVERIFY(frame->sizeMenu()->isVisible());
        const auto buttons = frame->sizeMenu()->findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 11);
        QPushButton *entry = nullptr;
        for (QPushButton *b : buttons)
            if (b->text() == QStringLiteral("640 x 360 (16:9)"))
                entry = b;
        QVERIFY(entry);
        // Rows of 30, at least 143 wide and all as wide as the longest text needs.
        QCOMPARE(entry->geometry().topLeft(), QPoint(0, 150));
        QCOMPARE(entry->height(), 30);
        QVERIFY(entry->width() >= 143);
        for (QPushButton *b : buttons) {
            QCOMPARE(b->width(), frame->sizeMenu()->width());
            QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) + 24 <= b->width(), qPrintable(b->text()));
        }
        entry->click();
        QCOMPARE(index.size(), 1);
        QCOMPARE(index.at(0).at(0).toInt(), 4);
        QCOMPARE(frame->size(), QSize(644, 397));
        QVERIFY(!frame->form().button_size->isChecked());
        QVERIFY(!frame->sizeMenu()->isVisible());
    }

    void menuClosesWhenDeactivated()
    {
        showAt(QRect(monitor.left() + 10, monitor.top() + 10, 300, 250));
        frame->form().button_size->setChecked(true);
        QVERIFY(frame->sizeMenu()->isVisible());
        const QPoint button = frame->form().button_size->mapToGlobal(QPoint(0, 0));
        QCOMPARE(frame->sizeMenu()->pos(), QPoint(button.x(), frame->y() + frame->form().button_size->y() + 31));
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(frame->sizeMenu(), &deactivate);
        QVERIFY(!frame->form().button_size->isChecked());
        QVERIFY(!frame->sizeMenu()->isVisible());
    }

    void customRegionCancelledGivesFullScreen()
    {
        showAt(QRect(monitor.left() + 10, monitor.top() + 10, 300, 250));
        // The picker runs modally: Escape ends it with the whole monitor.
        bool sawPicker = false;
        QTimer::singleShot(200, this, [&sawPicker] {
            if (QWidget *picker = QApplication::activeModalWidget()) {
                sawPicker = true;
                QTest::keyClick(picker, Qt::Key_Escape);
            }
        });
        frame->set_geometry_index(0);
        QVERIFY(sawPicker);
        QVERIFY(frame->is_full());
        QVERIFY(frame->isVisible());
        for (const char *key : {"left", "top", "right", "bottom"})
            QCOMPARE(ModelLocator::Get()->getRecordWindowSize().value(key), 0);
    }

    void selectedRegionIsRecordedAsIs()
    {
        QSignalSpy monitorSwitch(frame.get(), &RedFrame::switch_monitor_signal);
        const QRect picked(monitor.left() + 120, monitor.top() + 90, 400, 300);
        frame->on_select_finish(picked, 0);
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->recordGeometry(), picked);
        QCOMPARE(monitorSwitch.size(), 0);
        frame->on_select_finish(picked, 3);
        QCOMPARE(monitorSwitch.size(), 1);
        QCOMPARE(monitorSwitch.at(0).at(2).toBool(), true);
        // The whole monitor (a cancelled picker) switches full screen on.
        frame->on_select_finish(monitor, 0);
        QVERIFY(frame->is_full());
    }

    void lastRegionStoredAtomicallyOnMove()
    {
        QSignalSpy text(GlobalSignal::g, &GlobalSignal::lastRecordRectChanged);
        showAt(QRect(monitor.left() + 10, monitor.top() + 10, 644, 517));
        frame->move(monitor.left() + 30, monitor.top() + 40);
        QTRY_VERIFY(!text.isEmpty());
        QCOMPARE(text.last().at(0).toString(), QStringLiteral("640x480"));
        // What the move wrote is in the settings file, as a fresh store reads it.
        SettingStore fresh;
        const QJsonObject stored = fresh.getOption(QStringLiteral("record_rect")).toObject();
        QCOMPARE(stored.value("x").toInt(), monitor.left() + 30);
        QCOMPARE(stored.value("y").toInt(), monitor.top() + 40);
        QCOMPARE(stored.value("width").toInt(), roundAway(640 * ratio));
        QCOMPARE(stored.value("height").toInt(), roundAway(480 * ratio));
    }

    void restoreLastRegion()
    {
        const QJsonObject rect{{"x", monitor.left() + 100}, {"y", monitor.top() + 80},
                               {"width", roundAway(600 * ratio)}, {"height", roundAway(400 * ratio)}};
        SettingStore::Obj()->setOption(QStringLiteral("record_rect"), rect);
        emit GlobalSignal::g->lastActionClicked(3);
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->geometry(), QRect(monitor.left() + 100, monitor.top() + 80, 604, 437));
    }

    void restoreOffMonitorFallsBackToOrigin()
    {
        const QJsonObject rect{{"x", monitor.right() + 500}, {"y", 10}, {"width", 300}, {"height", 200}};
        SettingStore::Obj()->setOption(QStringLiteral("record_rect"), rect);
        frame->on_last_action_clicked(0);
        QCOMPARE(frame->pos(), monitor.topLeft());
    }

    void fullScreenAndBack()
    {
        showAt(QRect(monitor.left() + 100, monitor.top() + 100, 600, 400));
        frame->update_last_record_rect();
        frame->form().full_btn->click();
        QVERIFY(frame->is_full());
        QCOMPARE(frame->width(), 406);
        QCOMPARE(frame->height(), 207);
        QCOMPARE(frame->x(), monitor.left() + 100 + (600 - 406) / 2);
        QCOMPARE(frame->form().label_time->text(), QStringLiteral("全屏幕"));
        QVERIFY(frame->form().fixed_btn->isHidden());
        for (const char *key : {"left", "top", "right", "bottom"})
            QCOMPARE(ModelLocator::Get()->getRecordWindowSize().value(key), 0);
        int dw = 0, dh = 0;
        ScreenHelper::get_real_resolution(&dw, &dh, 0);
        QCOMPARE(frame->updateCurrentSizeText(), QStringLiteral("%1 x %2").arg(dw).arg(dh));
        // The time is not shown in full screen.
        emit GlobalSignal::g->recordTimeChanged(65);
        QCOMPARE(frame->form().label_time->text(), QStringLiteral("全屏幕"));
        // Off again restores the last region.
        frame->form().full_btn->click();
        QVERIFY(!frame->is_full());
        QCOMPARE(frame->geometry(), QRect(monitor.left() + 100, monitor.top() + 100, 600, 400));
        QCOMPARE(frame->form().label_time->text(), QStringLiteral("00:00:00"));
    }

    void fullScreenOffWithoutLastRegionStays()
    {
        showAt(QRect(monitor.left() + 100, monitor.top() + 100, 600, 400));
        frame->form().full_btn->setChecked(true);
        SettingStore::Obj()->setOption(QStringLiteral("record_rect"), QJsonObject());
        const QRect strip = frame->geometry();
        frame->form().full_btn->setChecked(false);
        QCOMPARE(frame->geometry(), strip);
    }

    void narrowToolbar()
    {
        showAt(QRect(monitor.left() + 100, monitor.top() + 100, 204, 300));
        const auto &ui = frame->form();
        for (QPushButton *b : {ui.full_btn, ui.pushButton_record, ui.pushButton_snapshot, ui.pushButton_drawing})
            QCOMPARE(b->width(), 20);
        QVERIFY(ui.label_time->isHidden());
        QVERIFY(ui.button_size->text().isEmpty());
        QCOMPARE(ui.button_size->width(), 20);
        // Wide: labelled buttons, time and size text.
        frame->resize(1000, 300);
        QTRY_VERIFY(ui.pushButton_record->width() > 20);
        QVERIFY(!ui.label_time->isHidden());
        QCOMPARE(ui.button_size->text(), QStringLiteral("996 x 263"));
    }

    void narrowToolbarWhileRecording()
    {
        showAt(QRect(monitor.left() + 100, monitor.top() + 100, 204, 300));
        GlobalSignal::g->setRecording(true);
        emit GlobalSignal::g->RecordStartSignal();
        const auto &ui = frame->form();
        QVERIFY(!ui.label_time->isHidden());
        QVERIFY(ui.button_size->isHidden());
        QVERIFY(ui.fixed_btn->isHidden());
        QVERIFY(!ui.pause_btn->isHidden());
        QVERIFY(ui.full_btn->isHidden());
        QCOMPARE(ui.pushButton_record->text(), QStringLiteral("停止"));
        QVERIFY(ui.pushButton_record->isChecked());
        emit GlobalSignal::g->recordTimeChanged(3725);
        QCOMPARE(ui.label_time->text(), QStringLiteral("01:02:05"));
        GlobalSignal::g->setRecording(false);
        emit GlobalSignal::g->RecordCancelSignal();
        QCOMPARE(ui.pushButton_record->text(), QStringLiteral("录制"));
        QVERIFY(!ui.pushButton_record->isChecked());
        QVERIFY(ui.pause_btn->isHidden());
        QCOMPARE(ui.label_time->text(), QStringLiteral("00:00:00"));
    }

    // Every picture the button template names exists, and no picture button
    // of the toolbar is blank, unchecked or checked.
    void toolbarButtonsShowPictures()
    {
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        const auto restore = qScopeGuard([&previous] { QDir::setCurrent(previous); });
        for (const char *name : {"record", "full", "fixed", "pause", "snapshot", "drawing"}) {
            for (const char *state : {"checked", "unchecked"}) {
                for (const char *look : {"", "_hover", "_pressed"}) {
                    const QString file = QStringLiteral("resources/vovizodi/redframe/%1_%2%3.png")
                                             .arg(QLatin1String(name), QLatin1String(state), QLatin1String(look));
                    QVERIFY2(!QImage(file).isNull(), qPrintable(file));
                }
            }
        }
        frame = std::make_unique<RedFrame>();
        showAt(QRect(monitor.left() + 100, monitor.top() + 100, 204, 300));
        const auto &ui = frame->form();
        // A button shows a picture where its pixels differ from its corner's.
        const auto pictured = [this](QPushButton *b) {
            const QImage shot = frame->grab().toImage();
            const QPoint at = b->mapTo(frame.get(), QPoint(0, 0)) * shot.devicePixelRatio();
            const QRect area(at, b->size() * shot.devicePixelRatio());
            const QColor corner = shot.pixelColor(area.topLeft());
            int marked = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    if (std::abs(c.red() - corner.red()) + std::abs(c.green() - corner.green())
                            + std::abs(c.blue() - corner.blue()) > 90)
                        ++marked;
                }
            }
            return marked >= 12;
        };
        const auto check = [&](QPushButton *b) {
            for (const bool checked : {false, true}) {
                if (checked && !b->isCheckable())
                    continue;
                // The look only: the buttons' reactions are tested elsewhere.
                const QSignalBlocker quiet(b);
                b->setChecked(checked);
                QVERIFY2(pictured(b), qPrintable(QStringLiteral("%1 checked=%2").arg(b->objectName()).arg(checked)));
                b->setChecked(false);
            }
        };
        for (QPushButton *b : {ui.full_btn, ui.pushButton_record, ui.pushButton_snapshot, ui.pushButton_drawing,
                               ui.fixed_btn}) {
            QVERIFY(b->isVisible());
            check(b);
        }
        GlobalSignal::g->setRecording(true);
        emit GlobalSignal::g->RecordStartSignal();
        QVERIFY(ui.pause_btn->isVisible());
        check(ui.pause_btn);
        GlobalSignal::g->setRecording(false);
        emit GlobalSignal::g->RecordCancelSignal();
    }

    void recordFiresOnPress()
    {
        showAt(QRect(monitor.left() + 100, monitor.top() + 100, 600, 300));
        QSignalSpy record(frame.get(), &RedFrame::recordSignal);
        QPushButton *button = frame->form().pushButton_record;
        QTest::mousePress(button, Qt::LeftButton);
        QCOMPARE(record.size(), 1);
        QTest::mouseRelease(button, Qt::LeftButton);
        QCOMPARE(record.size(), 1);
        QTest::mouseDClick(button, Qt::LeftButton);
        QCOMPARE(record.size(), 2);
        QVERIFY(!button->isChecked());
    }

    void pauseOnlyWhileRecording()
    {
        showAt(QRect(monitor.left() + 100, monitor.top() + 100, 600, 300));
        QSignalSpy pause(GlobalSignal::g, &GlobalSignal::RecordPauseSignal);
        frame->on_pause_rec_clicked(true);
        QCOMPARE(pause.size(), 0);
        GlobalSignal::g->setRecording(true);
        emit GlobalSignal::g->RecordStartSignal();
        frame->form().pause_btn->click();
        QCOMPARE(pause.size(), 1);
        QVERIFY(frame->form().pause_btn->isChecked());
        QCOMPARE(frame->form().pause_btn->text(), QStringLiteral("继续"));
        GlobalSignal::g->setRecording(false);
        emit GlobalSignal::g->RecordStopSignal();
    }

    void tooltipsNameHotkeys()
    {
        SettingStore *store = SettingStore::Obj();
        store->setOption(QStringLiteral("hotkey_pause"), QJsonObject{{"ctrl", true}, {"shift", true}, {"vcode", 0}});
        frame->refresh_hotkey();
        const QString pauseKey = store->hotkey_data_to_text(QStringLiteral("hotkey_pause"));
        QVERIFY(pauseKey.startsWith(QStringLiteral("Ctrl+Shift+")));
        QCOMPARE(frame->form().pause_btn->toolTip(), QStringLiteral("暂停录制 (%1)").arg(pauseKey));
        KORGlobalVariant::Obj()->drawingBoardVisible = true;
        frame->onDrawingBoardIsVisibleChanged(true);
        QCOMPARE(frame->form().pushButton_drawing->toolTip(), QStringLiteral("退出手写标记 (ESC)"));
        QVERIFY(frame->form().pushButton_drawing->isChecked());
        KORGlobalVariant::Obj()->drawingBoardVisible = false;
        frame->onDrawingBoardIsVisibleChanged(false);
        QCOMPARE(frame->form().pushButton_drawing->toolTip(),
                 QStringLiteral("手写标记 (%1)").arg(store->hotkey_data_to_text(QStringLiteral("hotkey_drawing"))));
    }

    void drawingButtonSendsBoardGeometry()
    {
        const QRect g(monitor.left() + 100, monitor.top() + 100, 600, 300);
        showAt(g);
        QSignalSpy geom(GlobalSignal::g, &GlobalSignal::resetDrawingBoardGeom);
        QSignalSpy clicked(GlobalSignal::g, &GlobalSignal::drawingBoardButtonClicked);
        frame->onDrawingClicked();
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(geom.last().at(0).toRect(), g.adjusted(2, 35, -2, -2));
        QVERIFY(!KORGlobalVariant::Obj()->drawingBoardFullScreen);
    }

    void closeLeavesFullScreenFirst()
    {
        showAt(QRect(monitor.left() + 100, monitor.top() + 100, 600, 300));
        frame->form().full_btn->setChecked(true);
        QSignalSpy closed(frame.get(), &RedFrame::closeRedFrameSignal);
        frame->form().pushButton_close->click();
        QCOMPARE(closed.size(), 1);
        QVERIFY(!frame->is_full());
    }

    void maskFollowsBorder()
    {
        showAt(QRect(monitor.left() + 100, monitor.top() + 100, 600, 300));
        frame->updateMask();
        const QRegion mask = frame->mask();
        QVERIFY(mask.contains(QPoint(300, 10)));  // toolbar
        QVERIFY(mask.contains(QPoint(1, 200)));   // left strip
        QVERIFY(mask.contains(QPoint(598, 200))); // right strip
        QVERIFY(!mask.contains(QPoint(300, 200))); // interior
    }
};

CAPDECK_TEST_MAIN(TestRedFrame)
#include "tst_redframe.moc"
