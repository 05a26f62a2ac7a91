// The login window's WeChat QR tab: the code from the user model, the poll
// through the service's three chained requests until the scan hands out a
// login token, the code's ten-minute life, and the outcome, in sign-in and
// in bind mode.
#include "account/korloginregister.h"

#include "ui_loginregister.h"

#include "account/koruser.h"
#include "core/api.h"
#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "services/environmentseam.h"
#include "services/jsonhelper.h"
#include "services/networkhelper.h"
#include "widgets/korwarningdialog.h"

#include <QDebug>
#include <QJsonDocument>

#include <exception>
#include <stdexcept>

namespace {

constexpr int kPollMs = 3000;
// A code is polled for this long; the picture stays afterwards.
constexpr quint64 kQrCodeLifeMs = 600000;
constexpr int kPictureErrorCode = -2;

// One poll step's reply when it is an object with code 0, else empty.
QJsonObject acceptedReply(const QString &text)
{
    const QJsonObject reply = JsonHelper::toObject(text);
    if (reply.isEmpty() || KORUser::replyCode(reply, -1) != 0)
        return QJsonObject();
    return reply;
}

// The later poll steps go to addresses the service hands out; the last one
// answers with the login token, which plain http would show to the network.
bool pollAddressAllowed(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty())
        return false;
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && API::isLoopbackHost(url.host()));
}

} // namespace

void KORLoginRegister::onWechatLogin()
{
    showLoginTab(true);
    // The load waits in a nested event loop; closing the window meanwhile
    // would leave the wait with nothing to come back to. The client's
    // time-out ends the wait when the service does not answer.
    ui->closeBtn->setEnabled(false);
    KORUser::Obj()->loadWechatQrCode();
    ui->closeBtn->setEnabled(true);
    qInfo().noquote() << "KORLoginRegister::onWechatLogin done";
}

void KORLoginRegister::onWechatQrCode(const QPixmap &pixmap)
{
    try {
        if (pixmap.isNull())
            throw std::runtime_error("the picture is empty");
        QLabel *label = ui->label_qr_code;
        label->setPixmap(pixmap.scaled(label->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
        qrCodeTime = now();
        if (wechatPollTimerId != 0)
            killTimer(wechatPollTimerId);
        wechatPollTimerId = startTimer(EnvironmentSeam::interval("CAPDECK_WECHAT_POLL_MS", kPollMs), Qt::CoarseTimer);
        if (wechatPollTimerId == 0)
            throw std::runtime_error("no timer for the poll");
        qInfo().noquote() << "KORLoginRegister::onWechatQrCode shown; polling";
    } catch (const std::exception &error) {
        qWarning().noquote() << "KORLoginRegister::onWechatQrCode skip:" << error.what();
        emit GlobalSignal::g->wechatLoginResult(QJsonObject{{QStringLiteral("code"), kPictureErrorCode},
                                                            {QStringLiteral("msg"), tr("图片错误，请重试")}});
    }
}

void KORLoginRegister::checkWechatLogin()
{
    // Each request waits in a nested loop. Qt holds back this timer's next
    // tick meanwhile, but a new code restarts the poll on a new timer whose
    // ticks do come: skipped rather than start a second chain.
    if (wechatPollBusy)
        return;
    if (!closed) {
        wechatPollBusy = true;
        const bool ended = pollWechatLogin();
        wechatPollBusy = false;
        if (ended)
            return;
    }
    if (quint64(now() - qrCodeTime) > kQrCodeLifeMs && wechatPollTimerId != 0) {
        qInfo().noquote() << "KORLoginRegister::checkWechatLogin the QR code expired; polling stopped";
        killTimer(wechatPollTimerId);
        wechatPollTimerId = 0;
    }
}

bool KORLoginRegister::pollWechatLogin()
{
    NetworkHelper *network = NetworkHelper::Obj();
    const QJsonObject scanned = acceptedReply(network->get(
        API::URL_CHECK_WECHAT_LOGIN, {{QStringLiteral("scene_id"), KORUser::Obj()->sceneId},
                                      {QStringLiteral("loginType"), API::WECHAT_LOGIN_TYPE},
                                      {QStringLiteral("appName"), KORInfo::PINDO_APPNAME},
                                      {QStringLiteral("isBin"), bindMode ? 1 : 0}}));
    // Not scanned yet, or the service is away: the next tick asks again.
    if (scanned.isEmpty())
        return false;

    const auto follow = [this, network](const QString &address, const char *step) {
        const QUrl url(address, QUrl::StrictMode);
        if (!pollAddressAllowed(url)) {
            qWarning().noquote() << "KORLoginRegister::checkWechatLogin skip:" << step
                                 << "address refused (only https, or http to this machine):"
                                 << NetworkHelper::loggableUrl(url);
            return QJsonObject();
        }
        // The window may have closed while the previous step waited.
        if (closed)
            return QJsonObject();
        const QJsonObject reply = acceptedReply(network->get(url));
        if (reply.isEmpty())
            qInfo().noquote() << "KORLoginRegister::checkWechatLogin skip:" << step << "failed at"
                              << NetworkHelper::loggableUrl(url);
        return reply;
    };
    const QJsonObject second = follow(scanned.value(QStringLiteral("url")).toString(), "poll 2");
    const QJsonObject third =
        second.isEmpty() ? QJsonObject() : follow(second.value(QStringLiteral("data")).toString(), "poll 3");
    if (closed)
        return false;
    if (third.isEmpty()) {
        emit GlobalSignal::g->wechatLoginResult(
            QJsonObject{{QStringLiteral("code"), -1}, {QStringLiteral("msg"), tr("请求错误，请重试")}});
        return false;
    }
    const QJsonObject data = third.value(QStringLiteral("data")).toObject();
    qInfo().noquote() << "KORLoginRegister::checkWechatLogin scanned; signing in with the token";
    // Delivered directly: the token login and its outcome run before this
    // returns, and may end the window.
    emit GlobalSignal::g->wechatLoginToken(data.value(QStringLiteral("bid")).toVariant().toString(),
                                           data.value(QStringLiteral("loginToken")).toString());
    qrCodeTime = 0;
    if (wechatPollTimerId != 0) {
        killTimer(wechatPollTimerId);
        wechatPollTimerId = 0;
    }
    return true;
}

void KORLoginRegister::onWechatLoginResult(const QJsonObject &data)
{
    if (data.isEmpty())
        return;
    const int code = KORUser::replyCode(data, -1);
    if (code == -1 && bindMode) {
        // In bind mode the service refuses the chain for a WeChat account
        // that another account holds.
        closeMe(true);
        KORWarningDialog warning(QString(), tr("该账号已被绑定！"), QString(), nullptr, nullptr);
        warning.showCenter(this);
        warning.exec();
        return;
    }
    if (code == 0) {
        KORUser::Obj()->thirdLogin(data);
        emit logined(data);
        qrCodeTime = 0;
        closeMe(true);
        if (bindMode) {
            KORWarningDialog done(QString(), tr("您的账号已经绑定成功！"), QString(), nullptr, nullptr);
            done.showCenter(this);
            done.exec();
        }
        return;
    }
    const QString message = data.value(QStringLiteral("msg")).toVariant().toString();
    qInfo().noquote() << "KORLoginRegister::onWechatLoginResult failed, code" << code;
    ui->label_qr_code->setText(message.isEmpty() ? tr("请重试") : message);
}
