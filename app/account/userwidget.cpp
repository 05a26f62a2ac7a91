#include "account/userwidget.h"

#include "ui_userwidget.h"

#include "account/koruser.h"
#include "account/koruserhandler.h"
#include "account/popupuserinfo.h"
#include "core/api.h"
#include "core/korglobalvariant.h"
#include "main/vovizodiapp.h"
#include "services/filepathhelper.h"
#include "services/korweb.h"
#include "widgets/korconfirmdialog.h"

#include <QEvent>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QUrl>

namespace {
QFont nickNameFont()
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(14);
    return font;
}

// The avatar as the model gives it, and as the head bar draws it.
constexpr int kAvatarSource = 128;
constexpr int kAvatarShown = 32;
} // namespace

UserWidget::UserWidget(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::UserWidget)
    , fontMetrics(nickNameFont())
{
    ui->setupUi(this);
    popup = new PopupUserInfo(ui->headPix_lb, this);

    redDot = new QLabel(this);
    redDot->setObjectName(QStringLiteral("redDot"));
    redDot->setFixedSize(8, 8);
    redDot->setAttribute(Qt::WA_TransparentForMouseEvents);
    redDot->setStyleSheet(QStringLiteral("QLabel{ background-color: #EF5050;border-radius: 4px;} "));
    checkRedDot();

    ui->headPix_lb->setCursor(Qt::PointingHandCursor);
    ui->headPix_lb->installEventFilter(this);
    ui->nickName_btn->setProperty("未登录", true);

    eventButton = new QPushButton(this);
    eventButton->hide();

    ui->nickName_btn->setStyleSheet(QStringLiteral(
        "QPushButton{background-color: transparent;font-size: 14px;color: #BDC8E2;"
        "padding-left: 0px;padding-right: 0px;text-align: left;}"
        "QPushButton:hover{color: #66CDFF;}"
        "QPushButton:pressed{color: #0DA5EF;}"));

    connect(ui->headPix_lb, &KORLabel::clicked, this, &UserWidget::onClicked);
    connect(ui->nickName_btn, &QPushButton::clicked, this, &UserWidget::onClicked);
    connect(KORUser::Obj(), &KORUser::dataChanged, this, &UserWidget::onDataChanged);
    connect(KORUser::Obj(), &KORUser::dataChanged, this, &UserWidget::checkRedDot);
    connect(KORUser::Obj(), &KORUser::nickNameChanged, this, &UserWidget::onUpdateNickName);
    connect(popup, &PopupUserInfo::openPersonalCentreSignal, this, &UserWidget::onPopupPersonalCentre);
    connect(popup, &PopupUserInfo::openHomePageSignal, this, &UserWidget::onHomePage);
    connect(popup, &PopupUserInfo::logoutSignal, this, &UserWidget::onLogout);
    connect(KORGlobalVariant::Obj(), &KORGlobalVariant::showRedDotFlagChanged, this, &UserWidget::checkRedDot);

    onDataChanged();

    if (auto *app = VovizodiApp::current())
        app->installReportEvent(eventButton, tr("首页-已登录点击头像-查看信息"), QStringLiteral("2.6"));
}

UserWidget::~UserWidget()
{
    delete ui;
}

void UserWidget::onDataChanged()
{
    onUpdateNickName(QString());
    const KORUser *user = KORUser::Obj();
    QPicture picture;
    QPainter painter(&picture);
    if (user->isLogin) {
        ui->nickName_btn->show();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect(0, 0, kAvatarShown, kAvatarShown), user->headPic(kAvatarSource, kAvatarSource),
                           QRect(0, 0, kAvatarSource, kAvatarSource));
        painter.end();
        ui->headPix_lb->setPicture(picture);
        ui->headPix_lb->setToolTip(QString());
        eventButton->setProperty("未登录", false);
    } else {
        ui->nickName_btn->show();
        ui->nickName_btn->setText(tr("登录"));
        painter.drawImage(QPoint(0, 0), QImage(FilePathHelper::defaultUserIconFilename()));
        painter.end();
        ui->headPix_lb->setPicture(picture);
        ui->headPix_lb->setToolTip(tr("登录"));
        eventButton->setProperty("未登录", true);
    }
    popup->updateUserInfo();
}

void UserWidget::onUpdateNickName(const QString &nickname)
{
    Q_UNUSED(nickname)
    ui->nickName_btn->setText(fontMetrics.elidedText(KORUser::Obj()->nickName, Qt::ElideRight, 70));
}

void UserWidget::onClicked()
{
    if (KORUser::Obj()->isLogin)
        popup->show();
    else
        KORUserHandler::Obj()->popupLoginView(nullptr, 0);
    eventButton->click();
}

void UserWidget::onLogout()
{
    KORConfirmDialog dialog(QString(), tr("您确定要退出该账号吗？"), QString(), QString(),
                            [] { KORUserHandler::Obj()->logout(); }, nullptr, nullptr);
    dialog.stressCancelShow(nullptr);
    dialog.exec();
}

void UserWidget::onHomePage()
{
    KOR::openUrl(QUrl(API::URL_HOME_PAGE, QUrl::TolerantMode));
}

void UserWidget::onPopupPersonalCentre()
{
    KORUserHandler::Obj()->popupPersonalCentre(0);
}

void UserWidget::checkRedDot()
{
    const KORUser *user = KORUser::Obj();
    if (!user->isLogin) {
        redDot->hide();
        return;
    }
    redDot->setVisible(KORGlobalVariant::Obj()->showRedDotFlag || user->phone.isEmpty());
}

bool UserWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->headPix_lb && event->type() == QEvent::Move) {
        const QRect label = ui->headPix_lb->geometry();
        const int pictureHeight = ui->headPix_lb->picture().boundingRect().height();
        redDot->move(label.right() - 5, label.top() + (label.height() - pictureHeight) / 2);
    }
    return QFrame::eventFilter(watched, event);
}
