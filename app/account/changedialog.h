#pragma once

#include "widgets/korframetitlebar.h"

#include <memory>

class QTimer;

namespace Ui {
class ChangeDialog;
}

// The common base of the dialogs that bind or replace the account's phone
// number or e-mail address: the value bound now (read-only), the new value,
// the code field with its send-code button, a red error line and the confirm
// button. A subclass gives the texts and field rules and calls the account
// controller in onOk() and onIdentify(); it runs its own _initUi and
// _connectSlots after the base's constructor.
//
// After a code was sent the send-code button counts down for 59 seconds
// before it offers a new send; an error never cuts the countdown short. An
// error shows until 3000 ms after the last one.
class ChangeDialog : public KORFrameTitleBar
{
    Q_OBJECT
public:
    explicit ChangeDialog(QWidget *parent);
    ~ChangeDialog() override;

    // Puts `text` on the error line and (re)starts its timer; outside a
    // countdown the send-code button is made ready again.
    void setError(const QString &text);

    // The seconds of the resend countdown.
    static constexpr int kCountdownSeconds = 60;

public slots:
    // Confirm: closes the dialog (subclasses check and send instead).
    virtual void onOk();
    // Send-code button: nothing (subclasses check and send instead).
    virtual void onIdentify();
    // A code was sent: the resend countdown starts.
    void onSendCodeSucceed();

protected:
    // Closes the dialog if it shows: the controller's success signals reach
    // every dialog connected to them.
    void closeOnSuccess();

    std::unique_ptr<Ui::ChangeDialog> ui;

private slots:
    void _onIdentifyTimeout();

private:
    void _initUi();
    void _setupStyleSheet();
    void _connectSlots();
    // The send-code button's two looks: ready (blue, red under the pointer)
    // and counting (grey).
    void _setIdentifyStyle(bool counting);

    QTimer *errorTimer = nullptr;
    QTimer *countdownTimer = nullptr;
    int countdown = kCountdownSeconds;
};
