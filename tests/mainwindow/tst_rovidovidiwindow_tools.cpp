// The main window launching the on-screen tools on the engine stand-in, on a
// display of its own with xcompmgr started and stopped there: the drawing
// board's area and its three ways in, refusals (camera and audio modes, no
// compositor) that change no flag and no mark, the zoom view's modal run, the
// teleprompter's first place and the exclusion calls, the floating toolbar's
// cycle and the subtitle viewer.
#include "../recording/fakeengine.h"
#include "logcapture.h"
#include "testcompositor.h"
#include "testmain.h"
#include "testpaths.h"

#include "core/globalsignal.h"
#include "core/info.h"
#include "core/korglobalvariant.h"
#include "core/modellocator.h"
#include "core/settingstore.h"
#include "mainwindow/iconbotton.h"
#include "mainwindow/rovidovidiwindow.h"
#include "mainwindow/vovizodiwidget.h"
#include "media/datacenter.h"
#include "services/screenhelper.h"
#include "subtitles/subtitleviewdialog.h"
#include "tools/drawingboard.h"
#include "tools/floatwindow.h"
#include "tools/teleprompterdialog.h"
#include "tools/zoomdrawingboard.h"
#include "widgets/korwarningdialog.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace {
constexpr int kWaitMs = 10000;
enum { DockDrawingBoard = 3 };

void closeWarnings()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<KORWarningDialog *>(w) && w->isVisible())
            w->close();
}

// Runs `act` on the modal dialog of type T once it is up.
template<typename T>
void onModal(const std::function<void(T *)> &act)
{
    auto *timer = new QTimer;
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, [timer, act]() {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(dialog);
        }
    });
    timer->start();
}
} // namespace

class TestRovidovidiWindowTools : public QObject
{
    Q_OBJECT

    FakeEngine fake;
    CapdeckTest::TestCompositor compositor;
    std::unique_ptr<CapdeckTest::LogCapture> log;
    RovidovidiWindow *window = nullptr;
    QTemporaryDir dir;

    QAction *dockBoardAction() const
    {
        for (QAction *a : window->dockMenuForTest()->actions())
            if (a->data().toInt() == DockDrawingBoard)
                return a;
        return nullptr;
    }
    void closeBoard()
    {
        if (DrawingBoard *board = window->drawingBoardForTest(); board && board->isVisible()) {
            emit GlobalSignal::g->hideDrawingBoard();
            QTRY_VERIFY_WITH_TIMEOUT(!board->isVisible(), kWaitMs);
        }
        emit GlobalSignal::g->drawingBoardIsVisibleChanged(false);
    }

private slots:
    void initTestCase()
    {
        log = std::make_unique<CapdeckTest::LogCapture>();
        QVERIFY2(fake.isLoaded(), qPrintable(fake.error()));
        QVERIFY(dir.isValid());
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        SettingStore::Obj()->setOption("saveRootPath", dir.path());
        SettingStore::Obj()->setOption("recordLogo", false);
        SettingStore::Obj()->refreshPath();
        qputenv("CAPDECK_ZOOM_EXIT_DELAY_MS", "100");
        QVERIFY(CapdeckTest::TestCompositor::waitFor(false));
        // A system sound source, so that no sound tip blocks the start.
        fake.setText("obs_tolvo_list_output_audio_device", "{\"device\":[\"Default\",\"Speakers\"]}");

        window = RovidovidiWindow::getInstance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanupTestCase()
    {
        compositor.stop();
        log.reset();
    }
    void init()
    {
        fake.clearCalls();
        log->clear();
    }
    void cleanup()
    {
        closeWarnings();
        GlobalSignal::g->setRecording(false);
    }

    void boardAreaByMode()
    {
        window->onRecordModeComboxIndexChanged(0);
        window->onSwitchRecordType(false);
        QCOMPARE(window->drawingBoardArea(), ScreenHelper::get_screen_geom(GlobalSignal::g->screenIndex));
        window->onSwitchRecordType(true);
        const QRect region(120, 80, 640, 360);
        emit GlobalSignal::g->resetDrawingBoardGeom(region);
        QCOMPARE(window->drawingBoardArea(), region);
        window->onSwitchRecordType(false);
    }

    void refusedWithoutCompositor_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("whole screen, no compositor") << 0;
        QTest::newRow("camera") << 2;
        QTest::newRow("audio") << 3;
        QTest::newRow("game") << -3;
    }
    void refusedWithoutCompositor()
    {
        QFETCH(int, mode);
        window->onRecordModeComboxIndexChanged(mode);
        QSignalSpy visible(GlobalSignal::g, &GlobalSignal::drawingBoardIsVisibleChanged);
        emit GlobalSignal::g->showDrawingBoard();
        window->onDrawingBoardButtonClicked();
        QAction *mark = dockBoardAction();
        QVERIFY(mark);
        mark->trigger();
        QVERIFY(!mark->isChecked());
        QTest::qWait(100);
        QCOMPARE(visible.size(), 0);
        QVERIFY(!KORGlobalVariant::Obj()->drawingBoardVisible);
        QVERIFY(!window->drawingBoardForTest() || !window->drawingBoardForTest()->isVisible());
        window->onRecordModeComboxIndexChanged(0);
    }

