#include "widgets/styledpushbutton.h"

#include <QFontMetrics>

StyledPushButton::StyledPushButton(QWidget *parent)
    : QPushButton(parent)
{
    QFont f(QStringLiteral("Microsoft YaHei"));
    f.setPixelSize(12);
    setFont(f);
}

void StyledPushButton::setText(const QString &text)
{
    if (text == this->text())
        return;
    QAbstractButton::setText(text);
    emit textChanged(text);
    emit suggestWidthChanged(getSuggestWidth());
}

int StyledPushButton::getSuggestWidth() const
{
    return QFontMetrics(font()).boundingRect(text()).width() + m_leftPadding + m_rightPadding;
}
