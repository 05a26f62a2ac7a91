// The edition table: type codes and endpoints per edition, editions layered
// one after another, and the service-base override.

#include "testmain.h"

#include "core/api.h"
#include "core/korinfo.h"

#include <QUrl>

namespace {

struct Endpoint {
    const char *name;
    QString *value;
};

// Every endpoint of the table, so that checks over "all of them" cannot miss one.
const QList<Endpoint> &allEndpoints()
{
    static const QList<Endpoint> list = {
        {"URL_LOGIN", &API::URL_LOGIN},
        {"URL_TOKEN_LOGIN", &API::URL_TOKEN_LOGIN},
        {"URL_USER_CHECK_TOKEN", &API::URL_USER_CHECK_TOKEN},
        {"URL_GET_USER_INFO", &API::URL_GET_USER_INFO},
        {"URL_GET_USER_INFO_COOKIES", &API::URL_GET_USER_INFO_COOKIES},
        {"URL_USER_UPDATE_INFO", &API::URL_USER_UPDATE_INFO},
        {"URL_USER_CHANGE_PASSWORD", &API::URL_USER_CHANGE_PASSWORD},
        {"URL_FORGET_PWD_URL", &API::URL_FORGET_PWD_URL},
        {"URL_PHONE_REGISTER", &API::URL_PHONE_REGISTER},
        {"URL_SEND_SMS_VERIFY", &API::URL_SEND_SMS_VERIFY},
        {"URL_PHONE_VERIFY_CHECK", &API::URL_PHONE_VERIFY_CHECK},
        {"URL_CHECK_PHONE", &API::URL_CHECK_PHONE},
        {"URL_USER_CHECK_PHONE", &API::URL_USER_CHECK_PHONE},
        {"URL_USER_SEND_PHONE_CODE", &API::URL_USER_SEND_PHONE_CODE},
        {"URL_USER_CHANGE_PHONE", &API::URL_USER_CHANGE_PHONE},
        {"URL_SEND_EMAIL_CODE", &API::URL_SEND_EMAIL_CODE},
        {"URL_CHANG_EMAIL", &API::URL_CHANG_EMAIL},
        {"URL_UNLINK_ACCOUNT", &API::URL_UNLINK_ACCOUNT},
        {"URL_WECHAT_QR_CODE", &API::URL_WECHAT_QR_CODE},
        {"URL_CHECK_WECHAT_LOGIN", &API::URL_CHECK_WECHAT_LOGIN},
        {"URL_QQ_LOGIN", &API::URL_QQ_LOGIN},
        {"URL_TIKTOK_LOGIN", &API::URL_TIKTOK_LOGIN},
        {"URL_WEB_LOGIN_DOMAIN", &API::URL_WEB_LOGIN_DOMAIN},
        {"URL_CHECK_UPDATE", &API::URL_CHECK_UPDATE},
        {"URL_UPDATE_LINK", &API::URL_UPDATE_LINK},
        {"URL_NEW_ADVERTISINGPDS", &API::URL_NEW_ADVERTISINGPDS},
        {"URL_ADVERTISINGPDS", &API::URL_ADVERTISINGPDS},
        {"URL_HOME_PAGE", &API::URL_HOME_PAGE},
        {"URL_PRIVACY_AGREEMENT", &API::URL_PRIVACY_AGREEMENT},
        {"URL_USER_AGREEMENT", &API::URL_USER_AGREEMENT},
        {"URL_QQ_HELP", &API::URL_QQ_HELP},
        {"URL_FEEDBACK", &API::URL_FEEDBACK},
        {"URL_COURSE", &API::URL_COURSE},
        {"URL_TOLVO_RECORD_DOCUMENT_COURSR", &API::URL_TOLVO_RECORD_DOCUMENT_COURSR},
        {"URL_TOLVO_EDITOR_HOMEPAGE", &API::URL_TOLVO_EDITOR_HOMEPAGE},
        {"URL_TOLVO_FACTORY_HOMEPAGE", &API::URL_TOLVO_FACTORY_HOMEPAGE},
        {"URL_TOLVO_VOVIZODI_HOMEPAGE", &API::URL_TOLVO_VOVIZODI_HOMEPAGE},
        {"URL_TOLVO_FACTORY_DOWNLOAD", &API::URL_TOLVO_FACTORY_DOWNLOAD},
        {"URL_CHECK_REG_EMAIL_VALID", &API::URL_CHECK_REG_EMAIL_VALID},
        {"URL_ONLINE_MATERIAL_FINE", &API::URL_ONLINE_MATERIAL_FINE},
        {"URL_ONLINE_MATERIAL_CATEGORIES", &API::URL_ONLINE_MATERIAL_CATEGORIES},
        {"URL_ONLINE_PROLOGUE", &API::URL_ONLINE_PROLOGUE},
        {"URL_VIDEO_ELEMENTS_LIST", &API::URL_VIDEO_ELEMENTS_LIST},
        {"URL_PHOTO_ELEMENTS_LIST", &API::URL_PHOTO_ELEMENTS_LIST},
        {"URL_MUSIC_ELEMENTS_LIST", &API::URL_MUSIC_ELEMENTS_LIST},
        {"URL_ONLINE_TITLE", &API::URL_ONLINE_TITLE},
        {"KORInfo::URL_MAC_SOUND_DRIVER_CONFIG", &KORInfo::URL_MAC_SOUND_DRIVER_CONFIG},
    };
    return list;
}

QString endpoint(const QString &name)
{
    for (const Endpoint &e : allEndpoints()) {
        if (name == QLatin1String(e.name))
            return *e.value;
    }
    qFatal("unknown endpoint %s", qPrintable(name));
    return QString();
}

// Everything the table holds, for comparing whole tables.
QStringList snapshot()
{
    QStringList out;
    for (const Endpoint &e : allEndpoints())
        out << QStringLiteral("%1=%2").arg(QLatin1String(e.name), *e.value);
    out << QStringLiteral("types=%1,%2,%3,%4,%5")
               .arg(API::WECHAT_LOGIN_TYPE)
               .arg(API::URL_APP_TYPE)
               .arg(API::URL_AD_TYPE)
               .arg(API::POPUP_LOGIN_APP_TYPE)
               .arg(API::URL_APP_NAME);
    return out;
}

using Editions = QList<int>;

} // namespace

