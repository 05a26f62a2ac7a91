// The application object at launch: the permission guide, and the launch URLs
// of the application's own scheme (token login hand-off, account linking).

#include "main/vovizodiapp.h"

#include "account/koruser.h"
#include "core/globalsignal.h"
#include "core/korglobalvariant.h"
#include "core/api.h"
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
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPair>
#include <QUrl>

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
    if (!popupQueryManager)
        popupQueryManager = new QNetworkAccessManager(this);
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
