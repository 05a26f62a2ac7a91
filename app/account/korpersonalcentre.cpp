#include "account/korpersonalcentre.h"

#include "ui_personalcentre.h"

#include "account/koruser.h"
#include "account/koruserhandler.h"
#include "core/api.h"
#include "core/globalsignal.h"
#include "core/korglobalvariant.h"
#include "core/korinfo.h"
#include "main/vovizodiapp.h"
#include "services/korweb.h"

#include <QButtonGroup>
#include <QDebug>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>

namespace {

// The content area the personal centre's form fills.
const QSize kContentSize(626, 404);

enum Page { AccountPage = 0, PasswordPage = 1, AboutPage = 2 };

const QString kBlueButton = QStringLiteral(
    "QPushButton{background: #0DA5EF; color: #FFFFFF; border-radius: 4px; font-size: 14px; outline: none;"
    " border: none;%1}"
    "QPushButton:hover{background: #13C8FF;}"
    "QPushButton:pressed{background: #078BCB; color: #7FD5FF;}");
const QString kLink = QStringLiteral(
    "QPushButton{color: #0DA5EF; text-decoration: underline; background: transparent; border: none;"
    " font-size: %1px; padding: %2;}"
    "QPushButton:hover{color: #EF5050;}");
const QString kRedDot = QStringLiteral("QLabel{background-color: #FF3333; border-radius: 4px;%1}");
const QString kErrorText = QStringLiteral("QLabel{color: #EF5050;}");

QString passwordRule()
{
    return KORPersonalCentre::tr("请输入至少8位字符，需包含大小写字母、数字和符号中任意三种");
}

QString linkedButtonText(bool linked)
{
    return linked ? KORPersonalCentre::tr("解绑") : KORPersonalCentre::tr("绑定");
}

QString linkedPlaceholder(bool linked)
{
    return linked ? KORPersonalCentre::tr("已绑定") : KORPersonalCentre::tr("未绑定");
}

// Puts `dot` just after the upper end of `anchor`'s caption (its left end in
// a right-to-left layout), whose width depends on the language and the style
// sheet's font.
void placeDot(QLabel *dot, QWidget *anchor, const QString &caption, bool centred)
{
    constexpr int kGap = 3;
    anchor->ensurePolished();
    const QFontMetrics metrics(anchor->font());
    const int width = metrics.horizontalAdvance(caption);
    const QRect box = anchor->rect();
    const bool rtl = anchor->isRightToLeft();
    const int textLeft = centred ? (box.width() - width) / 2 : (rtl ? box.width() - width : 0);
    const int x = rtl ? textLeft - kGap - dot->width() : textLeft + width + kGap;
    dot->move(anchor->mapTo(dot->parentWidget(), QPoint(x, (box.height() - metrics.height()) / 2 - 2)));
}

void openAddress(const QString &address)
{
    KOR::openUrl(QUrl(address, QUrl::TolerantMode));
}

} // namespace

KORPersonalCentre::KORPersonalCentre(int page)
    : KORFrameTitleBar(nullptr)
    , ui(new Ui::PersonalCentre)
{
    Q_UNUSED(page)
    _initUi();
    _setupStyleSheet();
    _connectSlots();
    updateUserInfo();
    _installReports();
}

KORPersonalCentre::~KORPersonalCentre()
{
    delete ui;
}

