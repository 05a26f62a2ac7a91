#include "settings/hotkeylineedit.h"

#include <QFontMetrics>
#include <QMouseEvent>

#include <algorithm>

namespace {
// The page's boxes are wider than the 72 pixels that hold "⌘+⇧+R": the
// flags read "Ctrl", "Shift" and "Alt" here.
constexpr int kBoxWidth = 112;
constexpr int kBoxHeight = 26;
// The border and the line edit's own text margins.
constexpr int kTextInset = 10;
// Below this a text is too small to read; it is cut instead.
constexpr qreal kSmallestPointSize = 6.5;
} // namespace

HotkeyLineEdit::HotkeyLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
    resize(kBoxWidth, kBoxHeight);
    setAlignment(Qt::AlignCenter);

    // A long combination (three flags, or a key such as PAGE_DOWN) is drawn
    // smaller rather than cut off at the box's edges.
    const QFont base = font();
    connect(this, &QLineEdit::textChanged, this, [this, base](const QString &text) {
        QFont fitted = base;
        const int room = width() - kTextInset;
        const int wide = QFontMetrics(base).horizontalAdvance(text);
        if (wide > room && base.pointSizeF() > 0)
            fitted.setPointSizeF(std::max(kSmallestPointSize, base.pointSizeF() * room / wide));
        setFont(fitted);
    });
}

void HotkeyLineEdit::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clickSignal();
    QLineEdit::mousePressEvent(event);
}
