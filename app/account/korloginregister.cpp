// The login window's construction, pages and tabs, check boxes, events and
// ending.
#include "account/korloginregister.h"

#include "ui_loginregister.h"

#include "account/dropdownmenu.h"
#include "account/koruser.h"
#include "core/api.h"
#include "core/globalsignal.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "services/environmentseam.h"
#include "services/korweb.h"

#include <QCloseEvent>
#include <QDebug>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int kDragStripHeight = 32;
constexpr int kCornerRadius = 4;
// The pages' content; the window adds the shadow margin on every side.
const QSize kLoginContent(348, 506);
const QSize kRegisterContent(348, 640);
constexpr int kSwitchAnimationMs = 100;
// The first tab is chosen once the window has shown (its exec() follows
// the constructor at once), so that the QR request waits with the window up.
constexpr int kFirstTabDelayMs = 50;
constexpr int kActivateDelayMs = 100;
constexpr int kSignUpOnShowDelayMs = 500;
constexpr int kRegisterTipMs = 5000;
constexpr int kVerifyCodeTickMs = 200;
// Right under accountTxt, in window coordinates.
const QRect kAccountMenuRect(55, 192, 244, 30);
const QRect kCloseButtonRect(20, 15, 14, 14);
// Room kept between a box's border and a button or icon inside it, and
// between those and the text.
constexpr int kInlineGap = 4;
constexpr int kIconInset = 12;
// The text's distance from a box's border where nothing sits inside it.
constexpr int kFieldPadding = 12;

// The industry box's look; "#color#" is the text colour (dark once an
// industry is chosen, grey for the prompt).
const char *const kWorkComboTemplate =
    "QComboBox { border: 1px solid #DDDDDD; border-radius: 4px; padding: 0px 12px; font-size: 14px;"
    " color: #color#; background-color: #FFFFFF; }"
    "QComboBox:hover, QComboBox:focus { border-color: #0DA5EF; }"
    "QComboBox::drop-down { border: none; width: 30px; }"
    "QComboBox::down-arrow { image: url(resources/vovizodi/icon/combobox_down_array.png); }"
    "QComboBox QAbstractItemView { border: 1px solid #DDDDDD; background-color: #FFFFFF; color: #333333;"
    " outline: none; selection-background-color: #E9F8FF; selection-color: #0DA5EF; }";

// An option written as a number (the defaults) or a JSON boolean.
bool truthValue(const QJsonValue &value)
{
    return value.toVariant().toBool();
}

void markProperty(QWidget *widget, const char *name)
{
    widget->setProperty(name, true);
}

} // namespace

