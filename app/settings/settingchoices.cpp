#include "settings/settingchoices.h"

#include <QCoreApplication>

namespace SettingChoices {

QList<QVariantMap> presetList()
{
    const auto entry = [](const char *label, const char *value) {
        return QVariantMap{{QStringLiteral("label"), QCoreApplication::translate("SettingNavRecord", label)},
                           {QStringLiteral("value"), QString::fromLatin1(value)}};
    };
    return {entry(QT_TRANSLATE_NOOP("SettingNavRecord", "流畅优先"), "ultrafast"),
            entry(QT_TRANSLATE_NOOP("SettingNavRecord", "质量优先"), "superfast")};
}

QString labelFor(const QList<QVariantMap> &entries, const QString &value)
{
    for (const QVariantMap &entry : entries) {
        if (entry.value(QStringLiteral("value")).toString() == value)
            return entry.value(QStringLiteral("label")).toString();
    }
    return QString();
}

} // namespace SettingChoices