class TestApi : public QObject
{
    Q_OBJECT

private:
    QByteArray m_baseAtLoad;
    QStringList m_tableAtLoad;

    static void usePlaceholders()
    {
        qunsetenv(API::SERVICE_BASE_ENV);
        API::loadDefaults();
    }

private slots:
    void initTestCase()
    {
        m_baseAtLoad = qgetenv(API::SERVICE_BASE_ENV);
        m_tableAtLoad = snapshot();
    }

    void cleanup() { usePlaceholders(); }

    // The values in place before main equal the built-in defaults for the
    // environment the process started with (registered with and without the
    // override).
    void defaultsAreInPlaceAtLoad()
    {
        API::loadDefaults();
        QCOMPARE(m_tableAtLoad, snapshot());
        const QString expectedOrigin = m_baseAtLoad.trimmed().isEmpty()
            ? QStringLiteral("https://api.capdeck.invalid")
            : QUrl(QString::fromUtf8(m_baseAtLoad)).adjusted(QUrl::RemovePath | QUrl::RemoveQuery).toString();
        QCOMPARE(m_tableAtLoad.first(), QStringLiteral("URL_LOGIN=%1/pc/login").arg(expectedOrigin));
    }

    void typeCodes_data()
    {
        QTest::addColumn<Editions>("editions");
        QTest::addColumn<int>("returned");
        QTest::addColumn<int>("wechatLoginType");
        QTest::addColumn<int>("appType");
        QTest::addColumn<int>("adType");
        QTest::addColumn<int>("popupLoginAppType");
        QTest::addColumn<QString>("appName");

        QTest::newRow("defaults") << Editions{} << -1 << 2 << 2 << 2 << 2 << "clip";
        QTest::newRow("embedded") << Editions{API::TOLVO} << 2 << 2 << 2 << 2 << 1 << "tolvo";
        QTest::newRow("unknown id takes the embedded row") << Editions{0} << 2 << 2 << 2 << 2 << 1 << "tolvo";
        QTest::newRow("recorder") << Editions{API::VOVIZODI} << 6 << 6 << 6 << 5 << 2 << "vovizodi";
        QTest::newRow("editor") << Editions{API::EDITOR} << 7 << 7 << 7 << 4 << 3 << "clip";
        QTest::newRow("vendle") << Editions{API::VENDLE} << 2 << 2 << 2 << 2 << 5 << "tolvo";
        QTest::newRow("recorder then vendle")
            << Editions{API::VOVIZODI, API::VENDLE} << 2 << 2 << 2 << 2 << 5 << "tolvo";
        QTest::newRow("embedded then vendle")
            << Editions{API::TOLVO, API::VENDLE} << 2 << 2 << 2 << 2 << 5 << "tolvo";
        QTest::newRow("editor then recorder")
            << Editions{API::EDITOR, API::VOVIZODI} << 6 << 6 << 6 << 5 << 2 << "vovizodi";
    }