KORLoginRegister::KORLoginRegister(bool bindMode, PageType page)
    : KORFrame(nullptr)
    , ui(new Ui::LoginRegister)
    , bindMode(bindMode)
{
    dragHeight = kDragStripHeight;
    cornerRadius = kCornerRadius;
    draggable = true;
    setModal(true);

    setWindowFlags(windowFlags() | Qt::Dialog | Qt::FramelessWindowHint);
    ui->setupUi(this);
    setFixedSize(kLoginContent + QSize(2 * shadowMargin, 2 * shadowMargin));

    ui->TikTokLoginBtn->hide();
    ui->TikTokLoginBtn_reg->hide();
    ui->stackedWidget->setAttribute(Qt::WA_StyledBackground);
    ui->passwordTxt->setAttribute(Qt::WA_InputMethodEnabled, false);
    ui->passwordTxt_2->setAttribute(Qt::WA_InputMethodEnabled, false);

    if (bindMode) {
        ui->pushButton_wechat_login->hide();
        ui->pushButton_account_login->hide();
        ui->selected_tag_lb->hide();
        ui->label_5->setText(tr("微信扫一扫，关注公众号绑定"));
    }

    ui->passwordTxt_reg->setAttribute(Qt::WA_InputMethodEnabled, false);
    ui->registerBtn->setDefault(true);
    ui->lineEdit_sendVerifyCode_reg->setMaxLength(4);
    ui->passwordTxt_reg->setMaxLength(16);

    ui->tipLabel->hide();
    ui->accountTxt_2->hide();
    ui->minBtn->hide();
    ui->lastLogin_lb->hide();
    ui->accountTxt->clear();
    ui->passwordTxt->clear();
    for (QLabel *label : {ui->labelBackground, static_cast<QLabel *>(ui->tipLabel), ui->labelUserLogo,
                          ui->labelPasswordLogo, ui->labelLogo})
        label->clear();
    for (QPushButton *button : {ui->WeChatloginBtn, ui->QQloginBtn, ui->TikTokLoginBtn})
        button->setText(QString());

    registerTipTimer = new QTimer(this);
    registerTipTimer->setInterval(EnvironmentSeam::interval("CAPDECK_REGISTER_TIP_MS", kRegisterTipMs));
    registerTipTimer->setSingleShot(true);
    verifyCodeTimer = new QTimer(this);
    verifyCodeTimer->setInterval(kVerifyCodeTickMs);

    SettingStore *store = SettingStore::Obj();
    ui->rememberCbx->setChecked(truthValue(store->getOption(QStringLiteral("remember_pwd"), 1)));
    ui->autoLoginCbx->setChecked(truthValue(store->getOption(QStringLiteral("auto_login"), 1)));

    ui->button_dropdown->setCheckable(true);
    ui->comboBoxWork->setView(new QListView(ui->comboBoxWork));
    ui->comboBoxWork->clear();
    const QMap<int, QString> industries = KORUser::Obj()->getIndustryDict();
    for (auto it = industries.constBegin(); it != industries.constEnd(); ++it)
        ui->comboBoxWork->addItem(it.value(), it.key());

    initAccountMenu();
    ui->accountTxt->installEventFilter(this);
    ui->passwordTxt->installEventFilter(this);
    installEventFilter(this);
    ui->closeBtn->setGeometry(kCloseButtonRect);
    ui->closeBtn_reg->setGeometry(kCloseButtonRect);

    setWindowTitle(tr("登录"));
    setupStyleSheet();
    connectSlots();
    loadAccountMenu();
    installReportEvents();
    countShow();
    // Scheduled once the window is whole: reading and writing the settings
    // above may wait for the credential store in a nested event loop, where
    // a timer started earlier would run on a window half built. The sign-up
    // page's timer of the same delay is registered second, so it runs second
    // and the window ends on the sign-up page.
    QTimer::singleShot(kFirstTabDelayMs, this, &KORLoginRegister::onWechatLogin);
    if (page == Register)
        QTimer::singleShot(kFirstTabDelayMs, this, &KORLoginRegister::onRegister);
    raise();
}

KORLoginRegister::~KORLoginRegister()
{
    delete ui;
}

