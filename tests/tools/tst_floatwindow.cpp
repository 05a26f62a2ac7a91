// The floating recording toolbar and the countdown window on a screen of
// their own: the start sequence in each display mode, the countdown's ticks,
// placement and cancel by hotkey, the single result, tooltips with the
// configured hotkeys and the toolbar's widths.

#include "capturearea/redframe.h"
#include "core/globalsignal.h"
#include "core/korglobalvariant.h"
#include "core/settingstore.h"
#include "services/platformcompositing.h"
#include "services/screenhelper.h"
#include "testmain.h"
#include "testpaths.h"
#include "tools/floatwindow.h"
#include "tools/reciprocalwindow.h"

#include <QDir>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>

#include <memory>

// Stands in for the main window: the toolbar calls hide_home by name.
class FakeMainWindow : public QWidget
{
    Q_OBJECT
public:
    int hideHomeCalls = 0;
public slots:
    void hide_home() { ++hideHomeCalls; }
};

class TestFloatWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeMainWindow> mainWindow;
    std::unique_ptr<FloatWindow> toolbar;
    QRect area;

    void setCountdown(int seconds)
    {
        SettingStore::Obj()->setOption(QStringLiteral("recordCountdown"), seconds);
    }

private slots:
    void initTestCase()
    {
        // The buttons' pictures are named relative to Contents.
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        SettingStore::Obj()->setOption(QStringLiteral("hotkey_stop"),
                                       QJsonObject{{"ctrl", true}, {"alt", true}, {"vcode", 1}});
        SettingStore::Obj()->setOption(QStringLiteral("hotkey_pause"),
                                       QJsonObject{{"shift", true}, {"vcode", 2}});
    }

    void init()
    {
        GlobalSignal::g->screenIndex = 0;
        GlobalSignal::g->setRecording(false);
        KORGlobalVariant::Obj()->drawingBoardVisible = false;
        area = QGuiApplication::primaryScreen()->availableGeometry();
        mainWindow = std::make_unique<FakeMainWindow>();
        toolbar = std::make_unique<FloatWindow>(mainWindow.get());
        toolbar->set_action_time(500);
    }

    void cleanup()
    {
        toolbar.reset();
        mainWindow.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void form()
    {
        QCOMPARE(toolbar->size(), QSize(461, 70));
        QCOMPARE(toolbar->form().time_lb->text(), QStringLiteral("00:00:00"));
        QCOMPARE(toolbar->form().stop_btn->property("state").toString(), QStringLiteral("dialog_record_stop"));
        QCOMPARE(toolbar->form().drawing_btn->property("state").toString(), QStringLiteral("dialog_record_drawing"));
        QVERIFY(toolbar->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(toolbar->parent() == nullptr);
    }

    void updateTimeIgnoresEmpty()
    {
        toolbar->update_time(QStringLiteral("00:01:02"));
        toolbar->update_time(QString());
        QCOMPARE(toolbar->form().time_lb->text(), QStringLiteral("00:01:02"));
    }

    void widthFollowsDrawingButton()
    {
        toolbar->setCanShowDrawingBoard(false);
        QCOMPARE(toolbar->width(), 420);
        QCOMPARE(toolbar->form().widget->width(), 420);
        QVERIFY(toolbar->form().drawing_btn->isHidden());
        QVERIFY(!toolbar->form().drawing_btn->isEnabled());
        toolbar->setCanShowDrawingBoard(true);
        QCOMPARE(toolbar->width(), 461);
        QVERIFY(!toolbar->form().drawing_btn->isHidden());
        QCOMPARE(toolbar->height(), 70);
    }

    void tooltipsNameConfiguredHotkeys()
    {
        SettingStore *store = SettingStore::Obj();
        const QString stop = store->hotkey_data_to_text(QStringLiteral("hotkey_stop"));
        const QString pause = store->hotkey_data_to_text(QStringLiteral("hotkey_pause"));
        QVERIFY(stop.startsWith(QStringLiteral("Ctrl+Alt+")));
        emit store->settingChangeSignal();
        QCOMPARE(toolbar->form().stop_btn->toolTip(), QStringLiteral("停止 (%1)").arg(stop));
        QCOMPARE(toolbar->form().pause_btn->toolTip(), QStringLiteral("暂停录制 (%1)").arg(pause));
        toolbar->form().pause_btn->setChecked(true);
        QCOMPARE(toolbar->form().pause_btn->toolTip(), QStringLiteral("继续录制 (%1)").arg(pause));
        emit GlobalSignal::g->zoomStateChanged(true);
        QVERIFY(toolbar->form().zoom_btn->toolTip().startsWith(QStringLiteral("退出放大 (")));
        KORGlobalVariant::Obj()->drawingBoardVisible = true;
        emit GlobalSignal::g->drawingBoardIsVisibleChanged(true);
        QCOMPARE(toolbar->form().drawing_btn->toolTip(), QStringLiteral("退出手写标记 (ESC)"));
    }

    void pauseOnlyWhileRecording()
    {
        QSignalSpy pause(GlobalSignal::g, &GlobalSignal::RecordPauseSignal);
        toolbar->form().pause_btn->click();
        QCOMPARE(pause.size(), 0);
        GlobalSignal::g->setRecording(true);
        toolbar->form().pause_btn->click();
        QCOMPARE(pause.size(), 1);
        GlobalSignal::g->setRecording(false);
    }

    void startWithoutCountdown_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("auto-dock") << 0;
        QTest::newRow("expanded") << 1;
        QTest::newRow("hidden") << 2;
    }

    void startWithoutCountdown()
    {
        QFETCH(int, mode);
        QSignalSpy result(toolbar.get(), &FloatWindow::reciprocalDialogResultSignal);
        QCOMPARE(toolbar->start_reciprocal(nullptr, false, mode, true), 0);
        QCOMPARE(result.size(), 1);
        QCOMPARE(result.at(0).at(0).toInt(), 0);
        QCOMPARE(mainWindow->hideHomeCalls, 1);
        QVERIFY(!toolbar->is_reciprocal());
        const QRect m = ScreenHelper::get_screen_geom(0);
        if (mode == 2) {
            QVERIFY(toolbar->isHidden());
            return;
        }
        QVERIFY(toolbar->isVisible());
        QVERIFY(toolbar->isEnabled());
        if (mode == 0) {
            // Docked at once, without animation, into a strip at the right edge.
            QVERIFY(toolbar->isDocked());
            QCOMPARE(toolbar->geometry(), QRect(area.right() - 9, m.top() + 35, 10, 70));
            QVERIFY(toolbar->autoDockEnabled());
        } else {
            QVERIFY(!toolbar->isDocked());
            QCOMPARE(toolbar->pos(), QPoint(m.right() - 460, m.top() + 35));
            QVERIFY(!toolbar->autoDockEnabled());
        }
    }

    void translucentOnlyWithCompositor()
    {
        toolbar->start_reciprocal(nullptr, false, 1, true);
        QCOMPARE(toolbar->testAttribute(Qt::WA_TranslucentBackground),
                 PlatformCompositing::isCompositingManagerRunning());
    }

    void countdownRunsOutThenDocks()
    {
        setCountdown(2);
        QSignalSpy result(toolbar.get(), &FloatWindow::reciprocalDialogResultSignal);
        toolbar->start_reciprocal(nullptr, true, 0, true);
        ReciprocalWindow *countdown = toolbar->countdownWindow();
        QVERIFY(countdown);
        QTRY_VERIFY(countdown->isVisible());
        QCOMPARE(countdown->form().label->text(), QStringLiteral("2"));
        // During the countdown the toolbar is shown, expanded and disabled.
        QVERIFY(toolbar->isVisible());
        QVERIFY(!toolbar->isEnabled());
        QVERIFY(toolbar->is_reciprocal());
        QTRY_COMPARE_WITH_TIMEOUT(countdown->form().label->text(), QStringLiteral("1"), 5000);
        QVERIFY(result.isEmpty());
        QVERIFY(result.wait(5000));
        QCOMPARE(result.at(0).at(0).toInt(), 0);
        QVERIFY(!toolbar->is_reciprocal());
        QVERIFY(toolbar->isEnabled());
        QVERIFY(toolbar->isDocked());
        QVERIFY(!toolbar->countdownWindow());
    }

    void countdownCancelledByHotkey_data()
    {
        QTest::addColumn<bool>("stopKey");
        QTest::newRow("stop hotkey") << true;
        QTest::newRow("cancel hotkey") << false;
    }

    void countdownCancelledByHotkey()
    {
        QFETCH(bool, stopKey);
        setCountdown(3);
        QSignalSpy result(toolbar.get(), &FloatWindow::reciprocalDialogResultSignal);
        QSignalSpy shown(GlobalSignal::g, &GlobalSignal::showRovidovidiSignal);
        toolbar->start_reciprocal(nullptr, true, 1, true);
        QPointer<ReciprocalWindow> countdown = toolbar->countdownWindow();
        QTRY_VERIFY(countdown && countdown->isVisible());
        if (stopKey)
            emit GlobalSignal::g->HotkeyRecordStopSignal();
        else
            emit GlobalSignal::g->HotkeyRecordCancelSignal();
        QCOMPARE(result.size(), 1);
        QCOMPARE(result.at(0).at(0).toInt(), 1);
        QVERIFY(toolbar->isHidden());
        QVERIFY(toolbar->isEnabled());
        QVERIFY(!toolbar->is_reciprocal());
        QCOMPARE(shown.size(), 1);
        // The window goes away and never counts on.
        QTRY_VERIFY(countdown.isNull());
        QTest::qWait(1500);
        QCOMPARE(result.size(), 1);
    }

    void countdownLength_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("3") << 3 << 3;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("0 reads as 1") << 0 << 1;
        QTest::newRow("negative reads as 1") << -4 << 1;
    }

    void countdownLength()
    {
        QFETCH(int, stored);
        QFETCH(int, shown);
        setCountdown(stored);
        ReciprocalWindow window(nullptr);
        QCOMPARE(window.count(), shown);
        QCOMPARE(window.form().label->text(), QString::number(shown));
        if (shown != 1)
            return;
        // A count of one ends at the first tick.
        QSignalSpy result(&window, &ReciprocalWindow::reciprocalDialogResultSignal);
        window.show();
        QVERIFY(result.wait(5000));
        QCOMPARE(result.at(0).at(0).toInt(), 0);
        QCOMPARE(window.form().label->text(), QStringLiteral("0"));
        QVERIFY(window.isHidden());
    }

    void oneResultOnly()
    {
        // Counted out first: a late hotkey does not cancel the started recording.
        setCountdown(1);
        {
            ReciprocalWindow window(nullptr);
            QSignalSpy result(&window, &ReciprocalWindow::reciprocalDialogResultSignal);
            QSignalSpy cancel(&window, &ReciprocalWindow::reciprocalCancelSignal);
            window.show();
            QVERIFY(result.wait(5000));
            emit GlobalSignal::g->HotkeyRecordStopSignal();
            window.on_timeout();
            QCOMPARE(result.size(), 1);
            QCOMPARE(cancel.size(), 0);
        }
        // Cancelled first: a late tick does not start it.
        {
            ReciprocalWindow window(nullptr);
            QSignalSpy result(&window, &ReciprocalWindow::reciprocalDialogResultSignal);
            QSignalSpy stop(&window, &ReciprocalWindow::reciprocalStopSignal);
            window.show();
            window.hotkey();
            window.on_timeout();
            window.hotkey();
            QCOMPARE(result.size(), 1);
            QCOMPARE(result.at(0).at(0).toInt(), 1);
            QCOMPARE(stop.size(), 0);
        }
    }

    void placement_data()
    {
        QTest::addColumn<QString>("frameState");
        QTest::newRow("no frame") << "none";
        QTest::newRow("hidden frame") << "hidden";
        QTest::newRow("full-screen frame") << "full";
        QTest::newRow("visible frame partly off screen") << "visible";
    }

    void placement()
    {
        QFETCH(QString, frameState);
        setCountdown(3);
        std::unique_ptr<RedFrame> frame;
        if (frameState != "none") {
            frame = std::make_unique<RedFrame>();
            frame->setGeometry(-100, 50, 500, 400);
            if (frameState != "hidden") {
                frame->show();
                QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
                frame->setGeometry(-100, 50, 500, 400);
                QTRY_COMPARE(frame->pos(), QPoint(-100, 50));
            }
            if (frameState == "full")
                frame->form().full_btn->setChecked(true);
        }
        ReciprocalWindow window(frame.get());
        window.show();
        // 283 x 283 unless the hint lines need more.
        const int w = window.width();
        const int h = window.height();
        QVERIFY(w >= 283 && h >= 283);
        if (frameState == "visible") {
            QCOMPARE(window.pos(), QPoint(-100 + (500 - w) / 2, 50 + (400 - h) / 2));
        } else {
            const QRect m = ScreenHelper::get_screen_geom(0);
            QCOMPARE(window.pos(), QPoint(m.x() + (m.width() - w) / 2, m.y() + (m.height() - h) / 2));
        }
        window.hotkey();
    }

    void hintsShowConfiguredHotkeys()
    {
        ReciprocalWindow window(nullptr);
        SettingStore *store = SettingStore::Obj();
        QCOMPARE(window.form().label_2->text(),
                 store->hotkey_data_to_text(QStringLiteral("hotkey_stop")) + QStringLiteral("结束录制"));
        QVERIFY(window.form().label_2->text().startsWith(QStringLiteral("Ctrl+Alt+")));
        QVERIFY(window.form().label_4->text().startsWith(store->hotkey_data_to_text(QStringLiteral("hotkey_pause"))
                                                         + QStringLiteral("暂停录制，")));
        QVERIFY(window.form().label_3->text().contains(QStringLiteral("快速截屏，")));
        QVERIFY(!window.form().label_2->text().contains(QStringLiteral("F12")));
    }
};

CAPDECK_TEST_MAIN(TestFloatWindow)
#include "tst_floatwindow.moc"
