#pragma once

#include <QWidget>

// An indeterminate progress bar: a blue bar, 0.4 of the width, gliding one
// pixel per paint over a dark strip and wrapping round at the right edge. The
// bar's position is shared by every instance in the process, so a bar shown
// again (or another one) goes on where the last paint left it.
class LoadScrollbar : public QWidget
{
    Q_OBJECT
public:
    explicit LoadScrollbar(QWidget *parent = nullptr);

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_timerId = 0;
};