void KORPersonalCentre::_initUi()
{
    ui->setupUi(content);
    content->resize(kContentSize);
    setWindowTitle(tr("个人中心"));

    ui->old_psw_label->clear();
    ui->new_psw_label->clear();
    ui->psw_repeat_label->clear();

    // Input methods stay usable in the password fields (a user may switch
    // layouts there), but the hints keep the typed text out of an input
    // method's history and predictions.
    for (QLineEdit *field : {ui->old_psw_lineEdit, ui->new_psw_lineEdit, ui->psw_repeat_lineEdit}) {
        field->setAttribute(Qt::WA_InputMethodEnabled, true);
        field->setInputMethodHints(field->inputMethodHints() | Qt::ImhHiddenText | Qt::ImhSensitiveData
                                   | Qt::ImhNoPredictiveText);
    }

    if (!KORUser::Obj()->cover) {
        ui->label_7->hide();
        ui->old_pw_widget->hide();
        ui->old_psw_label->hide();
    }

    ui->stackedWidget->setCurrentIndex(AccountPage);
    navigation = new QButtonGroup(this);
    navigation->setExclusive(true);
    navigation->addButton(ui->account_btn, AccountPage);
    navigation->addButton(ui->change_psw_btn, PasswordPage);
    navigation->addButton(ui->about_tolvo_btn, AboutPage);
    ui->account_btn->setChecked(true);

    const QString name = KORInfo::DISPLAY_APPNAME;
    ui->label_version->setText(QStringLiteral("V") + KORInfo::PINDO_VERSION);
    ui->label_10->setText(name);
    ui->label_15->setText(tr("感谢您使用%1，如果您有任何问题及建议，欢迎向客服咨询与交流").arg(name));
    ui->label_14->setText(tr("%1官方网站：").arg(name));
    ui->tolvo_web_btn->setText(API::URL_HOME_PAGE);
    ui->label_17->setText(tr("QQ用户交流群：") + KORInfo::QQ_CHAT_VOVIZODI);
    ui->label_17->copyText = KORInfo::QQ_CHAT_VOVIZODI;
    ui->label_17->enableClipToCopy(true);
    const QString serviceNumber = QString::fromLatin1(KORInfo::QQ_SERVICE_NUMBER);
    ui->label_18->setText(ui->label_18->text() + serviceNumber);
    ui->label_18->copyText = serviceNumber;
    ui->label_18->enableClipToCopy(true);

    ui->new_psw_lineEdit->installEventFilter(this);
}

void KORPersonalCentre::_setupStyleSheet()
{
    for (QPushButton *button : {ui->account_btn, ui->change_psw_btn, ui->about_tolvo_btn})
        button->setProperty("personalCentreItemBtn", true);
    ui->forgetpwd_btn->setProperty("personalCentreForgetpwdBtn", true);
    ui->label_15->setProperty("personalCentreElidedLabel", true);
    ui->label_19->setProperty("personalCentreElidedLabel", true);
    ui->widget_3->setProperty("personalCentreBG3", true);
    ui->widget_6->setProperty("personalCentreUpdateBG", true);

    // Plain widgets paint their style sheet's background and border only so.
    for (QWidget *widget : {ui->widget_3, ui->widget_6, ui->old_pw_widget, ui->widget_2, ui->logo_widget})
        widget->setAttribute(Qt::WA_StyledBackground, true);

    ui->commit_btn->setStyleSheet(kBlueButton.arg(QString()));
    ui->check_update_btn->setStyleSheet(kBlueButton.arg(QStringLiteral(" font-family: \"Microsoft YaHei\";")));
    ui->tolvo_web_btn->setStyleSheet(kLink.arg(14).arg(QStringLiteral("0px")));
    ui->user_agreement_btn->setStyleSheet(kLink.arg(12).arg(QStringLiteral("0px 8px 0px 10px")));
    ui->privacy_agreement_btn->setStyleSheet(kLink.arg(12).arg(QStringLiteral("0px 10px 0px 8px")));
    ui->old_pw_widget->setStyleSheet(QStringLiteral(
        "QWidget#old_pw_widget{border:1px solid #E2E2E2;border-radius: 4px;background: #FFFFFF;}"
        "QLineEdit {color: #333333;border:none;padding-left: 2px;border-radius: 4px;}"));
    ui->widget_2->setStyleSheet(QStringLiteral("QWidget#widget_2{background: transparent;}"));
    ui->logo_widget->setStyleSheet(QStringLiteral("QWidget#logo_widget{background: transparent;}"));
    for (QLabel *label : {ui->old_psw_label, ui->new_psw_label, ui->psw_repeat_label, ui->new_psw_label_2,
                          ui->psw_repeat_label_2})
        label->setStyleSheet(kErrorText);
    ui->label_6->setStyleSheet(QStringLiteral("QLabel{color: #0DA5EF;}"));
    for (QLabel *dot : {ui->phone_red_dot_lb, ui->label_red_dot_1, ui->label_red_dot_3})
        dot->setStyleSheet(kRedDot.arg(QString()));
    ui->label_red_dot_2->setStyleSheet(kRedDot.arg(QStringLiteral(" border: 1px solid #FFFFFF;")));

    checkRedDot();
    updateStyleSheet();
    _placeRedDots();

    for (QLineEdit *field : {ui->nickname_lineEdit, ui->bid_lineEdit, ui->phone_lineEdit, ui->email_lineEdit,
                             ui->wechat_lineEdit, ui->qq_lineEdit, ui->old_psw_lineEdit, ui->new_psw_lineEdit,
                             ui->psw_repeat_lineEdit})
        field->setAttribute(Qt::WA_MacShowFocusRect, false);
    // The personal centre starts no update check of its own.
    ui->check_update_btn->hide();
}

