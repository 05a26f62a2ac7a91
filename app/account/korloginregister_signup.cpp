// The login window's sign-up page: the code request with its countdown, the
// field check, the code check, the signed sign-up request and its result,
// which signs the new account in through the login page. Also the window's
// clock, which the countdown and the QR code's expiry read.
#include "account/korloginregister.h"

#include "ui_loginregister.h"

#include "account/koruser.h"
#include "core/api.h"
#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "main/vovizodiapp.h"
#include "services/jsonhelper.h"
#include "services/korweb.h"
#include "services/networkhelper.h"
#include "services/textuitility.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QTimer>

#include <exception>

namespace {

// A new code may be asked for this long after the last one was sent.
constexpr qint64 kResendWaitMs = 60000;
// The sign-up service's id at the account centre.
const QString kRegisterServiceId = QStringLiteral("744637");
const QString kSignupType = QStringLiteral("signup");

KORLoginRegister::Clock &testClock()
{
    static KORLoginRegister::Clock clock;
    return clock;
}

QString replyMessage(const QJsonObject &reply)
{
    return reply.value(QStringLiteral("msg")).toVariant().toString();
}

QJsonObject failure(const QString &message)
{
    return QJsonObject{{QStringLiteral("code"), -1},
                       {QStringLiteral("data"), QJsonObject()},
                       {QStringLiteral("msg"), message}};
}

} // namespace

void KORLoginRegister::setClock(Clock clock)
{
    testClock() = std::move(clock);
}

qint64 KORLoginRegister::now()
{
    if (testClock())
        return testClock()();
    return QDateTime::currentMSecsSinceEpoch();
}

void KORLoginRegister::onGetVerifyCode()
{
    // Off while the requests wait: their nested loop would let a second
    // click send a second text message.
    ui->pushButtonVerify_reg->setEnabled(false);
    if (!getVerifyCode(ui->accountTxt_reg->text().trimmed())) {
        ui->pushButtonVerify_reg->setEnabled(true);
        return;
    }
    verifyCodeStartTime = now();
    startGetVerifyCodeTimer();
}

bool KORLoginRegister::getVerifyCode(const QString &phone)
{
    if (!KOR::checkPhone(phone)) {
        setRegisterTip(tr("请输入正确的手机号码"));
        return false;
    }
    // The service looks the number up under the key "email".
    QVariantMap metadata{{QStringLiteral("email"), phone}};
    const QString metadataText = JsonHelper::mapToString(metadata);
    const QJsonObject check = JsonHelper::toObject(
        NetworkHelper::Obj()->get(API::URL_CHECK_PHONE, {{QStringLiteral("metadata"), metadataText}}));
    if (check.isEmpty()) {
        qInfo().noquote() << "KORLoginRegister::getVerifyCode skip: no usable answer to the number check";
        setRegisterTip(tr("网络错误，请重试"));
        return false;
    }
    if (KORUser::replyCode(check, -1) != 0) {
        qInfo().noquote() << "KORLoginRegister::getVerifyCode skip: the number check answered code"
                          << KORUser::replyCode(check, -1);
        const QString message = replyMessage(check);
        setRegisterTip(message.isEmpty() ? tr("网络错误，请重试") : message);
        return false;
    }
    const QJsonObject sent = KORUser::Obj()->sendSignupVerifyCode(phone);
    if (sent.isEmpty())
        return false;
    // Whatever the gateway said, it was reached: the countdown starts.
    switch (KORUser::replyCode(sent, -1)) {
    case 0:
        setRegisterTip(tr("验证码已发送"));
        break;
    case 1002:
        setRegisterTip(tr("该手机号已被绑定"));
        break;
    default:
        setRegisterTip(replyMessage(sent));
        break;
    }
    return true;
}

void KORLoginRegister::startGetVerifyCodeTimer()
{
    verifyCodeTimer->start();
}

void KORLoginRegister::stopGetVerifyCodeTimer()
{
    if (verifyCodeTimer->isActive())
        verifyCodeTimer->stop();
}

