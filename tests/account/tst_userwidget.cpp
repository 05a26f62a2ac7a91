// The head bar's account entry and its user popup, with the application
// running on a display of its own: what both show signed out and signed in
// (the avatar a login reply names, fetched from the fake service), the red
// dot's rule on both, where a click on the avatar or the name leads, the
// popup's place under the avatar, its closing when another window takes the
// focus, its three buttons with their reports, the picture and name acting
// as the personal centre button, the sign-out question, and no dragging.

#include "../mainwindow/modaldriver.h"
#include "../widgets/widgettesthelpers.h"
#include "accountservice.h"
#include "avatarpictures.h"
#include "logcapture.h"
#include "testmain.h"
#include "testpaths.h"
#include "urlcatcher.h"

#include "account/koruser.h"
#include "account/koruserhandler.h"
#include "account/popupuserinfo.h"
#include "account/userwidget.h"
#include "core/api.h"
#include "core/korglobalvariant.h"
#include "main/vovizodiapp.h"
#include "serviceserver/fakeserviceserver.h"
#include "services/filepathhelper.h"
#include "services/networkhelper.h"
#include "widgets/korlabel.h"

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using CapdeckFake::Reply;
using CapdeckFake::ServiceServer;

namespace {

const QColor kGreen(0x2E, 0x7D, 0x32);
const QString kAvatarPath = QStringLiteral("/avatar/xiaoming.png");
const QString kPhone = QStringLiteral("13800000000");
// KORFrame's shadow margin, which the popup keeps.
constexpr int kShadow = 3;

// A label's picture as an image of the picture's own size.
QImage rendered(const QLabel *label)
{
    const QPicture picture = label->picture();
    QImage image(picture.boundingRect().size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawPicture(-picture.boundingRect().topLeft(), picture);
    return image;
}

QString reportLine(const QString &event, const QString &pageNo)
{
    return QStringLiteral("VovizodiApp::onReportEventWidgetClicked %1 %2").arg(event, pageNo);
}

// The head bar's entry alone in a frameless window at a known place.
struct Host
{
    QWidget window;
    UserWidget *widget = nullptr;

    Host()
    {
        window.setWindowFlag(Qt::FramelessWindowHint);
        widget = new UserWidget(&window);
        widget->resize(207, 40);
        window.resize(widget->size());
    }

    KORLabel *avatar() const { return widget->findChild<KORLabel *>(QStringLiteral("headPix_lb")); }
    QPushButton *name() const { return widget->findChild<QPushButton *>(QStringLiteral("nickName_btn")); }
    QLabel *dot() const { return widget->findChild<QLabel *>(QStringLiteral("redDot"), Qt::FindDirectChildrenOnly); }
    PopupUserInfo *popup() const { return widget->findChild<PopupUserInfo *>(); }
    template <typename T> T *inPopup(const char *name) const { return popup()->findChild<T *>(QLatin1String(name)); }
    QLabel *popupDot() const { return inPopup<QLabel>("redDot"); }

    bool show(const QPoint &at = QPoint(300, 200))
    {
        window.move(at);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // A signed-in click on the avatar; true once the popup is up and active.
    bool openPopup()
    {
        QTest::mouseClick(avatar(), Qt::LeftButton);
        return popup()->isVisible() && QTest::qWaitForWindowActive(popup());
    }
};

} // namespace

class TestUserWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void signedOutAndIn();
    void missingAvatarShowsTheDefault();
    void redDot_data();
    void redDot();
    void redDotFollowsWhileHidden();
    void clicks();
    void placement_data();
    void placement();
    void placementUnderAnOffsetAnchor();
    void deactivationHides();
    void buttons();
    void pictureAndNameActAsPersonalCentre_data();
    void pictureAndNameActAsPersonalCentre();
    void signOutAsksFirst();
    void dragDoesNotMove();

private:
    void signIn(const QString &nickName, const QString &phone, const QString &avatar = kAvatarPath);

    ServiceServer m_server;
    std::unique_ptr<CapdeckTest::LogCapture> m_log;
};

void TestUserWidget::initTestCase()
{
    QVERIFY(VovizodiApp::current());
    QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
    QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
    m_server.exportServiceBase();
    API::loadDefaults();
    NetworkHelper::Obj()->setTimeOut(1000);
    m_server.setReply(kAvatarPath, Reply::text(AvatarPictures::encoded(AvatarPictures::filled(100, 100, kGreen), "PNG"),
                                               200, "image/png"));
    m_log = std::make_unique<CapdeckTest::LogCapture>();
}

void TestUserWidget::cleanup()
{
    if (KORUser::Obj()->isLogin)
        KORUser::Obj()->logout();
    KORGlobalVariant::Obj()->setShowRedDotFlag(false);
    m_log->clear();
}

void TestUserWidget::signIn(const QString &nickName, const QString &phone, const QString &avatar)
{
    QJsonObject data{{"userInfo", QJsonObject{{"bid", "100200"}, {"nickname", nickName}}},
                     {"userHeadInfo", QJsonObject{{"normal", m_server.url(avatar).toString()}}}};
    if (!phone.isEmpty())
        data.insert("mobile", phone);
    KORUser::Obj()->analyseData(AccountTest::signedIn(QStringLiteral("100200"), data), false);
}

void TestUserWidget::signedOutAndIn()
{
    Host host;
    QVERIFY(host.show());
    QLabel *nick = host.inPopup<QLabel>("nick_name_lb");
    QLabel *bid = host.inPopup<QLabel>("bid_lb");
    QLabel *picture = host.inPopup<QLabel>("head_portrait_lb");
    QVERIFY(host.avatar() && host.name() && nick && bid && picture);
    QCOMPARE(host.name()->text(), QStringLiteral("登录"));
    QCOMPARE(host.avatar()->toolTip(), QStringLiteral("登录"));
    // The bundle's default avatar file, drawn as it is.
    const QImage defaultAvatar(FilePathHelper::defaultUserIconFilename());
    QVERIFY(!defaultAvatar.isNull());
    QCOMPARE(rendered(host.avatar()), defaultAvatar.convertToFormat(QImage::Format_ARGB32));

    signIn(QStringLiteral("小明"), kPhone);
    QCOMPARE(host.name()->text(), QStringLiteral("小明"));
    QVERIFY(host.avatar()->toolTip().isEmpty());
    QCOMPARE(bid->text(), QStringLiteral("拓沃号：100200"));
    // The downloaded avatar, as a 32 x 32 circle, on both.
    for (const QLabel *label : std::initializer_list<const QLabel *>{host.avatar(), picture}) {
        const QImage image = rendered(label);
        QCOMPARE(image.size(), QSize(32, 32));
        QVERIFY2(AvatarPictures::near(image.pixelColor(16, 16), kGreen, 3),
                 qPrintable(AvatarPictures::describe(image.pixelColor(16, 16))));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }

    // The head bar elides at 70 px with its 14 px font; the popup to its
    // label, which has the row's room, so a name the bar cuts shows whole.
    QFont barFont(QStringLiteral("Microsoft YaHei"));
    barFont.setPixelSize(14);
    const QString mediumName = QStringLiteral("小明的录屏账号名字");
    QVERIFY(QFontMetrics(barFont).horizontalAdvance(mediumName) > 70);
    signIn(mediumName, kPhone);
    QCOMPARE(host.name()->text(), QFontMetrics(barFont).elidedText(mediumName, Qt::ElideRight, 70));
    QVERIFY(host.name()->text().endsWith(QChar(0x2026)));
    // The row's room, not the width of the form's placeholder text.
    QVERIFY(nick->width() > 2 * nick->fontMetrics().horizontalAdvance(QStringLiteral("昵称")));
    QVERIFY(nick->fontMetrics().horizontalAdvance(mediumName) <= nick->width());
    QCOMPARE(nick->text(), mediumName);

    const QString longName = QStringLiteral("一个非常非常非常非常非常非常长的用户昵称");
    signIn(longName, kPhone);
    QCOMPARE(nick->text(), nick->fontMetrics().elidedText(longName, Qt::ElideRight, nick->width()));
    QVERIFY(nick->text().endsWith(QChar(0x2026)));
    QCOMPARE(KORUser::Obj()->nickName, longName);

    // A nickname change alone reaches both.
    KORUser::Obj()->setNickName(QStringLiteral("小红"));
    QCOMPARE(host.name()->text(), QStringLiteral("小红"));
    QCOMPARE(nick->text(), QStringLiteral("小红"));

    KORUser::Obj()->logout();
    QCOMPARE(host.name()->text(), QStringLiteral("登录"));
    QCOMPARE(rendered(host.avatar()), defaultAvatar.convertToFormat(QImage::Format_ARGB32));
}

// The next user's picture that does not come shows the default avatar, not
// the previous user's.
void TestUserWidget::missingAvatarShowsTheDefault()
{
    Host host;
    signIn(QStringLiteral("小明"), kPhone);
    const QImage green = rendered(host.avatar());
    KORUser::Obj()->logout();
    const QImage signedOut = rendered(host.avatar());

    signIn(QStringLiteral("小红"), kPhone, QStringLiteral("/avatar/none.png"));
    QVERIFY(KORUser::Obj()->isLogin);
    const QImage shown = rendered(host.avatar());
    const QImage inPopup = rendered(host.inPopup<QLabel>("head_portrait_lb"));
    QCOMPARE(shown, inPopup);
    QVERIFY(shown != green);
    // The default avatar passes through the model's 64 x 64 and back, so it
    // matches the file within a little smoothing.
    for (const QPoint &p : {QPoint(16, 16), QPoint(16, 8), QPoint(8, 16), QPoint(16, 26)})
        QVERIFY2(AvatarPictures::near(shown.pixelColor(p), signedOut.pixelColor(p), 24),
                 qPrintable(QStringLiteral("(%1, %2): %3, not %4")
                                .arg(p.x()).arg(p.y())
                                .arg(AvatarPictures::describe(shown.pixelColor(p)),
                                     AvatarPictures::describe(signedOut.pixelColor(p)))));
}

void TestUserWidget::redDot_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("onAvatar");
    QTest::addColumn<bool>("onPopup");
    // Signed out the popup cannot be reached; its dot keeps the plain rule.
    QTest::newRow("signed out, flag set") << false << "" << true << false << true;
    QTest::newRow("no phone, flag off") << true << "" << false << true << true;
    QTest::newRow("phone, flag off") << true << kPhone << false << false << false;
    QTest::newRow("phone, flag set") << true << kPhone << true << true << true;
    QTest::newRow("no phone, flag set") << true << "" << true << true << true;
}

