#pragma once

#include "widgets/korframe.h"

class KORSlider;
class QLabel;

// A frameless popup with a horizontal slider and its value, for picking a
// font size.
class PopupFontSlider : public KORFrame
{
    Q_OBJECT
public:
    explicit PopupFontSlider(QWidget *parent = nullptr);

    void setRange(int minimum, int maximum);
    // Shows `value` without reporting it.
    void setValue(int value);
    int value() const;
    KORSlider *slider() const { return m_slider; }

signals:
    // The user moved the slider.
    void valueChanged(int value);

public slots:
    void onValueChanged(int value);

private:
    void _initUi();

    KORSlider *m_slider = nullptr;
    QLabel *m_valueLabel = nullptr;
};
