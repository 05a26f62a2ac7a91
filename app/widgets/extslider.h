#pragma once
#include <QSlider>

// Horizontal slider whose handle jumps to the clicked position instead of
// stepping a page towards it.
class ExtSlider : public QSlider
{
    Q_OBJECT
public:
    explicit ExtSlider(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