    void typeCodes()
    {
        QFETCH(Editions, editions);
        QFETCH(int, returned);
        int result = -1;
        for (int edition : editions)
            result = API::init(edition);
        QCOMPARE(result, returned);
        QTEST(API::WECHAT_LOGIN_TYPE, "wechatLoginType");
        QTEST(API::URL_APP_TYPE, "appType");
        QTEST(API::URL_AD_TYPE, "adType");
        QTEST(API::POPUP_LOGIN_APP_TYPE, "popupLoginAppType");
        QTEST(API::URL_APP_NAME, "appName");
    }

    void endpoints_data()
    {
        QTest::addColumn<Editions>("editions");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");

        const Editions none;
        const Editions recorder{API::VOVIZODI};
        const Editions embedded{API::TOLVO};
        const Editions editor{API::EDITOR};
        const Editions vendle{API::VENDLE};
        const Editions recorderVendle{API::VOVIZODI, API::VENDLE};

        QTest::newRow("login") << none << "URL_LOGIN" << "https://api.capdeck.invalid/pc/login";
        // The parent of the service's hosts, not one of them.
        QTest::newRow("web login domain") << none << "URL_WEB_LOGIN_DOMAIN" << "https://capdeck.invalid";
        QTest::newRow("profile query kept") << none << "URL_GET_USER_INFO"
                                            << "https://www.capdeck.invalid/userInfo.php?action=info";
        QTest::newRow("sms on the user centre") << none << "URL_SEND_SMS_VERIFY"
                                                << "https://account.capdeck.invalid/mobile/sdk/sendUms";
        QTest::newRow("home page is a root") << none << "URL_HOME_PAGE" << "https://www.capdeck.invalid/";
        QTest::newRow("qq help") << none << "URL_QQ_HELP"
                                 << "https://qq.capdeck.invalid/capdeck-support?_type=wpa&qidian=true";
        QTest::newRow("feedback") << none << "URL_FEEDBACK"
                                  << "https://qq.capdeck.invalid/msgrd?v=3&uin=800000000&site=qq&menu=yes";
        QTest::newRow("document") << none << "URL_TOLVO_RECORD_DOCUMENT_COURSR"
                                  << "https://docs.capdeck.invalid/docx/capdeck-recording-guide";
        QTest::newRow("material query ends open") << none << "URL_ONLINE_MATERIAL_FINE"
                                                  << "https://api2.capdeck.invalid/api/material/find?categoryId=";
        QTest::newRow("sound driver config") << none << "KORInfo::URL_MAC_SOUND_DRIVER_CONFIG"
                                             << "https://api2.capdeck.invalid/api/config/dorvo/value/voice_drive";

        QTest::newRow("recorder qr code") << recorder << "URL_WECHAT_QR_CODE"
                                          << "https://api2.capdeck.invalid/api/wechatassistant/getWxQrcode";
        QTest::newRow("recorder update") << recorder << "URL_CHECK_UPDATE"
                                         << "https://api.capdeck.invalid/record/version/update";
        QTest::newRow("recorder messages") << recorder << "URL_NEW_ADVERTISINGPDS"
                                           << "https://recorder.capdeck.invalid/message.php";
        QTest::newRow("recorder home") << recorder << "URL_HOME_PAGE" << "https://recorder.capdeck.invalid/";
        QTest::newRow("recorder keeps login") << recorder << "URL_LOGIN" << "https://api.capdeck.invalid/pc/login";

        QTest::newRow("editor update") << editor << "URL_CHECK_UPDATE"
                                       << "https://api.capdeck.invalid/clip/version/update";
        QTest::newRow("editor forgot password") << editor << "URL_FORGET_PWD_URL"
                                                << "https://editor.capdeck.invalid/forgetPw.php";

        QTest::newRow("vendle login") << vendle << "URL_LOGIN" << "https://api.vendle.capdeck.invalid/login/5";
        QTest::newRow("vendle token login") << vendle << "URL_TOKEN_LOGIN"
                                            << "https://api.vendle.capdeck.invalid/auto/login/5";
        QTest::newRow("vendle unlink") << vendle << "URL_UNLINK_ACCOUNT"
                                       << "https://api.vendle.capdeck.invalid/api/user/unbind/";
        QTest::newRow("vendle agreement on the main site") << vendle << "URL_USER_AGREEMENT"
                                                           << "https://www.capdeck.invalid/lastest_tolvo/help/srv.html";
        QTest::newRow("vendle help") << vendle << "URL_QQ_HELP" << "https://www.vendle.capdeck.invalid/support.html";
        QTest::newRow("vendle editor home") << vendle << "URL_TOLVO_EDITOR_HOMEPAGE"
                                            << "https://home.vendle.capdeck.invalid/";
        QTest::newRow("vendle keeps cookie profile") << vendle << "URL_GET_USER_INFO_COOKIES"
                                                     << "https://api.capdeck.invalid/pc/authorised/userinfo";

        QTest::newRow("layered: recorder qr code kept") << recorderVendle << "URL_WECHAT_QR_CODE"
                                                        << "https://api2.capdeck.invalid/api/wechatassistant/getWxQrcode";
        QTest::newRow("layered: recorder messages kept") << recorderVendle << "URL_NEW_ADVERTISINGPDS"
                                                         << "https://recorder.capdeck.invalid/message.php";
        QTest::newRow("layered: vendle update wins") << recorderVendle << "URL_CHECK_UPDATE"
                                                     << "https://api.vendle.capdeck.invalid/vendle/version/update";
        QTest::newRow("layered: vendle home wins") << recorderVendle << "URL_HOME_PAGE"
                                                   << "https://www.vendle.capdeck.invalid/";

        // The embedded row writes four defaults back over an earlier edition,
        // and only those four.
        const Editions recorderEmbedded{API::VOVIZODI, API::TOLVO};
        QTest::newRow("embedded restores home") << recorderEmbedded << "URL_HOME_PAGE" << "https://www.capdeck.invalid/";
        QTest::newRow("embedded restores forgot password")
            << recorderEmbedded << "URL_FORGET_PWD_URL" << "https://www.capdeck.invalid/lastest_tolvo/forgetPw.php";
        QTest::newRow("embedded restores update")
            << recorderEmbedded << "URL_CHECK_UPDATE" << "https://api.capdeck.invalid/pc/version/update";
        QTest::newRow("embedded restores messages")
            << recorderEmbedded << "URL_NEW_ADVERTISINGPDS" << "https://www.capdeck.invalid/lastest_tolvo/message.php";
        QTest::newRow("embedded leaves qr code")
            << recorderEmbedded << "URL_WECHAT_QR_CODE" << "https://api2.capdeck.invalid/api/wechatassistant/getWxQrcode";
        Q_UNUSED(embedded);
    }

