// KORUserHandler: the profile changes of the signed-in user (password, bound
// phone and e-mail, nickname) and the dialogs that ask for them.
//
// Log lines name the operation and the service's code only: the fields carry
// passwords, verification codes and the request token.

#include "account/koruserhandler.h"

#include "account/changephonedialog.h"
#include "account/emailchangedialog.h"
#include "account/koruser.h"
#include "account/nicknamechangedialog.h"
#include "core/api.h"
#include "services/jsonhelper.h"
#include "services/korsign.h"
#include "services/networkhelper.h"
#include "services/textuitility.h"
#include "widgets/korwarningdialog.h"

#include <QApplication>
#include <QDebug>
#include <QJsonObject>
#include <QMap>
#include <QNetworkCookie>
#include <QVariant>

namespace {

using Fields = QMap<QString, QVariant>;

// The code of a reply the service refused or answered without one.
constexpr int kNoCode = -1;
// changeEmail reads the code with this default, so that a missing code is
// told apart from the service's own -1; its failure text shows kNoCode.
constexpr int kEmailNoCode = -10086;
// changeEmail's answer for a wrong verification code.
constexpr int kWrongEmailCode = 4000;

// The reply's "msg" when it is not empty, else `fallback`.
QString msgOr(const QJsonObject &reply, const QString &fallback)
{
    const QString msg = reply.value(QStringLiteral("msg")).toString();
    return msg.isEmpty() ? fallback : msg;
}

// The e-mail operations' refusal text: the reply's "msg"; "error: <code>"
// when it is empty; `fallback` when the reply has no "msg" at all.
QString emailRefusal(const QJsonObject &reply, const QString &fallback)
{
    if (!reply.contains(QStringLiteral("msg")))
        return fallback;
    const QString msg = reply.value(QStringLiteral("msg")).toString();
    if (!msg.isEmpty())
        return msg;
    return QStringLiteral("error: %1").arg(KORUser::replyCode(reply, kNoCode));
}

// A refused or unanswered request, for the log.
void logFailure(const char *operation, const QJsonObject &reply, int code)
{
    if (reply.isEmpty())
        qInfo().noquote() << QStringLiteral("KORUserHandler::%1 skip: no usable answer").arg(operation);
    else
        qInfo().noquote() << QStringLiteral("KORUserHandler::%1 skip: refused with code %2").arg(operation).arg(code);
}

} // namespace

QString KORUserHandler::_getAToken() const
{
    QString b;
    QString at;
    QString t;
    // The last cookie of a name in the jar's order wins.
    for (const QNetworkCookie &cookie : NetworkHelper::Obj()->getCookies()) {
        const QByteArray &name = cookie.name();
        if (name == "b")
            b = QString::fromUtf8(cookie.value());
        else if (name == "at")
            at = QString::fromUtf8(cookie.value());
        else if (name == "t")
            t = QString::fromUtf8(cookie.value());
    }
    return TextUitility::toMd5(b + at + t + KOR::requestTokenSalt()) + QStringLiteral("@V2");
}

void KORUserHandler::changePassword(const QString &oldPwd, const QString &newPwd)
{
    Fields fields{{QStringLiteral("atoken"), _getAToken()},
                  {QStringLiteral("xmima"), newPwd},
                  {QStringLiteral("xmima3"), oldPwd}};
    // An account without a password of its own (signed up through QQ or
    // WeChat) has no old password to give.
    if (oldPwd.isEmpty())
        fields.insert(QStringLiteral("fromQQ"), 1);
    const QJsonObject reply = JsonHelper::toObject(NetworkHelper::Obj()->post(API::URL_USER_CHANGE_PASSWORD, fields));
    const int code = KORUser::replyCode(reply, kNoCode);
    if (reply.isEmpty() || code != 0) {
        logFailure("changePassword", reply, code);
        emit passwordChangedFailed(msgOr(reply, tr("网络错误")));
        return;
    }
    qInfo() << "KORUserHandler::changePassword changed";
    emit passwordChangedSucceed();
    KORWarningDialog notice(tr("修改密码"), tr("密码修改成功！"), QString(), nullptr, nullptr);
    notice.exec();
}

void KORUserHandler::sendPhoneCode(const QString &phone)
{
    // Every failure reads the same; the replies' own texts are not shown.
    const QString error = tr("该手机号已被绑定");
    // The check's member is named "email" although it holds the number: the
    // service reads it so, as for the sign-up's check.
    QVariantMap check{{QStringLiteral("email"), phone}};
    QJsonObject reply = JsonHelper::toObject(NetworkHelper::Obj()->get(
        API::URL_USER_CHECK_PHONE, Fields{{QStringLiteral("metadata"), JsonHelper::mapToString(check)}}));
    int code = KORUser::replyCode(reply, kNoCode);
    if (reply.isEmpty() || code != 0) {
        logFailure("sendPhoneCode", reply, code);
        emit sendPhoneCodeFailed(error);
        return;
    }
    reply = JsonHelper::toObject(NetworkHelper::Obj()->get(
        API::URL_USER_SEND_PHONE_CODE,
        Fields{{QStringLiteral("mobile"), phone}, {QStringLiteral("step"), QStringLiteral("ums")}}));
    code = KORUser::replyCode(reply, kNoCode);
    if (reply.isEmpty() || code != 0) {
        logFailure("sendPhoneCode", reply, code);
        emit sendPhoneCodeFailed(error);
        return;
    }
    qInfo() << "KORUserHandler::sendPhoneCode sent";
    emit sendPhoneCodeSucceed();
}

