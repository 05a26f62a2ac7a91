#include "account/koruserhandler.h"

#include "account/forcelogoutdialog.h"
#include "account/koruser.h"
#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "widgets/korconfirmdialog.h"

#include <QApplication>
#include <QDate>
#include <QDebug>

namespace {

void sendToHost(const QString &message, const QString &data)
{
    if (VovizodiApp *app = VovizodiApp::current())
        app->sendMessageToKOR(message, data);
}

} // namespace

KORUserHandler::KORUserHandler()
{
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
    qInfo() << "KORUserHandler::onPopupPersonalCentre personal centre requested, page" << page;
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
}

void KORUserHandler::onLoginSuccess()
{
    if (!loginBackCall)
        return;
    auto callback = std::move(loginBackCall);
    loginBackCall = nullptr;
    callback();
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
