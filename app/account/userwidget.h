#pragma once

#include <QFontMetrics>
#include <QFrame>
#include <QString>

class PopupUserInfo;
class QLabel;
class QPushButton;

namespace Ui {
class UserWidget;
}

// The account entry of the main window's head bar: the signed-in user's
// avatar and nickname, or the default avatar and "登录". A click while signed
// out asks the account controller for the login window; signed in, it opens
// the user popup, whose personal centre, home page and sign-out requests
// land here. The red dot on the avatar asks a signed-in user to look at the
// account (an update announced, or no phone number bound yet).
class UserWidget : public QFrame
{
    Q_OBJECT
public:
    explicit UserWidget(QWidget *parent);
    ~UserWidget() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void onDataChanged();
    // Asks before signing out; a refused question keeps the user signed in.
    void onLogout();
    void onHomePage();
    void onPopupPersonalCentre();
    void onClicked();
    // The text comes from the user model; the argument is not used.
    void onUpdateNickName(const QString &nickname);

public:
    void checkRedDot();

private:
    Ui::UserWidget *ui = nullptr;
    PopupUserInfo *popup = nullptr;
    QLabel *redDot = nullptr;
    QFontMetrics fontMetrics;
    // Carries the click's usage report; its "未登录" property picks the
    // signed-out report instead of the installed one.
    QPushButton *eventButton = nullptr;
};
