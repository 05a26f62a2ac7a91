#pragma once

#include "widgets/korframe.h"

class QLabel;

namespace Ui {
class UserInfoDialog;
}

// The small popup under the head bar's avatar while a user is signed in: the
// user's picture, nickname and account number, and the personal centre, home
// page and sign-out buttons. Each button hides the popup before its signal
// goes out, and losing the window's activation hides it too, so a click
// anywhere else closes it. The avatar widget creates it once and only shows
// it afterwards.
//
// The red dot on the personal centre button follows the same rule as the
// avatar's: an update announced but not yet looked at, or no phone number.
class PopupUserInfo : public KORFrame
{
    Q_OBJECT
public:
    // `belong`: the widget the popup opens under (not owned).
    PopupUserInfo(QWidget *belong, QWidget *parent);
    ~PopupUserInfo() override;

    // Picture, nickname and account number from the user model, then the
    // red dot and the style sheet.
    void updateUserInfo();

public slots:
    void checkRedDot();
    // The text comes from the user model; the argument is not used.
    void onUpdateNickName(const QString &nickname);

signals:
    void openPersonalCentreSignal();
    void openHomePageSignal();
    void logoutSignal();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void onLogoutButtonClicked();

private:
    void initUI();
    void setupStyleSheet();
    void connectSlots();

    Ui::UserInfoDialog *ui = nullptr;
    QWidget *belongWidget = nullptr;
    QLabel *redDot = nullptr;
};
