// The head bar's account entry: what it shows signed out and signed in, the
// red dot's rule, and where a click on the avatar or the name leads.

#include "../mainwindow/modaldriver.h"
#include "testmain.h"
#include "testpaths.h"

#include "account/koruser.h"
#include "account/koruserhandler.h"
#include "account/userwidget.h"
#include "core/korglobalvariant.h"
#include "widgets/korlabel.h"

#include <QDir>
#include <QLabel>
#include <QPicture>
#include <QPushButton>
#include <QSignalSpy>

namespace {
void signIn(const QString &nickName, const QString &phone)
{
    KORUser *user = KORUser::Obj();
    user->isLogin = true;
    user->bid = QStringLiteral("100200");
    user->nickName = nickName;
    user->phone = phone;
    emit user->dataChanged();
}

void signOut()
{
    KORUser *user = KORUser::Obj();
    user->isLogin = false;
    user->bid.clear();
    user->nickName.clear();
    user->phone.clear();
    emit user->dataChanged();
}
} // namespace

class TestUserWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir())); }

    void cleanup()
    {
        signOut();
        KORGlobalVariant::Obj()->setShowRedDotFlag(false);
    }

    void signedOutAndIn()
    {
        UserWidget widget(nullptr);
        auto *name = widget.findChild<QPushButton *>(QStringLiteral("nickName_btn"));
        auto *avatar = widget.findChild<KORLabel *>(QStringLiteral("headPix_lb"));
        QVERIFY(name && avatar);
        QCOMPARE(name->text(), QStringLiteral("登录"));
        QCOMPARE(avatar->toolTip(), QStringLiteral("登录"));
        // The default avatar file of the bundle, drawn as it is.
        QCOMPARE(avatar->picture().boundingRect(), QRect(0, 0, 32, 32));

        signIn(QStringLiteral("小明"), QStringLiteral("13800000000"));
        QCOMPARE(name->text(), QStringLiteral("小明"));
        QVERIFY(avatar->toolTip().isEmpty());
        QCOMPARE(avatar->picture().boundingRect(), QRect(0, 0, 32, 32));

        // A name wider than 70 px ends in an ellipsis; the model stays whole.
        const QString longName = QStringLiteral("一个非常非常长的用户昵称");
        signIn(longName, QStringLiteral("13800000000"));
        QVERIFY(name->text().endsWith(QChar(0x2026)));
        QVERIFY(name->text().size() < longName.size());
        QCOMPARE(KORUser::Obj()->nickName, longName);

        signOut();
        QCOMPARE(name->text(), QStringLiteral("登录"));
    }

    void redDot_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("shown");
        QTest::newRow("signed out, flag set") << false << "" << true << false;
        QTest::newRow("no phone, flag off") << true << "" << false << true;
        QTest::newRow("phone, flag off") << true << "13800000000" << false << false;
        QTest::newRow("phone, flag set") << true << "13800000000" << true << true;
    }

    void redDot()
    {
        QFETCH(bool, signedIn);
        QFETCH(QString, phone);
        QFETCH(bool, flag);
        QFETCH(bool, shown);
        UserWidget widget(nullptr);
        widget.show();
        auto *dot = widget.findChild<QLabel *>(QStringLiteral("redDot"));
        QVERIFY(dot);
        if (signedIn)
            signIn(QStringLiteral("小明"), phone);
        KORGlobalVariant::Obj()->setShowRedDotFlag(flag);
        QCOMPARE(dot->isVisible(), shown);
    }

    // Signed out, the avatar (a press on it, released anywhere) and the name
    // open the login window (closed here at once); signed in, neither does.
    void clicks()
    {
        ModalDriver driver;
        UserWidget widget(nullptr);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        auto *name = widget.findChild<QPushButton *>(QStringLiteral("nickName_btn"));
        auto *avatar = widget.findChild<KORLabel *>(QStringLiteral("headPix_lb"));
        QSignalSpy login(KORUserHandler::Obj(), &KORUserHandler::popupLoginViewSignal);
        QSignalSpy clicked(avatar, &KORLabel::clicked);

        QTest::mousePress(avatar, Qt::LeftButton);
        QTest::mouseRelease(avatar, Qt::LeftButton, {}, QPoint(avatar->width() + 30, 5));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(login.count(), 1);
        QCOMPARE(login.first().at(1).toInt(), 0);

        // A release without a press on the label is no click.
        QTest::mouseRelease(avatar, Qt::LeftButton);
        QTest::mouseClick(avatar, Qt::RightButton);
        QCOMPARE(clicked.count(), 1);

        name->click();
        QCOMPARE(login.count(), 2);
        QCOMPARE(driver.seen.size(), 2);

        signIn(QStringLiteral("小明"), QStringLiteral("13800000000"));
        name->click();
        QTest::mouseClick(avatar, Qt::LeftButton);
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(login.count(), 2);
        QCOMPARE(driver.seen.size(), 2);
    }
};

CAPDECK_TEST_MAIN(TestUserWidget)
#include "tst_userwidget.moc"
