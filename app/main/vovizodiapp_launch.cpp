// The application object at launch: the launch-time login step, the
// permission guide, and the launch URLs of the application's own scheme
// (token login hand-off, account linking).

#include "main/vovizodiapp.h"

#include "account/koruser.h"
#include "account/koruserhandler.h"
#include "core/globalsignal.h"
#include "core/korglobalvariant.h"
#include "core/api.h"
#include "core/settingstore.h"
#include "core/korinfo.h"
#include "main/korpopupdialogmanager.h"
#include "main/logredaction.h"
#include "online/datastatisticsmanager.h"
#include "services/jsonhelper.h"
#include "services/networkhelper.h"
#include "services/korweb.h"
#include "services/platformlayer.h"
#include "widgets/korconfirmdialog.h"
#include "widgets/korpermissiondialog.h"

#include <QDebug>
#include <QJsonObject>
#include <QJsonValue>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPair>
#include <QUrl>

namespace {

// auto_login: a number (non-zero is on) or a bool.
bool autoLoginOn(const QJsonValue &fallback)
{
    const QJsonValue value = SettingStore::Obj()->getOption(QStringLiteral("auto_login"), fallback);
    return value.isBool() ? value.toBool() : value.toInt() != 0;
}

} // namespace

void VovizodiApp::onAutoLoginWhileLaunchApp()
{
    if (launchLoginDone) {
        qInfo().noquote() << "VovizodiApp::onAutoLoginWhileLaunchApp skip: has request login";
        return;
    }
    launchLoginDone = true;
    KORUser *user = KORUser::Obj();
    KORPopupDialogManager *popups = KORPopupDialogManager::Obj();
    const bool automatic = autoLoginOn(1);
    if (!KORInfo::IS_TOLVO) {
        if (user->isLogin) {
            popups->setLogin(true);
            popups->VovizodiShow();
        } else if (automatic) {
            user->autoLoginWhileLaunchApp([this]() { queryLoginPopup(); });
            popups->setLogin(true);
            popups->VovizodiShow();
        } else {
            queryLoginPopup();
        }
    } else if (!user->isLogin && automatic) {
        user->autoLogin();
    }
    qInfo().noquote() << "VovizodiApp::onAutoLoginWhileLaunchApp done, signed in:" << user->isLogin;
    emit afterAutoLoginWhileLuanchApp();
}

void VovizodiApp::onAfterAutoLoginWhileLuanchApp()
{
    KORPopupDialogManager::Obj()->popupMessageDialog();
}

void VovizodiApp::onPopupLoginDialog()
{
    if (KORInfo::IS_TOLVO)
        return;
    if (KORUser::Obj()->isLogin)
        KORUserHandler::Obj()->popupPersonalCentre(0);
    else
        KORUserHandler::Obj()->popupLoginView(KORUserHandler::BackCall(), 0);
}

void VovizodiApp::onLoginFromUrl(const QString &bid, const QString &token)
{
    KORUser *user = KORUser::Obj();
    const bool remember = autoLoginOn(false);
    if (user->isLogin && !token.isEmpty() && bid != user->bid) {
        // Any local program can hand over a launch URL: it replaces the
        // signed-in account only when the user says so.
        const QString current = user->nickName.isEmpty() ? user->bid : user->nickName;
        KORConfirmDialog ask(tr("提示"), tr("当前已登录账号“%1”。是否改为登录链接中的账号？").arg(current),
                             tr("切换账号"), tr("取消"), nullptr, nullptr, nullptr);
        if (auto *label = ask.findChild<QLabel *>(QStringLiteral("msg_lb")))
            label->setTextFormat(Qt::PlainText);
        if (ask.exec() != 1) {
            qInfo().noquote() << "VovizodiApp::onLoginFromUrl skip: the user kept the signed-in account"
                              << user->bid;
            return;
        }
    }
    qInfo().noquote() << "VovizodiApp::onLoginFromUrl token login, bid:" << bid
                      << "token given:" << !token.isEmpty();
    const QJsonObject reply = user->tokenLogin(bid, token, false);
    // Only an account that signed in is remembered: a refused link must not
    // push an empty entry to the head of the remembered accounts.
    if (remember && user->isLogin && reply.value(QStringLiteral("code")).toVariant().toInt() == 0
        && reply.contains(QStringLiteral("code")))
        user->saveAccount(false);
}

void VovizodiApp::onPopupPermissionDialog(bool always)
{
    const MacPermissionStatus microphone = CheckPermissionWithPrompt(kAudioDeviceAccess, false);
    const MacPermissionStatus camera = CheckPermissionWithPrompt(kVideoDeviceAccess, false);
    const MacPermissionStatus accessibility = CheckPermissionWithPrompt(kAccessibility, false);
    const MacPermissionStatus screen = CheckPermissionWithPrompt(kScreenCapture, false);
    qInfo().noquote() << "VovizodiApp::onPopupPermissionDialog MacPermissionStatus" << microphone << camera
                      << accessibility << screen << "should be" << kPermissionAuthorized;
    const bool allGranted = microphone == kPermissionAuthorized && camera == kPermissionAuthorized
                            && accessibility == kPermissionAuthorized && screen == kPermissionAuthorized;
    if (!always && allGranted)
        return;
    KORPermissionDialog dialog;
    dialog.exec();
}