void TestUserWidget::redDot()
{
    QFETCH(bool, signedIn);
    QFETCH(QString, phone);
    QFETCH(bool, flag);
    QFETCH(bool, onAvatar);
    QFETCH(bool, onPopup);
    Host host;
    QVERIFY(host.show());
    QVERIFY(host.dot() && host.popupDot());
    if (signedIn)
        signIn(QStringLiteral("小明"), phone);
    KORGlobalVariant::Obj()->setShowRedDotFlag(flag);
    QCOMPARE(host.dot()->isVisible(), onAvatar);
    QCOMPARE(!host.popupDot()->isHidden(), onPopup);
    if (signedIn) {
        QVERIFY(host.openPopup());
        QCOMPARE(host.popupDot()->isVisible(), onPopup);
    }
}

// The flag raised or lowered, or a number bound, while the popup is hidden:
// the dot is right when it next shows, on the personal centre button's
// upper right corner.
void TestUserWidget::redDotFollowsWhileHidden()
{
    Host host;
    QVERIFY(host.show());
    signIn(QStringLiteral("小明"), kPhone);
    QLabel *dot = host.popupDot();
    QVERIFY(dot->isHidden());

    KORGlobalVariant::Obj()->setShowRedDotFlag(true);
    QVERIFY(!dot->isHidden());
    QVERIFY(host.openPopup());
    QVERIFY(dot->isVisible());
    auto *button = host.inPopup<QPushButton>("personal_centre_btn");
    const QPoint corner = button->mapTo(host.popup(), QPoint(button->width(), 0));
    QVERIFY2(qAbs(dot->geometry().right() - corner.x()) <= dot->width()
                 && qAbs(dot->geometry().center().y() - corner.y()) <= dot->height(),
             qPrintable(QStringLiteral("dot at (%1, %2), corner at (%3, %4)")
                            .arg(dot->x()).arg(dot->y()).arg(corner.x()).arg(corner.y())));
    host.popup()->hide();

    KORGlobalVariant::Obj()->setShowRedDotFlag(false);
    QVERIFY(dot->isHidden());

    // No number: the dot shows; binding one and refreshing removes it.
    KORUser::Obj()->logout();
    signIn(QStringLiteral("小明"), QString());
    QVERIFY(!dot->isHidden());
    KORUser::Obj()->setPhone(kPhone);
    emit KORUser::Obj()->dataChanged();
    QVERIFY(dot->isHidden());
    QVERIFY(host.dot()->isHidden());
}

