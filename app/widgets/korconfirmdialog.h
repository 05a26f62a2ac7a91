#pragma once

#include "widgets/korwarningdialog.h"

class QPushButton;

// The yes/no question: a KORWarningDialog with a Cancel button after OK.
// exec() returns 1 after OK, 2 after Cancel, 0 after the close button; each
// callback runs at most once, after the dialog has been hidden.
class KORConfirmDialog : public KORWarningDialog
{
    Q_OBJECT
public:
    KORConfirmDialog(const QString &title, const QString &message, const QString &okText,
                     const QString &cancelText, std::function<void()> onOk,
                     std::function<void()> onCancel, QWidget *parent);
    // Message only: default title and OK text, no callbacks, no Cancel button.
    // The flag has no effect.
    KORConfirmDialog(const QString &message, bool, QWidget *parent);

    // Gives the OK (or the Cancel) button the light secondary look, then
    // shows the dialog centred on the owner.
    void stressOkShow(QWidget *owner);
    void stressCancelShow(QWidget *owner);
    void hideCancelButton();

public slots:
    void onCancel();

protected:
    QPushButton *cancelButton = nullptr;
    QString cancelText;
    std::function<void()> cancelCallback;
};
