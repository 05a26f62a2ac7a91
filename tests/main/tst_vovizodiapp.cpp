// The application object in a process of its own: the modal-window count, the
// click reports (to the statistics service in the normal mode, to the host in
// the embedded mode) and the clipboard's attribution key.

#include "../online/statisticstestsupport.h"
#include "logcapture.h"

#include "../mainwindow/modaldriver.h"
#include "widgets/macsystemsoundtipdialog.h"
#include "testmain.h"
#include "testpaths.h"

#include "core/api.h"
#include "core/globalsignal.h"
#include "core/korglobalvariant.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "mainwindow/rovidovidiwindow.h"
#include "online/statisticsconfig.h"
#include "serviceserver/fakeserviceserver.h"
#include "services/localsockethelper.h"

#include <QDir>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include <memory>
#include <vector>

using CapdeckFake::Request;
using CapdeckFake::ServiceServer;

namespace {

const QString kOperationsPath = QStringLiteral("/api/events/push");

VovizodiApp *vApp()
{
    return VovizodiApp::current();
}

using Report = QPair<QString, QString>; // event, page_no

} // namespace

class TestVovizodiApp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void startUpRanOnce();
    void modalWindowCount();
    void clickReportsReachTheService();
    void replacedButtonAtTheSameAddressReports();
    void tolvoKeyFromClipboard_data();
    void tolvoKeyFromClipboard();
    void instanceTextsRaiseTheirSignals_data();
    void instanceTextsRaiseTheirSignals();
    void embeddedReportsGoToTheHostOnly();

private:
    // Every click report uploaded so far, in upload order.
    QList<Report> uploadedReports();
    bool waitForReport(const Report &report, int timeoutMs = 30000);

    ServiceServer m_server;
    std::unique_ptr<CapdeckTest::LogCapture> log;
};

void TestVovizodiApp::initTestCase()
{
    QVERIFY(vApp());
    // The program's pictures are named relative to Contents, its working
    // folder.
    QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
    log = std::make_unique<CapdeckTest::LogCapture>();
    QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
    m_server.setFallbackReply(CapdeckFake::Reply::text("ok"));
    m_server.exportServiceBase();
    API::loadDefaults();
    // Batches leave a moment after each click instead of every five minutes.
    qputenv(StatisticsConfig::BatchIntervalEnv, "300");
    KORInfo::IS_TOLVO = false;
    // A user who has seen the tutorial: its modal player would wait over the
    // window after the launch-time login.
    SettingStore::Obj()->setOption(QStringLiteral("_isShowedGuidemap"), true);
    // No engine runs here: a fresh user's source takes the system sound, and
    // with no output to take it from the system-sound tip comes once the
    // window shows, without a modal loop holding the start.
    ModalDriver tips;
    vApp()->init();
    MacSystemSoundTipDialog *tip = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((tip = shownWindow<MacSystemSoundTipDialog>()) != nullptr, 10000);
    QVERIFY(labelTextsOf(tip).contains(QStringLiteral("没有声音服务响应！")));
    QVERIFY2(!tips.sawText(QStringLiteral("没有声音服务响应！")), qPrintable(tips.seen.join(QLatin1Char('|'))));
    tip->okButton()->click();
    // Without a signed-in user the launch's login step ends in the login
    // window, which is closed here too.
    QTRY_VERIFY_WITH_TIMEOUT(tips.sawWindowOf("KORLoginRegister"), 30000);
}

void TestVovizodiApp::cleanupTestCase()
{
    const QStringList failed = log->failedPictures();
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QLatin1Char('\n'))));
}

QList<Report> TestVovizodiApp::uploadedReports()
{
    QList<Report> reports;
    for (const Request &request : m_server.requests(kOperationsPath)) {
        QString problem;
        QByteArray body = request.body;
        if (!body.startsWith("param="))
            continue;
        const QJsonDocument document = StatisticsTest::decodePayload(body.mid(6), &problem);
        const QJsonArray records = document.isObject() ? QJsonArray{document.object()} : document.array();
        for (const QJsonValue &value : records) {
            const QJsonObject record = value.toObject();
            reports.append({record.value(QStringLiteral("event")).toString(),
                            record.value(QStringLiteral("page_no")).toString()});
        }
    }
    return reports;
}

