// The notice dialogs that lead to web pages: the hint with its action button,
// the about box with its two links and the account card; their pictures ship
// in the bundle.

#include "dialogtesthelpers.h"
#include "logcapture.h"
#include "testmain.h"
#include "testpaths.h"
#include "urlcatcher.h"

#include "core/api.h"
#include "core/korinfo.h"
#include "widgets/aboutvovizodimacdialog.h"
#include "widgets/hintdialog.h"
#include "widgets/korwechataccountswidget.h"

#include <QDir>
#include <QDesktopServices>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <memory>

using DialogTest::execWith;

class TstNoticeDialogs : public QObject
{
    Q_OBJECT

    CapdeckTest::UrlCatcher catcher;
    std::unique_ptr<CapdeckTest::LogCapture> log;

private slots:
    void initTestCase()
    {
        // The dialogs' pictures are named relative to Contents, the
        // program's working folder.
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        log = std::make_unique<CapdeckTest::LogCapture>();
        QVERIFY(!API::URL_QQ_HELP.isEmpty());
    }

    void cleanupTestCase()
    {
        const QStringList failed = log->failedPictures();
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QLatin1Char('\n'))));
    }

    void init() { catcher.urls.clear(); }

    void hintButton_data()
    {
        QTest::addColumn<QString>("buttonText");
        QTest::addColumn<bool>("withAction");
        QTest::addColumn<bool>("opensHelp");
        QTest::newRow("default action") << QStringLiteral("联系客服") << false << true;
        QTest::newRow("own action") << QStringLiteral("确定") << true << false;
        QTest::newRow("no button") << QString() << true << false;
    }
    void hintButton()
    {
        QFETCH(QString, buttonText);
        QFETCH(bool, withAction);
        QFETCH(bool, opensHelp);

        QWidget owner;
        owner.setGeometry(200, 150, 700, 500);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));

        HintDialog hint(&owner);
        int actionRuns = 0;
        std::function<void()> action;
        if (withAction)
            action = [&] {
                ++actionRuns;
                hint.close();
            };
        hint.setShowInfo(QStringLiteral("直播已结束"), buttonText, action);
        QVERIFY(hint.isVisible());
        QCOMPARE(hint.findChild<QLabel *>(QStringLiteral("msgLabel"))->text(), QStringLiteral("直播已结束"));
        // Centred on the owner.
        QTRY_COMPARE(hint.frameGeometry().center(), owner.frameGeometry().center());

        auto *button = hint.findChild<QPushButton *>(QStringLiteral("operateButton"));
        auto *close = hint.findChild<QToolButton *>(QStringLiteral("closeButton"));
        QVERIFY(button && close);
        QCOMPARE(button->isVisibleTo(&hint), !buttonText.isEmpty());

        const int result = execWith(hint, [&] {
            if (button->isVisible()) {
                QCOMPARE(button->text(), buttonText);
                QTest::mouseClick(button, Qt::LeftButton);
            } else {
                // Only the close button is left to dismiss the hint.
                QTest::mouseClick(close, Qt::LeftButton);
            }
        });
        QCOMPARE(result, 0);
        QVERIFY(!hint.isVisible());
        QCOMPARE(actionRuns, withAction && !buttonText.isEmpty() ? 1 : 0);
        QCOMPARE(catcher.urls, opensHelp ? QList<QUrl>{QUrl(API::URL_QQ_HELP)} : QList<QUrl>{});
    }

    void aboutLinks_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("press");
        QTest::addColumn<QString>("opened");
        const int left = Qt::LeftButton;
        const int right = Qt::RightButton;
        QTest::newRow("agreement, left press") << "labelUserAgreement" << left << true << API::URL_USER_AGREEMENT;
        QTest::newRow("home page, left press") << "labelHomePage" << left << true << API::URL_HOME_PAGE;
        QTest::newRow("home page, right press") << "labelHomePage" << right << true << QString();
        QTest::newRow("agreement, release only") << "labelUserAgreement" << left << false << QString();
        QTest::newRow("version, left press") << "labelVersion" << left << true << QString();
        QTest::newRow("icon, left press") << "labelIcon" << left << true << QString();
    }
    void aboutLinks()
    {
        QFETCH(QString, label);
        QFETCH(int, button);
        QFETCH(bool, press);
        QFETCH(QString, opened);

        AboutVovizodiMacDialog about(nullptr);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto *target = about.findChild<QLabel *>(label);
        QVERIFY(target);
        const auto mouseButton = Qt::MouseButton(button);
        if (press)
            QTest::mousePress(target, mouseButton);
        QTest::mouseRelease(target, mouseButton);
        QCOMPARE(catcher.urls, opened.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(opened)});
    }

    void titlesFollowDisplayName()
    {
        const QString saved = KORInfo::DISPLAY_APPNAME;
        const QString savedVersion = KORInfo::PINDO_VERSION;
        KORInfo::DISPLAY_APPNAME = QStringLiteral("录屏测试");
        KORInfo::PINDO_VERSION = QStringLiteral("9.8.7");

        AboutVovizodiMacDialog about(nullptr);
        QCOMPARE(about.windowTitle(), QStringLiteral("关于录屏测试"));
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("labelProduceName"))->text(), QStringLiteral("录屏测试"));
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("labelVersion"))->text(), QStringLiteral("版本：V9.8.7"));
        QVERIFY(about.windowFlags().testFlag(Qt::Tool));

        KORWeChatAccountsWidget card(nullptr);
        QCOMPARE(card.windowTitle(), QStringLiteral("录屏测试公众号"));
        QVERIFY(card.windowFlags().testFlag(Qt::Tool));
        // The frame is sized around the card's content: 326 x 213 below the strip.
        QCOMPARE(card.width(), 326);
        QVERIFY(card.height() > 213);

        KORInfo::DISPLAY_APPNAME = saved;
        KORInfo::PINDO_VERSION = savedVersion;
    }

    // The pictures the dialogs read relative to the bundle's Contents folder.
    void picturesShipped_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::newRow("hint close") << "topBarresources/topBar/exit.png" << QSize(14, 14);
        QTest::newRow("tip icon") << "vovizodi/icon/try_tip.png" << QSize(14, 14);
        QTest::newRow("account code") << "vovizodi/image/wechat_tkrdvow.png" << QSize(126, 126);
        QTest::newRow("about icon") << "vovizodi/about/icon_128x128.png" << QSize(128, 128);
        QTest::newRow("left arrow") << "vovizodi/guidemap/left.png" << QSize(48, 48);
        QTest::newRow("right arrow") << "vovizodi/guidemap/right.png" << QSize(48, 48);
    }
    void picturesShipped()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QImageReader reader(CapdeckTest::bundleDir() + QStringLiteral("/resources/") + file);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.fileName() + ": " + reader.errorString()));
        QCOMPARE(image.size(), size);
        QVERIFY(image.hasAlphaChannel());
    }
};

CAPDECK_TEST_MAIN(TstNoticeDialogs)
#include "tst_noticedialogs.moc"