void KORPersonalCentre::_placeRedDots()
{
    // The rows are laid out before the first show, so the dots can follow.
    for (QWidget *container : {ui->widget_3, ui->widget_7})
        container->layout()->activate();
    placeDot(ui->label_red_dot_3, ui->account_btn, ui->account_btn->text(), true);
    placeDot(ui->label_red_dot_1, ui->about_tolvo_btn, ui->about_tolvo_btn->text(), true);
    placeDot(ui->phone_red_dot_lb, ui->label_4, ui->label_4->text(), false);
}

void KORPersonalCentre::_connectSlots()
{
    KORUserHandler *handler = KORUserHandler::Obj();
    KORUser *user = KORUser::Obj();
    connect(ui->nickname_btn, &QPushButton::clicked, handler, &KORUserHandler::popupChangeNickNameDialog);
    connect(ui->phone_bundle_btn, &QPushButton::clicked, handler, &KORUserHandler::popupChangePhoneDialog);
    connect(ui->email_bundle_btn, &QPushButton::clicked, handler, &KORUserHandler::popupChangeEmailDialog);
    connect(ui->wechat_bundle_btn, &QPushButton::clicked, handler, &KORUserHandler::popupLinkWeahctDialog);
    connect(ui->qq_bundle_btn, &QPushButton::clicked, handler, &KORUserHandler::popupLinkQQDialog);
    connect(ui->commit_btn, &QPushButton::clicked, this, &KORPersonalCentre::onCommitPwd);
    connect(ui->forgetpwd_btn, &QPushButton::clicked, this, [] { openAddress(API::URL_FORGET_PWD_URL); });
    connect(ui->tolvo_web_btn, &QPushButton::clicked, this, [] { openAddress(API::URL_HOME_PAGE); });
    connect(ui->user_agreement_btn, &QPushButton::clicked, this, [] { openAddress(API::URL_USER_AGREEMENT); });
    connect(ui->privacy_agreement_btn, &QPushButton::clicked, this, [] { openAddress(API::URL_PRIVACY_AGREEMENT); });
    connect(navigation, &QButtonGroup::idClicked, ui->stackedWidget, &QStackedWidget::setCurrentIndex);
    connect(user, &KORUser::nickNameChanged, ui->nickname_lineEdit, &QLineEdit::setText);
    connect(user, &KORUser::phoneChanged, this, &KORPersonalCentre::onPhoneChanged);
    connect(user, &KORUser::emailChanged, this, &KORPersonalCentre::onEmailChanged);
    connect(user, &KORUser::dataChanged, this, &KORPersonalCentre::onUpdateFromUserCenter);
    connect(handler, &KORUserHandler::accountLinkEnd, this, &KORPersonalCentre::updateUserInfo);
    connect(handler, &KORUserHandler::passwordChangedSucceed, this, &KORPersonalCentre::onChangedPasswordSuccess);
    connect(handler, &KORUserHandler::passwordChangedFailed, this, &KORPersonalCentre::onChangePasswordFailed);
    connect(GlobalSignal::g, &GlobalSignal::updateRedDot, this, &KORPersonalCentre::checkRedDot);
}

void KORPersonalCentre::_installReports()
{
    VovizodiApp *app = VovizodiApp::current();
    if (!app)
        return;
    app->installReportEvent(ui->account_btn, tr("个人中心-账号信息"), QStringLiteral("11.1"));
    app->installReportEvent(ui->change_psw_btn, tr("个人中心-修改密码"), QStringLiteral("11.3"));
    app->installReportEvent(ui->about_tolvo_btn, tr("个人中心-关于"), QStringLiteral("11.4"));
}

void KORPersonalCentre::updateUserInfo()
{
    if (!KORUser::Obj()->updateUserInfo())
        qInfo() << "KORPersonalCentre::updateUserInfo skip: the refresh failed, showing the data held";
    onUpdateFromUserCenter();
}

void KORPersonalCentre::checkRedDot()
{
    const bool flag = KORGlobalVariant::Obj()->showRedDotFlag;
    ui->label_red_dot_1->setVisible(flag);
    ui->label_red_dot_2->setVisible(flag);
}