    void zoomOutsideRecordingDoesNothing()
    {
        QSignalSpy state(GlobalSignal::g, &GlobalSignal::zoomStateChanged);
        window->onZoomClicked();
        QVERIFY(!window->activeZoomView());
        QCOMPARE(state.size(), 0);
    }

    // The zoom key pressed twice: the second request closes the running view.
    void zoomTwiceOpensAndCloses()
    {
        window->onRecordModeComboxIndexChanged(0);
        GlobalSignal::g->setRecording(true);
        QSignalSpy state(GlobalSignal::g, &GlobalSignal::zoomStateChanged);
        ZoomDrawingBoard *seen = nullptr;
        QRect geometry;
        onModal<ZoomDrawingBoard>([&](ZoomDrawingBoard *view) {
            seen = view;
            geometry = view->geometry();
            QCOMPARE(window->activeZoomView(), view);
            view->animation()->setDuration(50);
            window->onZoomClicked();
        });
        window->floatingToolbar()->zoomSignal();
        QVERIFY(seen);
        QVERIFY(!window->activeZoomView());
        QCOMPARE(geometry, ScreenHelper::get_screen_geom(window->currentMonitorId()));
        QCOMPARE(state.size(), 2);
        QCOMPARE(state.at(0).at(0).toBool(), true);
        QCOMPARE(state.at(1).at(0).toBool(), false);
    }

    void teleprompterFirstPlace()
    {
        TeleprompterDialog *t = window->teleprompter();
        QVERIFY(t && !t->isVisible());
        window->move(200, 30);
        QTRY_COMPARE(window->frameGeometry().topLeft(), QPoint(200, 30));
        window->optionsPage()->teleprompterBtn->click();
        QVERIFY(t->isVisible());
        QCOMPARE(t->pos(), QPoint(200 + (window->frameGeometry().width() - t->width()) / 2, 0));
        // The dock command hides it; its next showing keeps the user's place.
        window->onTeleprompterButtonClicked();
        QVERIFY(!t->isVisible());
        t->move(300, 400);
        window->onTeleprompterButtonClicked();
        QVERIFY(t->isVisible());
        QCOMPARE(t->pos(), QPoint(300, 400));
        // Disabling its button hides it.
        window->optionsPage()->teleprompterBtn->setEnabled(false);
        QVERIFY(!t->isVisible());
        window->optionsPage()->teleprompterBtn->setEnabled(true);
    }

    void exclusionFollowsTeleprompter_data()
    {
        QTest::addColumn<bool>("hide");
        QTest::newRow("kept out") << true;
        QTest::newRow("let in") << false;
    }
    void exclusionFollowsTeleprompter()
    {
        QFETCH(bool, hide);
        window->teleprompter()->setDisplayAffinity(hide);
        const QString call = QStringLiteral("obs_tolvo_exclude_from_capture(ptr,%1)").arg(hide ? "true" : "false");
        // The teleprompter's own call, then the main window and the toolbar.
        QCOMPARE(fake.calls("obs_tolvo_exclude_from_capture"), (QStringList{call, call, call}));
    }

    void toolbarCycle()
    {
        SettingStore::Obj()->setOption("suspension", 0);
        const QString texts[] = {QStringLiteral("悬浮窗(开)"), QStringLiteral("悬浮窗(关)"),
                                 QStringLiteral("悬浮窗(自动)")};
        for (int i = 0; i < 3; ++i) {
            window->optionsPage()->floatWindowBtn->click();
            const int expected = (i + 1) % 3;
            QCOMPARE(SettingStore::Obj()->getOption("suspension").toInt(), expected);
            QCOMPARE(window->floatingToolbar()->displayMode(), expected);
            QCOMPARE(window->floatingToolbar()->autoDockEnabled(), expected == 0);
            QCOMPARE(window->optionsPage()->floatWindowBtn->text(), texts[i]);
        }
    }

