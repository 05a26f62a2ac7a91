#pragma once

#include "widgets/korframetitlebar.h"

#include <memory>

namespace Ui {
class ForceLogout;
}

// The notice that the account was signed in on another computer. The user is
// already signed out when it shows; its one button closes it and opens the
// forgot-password page.
class ForceLogoutDialog : public KORFrameTitleBar
{
    Q_OBJECT
public:
    ForceLogoutDialog(int deviceCount, QWidget *parent);
    ~ForceLogoutDialog() override;

    // "该账号最多支持 %1 台电脑同时登录", at least 1.
    void setDeviceCount(int count);
    void setMsg(const QString &text);

public slots:
    void _onPasswordBtn();

private:
    void _initUi();
    void _setupStyleSheet();
    void _connectSlots();

    std::unique_ptr<Ui::ForceLogout> ui;
};