// Signed out, the avatar (a press on it, released anywhere) and the name
// open the login window (closed here at once); signed in, both open the
// popup. Each click reports the state it was made in.
void TestUserWidget::clicks()
{
    ModalDriver driver;
    Host host;
    QVERIFY(host.show());
    QSignalSpy login(KORUserHandler::Obj(), &KORUserHandler::popupLoginViewSignal);
    QSignalSpy clicked(host.avatar(), &KORLabel::clicked);

    QTest::mousePress(host.avatar(), Qt::LeftButton);
    QTest::mouseRelease(host.avatar(), Qt::LeftButton, {}, QPoint(host.avatar()->width() + 30, 5));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(login.count(), 1);
    QCOMPARE(login.first().at(1).toInt(), 0);

    // A release without a press on the label is no click.
    QTest::mouseRelease(host.avatar(), Qt::LeftButton);
    QTest::mouseClick(host.avatar(), Qt::RightButton);
    QCOMPARE(clicked.count(), 1);

    host.name()->click();
    QCOMPARE(login.count(), 2);
    QCOMPARE(driver.seen.size(), 2);
    QCOMPARE(m_log->count(reportLine(QStringLiteral("首页-未登录点击头像-登录"), QStringLiteral("2.6.1"))), 2);
    QVERIFY(!host.popup()->isVisible());

    signIn(QStringLiteral("小明"), kPhone);
    host.name()->click();
    QVERIFY(host.popup()->isVisible());
    host.popup()->hide();
    QVERIFY(host.openPopup());
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(login.count(), 2);
    QCOMPARE(driver.seen.size(), 2);
    QCOMPARE(m_log->count(reportLine(QStringLiteral("首页-已登录点击头像-查看信息"), QStringLiteral("2.6"))), 2);
}

