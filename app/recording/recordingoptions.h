#pragma once
// Reading the option store the way the recorder needs it: every option at the
// moment of use, with the store's built-in default, as the type the engine
// call takes. A value of another JSON type is converted the forgiving way
// (a number stored as text reads as that number; anything else as 0).

#include "core/settingstore.h"

#include <QJsonValue>
#include <QString>

namespace RecordingOptions {

inline QJsonValue value(const QString &key) { return SettingStore::Obj()->getOption(key); }

inline int toInt(const QJsonValue &v)
{
    if (v.isDouble())
        return int(v.toDouble());
    if (v.isBool())
        return v.toBool() ? 1 : 0;
    if (v.isString())
        return v.toString().trimmed().toInt();
    return 0;
}

inline int intOption(const QString &key) { return toInt(value(key)); }

inline bool boolOption(const QString &key)
{
    const QJsonValue v = value(key);
    if (v.isBool())
        return v.toBool();
    if (v.isDouble())
        return v.toDouble() != 0;
    if (v.isString())
        return v.toString() == QLatin1String("true") || v.toString() == QLatin1String("1");
    return false;
}

inline QString textOption(const QString &key)
{
    const QJsonValue v = value(key);
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble());
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return QString();
}

} // namespace RecordingOptions
