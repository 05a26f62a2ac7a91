#pragma once
#include <QSlider>

// A slider whose value jumps to the pressed x position (after the standard
// press handling) instead of stepping a page towards it. It keeps its own copy
// of the range, which only its setRange updates.
class ExtSlider : public QSlider
{
    Q_OBJECT
public:
    explicit ExtSlider(QWidget *parent = nullptr);

    // Hides QAbstractSlider::setRange: also stores the range for the jump.
    void setRange(int minimum, int maximum);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    int m_span = 100;
    int m_minimum = 0;
    int m_maximum = 100;
};
