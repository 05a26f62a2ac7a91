#pragma once

#include "account/changedialog.h"

// Binds an e-mail address to the signed-in account, or replaces the bound
// one, with a code of 6 characters sent to it (the Vendle edition takes a
// code of any length). It checks the address and the code itself and hands
// them, trimmed, to the account controller; the dialog closes on a
// successful change.
class EmailChangeDialog : public ChangeDialog
{
    Q_OBJECT
public:
    explicit EmailChangeDialog(QWidget *parent);

public slots:
    void onOk() override;
    void onIdentify() override;

private:
    void _initUi();
    void _connectSlots();
};
