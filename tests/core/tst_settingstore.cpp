// The option store's file, defaults, new-day rule and credentials. Each case
// starts from no settings file; stores are made with a fixed date, so "a
// start" is constructing a SettingStore over the same file.
#include "secrettool.h"
#include "testmain.h"

#include "core/credentialstore.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "services/securityhelper.h"
#include "services/usernotice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

namespace {

// Every message of the run, to prove that no secret reaches a log line.
QStringList g_messages;
QtMessageHandler g_previousHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_messages << message;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

SettingStore::DateSource fixedDate(const QString &date)
{
    return [date] { return date; };
}

int modeOf(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

QString settingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/.pindo.settings");
}

QByteArray plainFileBytes()
{
    return SecurityHelper::decryptFile(settingsPath());
}

QJsonObject fileObject()
{
    return QJsonDocument::fromJson(plainFileBytes()).object();
}

void writeFileObject(const QJsonObject &object)
{
    QDir().mkpath(QFileInfo(settingsPath()).absolutePath());
    QVERIFY(SecurityHelper::encryptFile(settingsPath(), QJsonDocument(object).toJson(QJsonDocument::Indented)));
}

// The defaults table as the program's users know it: key and value.
QJsonObject expectedDefaults()
{
    auto hotkey = [](bool ctrl, bool alt, bool shift, const char *vcode) {
        return QJsonObject{{"ctrl", ctrl}, {"alt", alt}, {"shift", shift}, {"vcode", vcode}};
    };
    return QJsonObject{
        {"auto_login", 1}, {"remember_pwd", 1}, {"username", ""}, {"password", ""}, {"loginToken", ""},
        {"cookies", ""}, {"account_list", QJsonArray()}, {"mobileBindTipCount", 0}, {"mobileBindTipDate", ""},
        {"login_dlg_show_count", 0}, {"saveRootPath", ""}, {"screenshot_path", ""},
        {"openpath", QStandardPaths::standardLocations(QStandardPaths::MoviesLocation).value(0)},
        {"open_photo_path", QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0)},
        {"open_music_path", QStandardPaths::standardLocations(QStandardPaths::MusicLocation).value(0)},
        {"fps", "30"}, {"customFps", 25}, {"bitrate", 5000}, {"customBitrate", 8000}, {"rate", 5000},
        {"RateControl", "CRF"}, {"quality", "100%"}, {"customsize", "1280:720"}, {"preset", "ultrafast"},
        {"video_codec", "obs_x264"}, {"video_format", ".mp4"}, {"sampleRate", 44100}, {"capture_modle", 0},
        {"fixBlackScreen", false}, {"recordLogo", true}, {"recordVolumeFlag", true}, {"recordVolume", 100},
        {"recordVoiceFlag", true}, {"recordVoice", 100}, {"recordVoiceDevice", ""}, {"outVoiceDevice", ""},
        {"recordVoiceIndex", -1}, {"audio_filter_level", -1}, {"audio_filter_value", -30},
        {"voiceRepeatSelection", 0}, {"recordMouse", true}, {"mouseClickEffect", false},
        {"leftClickEffectColor", 1}, {"rightClickEffectColor", 2}, {"mouseHighlight", false},
        {"mouseHighlightColor", 1}, {"enableKeyboard", false}, {"keyboardFontColor", "#FFFFFF"},
        {"keyboardBgColor", "#000000"}, {"keyboardFontSize", "24"}, {"hotkeySound", false},
        {"hotkey_start", hotkey(true, false, false, "23")}, {"hotkey_stop", hotkey(true, false, false, "22")},
        {"hotkey_cancel", hotkey(true, false, false, "20")},
        {"hotkey_show_window", hotkey(true, false, false, "21")},
        {"hotkey_start_living", hotkey(true, false, false, "18")},
        {"hotkey_stop_living", hotkey(true, false, false, "19")},
        {"hotkey_screenshot", hotkey(false, true, true, "15")}, {"hotkey_pause", hotkey(true, false, false, "26")},
        {"hotkey_webcam", hotkey(false, true, true, "1")}, {"hotkey_zoom", hotkey(false, true, true, "3")},
        {"hotkey_drawing", hotkey(false, true, true, "2")}, {"hotkey_rect_record", hotkey(false, true, true, "0")},
        {"reciprocal", true}, {"suspension", 0}, {"camera_pip_separate_model", false}, {"text_image", ""},
        {"record_rect", QJsonObject()}, {"autoRun", false}, {"tip_game_mode", true},
        {"tip_win_capture_mode", false}, {"hasTipUsingAddSubtitle", false}, {"streamUrl", ""}, {"streamKey", ""}, {"lastShowMsgTime", "2022-04-28"},
        {"last_show_message_dlg_timestamp", "1660207984150"}};
}

} // namespace

class TestSettingStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstStartWritesEveryDefault();
    void secondStart_data();
    void secondStart();
    void olderFileGainsMissingKeysAndKeepsTheRest();
    void getOptionDefaultsAndNull();
    void setOptionWithoutSaveLeavesFileUnchanged();
    void unusableFileIsKeptAside_data();
    void unusableFileIsKeptAside();
    void emptyFileTakesDefaultsWithoutCopy();
    void failedWriteReportsFailure();
    void fileAndFolderAreTheUsersAlone();
    void linkedFileIsLeftAlone();
    void embeddedModeHasItsOwnFile();

    void secretsLiveInTheCredentialStore();
    void clearSecretsOfOlderFileMoveToTheStore();
    void deletedFileGetsSecretsBackFromTheStore();
    void noCredentialStoreKeepsSecretsForThisRun();

private:
    bool credentialStoreExpected();
    QString lookUpWithSecretTool(const QString &key);
    void removeItems();
    // Item keys as the store names them: the settings file's name, "/",
    // the option (and for accounts "account_list/" and the account).
    static QString itemKey(const QString &option) { return QStringLiteral(".pindo.settings/") + option; }
};

void TestSettingStore::initTestCase()
{
    g_previousHandler = qInstallMessageHandler(recordMessage);
}

void TestSettingStore::init()
{
    QFile::remove(settingsPath());
    g_messages.clear();
}

void TestSettingStore::cleanup()
{
    const QDir folder(QFileInfo(settingsPath()).absolutePath());
    for (const QString &name : folder.entryList({QStringLiteral(".pindo.*settings*")}, QDir::Files | QDir::Hidden))
        QFile::remove(folder.filePath(name));
    if (qEnvironmentVariableIsEmpty("CAPDECK_TEST_NO_KEYRING"))
        removeItems();
}

void TestSettingStore::removeItems()
{
    CredentialStore store;
    if (store.read(QStringLiteral("probe"), nullptr) == CredentialStore::Status::Failed)
        return;
    for (const QString &option : SettingStore::credentialOptions())
        store.remove(itemKey(option));
    for (const char *account : {"alice", "bob", "carol"})
        store.remove(itemKey(QStringLiteral("account_list/") + QLatin1String(account)));
}

bool TestSettingStore::credentialStoreExpected()
{
    if (CredentialStore().read(QStringLiteral("probe"), nullptr) != CredentialStore::Status::Failed)
        return true;
    // scripts/test always provides a keyring; without any session bus there
    // is none to test against.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return false;
    qWarning("a D-Bus session exists but the credential store does not answer");
    return true;
}

QString TestSettingStore::lookUpWithSecretTool(const QString &key)
{
    return CapdeckTest::secretToolLookup(CredentialStore::defaultServiceName(), key);
}

