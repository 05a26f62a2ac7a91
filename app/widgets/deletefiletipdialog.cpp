#include "widgets/deletefiletipdialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QSize kContentSize(375, 140);
} // namespace

DeleteFileTipDialog::DeleteFileTipDialog(QWidget *parent)
    : KORFrameTitleBar(parent)
{
    setObjectName(QStringLiteral("DeleteFileTipDialog"));

    auto *column = new QVBoxLayout(content);
    column->setSpacing(6);
    column->setContentsMargins(16, 20, 16, 16);
    label = new QLabel(tr("是否确定移除列表已选中的文件？"), content);
    label->setProperty("warningMessage", true);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    column->addWidget(label);
    column->addSpacing(14);

    auto *boxRow = new QHBoxLayout;
    checkBox_remove_file = new QCheckBox(tr("永久删除本地文件（不可恢复）"), content);
    checkBox_remove_file->setCursor(Qt::PointingHandCursor);
    checkBox_remove_file->setChecked(false);
    boxRow->addStretch();
    boxRow->addWidget(checkBox_remove_file);
    boxRow->addStretch();
    column->addLayout(boxRow);
    column->addStretch();

    // The common dialogs' buttons: the action in blue, the way back plain.
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    pushButton_delete = new QPushButton(tr("删除"), content);
    pushButton_delete->setProperty("state", QStringLiteral("dialog_normal_button"));
    pushButton_cancel = new QPushButton(tr("取消"), content);
    pushButton_cancel->setProperty("state", QStringLiteral("dialog_transparent_big_button_12"));
    buttons->addStretch();
    for (QPushButton *button : {pushButton_delete, pushButton_cancel}) {
        button->setMinimumWidth(72);
        button->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    column->addLayout(buttons);

    content->resize(kContentSize);
    setWindowTitle(tr("提示"));
    connect(pushButton_delete, &QPushButton::clicked, this, &DeleteFileTipDialog::on_delete_button_clicked);
    connect(pushButton_cancel, &QPushButton::clicked, this, &DeleteFileTipDialog::on_cancel_button_clicked);
}

bool DeleteFileTipDialog::is_delete_file() const
{
    return checkBox_remove_file->isChecked();
}

void DeleteFileTipDialog::on_delete_button_clicked()
{
    done(1);
}

void DeleteFileTipDialog::on_cancel_button_clicked()
{
    done(2);
}

void DeleteFileTipDialog::on_close_button_clicked()
{
    done(0);
}

void DeleteFileTipDialog::_close()
{
    on_close_button_clicked();
}
