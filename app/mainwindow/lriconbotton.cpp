#include "mainwindow/lriconbotton.h"

#include <QBoxLayout>
#include <QLabel>

LRIconBotton::LRIconBotton(QWidget *parent, const QString &normalIcon, const QString &activeIcon,
                           const QString &normalTextStyle, const QString &activeTextStyle, int layoutKind)
    : QPushButton(parent), normalIcon(normalIcon), activeIcon(activeIcon), normalTextStyle(normalTextStyle),
      activeTextStyle(activeTextStyle), layoutKind(layoutKind)
{
    setCheckable(true);
    setAutoExclusive(true);
    m_iconLabel = new QLabel(this);
    m_textLabel = new QLabel(this);

    switch (layoutKind) {
    case 0: mainLayout = new QBoxLayout(QBoxLayout::LeftToRight); break;
    case 1: mainLayout = new QHBoxLayout; break;
    case 2: mainLayout = new QVBoxLayout; break;
    default: mainLayout = new QBoxLayout(QBoxLayout::BottomToTop); break;
    }
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(15);
    setLayout(mainLayout);
    if (layoutKind == 1 || layoutKind == 2)
        mainLayout->addStretch();
    mainLayout->addWidget(m_iconLabel);
    mainLayout->addWidget(m_textLabel);
    mainLayout->addStretch();
    // Clicks must reach the button under the labels.
    m_iconLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_textLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    connect(this, &QPushButton::toggled, this, &LRIconBotton::onToggled);

    QPushButton::setStyleSheet("QPushButton{background-color:transparent;}");
    m_iconLabel->setStyleSheet("QLabel{background-color:transparent;}");
    m_textLabel->setStyleSheet("QLabel{background-color:transparent;font-family:Microsoft YaHei; font-size:14px;}");
    updateStylesheet();
}

void LRIconBotton::setText(const QString &text)
{
    m_textLabel->setText(text);
}

QString LRIconBotton::text() const
{
    return m_textLabel->text();
}

void LRIconBotton::setStylesheetInfo(const QString &normalIcon, const QString &activeIcon,
                                     const QString &normalTextStyle, const QString &activeTextStyle)
{
    this->normalIcon = normalIcon;
    this->activeIcon = activeIcon;
    this->normalTextStyle = normalTextStyle;
    this->activeTextStyle = activeTextStyle;
}

void LRIconBotton::setTextStylesheet(const QString &style)
{
    m_textLabel->setStyleSheet(style);
}

void LRIconBotton::setSpacing(int spacing)
{
    mainLayout->setSpacing(spacing);
}

void LRIconBotton::setContentsMargins(int left, int top, int right, int bottom)
{
    mainLayout->setContentsMargins(left, top, right, bottom);
}

void LRIconBotton::updateStylesheet()
{
    const bool active = isActiveLook();
    pixmap = QPixmap();
    pixmap.load(active ? activeIcon : normalIcon);
    m_textLabel->setStyleSheet(active ? activeTextStyle : normalTextStyle);
    m_iconLabel->setPixmap(pixmap);
}

void LRIconBotton::onToggled()
{
    updateStylesheet();
}

void LRIconBotton::showEvent(QShowEvent *event)
{
    QPushButton::showEvent(event);
    if (firstShowPending) {
        firstShowPending = false;
        updateStylesheet();
    }
}

void LRIconBotton::enterEvent(QEnterEvent *event)
{
    QPushButton::enterEvent(event);
    hovered = true;
    updateStylesheet();
}

void LRIconBotton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    hovered = false;
    updateStylesheet();
}
