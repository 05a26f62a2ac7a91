#pragma once

#include "account/baseweblogin.h"

// The Douyin web sign-in: the base frame as it is.
class TikTopLogin : public BaseWebLogin
{
    Q_OBJECT
public:
    TikTopLogin(bool autoLogin, QWidget *parent);
};
