// The update check: the result record and the description readers, the
// check's outcomes against the fake update service, the in-process check as
// the application runs it, the update-check process's result codes with the
// options after each, and the start of the updater in child runs.

#include "../mainwindow/modaldriver.h"
#include "logcapture.h"
#include "testfiles.h"
#include "testmain.h"

#include "core/api.h"
#include "core/globalsignal.h"
#include "core/korglobalvariant.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "account/koruser.h"
#include "account/koruserhandler.h"
#include "main/kormessageapp.h"
#include "main/korpopupdialogmanager.h"
#include "main/kvvovizodiapp.h"
#include "main/vovizodiapp.h"
#include "core/vovizodicontroller.h"
#include "services/localsockethelper.h"
#include "services/remotedevice.h"
#include "online/checkupdateresult.h"
#include "online/korupdatefiles.h"
#include "online/updatethread.h"
#include "serviceserver/fakeserviceserver.h"
#include "services/networkhelper.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QJsonDocument>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QJsonArray>
#include <QLocalSocket>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <unistd.h>

Q_DECLARE_METATYPE(CapdeckFake::Reply)

using CapdeckFake::Reply;
using CapdeckFake::ServiceServer;

using CapdeckTest::writeFile;

namespace {

const QString kRemotePath = QStringLiteral("/update/remote.xml");
const QString kChildSwitch = QStringLiteral("-child-update");
const QString kMessageChildSwitch = QStringLiteral("-child-message");
const QString kShellChildSwitch = QStringLiteral("-child-shell");
const QString kLoginChildSwitch = QStringLiteral("-child-login");
// The login child's token, which no log line may show.
const QString kLaunchToken = QStringLiteral("LAUNCH-TOKEN-5d1e");
const QString kUrlToken = QStringLiteral("URL-TOKEN-c4a9");
// The login child's requests wait this long for an answer.
constexpr int kLoginChildTimeoutMs = 1000;
// The message child's silence time-out and how long it runs.
constexpr int kMessageSilenceMs = 1500;
constexpr int kMessageChildRunMs = 5000;
// A child that is still running after this long kept running.
constexpr int kChildGuardMs = 4000;
constexpr int kKeptRunningExit = 5;

VovizodiApp *vApp()
{
    return VovizodiApp::current();
}

QString resultJson(int code, const QVariantMap &data = QVariantMap())
{
    CheckUpdateResult result;
    result.setUpdateKey(code);
    result.setUpdateData(data);
    return result.toJson();
}

// The recording stand-in for the updater: its folder and arguments, one per line.
QByteArray recordingUpdater(const QString &logPath)
{
    // Written aside and moved in place: the file appears whole.
    const QByteArray path = logPath.toUtf8();
    return "#!/bin/sh\n{ pwd; for a in \"$@\"; do echo \"$a\"; done; } > '" + path + ".part' && mv '" + path
           + ".part' '" + path + "'\n";
}

// A successful login reply of the account service.
QJsonObject signedInReply(const QString &bid)
{
    return QJsonObject{{"code", 0},
                       {"data", QJsonObject{{"userInfo", QJsonObject{{"bid", bid}, {"nickname", "N" + bid}}},
                                            {"mobile", "138"}}}};
}

QString tokenLoginPath()
{
    return QStringLiteral("/pc/token/login/%1").arg(API::URL_APP_TYPE);
}

} // namespace

class TestVovizodiAppUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void resultRecordJson();
    void descriptionReaders();
    void checkOutcomes_data();
    void checkOutcomes();
    void twoQuickChecksOneWorker();
    void resultCodes_data();
    void resultCodes();
    void updaterStart_data();
    void updaterStart();
    void permissionGuide_data();
    void permissionGuide();
    void launchUrls_data();
    void launchUrls();
    void linkingResult_data();
    void linkingResult();
    void popupSchedulerFlags();
    void loginPopupQuery_data();
    void loginPopupQuery();
    void launchLoginStep_data();
    void launchLoginStep();
    void loginDialogRequest();
    void loginFromUrl_data();
    void loginFromUrl();
    void messageProcessClients();
    void recorderShell();

private:
    ServiceServer m_server;
    std::unique_ptr<CapdeckTest::LogCapture> m_log;
};

void TestVovizodiAppUpdate::initTestCase()
{
    QVERIFY(vApp());
    QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
    m_server.exportServiceBase();
    API::loadDefaults();
    KORInfo::PINDO_VERSION = QStringLiteral("2.3.0");
    m_log = std::make_unique<CapdeckTest::LogCapture>();
}

void TestVovizodiAppUpdate::resultRecordJson()
{
    CheckUpdateResult empty;
    empty.setUpdateKey(CheckUpdateResult::NotNeedUpdate);
    QCOMPARE(empty.toJson(), QStringLiteral("{\n    \"code\": 2,\n    \"data\": {\n    }\n}\n"));

    CheckUpdateResult read;
    read.fromJson(resultJson(1, {{"version", "2.4.0"}, {"important", "1"}}));
    QCOMPARE(read.getUpdateKey(), 1);
    QCOMPARE(read.getUpdateData().value("important").toString(), QStringLiteral("1"));
    // Text that is not JSON leaves the earlier record as it was.
    read.fromJson(QStringLiteral("{\"code\": 5"));
    QCOMPARE(read.getUpdateKey(), 1);
    QCOMPARE(read.getUpdateData().value("version").toString(), QStringLiteral("2.4.0"));
    read.fromJson(QStringLiteral("{\"data\": []}"));
    QCOMPARE(read.getUpdateKey(), 0);
    QVERIFY(read.getUpdateData().isEmpty());
}

