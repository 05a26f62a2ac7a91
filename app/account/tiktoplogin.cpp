#include "account/tiktoplogin.h"

TikTopLogin::TikTopLogin(bool autoLogin, QWidget *parent)
    : BaseWebLogin(autoLogin, parent)
{
}