void KORPersonalCentre::onUpdateFromUserCenter()
{
    const KORUser *user = KORUser::Obj();
    ui->wechat_bundle_btn->setText(linkedButtonText(user->isWxBin));
    ui->wechat_lineEdit->setPlaceholderText(linkedPlaceholder(user->isWxBin));
    ui->qq_bundle_btn->setText(linkedButtonText(user->isQqBin));
    ui->qq_lineEdit->setPlaceholderText(linkedPlaceholder(user->isQqBin));
    ui->nickname_lineEdit->setText(user->nickName);
    ui->bid_lineEdit->setText(user->bid);
    // An emptied phone keeps "换绑": the account had one to replace.
    if (!user->phone.isEmpty())
        ui->phone_bundle_btn->setText(tr("换绑"));
    _showPhone(user->phone);
    ui->email_bundle_btn->setText(user->email.isEmpty() ? tr("绑定") : tr("换绑"));
    ui->email_lineEdit->setText(user->email);
}

void KORPersonalCentre::_showPhone(const QString &phone)
{
    ui->phone_lineEdit->setText(phone);
    ui->phone_red_dot_lb->setVisible(phone.isEmpty());
    ui->label_red_dot_3->setVisible(phone.isEmpty());
}

void KORPersonalCentre::onPhoneChanged(const QString &phone)
{
    _showPhone(phone);
}

void KORPersonalCentre::onEmailChanged(const QString &email)
{
    ui->email_lineEdit->setText(email);
    ui->email_bundle_btn->setText(KORUser::Obj()->email.isEmpty() ? tr("绑定") : tr("换绑"));
}

void KORPersonalCentre::onCommitPwd()
{
    ui->old_psw_label->clear();
    ui->new_psw_label->clear();
    ui->psw_repeat_label->clear();

    // The request waits in a nested event loop, which delivers clicks and
    // Return presses meanwhile.
    if (committing)
        return;
    QString oldPwd;
    if (_oldPasswordShown()) {
        oldPwd = ui->old_psw_lineEdit->text().trimmed();
        if (oldPwd.isEmpty()) {
            ui->old_psw_label->setText(tr("密码不正确"));
            return;
        }
    }
    const QString newPwd = ui->new_psw_lineEdit->text().trimmed();
    if (!KOR::checkPassword(newPwd)) {
        ui->new_psw_label->setText(passwordRule());
        return;
    }
    if (newPwd == oldPwd) {
        ui->old_psw_label->setText(tr("新旧密码输入一致,请重新输入"));
        ui->new_psw_lineEdit->clear();
        ui->psw_repeat_lineEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (ui->psw_repeat_lineEdit->text().trimmed() != newPwd) {
        ui->psw_repeat_label->setText(tr("两次密码输入不一致,请重新输入"));
        ui->psw_repeat_lineEdit->clear();
        ui->new_psw_lineEdit->clear();
        return;
    }
    committing = true;
    KORUserHandler::Obj()->changePassword(oldPwd, newPwd);
    committing = false;
}

bool KORPersonalCentre::_oldPasswordShown() const
{
    return !ui->old_pw_widget->isHidden();
}

void KORPersonalCentre::_clearPasswordFields()
{
    ui->old_psw_lineEdit->clear();
    ui->new_psw_lineEdit->clear();
    ui->psw_repeat_lineEdit->clear();
    ui->old_psw_lineEdit->setFocus(Qt::OtherFocusReason);
}

void KORPersonalCentre::onChangedPasswordSuccess()
{
    _clearPasswordFields();
    // The account has a password now: a further change asks for it, and
    // can say there that it is missing.
    if (!_oldPasswordShown()) {
        ui->label_7->show();
        ui->old_pw_widget->show();
        ui->old_psw_label->show();
    }
}

void KORPersonalCentre::onChangePasswordFailed(const QString &error)
{
    QLabel *where = _oldPasswordShown() ? ui->old_psw_label : ui->new_psw_label;
    where->setText(error);
    _clearPasswordFields();
}

bool KORPersonalCentre::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->new_psw_lineEdit) {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyRelease || type == QEvent::FocusIn || type == QEvent::FocusOut) {
            if (ui->new_psw_lineEdit->text().isEmpty() && type != QEvent::FocusOut)
                ui->new_psw_label->setText(passwordRule());
            else
                ui->new_psw_label->clear();
        }
    }
    return KORFrameTitleBar::eventFilter(watched, event);
}
