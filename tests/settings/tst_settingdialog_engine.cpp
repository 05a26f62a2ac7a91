// The live page's test stream with the real engine and the main window, on
// RTMP peers of 127.0.0.1: an ffmpeg receiver that takes any key; nginx with
// its RTMP module, whose publish check asks the fake service server, which
// accepts one key; a port nobody listens on; and a server that takes the
// connection and never answers (the test's time limit, shortened). A good
// pair is stored after the verdict (the address in the settings file, the
// key only in the credential store) and its stream stopped; every failure
// ends in its message with nothing stored and the stream stopped. The key is
// in no log line, the program's or the engine's.
#include "serviceserver/fakeserviceserver.h"
#include "logcapture.h"
#include "rtmpreceiver.h"
#include "secrettool.h"
#include "settingdialogprobe.h"
#include "testmain.h"
#include "testmedia.h"
#include "testpaths.h"

#include "core/credentialstore.h"
#include "core/globalsignal.h"
#include "core/settingstore.h"
#include "mainwindow/rovidovidiwindow.h"
#include "settings/settingdialog.h"
#include "widgets/progressdlg.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace {
constexpr int kWaitMs = 60000;
const char *const kNginx = "/usr/sbin/nginx";
const char *const kRtmpModule = "/usr/lib/nginx/modules/ngx_rtmp_module.so";
// The one key the fake service lets nginx take.
const char *const kGoodKey = "sk-good-41d7a2";
const char *const kRefusedKey = "sk-refused-8c03e9";
const char *const kAnyKey = "sk-any-5f20b6";
const char *const kBadAddress = "无效的直播rtmp地址或直播码";
const char *const kNoNetwork = "无网络连接";
} // namespace

class TestSettingDialogEngine : public QObject
{
    Q_OBJECT

    std::unique_ptr<CapdeckTest::LogCapture> log;
    CapdeckFake::ServiceServer service;
    QProcess nginx;
    quint16 nginxPort = 0;
    RovidovidiWindow *window = nullptr;
    SettingDialog *dialog = nullptr;
    QLineEdit *urlEdit = nullptr;
    QLineEdit *keyEdit = nullptr;
    QElapsedTimer clock;
    qint64 testEnded = 0;

    static QString text(const char *source) { return SettingDialogProbe::text(source); }
    static QString stored(const char *option) { return SettingDialogProbe::stored(option); }
    static QJsonObject settingsFile() { return SettingDialogProbe::settingsFile(); }
    static QString keyInCredentialStore()
    {
        const QString item = QFileInfo(SettingStore::Obj()->_getSettingsFilename()).fileName() + "/streamKey";
        return CapdeckTest::secretToolLookup(CredentialStore::defaultServiceName(), item);
    }

    QPushButton *button(const char *source) const { return SettingDialogProbe::button(dialog, source); }
    ProgressDlg *box() const { return SettingDialogProbe::box(dialog); }
    bool busy() const { return SettingDialogProbe::busy(dialog); }
    QString boxText() const { return SettingDialogProbe::result(dialog); }
    bool windowIdle() const
    {
        return !GlobalSignal::g->hasLiving() && !(window->liveDialog() && window->liveDialog()->isVisible());
    }

