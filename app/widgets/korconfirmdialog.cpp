#include "widgets/korconfirmdialog.h"

#include "ui_warningdialog.h"

#include <QPushButton>

namespace {
const char *const StressStyle = "QPushButton{background-color:#FFFFFF; border: 1px solid #666666;color: #666666;}";
}

KORConfirmDialog::KORConfirmDialog(const QString &title, const QString &message, const QString &okText,
                                   const QString &cancelText, std::function<void()> onOk,
                                   std::function<void()> onCancel, QWidget *parent)
    : KORWarningDialog(title, message, okText, std::move(onOk), parent)
    , cancelText(cancelText)
    , cancelCallback(std::move(onCancel))
{
    if (this->cancelText.isEmpty())
        this->cancelText = tr("取消");
    cancelButton = new QPushButton(this->cancelText, this);
    cancelButton->setCursor(Qt::PointingHandCursor);
    cancelButton->setMinimumSize(form->ok_btn->minimumSize());
    form->horizontalLayout->setSpacing(10);
    form->horizontalLayout->insertWidget(2, cancelButton);
    connect(cancelButton, &QPushButton::clicked, this, &KORConfirmDialog::onCancel);
}

KORConfirmDialog::KORConfirmDialog(const QString &message, bool, QWidget *parent)
    : KORWarningDialog(QString(), message, QString(), nullptr, parent)
{
}

void KORConfirmDialog::onCancel()
{
    done(2);
    if (cancelCallback) {
        auto callback = std::move(cancelCallback);
        cancelCallback = nullptr;
        callback();
    }
}

void KORConfirmDialog::stressOkShow(QWidget *owner)
{
    form->ok_btn->setStyleSheet(QString::fromLatin1(StressStyle));
    showCenter(owner);
}

void KORConfirmDialog::stressCancelShow(QWidget *owner)
{
    if (cancelButton)
        cancelButton->setStyleSheet(QString::fromLatin1(StressStyle));
    showCenter(owner);
}

void KORConfirmDialog::hideCancelButton()
{
    if (cancelButton)
        cancelButton->hide();
}
