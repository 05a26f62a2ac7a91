#include "account/koruserhandler.h"

#include "account/forcelogoutdialog.h"
#include "account/korloginregister.h"
#include "account/korpersonalcentre.h"
#include "account/qqlogin.h"
#include "account/koruser.h"
#include "core/api.h"
#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "services/jsonhelper.h"
#include "services/networkhelper.h"
#include "widgets/korconfirmdialog.h"
#include "widgets/korwarningdialog.h"

#include <QApplication>
#include <QDate>
#include <QDebug>
#include <QJsonObject>
#include <QTimer>

namespace {

void sendToHost(const QString &message, const QString &data)
{
    if (VovizodiApp *app = VovizodiApp::current())
        app->sendMessageToKOR(message, data);
}

// The service's answer to a token check when the account was signed in on
// other computers.
constexpr int kSignedInElsewhere = -1;

} // namespace

KORUserHandler::KORUserHandler()
{
    // Stopped and without an interval until a login starts it.
    loginValidTimer = new QTimer(this);
    loginValidTimer->setObjectName(QStringLiteral("loginValidTimer"));
    connectSlots();
}

KORUserHandler *KORUserHandler::Obj()
{
    static KORUserHandler handler;
    return &handler;
}

void KORUserHandler::connectSlots()
{
    connect(this, &KORUserHandler::popupPersonalCentreSignal, this, &KORUserHandler::onPopupPersonalCentre);
    connect(KORUser::Obj(), &KORUser::loginSuccesed, this, &KORUserHandler::onLoginSuccess);
    // The local logout runs before the rest of the application hears of it.
    connect(this, &KORUserHandler::logoutSignal, this, &KORUserHandler::onLogout);
    connect(this, &KORUserHandler::logoutSignal, GlobalSignal::g, &GlobalSignal::userLogout);
    connect(this, &KORUserHandler::popupLoginViewSignal, this, &KORUserHandler::onPopLoginView);
    connect(loginValidTimer, &QTimer::timeout, this, &KORUserHandler::onLoginValidQuery);
    KORUser *user = KORUser::Obj();
    connect(this, &KORUserHandler::nicknameChangedSucceed, user, &KORUser::setNickName);
    connect(this, &KORUserHandler::changePhoneSucceed, user, &KORUser::setPhone);
    connect(this, &KORUserHandler::emailChangedSucceed, user, &KORUser::setEmail);
}

void KORUserHandler::popupPersonalCentre(int page)
{
    emit popupPersonalCentreSignal(page);
}

void KORUserHandler::onPopupPersonalCentre(int page)
{
    if (KORInfo::IS_TOLVO) {
        sendToHost(QStringLiteral("popupPersonalCentre"), QString::number(page));
        return;
    }
    KORPersonalCentre centre(page);
    centre.exec();
}

void KORUserHandler::popupLoginView(BackCall callback, int type)
{
    emit popupLoginViewSignal(callback, type);
}

void KORUserHandler::onPopLoginView(BackCall callback, int type)
{
    if (KORInfo::IS_TOLVO && !callback) {
        sendToHost(QStringLiteral("popupLoginView"), QString());
        return;
    }
    if (KORUser::Obj()->isLogin)
        return;
    loginBackCall = std::move(callback);
    qInfo() << "KORUserHandler::onPopLoginView login requested, page" << type;
    KORLoginRegister window(false, static_cast<KORLoginRegister::PageType>(type));
    // A login made in the window has run the callback by the time the window
    // says it closes; closing it without one drops the callback.
    connect(
        &window, &KORLoginRegister::closeSignal, &window, [this] { loginBackCall = nullptr; }, Qt::DirectConnection);
    window.exec();
}

void KORUserHandler::onLoginSuccess()
{
    pollingLogin();
    if (loginBackCall) {
        auto callback = std::move(loginBackCall);
        loginBackCall = nullptr;
        callback();
    }
    if (VovizodiApp *app = VovizodiApp::current())
        app->sendGoogleAnalysisEvent(QStringLiteral("login"), QJsonObject{{QStringLiteral("method"), QString()}});
}

void KORUserHandler::pollingLogin()
{
    if (!loginValidTimer->isActive())
        loginValidTimer->start(kLoginCheckIntervalMs);
}

void KORUserHandler::onLoginValidQuery()
{
    KORUser *user = KORUser::Obj();
    const QString token = user->token;
    if (token.isEmpty()) {
        loginValidTimer->stop();
        return;
    }
    // The request's time-out is longer than the period: without this, a
    // silent service would nest one check inside the next.
    if (checkWaiting) {
        qInfo().noquote() << "KORUserHandler::onLoginValidQuery skip: the last check still waits for its answer";
        return;
    }
    checkWaiting = true;
    const QString url = QStringLiteral("%1/%2").arg(API::URL_USER_CHECK_TOKEN).arg(API::URL_APP_TYPE);
    const QString answer =
        NetworkHelper::Obj()->get(url, {{QStringLiteral("bid"), user->bid}, {QStringLiteral("loginToken"), token}});
    checkWaiting = false;
    const QJsonObject reply = JsonHelper::toObject(answer);
    if (reply.isEmpty())
        return;
    if (KORUser::replyCode(reply, 0) != kSignedInElsewhere)
        return;
    // The answer is about the login that was asked about: one that ended, or
    // was replaced, while the check waited is not logged out again.
    if (!user->isLogin || user->token != token) {
        qInfo().noquote() << "KORUserHandler::onLoginValidQuery skip: the login checked has ended meanwhile";
        return;
    }
    popupAccountSqueeze();
}

