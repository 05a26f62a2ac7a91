#include "core/api.h"

#include "core/korinfo.h"

#include <QDebug>
#include <QHostAddress>
#include <QMutex>
#include <QUrl>

namespace API {

int WECHAT_LOGIN_TYPE = 2;
int URL_APP_TYPE = 2;
int URL_AD_TYPE = 2;
int POPUP_LOGIN_APP_TYPE = 2;
QString URL_APP_NAME;

QString URL_LOGIN;
QString URL_TOKEN_LOGIN;
QString URL_USER_CHECK_TOKEN;
QString URL_GET_USER_INFO;
QString URL_GET_USER_INFO_COOKIES;
QString URL_USER_UPDATE_INFO;
QString URL_USER_CHANGE_PASSWORD;
QString URL_FORGET_PWD_URL;
QString URL_PHONE_REGISTER;
QString URL_SEND_SMS_VERIFY;
QString URL_PHONE_VERIFY_CHECK;
QString URL_CHECK_PHONE;
QString URL_USER_CHECK_PHONE;
QString URL_USER_SEND_PHONE_CODE;
QString URL_USER_CHANGE_PHONE;
QString URL_SEND_EMAIL_CODE;
QString URL_CHANG_EMAIL;
QString URL_UNLINK_ACCOUNT;
QString URL_WECHAT_QR_CODE;
QString URL_CHECK_WECHAT_LOGIN;
QString URL_QQ_LOGIN;
QString URL_TIKTOK_LOGIN;
QString URL_WEB_LOGIN_DOMAIN;

QString URL_CHECK_UPDATE;
QString URL_UPDATE_LINK;
QString URL_NEW_ADVERTISINGPDS;
QString URL_ADVERTISINGPDS;

QString URL_HOME_PAGE;
QString URL_PRIVACY_AGREEMENT;
QString URL_USER_AGREEMENT;
QString URL_QQ_HELP;
QString URL_FEEDBACK;
QString URL_COURSE;
QString URL_TOLVO_RECORD_DOCUMENT_COURSR;
QString URL_TOLVO_EDITOR_HOMEPAGE;
QString URL_TOLVO_FACTORY_HOMEPAGE;

QString URL_TOLVO_VOVIZODI_HOMEPAGE;
QString URL_TOLVO_FACTORY_DOWNLOAD;
QString URL_CHECK_REG_EMAIL_VALID;
QString URL_ONLINE_MATERIAL_FINE;
QString URL_ONLINE_MATERIAL_CATEGORIES;
QString URL_ONLINE_PROLOGUE;
QString URL_VIDEO_ELEMENTS_LIST;
QString URL_PHOTO_ELEMENTS_LIST;
QString URL_MUSIC_ELEMENTS_LIST;
QString URL_ONLINE_TITLE;

namespace {

// The maker's services do not exist for this build, so every role points at a
// host under the reserved ".invalid" domain: nothing a user types can reach a
// stranger's server unless CAPDECK_SERVICE_BASE says where to go.
const char *placeholderOrigin(Host role)
{
    switch (role) {
    case Host::MainSite: return "https://www.capdeck.invalid";
    case Host::UserCentre: return "https://account.capdeck.invalid";
    case Host::PlatformApi: return "https://api.capdeck.invalid";
    case Host::SecondApi: return "https://api2.capdeck.invalid";
    case Host::RecorderSite: return "https://recorder.capdeck.invalid";
    case Host::EditorSite: return "https://editor.capdeck.invalid";
    case Host::ConverterSite: return "https://converter.capdeck.invalid";
    case Host::Agreement: return "https://agreement.capdeck.invalid";
    case Host::VendleSite: return "https://www.vendle.capdeck.invalid";
    case Host::VendleApi: return "https://api.vendle.capdeck.invalid";
    case Host::VendleHome: return "https://home.vendle.capdeck.invalid";
    case Host::Download: return "https://download.capdeck.invalid";
    case Host::QQService: return "https://qq.capdeck.invalid";
    case Host::DocumentService: return "https://docs.capdeck.invalid";
    case Host::SpeechService: return "https://voice.capdeck.invalid";
    case Host::WebDomain: return "https://capdeck.invalid";
    }
    return "https://www.capdeck.invalid";
}

// Identifiers inside the outside service links; the real ones belong to the
// maker and are not ours to publish.
const char QQ_ACCOUNT_ID[] = "capdeck-support";
const char RECORDING_DOCUMENT_ID[] = "capdeck-recording-guide";

// Scheme, host and port of CAPDECK_SERVICE_BASE as "scheme://host[:port]", or
// an empty text when the variable is unset or unusable.
QString serviceBaseOrigin()
{
    const QByteArray raw = qgetenv(SERVICE_BASE_ENV).trimmed();
    if (raw.isEmpty())
        return QString();
    const QUrl base(QString::fromUtf8(raw), QUrl::StrictMode);
    const QString scheme = base.scheme().toLower();
    // Plain http would hand logins and cookies to anyone on the path, so it
    // is taken for a server on this machine only.
    const bool secure = scheme == QLatin1String("https")
        || (scheme == QLatin1String("http") && isLoopbackHost(base.host()));
    if (!base.isValid() || base.host().isEmpty() || !secure) {
        // Falling back to the placeholders keeps every request inside ".invalid".
        // Said once per value: a table load asks for every endpoint.
        static QMutex lock;
        static QByteArray warned;
        const QMutexLocker locker(&lock);
        if (warned != raw) {
            warned = raw;
            qWarning() << "API::serviceBaseOrigin skip: unusable" << SERVICE_BASE_ENV << raw
                       << "(an https address, or http to a loopback address)";
        }
        return QString();
    }
    QUrl origin;
    origin.setScheme(base.scheme().toLower());
    origin.setHost(base.host());
    origin.setPort(base.port());
    return origin.toString(QUrl::FullyEncoded);
}

QString originOf(Host role)
{
    const QString override = serviceBaseOrigin();
    return override.isEmpty() ? QString::fromLatin1(placeholderOrigin(role)) : override;
}

QString rootOf(Host role) { return url(role, QStringLiteral("/")); }

// The four values that the embedded edition's row writes back.
QString defaultHomePage() { return rootOf(Host::MainSite); }
QString defaultForgetPassword() { return url(Host::MainSite, QStringLiteral("/lastest_tolvo/forgetPw.php")); }
QString defaultCheckUpdate() { return url(Host::PlatformApi, QStringLiteral("/pc/version/update")); }
QString defaultNewAdvertising() { return url(Host::MainSite, QStringLiteral("/lastest_tolvo/message.php")); }

void setTableDefaults()
{
    WECHAT_LOGIN_TYPE = 2;
    URL_APP_TYPE = WECHAT_LOGIN_TYPE;
    URL_AD_TYPE = 2;
    POPUP_LOGIN_APP_TYPE = 2;
    URL_APP_NAME = QStringLiteral("clip");

    const auto platform = [](const char *p) { return url(Host::PlatformApi, QString::fromLatin1(p)); };
    const auto main = [](const char *p) { return url(Host::MainSite, QString::fromLatin1(p)); };
    const auto centre = [](const char *p) { return url(Host::UserCentre, QString::fromLatin1(p)); };
    const auto second = [](const char *p) { return url(Host::SecondApi, QString::fromLatin1(p)); };

    URL_LOGIN = platform("/pc/login");
    URL_TOKEN_LOGIN = platform("/pc/token/login");
    URL_USER_CHECK_TOKEN = platform("/api/login/check");
    URL_GET_USER_INFO = main("/userInfo.php?action=info");
    URL_GET_USER_INFO_COOKIES = platform("/pc/authorised/userinfo");
    URL_USER_UPDATE_INFO = main("/apps/updateUserInfo.php");
    URL_USER_CHANGE_PASSWORD = main("/userInfo.php?action=updatePassword");
    URL_FORGET_PWD_URL = defaultForgetPassword();
    URL_PHONE_REGISTER = centre("/mobile/sdk/register");
    URL_SEND_SMS_VERIFY = centre("/mobile/sdk/sendUms");
    URL_PHONE_VERIFY_CHECK = centre("/mobile/sdk/checkums");
    URL_CHECK_PHONE = main("/bus/urs/usercheck.php");
    URL_USER_CHECK_PHONE = main("/bus/urs/usercheck.php");
    URL_USER_SEND_PHONE_CODE = main("/app/www/apps/ums.php");
    URL_USER_CHANGE_PHONE = main("/apps/updateUserInfo.php?sub=saveCountInfo");
    URL_SEND_EMAIL_CODE = centre("/sy/pc/bindEmailSend");
    URL_CHANG_EMAIL = centre("/sy/pc/bindEmail");
    URL_UNLINK_ACCOUNT = platform("/api/user/unbind");
    URL_WECHAT_QR_CODE = second("/api/wachat/getWxQrcode");
    URL_CHECK_WECHAT_LOGIN = centre("/pc/third/getLoginData");
    URL_QQ_LOGIN = platform("/pc/qq/login/authorize");
    URL_TIKTOK_LOGIN = platform("/pc/douyin/login/authorize");
    URL_WEB_LOGIN_DOMAIN = url(Host::WebDomain, QString());

    URL_CHECK_UPDATE = defaultCheckUpdate();
    URL_UPDATE_LINK = second("/api/updateLink");
    URL_NEW_ADVERTISINGPDS = defaultNewAdvertising();
    URL_ADVERTISINGPDS = second("/api/advertisingpds");

    URL_HOME_PAGE = defaultHomePage();
    URL_PRIVACY_AGREEMENT = main("/lastest_tolvo/help/privacy.html");
    URL_USER_AGREEMENT = url(Host::Agreement, QStringLiteral("/srv.html"));
    URL_QQ_HELP = url(Host::QQService,
                      QStringLiteral("/%1?_type=wpa&qidian=true").arg(QLatin1String(QQ_ACCOUNT_ID)));
    URL_FEEDBACK = url(Host::QQService, QStringLiteral("/msgrd?v=3&uin=%1&site=qq&menu=yes")
                                            .arg(QLatin1String(KORInfo::QQ_SERVICE_NUMBER)));
    URL_COURSE = url(Host::RecorderSite, QStringLiteral("/course.php"));
    URL_TOLVO_RECORD_DOCUMENT_COURSR =
        url(Host::DocumentService, QStringLiteral("/docx/%1").arg(QLatin1String(RECORDING_DOCUMENT_ID)));
    URL_TOLVO_EDITOR_HOMEPAGE = rootOf(Host::EditorSite);
    URL_TOLVO_FACTORY_HOMEPAGE = rootOf(Host::ConverterSite);

    URL_TOLVO_VOVIZODI_HOMEPAGE = rootOf(Host::RecorderSite);
    URL_TOLVO_FACTORY_DOWNLOAD = url(Host::Download, QStringLiteral("/tolvo_files/tolvo_factory.exe"));
    URL_CHECK_REG_EMAIL_VALID = second("/api/validAccount");
    URL_ONLINE_MATERIAL_FINE = second("/api/material/find?categoryId=");
    URL_ONLINE_MATERIAL_CATEGORIES = second("/api/material/categories");
    URL_ONLINE_PROLOGUE = platform("/pc/material/lists");
    URL_VIDEO_ELEMENTS_LIST = platform("/pc/material/videoElementsList");
    URL_PHOTO_ELEMENTS_LIST = platform("/pc/material/photoElementsList");
    URL_MUSIC_ELEMENTS_LIST = platform("/pc/material/audioElementsList");
    URL_ONLINE_TITLE = platform("/pc/material/getexquisiteLists");
}

void applyEditorRow()
{
    WECHAT_LOGIN_TYPE = 7;
    URL_APP_NAME = QStringLiteral("clip");
    URL_AD_TYPE = 4;
    POPUP_LOGIN_APP_TYPE = 3;
    URL_FORGET_PWD_URL = url(Host::EditorSite, QStringLiteral("/forgetPw.php"));
    URL_CHECK_UPDATE = url(Host::PlatformApi, QStringLiteral("/clip/version/update"));
    URL_NEW_ADVERTISINGPDS = url(Host::EditorSite, QStringLiteral("/message.php"));
    URL_HOME_PAGE = rootOf(Host::EditorSite);
}

void applyVovizodiRow()
{
    WECHAT_LOGIN_TYPE = 6;
    URL_APP_NAME = QStringLiteral("vovizodi");
    URL_AD_TYPE = 5;
    POPUP_LOGIN_APP_TYPE = 2;
    URL_FORGET_PWD_URL = url(Host::RecorderSite, QStringLiteral("/forgetPw.php"));
    URL_WECHAT_QR_CODE = url(Host::SecondApi, QStringLiteral("/api/wechatassistant/getWxQrcode"));
    URL_CHECK_UPDATE = url(Host::PlatformApi, QStringLiteral("/record/version/update"));
    URL_NEW_ADVERTISINGPDS = url(Host::RecorderSite, QStringLiteral("/message.php"));
    URL_HOME_PAGE = rootOf(Host::RecorderSite);
}

void applyVendleRow()
{
    URL_AD_TYPE = 2;
    POPUP_LOGIN_APP_TYPE = 5;
    const auto api = [](const char *p) { return url(Host::VendleApi, QString::fromLatin1(p)); };
    const auto site = [](const char *p) { return url(Host::VendleSite, QString::fromLatin1(p)); };
    URL_LOGIN = api("/login/5");
    URL_TOKEN_LOGIN = api("/auto/login/5");
    URL_USER_CHECK_TOKEN = api("/check/login/token/5");
    URL_GET_USER_INFO = api("/api/user/info/5");
    URL_USER_UPDATE_INFO = api("/api/modify/user/5");
    URL_USER_CHANGE_PASSWORD = api("/resetPassword/5");
    URL_FORGET_PWD_URL = site("/user/findpassword.html");
    URL_PHONE_REGISTER = api("/signup/5");
    URL_SEND_EMAIL_CODE = api("/api/send/change/email/5");
    URL_CHANG_EMAIL = api("/api/change/email/5");
    URL_UNLINK_ACCOUNT = api("/api/user/unbind/");
    URL_CHECK_UPDATE = api("/vendle/version/update");
    URL_UPDATE_LINK = api("/api/updateLink");
    URL_HOME_PAGE = rootOf(Host::VendleSite);
    URL_USER_AGREEMENT = url(Host::MainSite, QStringLiteral("/lastest_tolvo/help/srv.html"));
    URL_QQ_HELP = site("/support.html");
    URL_TOLVO_EDITOR_HOMEPAGE = rootOf(Host::VendleHome);
    URL_CHECK_REG_EMAIL_VALID = api("/validAccount");
}

void applyTolvoRow()
{
    URL_AD_TYPE = 2;
    POPUP_LOGIN_APP_TYPE = 1;
    URL_HOME_PAGE = defaultHomePage();
    URL_FORGET_PWD_URL = defaultForgetPassword();
    URL_CHECK_UPDATE = defaultCheckUpdate();
    URL_NEW_ADVERTISINGPDS = defaultNewAdvertising();
}

// The table must be complete before main runs; this TU's statics above are
// constructed before this line, and nothing here reads another TU's statics.
const bool s_tableLoaded = (setTableDefaults(), true);

} // namespace

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString url(Host role, const QString &path)
{
    return originOf(role) + path;
}

QString withServiceBase(const QString &serviceUrl)
{
    const QString override = serviceBaseOrigin();
    if (override.isEmpty())
        return serviceUrl;
    const QUrl parsed(serviceUrl);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return serviceUrl;
    return override
        + parsed.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::FullyEncoded);
}

int init(int edition)
{
    if (edition == EDITOR) {
        applyEditorRow();
    } else if (edition == VOVIZODI) {
        applyVovizodiRow();
    } else {
        WECHAT_LOGIN_TYPE = 2;
        URL_APP_NAME = QStringLiteral("tolvo");
        if (edition == VENDLE)
            applyVendleRow();
        else
            applyTolvoRow();
    }
    URL_APP_TYPE = WECHAT_LOGIN_TYPE;
    return WECHAT_LOGIN_TYPE;
}

void loadDefaults()
{
    Q_UNUSED(s_tableLoaded);
    setTableDefaults();
    KORInfo::URL_MAC_SOUND_DRIVER_CONFIG = KORInfo::defaultSoundDriverConfigUrl();
}

} // namespace API
