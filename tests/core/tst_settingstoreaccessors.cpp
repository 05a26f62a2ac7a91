// The option store's typed accessors on the application's store
// (SettingStore::Obj()): folders, hotkey texts, cookies, countdown, update
// marks and start at login.
#include "testfiles.h"
#include "testmain.h"

#include "core/korinfo.h"
#include "core/settingstore.h"
#include "media/datacenter.h"
#include "services/platformlayer.h"
#include "services/securityhelper.h"
#include "services/usernotice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkCookie>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using CapdeckTest::fileBytes;

namespace {

QString settingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/.pindo.settings");
}

QJsonObject fileObject()
{
    return QJsonDocument::fromJson(SecurityHelper::decryptFile(settingsPath())).object();
}

QJsonObject hotkey(const QJsonValue &ctrl, const QJsonValue &alt, const QJsonValue &shift, const QJsonValue &vcode)
{
    return QJsonObject{{"ctrl", ctrl}, {"alt", alt}, {"shift", shift}, {"vcode", vcode}};
}

} // namespace

class TestSettingStoreAccessors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void refreshPathWithEmptyRootUsesTheDefaultRoot();
    void setUserPathMovesTheFoldersAndMediaLists();
    void mediaListFilesFollowTheMode();
    void setUserPathRefusesWhatIsNoNewFolder_data();
    void setUserPathRefusesWhatIsNoNewFolder();
    void riskyRootNeedsTheUsersConsent_data();
    void riskyRootNeedsTheUsersConsent();
    void screenshotPathDefaultsUnderTheUserRoot();
    void hotkeyTexts_data();
    void hotkeyTexts();
    void cookiesRoundTrip();
    void recordCountdown_data();
    void recordCountdown();
    void conversions();
    void updateMarks();
    void autoRunFollowsTheAutostartEntry();

private:
    QTemporaryDir m_scratch;
};

void TestSettingStoreAccessors::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    SettingStore::Obj();
}

void TestSettingStoreAccessors::refreshPathWithEmptyRootUsesTheDefaultRoot()
{
    SettingStore *store = SettingStore::Obj();
    store->setOption(QStringLiteral("saveRootPath"), QString());
    store->refreshPath();
    const QString root = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/save");
    QCOMPARE(KORInfo::USER_PATH, root);
    QCOMPARE(KORInfo::USER_VIDEO_PATH, root + QStringLiteral("/video"));
    QVERIFY(QFileInfo(root).isDir());
    QVERIFY(QFileInfo(root + QStringLiteral("/video")).isDir());
    QCOMPARE(store->getOption(QStringLiteral("saveRootPath")), QJsonValue(root));
}

void TestSettingStoreAccessors::setUserPathMovesTheFoldersAndMediaLists()
{
    SettingStore *store = SettingStore::Obj();
    store->refreshPath();
    DataCenter::Obj()->refreshPath();
    const QString target = m_scratch.filePath(QStringLiteral("moved root"));
    QVERIFY(QDir().mkpath(target));
    // Given with a ".." detour: the canonical form is what is stored.
    const QString detour = m_scratch.filePath(QStringLiteral("moved root/../moved root"));
    const QString canonical = QFileInfo(target).canonicalFilePath();

    QSignalSpy changed(store, &SettingStore::settingChangeSignal);
    store->setUserPath(detour);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(store->getOption(QStringLiteral("saveRootPath")), QJsonValue(canonical));
    QCOMPARE(fileObject().value(QStringLiteral("saveRootPath")), QJsonValue(canonical));
    QCOMPARE(KORInfo::USER_PATH, canonical);
    QCOMPARE(KORInfo::USER_VIDEO_PATH, canonical + QStringLiteral("/video"));
    QVERIFY(QFileInfo(canonical + QStringLiteral("/video")).isDir());
    QCOMPARE(DataCenter::Obj()->videoListFile(), canonical + QStringLiteral("/video/video_list.vz"));
    QCOMPARE(DataCenter::Obj()->screenshotListFile(), canonical + QStringLiteral("/screenshot.json"));

    // The same folder again, in either spelling: nothing happens.
    const QByteArray before = fileBytes(settingsPath());
    store->setUserPath(canonical);
    store->setUserPath(detour);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(fileBytes(settingsPath()), before);
}

