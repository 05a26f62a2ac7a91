// The logins the user model runs itself, the profile refresh and the
// remembered accounts.
#include "account/koruser.h"

#include "core/api.h"
#include "core/korglobalvariant.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "services/jsonhelper.h"
#include "services/korweb.h"
#include "services/networkhelper.h"
#include "services/textuitility.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QVariantMap>

namespace {

const QString kAccountList = QStringLiteral("account_list");
// The remembered accounts kept at most.
constexpr int kMaxAccounts = 5;

// Common fields of every login request.
QMap<QString, QVariant> commonFields()
{
    return {
        {QStringLiteral("os"), 3},
        {QStringLiteral("device"), KOR::getMacAddress()},
        {QStringLiteral("appver"), KORInfo::PINDO_VERSION},
        {QStringLiteral("appName"), KORInfo::PINDO_APPNAME},
    };
}

QString withAppType(const QString &endpoint)
{
    return QStringLiteral("%1/%2").arg(endpoint).arg(API::URL_APP_TYPE);
}

// The code a reply without one stands for in thirdLogin.
constexpr int kThirdLoginNoCode = -10084;

} // namespace

int KORUser::replyCode(const QJsonObject &reply, int missing)
{
    const QJsonValue code = reply.value(QStringLiteral("code"));
    if (code.isDouble())
        return code.toInt(missing);
    if (code.isString()) {
        bool ok = false;
        const int number = code.toString().toInt(&ok);
        return ok ? number : missing;
    }
    return missing;
}

QJsonObject KORUser::requestLogin(const QString &url, QMap<QString, QVariant> fields, bool post, bool fromRelogin)
{
    const QMap<QString, QVariant> common = commonFields();
    for (auto it = common.constBegin(); it != common.constEnd(); ++it)
        fields.insert(it.key(), it.value());
    NetworkHelper *http = NetworkHelper::Obj();
    const QString answer = post ? http->post(url, fields) : http->get(url, fields);
    const QJsonObject reply = JsonHelper::toObject(answer);
    if (reply.isEmpty()) {
        qWarning().noquote() << "KORUser::requestLogin no usable answer from"
                             << NetworkHelper::loggableUrl(QUrl(url, QUrl::TolerantMode));
        return reply;
    }
    if (replyCode(reply, -1) != 0) {
        qInfo().noquote() << "KORUser::requestLogin refused, code" << replyCode(reply, -1);
        return reply;
    }
    analyseData(reply, fromRelogin);
    return reply;
}

QJsonObject KORUser::login(const QString &account, const QString &password)
{
    return requestLogin(withAppType(API::URL_LOGIN),
                        {{QStringLiteral("login"), account}, {QStringLiteral("passwd"), password}}, true, false);
}

QJsonObject KORUser::tokenLogin(const QString &bid, const QString &token, bool fromRelogin)
{
    return requestLogin(withAppType(API::URL_TOKEN_LOGIN),
                        {{QStringLiteral("bid"), bid}, {QStringLiteral("loginToken"), token}}, false, fromRelogin);
}

void KORUser::cookiesAutoLogin(const QList<QNetworkCookie> &cookies)
{
    NetworkHelper::Obj()->setCookies(cookies);
    // The endpoint answers like the other logins, so cookies that are no
    // longer valid come back as a reply whose code is not 0, which is not
    // applied; the cookies stay in the jar either way.
    requestLogin(API::URL_GET_USER_INFO_COOKIES, {}, false, false);
}

void KORUser::thirdLogin(const QJsonObject &reply)
{
    // Callers pass a reply of code 0; anything else would sign nobody in
    // and announce it.
    const int code = replyCode(reply, kThirdLoginNoCode);
    if (code != 0) {
        qInfo().noquote() << "KORUser::thirdLogin skip: the reply's code is" << code;
        return;
    }
    analyseData(reply, false);
    saveAccount(false);
}

void KORUser::relogin()
{
    // Storing an empty token would delete the saved one, which the next
    // automatic login needs; and the service refuses an empty token anyway.
    if (!isLogin || token.isEmpty()) {
        qInfo().noquote() << "KORUser::relogin skip:" << (isLogin ? "no token" : "nobody is signed in");
        return;
    }
    SettingStore::Obj()->setOption(QStringLiteral("loginToken"), token);
    tokenLogin(bid, token, true);
}

bool KORUser::updateUserInfo()
{
    const QUrl endpoint(API::URL_GET_USER_INFO, QUrl::TolerantMode);
    const QJsonObject reply = JsonHelper::toObject(NetworkHelper::Obj()->get(endpoint));
    const QVariantMap data = reply.value(QStringLiteral("data")).toObject().toVariantMap();
    if (reply.isEmpty() || replyCode(reply, -1) != 0 || data.isEmpty()) {
        qInfo().noquote() << "KORUser::updateUserInfo skip: no profile from" << NetworkHelper::loggableUrl(endpoint)
                          << (reply.isEmpty()                 ? QStringLiteral("(no usable answer)")
                              : replyCode(reply, -1) != 0 ? QStringLiteral("(code %1)").arg(replyCode(reply, -1))
                                                          : QStringLiteral("(no data)"));
        return false;
    }
    phone = data.value(QStringLiteral("mobile")).toString();
    email = data.value(QStringLiteral("email")).toString();
    nickName = data.value(QStringLiteral("nickname")).toString();
    if (nickName.isEmpty())
        nickName = bid;
    isWxBin = data.value(QStringLiteral("isWxBin")).toBool();
    isQqBin = data.value(QStringLiteral("isQqBin")).toBool();
    qInfo().noquote() << "KORUser::updateUserInfo refreshed" << bid;
    return true;
}

