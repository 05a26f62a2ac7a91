#pragma once

#include "widgets/korframetitlebar.h"

class QButtonGroup;

namespace Ui {
class PersonalCentre;
}

// The personal centre: a modal titled frame with the signed-in account's
// data (nickname, account id, phone, e-mail, linked WeChat and QQ), the
// password change and the about page. It reads the account from KORUser and
// makes every change through KORUserHandler, never through the service
// itself. The account controller runs it with exec(), and it is destroyed
// when that returns; its connections to the singletons end with it.
//
// The only state beyond the form's widgets is whether the old-password row
// shows: hidden for an account without a password of its own (KORUser's
// cover flag), shown after its first change in this dialog.
class KORPersonalCentre : public KORFrameTitleBar
{
    Q_OBJECT
public:
    // It always opens on its account page, whatever `page` says.
    explicit KORPersonalCentre(int page);
    ~KORPersonalCentre() override;

    // Refreshes KORUser from the service (blocking) and shows the result; a
    // failed refresh shows what the model held.
    void updateUserInfo();

public slots:
    // The about page's dots follow KORGlobalVariant's red-dot flag.
    void checkRedDot();
    // The account page from KORUser.
    void onUpdateFromUserCenter();
    void onPhoneChanged(const QString &phone);
    void onEmailChanged(const QString &email);
    void onChangePasswordFailed(const QString &error);
    void onChangedPasswordSuccess();
    // Checks the three password fields and asks for the change.
    void onCommitPwd();

protected:
    // The hint under the new-password field while it is focused and empty.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _initUi();
    void _setupStyleSheet();
    void _connectSlots();
    void _installReports();
    void _placeRedDots();
    void _showPhone(const QString &phone);
    void _clearPasswordFields();
    // The old-password row is shown (whichever page is current).
    bool _oldPasswordShown() const;

    Ui::PersonalCentre *ui = nullptr;
    QButtonGroup *navigation = nullptr;
    bool committing = false;
};
