#include "account/changephonedialog.h"

#include "ui_changedialog.h"

#include "account/koruser.h"
#include "account/koruserhandler.h"
#include "services/korweb.h"

#include <QLineEdit>

namespace {
constexpr int kPhoneLength = 11;
constexpr int kCodeLength = 4;
} // namespace

ChangePhoneDialog::ChangePhoneDialog(QWidget *parent)
    : ChangeDialog(parent)
{
    _initUi();
    _connectSlots();
}

void ChangePhoneDialog::_initUi()
{
    const QString bound = KORUser::Obj()->phone;
    ui->oldEdit_le->setMaxLength(kPhoneLength);
    ui->oldEdit_le->setText(bound);
    ui->oldEdit_le->setReadOnly(true);
    ui->oldEdit_le->setVisible(!bound.isEmpty());
    setWindowTitle(bound.isEmpty() ? tr("手机绑定") : tr("手机换绑"));
    ui->newEdit_le->setPlaceholderText(tr("新手机号"));
    ui->newEdit_le->setMaxLength(kPhoneLength);
    ui->identify_le->setPlaceholderText(tr("验证码"));
    ui->identify_le->setMaxLength(kCodeLength);
}

void ChangePhoneDialog::_connectSlots()
{
    KORUserHandler *handler = KORUserHandler::Obj();
    connect(handler, &KORUserHandler::sendPhoneCodeFailed, this, &ChangeDialog::setError);
    connect(handler, &KORUserHandler::sendPhoneCodeSucceed, this, &ChangeDialog::onSendCodeSucceed);
    connect(handler, &KORUserHandler::changePhoneFailed, this, &ChangeDialog::setError);
    connect(handler, &KORUserHandler::changePhoneSucceed, this, &ChangePhoneDialog::closeOnSuccess);
}

void ChangePhoneDialog::onIdentify()
{
    const QString number = ui->newEdit_le->text().trimmed();
    if (!KOR::checkPhone(number)) {
        setError(tr("请输入正确的手机号码"));
        return;
    }
    KORUserHandler::Obj()->sendPhoneCode(number);
}

void ChangePhoneDialog::onOk()
{
    const QString number = ui->newEdit_le->text().trimmed();
    if (!KOR::checkPhone(number)) {
        setError(tr("请输入正确的手机号码"));
        return;
    }
    const QString code = ui->identify_le->text().trimmed();
    if (code.isEmpty() || code.size() != ui->identify_le->maxLength()) {
        setError(tr("请输入正确的验证码"));
        return;
    }
    KORUserHandler::Obj()->changePhone(number, code);
}
