#include "services/jsonhelper.h"

#include "services/filehelper.h"
#include "services/privatefile.h"

#include <QDebug>
#include <QUrl>

namespace {
const QString kUtf8 = QStringLiteral("utf-8");

// URL percent-encoding of the UTF-8 bytes; only the unreserved characters
// (letters, digits, "-", ".", "_", "~") stay as they are.
QString percentEncode(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString percentDecode(const QString &text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}

QString indented(const QJsonDocument &document)
{
    return QString::fromUtf8(document.toJson(QJsonDocument::Indented));
}
} // namespace

JsonHelper::JsonHelper(QObject *parent)
    : QObject(parent)
{
}

QJsonDocument JsonHelper::readFile(const QString &path)
{
    const QString text = FileHelper::readFileText(path, kUtf8);
    if (text.isEmpty())
        return QJsonDocument();
    return QJsonDocument::fromJson(text.toUtf8());
}

QJsonObject JsonHelper::readFileToObject(const QString &path)
{
    return readFile(path).object(); // empty unless the document is an object
}

void JsonHelper::writeFile(const QJsonDocument &document, const QString &path)
{
    // The application's JSON files are the user's alone (0600, atomic, never
    // through a link).
    if (!PrivateFile::write(path, indented(document).toUtf8()))
        qWarning() << "JsonHelper::writeFile skip:" << path;
}

void JsonHelper::writeFileByObject(const QJsonObject &object, const QString &path)
{
    writeFile(QJsonDocument(object), path);
}

QJsonDocument JsonHelper::toDocument(QString text, QJsonParseError *error)
{
    return QJsonDocument::fromJson(text.toUtf8(), error);
}

QJsonDocument JsonHelper::toDocument(QString text, bool *ok)
{
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (ok)
        *ok = error.error == QJsonParseError::NoError;
    return document;
}

QJsonObject JsonHelper::toObject(QString text, bool *ok)
{
    return toDocument(std::move(text), ok).object();
}

QVariantMap JsonHelper::toMap(QString text, bool percentDecodeFirst)
{
    QByteArray bytes = text.toUtf8();
    if (percentDecodeFirst)
        bytes = QUrl::fromPercentEncoding(bytes).toUtf8();

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return QVariantMap();
    if (document.isObject())
        return document.object().toVariantMap();
    if (document.isArray()) {
        QVariantMap map;
        const QJsonArray array = document.array();
        for (qsizetype i = 0; i < array.size(); ++i)
            map.insert(QString::number(i), array.at(i).toString());
        return map;
    }
    return QVariantMap();
}

QList<QVariantMap> JsonHelper::toMapList(QString text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return {};
    if (document.isObject())
        return {document.object().toVariantMap()};
    if (document.isArray())
        return toMapList(document.array());
    return {};
}

QList<QVariantMap> JsonHelper::stringToVariantMaps(QString text, bool percentDecodeFirst)
{
    if (percentDecodeFirst)
        text = percentDecode(text);
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray())
        return {};
    return jsonArrayToVariantMapList(document.array());
}

QList<QVariantMap> JsonHelper::toMapList(QJsonArray array)
{
    QList<QVariantMap> maps;
    maps.reserve(array.size());
    for (const QJsonValue &value : std::as_const(array))
        maps.append(value.toVariant().toMap());
    return maps;
}

QList<QVariantMap> JsonHelper::jsonArrayToVariantMapList(const QJsonArray &array)
{
    QList<QVariantMap> maps;
    for (const QJsonValue &value : array) {
        if (value.isObject())
            maps.append(value.toObject().toVariantMap());
    }
    return maps;
}

QString JsonHelper::toJson(const QJsonObject &object)
{
    return indented(QJsonDocument(object));
}

QString JsonHelper::mapToString(QVariantMap &map, bool encode)
{
    const QString text = indented(QJsonDocument(QJsonObject::fromVariantMap(map)));
    return encode ? percentEncode(text) : text;
}

QJsonValue JsonHelper::toJsonValue(const QList<QVariantMap> &maps)
{
    return maplistToJsonArray(maps);
}

QString JsonHelper::variantMapsToStrint(const QList<QVariantMap> &maps, bool encode)
{
    const QString text = indented(QJsonDocument(maplistToJsonArray(maps)));
    return encode ? percentEncode(text) : text;
}

QJsonArray JsonHelper::maplistToJsonArray(const QList<QVariantMap> &maps)
{
    QJsonArray array;
    for (const QVariantMap &map : maps)
        array.append(QJsonObject::fromVariantMap(map));
    return array;
}

QJsonArray JsonHelper::maplistToJsonArray(const QList<QVariantMap *> &maps)
{
    QJsonArray array;
    for (const QVariantMap *map : maps)
        array.append(map ? QJsonObject::fromVariantMap(*map) : QJsonObject());
    return array;
}

QString JsonHelper::maplistToString(const QList<QVariantMap> &maps)
{
    return indented(QJsonDocument(maplistToJsonArray(maps)));
}

QString JsonHelper::maplistToString(const QList<QVariantMap *> &maps)
{
    return indented(QJsonDocument(maplistToJsonArray(maps)));
}