void KORLoginRegister::onGetVerifyCodeTimeout()
{
    const qint64 at = now();
    // Read from the clock at every tick, so late ticks never stretch the wait.
    const qint64 elapsed = at - verifyCodeStartTime;
    if (elapsed < 0) {
        // The clock went back: the count starts again from now.
        verifyCodeStartTime = at;
    }
    if (elapsed > kResendWaitMs) {
        ui->pushButtonVerify_reg->setText(tr("获取验证码"));
        ui->pushButtonVerify_reg->setEnabled(true);
        stopGetVerifyCodeTimer();
        return;
    }
    ui->pushButtonVerify_reg->setText(tr("获取验证码(%1)").arg(kResendWaitMs / 1000 - elapsed / 1000));
}

void KORLoginRegister::setRegisterTip(const QString &text)
{
    if (!text.isEmpty()) {
        ui->tipLabel_reg->setText(text);
        registerTipTimer->start();
    }
    ui->tipLabel_reg->setVisible(!text.isEmpty());
}

void KORLoginRegister::onRegisterTipTimeout()
{
    ui->tipLabel_reg->clear();
    ui->tipLabel_reg->hide();
}

bool KORLoginRegister::registerParamsCheck(QVariantMap &fields, QVariantMap &rawInput)
{
    const QString mobile = ui->accountTxt_reg->text().trimmed();
    const QString password = ui->passwordTxt_reg->text().trimmed();
    const QString nickname = ui->nicknameTxt_reg->text().trimmed();
    const QString code = ui->lineEdit_sendVerifyCode_reg->text().trimmed();
    const int industryId = ui->comboBoxWork->currentData().toInt();
    // The code request leaves the gateway's session cookie in the jar; the
    // code check needs that session.
    const bool codeRequested = !NetworkHelper::Obj()->getCookies().isEmpty();

    fields = QVariantMap{{QStringLiteral("nickname"), nickname},
                         {QStringLiteral("password"), password.isEmpty() ? QString() : TextUitility::toMd5(password)},
                         {QStringLiteral("umsCode"), code},
                         {QStringLiteral("mobile"), mobile},
                         {QStringLiteral("industryId"), industryId}};
    rawInput = QVariantMap{{QStringLiteral("mobile"), mobile}, {QStringLiteral("password"), password}};

    ui->registerBtn->setEnabled(false);
    ui->tipLabel_reg->clear();
    ui->tipLabel_reg->hide();
    ui->accountTxt_reg->deselect();

    // The first failing test, in this order, names the message and the box
    // that takes the focus (none for the agreement).
    struct Check
    {
        bool failed;
        QString message;
        QWidget *focus;
    };
    const Check checks[] = {
        {!ui->checkBoxAgree->isChecked(), tr("阅读相关协议，同意后请勾选"), nullptr},
        {mobile.isEmpty(), tr("手机号不能为空"), ui->accountTxt_reg},
        {!codeRequested, tr("请先获取验证码"), ui->lineEdit_sendVerifyCode_reg},
        {code.isEmpty(), tr("请输入验证码"), ui->lineEdit_sendVerifyCode_reg},
        {!KOR::checkPhone(mobile), tr("请输入正确的手机号码"), ui->passwordTxt_reg},
        {!KOR::checkPassword(password), tr("请输入至少8位字符，需包含大小写字母、数字和符号中任意三种"),
         ui->passwordTxt_reg},
    };
    for (const Check &check : checks) {
        if (!check.failed)
            continue;
        if (check.focus)
            check.focus->setFocus(Qt::OtherFocusReason);
        emit GlobalSignal::g->registerResult(failure(check.message));
        return false;
    }
    return true;
}

bool KORLoginRegister::registerVerifyCheck(const QString &mobile, const QString &code)
{
    QJsonObject result{{QStringLiteral("code"), -1}, {QStringLiteral("msg"), tr("未知错误，请重试")}};
    try {
        const QMap<QString, QVariant> query{{QStringLiteral("type"), kSignupType},
                                            {QStringLiteral("mobile"), mobile},
                                            {QStringLiteral("umsCode"), code}};
        const QJsonDocument reply =
            JsonHelper::toDocument(NetworkHelper::Obj()->get(API::URL_PHONE_VERIFY_CHECK, query));
        if (reply.isObject()) {
            const QJsonObject object = reply.object();
            if (KORUser::replyCode(object, -1) == 0)
                return true;
            qInfo().noquote() << "KORLoginRegister::registerVerifyCheck refused, code"
                              << KORUser::replyCode(object, -1);
            // An empty object says nothing the user could act on.
            if (!object.isEmpty())
                result = object;
        } else {
            qInfo().noquote() << "KORLoginRegister::registerVerifyCheck skip: no usable answer";
        }
    } catch (const std::exception &error) {
        qWarning().noquote() << "KORLoginRegister::registerVerifyCheck skip:" << error.what();
    }
    emit GlobalSignal::g->registerResult(result);
    return false;
}

