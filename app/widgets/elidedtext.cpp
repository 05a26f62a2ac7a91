#include "widgets/elidedtext.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QWidget>

namespace ElidedText {
namespace {
// Room the widgets keep free of text on the right.
constexpr int kRightRoom = 11;
} // namespace

QString elide(QWidget *widget, const QString &text, QString &fullText)
{
    if (text.isEmpty()) {
        fullText.clear();
        return QString();
    }
    fullText = text;
    const QString shown =
        QFontMetrics(widget->font()).elidedText(text, Qt::ElideRight, qMax(0, widget->width() - kRightRoom));
    if (shown.contains(QChar(0x2026)))
        widget->setToolTip(fullText);
    return shown;
}

bool copy(const QString &copyText, const QString &fullText)
{
    const QString text = !copyText.isEmpty() ? copyText : fullText;
    if (text.isEmpty())
        return false;
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    return true;
}
} // namespace ElidedText