void TestVovizodiAppUpdate::descriptionReaders()
{
    QString version = "old", changeLog = "old", important = "old";
    const QString text = "<u><important>1</important><version>2.4.0</version><ChangeLog>x</ChangeLog></u>";
    KOR::readVersionAndChangeLog(text, &version, &changeLog, &important);
    QCOMPARE(version, QStringLiteral("2.4.0"));
    QCOMPARE(changeLog, QString()); // names are case-sensitive; a missing one empties its output
    QCOMPARE(important, QStringLiteral("1"));
    KOR::readVersionAndChangeLog(QString(), &version, nullptr, &important);
    QCOMPARE(version, QStringLiteral("2.4.0"));
    QCOMPARE(KOR::readVersionByText(QString()), QStringLiteral("1.0.0"));
    QCOMPARE(KOR::readUpdateUrl("<a><url>http://h/x</url></a>"), QStringLiteral("http://h/x"));
}

void TestVovizodiAppUpdate::checkOutcomes_data()
{
    QTest::addColumn<bool>("fixedChannel");
    QTest::addColumn<Reply>("query");
    QTest::addColumn<Reply>("description");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QStringList>("arguments");
    // The origin the update file names for the description; empty: the fake's own.
    QTest::addColumn<QString>("descriptionOrigin");
    // How many fetches log that they got nothing.
    QTest::addColumn<int>("failedFetches");

    const Reply due = Reply::json({{"is_update", 1}, {"last_version", "2.5.0"}});
    const Reply dueAsText = Reply::json({{"is_update", "1"}, {"last_version", "2.5.0"}});
    const Reply full = Reply::text("<r><version>2.4.0</version><changelog>Faster</changelog><important>1</important></r>");
    const Reply noLog = Reply::text("<r><version>2.4.0</version></r>");
    const Reply same = Reply::text("<r><version>2.3.0</version><changelog>c</changelog></r>");
    const QStringList none;

    const QString fake;
    QTest::newRow("query: due") << false << due << full << "start"
                                << QStringList{"2.4.0", "Faster", "1", "2.5.0"} << fake << 0;
    QTest::newRow("query: due as text") << false << dueAsText << full << "start"
                                        << QStringList{"2.4.0", "Faster", "1", "2.5.0"} << fake << 0;
    QTest::newRow("query: not due") << false << Reply::json({{"is_update", 0}}) << full << "not" << none << fake << 0;
    QTest::newRow("query: not JSON") << false << Reply::text("<html>") << full << "not" << none << fake << 0;
    QTest::newRow("query: server error") << false << Reply::text("", 500) << full << "not" << none << fake << 1;
    QTest::newRow("query: never answers") << false << Reply::never() << full << "not" << none << fake << 1;
    QTest::newRow("query: due, no change notes") << false << due << noLog << "error" << none << fake << 0;
    QTest::newRow("query: due, no description") << false << due << Reply::text("", 404) << "error" << none << fake
                                                << 1;
    QTest::newRow("fixed: same version") << true << Reply::never() << same << "not" << none << fake << 0;
    QTest::newRow("fixed: other version") << true << Reply::never() << full << "start"
                                          << QStringList{"2.4.0", "Faster", "1", "1.0.0"} << fake << 0;
    // No answer is no update: neither the client's time-out text nor an
    // error page may pass for a description of another version.
    QTest::newRow("fixed: description never answers") << true << Reply::never() << Reply::never() << "not" << none
                                                       << fake << 1;
    QTest::newRow("fixed: description 404 page")
        << true << Reply::never() << Reply::text("<r><version>9.0</version><changelog>x</changelog></r>", 404)
        << "not" << none << fake << 1;
    // The shipped file names the update host; the override serves it.
    QTest::newRow("fixed: shipped host through the override")
        << true << Reply::never() << full << "start" << QStringList{"2.4.0", "Faster", "1", "1.0.0"}
        << "https://update.capdeck.invalid" << 0;
}

void TestVovizodiAppUpdate::checkOutcomes()
{
    QFETCH(bool, fixedChannel);
    QFETCH(Reply, query);
    QFETCH(Reply, description);
    QFETCH(QString, outcome);
    QFETCH(QStringList, arguments);
    QFETCH(QString, descriptionOrigin);
    QFETCH(int, failedFetches);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString updateFile = dir.filePath("update.xml");
    const QString descriptionUrl = descriptionOrigin.isEmpty() ? m_server.url(kRemotePath).toString()
                                                               : descriptionOrigin + kRemotePath;
    QVERIFY(writeFile(updateFile, "<update><version>2.3.0</version><url>" + descriptionUrl.toUtf8()
                                      + "</url></update>"));
    m_server.clearReplies();
    m_server.clearRequests();
    m_server.setFallbackReply(query);
    m_server.setReply(kRemotePath, description);
    qputenv("CAPDECK_NETWORK_TIMEOUT_MS", "1500");
    KORInfo::FIXED_CHANNEL = fixedChannel;
    m_log->clear();

    UpdateThread thread(updateFile, dir.filePath("missing-channel.xml"), nullptr);
    QSignalSpy start(&thread, &UpdateThread::startUpdateSignal);
    QSignalSpy need(&thread, &UpdateThread::needUpdate);
    QSignalSpy notNeeded(&thread, &UpdateThread::notNeedUpdate);
    QSignalSpy error(&thread, &UpdateThread::checkError);
    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 20000);
    KORInfo::FIXED_CHANNEL = false;
    qunsetenv("CAPDECK_NETWORK_TIMEOUT_MS");

    QCOMPARE(start.count() + notNeeded.count() + error.count(), 1);
    if (outcome == "start") {
        QCOMPARE(start.count(), 1);
        QCOMPARE(need.count(), 1);
        const QList<QVariant> shown = start.takeFirst();
        QCOMPARE((QStringList{shown.at(0).toString(), shown.at(1).toString(), shown.at(2).toString(),
                              need.takeFirst().at(0).toString()}),
                 arguments);
    } else {
        QCOMPARE(need.count(), 0);
        QCOMPARE(outcome == "not" ? notNeeded.count() : error.count(), 1);
    }
    QCOMPARE(m_log->count("fetch remote data failed,"), failedFetches);
    if (fixedChannel && outcome == "start") // compared, then read for the dialog
        QCOMPARE(m_server.requestCount(kRemotePath), 2);
    if (!fixedChannel) {
        // The query names version, channel and language in that order.
        const QList<CapdeckFake::Request> queries = m_server.requests(QUrl(API::URL_CHECK_UPDATE).path()
                                                                      + "/2.3.0/official");
        QCOMPARE(queries.size(), 1);
        QVERIFY(queries.first().rawQuery.contains("device="));
    }
}