void KORLoginRegister::setupStyleSheet()
{
    for (QWidget *w : {static_cast<QWidget *>(ui->closeBtn), static_cast<QWidget *>(ui->closeBtn_reg)})
        markProperty(w, "loginDialogClose");
    markProperty(ui->labelBackground, "loginDialogBG");
    markProperty(ui->labelBackground_reg, "loginDialogBG");
    markProperty(ui->labelLogo, "loginDialogLogo");
    markProperty(ui->labelLogo_reg, "loginDialogLogo");
    markProperty(ui->pushButton_wechat_login, "loginDialogSwitch");
    markProperty(ui->pushButton_account_login, "loginDialogSwitch");
    ui->selected_tag_lb->setObjectName(QStringLiteral("tag blue"));
    markProperty(ui->tipLabel, "loginDialogErrorTip");
    markProperty(ui->accountTxt, "loginDialogInputUser");
    markProperty(ui->passwordTxt, "loginDialogInputPass");
    markProperty(ui->pushButton_forgetpwd, "loginDialogForget");
    markProperty(ui->labelUserLogo, "loginDialogUserName");
    markProperty(ui->labelPasswordLogo, "loginDialogPassword");
    ui->loginBtn->setObjectName(QStringLiteral("loginBtn blueb16"));
    markProperty(ui->pushButton_register, "loginDialogSwitchRegister");
    markProperty(ui->widgetReg_reg, "loginDialogSwitchRegister");
    for (QPushButton *b : {ui->WeChatloginBtn, ui->WeChatloginBtn_reg})
        markProperty(b, "loginDialogWechat");
    for (QPushButton *b : {ui->QQloginBtn, ui->QQloginBtn_reg})
        markProperty(b, "loginDialogQQ");
    for (QPushButton *b : {ui->TikTokLoginBtn, ui->TikTokLoginBtn_reg})
        markProperty(b, "loginDialogTikTok");
    markProperty(ui->tipLabel_reg, "registerDialogErrorTip");
    markProperty(ui->pushButton_viewPassword_reg, "registerDialogViewPass");
    markProperty(ui->comboBoxWork, "registerDialgWork");
    for (QPushButton *b : {ui->user_agreement_btn_reg, ui->privacy_agreement_btn_reg})
        b->setObjectName(QStringLiteral("suerAgreementBtn blue10"));
    for (QLineEdit *box :
         {ui->accountTxt_reg, ui->lineEdit_sendVerifyCode_reg, ui->passwordTxt_reg, ui->nicknameTxt_reg})
        markProperty(box, "registerDialogInput");

    ui->minBtn_reg->hide();
    ui->tipLabel_reg->hide();
    for (QLabel *label : {ui->labelBackground_reg, ui->labelLogo_reg, ui->tipLabel_reg})
        label->clear();
    for (QPushButton *button : {ui->WeChatloginBtn_reg, ui->QQloginBtn_reg, ui->TikTokLoginBtn_reg})
        button->setText(QString());
    const QList<QAbstractButton *> pointing{ui->button_dropdown, ui->pushButton_forgetpwd,
                                    ui->pushButton_register, ui->pushButton_wechat_login,
                                    ui->pushButton_account_login, ui->WeChatloginBtn, ui->QQloginBtn,
                                    ui->TikTokLoginBtn, ui->loginBtn, ui->closeBtn, ui->closeBtn_reg,
                                    ui->pushButtonVerify_reg, ui->pushButton_viewPassword_reg,
                                    ui->user_agreement_btn_reg, ui->privacy_agreement_btn_reg, ui->registerBtn,
                                    ui->loginButton_reg, ui->WeChatloginBtn_reg, ui->QQloginBtn_reg,
                                    ui->TikTokLoginBtn_reg};
    for (QAbstractButton *button : pointing)
        button->setCursor(Qt::PointingHandCursor);
    onWorkIndexChanged(0);
    updateStyleSheet();
    for (QWidget *w : {static_cast<QWidget *>(ui->accountTxt), static_cast<QWidget *>(ui->passwordTxt),
                       static_cast<QWidget *>(ui->accountTxt_2), static_cast<QWidget *>(ui->passwordTxt_2),
                       static_cast<QWidget *>(ui->rememberCbx), static_cast<QWidget *>(ui->autoLoginCbx),
                       static_cast<QWidget *>(ui->accountTxt_reg),
                       static_cast<QWidget *>(ui->lineEdit_sendVerifyCode_reg),
                       static_cast<QWidget *>(ui->passwordTxt_reg), static_cast<QWidget *>(ui->comboBoxWork),
                       static_cast<QWidget *>(ui->nicknameTxt_reg), static_cast<QWidget *>(ui->checkBoxAgree)})
        w->setAttribute(Qt::WA_MacShowFocusRect, false);
}

