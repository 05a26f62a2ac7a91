// The message centre's data: the list request and its reply, the
// "ad_list.json" cache with the read flags, the picture cache and the date
// text of a row.

#include "online/messagewidget.h"

#include "core/api.h"
#include "core/korinfo.h"
#include "services/jsonhelper.h"
#include "services/networkhelper.h"
#include "services/privatefile.h"

#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPointer>
#include <QUrl>
#include <QVariant>

namespace {
const QString ReadFlagsKey = QStringLiteral("msgReaded");

QJsonArray listsOf(const QJsonObject &source)
{
    return source.value(QStringLiteral("data")).toObject().value(QStringLiteral("lists")).toArray();
}

// Replies name picture addresses; only web addresses are fetched (the
// client would read a file: address from this machine).
bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}
} // namespace

QString tick_to_Time(qint32 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime).toString(QStringLiteral("yyyy/MM/dd"));
}

void MessageWidget::_get_server_ad_list()
{
    if (KORInfo::IS_VENDLE)
        return;
    if (refreshing) {
        qInfo().noquote() << "MessageWidget::_get_server_ad_list skip: a refresh is running";
        return;
    }
    refreshing = true;
    const QPointer<MessageWidget> self(this);

    const QMap<QString, QVariant> parameters{
        {QStringLiteral("channel"), KORInfo::PINDO_CHANNEL},
        {QStringLiteral("type"), QString::number(API::URL_AD_TYPE)},
    };
    const QString reply = NetworkHelper::Obj()->get(API::URL_ADVERTISINGPDS, parameters);
    if (!self)
        return;

    bool parsed = false;
    const QJsonDocument document = JsonHelper::toDocument(reply, &parsed);
    const QJsonObject answer = document.object();
    const QJsonValue code = answer.value(QStringLiteral("code"));
    const bool success = parsed && document.isObject() && code.isDouble() && code.toDouble() == 0;
    if (!success)
        qWarning().noquote() << "MessageWidget::_get_server_ad_list the list request failed; the cached list is shown";

    QJsonObject cache;
    _load_ad_cache(cache);
    itemList.clear();

    QList<ListItemData> decoded;
    _decodeJsonArray(listsOf(success ? answer : cache), decoded);
    QJsonObject readFlags = cache.value(ReadFlagsKey).toObject();
    for (ListItemData &item : decoded) {
        const QString key = QString::number(item.createTime);
        if (readFlags.contains(key)) {
            item.read = readFlags.value(key).toBool(false);
        } else {
            item.read = false;
            if (success)
                readFlags.insert(key, false);
        }
        itemList.append(item);
    }
    if (success) {
        QJsonObject stored = answer;
        stored.insert(ReadFlagsKey, readFlags);
        _writeCache(stored);
    }

    _download_image_from_server();
    if (self)
        refreshing = false;
}

void MessageWidget::_decodeJsonArray(const QJsonArray &array, QList<ListItemData> &list)
{
    for (const QJsonValue &value : array) {
        const QJsonObject object = value.toObject();
        ListItemData item;
        item.id = qint8(object.value(QStringLiteral("id")).toInt(0));
        item.targetUrl = object.value(QStringLiteral("targetUrl")).toString();
        item.imgUrl = object.value(QStringLiteral("imgUrl")).toString();
        item.title = object.value(QStringLiteral("title")).toString();
        item.createTime = object.value(QStringLiteral("createTime")).toInt(0);
        item.read = true;
        list.append(item);
    }
}

void MessageWidget::_load_ad_cache(QJsonObject &cache)
{
    const QString path = KORInfo::USER_CACHE_FILE_PATH;
    cache = QJsonObject();
    if (!QFileInfo::exists(path))
        return;
    qInfo().noquote() << "MessageWidget::_load_ad_cache exist";
    cache = JsonHelper::readFile(path).object();
    qInfo().noquote() << "MessageWidget::_load_ad_cache" << cache.value(QStringLiteral("msg")).toString();
}

void MessageWidget::_writeCache(const QJsonObject &cache)
{
    // Without its folder the write would fail, and the read flags with it.
    const QString folder = QFileInfo(KORInfo::USER_CACHE_FILE_PATH).absolutePath();
    if (!PrivateFile::makeFolder(folder)) {
        qWarning().noquote() << "MessageWidget::_writeCache skip: cannot make" << folder;
        return;
    }
    JsonHelper::writeFileByObject(cache, KORInfo::USER_CACHE_FILE_PATH);
}

void MessageWidget::_markRead(int row)
{
    if (row < 0 || row >= itemList.size())
        return;
    itemList[row].read = true;
    QJsonObject cache;
    _load_ad_cache(cache);
    QJsonObject readFlags = cache.value(ReadFlagsKey).toObject();
    readFlags.insert(QString::number(itemList.at(row).createTime), true);
    cache.insert(ReadFlagsKey, readFlags);
    _writeCache(cache);
}

QString MessageWidget::getImagePath()
{
    QString folder = KORInfo::USER_AD_CACHE_PATH + QStringLiteral("/image");
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!PrivateFile::makeFolder(folder))
        qWarning().noquote() << "MessageWidget::getImagePath cannot make" << folder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void MessageWidget::_download_image_from_server()
{
    imagePath = getImagePath();
    const QPointer<MessageWidget> self(this);
    // By position: the list may be replaced by a nested refresh meanwhile.
    for (int i = 0; i < itemList.size(); ++i) {
        const QUrl address(itemList.at(i).imgUrl, QUrl::TolerantMode);
        if (!isWebAddress(address)) {
            qWarning().noquote() << "MessageWidget::_download_image_from_server skip: not a web address:"
                                 << NetworkHelper::loggableUrl(address);
            continue;
        }
        const QByteArray bytes = NetworkHelper::Obj()->getData(address);
        if (!self)
            return;
        QImage image;
        if (!image.loadFromData(bytes))
            continue; // the older picture of this position stays
        const QString name = QString::number(i) + QStringLiteral(".png");
        imageMap.insert(name, imagePath);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG") || !PrivateFile::write(imagePath + name, png))
            qWarning().noquote() << "MessageWidget::_download_image_from_server cannot save" << imagePath + name;
    }
}

void MessageWidget::_get_ad_list()
{
}
