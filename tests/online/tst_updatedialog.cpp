// The new-version dialog: its answers after the modal run for each way of
// ending it, the change notes' form, and the details link against the fake
// service server (the address it names, or the home page).

#include "logcapture.h"
#include "testmain.h"
#include "testpaths.h"
#include "urlcatcher.h"

#include "serviceserver/fakeserviceserver.h"

#include "core/api.h"
#include "core/korinfo.h"
#include "online/updatedialog.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <memory>

Q_DECLARE_METATYPE(CapdeckFake::Reply)

using CapdeckFake::Reply;
using CapdeckFake::ServiceServer;

namespace {

enum Ending { UpdateButton, CloseButton, ProgramClose, EscapeKey };

QPushButton *button(UpdateDialog &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

} // namespace

class TestUpdateDialog : public QObject
{
    Q_OBJECT

private:
    ServiceServer m_server;
    std::unique_ptr<CapdeckTest::LogCapture> log;

private slots:
    void initTestCase()
    {
        // The dialogs' pictures are named relative to Contents, the
        // program's working folder.
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        log = std::make_unique<CapdeckTest::LogCapture>();
        QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
        m_server.exportServiceBase();
        API::loadDefaults();
    }

    void cleanupTestCase()
    {
        const QStringList failed = log->failedPictures();
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QLatin1Char('\n'))));
    }

    void answers_data()
    {
        QTest::addColumn<int>("important");
        QTest::addColumn<int>("ending");
        QTest::addColumn<bool>("detailsShown");
        QTest::addColumn<bool>("needUpdate");
        QTest::addColumn<bool>("needExitApp");

        QTest::newRow("mandatory, update") << 1 << int(UpdateButton) << false << true << false;
        QTest::newRow("mandatory, close button") << 1 << int(CloseButton) << false << false << true;
        QTest::newRow("mandatory, closed by the program") << 1 << int(ProgramClose) << false << false << true;
        QTest::newRow("optional, update") << 0 << int(UpdateButton) << true << true << false;
        QTest::newRow("optional, close button") << 0 << int(CloseButton) << true << false << false;
        QTest::newRow("two is not mandatory") << 2 << int(CloseButton) << true << false << false;
        // Esc is ignored: the dialog is then closed by its button.
        QTest::newRow("mandatory, Esc then close") << 1 << int(EscapeKey) << false << false << true;
    }
    void answers()
    {
        QFETCH(int, important);
        QFETCH(int, ending);
        QFETCH(bool, detailsShown);
        QFETCH(bool, needUpdate);
        QFETCH(bool, needExitApp);

        UpdateDialog dialog(QStringLiteral("2.4.0"), QStringLiteral("Faster"), important);
        bool stillOpenAfterEsc = false;
        QTimer::singleShot(0, &dialog, [&] {
            QVERIFY(dialog.isVisible());
            QCOMPARE(button(dialog, "check_btn")->isVisible(), detailsShown);
            QVERIFY(!button(dialog, "min_btn")->isVisible());
            switch (ending) {
            case UpdateButton:
                QTest::mouseClick(button(dialog, "update_btn"), Qt::LeftButton);
                break;
            case CloseButton:
                QTest::mouseClick(button(dialog, "close_btn"), Qt::LeftButton);
                break;
            case ProgramClose:
                dialog.close();
                break;
            case EscapeKey:
                QTest::keyClick(&dialog, Qt::Key_Escape);
                stillOpenAfterEsc = dialog.isVisible();
                QTest::mouseClick(button(dialog, "close_btn"), Qt::LeftButton);
                break;
            }
        });
        // Ends the run if a click did not: the test then fails on the answers.
        QTimer::singleShot(10000, &dialog, [&] { dialog.done(0); });
        dialog.exec();
        if (ending == EscapeKey)
            QVERIFY(stillOpenAfterEsc);
        QCOMPARE(dialog.needUpdate(), needUpdate);
        QCOMPARE(dialog.needExitApp(), needExitApp);
    }

    void changeNotes()
    {
        UpdateDialog dialog(QStringLiteral("2.4.0"), QStringLiteral("\n\nFaster start\nNew tools\n\n"), 0);
        const auto *notes = dialog.findChild<QTextEdit *>(QStringLiteral("msg_label"));
        QVERIFY(notes && notes->isReadOnly());
        QCOMPARE(notes->toPlainText(), QStringLiteral("Faster start\nNew tools"));
        int paragraphs = 0;
        for (QTextBlock block = notes->document()->begin(); block.isValid(); block = block.next(), ++paragraphs) {
            QCOMPARE(block.blockFormat().bottomMargin(), 18.0);
            QCOMPARE(block.blockFormat().lineHeightType(), int(QTextBlockFormat::LineDistanceHeight));
            QCOMPARE(block.blockFormat().lineHeight(), 2.0);
        }
        QCOMPARE(paragraphs, 2);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("title_label"))->text(),
                 QStringLiteral("新版本：2.4.0 更新说明"));

        // Rich text is taken as such.
        dialog.setUpdateMessage(QStringLiteral("2.5.0"), QStringLiteral("<p>One</p><p>Two</p>"), false);
        QCOMPARE(notes->toPlainText(), QStringLiteral("One\nTwo"));
        QCOMPARE(notes->document()->lastBlock().blockFormat().bottomMargin(), 18.0);

        UpdateDialog empty(QStringLiteral("2.4.0"), QString(), 0);
        const auto *none = empty.findChild<QTextEdit *>(QStringLiteral("msg_label"));
        QVERIFY(none->toPlainText().isEmpty());
        QCOMPARE(none->document()->begin().blockFormat().bottomMargin(), 0.0);
    }

    void details_data()
    {
        QTest::addColumn<bool>("embedded");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("opened"); // "details" or "home"
        QTest::addColumn<QString>("appName");

        const Reply named = Reply::json({{"data", "https://pages.capdeck.invalid/notes/2.4.0"}});
        QTest::newRow("details address") << false << named << "details" << "tolvo_vovizodi";
        QTest::newRow("embedded edition's name") << true << named << "details" << "tolvo";
        QTest::newRow("no data member") << false << Reply::json({{"code", 0}}) << "home" << "tolvo_vovizodi";
        QTest::newRow("empty body") << false << Reply::text("") << "home" << "tolvo_vovizodi";
        QTest::newRow("no answer") << false << Reply::never() << "home" << "tolvo_vovizodi";
    }
    void details()
    {
        QFETCH(bool, embedded);
        QFETCH(Reply, reply);
        QFETCH(QString, opened);
        QFETCH(QString, appName);

        CapdeckTest::UrlCatcher catcher;
        const QString path = QUrl(API::URL_UPDATE_LINK).path();
        m_server.clearReplies();
        m_server.clearRequests();
        m_server.setReply(path, reply);
        qputenv("CAPDECK_NETWORK_TIMEOUT_MS", "1500");
        KORInfo::IS_TOLVO = embedded;

        UpdateDialog dialog(QStringLiteral("2.4.0"), QStringLiteral("Faster"), 0);
        dialog.show();
        QTest::mouseClick(button(dialog, "check_btn"), Qt::LeftButton);
        KORInfo::IS_TOLVO = false;
        qunsetenv("CAPDECK_NETWORK_TIMEOUT_MS");

        QCOMPARE(m_server.requestCount(path), 1);
        QCOMPARE(m_server.lastRequest().queryValue(QStringLiteral("appName")), appName);
        QCOMPARE(m_server.lastRequest().queryValue(QStringLiteral("version")), QStringLiteral("2.4.0"));
        QCOMPARE(catcher.urls.size(), 1);
        const QString expected = opened == QLatin1String("details")
                                     ? QStringLiteral("https://pages.capdeck.invalid/notes/2.4.0")
                                     : API::URL_HOME_PAGE;
        QCOMPARE(catcher.urls.first(), QUrl(expected));
        // The dialog stays, its answers untouched.
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.needUpdate());
        QVERIFY(!dialog.needExitApp());
    }
};

CAPDECK_TEST_MAIN(TestUpdateDialog)
#include "tst_updatedialog.moc"