void TestVovizodiAppUpdate::twoQuickChecksOneWorker()
{
    m_server.clearReplies();
    m_server.clearRequests();
    // The executable's folder has no update file: version "9.9.9", channel "official".
    m_server.setFallbackReply(Reply::json({{"is_update", 0}}).withDelay(1500));
    SettingStore::Obj()->setOption("skip_version", "1.0.0");
    QSignalSpy finished(GlobalSignal::g, &GlobalSignal::checkUpdateFinish);
    QSignalSpy lastVersion(GlobalSignal::g, &GlobalSignal::theLastVersion);
    m_log->clear();

    vApp()->checkUpdateInThread();
    UpdateThread *first = vApp()->currentUpdateThread();
    QVERIFY(first);
    QVERIFY(GlobalSignal::g->isCheckingUpdate());
    vApp()->checkUpdateInThread();
    QCOMPARE(vApp()->currentUpdateThread(), first);
    QCOMPARE(m_log->count("checkUpdateInThread skip:"), 1);

    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    QCOMPARE(lastVersion.count(), 1);
    QVERIFY(!GlobalSignal::g->isCheckingUpdate());
    QCOMPARE(m_server.requestCount(), 1);
    QCOMPARE(SettingStore::Obj()->getOption("skip_version").toString(), KORInfo::PINDO_VERSION);

    // Once it has ended, the next check gets a worker of its own.
    QPointer<UpdateThread> old = first;
    vApp()->checkUpdateInThread();
    QVERIFY(vApp()->currentUpdateThread() != first);
    QTRY_VERIFY_WITH_TIMEOUT(!old, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 20000);
    QCOMPARE(m_server.requestCount(), 2);
}

void TestVovizodiAppUpdate::resultCodes_data()
{
    // Before: skip_version, last_check_version, is_check_update; after the
    // same three, the red dot and whether it was announced.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("json");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("redDot");
    QTest::addColumn<int>("redDotSignals");

    const QString offer = resultJson(1, {{"version", "2.4.0"}, {"changeLog", "c"}, {"important", "0"}});
    QTest::newRow("1: new version") << QStringList{"2.3.0", "2.2.0", "true"} << offer
                                    << QStringList{"2.3.0", "2.4.0", "false"} << true << 1;
    QTest::newRow("1: already checked by hand") << QStringList{"2.3.0", "2.4.0", "true"} << offer
                                                << QStringList{"2.3.0", "2.4.0", "true"} << false << 1;
    QTest::newRow("1: skipped version") << QStringList{"2.4.0", "2.2.0", "true"} << offer
                                        << QStringList{"2.4.0", "2.2.0", "true"} << false << 0;
    QTest::newRow("2: current") << QStringList{"1.0.0", "2.2.0", "false"} << resultJson(2)
                                << QStringList{"2.3.0", "2.2.0", "false"} << false << 0;
    QTest::newRow("3") << QStringList{"1.0.0", "2.2.0", "false"} << resultJson(3, {{"lastVersion", "2.5.0"}})
                       << QStringList{"1.0.0", "2.2.0", "false"} << false << 0;
    QTest::newRow("4") << QStringList{"1.0.0", "2.2.0", "false"} << resultJson(4)
                       << QStringList{"1.0.0", "2.2.0", "false"} << false << 0;
    QTest::newRow("unknown code") << QStringList{"1.0.0", "2.2.0", "false"} << resultJson(42)
                                  << QStringList{"1.0.0", "2.2.0", "false"} << false << 0;
    QTest::newRow("not JSON") << QStringList{"1.0.0", "2.2.0", "false"} << QString("{\"code\":2")
                              << QStringList{"1.0.0", "2.2.0", "false"} << false << 0;
}

