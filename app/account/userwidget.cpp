#include "account/userwidget.h"

#include "ui_userwidget.h"

#include "account/koruser.h"
#include "account/koruserhandler.h"
#include "core/korglobalvariant.h"
#include "main/vovizodiapp.h"

#include <QEvent>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QPushButton>

namespace {
QFont nickNameFont()
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(14);
    return font;
}

const char *const DefaultAvatar = "resources/user/default_user_icon.png";
} // namespace

UserWidget::UserWidget(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::UserWidget)
    , fontMetrics(nickNameFont())
{
    ui->setupUi(this);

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
    // Until the model carries the downloaded avatar, a signed-in user shows
    // the default one, at the avatar's 32 x 32.
    const QImage avatar(QString::fromLatin1(DefaultAvatar));
    if (user->isLogin) {
        ui->nickName_btn->show();
        painter.drawImage(QRect(0, 0, 32, 32), avatar);
        painter.end();
        ui->headPix_lb->setPicture(picture);
        ui->headPix_lb->setToolTip(QString());
        eventButton->setProperty("未登录", false);
    } else {
        ui->nickName_btn->show();
        ui->nickName_btn->setText(tr("登录"));
        painter.drawImage(QPoint(0, 0), avatar);
        painter.end();
        ui->headPix_lb->setPicture(picture);
        ui->headPix_lb->setToolTip(tr("登录"));
        eventButton->setProperty("未登录", true);
    }
}

void UserWidget::onUpdateNickName(const QString &nickname)
{
    Q_UNUSED(nickname)
    ui->nickName_btn->setText(fontMetrics.elidedText(KORUser::Obj()->nickName, Qt::ElideRight, 70));
}

void UserWidget::onClicked()
{
    // Signed in, the user popup opens here once it is part of the account
    // widget; signed out, the login window.
    if (!KORUser::Obj()->isLogin)
        KORUserHandler::Obj()->popupLoginView(nullptr, 0);
    eventButton->click();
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
