#include "mainwindow/iconbotton.h"

#include <QEvent>
#include <QLabel>
#include <QStyleOptionButton>
#include <QStylePainter>

IconBotton::IconBotton(QWidget *parent)
    : QPushButton(parent),
      styleTemplate("QLabel{background-image: url(resources/vovizodi/icon/#image#);background-repeat: no-repeat; "
                    "background-color:transparent;}")
{
    setFocusPolicy(Qt::NoFocus);
    m_imageLabel = new QLabel(this);
    m_imageLabel->hide();
}

void IconBotton::setIconGeometr(QString name, int x, int y, int w, int h, bool selected)
{
    m_imageName = std::move(name);
    this->selected = selected;
    updateStyle();
    m_imageLabel->setGeometry(x, y, w, h);
    m_imageLabel->show();
}

void IconBotton::applyImage(const QString &suffix)
{
    QString sheet = styleTemplate;
    sheet.replace("#image#", m_imageName + suffix);
    m_imageLabel->setStyleSheet(sheet);
}

void IconBotton::updateStyle()
{
    if (!isEnabled())
        applyImage("_disabled.png");
    else
        applyImage(selected ? "_selected.png" : "_normal.png");
}

bool IconBotton::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::EnabledChange:
        updateStyle();
        break;
    case QEvent::Enter:
        if (isEnabled())
            applyImage(selected ? "_selected.png" : "_hover.png");
        break;
    case QEvent::Leave:
        if (isEnabled())
            applyImage(selected ? "_selected.png" : "_normal.png");
        break;
    default:
        break;
    }
    return QPushButton::event(event);
}

void IconBotton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // A centred caption may use the tiles' 2 px side padding, as it always
    // could; the style's contents rectangle takes off more than the tiles draw.
    const int room = option.rect.width() - 2;
    option.text = option.fontMetrics.elidedText(option.text, Qt::ElideRight, room);
    painter.drawControl(QStyle::CE_PushButton, option);
}