void TestVovizodiAppUpdate::resultCodes()
{
    QFETCH(QStringList, before);
    QFETCH(QString, json);
    QFETCH(QStringList, after);
    QFETCH(bool, redDot);
    QFETCH(int, redDotSignals);

    SettingStore *store = SettingStore::Obj();
    store->setOption("skip_version", before.at(0));
    store->setLastCheckVersion(before.at(1));
    store->setHasCheckUpdate(before.at(2) == "true");
    QVERIFY(store->saveOption());
    KORGlobalVariant::Obj()->setShowRedDotFlag(false);
    QSignalSpy announced(GlobalSignal::g, &GlobalSignal::updateRedDot);

    // As the instance channel hands it over.
    emit vApp()->updateResultReceived(json);

    QCOMPARE((QStringList{store->getOption("skip_version").toString(), store->getLastCheckVersion(),
                          store->hasCheckUpdate() ? "true" : "false"}),
             after);
    QCOMPARE(KORGlobalVariant::Obj()->showRedDotFlag, redDot);
    QCOMPARE(announced.count(), redDotSignals);
    // What changed is in the settings file too.
    SettingStore fromFile;
    QCOMPARE(fromFile.getOption("skip_version").toString(), after.at(0));
    QCOMPARE(fromFile.getLastCheckVersion(), after.at(1));
}

void TestVovizodiAppUpdate::updaterStart_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("updaterPlace"); // "work", "beside" (the executable), "none"
    QTest::addColumn<bool>("exits");

    // Only the copy beside the executable: the working folder may be anyone's.
    QTest::newRow("5, updater in the working folder is not run") << 5 << "work" << false;
    QTest::newRow("5, updater beside the executable") << 5 << "beside" << true;
    QTest::newRow("5, no updater") << 5 << "none" << false;
    QTest::newRow("6") << 6 << "work" << true;
}

