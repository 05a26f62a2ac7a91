#pragma once
// What the main window base and its dialog twin share: their geometry and
// the definition button's look, text and place. Also the quality text of the
// options page's quality button.

#include <QString>

class QFontMetrics;
class QRadioButton;
class QWidget;

namespace DefinitionSupport {
// Info's main-window size, centred on the primary screen and fixed.
void fitWindow(QWidget *window);
// Geometry, text, cursor, direction and style of the definition button.
void styleButton(QRadioButton *button);
// Writes the text and keeps the button centred on x 281.
void placeText(QRadioButton *button, const QFontMetrics &metrics, const QString &text);
// The text for a quality value. Values outside the table: with
// `keepOthers` unchanged; without it, a size "w:h" as "wxh" and anything
// else empty.
QString text(const QString &quality, bool keepOthers, const char *context);
} // namespace DefinitionSupport
