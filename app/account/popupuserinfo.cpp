#include "account/popupuserinfo.h"

#include "ui_popupuserinfo.h"

#include "account/koruser.h"
#include "core/globalsignal.h"
#include "core/korglobalvariant.h"
#include "main/vovizodiapp.h"

#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

// The form is designed taller; the popup shows only its head row and buttons.
constexpr int kPopupHeight = 100;
// The avatar as the model gives it, and as the popup draws it.
constexpr int kAvatarSource = 128;
constexpr int kAvatarShown = 32;

} // namespace

PopupUserInfo::PopupUserInfo(QWidget *belong, QWidget *parent)
    : KORFrame(parent)
    , ui(new Ui::UserInfoDialog)
    , belongWidget(belong)
{
    cornerRadius = 2;
    draggable = false;
    // It places itself under the avatar at every show.
    centerOnFirstShow = false;

    initUI();
    setupStyleSheet();
    connectSlots();

    if (auto *app = VovizodiApp::current()) {
        app->installReportEvent(ui->personal_centre_btn, tr("头像-个人中心"), QStringLiteral("10.1"));
        app->installReportEvent(ui->home_page_btn, tr("头像-访问官网"), QStringLiteral("10.2"));
        app->installReportEvent(ui->logout_btn, tr("头像-注销登录"), QStringLiteral("10.3"));
    }
}

PopupUserInfo::~PopupUserInfo()
{
    delete ui;
}

void PopupUserInfo::initUI()
{
    setModal(false);
    ui->setupUi(this);
    resize(width(), kPopupHeight);

    redDot = new QLabel(this);
    redDot->setObjectName(QStringLiteral("redDot"));
    redDot->setFixedSize(8, 8);
    redDot->setAttribute(Qt::WA_TransparentForMouseEvents);

    ui->personal_centre_btn->installEventFilter(this);
    ui->head_portrait_lb->installEventFilter(this);
    ui->nick_name_lb->installEventFilter(this);

    // The nickname is elided to its label's width, which must be the row's
    // before the popup was ever shown. Hidden widgets get no resize events,
    // so each nested layout is run here, outer ones first.
    for (QWidget *widget : QList<QWidget *>{this} + findChildren<QWidget *>())
        if (QLayout *layout = widget->layout())
            layout->activate();
}

void PopupUserInfo::setupStyleSheet()
{
    ui->bid_lb->setStyleSheet(QStringLiteral("QLabel{\nfont-size: 10px;\nfont-family: Microsoft YaHei;\ncolor: #999999;\n}"));
    ui->bg_widget->setStyleSheet(QStringLiteral(
        "QWidget#bg_widget{background:url('resources/user/bg_userinfo.png') transparent no-repeat;"
        "border-top-left-radius: 4px; border-top-right-radius: 4px;}"));
    ui->nick_name_lb->setProperty("userInfoNick", true);
    ui->bid_lb->setProperty("userInfoBid", true);
    for (QPushButton *button : {ui->personal_centre_btn, ui->home_page_btn, ui->logout_btn})
        button->setProperty("userInfoOperateBtn", true);
    redDot->setStyleSheet(QStringLiteral("QLabel{ background-color: #EF5050;border-radius: 4px;} "));
}

void PopupUserInfo::connectSlots()
{
    connect(KORGlobalVariant::Obj(), &KORGlobalVariant::showRedDotFlagChanged, this, &PopupUserInfo::checkRedDot);
    // The hides come first: the popup is gone when the signal goes out.
    connect(ui->personal_centre_btn, &QPushButton::clicked, this, &QWidget::hide);
    connect(ui->home_page_btn, &QPushButton::clicked, this, &QWidget::hide);
    connect(ui->logout_btn, &QPushButton::clicked, this, &PopupUserInfo::onLogoutButtonClicked);
    connect(ui->personal_centre_btn, &QPushButton::clicked, this, &PopupUserInfo::openPersonalCentreSignal);
    connect(ui->home_page_btn, &QPushButton::clicked, this, &PopupUserInfo::openHomePageSignal);
    connect(KORUser::Obj(), &KORUser::nickNameChanged, this, &PopupUserInfo::onUpdateNickName);
}

void PopupUserInfo::checkRedDot()
{
    redDot->setVisible(KORGlobalVariant::Obj()->showRedDotFlag || KORUser::Obj()->phone.isEmpty());
}

void PopupUserInfo::onLogoutButtonClicked()
{
    hide();
    emit logoutSignal();
}

void PopupUserInfo::updateUserInfo()
{
    const KORUser *user = KORUser::Obj();
    QPicture picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(0, 0, kAvatarShown, kAvatarShown), user->headPic(kAvatarSource, kAvatarSource),
                       QRect(0, 0, kAvatarSource, kAvatarSource));
    painter.end();
    ui->head_portrait_lb->setPicture(picture);

    onUpdateNickName(QString());
    ui->bid_lb->setText(tr("拓沃号：%1").arg(user->bid));

    checkRedDot();
    updateStyleSheet();
}

void PopupUserInfo::onUpdateNickName(const QString &nickname)
{
    Q_UNUSED(nickname)
    QLabel *label = ui->nick_name_lb;
    // The application style sheet sets the label's font; it must be in
    // place before the first show measures with it.
    label->ensurePolished();
    label->setText(label->fontMetrics().elidedText(KORUser::Obj()->nickName, Qt::ElideRight, label->width()));
}

void PopupUserInfo::showEvent(QShowEvent *)
{
    // KORFrame's own show handling is replaced: the popup is not centred but
    // placed under the avatar, inside the screen's available area.
    if (belongWidget) {
        QScreen *screen = belongWidget->screen();
        const QRect avail = screen ? screen->availableGeometry() : QRect();
        const int m = shadowMargin;
        const QPoint g = belongWidget->mapToGlobal(QPoint(0, 0));
        int x = g.x() + (belongWidget->width() - width()) / 2;
        int y = g.y() + belongWidget->height() - 2 * m;
        if (avail.isValid()) {
            x = std::min(x, avail.right() - width() + m);
            x = std::max(x, avail.left() - m);
            y = std::min(y, avail.bottom() - height() + m);
        }
        move(x, y);
    }
    emit GlobalSignal::g->shownAppDialog();
}

bool PopupUserInfo::event(QEvent *event)
{
    if (event->type() == QEvent::WindowDeactivate)
        hide();
    else if (event->type() == QEvent::Show)
        activateWindow();
    return KORFrame::event(event);
}

bool PopupUserInfo::eventFilter(QObject *watched, QEvent *event)
{
    const bool buttonMoved = watched == ui->personal_centre_btn && event->type() == QEvent::Move;
    if (buttonMoved || event->type() == QEvent::Resize) {
        const QRect button = ui->personal_centre_btn->geometry();
        const QPoint corner = ui->btn_widget->mapTo(ui->btn_widget->parentWidget(), QPoint(button.right(), button.top()));
        redDot->move(corner.x() - 5, corner.y());
    }

    const bool picture = watched == ui->head_portrait_lb || watched == ui->nick_name_lb;
    if (picture && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // The picture and the name act as the personal centre button.
        if (isVisible())
            ui->personal_centre_btn->click();
        else
            qInfo().noquote() << "PopupUserInfo::eventFilter hack!!! 未打点击收到点击事件";
    }
    return KORFrame::eventFilter(watched, event);
}
