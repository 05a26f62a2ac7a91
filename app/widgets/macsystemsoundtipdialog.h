#pragma once

#include "widgets/korframetitlebar.h"

class QLabel;
class QPushButton;

// Tells the user that system sound cannot be recorded. On Linux there is no
// driver to install: the tip says that no sound server answers, so system
// sound cannot be recorded, and its one button (pushButtonOk, "确定") only
// closes it. The main window shows it without a modal loop, once the window
// itself shows, so it holds neither the start nor the host's hand-over.
class MacSystemSoundTipDialog : public KORFrameTitleBar
{
    Q_OBJECT
public:
    explicit MacSystemSoundTipDialog(QWidget *parent = nullptr);

    QPushButton *okButton() const { return pushButtonOk; }

public slots:
    void onButtonOkClicked();

private:
    void initUi();
    void connectSlots();

    QLabel *labelIcon = nullptr;
    QPushButton *pushButtonOk = nullptr;
};