void TestUserWidget::placement_data()
{
    QTest::addColumn<QString>("where");
    for (const char *where : {"middle", "left", "right", "top", "bottom"})
        QTest::newRow(where) << QString::fromLatin1(where);
}

// Centred under the avatar and overlapping it by twice the shadow margin;
// pushed back inside the available area at the left, right and bottom, with
// at most the shadow margin beyond it.
void TestUserWidget::placement()
{
    QFETCH(QString, where);
    Host host;
    const QRect avail = host.window.screen()->availableGeometry();
    const QSize hostSize = host.window.size();
    QPoint at = avail.center() - QPoint(hostSize.width() / 2, hostSize.height() / 2);
    if (where == QLatin1String("left"))
        at.setX(avail.left());
    else if (where == QLatin1String("right"))
        at.setX(avail.right() - 31); // the avatar, at the host's left, ends at the edge
    else if (where == QLatin1String("top"))
        at.setY(avail.top());
    else if (where == QLatin1String("bottom"))
        at.setY(avail.bottom() - hostSize.height() + 1);
    QVERIFY(host.show(at));
    signIn(QStringLiteral("小明"), kPhone);
    QVERIFY(host.openPopup());

    KORLabel *avatar = host.avatar();
    const QRect anchor(avatar->mapToGlobal(QPoint(0, 0)), avatar->size());
    const QRect popup = host.popup()->geometry();
    QCOMPARE(popup.height(), 100);
    const int centredX = anchor.left() + (anchor.width() - popup.width()) / 2;
    const int belowY = anchor.top() + anchor.height() - 2 * kShadow;
    if (where == QLatin1String("left")) {
        QCOMPARE(popup.left(), avail.left() - kShadow);
    } else if (where == QLatin1String("right")) {
        QCOMPARE(popup.left(), avail.right() - popup.width() + kShadow);
    } else {
        QCOMPARE(popup.left(), centredX);
    }
    if (where == QLatin1String("bottom")) {
        QVERIFY(belowY > avail.bottom() - popup.height() + kShadow);
        QCOMPARE(popup.top(), avail.bottom() - popup.height() + kShadow);
    } else {
        QCOMPARE(popup.top(), belowY);
    }
}