void TestSettingStoreAccessors::mediaListFilesFollowTheMode()
{
    const QString root = QFileInfo(m_scratch.path()).canonicalFilePath() + QStringLiteral("/mode root");
    SettingStore::Obj()->setOption(QStringLiteral("saveRootPath"), root);
    DataCenter *media = DataCenter::Obj();
    media->refreshPath();
    QCOMPARE(media->videoListFile(), root + QStringLiteral("/video/video_list.vz"));
    QCOMPARE(media->screenshotListFile(), root + QStringLiteral("/screenshot.json"));
    QVERIFY(QFileInfo(root + QStringLiteral("/video")).isDir());
    {
        KORInfo::IS_TOLVO = true;
        const auto restore = qScopeGuard([] { KORInfo::IS_TOLVO = false; });
        media->refreshPath();
        QCOMPARE(media->videoListFile(), root + QStringLiteral("/video/record_list.vz"));
    }
    media->refreshPath();
    // Lists without items leave the files alone.
    media->saveAll();
    QVERIFY(!QFileInfo::exists(media->videoListFile()));
    QVERIFY(!QFileInfo::exists(media->screenshotListFile()));
}

void TestSettingStoreAccessors::setUserPathRefusesWhatIsNoNewFolder_data()
{
    QTest::addColumn<QString>("candidate");
    QTest::newRow("missing") << m_scratch.filePath(QStringLiteral("missing"));
    QTest::newRow("a file") << m_scratch.filePath(QStringLiteral("plain.txt"));
    QTest::newRow("empty") << QString();
}