void KORLoginRegister::connectSlots()
{
    connect(registerTipTimer, &QTimer::timeout, this, &KORLoginRegister::onRegisterTipTimeout);
    connect(this, &KORLoginRegister::closeSignal, this, &QWidget::close);
    connect(ui->tipLabel, &TextChangedLabel::textChanged, this, &KORLoginRegister::onTipLabelTextChanged);
    connect(ui->accountTxt, &QLineEdit::textChanged, this, [this] { showTip(QString()); });
    connect(ui->passwordTxt, &QLineEdit::textChanged, this, [this] { showTip(QString()); });
    connect(ui->passwordTxt, &QLineEdit::textChanged, this, [this] { passwordTyped = true; });
    connect(accountMenu, &DropDownMenu::itemDeleteSignal, this, &KORLoginRegister::onDeleteAccount);
    connect(accountMenu, &DropDownMenu::itemSelectSignal, this, &KORLoginRegister::onSelectAccount);
    connect(verifyCodeTimer, &QTimer::timeout, this, &KORLoginRegister::onGetVerifyCodeTimeout);
    connect(ui->pushButtonVerify_reg, &QPushButton::clicked, this, &KORLoginRegister::onGetVerifyCode);
    connect(ui->pushButton_viewPassword_reg, &QPushButton::clicked, this, &KORLoginRegister::onViewHidePWD);
    connect(ui->pushButton_wechat_login, &QPushButton::clicked, this, &KORLoginRegister::onWechatLogin);
    connect(ui->pushButton_account_login, &QPushButton::clicked, this, &KORLoginRegister::onAccountLogin);
    connect(ui->comboBoxWork, &QComboBox::currentIndexChanged, this, &KORLoginRegister::onWorkIndexChanged);
    connect(ui->privacy_agreement_btn_reg, &QPushButton::clicked, this,
            [] { KOR::openUrl(QUrl(API::URL_PRIVACY_AGREEMENT, QUrl::TolerantMode)); });
    connect(ui->user_agreement_btn_reg, &QPushButton::clicked, this,
            [] { KOR::openUrl(QUrl(API::URL_USER_AGREEMENT, QUrl::TolerantMode)); });
    connect(ui->button_dropdown, &QPushButton::clicked, this, &KORLoginRegister::onDropButton);
    connect(ui->closeBtn, &QToolButton::clicked, this, [this] {
        close();
        emit closeSignal();
    });
    connect(ui->loginBtn, &QPushButton::clicked, this, &KORLoginRegister::onLoginTolvo);
    connect(ui->rememberCbx, &QCheckBox::toggled, this, &KORLoginRegister::onChangeRememberPwd);
    connect(ui->autoLoginCbx, &QCheckBox::toggled, this, &KORLoginRegister::onChangeAutoLogin);
    connect(ui->pushButton_forgetpwd, &QPushButton::clicked, this, &KORLoginRegister::onForgetPassword);
    connect(ui->pushButton_register, &QPushButton::clicked, this, &KORLoginRegister::onRegister);
    connect(ui->QQloginBtn, &QPushButton::clicked, this, &KORLoginRegister::onQQLogin);
    connect(ui->WeChatloginBtn, &QPushButton::clicked, this, &KORLoginRegister::onWechatLogin);
    connect(ui->TikTokLoginBtn, &QPushButton::clicked, this, &KORLoginRegister::onTiktokLogin);
    connect(ui->closeBtn_reg, &QToolButton::clicked, this, [this] {
        close();
        emit closeSignal();
    });
    connect(ui->registerBtn, &QPushButton::clicked, this, &KORLoginRegister::onRegisgerTolvo);
    connect(ui->loginButton_reg, &QPushButton::clicked, this, &KORLoginRegister::onAccountLogin);
    connect(ui->WeChatloginBtn_reg, &QPushButton::clicked, this, &KORLoginRegister::onWechatLogin);
    connect(ui->QQloginBtn_reg, &QPushButton::clicked, this, &KORLoginRegister::onQQLogin);
    connect(ui->TikTokLoginBtn_reg, &QPushButton::clicked, this, &KORLoginRegister::onTiktokLogin);
    connect(GlobalSignal::g, &GlobalSignal::exitingApp, this, &QWidget::close);
    connect(GlobalSignal::g, &GlobalSignal::wechatQRCode, this, &KORLoginRegister::onWechatQrCode);
    connect(GlobalSignal::g, &GlobalSignal::wechatLoginResult, this, &KORLoginRegister::onWechatLoginResult);
    // Direct: the sign-up page handles its result before the emitting call
    // returns.
    connect(GlobalSignal::g, &GlobalSignal::registerResult, this, &KORLoginRegister::onRegisterApiResult,
            Qt::DirectConnection);
}

