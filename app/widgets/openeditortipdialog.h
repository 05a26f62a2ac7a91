#pragma once

#include "widgets/korframe.h"

class QLabel;
class QPushButton;

// Asks whether to open a companion program (the video editor, or after
// setFactoryUi() the format converter): "打开" ends exec() with 1, "取消"
// with 2, the close button with 0.
class OpenEditorTipDialog : public KORFrame
{
    Q_OBJECT
public:
    explicit OpenEditorTipDialog(QWidget *parent = nullptr);

    void setFactoryUi();

public slots:
    void on_ok_button_clicked();
    void on_cancel_button_clicked();
    void on_close_button_clicked();

private:
    void setup_stylesheet();
    void connect_slots();

    QLabel *label_title = nullptr;
    QPushButton *pushButton_close = nullptr;
    QLabel *label = nullptr;
    QPushButton *pushButton_ok = nullptr;
    QPushButton *pushButton_cancel = nullptr;
};
