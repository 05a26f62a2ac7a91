#pragma once

#include "account/inputdialog.h"

// Changes the signed-in user's nickname: 1 to 8 characters after trimming.
// The confirm button stays disabled from the request until the controller
// reports a failure, so one confirmation sends one request; a success closes
// the dialog.
class NickNameChangeDialog : public InputDialog
{
    Q_OBJECT
public:
    explicit NickNameChangeDialog(QWidget *parent);

    static constexpr int kMaxNameLength = 8;

public slots:
    void onOk() override;

private slots:
    void _onChangedFailed(const QString &text);

private:
    void _initUi();
    void _connectSlots();
};
