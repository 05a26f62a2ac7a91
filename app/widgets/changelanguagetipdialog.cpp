#include "widgets/changelanguagetipdialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ChangeLanguageTipDialog::ChangeLanguageTipDialog(QWidget *parent)
    : KORFrameTitleBar(parent)
{
    initUi();
    connectSlots();
    setWindowTitle(tr("提示"));
}

void ChangeLanguageTipDialog::initUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("changeLanguageTipDialog"));
    auto *widget_3 = new QWidget(content);
    widget_3->setObjectName(QStringLiteral("widget_3"));
    auto *column = new QVBoxLayout(widget_3);
    column->setContentsMargins(0, 0, 0, 15);
    label_message = new QLabel(QCoreApplication::translate("changeLanguageTipDialog", "要更改vendle的界面语言，您应重启它，您要立即重启它吗？"), widget_3);
    label_message->setObjectName(QStringLiteral("label_message"));
    label_message->setAlignment(Qt::AlignCenter);
    label_message->setWordWrap(true);
    column->addWidget(label_message);

    auto *widget_4 = new QWidget(widget_3);
    widget_4->setObjectName(QStringLiteral("widget_4"));
    widget_4->setFixedHeight(24);
    auto *row = new QHBoxLayout(widget_4);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    pushbutton_ok = new QPushButton(QCoreApplication::translate("changeLanguageTipDialog", "确定"), widget_4);
    pushbutton_ok->setObjectName(QStringLiteral("pushbutton_ok"));
    pushButton_cancel = new QPushButton(QCoreApplication::translate("changeLanguageTipDialog", "取消"), widget_4);
    pushButton_cancel->setObjectName(QStringLiteral("pushButton_cancel"));
    for (QPushButton *button : {pushbutton_ok, pushButton_cancel}) {
        button->setMinimumSize(74, 24);
        button->setCursor(Qt::PointingHandCursor);
        button->setProperty("state", QStringLiteral("dialog_normal_button"));
    }
    row->addStretch();
    row->addWidget(pushbutton_ok);
    row->addSpacing(24);
    row->addWidget(pushButton_cancel);
    row->addStretch();
    column->addWidget(widget_4);

    // The form is 364 x 209 with the card at (10, 42), 344 x 157, under the
    // title strip.
    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->addWidget(widget_3);
    content->resize(QSize(364, 209 - 32));
}

void ChangeLanguageTipDialog::connectSlots()
{
    connect(pushbutton_ok, &QPushButton::clicked, this, &ChangeLanguageTipDialog::onOk);
    connect(pushButton_cancel, &QPushButton::clicked, this, &ChangeLanguageTipDialog::onCancel);
}

void ChangeLanguageTipDialog::onOk()
{
    done(1);
}

void ChangeLanguageTipDialog::onCancel()
{
    done(0);
}

void ChangeLanguageTipDialog::_close()
{
    done(0);
}
