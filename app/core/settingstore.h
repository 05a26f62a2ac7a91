#pragma once
// The application's persistent option store: one JSON object of options with
// a built-in table of defaults, kept scrambled in ".pindo.settings"
// (".pindo.vovizodi.settings" in embedded mode) in the application data
// folder. Readers use getOption; writers setOption (memory only) and then
// saveOption (writes the file).
//
// Credentials (the options password, loginToken, cookies and streamKey, and
// the password of each account_list entry) hold their real values in memory
// but are written to the file as "": their values live in the credential
// store. A file of an older version that still holds one in the clear keeps
// working and is blanked at the next write. When the credential store does
// not answer, such a value lives in memory for this run only.
//
// GUI thread only; no locks. Writing and loading may wait for the credential
// store in a local event loop (user input stays queued meanwhile).

#include "core/credentialstore.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QNetworkCookie>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

class SettingStore : public QObject
{
    Q_OBJECT

public:
    // The application's one store, created and loaded on first use and kept
    // until process exit.
    static SettingStore *Obj();

    // Gives today's date as "yyyy-MM-dd" for the new-day rule.
    using DateSource = std::function<QString()>;

    // A store of its own over the same settings file, loaded at once: for
    // tests and tools. The application uses Obj(). Without a date source the
    // new-day rule reads the local date.
    explicit SettingStore(DateSource today = DateSource());
    ~SettingStore() override;

    // The current value (also when it is JSON null), else `defaultValue`.
    QJsonValue getOption(const QString &key, const QJsonValue &defaultValue = QJsonValue()) const;
    // In memory only: no file write, no signal. Always true.
    bool setOption(const QString &key, const QJsonValue &value);
    // Writes every option to the settings file now; the argument has no
    // effect. False when the file could not be written (the options stay in
    // memory, and the next write tries again).
    bool saveOption(bool flag = true);

    // The defaults table, as the constructor built it.
    QJsonObject defaultOptions() const { return m_defaults; }

    void _loadSettings();
    bool _saveToFile();
    // The full path of the settings file, computed anew at every call.
    QString _getSettingsFilename() const;

    // --- Typed accessors -------------------------------------------------------

    QString getPropelDate() const;
    void setPropelDate(const QString &date);
    void setSaveCount(int count);
    int getSaveCount() const;

    // `cookies` in its text form: each cookie's full raw form, one per line.
    void setCookies(const QList<QNetworkCookie> &cookies);
    QList<QNetworkCookie> getCookies() const;

    bool hasCheckUpdate() const;
    void setHasCheckUpdate(bool flag);
    void setLastCheckVersion(const QString &version);
    QString getLastCheckVersion() const;

    bool getRecordLogo() const;
    QString getFps() const;
    QString getQuality(bool flag = false) const;

    // The display text of a hotkey option, e.g. "Ctrl+5" or "Shift+Alt+R".
    QString hotkey_data_to_text(const QString &key) const;
    // The key text of one key code as this platform shows it: the codec's
    // text; the modifier keys (55, 56, 58, 59) get names of their own, apart
    // from the flags' "Ctrl", "Shift" and "Alt". Empty for a code the codec
    // does not know.
    static QString keyTextForCode(int code);
    // The other way: the code of a key text of keyTextForCode; 0 when no key
    // has that text, as the codec answers.
    static int keyCodeForText(const QString &text);

    // User root (saveRootPath, or the local data folder + "/save"): publishes
    // it as KORInfo::USER_PATH and KORInfo::USER_VIDEO_PATH and creates both.
    void refreshPath();
    // Only for an existing folder that differs from the current one: stores
    // its canonical path, refreshes the folders, writes the file, moves the
    // media lists there and emits settingChangeSignal. A folder owned by
    // another user or writable by group or others is used only when the user
    // says so after a warning (UserNotice::ask).
    void setUserPath(const QString &folder);
    // The warning about such a folder; risk is PrivateFile::folderRisk's text.
    static QString userRootWarning(const QString &folder, const QString &risk);
    // Whether the folder can serve as the user root: it and its video folder
    // exist or can be made, and the longest path the program writes under it
    // stays within the system's limit.
    static bool canHoldFiles(const QString &root);
    // The last of those rules alone: the paths under the root would be too long.
    static bool isPathTooLong(const QString &root);
    // The same rule for screenshot_path (no media lists involved), the
    // same warning and question for a folder others can write or own.
    void setScreenshotPath(const QString &folder);
    // screenshot_path, or USER_PATH + "/screenshot" while the user has chosen
    // none; created when missing. The default is never stored, so that it
    // follows the user root.
    QString getScreenshotPath();
    bool makedirs(const QString &folder);

    // Start at login: the XDG autostart entry is the truth, autoRun follows it.
    void setAutoRun(bool on);
    bool isAutoRun();

    // recordCountdown (3 when missing); below 1 or not integral gives 1.
    int getRecordCountdown() const;
    // Memory only; the caller's next write keeps it.
    void setRecordCountdown(int seconds);

    // The credential options, in the order they are handled.
    static const QStringList &credentialOptions();

signals:
    void settingChangeSignal();
    // Declared for the live-streaming windows; the store never emits it.
    void start_living(QString url, QString key);

private:
    struct DeferLoad {};
    SettingStore(DeferLoad, DateSource today);
    void ensureLoaded();
    void buildDefaults();
    void applyNewDayRule();
    QString today() const;

    // Credentials (settingstore_credentials.cpp).
    QString credentialKey(const QString &option) const;
    QString accountCredentialKey(const QString &account) const;
    // Load step: values the file held in the clear stay (and move to the
    // store at the next write); the others come from the store.
    void loadCredentials();
    // Write step: puts every credential into the store and blanks it in
    // `copy`, the object about to be written.
    void storeCredentials(QJsonObject &copy);
    bool storeOne(const QString &itemKey, const QString &value);

    // A file that could not be used is kept aside before its first overwrite.
    void keepUnreadableFileAside();

    enum class LoadState { NotLoaded, Loading, Loaded };
    LoadState m_loadState = LoadState::NotLoaded;
    DateSource m_today;
    QJsonObject m_options;
    QJsonObject m_defaults;

    bool m_keepAsidePending = false;
    bool m_saving = false;
    bool m_saveAgain = false;

    CredentialStore m_credentials;
    // What the credential store is known to hold per item key ("" = no item),
    // so that unchanged credentials are not written again at every save.
    QHash<QString, QString> m_storeHolds;
    // Item keys of account passwords that may exist in the store.
    QSet<QString> m_accountItems;
};
