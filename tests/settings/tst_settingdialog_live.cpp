// The settings dialog's live page with the main window on the engine
// stand-in: Apply on another tab leaves the live pair alone; on the live tab
// every answer of the live check (both fields empty, one empty, an unchanged
// pair, a pair changed during a live stream) and of the test stream (a
// connection, a reconnect at once, each failure code, a failure before the
// verdict, no answer at all); results with no test of the dialog; the tab the
// settings button chooses in every language; the key in no log line.
#include "../mainwindow/modaldriver.h"
#include "../recording/fakeengine.h"
#include "logcapture.h"
#include "settingdialogprobe.h"
#include "testmain.h"
#include "testpaths.h"

#include "core/globalsignal.h"
#include "core/settingstore.h"
#include "main/installtranslation.h"
#include "mainwindow/rovidovidiwindow.h"
#include "settings/broadcastsetting.h"
#include "settings/settingdialog.h"
#include "widgets/progressdlg.h"

#include <QComboBox>
#include <QDir>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>

#include <memory>

namespace {
constexpr int kWaitMs = 20000;
const char *const kStoredUrl = "rtmp://127.0.0.1:1935/live";
const char *const kStoredKey = "sk-stored-7a41";
// Users paste keys into the address too.
const char *const kNewUrl = "rtmp://127.0.0.1:1936/app/sk-pasted-93c2";
const char *const kNewKey = "sk-new-0e58";
const char *const kBadAddress = "无效的直播rtmp地址或直播码";
const char *const kNoNetwork = "无网络连接";
} // namespace

class TestSettingDialogLive : public QObject
{
    Q_OBJECT

    FakeEngine fake;
    std::unique_ptr<CapdeckTest::LogCapture> log;
    RovidovidiWindow *window = nullptr;
    SettingDialog *dialog = nullptr;
    QTabWidget *tabs = nullptr;
    QLineEdit *urlEdit = nullptr;
    QLineEdit *keyEdit = nullptr;

    static QString text(const char *source) { return SettingDialogProbe::text(source); }
    static QString stored(const char *option) { return SettingDialogProbe::stored(option); }
    static QJsonObject settingsFile() { return SettingDialogProbe::settingsFile(); }
    QPushButton *button(const char *source) const { return SettingDialogProbe::button(dialog, source); }
    ProgressDlg *box() const { return SettingDialogProbe::box(dialog); }
    bool busy() const { return SettingDialogProbe::busy(dialog); }
    bool result(const char *message) const { return SettingDialogProbe::result(dialog) == text(message); }
    bool noBox() const { return !box() || !box()->isVisible(); }
    bool windowIdle() const
    {
        return !GlobalSignal::g->hasLiving() && !(window->liveDialog() && window->liveDialog()->isVisible());
    }