    void subtitleViewer_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("add");
        QTest::addColumn<bool>("started");
        QTest::newRow("add, row 2") << 2 << true << true;
        QTest::newRow("save, row 2") << 2 << false << false;
        QTest::newRow("add, row -1") << -1 << true << false;
    }
    void subtitleViewer()
    {
        QFETCH(int, row);
        QFETCH(bool, add);
        QFETCH(bool, started);
        const QString file = dir.filePath("take.srt");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("1\n00:00:00,000 --> 00:00:01,000\nhello\n");
        }
        MediaItemList *videos = DataCenter::Obj()->videoList();
        while (videos->size() < 3)
            videos->append(MediaItemPtr::create(MediaItem{{"path", dir.filePath("take.mp4")}}));
        QSignalSpy job(GlobalSignal::g, &GlobalSignal::addSubtitleToVideoByIndex);
        QString shown;
        onModal<SubtitleViewDialog>([&](SubtitleViewDialog *d) {
            shown = d->form().plainTextEditContent->toPlainText();
            (add ? d->form().pushButtonAddSubtitleToVideo : d->form().pushButtonOk)->click();
        });
        // The file list takes the add choice: its view was never told of
        // these entries, so it has no such row and says so.
        SettingStore::Obj()->setOption(QStringLiteral("hasTipUsingAddSubtitle"), true);
        QStringList told;
        if (started)
            onModal<KORWarningDialog>([&](KORWarningDialog *d) {
                for (QLabel *label : d->findChildren<QLabel *>())
                    told << label->text();
                d->onOk();
            });
        emit GlobalSignal::g->editSubtitle(row, file);
        QVERIFY(shown.contains("hello"));
        if (started) {
            QTRY_COMPARE_WITH_TIMEOUT(job.size(), 1, 10000);
            QCOMPARE(job.at(0).at(0).toInt(), row);
            QVERIFY2(told.contains(QStringLiteral("视频文件或字幕文件已丢失")), qPrintable(told.join('|')));
        } else {
            QTest::qWait(100);
            QCOMPARE(job.size(), 0);
        }
    }

    void subtitleViewerOpensNothing_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file") << 1 << "gone.srt" << "no subtitle file";
        QTest::newRow("row gone") << 50 << "take.srt" << "no video at row";
    }
    void subtitleViewerOpensNothing()
    {
        QFETCH(int, row);
        QFETCH(QString, file);
        QFETCH(QString, reason);
        QSignalSpy job(GlobalSignal::g, &GlobalSignal::addSubtitleToVideoByIndex);
        // The viewer of the case before may still be on its way out.
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 10000);
        window->onEditSubtitle(row, dir.filePath(file));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(log->count("RovidovidiWindow::onEditSubtitle skip: " + reason), 1);
        QTest::qWait(50);
        QCOMPARE(job.size(), 0);
    }

    void startCompositor() { QVERIFY2(compositor.start(), "xcompmgr did not start"); }

    // The hotkey selects the pen, the button lets the mouse through and keeps
    // the main window active, the dock command toggles and marks.
    void boardWays()
    {
        window->onRecordModeComboxIndexChanged(0);
        window->onSwitchRecordType(false);
        QSignalSpy visible(GlobalSignal::g, &GlobalSignal::drawingBoardIsVisibleChanged);

        emit GlobalSignal::g->showDrawingBoard();
        DrawingBoard *board = window->drawingBoardForTest();
        QVERIFY(board && board->isVisible());
        QCOMPARE(board->drawType(), int(Info::DRAW_PEN));
        QCOMPARE(board->geometry(), window->drawingBoardArea());
        QVERIFY(KORGlobalVariant::Obj()->drawingBoardVisible);
        QCOMPARE(visible.size(), 1);
        closeBoard();

        window->optionsPage()->drawingBtn->click();
        QVERIFY(board->isVisible());
        QCOMPARE(board->drawType(), int(Info::DRAW_MOUSE));
        QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), kWaitMs);
        closeBoard();

        QAction *mark = dockBoardAction();
        mark->trigger();
        QVERIFY(board->isVisible());
        QVERIFY(mark->isChecked());
        QCOMPARE(board->drawType(), int(Info::DRAW_PEN));
        mark->trigger();
        QVERIFY(!mark->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(!board->isVisible(), kWaitMs);
        emit window->dockMenuForTest()->aboutToShow();
        QVERIFY(!mark->isChecked());
    }
};

CAPDECK_TEST_MAIN(TestRovidovidiWindowTools)
#include "tst_rovidovidiwindow_tools.moc"
