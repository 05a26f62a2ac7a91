#pragma once
// The one process-wide model of the signed-in user. Every member is written
// and read on the GUI thread.
//
// It holds what the rest of the application reads of the user and the
// logins the application itself starts: the token login (a launch URL, the
// automatic login), the password login of a remembered own account, and the
// remembered accounts. Secrets (the login token, the remembered passwords
// and tokens, the session cookies) reach the settings only through
// SettingStore's credential options, which keep them in the credential store
// and never in the file; no log line shows one.

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>

class HostSharedMemory;

class KORUser : public QObject
{
    Q_OBJECT

public:
    // Created on the first call, kept until the process ends.
    static KORUser *Obj();

    explicit KORUser(QObject *parent = nullptr);

    // A user is signed in.
    bool isLogin = false;
    // The account id at the service; empty while nobody is signed in.
    QString bid;
    // The current login token; never logged.
    QString token;
    QString nickName;
    QString phone;
    QString headPicUrl;
    // The account has a password of its own.
    bool cover = true;

    // How many computers may be signed in to the account at once; 0 while
    // nobody is signed in.
    int loginNum() const { return isLogin ? loginNumber : 0; }

    // Applies a login reply {"code", "msg", "data", "user"} (the caller has
    // checked its code) and announces the login: loginSuccesed unless
    // fromRelogin, then dataChanged. Returns a copy of the reply.
    QJsonObject analyseData(const QJsonObject &reply, bool fromRelogin);
    // Signs the user out of the model: members cleared, the HTTP client's
    // cookies deleted; the remembered accounts stay. Emits dataChanged.
    void logout();

    // Embedded mode: re-reads the user's data from the host's shared-memory
    // segment (HostSharedMemory named KORInfo::SingleAppSeverName, a
    // QVariantMap in Qt's data stream form) and applies the keys it holds; a
    // segment that is not this user's, or whose lock the host keeps, is left
    // unread. The avatar download joins with the accounts work.
    void updateUserDate();

public slots:
    // Token login: a blocking GET of the token-login endpoint with the
    // common fields; a reply of code 0 is applied. Returns the reply, empty
    // when no JSON object came back (no answer, a time-out).
    QJsonObject tokenLogin(const QString &bid, const QString &token, bool fromRelogin = false);
    // Puts the signed-in account at the head of account_list (at most five,
    // newest first): isTolvo, the own account of the last password login
    // (options username and password); otherwise bid and token. The secret is
    // kept only while remember_pwd is on. Saves the cookies and the file.
    void saveAccount(bool isTolvo = false);
    // Assigns without any signal.
    void setBid(const QString &value);
    void setToken(const QString &value);
    // Password login; `password` is the MD5 digest, sent as it is.
    QJsonObject login(const QString &account, const QString &password);
    // Signs in again with the newest remembered account, after restoring the
    // saved cookies; marks the login as automatic for the statistics.
    void autoLogin();
    // autoLogin, then `failedCallback` once when nobody is signed in.
    void autoLoginWhileLaunchApp(std::function<void()> failedCallback);

signals:
    // A login has been applied (not after a relogin); the account controller
    // runs the follow-up of a pending login request on it.
    void loginSuccesed();
    // A login, a logout or the host's data has been applied; forwarded to
    // GlobalSignal::userDataChanged.
    void dataChanged();

private:
    // Sends one login request and applies a reply of code 0.
    QJsonObject requestLogin(const QString &endpoint, QMap<QString, QVariant> fields, bool post, bool fromRelogin);

    HostSharedMemory *sharedMemory = nullptr;
    int loginNumber = 1;
};
