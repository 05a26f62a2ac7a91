#pragma once

#include <QString>

// The looks the voice-to-text and add-subtitle progress dialogs share.
namespace SubtitleDialogStyles {

// The blue answer button. Pressed and disabled read alike: a button that
// starts a step is disabled only while that step runs.
inline QString blueButton()
{
    return QStringLiteral("QPushButton{background:#0DA5EF; color:#FFFFFF; font-size:12px; font-family:'Microsoft YaHei'; "
                          "border-radius:4px; border:none; outline:none; padding:0 8px;}"
                          "QPushButton:hover{background:#13C8FF;}"
                          "QPushButton:pressed, QPushButton:disabled{background:#078BCB; color:#7FD5FF;}");
}

// A 2-pixel line on a dark track.
inline QString progressBar()
{
    return QStringLiteral("QProgressBar{background:#435274; border:none;}"
                          "QProgressBar::chunk{background:#0DA5EF;}");
}

} // namespace SubtitleDialogStyles