bool TestVovizodiApp::waitForReport(const Report &report, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (uploadedReports().contains(report))
            return true;
        QTest::qWait(50);
    }
    return false;
}

void TestVovizodiApp::startUpRanOnce()
{
    // The first start is marked in memory, to be saved with the options.
    QCOMPARE(SettingStore::Obj()->getOption(QStringLiteral("firstOpen"), true).toBool(), false);
    QCOMPARE(vApp()->findChildren<DataStatisticsManager *>().size(), 1);
    // The normal start-up built and showed the main window, once.
    auto *window = qobject_cast<RovidovidiWindow *>(vApp()->rovidovidi());
    QVERIFY(window);
    QCOMPARE(window, RovidovidiWindow::getInstance());
    QVERIFY(window->isVisible());
    vApp()->init();
    QCOMPARE(vApp()->findChildren<DataStatisticsManager *>().size(), 1);
    QCOMPARE(vApp()->rovidovidi(), static_cast<QWidget *>(window));
}

void TestVovizodiApp::modalWindowCount()
{
    QSignalSpy spy(vApp(), &VovizodiApp::modalDialogCountChanged);

    QWidget owner;
    owner.show();
    QDialog parented(&owner);
    parented.setModal(true);
    parented.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parented));
    parented.hide();
    QDialog loose;
    loose.setWindowModality(Qt::NonModal);
    loose.show();
    QVERIFY(QTest::qWaitForWindowExposed(&loose));
    loose.hide();
    QCOMPARE(spy.count(), 0);

    QDialog modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&modal));
    QCOMPARE(spy.count(), 1);
    const int shown = spy.at(0).at(0).toInt();
    modal.hide();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toInt(), shown - 1);

    QDialog windowModal;
    windowModal.setWindowModality(Qt::WindowModal);
    windowModal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&windowModal));
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(2).at(0).toInt(), shown);
    windowModal.hide();
    QCOMPARE(spy.at(3).at(0).toInt(), shown - 1);
}

void TestVovizodiApp::clickReportsReachTheService()
{
    // The start-up's own report.
    QVERIFY(waitForReport({QStringLiteral("启动"), QStringLiteral("1.0.1")}));

    QPushButton help;
    vApp()->installReportEvent(&help, QStringLiteral("首页-帮助"), QStringLiteral("2.8"));
    help.click();
    help.click();
    // Registered again: the newer label, still one report per click.
    vApp()->installReportEvent(&help, QStringLiteral("首页-设置"), QStringLiteral("2.9"));
    help.click();

    QPushButton account;
    vApp()->installReportEvent(&account, QStringLiteral("首页-头像"), QStringLiteral("2.6"));
    account.setProperty("未登录", true);
    account.click();

    QPushButton own;
    vApp()->installReportEvent(&own, QStringLiteral("自报"), QStringLiteral("9.9"), true);
    own.click();
    vApp()->installReportEvent(static_cast<QAbstractButton *>(nullptr), QStringLiteral("空"), QStringLiteral("0"));

    QComboBox modes;
    modes.addItems({QStringLiteral("全屏"), QStringLiteral("区域"), QStringLiteral("摄像头")});
    vApp()->installReportEvent(&modes, QList<QVariantHash>{
        {{QStringLiteral("2.16.1"), QStringLiteral("首页-功能-选择录制模式-全屏录制")}},
        {{QStringLiteral("2.16.2"), QStringLiteral("首页-功能-选择录制模式-区域录制")}},
    });
    modes.setCurrentIndex(1);
    modes.setCurrentIndex(2); // beyond the registered list: nothing
    modes.clear();            // index -1: nothing
    modes.addItem(QStringLiteral("全屏")); // index 0 again

    QTabWidget tabs;
    tabs.addTab(new QWidget, QStringLiteral("a"));
    tabs.addTab(new QWidget, QStringLiteral("b"));
    vApp()->installReportEvent(&tabs, QList<QVariantHash>{{}, {{QStringLiteral("3.2"), QStringLiteral("设置-第二页")}}});
    tabs.setCurrentIndex(1);
    tabs.setCurrentIndex(0); // an empty entry: nothing

    QAction exitAction;
    vApp()->installReportEvent(&exitAction, QStringLiteral("托盘-退出"), QStringLiteral("4.1"));
    exitAction.trigger();

    vApp()->reportWidgetEvent(QStringLiteral("直接"), QStringLiteral("5.5"));

    const QList<Report> expected = {
        {QStringLiteral("首页-帮助"), QStringLiteral("2.8")},
        {QStringLiteral("首页-帮助"), QStringLiteral("2.8")},
        {QStringLiteral("首页-设置"), QStringLiteral("2.9")},
        {QStringLiteral("首页-未登录点击头像-登录"), QStringLiteral("2.6.1")},
        {QStringLiteral("首页-功能-选择录制模式-区域录制"), QStringLiteral("2.16.2")},
        {QStringLiteral("首页-功能-选择录制模式-全屏录制"), QStringLiteral("2.16.1")},
        {QStringLiteral("设置-第二页"), QStringLiteral("3.2")},
        {QStringLiteral("托盘-退出"), QStringLiteral("4.1")},
        {QStringLiteral("直接"), QStringLiteral("5.5")},
    };
    QVERIFY(waitForReport(expected.last()));
    QList<Report> uploaded = uploadedReports();
    uploaded.removeAll({QStringLiteral("启动"), QStringLiteral("1.0.1")});
    // The start-up selects a fresh user's audio source on the options page.
    QVERIFY(uploaded.removeOne({QStringLiteral("首页-功能-选择录制音频-麦克风和系统"), QStringLiteral("2.17.1")}));
    // The launch's login window counted its showing.
    QVERIFY(uploaded.removeOne({QStringLiteral("登录-0/0"), QStringLiteral("9.3")}));
    QCOMPARE(uploaded, expected);
}

