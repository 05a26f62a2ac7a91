#pragma once

#include "widgets/korframetitlebar.h"

class QLabel;
class QPushButton;

// Asks whether to restart now so that a new interface language takes
// effect: "确定" ends exec() with 1, "取消" and the close button with 0.
class ChangeLanguageTipDialog : public KORFrameTitleBar
{
    Q_OBJECT
public:
    explicit ChangeLanguageTipDialog(QWidget *parent = nullptr);

public slots:
    void onOk();
    void onCancel();
    void _close() override;

private:
    void initUi();
    void connectSlots();

    QLabel *label_message = nullptr;
    QPushButton *pushbutton_ok = nullptr;
    QPushButton *pushButton_cancel = nullptr;
};
