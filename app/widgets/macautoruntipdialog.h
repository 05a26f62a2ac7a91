#pragma once

#include "widgets/korframetitlebar.h"

class QLabel;
class QPushButton;

// Offers to start the application at login. "好的" adds the login item
// (once) through the option store; "取消" and the close button change nothing.
class MacAutoRunTipDialog : public KORFrameTitleBar
{
    Q_OBJECT
public:
    explicit MacAutoRunTipDialog(QWidget *parent = nullptr);

public slots:
    void onButtonOkClicked();
    void onButtonCancelClicked();

private:
    void initUi();
    void connectSlots();

    QLabel *labelIcon = nullptr;
    QPushButton *pushButtonOk = nullptr;
    QPushButton *pushButtonCancel = nullptr;
};