void TestSettingStoreAccessors::setUserPathRefusesWhatIsNoNewFolder()
{
    QFETCH(QString, candidate);
    {
        QFile file(m_scratch.filePath(QStringLiteral("plain.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    SettingStore *store = SettingStore::Obj();
    store->refreshPath();
    const QJsonValue root = store->getOption(QStringLiteral("saveRootPath"));
    const QJsonValue shots = store->getOption(QStringLiteral("screenshot_path"));
    const QByteArray before = fileBytes(settingsPath());
    QSignalSpy changed(store, &SettingStore::settingChangeSignal);

    store->setUserPath(candidate);
    store->setScreenshotPath(candidate);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(store->getOption(QStringLiteral("saveRootPath")), root);
    QCOMPARE(store->getOption(QStringLiteral("screenshot_path")), shots);
    QCOMPARE(fileBytes(settingsPath()), before);
}

void TestSettingStoreAccessors::riskyRootNeedsTheUsersConsent_data()
{
    QTest::addColumn<QString>("option"); // the folder chosen: the root, or the screenshots'
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("changed");
    for (const QString option : {"saveRootPath", "screenshot_path"}) {
        const QByteArray tag = option.toLatin1() + ": ";
        QTest::newRow(tag + "own folder") << option << 0700 << false << false << true;
        QTest::newRow(tag + "group may write, refused") << option << 0770 << false << true << false;
        QTest::newRow(tag + "anyone may write, refused") << option << 0777 << false << true << false;
        QTest::newRow(tag + "anyone may write, agreed") << option << 0777 << true << true << true;
    }
}

// A root (or screenshot folder) another user can write is used only after
// the user agreed to a warning; with no one to ask (no handler) it is not used.
void TestSettingStoreAccessors::riskyRootNeedsTheUsersConsent()
{
    QFETCH(QString, option);
    QFETCH(int, mode);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, changed);
    QStringList told;
    UserNotice::setHandler([&told, answer](const QString &text, bool question) {
        told << text;
        return question && answer;
    });
    const auto restore = qScopeGuard([] { UserNotice::setHandler({}); });
    SettingStore *store = SettingStore::Obj();
    store->refreshPath();
    const QJsonValue before = store->getOption(option);
    const QString chosen = m_scratch.filePath(QStringLiteral("chosen %1 %2 %3").arg(option).arg(mode, 0, 8).arg(answer));
    QVERIFY(QDir().mkpath(chosen));
    QCOMPARE(::chmod(QFile::encodeName(chosen).constData(), mode_t(mode)), 0);
    const QString canonical = QFileInfo(chosen).canonicalFilePath();

    if (option == QLatin1String("saveRootPath"))
        store->setUserPath(chosen);
    else
        store->setScreenshotPath(chosen);
    QCOMPARE(told.size(), asked ? 1 : 0);
    if (asked)
        QVERIFY(told.first().contains(QDir::toNativeSeparators(canonical)));
    QCOMPARE(store->getOption(option), changed ? QJsonValue(canonical) : before);
    if (option == QLatin1String("saveRootPath"))
        QCOMPARE(KORInfo::USER_PATH, changed ? canonical : before.toString());
}

// Until the user chooses a screenshot folder, the default one under the user
// root is made but not stored, so that it moves with the root.
void TestSettingStoreAccessors::screenshotPathDefaultsUnderTheUserRoot()
{
    SettingStore *store = SettingStore::Obj();
    store->setOption(QStringLiteral("saveRootPath"), QString());
    store->refreshPath();
    store->setOption(QStringLiteral("screenshot_path"), QString());
    QVERIFY(store->saveOption());
    const QString expected = KORInfo::USER_PATH + QStringLiteral("/screenshot");
    QVERIFY(!QFileInfo::exists(expected) || QDir(expected).removeRecursively());

    QSignalSpy changed(store, &SettingStore::settingChangeSignal);
    const QByteArray before = fileBytes(settingsPath());
    QCOMPARE(store->getScreenshotPath(), expected);
    QVERIFY(QFileInfo(expected).isDir());
    QCOMPARE(store->getOption(QStringLiteral("screenshot_path")), QJsonValue(QString()));
    QCOMPARE(fileBytes(settingsPath()), before);
    QCOMPARE(changed.count(), 0);

    const QString moved = QFileInfo(m_scratch.path()).canonicalFilePath() + QStringLiteral("/root for shots");
    QVERIFY(QDir().mkpath(moved));
    store->setUserPath(moved);
    QCOMPARE(KORInfo::USER_PATH, moved);
    QCOMPARE(store->getScreenshotPath(), moved + QStringLiteral("/screenshot"));
    QVERIFY(QFileInfo(moved + QStringLiteral("/screenshot")).isDir());
    QCOMPARE(store->getOption(QStringLiteral("screenshot_path")), QJsonValue(QString()));
}

void TestSettingStoreAccessors::hotkeyTexts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value"); // undefined: keep the default
    QTest::addColumn<QString>("text");
    const QJsonValue keep(QJsonValue::Undefined);
    QTest::newRow("start") << "hotkey_start" << keep << "Ctrl+5";
    QTest::newRow("stop") << "hotkey_stop" << keep << "Ctrl+6";
    QTest::newRow("cancel") << "hotkey_cancel" << keep << "Ctrl+3";
    QTest::newRow("show window") << "hotkey_show_window" << keep << "Ctrl+4";
    QTest::newRow("start living") << "hotkey_start_living" << keep << "Ctrl+1";
    QTest::newRow("stop living") << "hotkey_stop_living" << keep << "Ctrl+2";
    QTest::newRow("screenshot") << "hotkey_screenshot" << keep << "Shift+Alt+R";
    QTest::newRow("pause") << "hotkey_pause" << keep << "Ctrl+7";
    QTest::newRow("webcam") << "hotkey_webcam" << keep << "Shift+Alt+S";
    QTest::newRow("zoom") << "hotkey_zoom" << keep << "Shift+Alt+F";
    QTest::newRow("drawing") << "hotkey_drawing" << keep << "Shift+Alt+D";
    QTest::newRow("rect record") << "hotkey_rect_record" << keep << "Shift+Alt+A";

    const QString custom = QStringLiteral("hotkey_custom_test");
    QTest::newRow("no flags, null code") << custom << QJsonValue(hotkey(false, false, false, QJsonValue::Null)) << "";
    QTest::newRow("all flags, number code")
        << custom << QJsonValue(hotkey(true, true, true, 49)) << "Ctrl+Shift+Alt+SPACE";
    QTest::newRow("flags must be JSON true") << custom << QJsonValue(hotkey(1, "true", false, "23")) << "5";
    // The modifier keys as keys have names of their own, never a flag's.
    QTest::newRow("command key code") << custom << QJsonValue(hotkey(false, false, true, "55")) << "Shift+Super";
    QTest::newRow("shift key code") << custom << QJsonValue(hotkey(false, true, false, "56")) << "Alt+Left Shift";
    QTest::newRow("option key code") << custom << QJsonValue(hotkey(true, false, false, "58")) << "Ctrl+Left Alt";
    QTest::newRow("control key code") << custom << QJsonValue(hotkey(true, false, false, 59)) << "Ctrl+Left Ctrl";
    QTest::newRow("missing code") << custom << QJsonValue(QJsonObject{{"ctrl", true}}) << "Ctrl+A";
    QTest::newRow("not an object") << custom << QJsonValue(QStringLiteral("Ctrl+5")) << "A";
    QTest::newRow("missing option") << "hotkey_never_stored" << keep << "A";
}

void TestSettingStoreAccessors::hotkeyTexts()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(QString, text);
    SettingStore *store = SettingStore::Obj();
    if (!value.isUndefined())
        store->setOption(key, value);
    QCOMPARE(store->hotkey_data_to_text(key), text);
    // Every key text reads back as its own code.
    const QString keyText = text.section(QLatin1Char('+'), -1);
    const int code = store->getOption(key).toObject().value(QStringLiteral("vcode")).toVariant().toInt();
    if (!keyText.isEmpty())
        QCOMPARE(SettingStore::keyCodeForText(keyText), code);
}

void TestSettingStoreAccessors::cookiesRoundTrip()
{
    SettingStore *store = SettingStore::Obj();
    QNetworkCookie session("sid", "abc123");
    session.setDomain(QStringLiteral(".capdeck.invalid"));
    session.setPath(QStringLiteral("/"));
    session.setHttpOnly(true);
    QNetworkCookie other("lang", "zh-CN");
    other.setDomain(QStringLiteral("account.capdeck.invalid"));

    store->setCookies({session, other});
    const QString text = store->getOption(QStringLiteral("cookies")).toString();
    QCOMPARE(text, QString::fromUtf8(session.toRawForm() + '\n' + other.toRawForm()));
    const QList<QNetworkCookie> back = store->getCookies();
    QCOMPARE(back.size(), 2);
    QCOMPARE(back.at(0).name(), QByteArray("sid"));
    QCOMPARE(back.at(0).value(), QByteArray("abc123"));
    QVERIFY(back.at(0).isHttpOnly());
    QCOMPARE(back.at(1).domain(), QStringLiteral("account.capdeck.invalid"));
    // A credential: the file never holds it.
    QCOMPARE(fileObject().value(QStringLiteral("cookies")), QJsonValue(QString()));

    store->setCookies({});
    QCOMPARE(store->getOption(QStringLiteral("cookies")), QJsonValue(QString()));
    QVERIFY(store->getCookies().isEmpty());
}

void TestSettingStoreAccessors::recordCountdown_data()
{
    QTest::addColumn<QJsonValue>("stored"); // undefined: option missing
    QTest::addColumn<int>("seconds");
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << 3;
    QTest::newRow("zero") << QJsonValue(0) << 1;
    QTest::newRow("negative") << QJsonValue(-5) << 1;
    QTest::newRow("fraction") << QJsonValue(2.5) << 1;
    QTest::newRow("text") << QJsonValue(QStringLiteral("5")) << 1;
    QTest::newRow("null") << QJsonValue(QJsonValue::Null) << 1;
    QTest::newRow("ten") << QJsonValue(10) << 10;
}

void TestSettingStoreAccessors::recordCountdown()
{
    QFETCH(QJsonValue, stored);
    QFETCH(int, seconds);
    SettingStore store; // a store of its own: "missing" needs the option gone
    if (!stored.isUndefined())
        store.setOption(QStringLiteral("recordCountdown"), stored);
    QCOMPARE(store.getRecordCountdown(), seconds);
}

void TestSettingStoreAccessors::conversions()
{
    SettingStore *store = SettingStore::Obj();
    store->setOption(QStringLiteral("fps"), 60);
    QCOMPARE(store->getFps(), QStringLiteral("60"));
    store->setOption(QStringLiteral("quality"), QStringLiteral("1080"));
    QCOMPARE(store->getQuality(true), QStringLiteral("1080"));
    store->setOption(QStringLiteral("recordLogo"), 2);
    QVERIFY(store->getRecordLogo());
    store->setOption(QStringLiteral("recordLogo"), 0);
    QVERIFY(!store->getRecordLogo());
    store->setOption(QStringLiteral("project_save_count"), 2.5);
    QCOMPARE(store->getSaveCount(), 0);

    store->setRecordCountdown(5);
    QCOMPARE(store->getRecordCountdown(), 5);
    QVERIFY(fileObject().value(QStringLiteral("recordCountdown")) != QJsonValue(5)); // memory only
}

void TestSettingStoreAccessors::updateMarks()
{
    SettingStore *store = SettingStore::Obj();
    QVERIFY(!store->hasCheckUpdate());
    QCOMPARE(store->getLastCheckVersion(), QStringLiteral("1.0.0"));
    store->setHasCheckUpdate(true);
    store->setLastCheckVersion(QStringLiteral("2.3.1"));
    QVERIFY(store->hasCheckUpdate());
    QCOMPARE(fileObject().value(QStringLiteral("is_check_update")), QJsonValue(true));
    QCOMPARE(fileObject().value(QStringLiteral("last_check_version")), QJsonValue(QStringLiteral("2.3.1")));
    store->setOption(QStringLiteral("is_check_update"), 1); // not a bool
    QVERIFY(!store->hasCheckUpdate());
}

void TestSettingStoreAccessors::autoRunFollowsTheAutostartEntry()
{
    SettingStore *store = SettingStore::Obj();
    const QDir autostart(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart"));
    auto entries = [&] { return autostart.entryList({QStringLiteral("*.desktop")}, QDir::Files).size(); };
    const std::string program = autoRunProgramPath();
    QVERIFY(!program.empty());

    // Twice on: one entry, not two.
    store->setAutoRun(true);
    store->setAutoRun(true);
    QVERIFY(IsAutoRun(program));
    QCOMPARE(entries(), 1);
    QCOMPARE(fileObject().value(QStringLiteral("autoRun")), QJsonValue(true));
    QVERIFY(store->isAutoRun());

    // The entry is the truth: removed from outside, the option follows.
    RemoveAutoRun(program);
    QVERIFY(!store->isAutoRun());
    QCOMPARE(store->getOption(QStringLiteral("autoRun")), QJsonValue(false));
    QCOMPARE(fileObject().value(QStringLiteral("autoRun")), QJsonValue(false));

    store->setAutoRun(true);
    store->setAutoRun(false);
    QVERIFY(!IsAutoRun(program));
    QCOMPARE(entries(), 0);
    QCOMPARE(fileObject().value(QStringLiteral("autoRun")), QJsonValue(false));
}

CAPDECK_TEST_MAIN_CORE(TestSettingStoreAccessors)
#include "tst_settingstoreaccessors.moc"