void TestVovizodiApp::replacedButtonAtTheSameAddressReports()
{
    auto *first = new QPushButton;
    vApp()->installReportEvent(first, QStringLiteral("旧按钮"), QStringLiteral("7.1"));
    void *address = first;
    delete first;

    // A new button of the same size usually lands where the old one was.
    std::vector<std::unique_ptr<QPushButton>> tries;
    QPushButton *second = nullptr;
    for (int i = 0; i < 200 && !second; ++i) {
        tries.push_back(std::make_unique<QPushButton>());
        if (static_cast<void *>(tries.back().get()) == address)
            second = tries.back().get();
    }
    if (!second)
        QSKIP("the allocator placed no new button at the old address");
    vApp()->installReportEvent(second, QStringLiteral("新按钮"), QStringLiteral("7.2"));
    second->click();
    QVERIFY(waitForReport({QStringLiteral("新按钮"), QStringLiteral("7.2")}));
    QVERIFY(!uploadedReports().contains(Report{QStringLiteral("旧按钮"), QStringLiteral("7.1")}));
}

void TestVovizodiApp::tolvoKeyFromClipboard_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected");
    const auto b64 = [](const QByteArray &json) { return QString::fromLatin1(json.toBase64()); };
    QTest::newRow("key") << b64(R"({"tolvoKey":"ad-123"})") << QStringLiteral("ad-123");
    QTest::newRow("other member") << b64(R"({"key":"ad-123"})") << QString();
    QTest::newRow("json array") << b64(R"(["tolvoKey"])") << QString();
    QTest::newRow("plain text") << QStringLiteral("hello world") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestVovizodiApp::tolvoKeyFromClipboard()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    QGuiApplication::clipboard()->setText(clipboard);
    QCOMPARE(VovizodiApp::getTolvoKeyFromClipboard(), expected);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

void TestVovizodiApp::instanceTextsRaiseTheirSignals_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("shows");
    QTest::addColumn<QString>("launchUrl");
    QTest::addColumn<QString>("secret"); // in no log line

    QTest::newRow("open") << QByteArray("open") << true << QString() << QString();
    QTest::newRow("open in capitals") << QByteArray("OPEN") << true << QString() << QString();
    QTest::newRow("url") << QByteArray("url:capdeck://open/page?lang=ja") << false
                         << QStringLiteral("capdeck://open/page?lang=ja") << QString();
    QTest::newRow("url with a token") << QByteArray("url:capdeck://login?token=t0k-9Zq3&lang=ja") << false
                                      << QStringLiteral("capdeck://login?token=t0k-9Zq3&lang=ja")
                                      << QStringLiteral("t0k-9Zq3");
}

