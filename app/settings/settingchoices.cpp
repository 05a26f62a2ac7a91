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

} // namespace SettingChoices
