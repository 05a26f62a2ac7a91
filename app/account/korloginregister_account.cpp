// The login window's account tab: the login button's checks, the password
// and token logins with their replies, and the saved own accounts of the
// drop-down list. The list is the option account_list; an entry's secret is
// its "password" member, which the option store keeps in the credential
// store, and the current password is the option "password".
#include "account/korloginregister.h"

#include "ui_loginregister.h"

#include "account/dropdownmenu.h"
#include "account/koruser.h"
#include "core/api.h"
#include "core/globalsignal.h"
#include "core/settingstore.h"
#include "services/korweb.h"
#include "services/textuitility.h"

#include <QDateTime>
#include <QDebug>
#include <QSignalBlocker>
#include <QUrl>

#include <exception>

namespace {

const QString kAccountList = QStringLiteral("account_list");
// Accounts of fewer characters are refused before any request.
constexpr int kShortestAccount = 5;
// A saved secret is filled in for 30 days after its entry was saved.
constexpr qint64 kSecretLifetimeSecs = 2592000;

bool rememberPassword()
{
    return SettingStore::Obj()->getOption(QStringLiteral("remember_pwd"), 1).toVariant().toBool();
}

} // namespace

void KORLoginRegister::onLoginTolvo()
{
    const QString account = ui->accountTxt->text();
    if (account.isEmpty()) {
        showTip(tr("请输入账号"));
        return;
    }
    if (account.size() < kShortestAccount) {
        showTip(tr("账号长度不对"));
        return;
    }
    if (!KOR::isDigit(account) && !KOR::checkEmail(account)) {
        showTip(tr("账号格式不对"));
        return;
    }
    const QString password = ui->passwordTxt->text();
    if (password.isEmpty()) {
        showTip(tr("请输入密码"));
        return;
    }
    // The HTTP client's nested wait lets a second click through.
    if (!loginIdle) {
        showTip(tr("正在登录，请不要重复点击"));
        return;
    }
    loginIdle = false;
    login(account, password);
}

void KORLoginRegister::login(const QString &account, const QString &password)
{
    const QJsonObject reply = KORUser::Obj()->login(account, TextUitility::toMd5(password));
    loginIdle = true;
    try {
        if (reply.isEmpty()) {
            showTip(tr("登录失败，请检查网络状态"));
        } else if (KORUser::replyCode(reply, -1) != 0) {
            if (hasAccountInList(account) == accountList.size() || passwordTyped) {
                // A refusal without a text would leave the user guessing.
                const QString message = reply.value(QStringLiteral("msg")).toString();
                showTip(message.isEmpty() ? tr("登录失败，请重试") : message);
            } else {
                // The saved password, unedited, was refused: forget it. The
                // box stays blocked until the user works in it, so emptying
                // it neither clears the message nor counts as typing.
                showTip(tr("密码已过期，请重新输入"));
                changeAccountPassword(account, QString());
                ui->passwordTxt->blockSignals(true);
                ui->passwordTxt->clear();
            }
            qInfo().noquote() << "KORLoginRegister::login refused, code" << KORUser::replyCode(reply, -1);
        } else {
            SettingStore *store = SettingStore::Obj();
            store->setOption(QStringLiteral("username"), account);
            store->setOption(QStringLiteral("password"), password);
            store->setOption(QStringLiteral("cookies"), QString());
            KORUser::Obj()->saveAccount(true);
            // saveAccount has read it; without remembering, the password
            // must not stay in the credential store either.
            if (!rememberPassword()) {
                store->setOption(QStringLiteral("password"), QString());
                store->saveOption();
            }
            emit logined(reply);
            emit GlobalSignal::g->loginSuccessSignal();
            closeMe(true);
        }
    } catch (const std::exception &error) {
        qWarning().noquote() << "KORLoginRegister::login skip: handling the reply failed:" << error.what();
    }
    passwordTyped = false;
}

