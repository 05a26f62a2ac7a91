#include "mainwindow/iconbotton.h"

#include <QEvent>
#include <QLabel>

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
