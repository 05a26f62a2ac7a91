#include "widgets/openeditortipdialog.h"

#include "widgets/dialogbuttonstyles.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

OpenEditorTipDialog::OpenEditorTipDialog(QWidget *parent)
    : KORFrame(parent)
{
    cornerRadius = 4;
    setObjectName(QStringLiteral("OpenEditorTipDialog"));
    resize(225, 164);
    setStyleSheet(QStringLiteral("font-family:'Microsoft YaHei'; font-size:12px;"));

    auto *widget_content = new QWidget(this);
    widget_content->setObjectName(QStringLiteral("widget_content"));
    widget_content->setGeometry(3, 3, 219, 158);
    widget_content->setStyleSheet(
        QStringLiteral("QWidget#widget_content{background-color:#FFFFFF; border-radius:4px;}"));

    auto *widget_title = new QWidget(widget_content);
    widget_title->setObjectName(QStringLiteral("widget_title"));
    widget_title->setGeometry(0, 0, 219, 33);
    widget_title->setStyleSheet(QStringLiteral("QWidget#widget_title{background-color:#212735; "
                                               "border-top-left-radius:4px; border-top-right-radius:4px;}"));
    auto *titleGrid = new QGridLayout(widget_title);
    titleGrid->setContentsMargins(16, 0, 16, 0);
    label_title = new QLabel(tr("提示"), widget_title);
    label_title->setObjectName(QStringLiteral("label_title"));
    label_title->setStyleSheet(QStringLiteral("color:#BDC8E2;"));
    pushButton_close = new QPushButton(widget_title);
    pushButton_close->setObjectName(QStringLiteral("pushButton_close"));
    pushButton_close->setFixedSize(14, 14);
    pushButton_close->setCursor(Qt::PointingHandCursor);
    titleGrid->addWidget(label_title, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    titleGrid->addWidget(pushButton_close, 0, 1, Qt::AlignRight | Qt::AlignVCenter);

    label = new QLabel(tr("是否打开\"拓沃影编\""), widget_content);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(0, 34, 219, 81);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color:#333333;"));

    auto *widget_2 = new QWidget(widget_content);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    widget_2->setGeometry(0, 114, 219, 41);
    widget_2->setStyleSheet(QStringLiteral("QPushButton{padding:4px 13px 4px 13px; font-size:14px;}"));
    auto *buttons = new QGridLayout(widget_2);
    pushButton_ok = new QPushButton(tr("打开"), widget_2);
    pushButton_ok->setObjectName(QStringLiteral("pushButton_ok"));
    pushButton_cancel = new QPushButton(tr("取消"), widget_2);
    pushButton_cancel->setObjectName(QStringLiteral("pushButton_cancel"));
    for (QPushButton *button : {pushButton_ok, pushButton_cancel}) {
        button->setMinimumSize(56, 24);
        button->setCursor(Qt::PointingHandCursor);
    }
    buttons->setColumnStretch(0, 1);
    buttons->addWidget(pushButton_ok, 0, 1);
    buttons->setColumnMinimumWidth(2, 8);
    buttons->addWidget(pushButton_cancel, 0, 3);
    buttons->setColumnStretch(4, 1);

    draggable = true;
    dragHeight = shadowMargin + 33;
    // The drag strip is computed on resize; the size came before dragging was on.
    updateDragRect();
    setWindowTitle(tr("提示"));
    setup_stylesheet();
    connect_slots();
}

void OpenEditorTipDialog::setFactoryUi()
{
    label->setText(tr("是否打开\"拓沃转码站\""));
}

void OpenEditorTipDialog::setup_stylesheet()
{
    pushButton_close->setProperty("state", QStringLiteral("dialog_close"));
    pushButton_ok->setStyleSheet(DialogButtonStyles::primary());
    pushButton_cancel->setStyleSheet(DialogButtonStyles::light());
}

void OpenEditorTipDialog::connect_slots()
{
    connect(pushButton_close, &QPushButton::clicked, this, &OpenEditorTipDialog::on_close_button_clicked);
    connect(pushButton_ok, &QPushButton::clicked, this, &OpenEditorTipDialog::on_ok_button_clicked);
    connect(pushButton_cancel, &QPushButton::clicked, this, &OpenEditorTipDialog::on_cancel_button_clicked);
}

void OpenEditorTipDialog::on_ok_button_clicked()
{
    done(1);
}

void OpenEditorTipDialog::on_cancel_button_clicked()
{
    done(2);
}

void OpenEditorTipDialog::on_close_button_clicked()
{
    done(0);
}
