#include "widgets/elidedpushbutton.h"

#include "widgets/elidedtext.h"

#include <QFont>

ElidedPushButton::ElidedPushButton(QWidget *parent) : QPushButton(parent)
{
    QFont f(QStringLiteral("Microsoft YaHei"));
    f.setPixelSize(12);
    setFont(f);
}

void ElidedPushButton::setText(const QString &text)
{
    // A tip from an earlier, longer text stays: the owner usually sets its
    // own tooltip as well.
    QPushButton::setText(ElidedText::elide(this, text, m_fullText));
}

void ElidedPushButton::refreshText()
{
    setText(m_fullText);
}
