// The WeChat QR login: the model fetches the code and signs in with the
// token the login window's poll hands over; the poll itself is the window's.
#include "account/koruser.h"

#include "core/api.h"
#include "core/globalsignal.h"
#include "core/settingstore.h"
#include "services/jsonhelper.h"
#include "services/networkhelper.h"

#include <QDebug>
#include <QJsonDocument>

namespace {

// The result the login window gets when the token login had no answer.
constexpr int kNoAnswerCode = -4;

} // namespace

void KORUser::loadWechatQrCode()
{
    const QUrl endpoint(API::URL_WECHAT_QR_CODE, QUrl::TolerantMode);
    const QJsonDocument document = JsonHelper::toDocument(NetworkHelper::Obj()->get(endpoint));
    const QJsonObject reply = document.object();
    if (!document.isObject() || replyCode(reply, -1) != 0) {
        qInfo().noquote() << "KORUser::loadWechatQrCode skip: no code from" << NetworkHelper::loggableUrl(endpoint)
                          << (document.isObject() ? QStringLiteral("(code %1)").arg(replyCode(reply, -1))
                                                  : QStringLiteral("(no usable answer)"));
        return;
    }
    const QJsonObject data = reply.value(QStringLiteral("data")).toObject();
    // The scene id is taken before the picture: the poll can use it even
    // when the picture does not decode.
    sceneId = data.value(QStringLiteral("scene_id")).toVariant().toString();
    const QImage picture =
        downloadPicture(data.value(QStringLiteral("url")).toVariant().toString(), "KORUser::loadWechatQrCode");
    if (picture.isNull())
        return;
    emit GlobalSignal::g->wechatQRCode(QPixmap::fromImage(picture));
}

void KORUser::stopCheckWechat()
{
    // The QR poll and its timer belong to the login window; the model has
    // nothing running to stop.
}

void KORUser::onWechatLoginByToken(const QString &bid, const QString &token)
{
    const QJsonObject reply = tokenLogin(bid, token, false);
    if (reply.isEmpty()) {
        emit GlobalSignal::g->wechatLoginResult(
            QJsonObject{{QStringLiteral("code"), kNoAnswerCode}, {QStringLiteral("msg"), tr("登录失败，请重试")}});
        return;
    }
    // Only a login that took place is remembered: a refused token must not
    // replace the saved one nor switch the automatic login on.
    if (replyCode(reply, -1) == 0) {
        this->token = token;
        SettingStore *store = SettingStore::Obj();
        store->setOption(QStringLiteral("loginToken"), token);
        store->setOption(QStringLiteral("auto_login"), true);
        store->setCookies(NetworkHelper::Obj()->getCookies());
        store->saveOption();
        qInfo().noquote() << "KORUser::onWechatLoginByToken signed in:" << bid << "token and cookies saved";
    }
    emit GlobalSignal::g->wechatLoginResult(reply);
}