void KORLoginRegister::tokenLogin(const QString &userId, const QString &loginToken)
{
    KORUser *user = KORUser::Obj();
    const QJsonObject reply = user->tokenLogin(userId, loginToken, false);
    if (KORUser::replyCode(reply, -1) != 0) {
        {
            const QSignalBlocker quiet(ui->passwordTxt);
            ui->passwordTxt->clear();
        }
        showTip(tr("密码已过期，请重新输入"));
        return;
    }
    user->saveAccount(false);
    user->setBid(userId);
    user->setToken(loginToken);
    closeMe(true);
}

void KORLoginRegister::saveOption()
{
    SettingStore *store = SettingStore::Obj();
    store->setOption(QStringLiteral("auto_login"), ui->autoLoginCbx->isChecked());
    store->setOption(QStringLiteral("remember_pwd"), ui->rememberCbx->isChecked());
    store->saveOption();
}

void KORLoginRegister::loadAccountMenu()
{
    accountList = SettingStore::Obj()->getOption(kAccountList).toArray();
    for (const QJsonValue &value : std::as_const(accountList)) {
        const QJsonObject entry = value.toObject();
        if (value.isObject() && entry.value(QStringLiteral("tolvo")).toBool())
            accountMenu->add(entry.value(QStringLiteral("account")).toString());
    }
    if (accountMenu->count() > 0)
        onSelectAccount(accountMenu->getName(0));
    ui->button_dropdown->setVisible(accountMenu->count() > 1);
}

void KORLoginRegister::onSelectAccount(const QString &account)
{
    // Filling the boxes in is neither typing nor a reason to clear a message.
    ui->accountTxt->blockSignals(true);
    ui->passwordTxt->blockSignals(true);
    ui->accountTxt->setText(account);
    const int at = hasAccountInList(account);
    if (at < accountList.size()) {
        const QJsonObject entry = accountList.at(at).toObject();
        const QString secret = entry.value(QStringLiteral("password")).toString();
        const qint64 savedAt = entry.value(QStringLiteral("time")).toVariant().toLongLong();
        if (!secret.isEmpty() && QDateTime::currentSecsSinceEpoch() - savedAt > kSecretLifetimeSecs) {
            ui->passwordTxt->clear();
            showTip(tr("密码已过期，请重新输入"));
        } else if (entry.value(QStringLiteral("tolvo")).toBool()
                   || entry.value(QStringLiteral("tutor")).toBool()) {
            ui->passwordTxt->setText(secret);
        } else {
            ui->passwordTxt->clear();
        }
    }
    showAccountMenu(false);
    ui->accountTxt->blockSignals(false);
    ui->passwordTxt->blockSignals(false);
}

void KORLoginRegister::onDeleteAccount(const QString &account)
{
    if (ui->accountTxt->text() == account) {
        ui->accountTxt->clear();
        ui->passwordTxt->clear();
        showAccountMenu(false);
    } else if (accountMenu->count() == 0) {
        showAccountMenu(false);
    }
    const int at = hasAccountInList(account);
    if (at == accountList.size())
        return;
    // The option store removes the credential item of an account the list
    // no longer holds when it writes.
    accountList.removeAt(at);
    writeAccountList();
}

int KORLoginRegister::hasAccountInList(const QString &account) const
{
    for (int i = 0; i < accountList.size(); ++i) {
        const QJsonValue value = accountList.at(i);
        if (value.isObject() && value.toObject().value(QStringLiteral("account")).toString() == account)
            return i;
    }
    return accountList.size();
}

void KORLoginRegister::changeAccountPassword(const QString &account, const QString &password)
{
    setEntryValue(account, QStringLiteral("password"), password);
}

void KORLoginRegister::onSetPassword()
{
    KOR::openUrl(QUrl(API::URL_HOME_PAGE, QUrl::TolerantMode));
    setEntryValue(ui->accountTxt->text(), QStringLiteral("tutor"), false);
}

void KORLoginRegister::setEntryValue(const QString &account, const QString &key, const QJsonValue &value)
{
    const int at = hasAccountInList(account);
    if (at == accountList.size())
        return;
    QJsonObject entry = accountList.at(at).toObject();
    entry.insert(key, value);
    accountList.replace(at, entry);
    writeAccountList();
}

void KORLoginRegister::writeAccountList()
{
    SettingStore *store = SettingStore::Obj();
    store->setOption(kAccountList, accountList);
    store->saveOption();
}
