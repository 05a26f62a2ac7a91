#pragma once
// Choice entries that the settings pages and the dialog share. An entry is a
// map with "label" (the text shown, translated) and "value" (the text stored
// in the option).

#include <QList>
#include <QString>
#include <QVariantMap>

namespace SettingChoices {

// The recording page's encoder presets (option "preset"), translated at each
// call in the page's context, as the page rebuilds them at every refresh.
QList<QVariantMap> presetList();

} // namespace SettingChoices
