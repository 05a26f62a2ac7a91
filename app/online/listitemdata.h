#pragma once

#include <QString>
#include <QtGlobal>

// One message of the message centre, as the service's list reply names it.
// The read flag lives in the cache file under the decimal createTime, so two
// messages with the same createTime share it.
struct ListItemData
{
    qint8 id = 0;
    QString targetUrl;
    QString imgUrl;
    QString title;
    // Seconds since the Unix epoch: the row's date and the read flag's key.
    qint32 createTime = 0;
    bool read = false;
};
