#include "widgets/popupslider.h"

#include "widgets/korslider.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QTimer>

namespace {
// How long the popup stays after the mouse left the anchor and the popup:
// long enough to cross the gap between them.
constexpr int kHideDelayMs = 200;
} // namespace

PopupSlider::PopupSlider(QWidget *anchor) : KORFrame(anchor), m_anchor(anchor)
{
    // A hover popup, not an application dialog: no centring, no dialog notices.
    centerOnFirstShow = false;
    notifyShownHideClose = false;
    _initUi();
    _setupStylesheet();
    connect(m_slider, &QSlider::valueChanged, this, &PopupSlider::onValueChanged);
}

void PopupSlider::_initUi()
{
    cornerRadius = 2;
    setModal(false);
    m_hideTimer = new QTimer(this);
    m_hideTimer->setSingleShot(true);
    m_hideTimer->setInterval(kHideDelayMs);
    connect(m_hideTimer, &QTimer::timeout, this, &QWidget::hide);

    setWindowFlags(windowFlags() | Qt::Tool | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_MouseTracking);
    setBackgroundBrush(QColor(QStringLiteral("#293142")));

    const int m = shadowMargin;
    auto *layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->setHorizontalSpacing(0);
    layout->setVerticalSpacing(6);
    layout->setContentsMargins(m, m + 6, m, m + 6);
    m_slider = new KORSlider(this);
    m_slider->setOrientation(Qt::Vertical);
    m_slider->setRange(0, 100);
    m_slider->setCursor(Qt::PointingHandCursor);
    m_valueLabel = new QLabel(QStringLiteral("0"), this);
    m_valueLabel->setAlignment(Qt::AlignCenter);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    layout->addWidget(m_slider, 0, 1);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    layout->addWidget(m_valueLabel, 1, 0, 1, 3);
    resize(2 * m + 28, 2 * m + 100);

    if (m_anchor)
        m_anchor->installEventFilter(this);
}

void PopupSlider::_setupStylesheet()
{
    m_slider->setStyleSheet(QStringLiteral(
        "QSlider::groove:vertical {background:transparent;position: absolute;width:2px;}"
        "QSlider::sub-page:vertical {background: #435274;border: 0px;}"
        "QSlider::add-page:vertical {background: #0DA5EF;border: 0px;}"
        "QSlider::handle:vertical {height: 10px;width: 10px;background-image: "
        "url(resources/vovizodi/player/volume_pos.png);margin: 0px -4px 0px -4px;}"
        "QSlider::handle:vertical:hover {background-image: url(resources/vovizodi/player/volume_pos_hover.png);}"));
    m_valueLabel->setStyleSheet(QStringLiteral("QLabel {color: #BDC8E2;padding:0px;}"));
}

void PopupSlider::_connectSlots()
{
    connect(m_slider, &QSlider::valueChanged, this, &PopupSlider::onValueChanged, Qt::UniqueConnection);
}

int PopupSlider::value() const
{
    return m_slider->value();
}

void PopupSlider::setValue(int v)
{
    m_slider->setValue(v);
}

void PopupSlider::onValueChanged(int value)
{
    m_valueLabel->setText(QString::number(value));
    emit valueChanged(value);
}

void PopupSlider::startHideTimer()
{
    if (!m_hideTimer->isActive())
        m_hideTimer->start();
}

bool PopupSlider::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_anchor) {
        if (event->type() == QEvent::Enter) {
            m_hideTimer->stop();
            show();
        } else if (event->type() == QEvent::Leave) {
            startHideTimer();
        }
    }
    // The anchor's events are not consumed.
    return KORFrame::eventFilter(watched, event);
}

bool PopupSlider::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
        m_hideTimer->stop();
        break;
    case QEvent::Leave:
    case QEvent::WindowDeactivate:
        startHideTimer();
        break;
    default:
        break;
    }
    return KORFrame::event(event);
}

void PopupSlider::showEvent(QShowEvent *)
{
    if (!m_anchor)
        return;
    const QPoint g = m_anchor->mapToGlobal(QPoint(0, 0));
    move(g.x() + (m_anchor->width() - width()) / 2, g.y() - height());
    activateWindow();
}
