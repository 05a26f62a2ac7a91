#pragma once
// One text or picture overlay of the main window: a string-keyed variant map
// whose stored form is one entry of the option "text_image" (a JSON array,
// indented). Keys and kinds are named here once.
//
// "id"      int      engine item id, assigned anew whenever the item is created
// "type"    QString  "text" or "image"
// "setting" map      a text's FontSettings (its "myid" follows "id")
// "object"  QPointer<TextSetting>, run time only, stored as null
// "path"    QString  a picture's file
// "pos"     QString  "x=y" on the engine canvas, as OBSVovizodi::get_item_pos gives it
// "scale"   number or text, the item's horizontal scale

#include <QVariantMap>

using OverlayRecord = QVariantMap;

namespace OverlayKey {
inline const QString id = QStringLiteral("id");
inline const QString type = QStringLiteral("type");
inline const QString setting = QStringLiteral("setting");
inline const QString object = QStringLiteral("object");
inline const QString path = QStringLiteral("path");
inline const QString pos = QStringLiteral("pos");
inline const QString scale = QStringLiteral("scale");
} // namespace OverlayKey

namespace OverlayType {
inline const QString text = QStringLiteral("text");
inline const QString image = QStringLiteral("image");
} // namespace OverlayType

// The option that holds the stored overlays.
inline const QString kOverlayOption = QStringLiteral("text_image");
