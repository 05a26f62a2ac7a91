#include "widgets/korlabel.h"

#include <QMouseEvent>

KORLabel::KORLabel(QWidget *parent)
    : QLabel(parent)
{
}

void KORLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    setProperty("pressed", true);
    event->accept();
}

void KORLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    const bool pressed = property("pressed").toBool();
    setProperty("pressed", false);
    event->accept();
    if (pressed)
        emit clicked();
}