void KORUserHandler::changePhone(const QString &newPhone, const QString &code)
{
    const QJsonObject reply = JsonHelper::toObject(NetworkHelper::Obj()->post(API::URL_USER_CHANGE_PHONE,
                                                                 Fields{{QStringLiteral("atoken"), _getAToken()},
                                                                        {QStringLiteral("auth_code"), code},
                                                                        {QStringLiteral("bid"), KORUser::Obj()->bid},
                                                                        {QStringLiteral("mobile"), newPhone}}));
    if (reply.isEmpty()) {
        logFailure("changePhone", reply, kNoCode);
        emit changePhoneFailed(tr("无效的验证码"));
        return;
    }
    const int answer = KORUser::replyCode(reply, kNoCode);
    if (answer != 0) {
        logFailure("changePhone", reply, answer);
        // The service's text as it is, even an empty one.
        emit changePhoneFailed(reply.value(QStringLiteral("msg")).toString());
        return;
    }
    qInfo() << "KORUserHandler::changePhone changed";
    emit changePhoneSucceed(newPhone);
}

void KORUserHandler::sendEmailCode(const QString &email)
{
    const QString fallback = tr("该邮箱已被绑定");
    const QJsonObject reply = JsonHelper::toObject(NetworkHelper::Obj()->get(
        API::URL_SEND_EMAIL_CODE,
        Fields{{QStringLiteral("appName"), API::URL_APP_NAME}, {QStringLiteral("email"), email}}));
    const int code = KORUser::replyCode(reply, kNoCode);
    if (reply.isEmpty() || code != 0) {
        logFailure("sendEmailCode", reply, code);
        emit sendEmailCodeFailed(reply.isEmpty() ? fallback : emailRefusal(reply, fallback));
        return;
    }
    qInfo() << "KORUserHandler::sendEmailCode sent";
    emit sendEmailCodeSucceed();
}

void KORUserHandler::changeEmail(const QString &email, const QString &code)
{
    const QString fallback = tr("该邮箱已被绑定");
    const QJsonObject reply = JsonHelper::toObject(NetworkHelper::Obj()->get(
        API::URL_CHANG_EMAIL, Fields{{QStringLiteral("VerifyCode"), code}, {QStringLiteral("email"), email}}));
    if (reply.isEmpty()) {
        logFailure("changeEmail", reply, kNoCode);
        emit emailChangedFailed(fallback);
        return;
    }
    const int answer = KORUser::replyCode(reply, kEmailNoCode);
    if (answer == 0) {
        qInfo() << "KORUserHandler::changeEmail changed";
        emit emailChangedSucceed(email);
        return;
    }
    logFailure("changeEmail", reply, answer);
    if (answer == kWrongEmailCode)
        emit emailChangedFailed(tr("验证码错误，请重新输入。"));
    else
        emit emailChangedFailed(emailRefusal(reply, fallback));
}

void KORUserHandler::changeNickName(const QString &newName)
{
    // The session cookies tell the service whose nickname this is.
    const QJsonObject reply = JsonHelper::toObject(NetworkHelper::Obj()->post(
        API::URL_USER_UPDATE_INFO,
        Fields{{QStringLiteral("nickname"), newName}, {QStringLiteral("sub"), QStringLiteral("saveNickname")}}));
    const int code = KORUser::replyCode(reply, kNoCode);
    if (reply.isEmpty() || code != 0) {
        logFailure("changeNickName", reply, code);
        emit nicknameChangedFailed(msgOr(reply, tr("你的昵称含有敏感词，请换一个昵称。")));
        return;
    }
    qInfo() << "KORUserHandler::changeNickName changed";
    emit nicknameChangedSucceed(newName);
}

void KORUserHandler::popupChangePhoneDialog()
{
    ChangePhoneDialog dialog(QApplication::activeModalWidget());
    dialog.exec();
}

void KORUserHandler::popupChangeEmailDialog()
{
    EmailChangeDialog dialog(QApplication::activeModalWidget());
    dialog.exec();
}

void KORUserHandler::popupChangeNickNameDialog()
{
    NickNameChangeDialog dialog(QApplication::activeModalWidget());
    dialog.exec();
}
