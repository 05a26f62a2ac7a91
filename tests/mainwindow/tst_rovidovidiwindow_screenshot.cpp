// The main window's screenshots on the engine stand-in, which never writes
// the image itself: the test writes it late or not at all. Requests close
// together give one shot, a file never written gives one failure line, every
// finished shot is reported once, and the buttons of the options page, the
// floating toolbar and the region frame each take a shot.
#include "../recording/fakeengine.h"
#include "logcapture.h"
#include "testmain.h"
#include "testpaths.h"

#include "capturearea/recordmodededicatedcombobox.h"
#include "capturearea/redframe.h"
#include "core/globalsignal.h"
#include "core/settingstore.h"
#include "mainwindow/iconbotton.h"
#include "mainwindow/rovidovidiwindow.h"
#include "mainwindow/vovizodiwidget.h"
#include "media/datacenter.h"
#include "tools/floatwindow.h"
#include "tools/reciprocalwindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <memory>

namespace {
constexpr int kWaitMs = 20000;
constexpr int kGiveUpMs = 3000;
// The window drops requests closer than a second to the last accepted one.
constexpr int kDebounceMs = 1000;

} // namespace

class TestRovidovidiWindowScreenshot : public QObject
{
    Q_OBJECT

    FakeEngine fake;
    std::unique_ptr<CapdeckTest::LogCapture> log;
    RovidovidiWindow *window = nullptr;
    // Since the last request the window accepted.
    QElapsedTimer sinceShot;