void TestVovizodiAppUpdate::updaterStart()
{
    QFETCH(int, code);
    QFETCH(QString, updaterPlace);
    QFETCH(bool, exits);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString record = dir.filePath("updater-run.txt");
    const QString work = dir.filePath("work");
    QVERIFY(QDir().mkpath(work));
    if (updaterPlace == "work")
        QVERIFY(writeFile(work + "/updater.exe", recordingUpdater(record),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    // The executable's folder is the copy's: a hard link where the file
    // system allows it.
    QString program = QCoreApplication::applicationFilePath();
    QString updaterFolder = work;
    if (updaterPlace == "beside") {
        updaterFolder = dir.filePath("bin");
        QVERIFY(QDir().mkpath(updaterFolder));
        const QString copy = updaterFolder + "/" + QFileInfo(program).fileName();
        QVERIFY(CapdeckTest::placeExecutable(program, copy));
        program = copy;
        QVERIFY(writeFile(updaterFolder + "/updater.exe", recordingUpdater(record),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setWorkingDirectory(work);
    child.start(program, {kChildSwitch, resultJson(code)});
    QVERIFY(child.waitForStarted());
    const qint64 childPid = child.processId();
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == (exits ? 0 : kKeptRunningExit), qPrintable(output));

    if (code == 5 && updaterPlace == "beside") {
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(QFileInfo(lines.at(0)).canonicalFilePath(), QFileInfo(updaterFolder).canonicalFilePath());
        QCOMPARE(lines.mid(1, 2), (QStringList{"-a", "-p"}));
        QCOMPARE(lines.at(3), QString::number(childPid));
    } else {
        QVERIFY(!QFile::exists(record));
    }
    if (code == 5 && updaterPlace != "beside")
        QVERIFY2(output.contains("KVNextApp::startUpdate skip:"), qPrintable(output));
}

void TestVovizodiAppUpdate::permissionGuide_data()
{
    QTest::addColumn<QString>("denied");
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<bool>("shown");

    QTest::newRow("all granted, start-up") << "" << false << false;
    QTest::newRow("all granted, menu") << "" << true << true;
    QTest::newRow("camera denied, start-up") << "camera" << false << true;
    QTest::newRow("screen denied, start-up") << "screen" << false << true;
}

void TestVovizodiAppUpdate::permissionGuide()
{
    QFETCH(QString, denied);
    QFETCH(bool, fromMenu);
    QFETCH(bool, shown);

    qputenv("CAPDECK_DENY_PERMISSIONS", denied.toUtf8());
    ModalDriver driver;
    if (fromMenu)
        emit GlobalSignal::g->popupPermissionDialog(true); // as the menu bar asks
    else
        vApp()->onPopupPermissionDialog(false);
    qunsetenv("CAPDECK_DENY_PERMISSIONS");
    QCOMPARE(driver.seen.size(), shown ? 1 : 0);
}

void TestVovizodiAppUpdate::launchUrls_data()
{
    QTest::addColumn<QString>("url");
    // "login" with bid and token, "bind" with code and message, or "none".
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("values");

    const QString tokenQuery = QString::fromLatin1(QByteArray("loginToken=T2&bid=7").toBase64());
    QTest::newRow("token login") << "capdeck://login?loginToken=T1&BID=42" << "login" << QStringList{"42", "T1"};
    QTest::newRow("names in any case") << "capdeck://login?LOGINTOKEN=T1&bId=42" << "login" << QStringList{"42", "T1"};
    QTest::newRow("no items") << "capdeck://open" << "login" << QStringList{"", ""};
    QTest::newRow("unknown and repeated items") << "capdeck://login?bid=1&x=y&bid=2&logintoken=a"
                                                << "login" << QStringList{"2", "a"};
    QTest::newRow("token expanded") << "capdeck://login?token=" + tokenQuery << "login" << QStringList{"7", "T2"};
    QTest::newRow("linked") << "capdeck://bind?IsBindThird=1&code=0" << "bind" << QStringList{"0", ""};
    QTest::newRow("linked without code") << "capdeck://bind?isbindthird=1&msg=Taken" << "bind"
                                         << QStringList{"-1", "Taken"};
    QTest::newRow("not linking") << "capdeck://bind?isbindthird=0&code=3" << "login" << QStringList{"", ""};
    QTest::newRow("empty") << "" << "none" << QStringList();
}

void TestVovizodiAppUpdate::launchUrls()
{
    QFETCH(QString, url);
    QFETCH(QString, kind);
    QFETCH(QStringList, values);

    KORGlobalVariant::Obj()->launchUrl = url;
    QSignalSpy login(GlobalSignal::g, &GlobalSignal::loginFromUrl);
    QSignalSpy bind(GlobalSignal::g, &GlobalSignal::bindThirdResult);
    // The linking dialog has a test of its own.
    disconnect(GlobalSignal::g, &GlobalSignal::bindThirdResult, vApp(), &VovizodiApp::onBindThirdResult);
    m_log->clear();
    vApp()->onReceiveMessageFromBrowserFun(false);

    QCOMPARE(login.count(), kind == "login" ? 1 : 0);
    QCOMPARE(bind.count(), kind == "bind" ? 1 : 0);
    if (kind == "login")
        QCOMPARE((QStringList{login.first().at(0).toString(), login.first().at(1).toString()}), values);
    if (kind == "bind")
        QCOMPARE((QStringList{bind.first().at(0).toString(), bind.first().at(1).toString()}), values);
    connect(GlobalSignal::g, &GlobalSignal::bindThirdResult, vApp(), &VovizodiApp::onBindThirdResult);
    for (const QString &token : {QStringLiteral("T1"), QStringLiteral("T2")})
        QVERIFY2(m_log->linesWith(token).isEmpty(), qPrintable(m_log->lines().join('\n')));
}

void TestVovizodiAppUpdate::linkingResult_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    QTest::newRow("success") << 0 << "" << "绑定成功";
    QTest::newRow("failure") << 7 << "" << "绑定失败";
    QTest::newRow("own message, as text") << 0 << "<b>Linked</b>" << "<b>Linked</b>";
}

void TestVovizodiAppUpdate::linkingResult()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QString, shown);

    ModalDriver driver;
    bool plain = false;
    driver.queue([&plain](QWidget *modal) {
        auto *label = modal->findChild<QLabel *>(QStringLiteral("msg_lb"));
        plain = label && label->textFormat() == Qt::PlainText;
        modal->close();
    });
    vApp()->onBindThirdResult(code, message);
    QCOMPARE(driver.seen.size(), 1);
    QVERIFY2(driver.sawText(shown), qPrintable(driver.seen.join('|')));
    QVERIFY(plain);
}

void TestVovizodiAppUpdate::popupSchedulerFlags()
{
    // Each login dialog asked for opens, and is closed here.
    ModalDriver driver;
    KORPopupDialogManager *manager = KORPopupDialogManager::Obj();
    QCOMPARE(KORPopupDialogManager::Obj(), manager);
    QSignalSpy loginAsked(KORUserHandler::Obj(), &KORUserHandler::popupLoginViewSignal);

    // A marked login holds the login dialog back once; the next show asks.
    QVERIFY(manager->getLaunchAccountSqueeze());
    manager->setLogin(true);
    manager->VovizodiShow();
    QCOMPARE(loginAsked.count(), 0);
    QVERIFY(!manager->getLaunchAccountSqueeze());
    manager->VovizodiShow();
    QCOMPARE(loginAsked.count(), 1);
    QCOMPARE(loginAsked.first().at(1).toInt(), 0);
    manager->setLogin(true);
    manager->TolvoShow();
    manager->TolvoShow();
    QCOMPARE(loginAsked.count(), 2);
    QCOMPARE(driver.seen.size(), 2);

    // Every reading getter clears its flag.
    manager->setLogin(true);
    manager->setAccountSqueeze(true);
    manager->setPhoneNumberBind(true);
    manager->setNeedPopupMessage(true);
    QVERIFY(manager->getLogin());
    QVERIFY(manager->getAccountSqueeze());
    QVERIFY(manager->getPhoneNumberBind());
    QVERIFY(manager->getNeedPopupMessage());
    QVERIFY(!manager->getLogin());
    QVERIFY(!manager->getAccountSqueeze());
    QVERIFY(!manager->getPhoneNumberBind());
    QVERIFY(!manager->getNeedPopupMessage());

    // Without a main window the window's popups are skipped.
    manager->popupMessageDialog();
    manager->popupGuideMap();
}

void TestVovizodiAppUpdate::loginPopupQuery_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<bool>("loginShown");

    QTest::newRow("wanted") << Reply::json({{"code", 0}, {"data", 1}}) << true;
    QTest::newRow("wanted, as texts") << Reply::json({{"code", "0"}, {"data", "1"}}) << true;
    QTest::newRow("not wanted") << Reply::json({{"code", 0}, {"data", 0}}) << false;
    QTest::newRow("error code") << Reply::json({{"code", 1}, {"data", 1}}) << false;
    QTest::newRow("not JSON") << Reply::text("<html>") << false;
    QTest::newRow("server error") << Reply::text("", 500) << false;
    QTest::newRow("never answers") << Reply::never() << false;
}

