#pragma once

#include "widgets/korframe.h"

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;

// Warns that a demanding setting (2K, 4K, above 60 fps) needs strong
// hardware. "确认" writes the case's tip key (false when "不再提示" is ticked)
// at the top level of the INI at once; the close button writes nothing.
// exec() gives 0 either way.
class RecordHighPixelTipDialog : public KORFrame
{
    Q_OBJECT
public:
    explicit RecordHighPixelTipDialog(QWidget *parent = nullptr);

    // Switch the case before exec(); the above-60-fps case wins at "确认".
    void set_tip_4k();
    void set_tip_higher_than_60fps();

public slots:
    void on_close_button_clicked();
    void on_ok_clicked();

private:
    void init_ui();
    void init_connect();

    QWidget *widget_titleBar = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QLabel *label_title = nullptr;
    QPushButton *button_close = nullptr;
    QLabel *label_tip_title = nullptr;
    QLabel *label_tip_content = nullptr;
    QPushButton *button_ok = nullptr;
    QCheckBox *checkBox_not_tip = nullptr;
    bool m_tip2k = true;
    bool m_tipHigherThan60Fps = false;
};