    // A result code as the status thread delivers it, handled now with
    // what its handling queued in turn (calls posted while posted calls
    // run wait for the next pass).
    static void deliver(int code)
    {
        emit GlobalSignal::g->streamingConnectedSignal(code);
        runQueuedCalls();
    }
    static void runQueuedCalls()
    {
        for (int pass = 0; pass < 2; ++pass)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
    void openOn(const char *tab)
    {
        window->onSettingBtnClick();
        dialog->setCurrentTab(text(tab));
        QVERIFY(dialog->isVisible());
    }
    // A changed pair applied, and the test's time limit passed without an
    // answer: "no network", the stop asked for, the stream not yet ended.
    void endATestByItsTimeLimit()
    {
        openOn("直播");
        urlEdit->setText(kNewUrl);
        keyEdit->setText(kNewKey);
        button("应用")->click();
        QVERIFY(busy());
        QTRY_VERIFY_WITH_TIMEOUT(result(kNoNetwork), kWaitMs);
        QCOMPARE(fake.calls("obs_tolvo_stop_streaming").size(), 1);
        QVERIFY(dialog->streamTesting);
    }
    void storePair(const QString &url, const QString &key)
    {
        SettingStore::Obj()->setOption("streamUrl", url);
        SettingStore::Obj()->setOption("streamKey", key);
        QVERIFY(SettingStore::Obj()->saveOption(true));
    }

private slots:
    void initTestCase()
    {
        log = std::make_unique<CapdeckTest::LogCapture>();
        QVERIFY2(fake.isLoaded(), qPrintable(fake.error()));
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        const QString language = qEnvironmentVariable("CAPDECK_TEST_LANGUAGE");
        if (!language.isEmpty())
            installTranslation(qApp, language);
        const QString root = CapdeckTest::testDir() + "/save";
        QVERIFY(QDir().mkpath(root));
        SettingStore *store = SettingStore::Obj();
        store->setOption("saveRootPath", root);
        store->setOption("recordLogo", false);
        store->setOption("reciprocal", false);
        store->setOption("hotkeySound", false);
        store->refreshPath();
        // Outputs to take the system sound from: without them the sound-driver
        // tip would wait for an answer at the start.
        fake.setText("obs_tolvo_list_output_audio_device", "{\"device\":[\"Default\",\"Speakers\"]}");

        window = RovidovidiWindow::getInstance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        dialog = window->settingsDialog();
        tabs = dialog->findChild<QTabWidget *>();
        urlEdit = dialog->findChild<QLineEdit *>("url_lineEdit");
        keyEdit = dialog->findChild<QLineEdit *>("key_lineEdit");
        QVERIFY(tabs && urlEdit && keyEdit);
        QVERIFY(dialog->findChild<BroadcastSetting *>());
    }

    void init()
    {
        storePair(kStoredUrl, kStoredKey);
        fake.clearCalls();
        QVERIFY(!dialog->streamTesting);
        QVERIFY(windowIdle());
    }

    void cleanup()
    {
        if (box())
            box()->hide();
        if (window->liveDialog())
            window->liveDialog()->hide();
        dialog->hide();
        if (GlobalSignal::g->hasLiving()) {
            window->_stop_stream(false);
            deliver(2);
        }
        // Whatever test stream a failed case left behind ends here.
        QTRY_VERIFY_WITH_TIMEOUT(!busy(), kWaitMs);
        if (dialog->streamTesting)
            deliver(2);
        QVERIFY(!dialog->streamTesting);
        if (box())
            box()->hide();
    }

    void cleanupTestCase()
    {
        const QString lines = log->lines().join('\n');
        for (const char *secret : {kStoredKey, kNewKey, "sk-pasted-93c2"})
            QVERIFY2(!lines.contains(QLatin1String(secret)), secret);
        log.reset();
    }

    // Edits of the live fields stay in the fields when Apply is pressed on
    // another tab; the other options are written and announced.
    void applyOnAnotherTabLeavesTheLivePair()
    {
        QSignalSpy changed(SettingStore::Obj(), &SettingStore::settingChangeSignal);
        openOn("直播");
        QCOMPARE(urlEdit->text(), QString(kStoredUrl));
        QCOMPARE(keyEdit->text(), QString(kStoredKey));
        urlEdit->setText(kNewUrl);
        keyEdit->setText(kNewKey);
        dialog->setCurrentTab(text("功能"));
        auto *format = dialog->findChild<QComboBox *>("comboBox_videoformat");
        format->setCurrentIndex(format->findText("mkv"));
        button("应用")->click();
        QVERIFY(dialog->isVisible());
        QCOMPARE(changed.count(), 1);
        QVERIFY(fake.calls("obs_tolvo_start_streaming").isEmpty());
        QCOMPARE(stored("streamUrl"), QString(kStoredUrl));
        QCOMPARE(stored("streamKey"), QString(kStoredKey));
        QCOMPARE(settingsFile().value("video_format").toString(), QString(".mkv"));
        QCOMPARE(settingsFile().value("streamUrl").toString(), QString(kStoredUrl));
        QCOMPARE(urlEdit->text(), QString(kNewUrl));

        // OK on another tab closes without a test; the next opening shows
        // the stored pair again.
        button("确定")->click();
        QVERIFY(!dialog->isVisible());
        QVERIFY(fake.calls("obs_tolvo_start_streaming").isEmpty());
        openOn("直播");
        QCOMPARE(urlEdit->text(), QString(kStoredUrl));
        QCOMPARE(keyEdit->text(), QString(kStoredKey));
        SettingStore::Obj()->setOption("video_format", ".mp4");
    }

    // Apply or OK on the live tab. `codes` are the engine's results after
    // the test started; a tested row without codes waits for the time limit.
    void liveTab_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<bool>("tested");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("storedUrl");
        QTest::addColumn<QString>("storedKey");
        QTest::addColumn<bool>("staysOpen");
        const QString url(kNewUrl), key(kNewKey), oldUrl(kStoredUrl), oldKey(kStoredKey);
        const QString bad(kBadAddress), noNet(kNoNetwork), ok("确定"), apply("应用");
        QTest::newRow("both empty") << "" << "" << ok << QList<int>{} << false << "" << "" << "" << false;
        QTest::newRow("address only") << url << "" << ok << QList<int>{} << false << bad << oldUrl << oldKey << true;
        QTest::newRow("key only") << "" << key << ok << QList<int>{} << false << bad << oldUrl << oldKey << true;
        QTest::newRow("unchanged") << oldUrl << oldKey << ok << QList<int>{} << false << "" << oldUrl << oldKey << false;
        QTest::newRow("connects, OK") << url << key << ok << QList<int>{0} << true << "" << url << key << false;
        QTest::newRow("connects, Apply") << url << key << apply << QList<int>{0} << true << "" << url << key << true;
        QTest::newRow("only the key changed") << oldUrl << key << ok << QList<int>{0} << true << "" << oldUrl << key
                                              << false;
        QTest::newRow("blanks count") << " " + url << key + " " << ok << QList<int>{0} << true << "" << " " + url
                                      << key + " " << false;
        QTest::newRow("stop codes pass") << url << key << ok << QList<int>{1, 2, 0} << true << "" << url << key
                                         << false;
        QTest::newRow("reconnects at once") << url << key << ok << QList<int>{0, 0} << true << bad << oldUrl << oldKey
                                            << true;
        QTest::newRow("bad path") << url << key << ok << QList<int>{-1} << true << bad << oldUrl << oldKey << true;
        QTest::newRow("broken") << url << key << ok << QList<int>{-2} << true << noNet << oldUrl << oldKey << true;
        QTest::newRow("connect failed") << url << key << apply << QList<int>{-3} << true << noNet << oldUrl << oldKey
                                        << true;
        QTest::newRow("other error") << url << key << ok << QList<int>{-4} << true << bad << oldUrl << oldKey << true;
        QTest::newRow("fails before the verdict") << url << key << ok << QList<int>{0, -2} << true << noNet << oldUrl
                                                  << oldKey << true;
        QTest::newRow("no answer") << url << key << ok << QList<int>{} << true << noNet << oldUrl << oldKey << true;
    }