void TestVovizodiAppUpdate::loginPopupQuery()
{
    QFETCH(Reply, reply);
    QFETCH(bool, loginShown);

    const QString path = QStringLiteral("/api/deal/getWechatPopup");
    m_server.clearReplies();
    m_server.clearRequests();
    m_server.setReply(path, reply);
    KORInfo::PINDO_CHANNEL = QStringLiteral("official");
    NetworkHelper::Obj()->setTimeOut(1000);
    // The user is signed in: only a wanted popup brings the login dialog.
    KORPopupDialogManager::Obj()->setLogin(true);
    QSignalSpy loginAsked(KORUserHandler::Obj(), &KORUserHandler::popupLoginViewSignal);
    m_log->clear();

    ModalDriver driver;
    vApp()->queryLoginPopup();
    QTRY_COMPARE_WITH_TIMEOUT(m_log->count("VovizodiApp::onAutoLoginWhileLaunchApp result:"), 1, 15000);
    NetworkHelper::Obj()->setTimeOut(NetworkHelper::DefaultTimeOut);
    QCOMPARE(loginAsked.count(), loginShown ? 1 : 0);
    QCOMPARE(driver.seen.size(), loginShown ? 1 : 0);
    // The popups ran in every case: the mark is used up.
    QVERIFY(!KORPopupDialogManager::Obj()->getLogin());
    const QList<CapdeckFake::Request> requests = m_server.requests(path);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().queryValue("packageChannel"), QStringLiteral("official"));
    QCOMPARE(requests.first().queryValue("appType"), QString::number(API::POPUP_LOGIN_APP_TYPE));
}

void TestVovizodiAppUpdate::launchLoginStep_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Reply>("tokenReply");
    QTest::addColumn<Reply>("popupReply");
    QTest::addColumn<int>("tokenLogins");
    QTest::addColumn<int>("popupQueries");
    QTest::addColumn<int>("loginDialogs");

    const Reply ok = Reply::json(signedInReply("42"));
    const Reply wanted = Reply::json({{"code", 0}, {"data", 1}});
    QTest::newRow("signed in") << "signed in" << ok << wanted << 0 << 0 << 0;
    QTest::newRow("auto login succeeds") << "auto login" << ok << wanted << 1 << 0 << 0;
    QTest::newRow("auto login refused") << "auto login" << Reply::envelope(1, "expired")
                                        << Reply::json({{"code", 0}, {"data", 0}}) << 1 << 1 << 1;
    QTest::newRow("auto login off") << "auto login off" << ok << wanted << 0 << 1 << 1;
    QTest::newRow("no remembered account") << "no account" << ok << Reply::json({{"code", 1}}) << 0 << 1 << 1;
    QTest::newRow("service never answers") << "auto login" << Reply::never() << Reply::never() << 1 << 1 << 1;
    QTest::newRow("embedded") << "embedded" << ok << wanted << 1 << 0 << 0;
}

// One child run per row: the step runs once per process.
void TestVovizodiAppUpdate::launchLoginStep()
{
    QFETCH(QString, kind);
    QFETCH(Reply, tokenReply);
    QFETCH(Reply, popupReply);
    QFETCH(int, tokenLogins);
    QFETCH(int, popupQueries);
    QFETCH(int, loginDialogs);

    const QString popupPath = QStringLiteral("/api/deal/getWechatPopup");
    m_server.clearReplies();
    m_server.clearRequests();
    m_server.setReply(tokenLoginPath(), tokenReply);
    m_server.setReply(popupPath, popupReply);

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("CAPDECK_NETWORK_TIMEOUT_MS", QString::number(kLoginChildTimeoutMs));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {kLoginChildSwitch, kind});
    QVERIFY(child.waitForStarted());
    // The event loop runs meanwhile: the fake answers the child.
    QTRY_VERIFY_WITH_TIMEOUT(child.state() == QProcess::NotRunning, 60000);
    const QString output = QString::fromUtf8(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));

    QCOMPARE(output.count("VovizodiApp::onAutoLoginWhileLaunchApp skip: has request login"), 1);
    QCOMPARE(output.count("child: step ended"), 1);
    QCOMPARE(m_server.requestCount(tokenLoginPath()), tokenLogins);
    QCOMPARE(m_server.requestCount(popupPath), popupQueries);
    QCOMPARE(output.count("KORUserHandler::onPopLoginView login requested"), loginDialogs);
    if (tokenLogins)
        QCOMPARE(m_server.requests(tokenLoginPath()).first().queryValue("loginToken"), kLaunchToken);
    QVERIFY2(!output.contains(kLaunchToken), qPrintable(output));
}

void TestVovizodiAppUpdate::loginDialogRequest()
{
    // The login window and the personal centre open, and are closed here.
    ModalDriver driver;
    QSignalSpy centre(KORUserHandler::Obj(), &KORUserHandler::popupPersonalCentreSignal);
    QSignalSpy login(KORUserHandler::Obj(), &KORUserHandler::popupLoginViewSignal);
    KORUser *user = KORUser::Obj();
    user->logout();
    emit GlobalSignal::g->popupLoginDialog();
    vApp()->onPopupLoginDialog();
    QCOMPARE(login.count(), 1);
    QCOMPARE(login.first().at(1).toInt(), 0);
    QCOMPARE(centre.count(), 0);
    QCOMPARE(driver.seen.size(), 1);

    user->analyseData(signedInReply("42"), false);
    vApp()->onPopupLoginDialog();
    QCOMPARE(centre.count(), 1);
    QCOMPARE(centre.first().at(0).toInt(), 0);
    QCOMPARE(driver.seen.size(), 2);

    // Embedded: the host owns the login.
    KORInfo::IS_TOLVO = true;
    vApp()->onPopupLoginDialog();
    KORInfo::IS_TOLVO = false;
    QCOMPARE(centre.count(), 1);
    QCOMPARE(login.count(), 1);
    user->logout();
}

