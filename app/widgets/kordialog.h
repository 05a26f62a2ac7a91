#pragma once

#include <QDialog>

// The QDialog under the application's own dialogs. It adds only the flag that
// decides whether the main window's Dock menu may list the dialog among the
// open windows (the drawing board and the floating toolbar clear it).
class KORDialog : public QDialog
{
public:
    explicit KORDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    bool listedInDockMenu = true;
};