void KORUserHandler::logout()
{
    emit logoutSignal();
}

void KORUserHandler::onLogout()
{
    if (KORInfo::IS_TOLVO) {
        sendToHost(QStringLiteral("login"), QString());
        return;
    }
    loginValidTimer->stop();
    KORUser::Obj()->logout();
}

void KORUserHandler::popupAccountSqueeze()
{
    auto *notice = new ForceLogoutDialog(KORUser::Obj()->loginNum(), QApplication::activeModalWidget());
    notice->setWindowModality(Qt::NonModal);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->showCenter(nullptr);
    qInfo() << "KORUserHandler::popupAccountSqueeze signed in elsewhere; logging out";
    emit logoutSignal();
}

void KORUserHandler::checkBindMobile()
{
    const KORUser *user = KORUser::Obj();
    // The host application owns the account in embedded mode.
    if (KORInfo::IS_TOLVO || !user->isLogin || !user->phone.isEmpty())
        return;
    SettingStore *store = SettingStore::Obj();
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const int shown = store->getOption(QStringLiteral("mobileBindTipCount")).toInt(0);
    if (shown >= kBindTipLimit || store->getOption(QStringLiteral("mobileBindTipDate")).toString() == today)
        return;
    store->setOption(QStringLiteral("mobileBindTipCount"), shown + 1);
    store->setOption(QStringLiteral("mobileBindTipDate"), today);
    store->saveOption();
    qInfo() << "KORUserHandler::checkBindMobile no mobile number bound; tip" << shown + 1;
    KORConfirmDialog tip(tr("您的账号还未绑定手机号，请在个人中心绑定，以便用手机号登录和找回密码。"), false,
                         QApplication::activeModalWidget());
    tip.exec();
}

// --- Linked accounts ---------------------------------------------------------

namespace {

// Service numbers of the unlink request.
constexpr int kWechatService = 1;
constexpr int kQQService = 2;
// The service's refusal to unlink an account that has no mobile number.
constexpr int kNoMobileBound = 5000;

// The confirmation before a link is removed; OK runs `unlink` once the
// dialog has ended.
void confirmUnlink(const QString &question, std::function<void()> unlink)
{
    KORConfirmDialog confirm(QString(), question, QString(), QString(), std::move(unlink), nullptr, nullptr);
    confirm.exec();
}

void showLinkMessage(const QString &text)
{
    KORWarningDialog message(QString(), text, QString(), nullptr, nullptr);
    message.exec();
}

} // namespace

void KORUserHandler::popupLinkWeahctDialog()
{
    if (KORUser::Obj()->isWxBin) {
        confirmUnlink(tr("是否解除绑定的微信？"), [this] { unlinkThirdAccount(kWechatService); });
        return;
    }
    // The link window signs nobody out, and a check answering meanwhile
    // could log the user out under it.
    loginValidTimer->stop();
    {
        KORLoginRegister window(true, KORLoginRegister::Login);
        connect(&window, &KORLoginRegister::closeSignal, this, &KORUserHandler::accountLinkEnd);
        window.exec();
    }
    pollingLogin();
}

void KORUserHandler::popupLinkQQDialog()
{
    if (KORUser::Obj()->isQqBin) {
        confirmUnlink(tr("是否解除绑定的QQ？"), [this] { unlinkThirdAccount(kQQService); });
        return;
    }
    loginValidTimer->stop();
    {
        QQLogin frame(false, nullptr);
        frame.setLink(true);
        connect(&frame, &QQLogin::linkFinished, this, &KORUserHandler::analysisLinkData);
        // The page opens as the signed-in user.
        frame.loadUrl(QUrl(QStringLiteral("%1/%2?isBin=1").arg(API::URL_QQ_LOGIN).arg(API::URL_APP_TYPE)),
                      NetworkHelper::Obj()->getCookies());
        frame.exec();
    }
    pollingLogin();
}

void KORUserHandler::analysisLinkData(const QVariantMap &data)
{
    const int code = KORUser::replyCode(QJsonObject::fromVariantMap(data), -1);
    QString text;
    if (code == 0) {
        emit accountLinkEnd();
        text = tr("您的账号已经绑定成功！");
    } else {
        text = data.value(QStringLiteral("msg")).toString();
    }
    qInfo().noquote() << "KORUserHandler::analysisLinkData QQ link, code" << code;
    showLinkMessage(text);
}

void KORUserHandler::unlinkThirdAccount(int type)
{
    const KORUser *user = KORUser::Obj();
    const QString answer = NetworkHelper::Obj()->post(API::URL_UNLINK_ACCOUNT,
                                                      {{QStringLiteral("bid"), user->bid},
                                                       {QStringLiteral("loginToken"), user->token},
                                                       {QStringLiteral("loginType"), API::URL_APP_TYPE},
                                                       {QStringLiteral("type"), type}});
    const QJsonObject reply = JsonHelper::toObject(answer);
    QString text;
    if (reply.isEmpty()) {
        // Saying nothing would leave the user believing the link is gone.
        qWarning().noquote() << "KORUserHandler::unlinkThirdAccount no usable answer; service" << type;
        text = tr("网络错误");
    } else {
        const int code = KORUser::replyCode(reply, -1);
        qInfo().noquote() << "KORUserHandler::unlinkThirdAccount service" << type << "code" << code;
        if (code == 0) {
            emit accountLinkEnd();
            return;
        }
        text = code == kNoMobileBound ? tr("未绑定手机号，无法解绑！\n请绑定手机号后重试。")
                                      : reply.value(QStringLiteral("msg")).toString();
    }
    if (!text.isEmpty())
        showLinkMessage(text);
}
