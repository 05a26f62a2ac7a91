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
    // The signed-elsewhere notice and the bind-phone prompt come with the
    // account controller's validity check; until then the flag is only
    // consumed, as nothing sets it.
    if (take(accountSqueeze))
        qInfo().noquote() << "KORPopupDialogManager::popUpAcouuntSqueezedDialog account signed in elsewhere";
    launchAccountSqueeze = false;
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
