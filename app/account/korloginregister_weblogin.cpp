// The login window's QQ and Douyin buttons: each opens its service's web
// sign-in over the hidden login window, which closes once the web login has
// signed the user in.
#include "account/korloginregister.h"

#include "ui_loginregister.h"

#include "account/qqlogin.h"
#include "account/tiktoplogin.h"
#include "core/api.h"
#include "core/korinfo.h"
#include "services/korweb.h"

#include <QDebug>
#include <QUrl>

namespace {

// The Vendle edition signs in with Google accounts on its own web site.
const char kVendleGoogleLoginPath[] = "/third/login/google/5";

// Runs the web sign-in on the service's authorisation page of `endpoint`.
// The login window was hidden first, which also ends its own modal run once
// this returns; a web login that did not sign anybody in leaves it at that.
void runWebLogin(KORLoginRegister *window, BaseWebLogin &dialog, const QString &endpoint)
{
    QObject::connect(
        &dialog, &BaseWebLogin::closeParent, window, [window] { window->closeMe(true); }, Qt::DirectConnection);
    dialog.loadUrl(QUrl(QStringLiteral("%1/%2").arg(endpoint).arg(API::URL_APP_TYPE)));
    dialog.exec();
}

} // namespace

void KORLoginRegister::onQQLogin()
{
    if (KORInfo::IS_VENDLE) {
        KOR::openUrl(QUrl(API::url(API::Host::VendleSite, QString::fromLatin1(kVendleGoogleLoginPath))));
        hide();
        return;
    }
    hide();
    QQLogin dialog(ui->autoLoginCbx->isChecked(), this);
    runWebLogin(this, dialog, API::URL_QQ_LOGIN);
}

void KORLoginRegister::onTiktokLogin()
{
    hide();
    TikTopLogin dialog(ui->autoLoginCbx->isChecked(), this);
    runWebLogin(this, dialog, API::URL_TIKTOK_LOGIN);
}
