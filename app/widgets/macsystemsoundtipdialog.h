#pragma once

#include "widgets/korframetitlebar.h"

class QLabel;
class QPushButton;

// The notice that no sound driver for recording the system sound was found,
// offering the driver's download page. The main window shows it without a
// parent, with exec(), when system sound is chosen while at most one sound
// output can be captured; the choice holds whatever the user answers.
// "取消" (pushButtonOk) only closes; "安装驱动" (pushButtonCancel) asks the
// service for the download address and opens it in the browser.
class MacSystemSoundTipDialog : public KORFrameTitleBar
{
    Q_OBJECT
public:
    explicit MacSystemSoundTipDialog(QWidget *parent = nullptr);

    QPushButton *okButton() const { return pushButtonOk; }
    QPushButton *installButton() const { return pushButtonCancel; }

public slots:
    void onButtonOkClicked();
    void onButtonCancelClicked();

private:
    void initUi();
    void connectSlots();

    QLabel *labelIcon = nullptr;
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    QPushButton *pushButtonOk = nullptr;
    QPushButton *pushButtonCancel = nullptr;
};