void KORLoginRegister::installReportEvents()
{
    VovizodiApp *app = VovizodiApp::current();
    if (!app)
        return;
    app->installReportEvent(ui->pushButton_wechat_login, tr("登录-微信登录"), tr("9.1"));
    app->installReportEvent(ui->WeChatloginBtn_reg, tr("登录-账号登录"), tr("9.2"));
    app->installReportEvent(ui->pushButton_forgetpwd, tr("登录-账号登录-忘记密码"), tr("9.4"));
    app->installReportEvent(ui->registerBtn, tr("登录-账号登录-注册账号"), tr("9.5"));
    app->installReportEvent(ui->loginBtn, tr("登录-账号登录-登录"), tr("9.6"));
    app->installReportEvent(ui->QQloginBtn, tr("登录-账号登录-QQ登录"), tr("9.7"));
    app->installReportEvent(ui->WeChatloginBtn, tr("登录-账号登录-微信登录"), tr("9.8"));
}

void KORLoginRegister::countShow()
{
    SettingStore *store = SettingStore::Obj();
    const int shown = store->getOption(QStringLiteral("login_dlg_show_count"), 0).toInt();
    // The count travels as a click report of a button nobody sees.
    auto *countButton = new QPushButton(this);
    countButton->hide();
    if (VovizodiApp *app = VovizodiApp::current())
        app->installReportEvent(countButton, tr("登录-%1/%2").arg(shown).arg(KORUser::Obj()->isLogin ? 1 : 0),
                                tr("9.3"));
    countButton->click();
    store->setOption(QStringLiteral("login_dlg_show_count"), shown + 1);
    store->saveOption();
}

