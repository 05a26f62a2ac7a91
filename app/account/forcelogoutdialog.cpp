#include "account/forcelogoutdialog.h"

#include "ui_forcelogoutdialog.h"

#include "core/api.h"
#include "core/korinfo.h"
#include "services/korweb.h"

#include <QDebug>
#include <QPushButton>
#include <QUrl>

ForceLogoutDialog::ForceLogoutDialog(int deviceCount, QWidget *parent)
    : KORFrameTitleBar(parent)
    , ui(std::make_unique<Ui::ForceLogout>())
{
    ui->setupUi(content);
    content->resize(QSize(312, 157));
    _initUi();
    _setupStyleSheet();
    _connectSlots();
    setDeviceCount(deviceCount);
}

ForceLogoutDialog::~ForceLogoutDialog() = default;

void ForceLogoutDialog::_initUi()
{
    setWindowTitle(tr("提示"));
    ui->msg_bl->setContentsMargins(15, 15, 15, 0);
}

void ForceLogoutDialog::_setupStyleSheet()
{
    ui->label_device_count->setStyleSheet(QStringLiteral("color:#999999; padding:0px;"));
}

void ForceLogoutDialog::_connectSlots()
{
    connect(ui->password_btn, &QPushButton::clicked, this, &ForceLogoutDialog::_onPasswordBtn);
}

void ForceLogoutDialog::setDeviceCount(int count)
{
    ui->label_device_count->setText(tr("该账号最多支持 %1 台电脑同时登录").arg(count > 0 ? count : 1));
}

void ForceLogoutDialog::setMsg(const QString &text)
{
    ui->msg_bl->setText(text);
}

void ForceLogoutDialog::_onPasswordBtn()
{
    close();
    const QUrl url(QStringLiteral("%1?lang=%2").arg(API::URL_FORGET_PWD_URL, KORInfo::APP_LANGUAGE));
    qInfo().noquote() << "ForceLogoutDialog::_onPasswordBtn" << url.toString(QUrl::RemoveQuery);
    KOR::openUrl(url);
}