void TestVovizodiAppUpdate::loginFromUrl_data()
{
    QTest::addColumn<QString>("signedInAs");
    QTest::addColumn<int>("autoLogin");
    QTest::addColumn<QString>("urlBid");
    QTest::addColumn<QString>("token");
    QTest::addColumn<Reply>("reply");
    // The answer to the replace-account question; empty: no question expected.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("requested");
    QTest::addColumn<QString>("bidAfter");
    QTest::addColumn<bool>("remembered");

    const Reply ok = Reply::json(signedInReply("42"));
    const Reply refused = Reply::envelope(1, "bad token");
    QTest::newRow("signed out, remembered") << "" << 1 << "42" << kUrlToken << ok << "" << true << "42" << true;
    QTest::newRow("auto login off") << "" << 0 << "42" << kUrlToken << ok << "" << true << "42" << false;
    QTest::newRow("refused: nothing remembered") << "" << 1 << "42" << kUrlToken << refused << "" << true << ""
                                                 << false;
    QTest::newRow("same account: no question") << "42" << 1 << "42" << kUrlToken << ok << "" << true << "42"
                                               << true;
    QTest::newRow("other account, kept") << "7" << 1 << "42" << kUrlToken << ok << "取消" << false << "7"
                                         << false;
    QTest::newRow("other account, replaced") << "7" << 1 << "42" << kUrlToken << ok << "切换账号" << true
                                             << "42" << true;
    QTest::newRow("closed question keeps it") << "7" << 1 << "42" << kUrlToken << ok << "close" << false << "7"
                                              << false;
    QTest::newRow("no token: no question") << "7" << 1 << "" << "" << refused << "" << true << "7" << false;
}

void TestVovizodiAppUpdate::loginFromUrl()
{
    QFETCH(QString, signedInAs);
    QFETCH(int, autoLogin);
    QFETCH(QString, urlBid);
    QFETCH(QString, token);
    QFETCH(Reply, reply);
    QFETCH(QString, answer);
    QFETCH(bool, requested);
    QFETCH(QString, bidAfter);
    QFETCH(bool, remembered);

    m_server.clearReplies();
    m_server.clearRequests();
    m_server.setReply(tokenLoginPath(), reply);
    NetworkHelper::Obj()->setTimeOut(1000);
    KORUser *user = KORUser::Obj();
    user->logout();
    if (!signedInAs.isEmpty())
        user->analyseData(signedInReply(signedInAs), false);
    SettingStore *store = SettingStore::Obj();
    store->setOption("auto_login", autoLogin);
    store->setOption("account_list", QJsonArray());
    ModalDriver driver;
    if (answer == "close")
        driver.queue([](QWidget *modal) { modal->close(); });
    else if (!answer.isEmpty())
        driver.queue(ModalDriver::clickButton(answer));
    m_log->clear();

    emit GlobalSignal::g->loginFromUrl(urlBid, token); // as the launch URL hands it over

    NetworkHelper::Obj()->setTimeOut(NetworkHelper::DefaultTimeOut);
    QCOMPARE(driver.seen.size(), answer.isEmpty() ? 0 : 1);
    if (!answer.isEmpty())
        QVERIFY2(driver.sawText("N" + signedInAs), qPrintable(driver.seen.join('|')));
    QCOMPARE(m_server.requestCount(tokenLoginPath()), requested ? 1 : 0);
    if (requested) {
        QCOMPARE(m_server.lastRequest().queryValue("bid"), urlBid);
        QCOMPARE(m_server.lastRequest().queryValue("loginToken"), token);
    }
    QCOMPARE(user->bid, bidAfter);
    const QJsonArray accounts = store->getOption("account_list").toArray();
    QCOMPARE(accounts.size(), remembered ? 1 : 0);
    if (remembered)
        QCOMPARE(accounts.first().toObject().value("account").toString(), bidAfter);
    QVERIFY2(m_log->linesWith(kUrlToken).isEmpty(), qPrintable(m_log->lines().join('\n')));
    store->setOption("account_list", QJsonArray());
    user->logout();
}

void TestVovizodiAppUpdate::messageProcessClients()
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {kMessageChildSwitch});
    QVERIFY(child.waitForStarted());
    QString output;
    QTRY_VERIFY_WITH_TIMEOUT((output += QString::fromUtf8(child.readAll())).contains("listening"), 20000);
    QElapsedTimer clock;
    clock.start();

    // One client stays connected and silent; the others write and leave.
    QLocalSocket silent;
    QVERIFY(LocalSocketHelper::connectToServer(&silent, QString::fromLatin1(KORMessageApp::ServerName), 5000));
    const auto send = [](const QByteArray &text) {
        QLocalSocket writer;
        if (!LocalSocketHelper::connectToServer(&writer, QString::fromLatin1(KORMessageApp::ServerName), 5000))
            return false;
        writer.write(text);
        while (writer.bytesToWrite() > 0 && writer.waitForBytesWritten(5000)) {
        }
        writer.disconnectFromServer();
        return true;
    };
    const QList<QByteArray> texts = {"tolvo_new_message_loading_project", "tolvo_new_message_loading_project_finish",
                                     "tolvo_new_message_heart_beat", "something else"};
    for (const QByteArray &text : texts)
        QVERIFY(send(text));
    // The writers were logged while the silent client still waited: the
    // process did not block on it.
    QTRY_VERIFY_WITH_TIMEOUT((output += QString::fromUtf8(child.readAll())).contains("打开作品完成"), 10000);
    QVERIFY2(clock.elapsed() < kMessageSilenceMs, qPrintable(output));
    QVERIFY(!output.contains("no message"));
    QTRY_VERIFY_WITH_TIMEOUT((output += QString::fromUtf8(child.readAll())).contains("no message"), 10000);
    // A long text is logged by its start; one past the bound is dropped unread.
    QVERIFY(send(QByteArray(100000, 'x') + "TAILMARK"));
    QVERIFY(send(QByteArray(RemoteDevice::MaxPendingBytes + 1, 'y') + "OVERMARK"));

    QVERIFY(child.waitForFinished(30000));
    output += QString::fromUtf8(child.readAll());
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(output.count("KORMessageApp::onNewConnection 正在打开作品"), 1);
    QCOMPARE(output.count("KORMessageApp::onNewConnection 14 characters: something else"), 1);
    QCOMPARE(output.count("KORMessageApp::onNewConnection 100008 characters: " + QString(80, 'x')
                          + "... (100008 characters)"),
             1);
    QCOMPARE(output.count("connection dropped"), 1);
    QCOMPARE(output.count("no message"), 1);
    QVERIFY2(!output.contains("heart_beat"), qPrintable(output));
    QVERIFY(!output.contains("TAILMARK") && !output.contains("OVERMARK") && !output.contains(QString(100, 'y')));
}