    void liveTab()
    {
        QFETCH(QString, url);
        QFETCH(QString, key);
        QFETCH(QString, press);
        QFETCH(QList<int>, codes);
        QFETCH(bool, tested);
        QFETCH(QString, message);
        QFETCH(bool, staysOpen);
        QSignalSpy changed(SettingStore::Obj(), &SettingStore::settingChangeSignal);
        openOn("直播");
        urlEdit->setText(url);
        keyEdit->setText(key);
        button(press.toUtf8().constData())->click();
        // The other pages were saved in any case.
        QCOMPARE(changed.count(), 1);

        if (tested) {
            QCOMPARE(fake.calls("obs_tolvo_start_streaming").size(), 1);
            QCOMPARE(fake.calls("obs_tolvo_config_stream_settings"),
                     QStringList() << QString("obs_tolvo_config_stream_settings(%1,%2,0,,)").arg(url, key));
            QVERIFY(dialog->streamTesting);
            QVERIFY(busy());
            QVERIFY(box()->isModal());
            QVERIFY(dialog->isVisible());
            for (int code : std::as_const(codes))
                deliver(code);
            QTRY_VERIFY_WITH_TIMEOUT(!busy(), kWaitMs);
            // Every end of a test stops its stream, once.
            QCOMPARE(fake.calls("obs_tolvo_stop_streaming").size(), 1);
            // The main window ignores the test stream's codes until the
            // engine has reported its end: at once after a code that ends
            // the output, else with the stop's codes.
            const bool outputEnded = !codes.isEmpty() && QList<int>{-1, -3, -4}.contains(codes.last());
            runQueuedCalls();
            QCOMPARE(dialog->streamTesting, !outputEnded);
            deliver(1);
            deliver(2);
            QVERIFY(!dialog->streamTesting);
        } else {
            QVERIFY(fake.calls("obs_tolvo_start_streaming").isEmpty());
            QVERIFY(!dialog->streamTesting);
        }
        if (message.isEmpty())
            QVERIFY(noBox());
        else
            QCOMPARE(SettingDialogProbe::result(dialog), text(message.toUtf8().constData()));
        QCOMPARE(dialog->isVisible(), staysOpen);
        QTEST(stored("streamUrl"), "storedUrl");
        QTEST(stored("streamKey"), "storedKey");
        // The address in the file, the key only in the credential store.
        QTEST(settingsFile().value("streamUrl").toString(), "storedUrl");
        QCOMPARE(settingsFile().value("streamKey").toString(), QString());
        // The test never touched the main window's live state.
        QVERIFY(windowIdle());
        QCOMPARE(window->liveConnections(), -1);
    }

