// The logins the user model runs itself and the remembered accounts.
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

int replyCode(const QJsonObject &reply)
{
    return reply.value(QStringLiteral("code")).toVariant().toInt();
}

bool isSuccess(const QJsonObject &reply)
{
    return !reply.isEmpty() && reply.contains(QStringLiteral("code")) && replyCode(reply) == 0;
}

} // namespace

QJsonObject KORUser::requestLogin(const QString &endpoint, QMap<QString, QVariant> fields, bool post,
                                  bool fromRelogin)
{
    const QMap<QString, QVariant> common = commonFields();
    for (auto it = common.constBegin(); it != common.constEnd(); ++it)
        fields.insert(it.key(), it.value());
    const QString url = withAppType(endpoint);
    NetworkHelper *http = NetworkHelper::Obj();
    const QString answer = post ? http->post(url, fields) : http->get(url, fields);
    const QJsonObject reply = JsonHelper::toObject(answer);
    if (reply.isEmpty()) {
        qWarning().noquote() << "KORUser::requestLogin no usable answer from"
                             << NetworkHelper::loggableUrl(QUrl(url, QUrl::TolerantMode));
        return reply;
    }
    if (!isSuccess(reply)) {
        qInfo().noquote() << "KORUser::requestLogin refused, code"
                          << (reply.contains(QStringLiteral("code")) ? replyCode(reply) : -1);
        return reply;
    }
    analyseData(reply, fromRelogin);
    return reply;
}

QJsonObject KORUser::login(const QString &account, const QString &password)
{
    return requestLogin(API::URL_LOGIN, {{QStringLiteral("login"), account}, {QStringLiteral("passwd"), password}},
                        true, false);
}

QJsonObject KORUser::tokenLogin(const QString &bid, const QString &token, bool fromRelogin)
{
    return requestLogin(API::URL_TOKEN_LOGIN, {{QStringLiteral("bid"), bid}, {QStringLiteral("loginToken"), token}},
                        false, fromRelogin);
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