    // The pair typed on the live tab and applied; waits for the test's end,
    // then for its stream's.
    void tryPair(const QString &url, const QString &key, const char *press)
    {
        window->showLiveSettingTab();
        QVERIFY(dialog->isVisible());
        urlEdit->setText(url);
        keyEdit->setText(key);
        button(press)->click();
        QVERIFY(dialog->streamTesting);
        QVERIFY(busy());
        QTRY_VERIFY_WITH_TIMEOUT(!busy(), kWaitMs);
        testEnded = clock.elapsed();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->streamTesting, kWaitMs);
    }
    void expectNothingStored()
    {
        QCOMPARE(stored("streamUrl"), QString());
        QCOMPARE(stored("streamKey"), QString());
        QCOMPARE(settingsFile().value("streamUrl").toString(), QString());
        QCOMPARE(keyInCredentialStore(), QString());
    }
    void expectStored(const QString &url, const QString &key)
    {
        QCOMPARE(stored("streamUrl"), url);
        QCOMPARE(stored("streamKey"), key);
        QCOMPARE(settingsFile().value("streamUrl").toString(), url);
        QCOMPARE(settingsFile().value("streamKey").toString(), QString());
        QCOMPARE(keyInCredentialStore(), key);
    }
    // No test stream left behind: the engine takes the next configuration,
    // and the main window never took the test's results for its own.
    void expectEngineIdle()
    {
        QTest::qWait(1000);
        QVERIFY(windowIdle());
        QVERIFY(!CapdeckTest::engineLogs().contains("can not config service on streaming"));
    }

    bool startNginx()
    {
        nginxPort = CapdeckTest::freeLocalPort();
        const QString dir = CapdeckTest::testDir() + "/nginx";
        QDir().mkpath(dir + "/logs");
        QFile conf(dir + "/nginx.conf");
        if (!conf.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        // One process in the foreground, everything under the test's folder;
        // the publish check and its end are asked of the fake service.
        conf.write(QString("load_module %1;\n"
                           "daemon off;\n"
                           "master_process off;\n"
                           "pid %2/nginx.pid;\n"
                           "error_log %2/logs/error.log info;\n"
                           "events { worker_connections 64; }\n"
                           "rtmp {\n"
                           "  server {\n"
                           "    listen 127.0.0.1:%3;\n"
                           "    application live {\n"
                           "      live on;\n"
                           "      record off;\n"
                           "      on_publish %4;\n"
                           "      on_publish_done %5;\n"
                           "    }\n"
                           "  }\n"
                           "}\n")
                       .arg(QString::fromLatin1(kRtmpModule), dir)
                       .arg(nginxPort)
                       .arg(service.url("/publish").toString(), service.url("/publish_done").toString())
                       .toUtf8());
        conf.close();
        nginx.setProcessChannelMode(QProcess::ForwardedChannels);
        nginx.start(QString::fromLatin1(kNginx), {"-p", dir, "-c", dir + "/nginx.conf", "-e", dir + "/logs/error.log"});
        if (!nginx.waitForStarted(30000))
            return false;
        return QTest::qWaitFor([this] { return CapdeckTest::listeningOnLocalPort(nginxPort); }, 30000);
    }

private slots:
    void initTestCase()
    {
        log = std::make_unique<CapdeckTest::LogCapture>();
        QVERIFY2(QFileInfo::exists(kNginx) && QFileInfo::exists(kRtmpModule),
                 "nginx with its RTMP module (Debian: nginx, libnginx-mod-rtmp) is not installed");
        QVERIFY(SettingDialogProbe::prepareEngineRun());

        QVERIFY2(service.start(), qPrintable(service.errorText()));
        // nginx asks with the stream's name as "name"; any answer but 2xx refuses.
        service.setHandler("/publish", [](const CapdeckFake::Request &request) {
            // nginx reads each answer up to the end of the connection.
            return (request.formValue("name") == QLatin1String(kGoodKey) ? CapdeckFake::Reply::text("ok")
                                                                          : CapdeckFake::Reply::text("no", 403))
                .withClose();
        });
        service.setReply("/publish_done", CapdeckFake::Reply::text("ok").withClose());
        QVERIFY(startNginx());

        SettingStore *store = SettingStore::Obj();
        store->setOption("streamUrl", QString());
        store->setOption("streamKey", QString());
        QVERIFY(store->saveOption(true));

        window = RovidovidiWindow::getInstance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        dialog = window->settingsDialog();
        urlEdit = dialog->findChild<QLineEdit *>("url_lineEdit");
        keyEdit = dialog->findChild<QLineEdit *>("key_lineEdit");
        QVERIFY(urlEdit && keyEdit);
    }

    void init() { QVERIFY(windowIdle()); }

    void cleanup()
    {
        if (box())
            box()->hide();
        dialog->hide();
    }

    void cleanupTestCase()
    {
        const QString lines = log->lines().join('\n');
        const QString engine = CapdeckTest::engineLogs();
        QVERIFY(!engine.isEmpty());
        for (const char *key : {kGoodKey, kRefusedKey, kAnyKey}) {
            QVERIFY2(!lines.contains(QLatin1String(key)), key);
            QVERIFY2(!engine.contains(QLatin1String(key)), key);
        }
        log.reset();
        window->closeCap();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        nginx.kill();
        nginx.waitForFinished(10000);
    }

    // Each failure first, while nothing is stored: its message, nothing
    // stored, no stream left.
    void failures_data()
    {
        QTest::addColumn<QString>("peer");
        QTest::addColumn<QString>("message");
        QTest::newRow("closed port") << "closed" << kNoNetwork;
        // nginx closes the connection when its publish check refuses: libobs
        // reports OBS_OUTPUT_INVALID_STREAM, which the engine turns into its
        // state 13, code -4.
        QTest::newRow("refused key") << "nginx" << kBadAddress;
        QTest::newRow("no answer") << "silent" << kNoNetwork;
    }

    void failures()
    {
        QFETCH(QString, peer);
        QFETCH(QString, message);
        QTcpServer silent;
        QList<QTcpSocket *> held;
        quint16 port = CapdeckTest::freeLocalPort();
        if (peer == "nginx") {
            port = nginxPort;
        } else if (peer == "silent") {
            QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
            port = silent.serverPort();
            connect(&silent, &QTcpServer::newConnection, &silent, [&] { held << silent.nextPendingConnection(); });
        }
        service.clearRequests();
        clock.start();
        tryPair(QString("rtmp://127.0.0.1:%1/live").arg(port), kRefusedKey, "确定");
        qInfo("TestSettingDialogEngine: the %s test ended after %lld ms, its stream after %lld ms", qPrintable(peer),
              testEnded, clock.elapsed());
        QCOMPARE(boxText(), message);
        QVERIFY(dialog->isVisible());
        expectNothingStored();
        if (peer == "nginx") {
            QCOMPARE(service.requestCount("/publish"), 1);
            QCOMPARE(service.requests("/publish").first().formValue("name"), QString(kRefusedKey));
        }
        if (peer == "silent") {
            QVERIFY(!held.isEmpty());
            // The time limit, not libobs's own 30 s, ended the test.
            QVERIFY2(testEnded < 20000, qPrintable(QString::number(testEnded)));
        }
        expectEngineIdle();
    }

    // The receiver that takes any key: OK stores the pair, hides the dialog
    // and stops the test stream, which ends the receiver.
    void anyKeyStoredByOk()
    {
        const quint16 port = CapdeckTest::freeLocalPort();
        QProcess receiver;
        QVERIFY(CapdeckTest::startRtmpReceiver(receiver, port, "live", CapdeckTest::testDir() + "/any-key.flv"));
        const QString url = QString("rtmp://127.0.0.1:%1/live").arg(port);
        tryPair(url, kAnyKey, "确定");
        QVERIFY2(!dialog->isVisible(), qPrintable(boxText()));
        QCOMPARE(boxText(), QString());
        expectStored(url, kAnyKey);
        QTRY_VERIFY_WITH_TIMEOUT(receiver.state() == QProcess::NotRunning, kWaitMs);
        expectEngineIdle();
    }

    // nginx takes the one key its check accepts: Apply stores it and keeps
    // the dialog open; the stream ends, as nginx reports.
    void acceptedKeyStoredByApply()
    {
        service.clearRequests();
        const QString url = QString("rtmp://127.0.0.1:%1/live").arg(nginxPort);
        tryPair(url, kGoodKey, "应用");
        QVERIFY(dialog->isVisible());
        QCOMPARE(boxText(), QString());
        expectStored(url, kGoodKey);
        QCOMPARE(service.requestCount("/publish"), 1);
        QTRY_VERIFY_WITH_TIMEOUT(service.requestCount("/publish_done") == 1, kWaitMs);
        expectEngineIdle();
    }
};

CAPDECK_TEST_MAIN(TestSettingDialogEngine)
#include "tst_settingdialog_engine.moc"