void TestSettingStore::firstStartWritesEveryDefault()
{
    SettingStore store(fixedDate(QStringLiteral("2024-03-01")));

    const QByteArray bytes = plainFileBytes();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY(document.isObject());
    // Qt's indented form, byte for byte.
    QCOMPARE(bytes, document.toJson(QJsonDocument::Indented));
    QVERIFY(bytes.startsWith("{\n    \""));

    QJsonObject expected = expectedDefaults();
    QCOMPARE(expected.size(), 76);
    expected.insert(QStringLiteral("propel_date"), QStringLiteral("2024-03-01"));
    expected.insert(QStringLiteral("project_save_count"), 1);
    QCOMPARE(document.object(), expected);
    QCOMPARE(store.getOption(QStringLiteral("preset")), QJsonValue(QStringLiteral("ultrafast")));
}

void TestSettingStore::secondStart_data()
{
    QTest::addColumn<QString>("secondDay");
    QTest::addColumn<int>("expectedCount");
    QTest::newRow("same day") << QStringLiteral("2024-03-01") << 7;
    QTest::newRow("next day") << QStringLiteral("2024-03-02") << 1;
}

void TestSettingStore::secondStart()
{
    QFETCH(QString, secondDay);
    QFETCH(int, expectedCount);
    {
        SettingStore first(fixedDate(QStringLiteral("2024-03-01")));
        first.setOption(QStringLiteral("project_save_count"), 7);
        QVERIFY(first.saveOption());
    }
    const QByteArray before = QFile(settingsPath()).exists() ? plainFileBytes() : QByteArray();

    SettingStore second(fixedDate(secondDay));
    QCOMPARE(second.getPropelDate(), secondDay);
    QCOMPARE(second.getSaveCount(), expectedCount);
    QCOMPARE(fileObject().value(QStringLiteral("propel_date")).toString(), secondDay);
    QCOMPARE(fileObject().value(QStringLiteral("project_save_count")).toInt(), expectedCount);
    if (expectedCount == 7)
        QCOMPARE(plainFileBytes(), before); // a start on the same day writes nothing
}

void TestSettingStore::olderFileGainsMissingKeysAndKeepsTheRest()
{
    const QJsonObject older{{"fps", "60"},
                            {"customFps", "40"}, // another type than the default's
                            {"recordLogo", 0},
                            {"firstOpen", false},
                            {"pluginState", QJsonObject{{"a", 1}, {"b", QJsonArray{1, "x"}}}},
                            {"propel_date", "2024-03-01"}};
    writeFileObject(older);
    const QByteArray written = plainFileBytes();

    SettingStore store(fixedDate(QStringLiteral("2024-03-01")));
    QCOMPARE(store.getOption(QStringLiteral("fps")), QJsonValue(QStringLiteral("60")));
    QCOMPARE(store.getOption(QStringLiteral("customFps")), QJsonValue(QStringLiteral("40")));
    QCOMPARE(store.getOption(QStringLiteral("recordLogo")), QJsonValue(0));
    QCOMPARE(store.getOption(QStringLiteral("preset")), QJsonValue(QStringLiteral("ultrafast")));
    QCOMPARE(store.getOption(QStringLiteral("hotkey_zoom")), expectedDefaults().value(QStringLiteral("hotkey_zoom")));
    // Filled in memory only until the next write.
    QCOMPARE(plainFileBytes(), written);

    QVERIFY(store.saveOption());
    const QJsonObject saved = fileObject();
    for (auto it = older.begin(); it != older.end(); ++it)
        QCOMPARE(saved.value(it.key()), it.value());
    const QJsonObject defaults = expectedDefaults();
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        QVERIFY2(saved.contains(it.key()), qPrintable(it.key()));
    QCOMPARE(saved.size(), defaults.size() + 3); // + firstOpen, pluginState, propel_date
}

void TestSettingStore::getOptionDefaultsAndNull()
{
    writeFileObject(QJsonObject{{"propel_date", "2024-03-01"}, {"skip_version", QJsonValue::Null}});
    SettingStore store(fixedDate(QStringLiteral("2024-03-01")));
    QCOMPARE(store.getOption(QStringLiteral("nowhere"), QStringLiteral("given")), QJsonValue(QStringLiteral("given")));
    QCOMPARE(store.getOption(QStringLiteral("skip_version"), QStringLiteral("given")), QJsonValue(QJsonValue::Null));
}

