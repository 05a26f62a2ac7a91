#pragma once
// The endpoint table of the running edition. Every value has its default before
// main runs; main then calls API::init once with the edition id (and a second
// time for the sibling edition), before any window or worker thread exists.
// From then on the table is read without locks from every thread.

#include <QString>

namespace API {

// Edition ids.
inline constexpr int TOLVO = 2;    // embedded in the host desktop application (-tidy)
inline constexpr int VENDLE = 5;   // the sibling standalone edition
inline constexpr int VOVIZODI = 6; // the standalone recorder
inline constexpr int EDITOR = 7;   // the video-editor edition

// Type codes the services expect.
extern int WECHAT_LOGIN_TYPE;
extern int URL_APP_TYPE;
extern int URL_AD_TYPE;
extern int POPUP_LOGIN_APP_TYPE;
extern QString URL_APP_NAME;

// Accounts and sign-in.
extern QString URL_LOGIN;
extern QString URL_TOKEN_LOGIN;
extern QString URL_USER_CHECK_TOKEN;
extern QString URL_GET_USER_INFO;
extern QString URL_GET_USER_INFO_COOKIES;
extern QString URL_USER_UPDATE_INFO;
extern QString URL_USER_CHANGE_PASSWORD;
extern QString URL_FORGET_PWD_URL;
extern QString URL_PHONE_REGISTER;
extern QString URL_SEND_SMS_VERIFY;
extern QString URL_PHONE_VERIFY_CHECK;
extern QString URL_CHECK_PHONE;
extern QString URL_USER_CHECK_PHONE;
extern QString URL_USER_SEND_PHONE_CODE;
extern QString URL_USER_CHANGE_PHONE;
extern QString URL_SEND_EMAIL_CODE;
extern QString URL_CHANG_EMAIL;
extern QString URL_UNLINK_ACCOUNT;
extern QString URL_WECHAT_QR_CODE;
extern QString URL_CHECK_WECHAT_LOGIN;
extern QString URL_QQ_LOGIN;
extern QString URL_TIKTOK_LOGIN;
// The account service's web domain as an origin ("https://capdeck.invalid"):
// a web login's reply page is a page of this scheme on this host or a host
// under it.
extern QString URL_WEB_LOGIN_DOMAIN;

// Updates, messages and advertisements.
extern QString URL_CHECK_UPDATE;
extern QString URL_UPDATE_LINK;
extern QString URL_NEW_ADVERTISINGPDS;
extern QString URL_ADVERTISINGPDS;

// Web pages opened in the browser.
extern QString URL_HOME_PAGE;
extern QString URL_PRIVACY_AGREEMENT;
extern QString URL_USER_AGREEMENT;
extern QString URL_QQ_HELP;
extern QString URL_FEEDBACK;
extern QString URL_COURSE;
extern QString URL_TOLVO_RECORD_DOCUMENT_COURSR;
extern QString URL_TOLVO_EDITOR_HOMEPAGE;
extern QString URL_TOLVO_FACTORY_HOMEPAGE;

// Kept for the services' benefit; nothing in the program reads them.
extern QString URL_TOLVO_VOVIZODI_HOMEPAGE;
extern QString URL_TOLVO_FACTORY_DOWNLOAD;
extern QString URL_CHECK_REG_EMAIL_VALID;
extern QString URL_ONLINE_MATERIAL_FINE;
extern QString URL_ONLINE_MATERIAL_CATEGORIES;
extern QString URL_ONLINE_PROLOGUE;
extern QString URL_VIDEO_ELEMENTS_LIST;
extern QString URL_PHOTO_ELEMENTS_LIST;
extern QString URL_MUSIC_ELEMENTS_LIST;
extern QString URL_ONLINE_TITLE;

// The hosts that serve the endpoints, by role.
enum class Host {
    MainSite,
    UserCentre,
    PlatformApi,
    SecondApi,
    RecorderSite,
    EditorSite,
    ConverterSite,
    Agreement,
    VendleSite,
    VendleApi,
    VendleHome,
    Download,
    QQService,
    DocumentService,
    SpeechService, // speech recognition: audio uploads and result polling
    WebDomain,     // the account service's web domain (the parent of its hosts)
};

// Name of the environment variable whose scheme, host and port replace those
// of every host role (for example "http://127.0.0.1:8080"). Plain http is
// taken only for a loopback address; anything else must be https.
inline constexpr char SERVICE_BASE_ENV[] = "CAPDECK_SERVICE_BASE";

// Whether a URL's host is a loopback address (127.0.0.0/8, ::1) or
// "localhost": the one place where plain http may carry a service's data.
bool isLoopbackHost(const QString &host);

// The full URL of `path` (query included, starting with "/") on the host of
// `role`, with CAPDECK_SERVICE_BASE applied as it stands now.
QString url(Host role, const QString &path);

// Applies CAPDECK_SERVICE_BASE to any service URL, for hosts outside this
// table: scheme, host and port are replaced, path and query kept. Without the
// variable (or with an unusable one) the URL comes back unchanged.
QString withServiceBase(const QString &serviceUrl);

// Applies the overrides of one edition on top of the current values and
// returns the resulting WECHAT_LOGIN_TYPE. Only the values the edition names
// change, so calling it for VENDLE after VOVIZODI layers the two.
int init(int edition);

// Puts every value back to its built-in default, reading CAPDECK_SERVICE_BASE
// again (also KORInfo::URL_MAC_SOUND_DRIVER_CONFIG, which lives on the second
// API host). For tests that start their fake server after load; main never
// needs it. GUI thread, before other threads read the table.
void loadDefaults();

} // namespace API
