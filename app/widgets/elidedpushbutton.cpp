#include "widgets/elidedpushbutton.h"

#include <QFont>
#include <QFontMetrics>

ElidedPushButton::ElidedPushButton(QWidget *parent) : QPushButton(parent)
{
    QFont f(QStringLiteral("Microsoft YaHei"));
    f.setPixelSize(12);
    setFont(f);
}

void ElidedPushButton::setText(const QString &text)
{
    if (text.isEmpty()) {
        m_fullText.clear();
        QPushButton::setText(QString());
        return;
    }
    m_fullText = text;
    const QString shown = QFontMetrics(font()).elidedText(text, Qt::ElideRight, width() - 11);
    // A tip from an earlier, longer text stays: the owner usually sets its
    // own tooltip as well.
    if (shown.contains(QChar(0x2026)))
        setToolTip(m_fullText);
    QPushButton::setText(shown);
}

void ElidedPushButton::refreshText()
{
    setText(m_fullText);
}
