#pragma once
// The process-wide scheduler of the dialogs that follow a launch-time login.
// Its flags are one-shot: an operation that reads a flag clears it, so each
// dialog is offered at most once per setting of its flag. GUI thread only.

#include <QObject>

class KORPopupDialogManager : public QObject
{
    Q_OBJECT
public:
    // Created without parent on first use, kept until the process ends.
    static KORPopupDialogManager *Obj();

    // The login dialog unless a login was marked, then the follow-ups.
    void VovizodiShow();
    // The login dialog unless a login was marked.
    void TolvoShow();
    void TolvoClipShow() {}
    // The login dialog (no follow-up action), then the follow-ups.
    void popUpWechatLoginDialog();
    // The signed-elsewhere notice (and its logout) when its flag was set;
    // the launch squeeze flag is cleared; then the bind-phone tip.
    void popUpAcouuntSqueezedDialog();
    // The bind-phone tip.
    void popupPhoneNumberBindedDialog();
    // The guide animation (shown once) of the main window.
    void popupGuideMap();
    // The message window (at most once a day), then the guide animation.
    void popupMessageDialog();

    void setLogin(bool flag) { login = flag; }
    void setAccountSqueeze(bool flag) { accountSqueeze = flag; }
    void setNewUserFirstOpenEditor(bool flag) { newUserFirstOpenEditor = flag; }
    void setPhoneNumberBind(bool flag) { phoneNumberBind = flag; }
    void setNeedPopupMessage(bool flag) { needPopupMessage = flag; }
    // Each reads and clears its flag, except getLaunchAccountSqueeze.
    bool getLogin() { return take(login); }
    bool getAccountSqueeze() { return take(accountSqueeze); }
    bool getLaunchAccountSqueeze() const { return launchAccountSqueeze; }
    bool getPhoneNumberBind() { return take(phoneNumberBind); }
    bool getNeedPopupMessage() { return take(needPopupMessage); }

public slots:
    // The bind-phone tip.
    void popupMaterialLostDialog();

private:
    KORPopupDialogManager() = default;
    static bool take(bool &flag)
    {
        const bool was = flag;
        flag = false;
        return was;
    }

    bool login = false;
    bool accountSqueeze = false;
    bool launchAccountSqueeze = true;
    bool newUserFirstOpenEditor = false;
    bool phoneNumberBind = false;
    bool needPopupMessage = false;
};
