#pragma once

#include <QMainWindow>

#include <QPoint>
#include <QRectF>

// Base of windows that draw their own title area: a QMainWindow (the main recording window).
// A left press inside mouseRect starts a drag that moves the window until
// the release. The window hides when the application announces its exit.
// Minimise, close and help actions are there for derived classes to wire to
// their own buttons.
class AbstractMoveWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The main window's Dock menu lists this window while it is visible and
    // has a title.
    bool listedInDockMenu = true;

    explicit AbstractMoveWindow(QWidget *parent = nullptr);

    // Widget coordinates; a 0 x 0 rectangle means the whole window.
    void setMouseRect(QRectF rect);

    // Called for every drag step.
    virtual void moveWindow(int x, int y);

public slots:
    virtual void onMinBtnClick();
    virtual void onCloseBtnClick();
    void onExitingApp();
    void onHelpBtnClick();

protected:
    virtual void initUI();

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    QRectF mouseRect;
    bool movable = true;
    bool pressed = false;
    QPoint dragOffset;
};
