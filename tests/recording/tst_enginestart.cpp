// The real engine started on a thread of its own while the GUI thread goes
// on, as the program starts it while its window is built: calls made
// meanwhile, from the GUI thread and from another thread, wait for the start
// and get the started engine's answers; the engine's Qt objects then live on
// the GUI thread (a preview built afterwards is watched, its timer parks the
// idle canvas, a take records); a shut-down right after the start waits for
// it.
#include "core/globalsignal.h"
#include "core/info.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "recording/obstolvo.h"
#include "recording/obsvovizodi.h"
#include "recording/recordpreview.h"
#include "testmain.h"
#include "testmedia.h"
#include "testpaths.h"
#include "testwaits.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>

#include <atomic>
#include <memory>
#include <thread>

namespace {
// What a call made before the start would leave in its outs.
constexpr int kUntouched = -7;

QSize primaryScreenSize() { return QGuiApplication::primaryScreen()->geometry().size(); }

int count(const QString &text, const QString &line) { return int(text.count(line)); }
} // namespace

class EngineStartTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        OBSTolvo::setLibraryPath(CapdeckTest::engineLibraryPath());
        QVERIFY(QFileInfo::exists(CapdeckTest::engineLibraryPath()));
        // Objects made on the starting thread and left there would say so.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("different thread|another thread")));
    }

    void callsWaitForTheStart()
    {
        std::atomic<bool> preparedElsewhere{false};
        const std::thread::id gui = std::this_thread::get_id();
        OBSTolvo::startupInBackground([&](OBSTolvo *bridge) {
            preparedElsewhere = std::this_thread::get_id() != gui;
            // A call of the starting thread itself must not wait for itself.
            bridge->config_crashrpt_info("appName", "vovizodi");
        });
        QVERIFY(OBSTolvo::startedInBackground());

        // Another thread asks at the same time, as the status poller may.
        int otherCx = kUntouched, otherCy = kUntouched;
        std::thread other([&] { OBSTolvo::get()->get_monitor_size(&otherCx, &otherCy); });
        int cx = kUntouched, cy = kUntouched;
        OBSTolvo::get()->get_monitor_size(&cx, &cy);
        other.join();
        QVERIFY(preparedElsewhere);
        QCOMPARE(QSize(cx, cy), primaryScreenSize());
        QCOMPARE(QSize(otherCx, otherCy), primaryScreenSize());

        // Nothing starts twice: a second early start and the recorder's own
        // start only wait for the first.
        OBSTolvo::startupInBackground(nullptr);
        OBSTolvo::get()->startup();
        const QString log = CapdeckTest::engineLogs();
        QCOMPARE(count(log, QStringLiteral("====AppStartup done====")), 1);
        QVERIFY2(!log.contains(QLatin1String("Couldn't create OBS")), qPrintable(log.right(3000)));
    }

    // A preview built after the early start, as the main window builds it:
    // the engine's timer fires on the GUI thread's event loop and its canvas
    // watcher sees the preview's window there (hidden, the idle canvas is
    // parked), and a take records.
    void previewAndTakeAfterTheStart()
    {
        const QString videoFolder = CapdeckTest::testDir() + QStringLiteral("/save/video");
        KORInfo::USER_VIDEO_PATH = videoFolder;
        SettingStore::Obj()->setOption(QStringLiteral("saveRootPath"), CapdeckTest::testDir() + QStringLiteral("/save"));
        SettingStore::Obj()->setOption(QStringLiteral("recordLogo"), false);

        auto window = std::make_unique<QWidget>();
        window->resize(500, 400);
        auto *preview = new RecordPreview(window.get());
        preview->resize(Info::Get()->PREVIEW_WIDTH, Info::Get()->PREVIEW_HEIGHT);
        OBSVovizodi *controller = preview->controller();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(controller->get_obs_record_state(), 0);

        window->hide();
        QVERIFY2(CapdeckTest::pumpUntil(
                     [] { return CapdeckTest::engineLogs().contains(QLatin1String("CanvasActivity::park")); }, 15000,
                     50, 0),
                 qPrintable(CapdeckTest::engineLogs().right(3000)));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        QSignalSpy finished(GlobalSignal::g, &GlobalSignal::RecordVideoStopSignal);
        controller->start();
        QVERIFY2(CapdeckTest::pumpUntil([&] { return controller->get_obs_record_state() == 2; }, 30000, 20, 0),
                 qPrintable(CapdeckTest::engineLogs().right(3000)));
        const QString path = controller->get_output_file_name();
        CapdeckTest::pumpUntil([] { return false; }, 1500, 20, 0);
        controller->stop();
        QCOMPARE(finished.size(), 1);
        QVERIFY2(CapdeckTest::codecsOf(CapdeckTest::probe(path)).contains(QLatin1String("h264")), qPrintable(path));

        preview->close();
        QCOMPARE(OBSTolvo::get()->get_record_state(), -1);
    }

    // A quit while the engine is still starting: the shut-down waits for the
    // start, then ends the engine.
    void shutdownRightAfterTheStart()
    {
        OBSTolvo::startupInBackground(nullptr);
        OBSTolvo::get()->shutdown();
        QCOMPARE(OBSTolvo::get()->get_record_state(), -1);
        const QString log = CapdeckTest::engineLogs();
        const qsizetype started = log.indexOf(QLatin1String("====AppStartup done===="));
        QVERIFY2(started >= 0, qPrintable(log.right(3000)));
        QVERIFY2(log.indexOf(QLatin1String("===AppShutdown==="), started) > started, qPrintable(log.right(3000)));
    }
};

CAPDECK_TEST_MAIN(EngineStartTest)

#include "tst_enginestart.moc"
