#pragma once

#include "account/changedialog.h"

// Binds a mobile number to the signed-in account, or replaces the bound one,
// with an SMS code of 4 digits. It checks the number and the code itself and
// hands them, trimmed, to the account controller; the controller's answers
// come back as its signals and the dialog closes on a successful change.
class ChangePhoneDialog : public ChangeDialog
{
    Q_OBJECT
public:
    explicit ChangePhoneDialog(QWidget *parent);

public slots:
    void onOk() override;
    void onIdentify() override;

private:
    void _initUi();
    void _connectSlots();
};