QJsonObject KORUser::analyseData(const QJsonObject &reply, bool fromRelogin)
{
    const QVariantMap data = reply.value(QStringLiteral("data")).toObject().toVariantMap();
    const QVariantMap userInfo = data.value(QStringLiteral("userInfo")).toMap();
    const QVariantMap user = reply.value(QStringLiteral("user")).toObject().toVariantMap();

    bid = userInfo.value(QStringLiteral("bid")).toString();
    nickName = userInfo.value(QStringLiteral("nickname")).toString();
    loginNumber = user.contains(QStringLiteral("loginNum")) ? user.value(QStringLiteral("loginNum")).toInt() : 1;
    const QVariantMap thirdInfo = data.value(QStringLiteral("thirdInfo")).toMap();
    cover = thirdInfo.contains(QStringLiteral("cover")) ? thirdInfo.value(QStringLiteral("cover")).toBool() : true;
    phone = data.value(QStringLiteral("mobile")).toString();
    if (phone.isEmpty())
        phone = data.value(QStringLiteral("userMobileInfo")).toMap().value(QStringLiteral("mobile")).toString();
    token = data.contains(QStringLiteral("loginToken"))
                ? data.value(QStringLiteral("loginToken")).toString()
                : SettingStore::Obj()->getOption(QStringLiteral("loginToken")).toString();
    headPicUrl = data.value(QStringLiteral("userHeadInfo")).toMap().value(QStringLiteral("normal")).toString();
    isLogin = true;
    updateHeadPic(headPicUrl);
    qInfo().noquote() << "KORUser::analyseData signed in:" << bid << (fromRelogin ? "(relogin)" : "");
    if (!fromRelogin)
        emit loginSuccesed();
    emit dataChanged();
    return reply;
}

void KORUser::logout()
{
    cover = true;
    isWxBin = false;
    isQqBin = false;
    isLogin = false;
    token.clear();
    email.clear();
    nickName.clear();
    phone.clear();
    bid.clear();
    paintDefaultAvatar();
    NetworkHelper::Obj()->clearCookie(QString());
    qInfo().noquote() << "KORUser::logout";
    emit dataChanged();
}

void KORUser::saveAccount(bool isTolvo)
{
    SettingStore *store = SettingStore::Obj();
    QJsonArray accounts = store->getOption(kAccountList).toArray();
    // The secret sits in the entry's "password" only in memory: the store
    // keeps it in the credential store and writes "" to the file.
    const QString account = isTolvo ? store->getOption(QStringLiteral("username")).toString() : bid;
    const QString secret = isTolvo ? store->getOption(QStringLiteral("password")).toString() : token;
    if (account.isEmpty()) {
        qWarning().noquote() << "KORUser::saveAccount skip: no account to remember";
        return;
    }
    const QJsonValue rememberValue = store->getOption(QStringLiteral("remember_pwd"), 1);
    const bool remember = rememberValue.isBool() ? rememberValue.toBool() : rememberValue.toInt() != 0;
    const QString kept = remember ? secret : QString();
    const qint64 now = QDateTime::currentSecsSinceEpoch();

    QJsonObject entry;
    bool found = false;
    for (int i = 0; i < accounts.size(); ++i) {
        const QJsonObject candidate = accounts.at(i).toObject();
        if (candidate.value(QStringLiteral("account")).toString() == account) {
            entry = candidate;
            accounts.removeAt(i);
            found = true;
            break;
        }
    }
    if (!found) {
        entry.insert(QStringLiteral("account"), account);
        entry.insert(QStringLiteral("tolvo"), isTolvo);
        entry.insert(QStringLiteral("tutor"), true);
    }
    entry.insert(QStringLiteral("password"), kept);
    entry.insert(QStringLiteral("time"), now);
    accounts.prepend(entry);
    // The store deletes the credential item of an entry that falls off.
    while (accounts.size() > kMaxAccounts)
        accounts.removeLast();
    store->setOption(kAccountList, accounts);
    store->setCookies(NetworkHelper::Obj()->getCookies());
    store->saveOption();
    qInfo().noquote() << "KORUser::saveAccount" << account << (found ? "moved to the head" : "added")
                      << "secret kept:" << !kept.isEmpty();
}

void KORUser::autoLogin()
{
    KORGlobalVariant::Obj()->autoLoggingIn = true;
    SettingStore *store = SettingStore::Obj();
    NetworkHelper::Obj()->setCookies(store->getCookies());
    const QJsonArray accounts = store->getOption(kAccountList).toArray();
    if (accounts.isEmpty() || !accounts.first().isObject() || accounts.first().toObject().isEmpty()) {
        qInfo().noquote() << "KORUser::autoLogin skip: no remembered account";
        return;
    }
    const QJsonObject entry = accounts.first().toObject();
    const bool own = entry.value(QStringLiteral("tolvo")).toBool(false);
    const QString account = entry.value(QStringLiteral("account")).toString();
    const QString secret = entry.value(QStringLiteral("password")).toString();
    qInfo().noquote() << "KORUser::autoLogin" << account << (own ? "password login" : "token login");
    if (own)
        login(account, TextUitility::toMd5(secret));
    else
        tokenLogin(account, secret, false);
}

void KORUser::autoLoginWhileLaunchApp(std::function<void()> failedCallback)
{
    autoLogin();
    if (!isLogin && failedCallback)
        failedCallback();
}