void KORLoginRegister::switchPage(PageType page)
{
    ui->holderStacked->setCurrentIndex(page);
    QSize content;
    if (page == Login)
        content = kLoginContent;
    else if (page == Register)
        content = kRegisterContent;
    else
        return;
    const QSize target = content + QSize(2 * shadowMargin, 2 * shadowMargin);
    const QPoint from = pos();
    const QSize size = this->size();
    // The window grows or shrinks about its centre.
    const QPoint to(from.x() + (size.width() - target.width()) / 2, from.y() + (size.height() - target.height()) / 2);

    auto *group = new QParallelAnimationGroup(this);
    for (const char *property : {"minimumSize", "maximumSize"}) {
        auto *animation = new QPropertyAnimation(this, property, group);
        animation->setDuration(kSwitchAnimationMs);
        animation->setEasingCurve(QEasingCurve::OutQuad);
        animation->setStartValue(size);
        animation->setEndValue(target);
        group->addAnimation(animation);
    }
    auto *move = new QPropertyAnimation(this, "pos", group);
    move->setDuration(kSwitchAnimationMs);
    move->setEasingCurve(QEasingCurve::OutQuad);
    move->setStartValue(from);
    move->setEndValue(to);
    group->addAnimation(move);
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void KORLoginRegister::onRegister()
{
    switchPage(Register);
}

void KORLoginRegister::onAccountLogin()
{
    showLoginTab(false);
    updateStyleSheet();
}

void KORLoginRegister::showLoginTab(bool wechat)
{
    showAccountMenu(false);
    if (ui->holderStacked->currentIndex() != Login)
        switchPage(Login);
    ui->pushButton_wechat_login->setChecked(wechat);
    ui->pushButton_account_login->setChecked(!wechat);
    moveTabMarker(wechat ? ui->pushButton_wechat_login : ui->pushButton_account_login);
    if (wechat)
        ui->label_qr_code->setText(tr("微信二维码加载中……"));
    ui->stackedWidget->setCurrentIndex(wechat ? 1 : 0);
}

void KORLoginRegister::moveTabMarker(QWidget *tab)
{
    // Before the first show the row has not been laid out yet.
    if (QLayout *row = ui->widegt_login_type->layout())
        row->activate();
    const QPoint at = ui->widegt_login_type->mapTo(ui->Login, tab->pos());
    if (at.x() <= 0 || at.y() <= 0)
        return;
    QLabel *marker = ui->selected_tag_lb;
    marker->move(at.x() + (tab->width() - marker->width()) / 2, at.y() + tab->height());
}

void KORLoginRegister::setIsSIgup(bool signUp)
{
    signUpOnShow = signUp;
}

void KORLoginRegister::showAccountMenu(bool show)
{
    ui->button_dropdown->setChecked(show);
    accountMenu->setVisible(show);
    if (show)
        accountMenu->raise();
}

void KORLoginRegister::onDropButton()
{
    if (accountMenu->count() == 0) {
        // The click toggled the arrow; take that back.
        ui->button_dropdown->setChecked(!ui->button_dropdown->isChecked());
        return;
    }
    showAccountMenu(accountMenu->isHidden());
}

void KORLoginRegister::initAccountMenu()
{
    accountMenu = new DropDownMenu(this);
    accountMenu->setGeometry(kAccountMenuRect);
    accountMenu->hide();
}

void KORLoginRegister::onWorkIndexChanged(int index)
{
    ui->comboBoxWork->setStyleSheet(QString::fromLatin1(kWorkComboTemplate)
                                        .replace(QLatin1String("#color#"),
                                                 index > 0 ? QLatin1String("#333333") : QLatin1String("#999999")));
}

void KORLoginRegister::onViewHidePWD()
{
    const bool shown = ui->pushButton_viewPassword_reg->isChecked();
    ui->passwordTxt_reg->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    ui->pushButton_viewPassword_reg->setToolTip(shown ? tr("隐藏密码") : tr("显示密码"));
}

void KORLoginRegister::onChangeRememberPwd(bool checked)
{
    SettingStore *store = SettingStore::Obj();
    store->setOption(QStringLiteral("remember_pwd"), checked);
    if (!checked)
        ui->autoLoginCbx->setChecked(false);
    store->saveOption();
}

void KORLoginRegister::onChangeAutoLogin(bool checked)
{
    SettingStore *store = SettingStore::Obj();
    store->setOption(QStringLiteral("auto_login"), checked);
    if (checked)
        ui->rememberCbx->setChecked(true);
    store->saveOption();
}

void KORLoginRegister::onForgetPassword()
{
    KOR::openUrl(QUrl(API::URL_FORGET_PWD_URL, QUrl::TolerantMode));
}

void KORLoginRegister::onTipLabelTextChanged(const QString &text)
{
    ui->tipLabel->setVisible(!text.isEmpty());
}

void KORLoginRegister::showTip(const QString &text)
{
    ui->tipLabel->setText(text);
}

void KORLoginRegister::closeMe(bool save)
{
    if (wechatPollTimerId != 0) {
        killTimer(wechatPollTimerId);
        wechatPollTimerId = 0;
    }
    if (save)
        saveOption();
    emit closeSignal();
}

bool KORLoginRegister::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool leftPress =
        type == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    if (watched == this && type == QEvent::MouseButtonPress) {
        showAccountMenu(false);
    } else if (watched == ui->accountTxt && leftPress) {
        showAccountMenu(false);
    } else if (watched == ui->passwordTxt) {
        if (type == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !ui->passwordTxt->text().trimmed().isEmpty())
                ui->loginBtn->click();
        } else if (leftPress || type == QEvent::KeyPress) {
            // A forgotten saved password emptied the box with its signals
            // blocked; what the user does in the box next counts again. A
            // key counts as well as a click: the focus is still in the box
            // after a login started with Return.
            ui->passwordTxt->blockSignals(false);
        }
    }
    return KORFrame::eventFilter(watched, event);
}