void TestSettingStore::setOptionWithoutSaveLeavesFileUnchanged()
{
    {
        SettingStore store(fixedDate(QStringLiteral("2024-03-01")));
    }
    const QByteArray before = plainFileBytes();
    {
        SettingStore store(fixedDate(QStringLiteral("2024-03-01")));
        QVERIFY(store.setOption(QStringLiteral("fps"), QStringLiteral("120")));
        QCOMPARE(store.getOption(QStringLiteral("fps")), QJsonValue(QStringLiteral("120")));
    }
    QCOMPARE(plainFileBytes(), before);
    SettingStore again(fixedDate(QStringLiteral("2024-03-01")));
    QCOMPARE(again.getOption(QStringLiteral("fps")), QJsonValue(QStringLiteral("30")));
}

void TestSettingStore::unusableFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<bool>("scramble");
    const QByteArray json = QJsonDocument(QJsonObject{{"fps", "60"}}).toJson();
    QTest::newRow("not scrambled") << json << false;
    QTest::newRow("broken JSON") << QByteArray("{\"fps\": \"60\",") << true;
    QTest::newRow("JSON array") << QByteArray("[{\"fps\": \"60\"}]") << true;
}

void TestSettingStore::unusableFileIsKeptAside()
{
    QFETCH(QByteArray, raw);
    QFETCH(bool, scramble);
    QDir().mkpath(QFileInfo(settingsPath()).absolutePath());
    {
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(scramble ? SecurityHelper::encrypt(raw, SecurityHelper::builtInKey()) : raw);
    }
    QFile original(settingsPath());
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray originalBytes = original.readAll();
    original.close();

    // The new-day rule writes at once: the first overwrite.
    SettingStore store(fixedDate(QStringLiteral("2024-03-01")));
    QCOMPARE(store.getOption(QStringLiteral("fps")), QJsonValue(QStringLiteral("30")));

    QFile aside(settingsPath() + QStringLiteral(".corrupt"));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), originalBytes);
    QCOMPARE(modeOf(aside.fileName()), 0600);
    QCOMPARE(fileObject().value(QStringLiteral("fps")), QJsonValue(QStringLiteral("30")));

    // Only the first overwrite keeps a copy.
    QVERIFY(store.saveOption());
    QVERIFY(!QFileInfo::exists(settingsPath() + QStringLiteral(".corrupt.2")));

    // A second unusable file does not replace the first copy.
    {
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("garbage");
    }
    SettingStore again(fixedDate(QStringLiteral("2024-03-02")));
    QVERIFY(QFileInfo::exists(settingsPath() + QStringLiteral(".corrupt.2")));
    aside.seek(0);
    QCOMPARE(aside.readAll(), originalBytes);
}