    void endpoints()
    {
        QFETCH(Editions, editions);
        QFETCH(QString, name);
        QFETCH(QString, url);
        for (int edition : editions)
            API::init(edition);
        QCOMPARE(endpoint(name), url);
    }

    void sameEditionTwiceEqualsOnce_data()
    {
        QTest::addColumn<int>("edition");
        QTest::newRow("embedded") << API::TOLVO;
        QTest::newRow("vendle") << API::VENDLE;
        QTest::newRow("recorder") << API::VOVIZODI;
        QTest::newRow("editor") << API::EDITOR;
    }

    void sameEditionTwiceEqualsOnce()
    {
        QFETCH(int, edition);
        API::init(edition);
        const QStringList once = snapshot();
        API::init(edition);
        QCOMPARE(snapshot(), once);
    }

    // Every role, the outside services included, moves to the override; paths
    // and queries stay as they were.
    void overrideReplacesSchemeHostAndPort_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("origin");
        QTest::newRow("loopback with port") << "http://127.0.0.1:4567" << "http://127.0.0.1:4567";
        QTest::newRow("path of the base ignored") << "http://127.0.0.1:4567/ignored/?q=1" << "http://127.0.0.1:4567";
        QTest::newRow("no port") << "https://services.example.test" << "https://services.example.test";
        QTest::newRow("ipv6") << "http://[::1]:8080" << "http://[::1]:8080";
        QTest::newRow("upper-case scheme") << "HTTP://127.0.0.1:9" << "http://127.0.0.1:9";
        QTest::newRow("other loopback address") << "http://127.0.0.2:9" << "http://127.0.0.2:9";
        QTest::newRow("localhost") << "http://localhost:9" << "http://localhost:9";
    }

    void overrideReplacesSchemeHostAndPort()
    {
        QFETCH(QString, base);
        QFETCH(QString, origin);
        for (int edition : {API::VOVIZODI, API::VENDLE}) {
            usePlaceholders();
            API::init(edition);
            const QStringList placeholders = snapshot();

            qputenv(API::SERVICE_BASE_ENV, base.toUtf8());
            API::loadDefaults();
            API::init(edition);
            int i = 0;
            for (const Endpoint &e : allEndpoints()) {
                const QUrl before(placeholders.at(i++).section(QLatin1Char('='), 1));
                QVERIFY2(before.host().endsWith(QLatin1String(".invalid")), e.name);
                const QString expected =
                    origin + before.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::FullyEncoded);
                QCOMPARE(*e.value, expected);
            }
        }
    }

    void unusableOverrideKeepsPlaceholders_data()
    {
        QTest::addColumn<QString>("base");
        QTest::newRow("not a url") << "not a url";
        QTest::newRow("no host") << "http://";
        QTest::newRow("no scheme") << "127.0.0.1:9";
        // Plain http would carry logins and cookies in clear over the network.
        QTest::newRow("plain http to a name") << "http://services.example.test:8080";
        QTest::newRow("plain http to a LAN address") << "http://192.168.1.20:9";
        QTest::newRow("plain http to a look-alike") << "http://127.0.0.1.example.test:9";
        QTest::newRow("not a web scheme") << "ftp://127.0.0.1:9";
    }

    void unusableOverrideKeepsPlaceholders()
    {
        QFETCH(QString, base);
        qputenv(API::SERVICE_BASE_ENV, base.toUtf8());
        // Said once, not once per endpoint.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^API::serviceBaseOrigin skip: unusable"));
        QTest::failOnWarning(QRegularExpression("^API::serviceBaseOrigin"));
        API::loadDefaults();
        API::init(API::VOVIZODI);
        for (const Endpoint &e : allEndpoints())
            QVERIFY2(QUrl(*e.value).host().endsWith(QLatin1String(".invalid")), e.name);
        QCOMPARE(API::URL_LOGIN, QStringLiteral("https://api.capdeck.invalid/pc/login"));
    }

    void withServiceBase_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::newRow("no override")
            << "" << "https://stats.capdeck.invalid/api/report?a=1" << "https://stats.capdeck.invalid/api/report?a=1";
        QTest::newRow("plain http host")
            << "http://127.0.0.1:4567" << "http://stats.capdeck.invalid/api/report?a=1&b=%20"
            << "http://127.0.0.1:4567/api/report?a=1&b=%20";
        QTest::newRow("https with port")
            << "http://127.0.0.1:4567" << "https://stats.capdeck.invalid:8443/x" << "http://127.0.0.1:4567/x";
        QTest::newRow("not a url stays") << "http://127.0.0.1:4567" << "relative/path" << "relative/path";
    }

    void withServiceBase()
    {
        QFETCH(QString, base);
        QFETCH(QString, input);
        if (base.isEmpty())
            qunsetenv(API::SERVICE_BASE_ENV);
        else
            qputenv(API::SERVICE_BASE_ENV, base.toUtf8());
        QTEST(API::withServiceBase(input), "output");
    }
};

CAPDECK_TEST_MAIN_CORE(TestApi)
#include "tst_api.moc"