void VovizodiApp::onReceiveMessageFromBrowser()
{
    onReceiveMessageFromBrowserFun(false);
}

void VovizodiApp::onReceiveMessageFromBrowserFun(bool notCheckLogin)
{
    const QString text = KORGlobalVariant::Obj()->launchUrl;
    const QUrl url(text);
    if (text.isEmpty() || url.isEmpty() || !url.isValid() || notCheckLogin)
        return;
    QString host;
    QString path;
    QList<QPair<QString, QString>> items;
    if (!KOR::takeUrlInfo(url, host, path, &items))
        return;

    bool linking = false;
    QString token;
    QString bid;
    int code = -1;
    QString message;
    for (const auto &item : items) {
        const QString name = item.first.toLower();
        if (name == QLatin1String("isbindthird"))
            linking = linking || item.second == QLatin1String("1");
        else if (name == QLatin1String("logintoken"))
            token = item.second;
        else if (name == QLatin1String("bid"))
            bid = item.second;
        else if (name == QLatin1String("code"))
            code = item.second.toInt();
        else if (name == QLatin1String("msg"))
            message = item.second;
    }
    // The token never reaches the log.
    qInfo().noquote() << "VovizodiApp::onReceiveMessageFromBrowserFun host:" << host << "path:" << path
                      << "linking:" << linking << "token given:" << !token.isEmpty();
    if (linking)
        emit GlobalSignal::g->bindThirdResult(code, message);
    else
        emit GlobalSignal::g->loginFromUrl(bid, token);
}

void VovizodiApp::onBindThirdResult(int code, const QString &msg)
{
    if (trayIcon)
        emit trayIcon->activated(QSystemTrayIcon::DoubleClick);
    const QString message = !msg.isEmpty() ? msg : (code == 0 ? tr("绑定成功") : tr("绑定失败"));
    KORConfirmDialog dialog(message, false, nullptr);
    // The text comes from a URL any local program may hand over.
    if (auto *label = dialog.findChild<QLabel *>(QStringLiteral("msg_lb")))
        label->setTextFormat(Qt::PlainText);
    dialog.exec();
}

void VovizodiApp::onLoginSuccesed()
{
    if (!statisticsManager)
        return;
    const QString uid = KORUser::Obj()->bid;
    statisticsManager->sendUserBigData(uid);
    KORGlobalVariant *flags = KORGlobalVariant::Obj();
    const bool automatic = flags->autoLoggingIn;
    flags->autoLoggingIn = false;
    statisticsManager->reportLuanchAndLogin(automatic ? QStringLiteral("auto_login") : QStringLiteral("login"), uid);
}

void VovizodiApp::queryLoginPopup()
{
    const QUrl url(QStringLiteral("%1?packageChannel=%2&appType=%3")
                       .arg(API::url(API::Host::PlatformApi, QStringLiteral("/api/deal/getWechatPopup")),
                            KORInfo::PINDO_CHANNEL, QString::number(API::POPUP_LOGIN_APP_TYPE)));
    qInfo().noquote() << "VovizodiApp::onAutoLoginWhileLaunchApp url:" << LogRedaction::url(url);
    if (!popupQueryManager) {
        popupQueryManager = new QNetworkAccessManager(this);
        popupQueryManager->setObjectName(QStringLiteral("loginPopupQuery"));
    }
    QNetworkRequest request(url);
    // A service that never answers must not hold the popups back.
    request.setTransferTimeout(NetworkHelper::Obj()->getTimeOut());
    QNetworkReply *reply = popupQueryManager->get(request);
    connect(reply, &QNetworkReply::finished, this, [reply]() {
        reply->deleteLater();
        const QString body = QString::fromUtf8(reply->readAll());
        qInfo().noquote() << QStringLiteral("VovizodiApp::onAutoLoginWhileLaunchApp result: %1").arg(LogRedaction::text(body));
        const QJsonObject object = JsonHelper::toObject(body);
        const int code = object.isEmpty() ? 1 : object.value(QStringLiteral("code")).toVariant().toInt();
        if (code != 0)
            qInfo().noquote() << "VovizodiApp::onAutoLoginWhileLaunchApp 不需要登录或查询出错";
        else if (object.value(QStringLiteral("data")).toVariant().toInt() == 1)
            KORPopupDialogManager::Obj()->setLogin(false);
        KORPopupDialogManager::Obj()->VovizodiShow();
    });
}