void KORLoginRegister::registerTolvo()
{
    QJsonObject result = failure(tr("网络错误，请重试"));
    QVariantMap fields;
    QVariantMap rawInput;
    if (!registerParamsCheck(fields, rawInput))
        return;
    const QString mobile = fields.value(QStringLiteral("mobile")).toString();
    if (!registerVerifyCheck(mobile, fields.value(QStringLiteral("umsCode")).toString()))
        return;

    // A QMap keeps its keys in case-sensitive code order, the order the
    // signature takes the values in.
    QMap<QString, QVariant> request{
        {QStringLiteral("gender"), QStringLiteral("1")},
        {QStringLiteral("password"), fields.value(QStringLiteral("password"))},
        {QStringLiteral("registerVersion"), KORInfo::PINDO_VERSION},
        {QStringLiteral("registerPlace"), QStringLiteral("%1_PC").arg(KORInfo::PINDO_APPNAME)},
        {QStringLiteral("serviceId"), kRegisterServiceId},
        {QStringLiteral("nickname"), fields.value(QStringLiteral("nickname"))},
        {QStringLiteral("mobile"), mobile},
    };
    QString signed_;
    for (auto it = request.constBegin(); it != request.constEnd(); ++it)
        signed_ += it.value().toString();
    // The key enters only the signature.
    request.insert(QStringLiteral("signStr"), TextUitility::toMd5(signed_ + KORUser::getRegisterServiceKey()));
    // Sent beside the signature, not covered by it.
    request.insert(QStringLiteral("industryId"), QString::number(fields.value(QStringLiteral("industryId")).toInt()));

    QJsonObject reply = JsonHelper::toObject(NetworkHelper::Obj()->post(API::URL_PHONE_REGISTER, request));
    if (!reply.isEmpty()) {
        qInfo().noquote() << "KORLoginRegister::registerTolvo answered, code" << KORUser::replyCode(reply, -1);
        // The password as typed rides along for the login that follows; it
        // stays in the process and out of every log line.
        reply.insert(QStringLiteral("rawInfo"), QJsonObject::fromVariantMap(rawInput));
        result = reply;
    } else {
        qInfo().noquote() << "KORLoginRegister::registerTolvo skip: no usable answer from"
                          << NetworkHelper::loggableUrl(QUrl(API::URL_PHONE_REGISTER, QUrl::TolerantMode));
    }
    emit GlobalSignal::g->registerResult(result);
}

void KORLoginRegister::onRegisgerTolvo()
{
    registerTolvo();
}

void KORLoginRegister::onRegisterApiResult(const QJsonObject &data)
{
    ui->registerBtn->setEnabled(true);
    if (data.isEmpty())
        return;
    if (KORUser::replyCode(data, -1) != 0) {
        setRegisterTip(replyMessage(data));
        return;
    }
    QString mobile = ui->accountTxt_reg->text().trimmed();
    QString password = ui->passwordTxt_reg->text().trimmed();
    const QJsonObject rawInfo = data.value(QStringLiteral("rawInfo")).toObject();
    if (!rawInfo.isEmpty()) {
        mobile = rawInfo.value(QStringLiteral("mobile")).toString();
        password = rawInfo.value(QStringLiteral("password")).toString();
    }
    qInfo().noquote() << "KORLoginRegister::onRegisterApiResult signed up; signing in";
    if (!mobile.isEmpty() && !password.isEmpty()) {
        ui->accountTxt->setText(mobile);
        ui->passwordTxt->setText(password);
        // The account tab, where the login's outcome shows.
        onAccountLogin();
        ui->loginBtn->click();
    }
    passwordTyped = false;
    if (VovizodiApp *app = VovizodiApp::current())
        app->sendGoogleAnalysisEvent(QStringLiteral("sign_up"), QJsonObject{{QStringLiteral("method"), QString()}});
}
