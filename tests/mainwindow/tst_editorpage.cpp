// The companion editor and converter pages with the application object: the
// companion programs are never installed here, so the button reads "立即下载"
// and it, the background and the information picture all open the program's
// web page; the editor page's button is a reported click; in the embedded mode
// the editor goes to the host instead.
#include "testmain.h"
#include "testpaths.h"
#include "urlcatcher.h"

#include "core/api.h"
#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "main/vovizodiapp.h"
#include "mainwindow/editorpage.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrl>

namespace {

QStringList g_logLines;
QtMessageHandler g_previousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_logLines.append(message);
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

class TestEditorPage : public QObject
{
    Q_OBJECT

    CapdeckTest::UrlCatcher catcher;

private slots:
    void initTestCase()
    {
        QVERIFY(VovizodiApp::current());
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        API::loadDefaults();
        KORInfo::APP_LANGUAGE = QStringLiteral("zh_CN");
        g_previousHandler = qInstallMessageHandler(captureMessage);
    }
    void cleanupTestCase()
    {
        qInstallMessageHandler(g_previousHandler);
    }
    void init()
    {
        catcher.urls.clear();
        g_logLines.clear();
        KORInfo::IS_TOLVO = false;
    }

    void everyClickOpensTheWebPage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("homepage");
        QTest::addColumn<QString>("background");
        QTest::newRow("editor") << 0 << API::URL_TOLVO_EDITOR_HOMEPAGE << "editor/background.png";
        QTest::newRow("converter") << 1 << API::URL_TOLVO_FACTORY_HOMEPAGE << "editor/factory_background.png";
    }
    void everyClickOpensTheWebPage()
    {
        QFETCH(int, type);
        QFETCH(QString, homepage);
        QFETCH(QString, background);
        QVERIFY(!homepage.isEmpty());

        EditorPage page(type);
        QCOMPARE(page.pageType(), EditorPage::PageType(type));
        auto *button = page.findChild<QPushButton *>("button_download");
        auto *backgroundLabel = page.findChild<QLabel *>("label_background");
        auto *guide = page.findChild<QLabel *>("label_guide");
        QVERIFY(button && backgroundLabel && guide);
        QVERIFY(backgroundLabel->styleSheet().contains(background));
        QVERIFY(QFile::exists(QStringLiteral("resources/vovizodi/") + background));
        QVERIFY(QFile::exists(QStringLiteral("resources/vovizodi/editor/info.png")));

        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(page.installLocation().isEmpty());
        QCOMPARE(button->text(), QStringLiteral("立即下载"));

        const QUrl expected(homepage + QStringLiteral("/?lang=zh_CN"));
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(backgroundLabel, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseClick(guide, Qt::LeftButton);
        QCOMPARE(catcher.urls, (QList<QUrl>{expected, expected, expected}));

        // Only the editor's button click is a usage report.
        const QString report = QStringLiteral("VovizodiApp::onReportEventWidgetClicked 剪辑-立即打开 5.2");
        QCOMPARE(int(g_logLines.count(report)), type == 0 ? 1 : 0);
    }

    void embeddedEditorGoesToTheHost()
    {
        KORInfo::IS_TOLVO = true;
        QSignalSpy events(GlobalSignal::g, &GlobalSignal::sendDataEvent);
        EditorPage editor(EditorPage::VideoEditor);
        EditorPage converter(EditorPage::FormatConverter);
        editor.show();
        converter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&converter));

        editor.downloadButton()->click();
        QCOMPARE(events.count(), 1);
        QCOMPARE(events.at(0).at(0).toString(), QStringLiteral("open_editor"));
        QVERIFY(catcher.urls.isEmpty());

        converter.downloadButton()->click();
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(API::URL_TOLVO_FACTORY_HOMEPAGE + QStringLiteral("/?lang=zh_CN"))});
        QCOMPARE(events.count(), 1);
    }
};

int main(int argc, char **argv)
{
    CapdeckTest::setApplicationNames();
    VovizodiApp app(argc, argv);
    TestEditorPage tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_editorpage.moc"
