#pragma once

#include "widgets/korframetitlebar.h"

class QLabel;
class QPushButton;

// A help card listing ways out of a recording that stays black. "确认" and
// the close button both just close it (exec() gives 0).
class BlankScreenDisposeDialog : public KORFrameTitleBar
{
    Q_OBJECT
public:
    explicit BlankScreenDisposeDialog(QWidget *parent = nullptr);

private:
    void init_ui();
    void connect_slots();

    QLabel *label = nullptr;
    QPushButton *ok_btn = nullptr;
};
