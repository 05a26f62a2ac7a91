#include "media/screenshotlistfile.h"

#include "media/listfilewriter.h"
#include "services/privatefile.h"
#include "services/jsonhelper.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
QList<QVariantMap> objectElements(const QJsonArray &array)
{
    return JsonHelper::jsonArrayToVariantMapList(array);
}

void dropEmpty(QList<QVariantMap> &records)
{
    records.removeIf([](const QVariantMap &record) { return record.isEmpty(); });
}

QList<QVariantMap> parseNormal(const QJsonDocument &document, bool isJson, int *number)
{
    const QJsonObject object = document.object();
    QList<QVariantMap> records;
    if (!object.isEmpty()) {
        const QJsonArray data = object.value(QStringLiteral("data")).toArray();
        records = objectElements(data);
        *number = object.contains(QStringLiteral("index")) ? object.value(QStringLiteral("index")).toInt(0)
                                                           : int(data.size());
    } else {
        // An older form: a bare array of records. The number counts every
        // element, as it always has, so later names cannot repeat.
        if (isJson && document.isObject())
            records = {object.toVariantMap()};
        else if (isJson && document.isArray())
            records = JsonHelper::toMapList(document.array());
        *number = int(records.size());
    }
    dropEmpty(records);
    return records;
}

QList<QVariantMap> parseEmbedded(const QJsonDocument &document, int *number)
{
    QList<QVariantMap> records;
    if (document.isArray()) {
        records = objectElements(document.array());
        dropEmpty(records);
        if (!records.isEmpty())
            *number = int(records.size());
    } else if (document.isObject()) {
        const QJsonObject object = document.object();
        records = objectElements(object.value(QStringLiteral("data")).toArray());
        dropEmpty(records);
        if (!records.isEmpty())
            *number = object.value(QStringLiteral("index")).toInt(0);
    }
    return records;
}

QList<QVariantMap> parseDocument(const QJsonDocument &document, bool isJson, bool embedded, int *number)
{
    int ignored = 0;
    if (!number)
        number = &ignored;
    return embedded ? parseEmbedded(document, number) : parseNormal(document, isJson, number);
}
} // namespace

QByteArray ScreenshotListFile::toJson(const QList<QVariantMap> &items, int number)
{
    QJsonObject object;
    object.insert(QStringLiteral("data"), JsonHelper::toJsonValue(items));
    object.insert(QStringLiteral("index"), number);
    return JsonHelper::toJson(object).toUtf8();
}

bool ScreenshotListFile::write(const QString &path, const QList<QVariantMap> &items, int number)
{
    return ListFileWriter::write(path, toJson(items, number));
}

QList<QVariantMap> ScreenshotListFile::read(const QString &path, bool embedded, int *number)
{
    QByteArray bytes;
    PrivateFile::read(path, &bytes);
    return parse(QString::fromUtf8(bytes), embedded, number);
}

QList<QVariantMap> ScreenshotListFile::parse(const QString &text, bool embedded, int *number)
{
    QJsonParseError error{};
    const QJsonDocument document = JsonHelper::toDocument(text, &error);
    return parseDocument(document, error.error == QJsonParseError::NoError, embedded, number);
}

QList<QVariantMap> ScreenshotListFile::parse(const QByteArray &bytes, bool embedded, int *number, QString *error)
{
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (error)
        error->clear();
    if (parseError.error == QJsonParseError::NoError)
        return parseDocument(document, true, embedded, number);
    if (error && !bytes.trimmed().isEmpty())
        *error = parseError.errorString();
    // Bytes that are no UTF-8 read as text with replacement characters.
    return parse(QString::fromUtf8(bytes), embedded, number);
}