void TestSettingStore::emptyFileTakesDefaultsWithoutCopy()
{
    QDir().mkpath(QFileInfo(settingsPath()).absolutePath());
    {
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    SettingStore store(fixedDate(QStringLiteral("2024-03-01")));
    QCOMPARE(fileObject().value(QStringLiteral("preset")), QJsonValue(QStringLiteral("ultrafast")));
    QVERIFY(!QFileInfo::exists(settingsPath() + QStringLiteral(".corrupt")));
}

void TestSettingStore::failedWriteReportsFailure()
{
    SettingStore store(fixedDate(QStringLiteral("2024-03-01")));
    // A folder where the file belongs: no rename can replace it, even as root.
    QVERIFY(QFile::remove(settingsPath()));
    QVERIFY(QDir().mkdir(settingsPath()));
    store.setOption(QStringLiteral("fps"), QStringLiteral("120"));
    QVERIFY(!store.saveOption());
    QCOMPARE(store.getOption(QStringLiteral("fps")), QJsonValue(QStringLiteral("120")));

    // The options stayed in memory: the next write that can succeed does.
    QVERIFY(QDir().rmdir(settingsPath()));
    QVERIFY(store.saveOption());
    QCOMPARE(fileObject().value(QStringLiteral("fps")), QJsonValue(QStringLiteral("120")));
}

void TestSettingStore::fileAndFolderAreTheUsersAlone()
{
    const QString folder = QFileInfo(settingsPath()).absolutePath();
    const QString parent = QFileInfo(folder).absolutePath();
    QDir(folder).removeRecursively();
    const mode_t previous = ::umask(022);
    const auto restore = qScopeGuard([previous] { ::umask(previous); });
    {
        SettingStore store(fixedDate(QStringLiteral("2024-03-01")));
        QVERIFY(store.saveOption());
    }
    QCOMPARE(modeOf(folder), 0700);
    QCOMPARE(modeOf(settingsPath()), 0600);
    // A file of an older version (0644) becomes private at the next write.
    QVERIFY(QFile::setPermissions(settingsPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                      | QFile::ReadOther));
    SettingStore again(fixedDate(QStringLiteral("2024-03-02")));
    QCOMPARE(modeOf(settingsPath()), 0600);
    QVERIFY(QFileInfo(parent).isDir());
}

// The settings file as a link to another file (a private one of the user's):
// not read, not copied aside, not written through; the user is told.
void TestSettingStore::linkedFileIsLeftAlone()
{
    QStringList told;
    UserNotice::setHandler([&told](const QString &text, bool) {
        told << text;
        return false;
    });
    const auto restore = qScopeGuard([] { UserNotice::setHandler({}); });
    const QString folder = QFileInfo(settingsPath()).absolutePath();
    QDir().mkpath(folder);
    const QString secret = folder + QStringLiteral("/private-notes.txt");
    const auto removeSecret = qScopeGuard([secret] { QFile::remove(secret); });
    {
        QFile file(secret);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"fps\": \"60\"} and the user's private text");
    }
    QVERIFY(QFile::link(secret, settingsPath()));

    SettingStore store(fixedDate(QStringLiteral("2024-03-01")));
    QCOMPARE(store.getOption(QStringLiteral("fps")), QJsonValue(QStringLiteral("30")));
    store.setOption(QStringLiteral("fps"), QStringLiteral("120"));
    QVERIFY(!store.saveOption());
    QCOMPARE(store.getOption(QStringLiteral("fps")), QJsonValue(QStringLiteral("120")));

    QFile file(secret);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("{\"fps\": \"60\"} and the user's private text"));
    QVERIFY(QFileInfo(settingsPath()).isSymLink());
    QVERIFY(!QFileInfo::exists(settingsPath() + QStringLiteral(".corrupt")));
    QCOMPARE(told.size(), 1);
    QVERIFY(told.first().contains(QDir::toNativeSeparators(settingsPath())));
}

void TestSettingStore::embeddedModeHasItsOwnFile()
{
    KORInfo::IS_TOLVO = true;
    const auto restore = qScopeGuard([] { KORInfo::IS_TOLVO = false; });
    SettingStore store(fixedDate(QStringLiteral("2024-03-01")));
    const QString embedded =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/.pindo.vovizodi.settings");
    QCOMPARE(store._getSettingsFilename(), embedded);
    QVERIFY(QFileInfo::exists(embedded));
    QVERIFY(!QFileInfo::exists(settingsPath()));
    QCOMPARE(QJsonDocument::fromJson(SecurityHelper::decryptFile(embedded)).object().value(QStringLiteral("propel_date")),
             QJsonValue(QStringLiteral("2024-03-01")));
}

