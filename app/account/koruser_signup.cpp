// What the sign-up page asks of the model: the SMS code request, the key
// that signs it, and the industries to choose from.
#include "account/koruser.h"

#include "core/api.h"
#include "services/jsonhelper.h"
#include "services/korsign.h"
#include "services/networkhelper.h"
#include "services/securityhelper.h"
#include "services/signupservicekey.h"

#include <QDebug>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

// The sign-up service's id at the SMS gateway.
const QString kSignupServiceId = QStringLiteral("120003");
const QString kSignupType = QStringLiteral("signup");

} // namespace

QJsonObject KORUser::sendSignupVerifyCode(const QString &mobile)
{
    const QString key = getRegisterServiceKey();
    // Two separate draws: the gateway expects them to differ.
    const QString authKey = KOR::getVerifyRandomKey();
    const QString checkToken = KOR::getVerifyRandomKey();
    const QMap<QString, QVariant> fields{
        {QStringLiteral("type"), kSignupType},
        {QStringLiteral("mobile"), mobile},
        {QStringLiteral("serviceId"), kSignupServiceId},
        {QStringLiteral("authKey"), authKey},
        {QStringLiteral("checkToken"), checkToken},
        // The key enters only the signature; it is never sent.
        {QStringLiteral("signStr"),
         KOR::makeVeriftSignString({authKey, checkToken, mobile, kSignupServiceId, kSignupType, key})},
    };
    const QJsonDocument document = JsonHelper::toDocument(NetworkHelper::Obj()->get(API::URL_SEND_SMS_VERIFY, fields));
    if (!document.isObject()) {
        qWarning().noquote() << "KORUser::sendSignupVerifyCode no usable answer from"
                             << NetworkHelper::loggableUrl(QUrl(API::URL_SEND_SMS_VERIFY, QUrl::TolerantMode));
        return QJsonObject();
    }
    qInfo().noquote() << "KORUser::sendSignupVerifyCode answered, code" << replyCode(document.object(), -1);
    return document.object();
}

QString KORUser::getRegisterServiceKey()
{
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9]{32}$"));
    const QString fromEnvironment = qEnvironmentVariable(CapdeckSignupServiceKey::environmentVariable);
    if (!fromEnvironment.isEmpty()) {
        if (shape.match(fromEnvironment).hasMatch())
            return fromEnvironment;
        // Never the value itself: it is shared with the gateway.
        qWarning().noquote() << "KORUser::getRegisterServiceKey skip:" << CapdeckSignupServiceKey::environmentVariable
                             << "is not 32 letters and digits; using the build's key";
    }
    // Kept scrambled, so that the key is not one plain text in the binary;
    // the scrambler turns the stored bytes back into it.
    const QByteArray stored(CapdeckSignupServiceKey::scrambled, sizeof(CapdeckSignupServiceKey::scrambled));
    return QString::fromUtf8(SecurityHelper::encrypt(stored, SecurityHelper::builtInKey()));
}

QMap<int, QString> KORUser::getIndustryDict() const
{
    // Built and translated once, at the first call; a later language change
    // does not retranslate it.
    static const QMap<int, QString> industries{
        {-1, tr("请选择行业（可选）")}, {1, tr("教育培训")}, {2, tr("游戏视频")},  {3, tr("网络电商")},
        {4, tr("广告设计")},           {5, tr("新闻传媒")}, {6, tr("旅游街拍")},  {7, tr("生活记录")},
        {8, tr("医疗卫生")},           {9, tr("政府机关")}, {10, tr("咨询服务")}, {11, tr("学生")},
        {100, tr("其他")},
    };
    return industries;
}