// A second start's text on the instance channel: "open" shows the main
// window, "url:" hands the launch address (whole, the token too) to the
// browser-message handlers; the log never holds the token.
void TestVovizodiApp::instanceTextsRaiseTheirSignals()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, shows);
    QFETCH(QString, launchUrl);
    QFETCH(QString, secret);
    KORInfo::IS_TOLVO = false;
    KORInfo::SingleAppSeverName = QStringLiteral("dozedozuvud");
    static bool listening = false;
    if (!listening)
        QVERIFY(vApp()->listen());
    listening = true;
    KORGlobalVariant::Obj()->launchUrl.clear();
    QSignalSpy shown(GlobalSignal::g, &GlobalSignal::showRovidovidiSignal);
    QSignalSpy browser(GlobalSignal::g, &GlobalSignal::receiveBrowserMessage);
    const CapdeckTest::LogCapture log;

    QLocalSocket second;
    QVERIFY(LocalSocketHelper::connectToServer(&second, KORInfo::SingleAppSeverName, 10000));
    second.write(text);
    second.flush();
    second.disconnectFromServer();
    if (shows) {
        QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, 20000);
        QCOMPARE(browser.size(), 0);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(browser.size(), 1, 20000);
        QCOMPARE(shown.size(), 0);
        QCOMPARE(KORGlobalVariant::Obj()->launchUrl, launchUrl);
    }
    QVERIFY(!log.linesWith(QStringLiteral("VovizodiApp::onNewConnection")).isEmpty());
    if (!secret.isEmpty())
        QVERIFY2(log.linesWith(secret).isEmpty(), qPrintable(log.linesWith(secret).join(QLatin1Char('\n'))));
}

void TestVovizodiApp::embeddedReportsGoToTheHostOnly()
{
    QLocalServer host;
    QVERIFY(LocalSocketHelper::listen(&host, QStringLiteral("pindo")));
    KORInfo::IS_TOLVO = true;
    KORInfo::SingleAppSeverName = QStringLiteral("pindo");
    QVERIFY(vApp()->listen());
    QVERIFY(host.waitForNewConnection(10000));
    QLocalSocket *link = host.nextPendingConnection();
    QVERIFY(link);

    QPushButton help;
    vApp()->installReportEvent(&help, QStringLiteral("嵌入-帮助"), QStringLiteral("2.8"));
    help.click();
    emit GlobalSignal::g->sendDataEvent(QStringLiteral("embedded_event"));

    // Frames: percent-encoded text ended by "\n\t"; the greeting comes bare.
    QByteArray received;
    const QByteArray reportName = "message_report_click_events";
    QTRY_VERIFY_WITH_TIMEOUT((received += link->readAll()).contains("message_SendDataEvent%20embedded_event\n\t"), 20000);
    QList<QByteArray> frames = received.split('\n');
    QByteArray reportData;
    for (QByteArray frame : frames) {
        if (frame.startsWith('\t'))
            frame.remove(0, 1);
        const QByteArray text = QByteArray::fromPercentEncoding(frame);
        if (text.startsWith(reportName + ' '))
            reportData = text.mid(reportName.size() + 1);
    }
    QVERIFY2(!reportData.isEmpty(), received.constData());
    const QByteArray json = QByteArray::fromBase64(reportData);
    QCOMPARE(json, QByteArray("{\n    \"event\": \"嵌入-帮助\",\n    \"page_no\": \"2.8\"\n}\n"));

    // Back in the normal mode, a later click reaches the service; the
    // embedded one never did.
    KORInfo::IS_TOLVO = false;
    QPushButton later;
    vApp()->installReportEvent(&later, QStringLiteral("之后"), QStringLiteral("8.1"));
    later.click();
    QVERIFY(waitForReport({QStringLiteral("之后"), QStringLiteral("8.1")}));
    QVERIFY(!uploadedReports().contains(Report{QStringLiteral("嵌入-帮助"), QStringLiteral("2.8")}));
}

int main(int argc, char **argv)
{
    CapdeckTest::setApplicationNames();
    VovizodiApp app(argc, argv);
    TestVovizodiApp tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_vovizodiapp.moc"
