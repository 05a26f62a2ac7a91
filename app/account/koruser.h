#pragma once
// The one process-wide model of the signed-in user. Every member is written
// and read on the GUI thread; the model takes no lock.
//
// It holds what the rest of the application reads of the user and the
// logins the application starts: password, token, cookie and QR logins, the
// reply of a login another window obtained, the silent relogin, the profile
// refresh, the remembered accounts and the sign-up code request. Secrets
// (the login token, the remembered passwords and tokens, the session
// cookies) reach the settings only through SettingStore's credential
// options, which keep them in the credential store and never in the file;
// no log line shows one.
//
// Files: koruser.cpp (construction, setters, avatar), koruser_login.cpp
// (logins, profile refresh, remembered accounts), koruser_wechat.cpp (QR
// login),
// koruser_signup.cpp (sign-up code and industries), koruser_hostdata.cpp
// (the embedded host's data).

#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QNetworkCookie>
#include <QObject>
#include <QPixmap>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

#include <functional>

class HostSharedMemory;
class QNetworkCookieJar;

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
    QString email;
    QString headPicUrl;
    // Scene id of the last WeChat QR code; the login window's poll reads it.
    QString sceneId;
    // The account has a password of its own.
    bool cover = true;
    // A WeChat or QQ account is linked (the profile refresh fills them).
    bool isWxBin = false;
    bool isQqBin = false;
    // The avatar: 64 x 64 ARGB32 for the whole life of the process; pictures
    // are painted into it, nothing resizes it. Null only when the default
    // avatar file could not be read.
    QSharedPointer<QImage> headImage;
    // The cookie store of a sign-up in progress; empty until the sign-up
    // page fills it.
    QSharedPointer<QNetworkCookieJar> registerCookies;

    // How many computers may be signed in to the account at once; 0 while
    // nobody is signed in.
    int loginNum() const { return isLogin ? loginNumber : 0; }
    // The avatar scaled to fit width x height, aspect ratio kept (smooth).
    QPixmap headPic(int width, int height) const;
    // A reply's "code" as a number (a number in a text counts); `missing`
    // when it is absent or anything else.
    static int replyCode(const QJsonObject &reply, int missing);

    // Applies a login reply {"code", "msg", "data", "user"} (the caller has
    // checked its code), fetches the avatar (blocking) and announces the
    // login: loginSuccesed unless fromRelogin, then dataChanged. Returns a
    // copy of the reply.
    QJsonObject analyseData(const QJsonObject &reply, bool fromRelogin);
    // Signs the user out of the model: members cleared (headPicUrl and
    // sceneId stay), the default avatar painted again, the HTTP client's
    // cookies deleted; the remembered accounts stay. Emits dataChanged.
    void logout();

    // Login with cookies of a web-page login: they replace the HTTP client's
    // cookies (and stay there whatever the answer); a reply of code 0 is
    // applied.
    void cookiesAutoLogin(const QList<QNetworkCookie> &cookies);
    // Applies a successful login reply another window obtained (a WeChat
    // login it polled) and remembers the account as an external entry; a
    // reply whose code is not 0 changes nothing.
    void thirdLogin(const QJsonObject &reply);
    // Saves the current token and logs in with it again: the model is
    // refreshed and dataChanged emitted, without loginSuccesed. Nothing
    // while nobody is signed in or there is no token to save.
    void relogin();
    // Refreshes phone, e-mail, nickname and the linked accounts from the
    // profile endpoint (the session cookies identify the user). False, with
    // nothing changed, when no usable reply of code 0 came. Emits nothing.
    bool updateUserInfo();

    // Fetches a new WeChat QR code: sceneId is set from a reply of code 0
    // and the picture, when it decodes, goes out as GlobalSignal::wechatQRCode.
    void loadWechatQrCode();

    // Asks the SMS gateway to text a sign-up code to `mobile`. Returns the
    // gateway's reply, empty when the answer is not a JSON object.
    QJsonObject sendSignupVerifyCode(const QString &mobile);
    // The key the application shares with the SMS gateway, built at run
    // time; it only ever enters a signature, never a request or a log line.
    static QString getRegisterServiceKey();
    // The industries of the sign-up page, id -> text, translated at the
    // first call.
    QMap<int, QString> getIndustryDict() const;

    // Embedded mode: re-reads the user's data from the host's shared-memory
    // segment (HostSharedMemory named KORInfo::SingleAppSeverName, a
    // QVariantMap in Qt's data stream form) and applies the keys it holds,
    // fetching the avatar of a headPicUrl; a segment that is not this
    // user's, or whose lock the host keeps, is left unread.
    void updateUserDate();
    // Downloads the picture at `url` and paints it into headImage as a
    // circle with a ring; anything that is not a picture leaves the avatar
    // as it was. Only http(s) addresses are requested. Emits nothing.
    void updateHeadPic(const QString &url);
    // Drops the model's share of the sign-up cookie store.
    void releaseRegisterCookies();

public slots:
    // The QR login's poll belongs to the login window; nothing to stop here.
    void stopCheckWechat();
    // Token login: a blocking GET of the token-login endpoint with the
    // common fields; a reply of code 0 is applied. Returns the reply, empty
    // when no JSON object came back (no answer, a time-out).
    QJsonObject tokenLogin(const QString &bid, const QString &token, bool fromRelogin = false);
    // Puts the signed-in account at the head of account_list (at most five,
    // newest first): isTolvo, the own account of the last password login
    // (options username and password); otherwise bid and token. The secret is
    // kept only while remember_pwd is on. Saves the cookies and the file.
    void saveAccount(bool isTolvo = false);
    // Assign without any signal.
    void setBid(const QString &value);
    void setToken(const QString &value);
    // Assign and emit their change signal only when the text differs.
    void setNickName(const QString &value);
    void setPhone(const QString &value);
    void setEmail(const QString &value);
    // Password login; `password` is the MD5 digest, sent as it is.
    QJsonObject login(const QString &account, const QString &password);
    // Signs in again with the newest remembered account, after restoring the
    // saved cookies; marks the login as automatic for the statistics.
    void autoLogin();
    // The login window's QR poll handed over an account id and token: token
    // login; a reply of code 0 also saves the token, the cookies and
    // auto_login. The outcome goes out as GlobalSignal::wechatLoginResult.
    void onWechatLoginByToken(const QString &bid, const QString &token);
    // autoLogin, then `failedCallback` once when nobody is signed in.
    void autoLoginWhileLaunchApp(std::function<void()> failedCallback);

signals:
    // A login has been applied (not after a relogin); the account controller
    // runs the follow-up of a pending login request on it.
    void loginSuccesed();
    // A login, a logout or the host's data has been applied; forwarded to
    // GlobalSignal::userDataChanged.
    void dataChanged();
    void nickNameChanged(const QString &nickname);
    void phoneChanged(const QString &phone);
    void emailChanged(const QString &email);

private:
    // Sends one login request (the common fields added) to `url` and
    // applies a reply of code 0.
    QJsonObject requestLogin(const QString &url, QMap<QString, QVariant> fields, bool post, bool fromRelogin);
    // Puts the default avatar into headImage, stretched to 64 x 64.
    void paintDefaultAvatar();
    // Downloads and decodes a picture for `caller`'s log lines. Only an
    // http or https address with a host is requested: the HTTP client would
    // take any scheme Qt knows (file: included) for a first request, and
    // these addresses come from a service reply or the host. Null when the
    // address is refused, nothing came or it is not a picture.
    static QImage downloadPicture(const QString &url, const char *caller);

    HostSharedMemory *sharedMemory = nullptr;
    int loginNumber = 1;
};