void KORLoginRegister::showEvent(QShowEvent *event)
{
    KORFrame::showEvent(event);
    placeInlineButtons();
    QTimer::singleShot(kActivateDelayMs, this, [this] { activateWindow(); });
    if (signUpOnShow)
        QTimer::singleShot(kSignUpOnShowDelayMs, this, [this] { switchPage(Register); });
}

void KORLoginRegister::closeEvent(QCloseEvent *event)
{
    KORFrame::closeEvent(event);
    qDebug() << "KORLoginRegister::closeEvent";
    closed = true;
}

void KORLoginRegister::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == wechatPollTimerId)
        checkWechatLogin();
}

void KORLoginRegister::placeInlineButtons()
{
    // Positions are worked out left to right; in a right-to-left language
    // they are mirrored inside their box, as the layouts mirror the rest.
    const bool rtl = isRightToLeft();
    const auto place = [rtl](QWidget *widget, const QLineEdit *box, QRect rect) {
        if (rtl) {
            const QRect boxRect = box->geometry();
            rect.moveLeft(boxRect.left() + boxRect.right() - rect.right());
        }
        widget->setGeometry(rect);
    };
    const auto keepClear = [rtl](QLineEdit *box, int leading, int trailing) {
        box->setTextMargins(rtl ? trailing : leading, 0, rtl ? leading : trailing, 0);
    };
    // The widths are those of the texts as translated and styled by now.
    const auto trailingButton = [&](QLineEdit *box, QWidget *button) {
        button->ensurePolished();
        const QRect boxRect = box->geometry();
        const int width = qMin(button->sizeHint().width(), boxRect.width() / 2);
        const int height = qMin(button->height(), boxRect.height());
        place(button, box, QRect(boxRect.right() + 1 - kInlineGap - width,
                            boxRect.top() + (boxRect.height() - height) / 2, width, height));
        return width + 2 * kInlineGap;
    };
    const auto leadingIcon = [&](QLineEdit *box, QWidget *icon) {
        const QRect boxRect = box->geometry();
        place(icon, box, QRect(boxRect.left() + kIconInset, boxRect.top() + (boxRect.height() - icon->height()) / 2,
                          icon->width(), icon->height()));
        return kIconInset + icon->width() + kInlineGap + 2;
    };

    const int userIcon = leadingIcon(ui->accountTxt, ui->labelUserLogo);
    place(ui->button_dropdown, ui->accountTxt, QRect(ui->accountTxt->geometry().right() + 1 - ui->button_dropdown->width(), 0,
                                     ui->button_dropdown->width(), ui->accountTxt->height()));
    keepClear(ui->accountTxt, userIcon, ui->button_dropdown->width());
    const int lockIcon = leadingIcon(ui->passwordTxt, ui->labelPasswordLogo);
    const int forget = trailingButton(ui->passwordTxt, ui->pushButton_forgetpwd);
    keepClear(ui->passwordTxt, lockIcon, forget);
    keepClear(ui->passwordTxt_2, lockIcon, forget);

    const int verify = trailingButton(ui->lineEdit_sendVerifyCode_reg, ui->pushButtonVerify_reg);
    keepClear(ui->lineEdit_sendVerifyCode_reg, kFieldPadding, verify);
    const QRect passwordRect = ui->passwordTxt_reg->geometry();
    QWidget *eye = ui->pushButton_viewPassword_reg;
    place(eye, ui->passwordTxt_reg, QRect(passwordRect.right() + 1 - kIconInset - eye->width(),
                     passwordRect.top() + (passwordRect.height() - eye->height()) / 2, eye->width(), eye->height()));
    keepClear(ui->passwordTxt_reg, kFieldPadding, kIconInset + eye->width() + kInlineGap);
    for (QLineEdit *box : {ui->accountTxt_reg, ui->nicknameTxt_reg})
        keepClear(box, kFieldPadding, kFieldPadding);
}
