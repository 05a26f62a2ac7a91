#pragma once

#include <QSlider>

// A slider whose handle jumps to the pressed point anywhere on the groove and
// follows the mouse while the left button is held. Takes no focus.
class KORSlider : public QSlider
{
    Q_OBJECT
public:
    explicit KORSlider(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setPositionFrom(const QPointF &point);
};
