#include "widgets/deletefiletipdialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DeleteFileTipDialog::DeleteFileTipDialog(QWidget *parent) : KORFrame(parent)
{
    draggable = true;
    dragHeight = 33;
    cornerRadius = 4;
    setObjectName(QStringLiteral("DeleteFileTipDialog"));
    resize(375, 170);
    setStyleSheet(QStringLiteral("font-family:Microsoft YaHei; font-size:12px;"));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    widget_content = new QWidget(this);
    widget_content->setObjectName(QStringLiteral("widget_content"));
    widget_content->setStyleSheet(
        QStringLiteral("QWidget#widget_content{background-color:#FFFFFF;border-radius:4px;}"));
    outer->addWidget(widget_content);

    auto *column = new QVBoxLayout(widget_content);
    column->setSpacing(6);
    column->setContentsMargins(0, 0, 0, 20);

    widget_title = new QWidget(widget_content);
    widget_title->setObjectName(QStringLiteral("widget_title"));
    widget_title->setMinimumHeight(33);
    widget_title->setStyleSheet(QStringLiteral(
        "QWidget#widget_title{background-color:#212735;border-top-left-radius:4px;border-top-right-radius:4px;}"));
    auto *titleGrid = new QGridLayout(widget_title);
    titleGrid->setContentsMargins(16, 0, 16, 0);
    label_title = new QLabel(tr("提示"), widget_title);
    label_title->setStyleSheet(QStringLiteral("color:#BDC8E2;"));
    pushButton_close = new QPushButton(widget_title);
    pushButton_close->setFixedSize(14, 14);
    pushButton_close->setCursor(Qt::PointingHandCursor);
    titleGrid->addWidget(label_title, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    titleGrid->addWidget(pushButton_close, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    column->addWidget(widget_title);

    column->addSpacing(20);
    label = new QLabel(tr("是否确定移除列表已选中的文件？"), widget_content);
    label->setStyleSheet(QStringLiteral("color:#333333;"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    column->addWidget(label);
    column->addSpacing(20);

    auto *boxRow = new QHBoxLayout;
    checkBox_remove_file = new QCheckBox(tr("永久删除本地文件（不可恢复）"), widget_content);
    checkBox_remove_file->setCursor(Qt::PointingHandCursor);
    checkBox_remove_file->setChecked(false);
    boxRow->addStretch();
    boxRow->addWidget(checkBox_remove_file);
    boxRow->addStretch();
    column->addLayout(boxRow);

    auto *widget_2 = new QWidget(widget_content);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    widget_2->setStyleSheet(QStringLiteral("QPushButton{font-size:14px;padding:4px 13px 4px 13px;}"));
    auto *buttons = new QGridLayout(widget_2);
    buttons->setSpacing(10);
    pushButton_delete = new QPushButton(tr("删除"), widget_2);
    pushButton_cancel = new QPushButton(tr("取消"), widget_2);
    for (QPushButton *button : {pushButton_delete, pushButton_cancel}) {
        button->setMinimumSize(56, 24);
        button->setMaximumHeight(24);
        button->setCursor(Qt::PointingHandCursor);
    }
    buttons->setColumnStretch(0, 1);
    buttons->addWidget(pushButton_delete, 0, 1);
    buttons->addWidget(pushButton_cancel, 0, 2);
    buttons->setColumnStretch(3, 1);
    column->addWidget(widget_2);

    setWindowTitle(tr("提示"));
    setup_stylesheet();
    connect_slots();
}

void DeleteFileTipDialog::setup_stylesheet()
{
    pushButton_close->setProperty("state", "dialog_close");
    pushButton_cancel->setProperty("state", "dialog_transparent_big_button_12");
}

void DeleteFileTipDialog::connect_slots()
{
    connect(pushButton_close, &QPushButton::clicked, this, &DeleteFileTipDialog::on_close_button_clicked);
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
