#pragma once
// The parts the voice-to-text and add-subtitle progress dialogs share.

#include <QString>

class QProgressBar;
class QPushButton;
class QWidget;

namespace SubtitleDialogParts {

// A 2-pixel line on a dark track, without text, at 0.
QProgressBar *progressBar(QWidget *parent);

// The row of answers under the pages ("widget_3"): pushButton (at least
// 56 x 24) and the blue pushButtonNotCancel, centred, 10 pixels apart and
// 40 from the sides; the second starts hidden.
QWidget *answerRow(QWidget *parent, const QString &first, const QString &second, QPushButton **pushButton,
                   QPushButton **pushButtonNotCancel);

} // namespace SubtitleDialogParts
