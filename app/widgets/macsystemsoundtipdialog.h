#pragma once

#include "widgets/korframetitlebar.h"

class QLabel;
class QPushButton;

// Tells the user that no sound driver for system sound is installed. The
// button named pushButtonCancel reads "安装驱动": it asks the maker's service
// for the driver's download page and opens it; pushButtonOk reads "取消" and
// only closes. The tip closes in every case, whatever the service answered.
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
    QPushButton *pushButtonOk = nullptr;
    QPushButton *pushButtonCancel = nullptr;
};