    // The paths the engine was asked to write, in order.
    QStringList requestedPaths()
    {
        QStringList paths;
        for (const QString &call : fake.calls("obs_tolvo_get_thumbnail("))
            paths << call.mid(call.indexOf('(') + 1).section(',', 0, 0);
        return paths;
    }
    // Waits out the debounce of the previous shot, then asks through `ask`.
    QString shoot(const std::function<void()> &ask)
    {
        if (sinceShot.isValid() && !QTest::qWaitFor([this] { return sinceShot.elapsed() > kDebounceMs + 50; }, kWaitMs))
            return QString();
        const int before = requestedPaths().size();
        ask();
        sinceShot.start();
        const QStringList paths = requestedPaths();
        return paths.size() == before + 1 ? paths.last() : QString();
    }
    static bool write(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("jpeg") == 4;
    }
    int listed(const QString &path)
    {
        int n = 0;
        for (const MediaItemPtr &item : *DataCenter::Obj()->screenshotList())
            n += DataCenter::resolvedPath("screenshot", item->value("path").toString()) == path ? 1 : 0;
        return n;
    }

private slots:
    void initTestCase()
    {
        log = std::make_unique<CapdeckTest::LogCapture>();
        // A shot whose file stays empty counts as failed after 3 s here.
        qputenv("CAPDECK_SCREENSHOT_GIVE_UP_MS", QByteArray::number(kGiveUpMs));
        QVERIFY2(fake.isLoaded(), qPrintable(fake.error()));
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        const QString root = CapdeckTest::testDir() + "/save";
        QVERIFY(QDir().mkpath(root));
        SettingStore::Obj()->setOption("saveRootPath", root);
        SettingStore::Obj()->setOption("recordLogo", false);
        SettingStore::Obj()->refreshPath();

        // Outputs to take the system sound from: without them the sound-driver
        // tip would wait for an answer at the start.
        fake.setText("obs_tolvo_list_output_audio_device", "{\"device\":[\"Default\",\"Speakers\"]}");
        window = RovidovidiWindow::getInstance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanupTestCase() { log.reset(); }
    void init()
    {
        fake.clearCalls();
        log->clear();
    }

    // The second of two requests 300 ms apart leaves only its log line.
    void requestsCloseTogetherGiveOneShot()
    {
        const QString path = shoot([this] { window->optionsPage()->screenshotBtn->click(); });
        QVERIFY(!path.isEmpty());
        QTest::qWait(300);
        window->onScreenshotClicked();
        QCOMPARE(requestedPaths(), QStringList{path});
        QCOMPARE(log->count("请勿频繁操作"), 1);
        // At the recording size, best quality.
        int width = 0;
        int height = 0;
        window->getRecordSize(&width, &height);
        QVERIFY(width > 0 && height > 0);
        QVERIFY2(fake.calls().contains(QString("obs_tolvo_get_thumbnail(%1,%2,%3,100)").arg(path).arg(width).arg(height)),
                 qPrintable(fake.calls("obs_tolvo_get_thumbnail").join("|")));
        QTRY_COMPARE_WITH_TIMEOUT(log->count("截图失败"), 1, kWaitMs);
    }

    // A file never written: one failure line, not before the wait for a slow
    // engine has passed, no library item and nothing on the bus.
    void fileNeverWritten()
    {
        QSignalSpy added(GlobalSignal::g, &GlobalSignal::PhotoFileAddSignal);
        QElapsedTimer clock;
        clock.start();
        const QString path = shoot([this] { window->onScreenshotClicked(); });
        QVERIFY(!path.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(log->count("截图失败"), 1, kWaitMs);
        QVERIFY(clock.elapsed() >= kGiveUpMs);
        QTest::qWait(300);
        QCOMPARE(log->count("截图失败"), 1);
        QCOMPARE(added.count(), 0);
        QCOMPARE(listed(path), 0);
        // The empty file that held the name for the shot is gone with it.
        QVERIFY(!QFileInfo::exists(path));
    }

    // A busy engine writes the file a second after the request: the shot is
    // listed and reported, not dropped as failed.
    void fileWrittenLate()
    {
        QSignalSpy added(GlobalSignal::g, &GlobalSignal::PhotoFileAddSignal);
        const QString path = shoot([this] { window->onScreenshotClicked(); });
        QVERIFY(!path.isEmpty());
        QTest::qWait(1000);
        QVERIFY(write(path));
        QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, kWaitMs);
        QCOMPARE(added.at(0).at(0).toString(), path);
        QCOMPARE(log->count("截图失败"), 0);
        QCOMPARE(listed(path), 1);
    }

    // Files written after the request returned (as the real engine does):
    // each shot listed and reported on the bus once, with its own path.
    void lateFilesReportedOnce()
    {
        QSignalSpy added(GlobalSignal::g, &GlobalSignal::PhotoFileAddSignal);
        QStringList paths;
        for (int i = 0; i < 2; ++i) {
            const QString path = shoot([this] { window->onScreenshotClicked(); });
            QVERIFY(!path.isEmpty());
            QVERIFY(write(path));
            paths << path;
        }
        QTRY_COMPARE_WITH_TIMEOUT(added.count(), 2, kWaitMs);
        QTest::qWait(300);
        QCOMPARE(added.count(), 2);
        QCOMPARE(added.at(0).at(0).toString(), paths.at(0));
        QCOMPARE(added.at(1).at(0).toString(), paths.at(1));
        // Listed at the check, once each.
        for (const QString &path : paths) {
            QCOMPARE(log->count(path), 0);
            QCOMPARE(listed(path), 1);
        }
    }

    // Each of the window's screenshot buttons takes one shot.
    void buttonsTakeAShot_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("options page") << "options page";
        QTest::newRow("floating toolbar") << "floating toolbar";
        QTest::newRow("region frame") << "region frame";
    }
    void buttonsTakeAShot()
    {
        QFETCH(QString, button);
        QAbstractButton *target = nullptr;
        if (button == "options page") {
            target = window->optionsPage()->screenshotBtn;
        } else if (button == "floating toolbar") {
            FloatWindow *toolbar = window->floatingToolbar();
            QVERIFY(toolbar);
            target = toolbar->findChild<QToolButton *>("screen_btn");
        } else {
            window->optionsPage()->modeComboBox->setCurrentIndex(1);
            QVERIFY(window->regionFrame());
            target = window->regionFrame()->findChild<QPushButton *>("pushButton_snapshot");
        }
        QVERIFY(target);
        const QString path = shoot([target] { target->click(); });
        QVERIFY2(!path.isEmpty(), qPrintable(button));
        QVERIFY(path.startsWith(SettingStore::Obj()->getScreenshotPath() + "/screenshot_"));
        QVERIFY(path.endsWith(".jpg"));
        window->optionsPage()->modeComboBox->setCurrentIndex(0);
    }
};

CAPDECK_TEST_MAIN(TestRovidovidiWindowScreenshot)
#include "tst_rovidovidiwindow_screenshot.moc"
