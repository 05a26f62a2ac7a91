#pragma once

#include <QString>

// The notice dialogs' button looks, named by the application's palette.
namespace DialogButtonStyles {

// The blue main answer; padding is a CSS padding value, or empty.
inline QString primary(const QString &padding = QString())
{
    const QString pad = padding.isEmpty() ? QString() : QStringLiteral("padding:%1;").arg(padding);
    return QStringLiteral("QPushButton{background:#0DA5EF; color:#FFFFFF; font-size:12px; font-family:'Microsoft YaHei'; "
                          "border-radius:4px; border:none; outline:none; %1}"
                          "QPushButton:hover{background:#13C8FF; color:#FFFFFF;}"
                          "QPushButton:pressed{background:#078BCB; color:#7FD5FF;}"
                          "QPushButton:disabled{background:#078BCB; color:#4FB5E6;}")
        .arg(pad);
}

// The light secondary answer.
inline QString light()
{
    return QStringLiteral("QPushButton{background:#C9EDFF; color:#0DA5EF; font-size:12px; border-radius:4px; "
                          "border:none; outline:none;}"
                          "QPushButton:hover{background:#DFF3FD;}"
                          "QPushButton:pressed{background:#AFDCF3;}"
                          "QPushButton:disabled{background:#AFDCF3;}");
}

} // namespace DialogButtonStyles
