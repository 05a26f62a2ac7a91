#include "account/nicknamechangedialog.h"

#include "ui_inputdialog.h"

#include "account/koruserhandler.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
// The field takes more than a name may have, so that an over-long name gets
// its own message instead of being cut silently.
constexpr int kFieldLength = 16;
} // namespace

NickNameChangeDialog::NickNameChangeDialog(QWidget *parent)
    : InputDialog(parent)
{
    _initUi();
    _connectSlots();
}

void NickNameChangeDialog::_initUi()
{
    setWindowTitle(tr("修改昵称"));
    ui->edit_le->setPlaceholderText(tr("输入新的昵称"));
    ui->edit_le->setMaxLength(kFieldLength);
}

void NickNameChangeDialog::_connectSlots()
{
    KORUserHandler *handler = KORUserHandler::Obj();
    connect(handler, &KORUserHandler::nicknameChangedFailed, this, &NickNameChangeDialog::_onChangedFailed);
    connect(handler, &KORUserHandler::nicknameChangedSucceed, this, [this] {
        if (isVisible())
            close();
    });
}

void NickNameChangeDialog::onOk()
{
    const QString name = ui->edit_le->text().trimmed();
    if (name.isEmpty()) {
        setError(tr("请输入昵称"));
        return;
    }
    if (name.size() > kMaxNameLength) {
        setError(tr("昵称长度超过了8位限制"));
        return;
    }
    ui->ok_btn->setEnabled(false);
    KORUserHandler::Obj()->changeNickName(name);
}

void NickNameChangeDialog::_onChangedFailed(const QString &text)
{
    ui->ok_btn->setEnabled(true);
    setError(text);
}
