#pragma once
// The profile endpoints of the account service as the profile tests play
// them on the fake server: a login that sets the cookies the request token
// is made of, the profile refresh that those cookies identify, and handlers that tell the calls sharing a path apart (by query
// and by form), check the request token a call must carry and answer with
// the reply the test chose for that call.

#include "accountservice.h"

#include "account/koruser.h"
#include "core/api.h"
#include "serviceserver/fakeserviceserver.h"
#include "serviceserver/servicevalues.h"

#include <QMap>
#include <QNetworkCookie>
#include <QUrl>

namespace AccountTest {

// The cookies of the login: the request token is made of these.
inline const QByteArray kCookieB = QByteArrayLiteral("b-77a1");
inline const QByteArray kCookieAt = QByteArrayLiteral("at-30f9");
inline const QByteArray kCookieT = QByteArrayLiteral("t-c2e4");

inline QNetworkCookie loopbackCookie(const QByteArray &name, const QByteArray &value)
{
    QNetworkCookie cookie(name, value);
    cookie.setDomain(QStringLiteral("127.0.0.1"));
    cookie.setPath(QStringLiteral("/"));
    return cookie;
}

inline QString endpointPath(const QString &endpoint)
{
    return QUrl(endpoint).path();
}

class ProfileService
{
public:
    enum class Call { Password, PhoneCheck, PhoneCode, Phone, EmailCode, Email, Nickname, Info };

    explicit ProfileService(CapdeckFake::ServiceServer &server)
        : m_server(server)
    {
    }

    // The login reply of account `bid`, setting the three cookies;
    // `extraData` joins its "data".
    CapdeckFake::Reply login(const QString &bid, const QJsonObject &extraData = QJsonObject()) const
    {
        CapdeckFake::Reply reply = CapdeckFake::Reply::json(signedIn(bid, extraData));
        reply.withCookie(loopbackCookie("b", kCookieB))
            .withCookie(loopbackCookie("at", kCookieAt))
            .withCookie(loopbackCookie("t", kCookieT));
        return reply;
    }

    // The token a call must carry: the one of the login's cookies unless the
    // test says otherwise.
    void expectToken(const QString &token) { m_token = token; }
    static QString loginToken() { return CapdeckFake::requestToken(kCookieB, kCookieAt, kCookieT); }

    void answer(Call call, const CapdeckFake::Reply &reply) { m_replies.insert(call, reply); }

    // Installs the handlers; calls without a chosen reply get code 0.
    void install()
    {
        using CapdeckFake::Request;
        m_token = loginToken();
        // The profile refresh and the password change share a path.
        m_server.setHandler(endpointPath(API::URL_USER_CHANGE_PASSWORD), [this](const Request &request) {
            const QString action = request.queryValue("action");
            if (action == QLatin1String("info")) {
                if (request.cookies().value("b") != kCookieB || request.cookies().value("at") != kCookieAt)
                    return CapdeckFake::Reply::envelope(401, "not signed in");
                return replyFor(Call::Info);
            }
            if (action != QLatin1String("updatePassword"))
                return CapdeckFake::Reply::envelope(404, "unknown action");
            return withToken(request, Call::Password);
        });
        m_server.setHandler(endpointPath(API::URL_USER_CHANGE_PHONE), [this](const Request &request) {
            if (request.queryValue("sub") == QLatin1String("saveCountInfo"))
                return withToken(request, Call::Phone);
            if (request.formValue("sub") == QLatin1String("saveNickname"))
                return replyFor(Call::Nickname);
            return CapdeckFake::Reply::envelope(404, "unknown sub");
        });
        m_server.setHandler(endpointPath(API::URL_USER_CHECK_PHONE),
                            [this](const Request &) { return replyFor(Call::PhoneCheck); });
        m_server.setHandler(endpointPath(API::URL_USER_SEND_PHONE_CODE),
                            [this](const Request &) { return replyFor(Call::PhoneCode); });
        m_server.setHandler(endpointPath(API::URL_SEND_EMAIL_CODE),
                            [this](const Request &) { return replyFor(Call::EmailCode); });
        m_server.setHandler(endpointPath(API::URL_CHANG_EMAIL),
                            [this](const Request &) { return replyFor(Call::Email); });
    }

    void reset()
    {
        m_replies.clear();
        m_token = loginToken();
    }

    // Signs KORUser in afresh as account "42" through the token login, with
    // the handlers installed and no reply chosen yet; `extraData` joins the
    // login's "data". False when the sign-in failed.
    bool signIn(const QJsonObject &extraData = QJsonObject())
    {
        KORUser *user = KORUser::Obj();
        user->logout();
        m_server.clearReplies();
        reset();
        install();
        m_server.setReply(tokenPath(), login("42", extraData));
        user->tokenLogin("42", QStringLiteral("LOGIN-TOKEN-1"));
        return user->isLogin;
    }

private:
    CapdeckFake::Reply replyFor(Call call) const
    {
        return m_replies.value(call, CapdeckFake::Reply::envelope(0, "ok"));
    }

    // A call with a wrong token is refused the way no test row expects.
    CapdeckFake::Reply withToken(const CapdeckFake::Request &request, Call call) const
    {
        if (request.formValue("atoken") != m_token)
            return CapdeckFake::Reply::envelope(403, "bad atoken");
        return replyFor(call);
    }

    CapdeckFake::ServiceServer &m_server;
    QMap<Call, CapdeckFake::Reply> m_replies;
    QString m_token;
};

} // namespace AccountTest
