#pragma once
// The region picker over one screen: the user drags the rectangle to record,
// or clicks to take the whole screen (no window list on this platform).
// Escape ends it with the whole screen as well. Ends with one rectangle in
// global logical coordinates through selectFinishSignal and get_rect.
//
// This is the picker's core (selection and result); its magnifier, crosshair
// and size label come with the picker's own work.

#include <QDialog>
#include <QPoint>
#include <QRect>

class CustomPrecinctDialog : public QDialog
{
    Q_OBJECT

public:
    CustomPrecinctDialog(int screen, QWidget *parent = nullptr);

    QRect get_rect() const { return result; }
    int screenIndex() const { return screen; }

signals:
    void selectFinishSignal(QRect rect, int screen_id);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void send_select_finish(const QRect &rect);

    int screen = 0;
    bool pressed = false;
    QPoint pressPoint;
    QRect selection;
    QRect result;
};
