#pragma once

#include "widgets/korframetitlebar.h"

class QPushButton;

// Tells the user that a custom recording size lies outside the allowed
// range. "确定" and the close button close it (exec() gives 0).
class RecordPixelLimitDialog : public KORFrameTitleBar
{
    Q_OBJECT
public:
    explicit RecordPixelLimitDialog(QWidget *parent = nullptr);

public slots:
    void on_close_button_clicked();

private:
    void init_ui();
    void init_connect();

    QPushButton *button_ok = nullptr;
};
