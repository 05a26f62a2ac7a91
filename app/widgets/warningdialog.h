#pragma once

// The older message box. (warningdialog.ui is the form of KORWarningDialog;
// this class is built in code.)

#include "widgets/abstractshadowdialog.h"

#include <functional>

class QLabel;
class QPushButton;
class QToolButton;

// A message with one OK button on a white 310 x 190 card in the shadow. OK
// closes the dialog and then runs the callback (at most once); the cross only
// closes it. The dialog deletes itself after closing, on the next turn of the
// event loop, so the callback still runs on a live object. Links in the
// message open in the browser.
class WarningDialog : public AbstractShadowDialog
{
    Q_OBJECT
public:
    // alignment: a Qt::Alignment value for the message; padding: a CSS
    // padding value (one to four lengths).
    WarningDialog(const QString &title, const QString &message, const QString &okText, std::function<void()> onOk,
                  int alignment, const QString &padding, QWidget *parent = nullptr);

    // A wider, blue OK button.
    void set_blue_pattern();

public slots:
    void onOkBtnClick();
    void onCancelBtnClick();
    void onCloseBtnClick() override;

private:
    std::function<void()> onOk;
    QWidget *holder = nullptr;
    QLabel *titleLabel = nullptr;
    QToolButton *closeButton = nullptr;
    QPushButton *okButton = nullptr;
    QWidget *buttonWidget = nullptr;
    QLabel *messageLabel = nullptr;
};