// The popup opens under its anchor wherever that sits in its parent.
void TestUserWidget::placementUnderAnOffsetAnchor()
{
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.resize(300, 120);
    auto *anchor = new QLabel(&window);
    anchor->setGeometry(150, 40, 32, 32);
    PopupUserInfo popup(anchor, &window);
    window.move(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    const QPoint g = anchor->mapToGlobal(QPoint(0, 0));
    QCOMPARE(popup.pos(), QPoint(g.x() + (32 - popup.width()) / 2, g.y() + 32 - 2 * kShadow));
}

void TestUserWidget::deactivationHides()
{
    Host host;
    QVERIFY(host.show());
    signIn(QStringLiteral("小明"), kPhone);
    QVERIFY(host.openPopup());

    QWidget other;
    other.resize(200, 100);
    other.move(700, 100);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    other.activateWindow();
    QTRY_VERIFY(!host.popup()->isVisible());
    QVERIFY(KORUser::Obj()->isLogin);

    // And it opens again on the next click.
    host.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host.window));
    QVERIFY(host.openPopup());
}

// The home page and personal centre buttons hide the popup before their
// request goes out, and each of the three reports its click.
void TestUserWidget::buttons()
{
    ModalDriver driver;
    CapdeckTest::UrlCatcher catcher;
    Host host;
    QVERIFY(host.show());
    signIn(QStringLiteral("小明"), kPhone);
    auto *popup = host.popup();
    QSignalSpy centre(KORUserHandler::Obj(), &KORUserHandler::popupPersonalCentreSignal);
    bool visibleAtRequest = true;
    connect(popup, &PopupUserInfo::openPersonalCentreSignal, this, [&] { visibleAtRequest = popup->isVisible(); });

    QVERIFY(host.openPopup());
    QTest::mouseClick(host.inPopup<QPushButton>("home_page_btn"), Qt::LeftButton);
    QVERIFY(!popup->isVisible());
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(API::URL_HOME_PAGE)});

    QVERIFY(host.openPopup());
    QTest::mouseClick(host.inPopup<QPushButton>("personal_centre_btn"), Qt::LeftButton);
    QVERIFY(!visibleAtRequest);
    QCOMPARE(centre.count(), 1);
    QCOMPARE(centre.first().at(0).toInt(), 0);
    QTRY_VERIFY(driver.sawWindowOf("KORPersonalCentre"));

    driver.queue(ModalDriver::clickButton(QStringLiteral("取消")));
    QVERIFY(host.openPopup());
    QTest::mouseClick(host.inPopup<QPushButton>("logout_btn"), Qt::LeftButton);

    QCOMPARE(m_log->count(reportLine(QStringLiteral("头像-访问官网"), QStringLiteral("10.2"))), 1);
    QCOMPARE(m_log->count(reportLine(QStringLiteral("头像-个人中心"), QStringLiteral("10.1"))), 1);
    QCOMPARE(m_log->count(reportLine(QStringLiteral("头像-注销登录"), QStringLiteral("10.3"))), 1);
}

void TestUserWidget::pictureAndNameActAsPersonalCentre_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("picture") << QStringLiteral("head_portrait_lb");
    QTest::newRow("nickname") << QStringLiteral("nick_name_lb");
}

