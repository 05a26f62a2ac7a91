#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

// The application's one place for JSON: files, service replies and engine
// answers parsed into Qt JSON values or variant maps, and maps written back as
// indented JSON text (optionally percent-encoded for URLs and form fields).
//
// Parse failures are never raised or logged: every function answers an empty
// value of its result type, and callers test for emptiness.
class JsonHelper : public QObject
{
    Q_OBJECT
public:
    // Only for registration as a meta type; all functions are static.
    explicit JsonHelper(QObject *parent = nullptr);

    // Files (UTF-8, indented JSON).
    static QJsonDocument readFile(const QString &path);
    static QJsonObject readFileToObject(const QString &path);
    static void writeFile(const QJsonDocument &document, const QString &path);
    static void writeFileByObject(const QJsonObject &object, const QString &path);

    // Parsing text.
    static QJsonDocument toDocument(QString text, QJsonParseError *error);
    static QJsonDocument toDocument(QString text, bool *ok = nullptr);
    // ok tells only whether the text parsed, not whether it held an object.
    static QJsonObject toObject(QString text, bool *ok = nullptr);
    static QVariantMap toMap(QString text, bool percentDecode = false);
    static QList<QVariantMap> toMapList(QString text);
    static QList<QVariantMap> stringToVariantMaps(QString text, bool percentDecode = false);
    // Non-object elements give empty maps, which stay in the list.
    static QList<QVariantMap> toMapList(QJsonArray array);
    // Non-object elements are skipped.
    static QList<QVariantMap> jsonArrayToVariantMapList(const QJsonArray &array);

    // Writing text.
    static QString toJson(const QJsonObject &object);
    static QString mapToString(QVariantMap &map, bool percentEncode = false);
    static QJsonValue toJsonValue(const QList<QVariantMap> &maps);
    static QString variantMapsToStrint(const QList<QVariantMap> &maps, bool percentEncode = false);
    static QJsonArray maplistToJsonArray(const QList<QVariantMap> &maps);
    static QJsonArray maplistToJsonArray(const QList<QVariantMap *> &maps);
    static QString maplistToString(const QList<QVariantMap> &maps);
    static QString maplistToString(const QList<QVariantMap *> &maps);
};
