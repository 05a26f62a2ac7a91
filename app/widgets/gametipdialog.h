#pragma once

#include "widgets/korframetitlebar.h"

class QCheckBox;
class QLabel;
class QPushButton;

// Warns before a game-capture recording that quitting the game turns the
// picture black. "确认" with "不再提示" ticked switches the tip off in the
// option store's memory (the next save writes it); the close button leaves
// the option alone. The recording starts whatever the user chose.
class GameTipDialog : public KORFrameTitleBar
{
    Q_OBJECT
public:
    // The parent is not used: the tip is a top-level window, placed by the
    // caller through showCenter.
    explicit GameTipDialog(QWidget *parent = nullptr);

public slots:
    void on_ok();

private:
    void init_ui();
    void setup_stylesheet();
    void connect_slots();

    QLabel *msg_lb = nullptr;
    QCheckBox *no_prompt_cb = nullptr;
    QPushButton *ok_btn = nullptr;
};
