#include "main/korpopupdialogmanager.h"

#include "account/koruserhandler.h"
#include "main/vovizodiapp.h"
#include "mainwindow/rovidovidiwindow.h"

#include <QDebug>

namespace {

RovidovidiWindow *mainWindow()
{
    VovizodiApp *app = VovizodiApp::current();
    return app ? qobject_cast<RovidovidiWindow *>(app->rovidovidi()) : nullptr;
}

} // namespace

KORPopupDialogManager *KORPopupDialogManager::Obj()
{
    static KORPopupDialogManager *manager = new KORPopupDialogManager();
    return manager;
}

void KORPopupDialogManager::VovizodiShow()
{
    if (!take(login))
        popUpWechatLoginDialog();
    popUpAcouuntSqueezedDialog();
}

void KORPopupDialogManager::TolvoShow()
{
    if (!take(login))
        popUpWechatLoginDialog();
}

void KORPopupDialogManager::popUpWechatLoginDialog()
{
    KORUserHandler::Obj()->popupLoginView(KORUserHandler::BackCall(), 0);
    popUpAcouuntSqueezedDialog();
}

void KORPopupDialogManager::popUpAcouuntSqueezedDialog()
{
    if (take(accountSqueeze))
        KORUserHandler::Obj()->popupAccountSqueeze();
    launchAccountSqueeze = false;
    KORUserHandler::Obj()->checkBindMobile();
}

void KORPopupDialogManager::popupPhoneNumberBindedDialog()
{
    KORUserHandler::Obj()->checkBindMobile();
}

void KORPopupDialogManager::popupMaterialLostDialog()
{
    KORUserHandler::Obj()->checkBindMobile();
}

void KORPopupDialogManager::popupGuideMap()
{
    if (RovidovidiWindow *window = mainWindow())
        window->onShowGuidemap();
}

void KORPopupDialogManager::popupMessageDialog()
{
    RovidovidiWindow *window = mainWindow();
    if (!window)
        return;
    window->showMessageFirstLaunch();
    window->onShowGuidemap();
}