// A left press on either acts as the personal centre button while the popup
// shows; one that reaches it hidden only logs.
void TestUserWidget::pictureAndNameActAsPersonalCentre()
{
    QFETCH(QString, label);
    ModalDriver driver;
    Host host;
    QVERIFY(host.show());
    signIn(QStringLiteral("小明"), kPhone);
    auto *target = host.popup()->findChild<QLabel *>(label);
    QVERIFY(target);
    QSignalSpy centre(KORUserHandler::Obj(), &KORUserHandler::popupPersonalCentreSignal);

    QVERIFY(host.openPopup());
    QTest::mousePress(target, Qt::RightButton);
    QCOMPARE(centre.count(), 0);
    QVERIFY(host.popup()->isVisible());
    QTest::mousePress(target, Qt::LeftButton);
    QCOMPARE(centre.count(), 1);
    QCOMPARE(centre.first().at(0).toInt(), 0);
    QVERIFY(!host.popup()->isVisible());
    QTRY_VERIFY(driver.sawWindowOf("KORPersonalCentre"));
    QCOMPARE(m_log->count(reportLine(QStringLiteral("头像-个人中心"), QStringLiteral("10.1"))), 1);

    WidgetTest::press(target, QPoint(5, 5));
    QCOMPARE(centre.count(), 1);
    QCOMPARE(m_log->count(QStringLiteral("PopupUserInfo::eventFilter hack!!! 未打点击收到点击事件")), 1);
}

// Sign-out hides the popup first, then asks; a refused question keeps the
// user signed in with the popup closed, OK signs out.
void TestUserWidget::signOutAsksFirst()
{
    ModalDriver driver;
    Host host;
    QVERIFY(host.show());
    signIn(QStringLiteral("小明"), kPhone);
    auto *popup = host.popup();
    bool popupShownAtQuestion = true;
    const ModalDriver::Answer refuse = ModalDriver::clickButton(QStringLiteral("取消"));
    driver.queue([&](QWidget *modal) {
        popupShownAtQuestion = popup->isVisible();
        refuse(modal);
    });

    QVERIFY(host.openPopup());
    QTest::mouseClick(host.inPopup<QPushButton>("logout_btn"), Qt::LeftButton);
    QCOMPARE(driver.seen.size(), 1);
    QVERIFY(driver.sawText(QStringLiteral("您确定要退出该账号吗？")));
    QVERIFY(!popupShownAtQuestion);
    QVERIFY(KORUser::Obj()->isLogin);
    QVERIFY(!popup->isVisible());
    QCOMPARE(host.name()->text(), QStringLiteral("小明"));

    QSignalSpy logout(KORUserHandler::Obj(), &KORUserHandler::logoutSignal);
    driver.queue(ModalDriver::clickButton(QStringLiteral("确定")));
    QVERIFY(host.openPopup());
    QTest::mouseClick(host.inPopup<QPushButton>("logout_btn"), Qt::LeftButton);
    QCOMPARE(driver.seen.size(), 2);
    QCOMPARE(logout.count(), 1);
    QVERIFY(!KORUser::Obj()->isLogin);
    QCOMPARE(host.name()->text(), QStringLiteral("登录"));
}

void TestUserWidget::dragDoesNotMove()
{
    Host host;
    QVERIFY(host.show());
    signIn(QStringLiteral("小明"), kPhone);
    QVERIFY(host.openPopup());
    auto *popup = host.popup();
    const QPoint before = popup->pos();
    // Along the top edge, where a draggable frame has its strip.
    const QPoint start(popup->width() / 2, 10);
    WidgetTest::press(popup, start);
    WidgetTest::dragTo(popup, popup->mapToGlobal(start) + QPoint(120, 60));
    WidgetTest::release(popup, popup->mapToGlobal(start) + QPoint(120, 60));
    QCOMPARE(popup->pos(), before);
    QVERIFY(popup->isVisible());
}

CAPDECK_TEST_MAIN_APP(TestUserWidget, VovizodiApp)
#include "tst_userwidget.moc"
