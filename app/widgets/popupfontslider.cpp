#include "widgets/popupfontslider.h"

#include "widgets/korslider.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

PopupFontSlider::PopupFontSlider(QWidget *parent)
    : KORFrame(parent)
{
    cornerRadius = 0;
    shadowMargin = 0;
    cornerColor = Qt::transparent;

    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PopupFontSlider"));
    resize(172, 24);
    auto *layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(0);
    layout->setContentsMargins(8, 0, 8, 0);
    m_slider = new KORSlider(this);
    m_slider->setObjectName(QStringLiteral("horizontalSlider"));
    m_slider->setOrientation(Qt::Horizontal);
    m_slider->setCursor(Qt::PointingHandCursor);
    layout->addWidget(m_slider, 0, 1);
    m_valueLabel = new QLabel(QStringLiteral("0"), this);
    m_valueLabel->setObjectName(QStringLiteral("labelValue"));
    m_valueLabel->setMinimumWidth(20);
    m_valueLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_valueLabel, 0, 2);

    setWindowTitle(tr("设置字体"));
    setModal(false);
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, false);

    _initUi();
    connect(m_slider, &QSlider::valueChanged, this, &PopupFontSlider::onValueChanged);
}

void PopupFontSlider::_initUi()
{
    m_valueLabel->setStyleSheet(QStringLiteral("QLabel {color: #999999;}"));
}

void PopupFontSlider::setRange(int minimum, int maximum)
{
    m_slider->setRange(minimum, maximum);
}

void PopupFontSlider::setValue(int value)
{
    const QSignalBlocker blocker(m_slider);
    m_slider->setValue(value);
    m_valueLabel->setText(QString::number(value));
}

int PopupFontSlider::value() const
{
    return m_slider->value();
}

void PopupFontSlider::onValueChanged(int value)
{
    m_valueLabel->setText(QString::number(value));
    emit valueChanged(value);
}