void TestSettingStore::secretsLiveInTheCredentialStore()
{
    if (!credentialStoreExpected())
        QSKIP("no D-Bus session, so no credential store to test against");
    const QJsonArray accounts{QJsonObject{{"account", "alice"}, {"password", "alice-pw-31"}, {"nickname", "A"}},
                              QJsonObject{{"account", "bob"}, {"password", "bob-pw-47"}}};
    {
        SettingStore store(fixedDate(QStringLiteral("2024-03-01")));
        store.setOption(QStringLiteral("password"), QStringLiteral("pw-secret-1"));
        store.setOption(QStringLiteral("loginToken"), QStringLiteral("token-secret-2"));
        store.setOption(QStringLiteral("cookies"), QStringLiteral("sid=cookie-secret-3"));
        store.setOption(QStringLiteral("streamKey"), QStringLiteral("stream-secret-4"));
        store.setOption(QStringLiteral("account_list"), accounts);
        QVERIFY(store.saveOption());
        // In memory they keep their values.
        QCOMPARE(store.getOption(QStringLiteral("password")), QJsonValue(QStringLiteral("pw-secret-1")));
        QCOMPARE(store.getOption(QStringLiteral("account_list")), QJsonValue(accounts));
    }

    const QByteArray bytes = plainFileBytes();
    for (const char *secret : {"pw-secret-1", "token-secret-2", "cookie-secret-3", "stream-secret-4", "alice-pw-31",
                               "bob-pw-47"}) {
        QVERIFY2(!bytes.contains(secret), secret);
        for (const QString &message : std::as_const(g_messages))
            QVERIFY2(!message.contains(QLatin1String(secret)), qPrintable(message));
    }
    const QJsonObject file = fileObject();
    for (const QString &option : SettingStore::credentialOptions())
        QCOMPARE(file.value(option), QJsonValue(QString()));
    const QJsonArray fileAccounts = file.value(QStringLiteral("account_list")).toArray();
    QCOMPARE(fileAccounts.size(), 2);
    QCOMPARE(fileAccounts.at(0).toObject().value(QStringLiteral("password")), QJsonValue(QString()));
    QCOMPARE(fileAccounts.at(0).toObject().value(QStringLiteral("nickname")), QJsonValue(QStringLiteral("A")));

    // Cross-checked outside qtkeychain.
    QCOMPARE(lookUpWithSecretTool(itemKey(QStringLiteral("password"))), QStringLiteral("pw-secret-1"));
    QCOMPARE(lookUpWithSecretTool(itemKey(QStringLiteral("streamKey"))), QStringLiteral("stream-secret-4"));
    QCOMPARE(lookUpWithSecretTool(itemKey(QStringLiteral("account_list/bob"))), QStringLiteral("bob-pw-47"));

    {
        SettingStore store(fixedDate(QStringLiteral("2024-03-01")));
        QCOMPARE(store.getOption(QStringLiteral("loginToken")), QJsonValue(QStringLiteral("token-secret-2")));
        QCOMPARE(store.getOption(QStringLiteral("cookies")), QJsonValue(QStringLiteral("sid=cookie-secret-3")));
        QCOMPARE(store.getOption(QStringLiteral("account_list")), QJsonValue(accounts));

        // An emptied option and an account gone from the list lose their items.
        store.setOption(QStringLiteral("password"), QString());
        store.setOption(QStringLiteral("account_list"), QJsonArray{accounts.at(0)});
        QVERIFY(store.saveOption());
    }
    CredentialStore credentials;
    QCOMPARE(credentials.read(itemKey(QStringLiteral("password")), nullptr), CredentialStore::Status::NotFound);
    QCOMPARE(credentials.read(itemKey(QStringLiteral("account_list/bob")), nullptr),
             CredentialStore::Status::NotFound);
    QString alice;
    QCOMPARE(credentials.read(itemKey(QStringLiteral("account_list/alice")), &alice), CredentialStore::Status::Found);
    QCOMPARE(alice, QStringLiteral("alice-pw-31"));
}

