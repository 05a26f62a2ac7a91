#pragma once

#include "account/baseweblogin.h"

#include <QVariantMap>

// The QQ web sign-in. In link mode (the personal centre links a QQ account
// to the signed-in one) every reply page is also handed on as linkFinished,
// after the base's own handling of it.
class QQLogin : public BaseWebLogin
{
    Q_OBJECT
public:
    QQLogin(bool autoLogin, QWidget *parent);

    void setLink(bool link);

signals:
    // The reply page's object; "code" and "msg" as the service sent them.
    void linkFinished(const QVariantMap &data);

public slots:
    void onLoadFinished(bool ok) override;

private:
    bool link = false;
};