void TestVovizodiAppUpdate::recorderShell()
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {kShellChildSwitch});
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    QVERIFY2(child.exitCode() == 0, qPrintable(output));
}

// A child run: the application object handles one update-check result; a
// run still going after its guard ends with kKeptRunningExit.
static int runChild(int argc, char **argv)
{
    CapdeckTest::setApplicationNames();
    VovizodiApp app(argc, argv);
    const QString json = QCoreApplication::arguments().value(2);
    QTimer::singleShot(0, &app, [&app, json]() { emit app.updateResultReceived(json); });
    QTimer::singleShot(kChildGuardMs, &app, []() { QCoreApplication::exit(kKeptRunningExit); });
    return app.exec();
}

// A child run of the message process: listens, logs, ends after a while.
static int runMessageChild(int argc, char **argv)
{
    CapdeckTest::setApplicationNames();
    KORMessageApp app(argc, argv);
    if (!app.isListening())
        return 3;
    app.setSilenceTimeout(kMessageSilenceMs);
    QTimer::singleShot(0, &app, []() { qInfo().noquote() << "listening"; });
    QTimer::singleShot(kMessageChildRunMs, &app, []() { QCoreApplication::quit(); });
    return app.exec();
}

// A child run of the recorder shell: it carries the controller it is given
// and passes events on.
static int runShellChild(int argc, char **argv)
{
    CapdeckTest::setApplicationNames();
    VeveraduZedu::KVVovizodiApp app(argc, argv);
    if (app.vovizodiCtrl())
        return 3;
    VeveraduZedu::VovizodiController controller;
    app.setVovizodiCtrl(&controller);
    if (app.vovizodiCtrl() != &controller)
        return 4;
    bool ran = false;
    QTimer::singleShot(0, &app, [&ran]() {
        ran = true;
        QCoreApplication::quit();
    });
    app.exec();
    return ran ? 0 : 5;
}

// A child run of the launch-time login step, set up as `kind` says, with the
// main window's show asking twice; ends once the login-popup query (if any)
// has its answer.
static int runLoginChild(int argc, char **argv)
{
    CapdeckTest::setApplicationNames();
    VovizodiApp app(argc, argv);
    API::loadDefaults();
    const QString kind = QCoreApplication::arguments().value(2);
    SettingStore *store = SettingStore::Obj();
    store->setOption("auto_login", kind == "auto login off" ? 0 : 1);
    QJsonArray accounts;
    if (kind != "no account")
        accounts.append(QJsonObject{{"account", "42"}, {"password", kLaunchToken}, {"tolvo", false}});
    store->setOption("account_list", accounts);
    if (kind == "signed in")
        KORUser::Obj()->analyseData(signedInReply("42"), false);
    KORInfo::IS_TOLVO = kind == "embedded";
    QObject::connect(&app, &VovizodiApp::afterAutoLoginWhileLuanchApp, []() { qInfo() << "child: step ended"; });
    // The login dialog the step asks for opens; it is closed at once.
    ModalDriver driver;
    QTimer::singleShot(0, &app, [&app]() {
        app.onAutoLoginWhileLaunchApp();
        app.onAutoLoginWhileLaunchApp();
        auto *query = app.findChild<QNetworkAccessManager *>(QStringLiteral("loginPopupQuery"));
        if (!query) {
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
            return;
        }
        QObject::connect(query, &QNetworkAccessManager::finished, &app,
                         []() { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
    });
    QTimer::singleShot(30000, &app, []() { QCoreApplication::exit(kKeptRunningExit); });
    return app.exec();
}

int main(int argc, char **argv)
{
    if (argc > 2 && QString::fromLocal8Bit(argv[1]) == kLoginChildSwitch)
        return runLoginChild(argc, argv);
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == kMessageChildSwitch)
        return runMessageChild(argc, argv);
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == kShellChildSwitch)
        return runShellChild(argc, argv);
    if (argc > 2 && QString::fromLocal8Bit(argv[1]) == kChildSwitch)
        return runChild(argc, argv);
    CapdeckTest::setApplicationNames();
    VovizodiApp app(argc, argv);
    TestVovizodiAppUpdate tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_vovizodiappupdate.moc"