void TestSettingStore::clearSecretsOfOlderFileMoveToTheStore()
{
    if (!credentialStoreExpected())
        QSKIP("no D-Bus session, so no credential store to test against");
    writeFileObject(QJsonObject{
        {"propel_date", "2024-03-01"},
        {"password", "old-clear-pw"},
        {"streamKey", "old-clear-key"},
        {"account_list", QJsonArray{QJsonObject{{"account", "carol"}, {"password", "old-carol-pw"}}}}});
    {
        SettingStore store(fixedDate(QStringLiteral("2024-03-01")));
        QCOMPARE(store.getOption(QStringLiteral("password")), QJsonValue(QStringLiteral("old-clear-pw")));
        QCOMPARE(store.getOption(QStringLiteral("streamKey")), QJsonValue(QStringLiteral("old-clear-key")));
        QVERIFY(store.saveOption());
    }
    const QByteArray bytes = plainFileBytes();
    QVERIFY(!bytes.contains("old-clear-pw"));
    QVERIFY(!bytes.contains("old-clear-key"));
    QVERIFY(!bytes.contains("old-carol-pw"));
    QCOMPARE(lookUpWithSecretTool(itemKey(QStringLiteral("password"))), QStringLiteral("old-clear-pw"));
    QCOMPARE(lookUpWithSecretTool(itemKey(QStringLiteral("account_list/carol"))), QStringLiteral("old-carol-pw"));

    SettingStore again(fixedDate(QStringLiteral("2024-03-01")));
    QCOMPARE(again.getOption(QStringLiteral("streamKey")), QJsonValue(QStringLiteral("old-clear-key")));
    QCOMPARE(again.getOption(QStringLiteral("account_list")).toArray().at(0).toObject().value(QStringLiteral("password")),
             QJsonValue(QStringLiteral("old-carol-pw")));
}

void TestSettingStore::deletedFileGetsSecretsBackFromTheStore()
{
    if (!credentialStoreExpected())
        QSKIP("no D-Bus session, so no credential store to test against");
    {
        SettingStore store(fixedDate(QStringLiteral("2024-03-01")));
        store.setOption(QStringLiteral("loginToken"), QStringLiteral("kept-token-9"));
        QVERIFY(store.saveOption());
    }
    QVERIFY(QFile::remove(settingsPath()));
    SettingStore store(fixedDate(QStringLiteral("2024-03-01")));
    QCOMPARE(store.getOption(QStringLiteral("loginToken")), QJsonValue(QStringLiteral("kept-token-9")));
    QCOMPARE(fileObject().value(QStringLiteral("loginToken")), QJsonValue(QString()));
    QCOMPARE(fileObject().value(QStringLiteral("preset")), QJsonValue(QStringLiteral("ultrafast")));
}

void TestSettingStore::noCredentialStoreKeepsSecretsForThisRun()
{
    // Registered separately with a session bus address nothing listens on.
    if (qEnvironmentVariableIsEmpty("CAPDECK_TEST_NO_KEYRING"))
        QSKIP("runs in the entry without a credential store");
    {
        SettingStore store(fixedDate(QStringLiteral("2024-03-01")));
        store.setOption(QStringLiteral("password"), QStringLiteral("run-only-pw-5"));
        store.setOption(QStringLiteral("account_list"),
                        QJsonArray{QJsonObject{{"account", "alice"}, {"password", "run-only-alice-6"}}});
        QVERIFY(store.saveOption());
        QCOMPARE(store.getOption(QStringLiteral("password")), QJsonValue(QStringLiteral("run-only-pw-5")));
        QVERIFY(store.saveOption());
    }
    const QByteArray bytes = plainFileBytes();
    QVERIFY(!bytes.contains("run-only-pw-5"));
    QVERIFY(!bytes.contains("run-only-alice-6"));
    bool keyNamed = false;
    for (const QString &message : std::as_const(g_messages)) {
        QVERIFY2(!message.contains(QLatin1String("run-only")), qPrintable(message));
        keyNamed = keyNamed || message.contains(itemKey(QStringLiteral("password")));
    }
    QVERIFY(keyNamed);

    // Nothing kept it: the next start has no password.
    SettingStore again(fixedDate(QStringLiteral("2024-03-01")));
    QCOMPARE(again.getOption(QStringLiteral("password")), QJsonValue(QString()));
}

CAPDECK_TEST_MAIN_CORE(TestSettingStore)
#include "tst_settingstore.moc"
