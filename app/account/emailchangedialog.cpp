#include "account/emailchangedialog.h"

#include "ui_changedialog.h"

#include "account/koruser.h"
#include "account/koruserhandler.h"
#include "core/korinfo.h"
#include "services/korweb.h"

#include <QLineEdit>

namespace {
constexpr int kAddressLength = 999;
constexpr int kCodeLength = 6;
} // namespace

EmailChangeDialog::EmailChangeDialog(QWidget *parent)
    : ChangeDialog(parent)
{
    _initUi();
    _connectSlots();
}

void EmailChangeDialog::_initUi()
{
    const QString bound = KORUser::Obj()->email;
    ui->oldEdit_le->setMaxLength(kAddressLength);
    ui->oldEdit_le->setText(bound);
    ui->oldEdit_le->setReadOnly(true);
    ui->oldEdit_le->setVisible(!bound.isEmpty());
    setWindowTitle(bound.isEmpty() ? tr("邮箱绑定") : tr("邮箱换绑"));
    ui->newEdit_le->setPlaceholderText(tr("新邮箱"));
    ui->newEdit_le->setMaxLength(kAddressLength);
    ui->identify_le->setPlaceholderText(tr("验证码"));
    ui->identify_le->setMaxLength(kCodeLength);
}

void EmailChangeDialog::_connectSlots()
{
    KORUserHandler *handler = KORUserHandler::Obj();
    connect(handler, &KORUserHandler::sendEmailCodeFailed, this, &ChangeDialog::setError);
    connect(handler, &KORUserHandler::sendEmailCodeSucceed, this, &ChangeDialog::onSendCodeSucceed);
    connect(handler, &KORUserHandler::emailChangedFailed, this, &ChangeDialog::setError);
    connect(handler, &KORUserHandler::emailChangedSucceed, this, &EmailChangeDialog::closeOnSuccess);
}

void EmailChangeDialog::onIdentify()
{
    const QString address = ui->newEdit_le->text().trimmed();
    if (!KOR::checkEmail(address)) {
        setError(tr("请输入正确的邮箱地址"));
        return;
    }
    KORUserHandler::Obj()->sendEmailCode(address);
}

void EmailChangeDialog::onOk()
{
    const QString address = ui->newEdit_le->text().trimmed();
    if (!KOR::checkEmail(address)) {
        setError(tr("请输入正确的邮箱"));
        return;
    }
    const QString code = ui->identify_le->text().trimmed();
    // The Vendle edition's service sends codes of other lengths.
    const bool accepted =
        !code.isEmpty() && (KORInfo::IS_VENDLE || code.size() == ui->identify_le->maxLength());
    if (!accepted) {
        setError(tr("请输入正确的验证码"));
        return;
    }
    KORUserHandler::Obj()->changeEmail(address, code);
}