    // The results through the real status thread: the stand-in's stream
    // states become the codes the dialog reads.
    void resultsThroughTheStatusThread_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("storedUrl");
        QTest::newRow("started") << 2 << "" << kNewUrl;
        QTest::newRow("connect failed") << 11 << kNoNetwork << kStoredUrl;
        QTest::newRow("bad path") << 12 << kBadAddress << kStoredUrl;
    }

    void resultsThroughTheStatusThread()
    {
        QFETCH(int, state);
        QFETCH(QString, message);
        openOn("直播");
        urlEdit->setText(kNewUrl);
        keyEdit->setText(kNewKey);
        button("应用")->click();
        QVERIFY(busy());
        fake.pushStreamState(state);
        QTRY_VERIFY_WITH_TIMEOUT(!busy(), kWaitMs);
        QCOMPARE(fake.calls("obs_tolvo_stop_streaming").size(), 1);
        // A failed output has ended; a connected one ends with the engine's
        // report of the stop.
        if (message.isEmpty())
            fake.pushStreamState(5);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->streamTesting, kWaitMs);
        QCOMPARE(fake.pendingStreamStates(), 0);
        QTEST(stored("streamUrl"), "storedUrl");
        if (message.isEmpty())
            QVERIFY(noBox());
        else
            QVERIFY(result(message.toUtf8().constData()));
        QVERIFY(windowIdle());
    }

    // A pair typed before a live stream started and applied while it runs:
    // no test, nothing of it stored, OK closes; the fields are locked until
    // the stream ends.
    void pairChangedDuringALiveStream()
    {
        openOn("直播");
        urlEdit->setText(kNewUrl);
        keyEdit->setText(kNewKey);
        window->onLiveBtnClick();
        deliver(0);
        QVERIFY(GlobalSignal::g->hasLiving());
        QCOMPARE(fake.calls("obs_tolvo_start_streaming").size(), 1);
        QVERIFY(!urlEdit->isEnabled());
        QVERIFY(!keyEdit->isEnabled());

        button("确定")->click();
        QVERIFY(!dialog->isVisible());
        QVERIFY(noBox());
        QCOMPARE(fake.calls("obs_tolvo_start_streaming").size(), 1);
        QCOMPARE(stored("streamUrl"), QString(kStoredUrl));
        QCOMPARE(stored("streamKey"), QString(kStoredKey));

        ModalDriver driver;
        window->_stop_stream(false);
        deliver(2);
        QVERIFY(!GlobalSignal::g->hasLiving());
        QVERIFY(urlEdit->isEnabled());
        QVERIFY(keyEdit->isEnabled());
    }

    // Results while no test of the dialog runs change nothing in it, shown
    // or hidden; the main window handles them.
    void resultsWithoutATest_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("shown") << true;
        QTest::newRow("hidden") << false;
    }

    void resultsWithoutATest()
    {
        QFETCH(bool, shown);
        if (shown)
            openOn("直播");
        ModalDriver driver;
        for (int code : {0, 0, -1, -2, -3, -4, 1, 2})
            deliver(code);
        QTest::qWait(200);
        QVERIFY(!dialog->streamTesting);
        QVERIFY(noBox());
        QCOMPARE(dialog->isVisible(), shown);
        // The main window shows its own result box only while the dialog is hidden.
        QCOMPARE(window->liveDialog() && window->liveDialog()->isVisible(), !shown);
        QVERIFY(fake.calls("obs_tolvo_start_streaming").isEmpty());
        QCOMPARE(stored("streamUrl"), QString(kStoredUrl));
    }

    // A test whose dialog is hidden meanwhile reads no result; its time limit
    // still ends it, and its stream.
    void hiddenDuringATest()
    {
        openOn("直播");
        urlEdit->setText(kNewUrl);
        keyEdit->setText(kNewKey);
        button("应用")->click();
        QVERIFY(busy());
        box()->hide();
        dialog->hide();
        deliver(0);
        QTest::qWait(200);
        QVERIFY(dialog->streamTesting);
        QVERIFY(fake.calls("obs_tolvo_stop_streaming").isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(fake.calls("obs_tolvo_stop_streaming").size(), 1, kWaitMs);
        deliver(2);
        QVERIFY(!dialog->streamTesting);
        QCOMPARE(stored("streamUrl"), QString(kStoredUrl));
        QVERIFY(windowIdle());
    }

    // A test ended by its time limit while its stream still connects (libobs
    // cannot stop a connecting output): the stream stays the dialog's until
    // the engine reports its end, a late connection is stopped at once, and
    // the main window never takes any of its codes for its own.
    void lateConnectionIsStopped()
    {
        endATestByItsTimeLimit();
        deliver(0);
        QCOMPARE(fake.calls("obs_tolvo_stop_streaming").size(), 2);
        QVERIFY(dialog->streamTesting);
        deliver(1);
        deliver(2);
        QVERIFY(!dialog->streamTesting);
        QVERIFY(windowIdle());
        QCOMPARE(window->liveConnections(), -1);
        QCOMPARE(stored("streamUrl"), QString(kStoredUrl));
    }

    // A new test asked for meanwhile starts once that stream has ended, and
    // reads only its own stream's codes.
    void nextTestWaitsForTheLastStream()
    {
        endATestByItsTimeLimit();
        box()->hide();
        urlEdit->setText(QString(kNewUrl) + "2");
        button("应用")->click();
        QVERIFY(busy());
        QCOMPARE(fake.calls("obs_tolvo_start_streaming").size(), 1);
        deliver(0); // the last stream's late connection: stopped, not counted
        QCOMPARE(fake.calls("obs_tolvo_stop_streaming").size(), 2);
        QVERIFY(busy());
        deliver(-3); // its end
        QCOMPARE(fake.calls("obs_tolvo_start_streaming").size(), 2);
        QCOMPARE(fake.calls("obs_tolvo_config_stream_settings").last(),
                 QString("obs_tolvo_config_stream_settings(%1,%2,0,,)").arg(QString(kNewUrl) + "2", kNewKey));
        deliver(0);
        QTRY_VERIFY_WITH_TIMEOUT(!busy(), kWaitMs);
        QCOMPARE(stored("streamUrl"), QString(kNewUrl) + "2");
        deliver(2);
        QVERIFY(!dialog->streamTesting);
        QVERIFY(windowIdle());
    }

    // A stream that never reports its end is given up after a while; a live
    // start of the main window takes the stream's codes over at once.
    void streamGivenUp_data()
    {
        QTest::addColumn<bool>("liveStart");
        QTest::newRow("no end reported") << false;
        QTest::newRow("main window goes live") << true;
    }

    void streamGivenUp()
    {
        QFETCH(bool, liveStart);
        endATestByItsTimeLimit();
        box()->hide();
        dialog->hide();
        if (liveStart) {
            window->onLiveBtnClick();
            runQueuedCalls();
            QVERIFY(!dialog->streamTesting);
            deliver(0);
            QVERIFY(GlobalSignal::g->hasLiving());
            QCOMPARE(window->liveConnections(), 0);
        } else {
            QTest::qWait(500);
            QVERIFY(dialog->streamTesting);
            QTRY_VERIFY_WITH_TIMEOUT(!dialog->streamTesting, kWaitMs);
            QVERIFY(!log->linesWith("did not report its end").isEmpty());
            QVERIFY(windowIdle());
        }
    }

    // The settings button opens the record tab, and the live command the
    // live tab, in every language (run once more under a translation).
    void settingsButtonChoosesTheRecordTab()
    {
        window->showLiveSettingTab();
        QCOMPARE(tabs->currentIndex(), 4);
        dialog->hide();
        window->onSettingBtnClick();
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->tabText(0), text("录制"));
    }
};

CAPDECK_TEST_MAIN(TestSettingDialogLive)
#include "tst_settingdialog_live.moc"
