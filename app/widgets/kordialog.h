#pragma once

#include <QDialog>

// The QDialog under the application's own dialogs. It adds the flag that
// decides whether the main window's Dock menu may list the dialog among the
// open windows (the drawing board and the floating toolbar clear it), and
// shows every dialog above the window it was opened from: as that window's
// transient child, and raised, since a bare X server (no window manager)
// maps a window again where it last was in the stack.
class KORDialog : public QDialog
{
public:
    explicit KORDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void setVisible(bool visible) override;

    bool listedInDockMenu = true;

    // Makes `dialog` the transient child of `owner` (when that is another
    // window on screen) and shows it above it. For dialogs of other classes.
    static void showAbove(QWidget *dialog, QWidget *owner);

protected:
    // The window the dialog was opened from: its parent's window, else the
    // active window.
    virtual QWidget *ownerWindow() const;
};
