// The login window's WeChat QR tab. Showing the tab loads a code through the
// user model; the picture, its poll and the outcome follow with the QR
// login.
#include "account/korloginregister.h"

#include "ui_loginregister.h"

#include "account/koruser.h"

#include <QDebug>

void KORLoginRegister::onWechatLogin()
{
    showLoginTab(true);
    // The load waits in a nested event loop; closing the window meanwhile
    // would leave the wait with nothing to come back to.
    ui->closeBtn->setEnabled(false);
    KORUser::Obj()->loadWechatQrCode();
    ui->closeBtn->setEnabled(true);
    qInfo().noquote() << "KORLoginRegister::onWechatLogin done";
}

void KORLoginRegister::onWechatQrCode(const QPixmap &pixmap)
{
    Q_UNUSED(pixmap)
    qInfo().noquote() << "KORLoginRegister::onWechatQrCode skip: showing and polling the QR code is not built yet";
}

void KORLoginRegister::checkWechatLogin()
{
    qInfo().noquote() << "KORLoginRegister::checkWechatLogin skip: the QR login poll is not built yet";
}

void KORLoginRegister::onWechatLoginResult(const QJsonObject &data)
{
    Q_UNUSED(data)
    qInfo().noquote() << "KORLoginRegister::onWechatLoginResult skip: the QR login's outcome is not built yet";
}
