#include "widgets/popuptooltip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

PopupToolTip::PopupToolTip(QWidget *parent)
    : KORFrame(parent)
{
    cornerRadius = 0;
    shadowMargin = 0;
    cornerColor = Qt::transparent;
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, false);

    m_hideTimer = new QTimer(this);
    m_hideTimer->setSingleShot(true);
    // A coarse timer may end the tip's time up to 5 % early or late, so a
    // show of a hidden tip could leave it less time than it had left.
    m_hideTimer->setTimerType(Qt::PreciseTimer);
    connect(m_hideTimer, &QTimer::timeout, this, &PopupToolTip::onHideTimerTimeout);
    _initUi();
}

void PopupToolTip::_initUi()
{
    m_label = new QLabel(this);
    m_label->setWordWrap(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->addWidget(m_label);
    setStyleSheet(QStringLiteral("QLabel{font-size:12px;font-family:Microsoft YaHei;color:#000000;}"));
}

void PopupToolTip::setText(const QString &text)
{
    m_text = text;
    m_label->setText(text);
    adjustSize();
}

void PopupToolTip::setTimeout(int ms)
{
    m_timeout = ms;
}

void PopupToolTip::onHideTimerTimeout()
{
    hide();
}

void PopupToolTip::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Every show gets the full time (a show of a visible tip sends no event).
    if (m_timeout > 0)
        m_hideTimer->start(m_timeout);
}

void PopupToolTip::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_hideTimer->stop();
}
