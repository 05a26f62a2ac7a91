#pragma once
// The account service as the account tests play it on the fake server: the
// login paths and a successful login reply.

#include "core/api.h"

#include <QJsonObject>
#include <QString>

namespace AccountTest {

inline QString loginPath()
{
    return QStringLiteral("/pc/login/%1").arg(API::URL_APP_TYPE);
}

inline QString tokenPath()
{
    return QStringLiteral("/pc/token/login/%1").arg(API::URL_APP_TYPE);
}

// A successful login reply of the service; `extraData` joins its "data".
inline QJsonObject signedIn(const QString &bid, const QJsonObject &extraData = QJsonObject(), int loginNum = 2)
{
    QJsonObject data{{"userInfo", QJsonObject{{"bid", bid}, {"nickname", "Ann"}}}};
    for (auto it = extraData.constBegin(); it != extraData.constEnd(); ++it)
        data.insert(it.key(), it.value());
    return QJsonObject{{"code", 0}, {"msg", "ok"}, {"data", data}, {"user", QJsonObject{{"loginNum", loginNum}}}};
}

} // namespace AccountTest
