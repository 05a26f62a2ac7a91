#pragma once

#include "widgets/korframetitlebar.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The customer-service card: a button that opens the live-chat page and a
// copyable e-mail address. It ends only through the title bar's close button.
class HelpChatDialog : public KORFrameTitleBar
{
    Q_OBJECT
public:
    explicit HelpChatDialog(QWidget *parent = nullptr);

    // The support addresses; placeholders on hosts that do not exist.
    static QString liveChatUrl();
    static QString serviceMail();

public slots:
    void on_ok();
    void on_copy();

private:
    void init_ui();
    void setup_stylesheet();
    void connect_slots();

    QLabel *label_serviceLogo = nullptr;
    QLabel *label = nullptr;
    QLabel *label_6 = nullptr;
    QPushButton *pushButton = nullptr;
    QLabel *label_5 = nullptr;
    QLineEdit *lineEdit = nullptr;
    QPushButton *pushButton_5 = nullptr;
    QWidget *widget_2 = nullptr;
};
