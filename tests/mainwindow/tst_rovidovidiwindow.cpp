// The main window on the stand-in engine: its one instance and the state
// after construction, first and later shows, the close policy, the tip
// bubble, the dock menu, the head-bar buttons and pages, and the order of its
// shut-down. Registered twice: the normal edition, and the embedded edition
// with this test playing the host application on the parent link
// (CAPDECK_TEST_EDITION=embedded).

#include "testmain.h"
#include "testpaths.h"
#include "urlcatcher.h"

#include "../recording/fakeengine.h"
#include "modaldriver.h"

#include "ui_rovidovidimainwindow.h"

#include "core/api.h"
#include "core/globalsignal.h"
#include "core/korglobalvariant.h"
#include "core/korinfo.h"
#include "core/modellocator.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "media/listwidgetpage.h"
#include "mainwindow/footbarwidget.h"
#include "mainwindow/rovidovidiwindow.h"
#include "mainwindow/vovizodiwidget.h"
#include "recording/obsvovizodi.h"
#include "recording/recordpreview.h"
#include "recording/statusthread.h"
#include "services/korgeometry.h"
#include "services/localsockethelper.h"
#include "settings/settingdialog.h"
#include "widgets/kordialog.h"
#include "widgets/korwarningdialog.h"
#include "widgets/transparenttipdialog.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QScopeGuard>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWindow>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

#include <xcb/xcb.h>

#include <functional>
#include <memory>
#include <utility>

namespace {

bool embeddedRun() { return qEnvironmentVariable("CAPDECK_TEST_EDITION") == QLatin1String("embedded"); }

QStringList actionTexts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *a : actions)
        texts << (a->isSeparator() ? QStringLiteral("|") : a->text());
    return texts;
}

// The host application's end of the parent link: decodes the framed,
// percent-encoded messages the recorder sends.
class HostPeer : public QObject
{
public:
    HostPeer() { clock.start(); }
    bool listen(const QString &name)
    {
        QLocalServer::removeServer(LocalSocketHelper::socketPath(name));
        connect(&server, &QLocalServer::newConnection, this, [this]() {
            socket = server.nextPendingConnection();
            connect(socket, &QLocalSocket::readyRead, this, [this]() {
                buffer += socket->readAll();
                int end;
                while ((end = buffer.indexOf("\n\t")) >= 0) {
                    messages << QUrl::fromPercentEncoding(buffer.left(end));
                    if (!arrivals.contains(messages.last()))
                        arrivals.insert(messages.last(), clock.elapsed());
                    buffer.remove(0, end + 2);
                }
            });
        });
        return server.listen(LocalSocketHelper::socketPath(name));
    }
    bool received(const QString &message) const { return messages.contains(message); }
    void clear()
    {
        messages.clear();
        arrivals.clear();
    }
    // When a message first arrived, on this peer's clock; -1 when it has not.
    qint64 arrivedAt(const QString &message) const { return arrivals.value(message, -1); }
    int count(const QString &prefix) const
    {
        int n = 0;
        for (const QString &m : messages)
            n += m.startsWith(prefix) ? 1 : 0;
        return n;
    }

    QLocalServer server;
    QPointer<QLocalSocket> socket;
    QByteArray buffer;
    QStringList messages;
    QHash<QString, qint64> arrivals;
    QElapsedTimer clock;
};

// Where a top-level widget is in the X server's stack of the root's children
// (0 = bottom); -1 when it is not there. No window manager runs on this test's
// display, so Qt's windows are the root's own children.
int stackIndex(QWidget *widget)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // Never makes a native window itself: that would put it on top.
    const WId id = widget->internalWinId();
    if (!x11 || !id)
        return -1;
    xcb_connection_t *c = x11->connection();
    xcb_flush(c);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree)
        return -1;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    int index = -1;
    for (int i = 0; i < count; ++i)
        if (children[i] == xcb_window_t(id))
            index = i;
    free(tree);
    return index;
}

// Puts the widget's X window on top of its siblings, as a click on it or
// another program could.
void raiseInServer(QWidget *widget)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    const quint32 above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(x11->connection(), xcb_window_t(widget->winId()), XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_flush(x11->connection());
}

bool shownAbove(QWidget *dialog, QWidget *window)
{
    const int d = stackIndex(dialog);
    return d >= 0 && d > stackIndex(window);
}

// Brings the window up; in the embedded edition the host does the showing.
void bringUp(RovidovidiWindow *window)
{
    window->onShowWindow();
    if (KORInfo::IS_TOLVO)
        window->showNormal();
}

} // namespace

class TestRovidovidiWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeEngine> fake;
    std::unique_ptr<HostPeer> host;
    RovidovidiWindow *window = nullptr;

private slots:
    void initTestCase();
    void oneInstanceAndItsState();
    void firstShowRunsOnce();
    void closePolicy();
    void tipBubbleHoldsAtFullStrength();
    void tipBubbleHoldsThenFades();
    void dockMenu();
    void digitsTest_data();
    void digitsTest();
    void headBarAndPages();
    void settingsButtonAndMask();
    void addressesOpened();
    void nothingToOpenWithIsSaid();
    void embeddedHostMessages();
    void embeddedCloseWhileRecording_data();
    void embeddedCloseWhileRecording();
    // Last: it closes the window.
    void shutDownOrder();
};

void TestRovidovidiWindow::initTestCase()
{
    fake = std::make_unique<FakeEngine>();
    QVERIFY2(fake->isLoaded(), qPrintable(fake->error()));
    QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
    const QString save = CapdeckTest::testDir() + QStringLiteral("/save");
    QVERIFY(QDir().mkpath(save));
    SettingStore::Obj()->setOption(QStringLiteral("saveRootPath"), save);
    SettingStore::Obj()->setOption(QStringLiteral("reciprocal"), false);
    KORInfo::IS_TOLVO = embeddedRun();
    if (KORInfo::IS_TOLVO) {
        KORInfo::SingleAppSeverName = QStringLiteral("capdeck-test-host");
        host = std::make_unique<HostPeer>();
        QVERIFY(host->listen(KORInfo::SingleAppSeverName));
        QVERIFY(VovizodiApp::current()->listen());
        QTRY_VERIFY(host->socket);
    }
    // Outputs to take the system sound from: a fresh user's source records it,
    // and without them the sound-driver tip would wait for an answer.
    fake->setText("obs_tolvo_list_output_audio_device", "{\"device\":[\"Default\",\"Speakers\"]}");
    window = RovidovidiWindow::getInstance();
    QVERIFY(window);
    window->recorder()->setDiskSpaceFunction([](const QString &) { return 100.0; });
}

void TestRovidovidiWindow::oneInstanceAndItsState()
{
    QCOMPARE(RovidovidiWindow::getInstance(), window);
    Ui::RovidovidiMainWindow *ui = window->form();
    QCOMPARE(window->objectName(), QStringLiteral("RovidovidiMainWindow"));
    QVERIFY(!window->isVisible());

    // Pages in the navigation column's order; the options page first.
    QCOMPARE(ui->widget_work->count(), 4);
    QCOMPARE(ui->widget_work->currentWidget(), static_cast<QWidget *>(window->optionsPage()));
    QCOMPARE(ui->widget_work->widget(1), static_cast<QWidget *>(window->fileListPage()));

    // The round pair does the work; the plain pair stays hidden.
    QVERIFY(ui->minBtn->isHidden());
    QVERIFY(ui->closeBtn->isHidden());
    QVERIFY(!ui->pushButtonMacMin->isHidden());
    QCOMPARE(ui->pushButtonMacMin->styleSheet(), ui->minBtn->styleSheet());
    QCOMPARE(ui->pushButtonMacClose->styleSheet(), ui->closeBtn->styleSheet());
    QVERIFY(ui->pushButtonMacClose->styleSheet().contains(QStringLiteral("close_norma.png")));
    QCOMPARE(ui->homeBtn->isHidden(), !KORInfo::IS_TOLVO);
    // The application object switched the message window off.
    QVERIFY(!KORGlobalVariant::Obj()->showMessageEntry);
    QVERIFY(ui->messageBtn->isHidden());
    QCOMPARE(window->currentMonitorId(), 0);
    QCOMPARE(window->dragRect(), QRectF(0, 0, window->width(), 65));

    // The menu bar exists with its menus but is not shown; no "消息" menu.
    QMenuBar *bar = window->menuBarForTest();
    QVERIFY(bar && bar->isHidden());
    QStringList titles;
    for (QAction *a : bar->actions())
        titles << a->text();
    QCOMPARE(titles, (QStringList{QString(), "帮助", "客服", "设置"}));
    QCOMPARE(actionTexts(window->helpMenuForTest()->actions()),
             (QStringList{"新手教程", "视频教程", "文字教程", "用户调研", "意见反馈", "微信公众号",
                          "&关于" + KORInfo::DISPLAY_APPNAME, "拓沃录屏屏幕录制引导"}));

    // The poller runs from construction on.
    QVERIFY(window->statusPoller() && window->statusPoller()->isRunning());
}

void TestRovidovidiWindow::firstShowRunsOnce()
{
    QSignalSpy events(GlobalSignal::g, &GlobalSignal::sendDataEvent);
    fake->clearCalls();
    // Without a signed-in user the launch's login step ends in the login
    // window (not in the embedded edition, whose host owns the login).
    ModalDriver launchLogin;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(events.contains(QVariantList{QStringLiteral("enter_record")}));
    if (!KORInfo::IS_TOLVO)
        QTRY_VERIFY_WITH_TIMEOUT(launchLogin.sawWindowOf("KORLoginRegister"), 30000);

    // Centred on the desktop (the available area's origin left out).
    const QRect available = window->screen()->availableGeometry();
    QCOMPARE(window->pos(), QPoint((available.width() - window->width()) / 2,
                                   (available.height() - window->height()) / 2));
    // The stored monitor was selected: the screen source made again.
    QVERIFY2(!fake->calls(QStringLiteral("obs_tolvo_resize_display")).isEmpty(),
             qPrintable(fake->calls().join(' ')));
    if (KORInfo::IS_TOLVO)
        QTRY_VERIFY(host->received(QStringLiteral("requestUserInfoData")));

    // Later shows repeat none of it but turn the preview's updates on again.
    QTest::qWait(300);
    window->hide();
    window->preview()->setUpdatesEnabled(false);
    events.clear();
    fake->clearCalls();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->preview()->updatesEnabled());
    QTest::qWait(300);
    QVERIFY(!events.contains(QVariantList{QStringLiteral("enter_record")}));
    QVERIFY(fake->calls(QStringLiteral("obs_tolvo_resize_display")).isEmpty());
    if (KORInfo::IS_TOLVO)
        QCOMPARE(host->count(QStringLiteral("requestUserInfoData")), 1);
}

void TestRovidovidiWindow::closePolicy()
{
    if (KORInfo::IS_TOLVO)
        QSKIP("the embedded close goes to the host (embeddedCloseWhileRecording)");
    window->onShowWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QSignalSpy closeApp(GlobalSignal::g, &GlobalSignal::closeAppSignal);

    // The window manager's close minimises.
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(window->windowHandle());
    QTRY_VERIFY(window->isMinimized());
    QVERIFY(window->isMinimizedByButton());
    QCOMPARE(closeApp.count(), 0);
    window->onShowWindow();
    QVERIFY(!window->isMinimizedByButton());
    QTRY_VERIFY(!window->isMinimized());

    // A close made by the program asks the application to quit; the window stays.
    QVERIFY(!static_cast<QWidget *>(window)->close());
    QCOMPARE(closeApp.count(), 1);
    QVERIFY(window->isVisible());

    // So does the close button.
    window->form()->pushButtonMacClose->click();
    QCOMPARE(closeApp.count(), 2);
}

namespace {
// The platform keeps the opacity in 1/255 steps.
bool atFullStrength(const TransparentTipDialog *tip) { return qAbs(tip->windowOpacity() - 0.9) < 0.01; }

// Brings the window up and shows a tip: the tip bubble when it is shown at
// full strength, else null.
TransparentTipDialog *showFreshTip(RovidovidiWindow *window)
{
    bringUp(window);
    TransparentTipDialog *tip = window->tipBubble();
    if (!QTest::qWaitForWindowExposed(window) || !tip)
        return nullptr;
    window->showTip(QStringLiteral("截图已保存"));
    return tip->isVisible() && atFullStrength(tip) ? tip : nullptr;
}
} // namespace

void TestRovidovidiWindow::tipBubbleHoldsAtFullStrength()
{
    TransparentTipDialog *tip = showFreshTip(window);
    QVERIFY(tip);
    // Timers never fire early: within the 2000 ms hold it is still at full
    // strength. A process that got back too late cannot tell.
    QElapsedTimer held;
    held.start();
    QTest::qWait(1000);
    const bool stillFull = atFullStrength(tip);
    if (held.elapsed() >= 1900)
        QSKIP(qPrintable(QStringLiteral("the hold was not checked: back after %1 ms of its 2000").arg(held.elapsed())));
    QVERIFY(stillFull);
}

void TestRovidovidiWindow::tipBubbleHoldsThenFades()
{
    TransparentTipDialog *tip = showFreshTip(window);
    QVERIFY(tip);
    const auto fullStrength = [tip]() { return atFullStrength(tip); };
    QTRY_VERIFY_WITH_TIMEOUT(!fullStrength(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(tip->windowOpacity() <= 0.01, 15000);
    QVERIFY(tip->isVisible());

    // A new tip restarts the hold at full strength.
    window->showTip(QStringLiteral("again"));
    QVERIFY(fullStrength());
    QTRY_VERIFY_WITH_TIMEOUT(tip->windowOpacity() <= 0.01, 15000);

    // Minimised: dropped, not queued.
    window->showMinimized();
    QTRY_VERIFY(window->isMinimized());
    window->showTip(QStringLiteral("dropped"));
    QVERIFY(tip->windowOpacity() <= 0.01);
    bringUp(window);
}

void TestRovidovidiWindow::dockMenu()
{
    bringUp(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    QMenu *menu = window->dockMenuForTest();
    QVERIFY(menu);

    KORDialog listed;
    listed.setWindowTitle(QStringLiteral("listed dialog"));
    KORDialog untitled;
    KORDialog unlisted;
    unlisted.setWindowTitle(QStringLiteral("drawing board"));
    unlisted.listedInDockMenu = false;
    KORDialog hidden;
    hidden.setWindowTitle(QStringLiteral("hidden dialog"));
    for (KORDialog *d : {&listed, &untitled, &unlisted})
        d->show();

    // Opening it twice gives the same entries, once.
    window->onDockMenuAboutToShow();
    window->onDockMenuAboutToShow();
    QStringList texts = actionTexts(menu->actions());
    QCOMPARE(texts.count(window->windowTitle()), 1);
    QCOMPARE(texts.count(QStringLiteral("listed dialog")), 1);
    QCOMPARE(texts.count(QStringLiteral("|")), 1);
    QVERIFY(!texts.contains(QStringLiteral("drawing board")));
    QVERIFY(!texts.contains(QStringLiteral("hidden dialog")));
    QCOMPARE(texts.mid(texts.indexOf(QStringLiteral("|"))),
             (QStringList{"|", "开始录制", "显示提词器", "开启标记", "显示主界面"}));
    QCOMPARE(texts.size(), 7);

    // The entry of a minimised dialog restores it.
    listed.showMinimized();
    QTRY_VERIFY(listed.isMinimized());
    window->onDockMenuAboutToShow();
    QAction *entry = nullptr;
    for (QAction *a : menu->actions())
        if (a->text() == QLatin1String("listed dialog"))
            entry = a;
    QVERIFY(entry);
    window->onDockMenuActionClicked(entry);
    QTRY_VERIFY(!listed.isMinimized());

    // While recording the first command reads "停止录制".
    GlobalSignal::g->setRecording(true);
    window->onDockMenuAboutToShow();
    GlobalSignal::g->setRecording(false);
    QVERIFY(actionTexts(menu->actions()).contains(QStringLiteral("停止录制")));
    window->onDockMenuAboutToShow();
    QVERIFY(actionTexts(menu->actions()).contains(QStringLiteral("开始录制")));
}

void TestRovidovidiWindow::digitsTest_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("digits");
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("digits") << "1920" << true;
    QTest::newRow("digits then letter") << "1920a" << false;
    QTest::newRow("sign") << "-1" << false;
    QTest::newRow("full-width digit") << QString::fromUtf8("１") << false;
}

void TestRovidovidiWindow::digitsTest()
{
    QFETCH(QString, text);
    QFETCH(bool, digits);
    QCOMPARE(RovidovidiWindow::isDigitStr(text), digits);
}

void TestRovidovidiWindow::headBarAndPages()
{
    Ui::RovidovidiMainWindow *ui = window->form();
    QLabel *messageDot = nullptr;
    for (QLabel *label : ui->widget_head_bar->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        if (label->styleSheet().contains(QLatin1String("#EF5050")))
            messageDot = label;
    QVERIFY(messageDot);

    // The message dot needs a visible message button.
    bringUp(window);
    QVERIFY(ui->messageBtn->isHidden());
    window->on_message_red_dot(true);
    QVERIFY(messageDot->isHidden());
    // With the button shown the dot follows the flag; an empty list hides the button.
    window->on_message_is_empty(false);
    QVERIFY(!ui->messageBtn->isHidden());
    window->on_message_red_dot(true);
    QVERIFY(!messageDot->isHidden());
    window->on_message_red_dot(false);
    QVERIFY(messageDot->isHidden());
    window->on_message_is_empty(true);
    QVERIFY(ui->messageBtn->isHidden());

    // The current page again changes nothing; another index switches.
    ui->widget_work->setCurrentIndex(0);
    window->onSelectedPageChanged(0);
    QCOMPARE(ui->widget_work->currentIndex(), 0);
    window->onSelectedPageChanged(1);
    QCOMPARE(ui->widget_work->currentIndex(), 1);
    window->onSelectedPageChanged(0);
}

void TestRovidovidiWindow::settingsButtonAndMask()
{
    bringUp(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(!window->isMinimized());
    SettingDialog *settings = window->settingsDialog();
    QVERIFY(settings);
    auto masks = [this]() {
        QList<QDialog *> found;
        for (QDialog *d : window->findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly))
            if (d->styleSheet() == QLatin1String("QDialog{background: #FFFFFF;}"))
                found << d;
        return found;
    };
    QCOMPARE(masks().size(), 1);
    QDialog *mask = masks().first();

    // The settings button, the options page's quality button and the
    // window's definition click all open the dialog with the mask over the
    // window, and the dialog over both, as the window's transient child, also
    // when the window was raised above them since their last show (no window
    // manager runs here to stack them).
    for (int way = 0; way < 3; ++way) {
        raiseInServer(window);
        QTRY_VERIFY2(stackIndex(window) > stackIndex(settings),
                     qPrintable(QString("window %1, settings %2").arg(stackIndex(window)).arg(stackIndex(settings))));
        if (way == 0)
            window->form()->settingBtn->click();
        else if (way == 1)
            window->optionsPage()->definitionBtn->click();
        else
            emit window->definition_click();
        QTRY_VERIFY(settings->isVisible());
        QVERIFY(mask->isVisible());
        QCOMPARE(mask->geometry(), window->geometry());
        QCOMPARE(settings->windowHandle()->transientParent(), window->windowHandle());
        QTRY_VERIFY(shownAbove(mask, window));
        QTRY_VERIFY(shownAbove(settings, mask));
        settings->hide();
        QTRY_VERIFY(!mask->isVisible());
    }

    // A dialog built without a parent and shown from the window is its
    // transient child too, above it.
    {
        KORWarningDialog warning(QString(), QStringLiteral("above"), QString(), nullptr, nullptr);
        warning.show();
        QTRY_VERIFY(warning.isVisible());
        warning.hide();
        raiseInServer(window);
        QTRY_VERIFY(stackIndex(window) > stackIndex(&warning));
        warning.showCenter(window);
        QTRY_VERIFY(warning.isVisible());
        QCOMPARE(warning.windowHandle()->transientParent(), window->windowHandle());
        QTRY_VERIFY(shownAbove(&warning, window));
    }

    // On a minimised window: the dialog without the mask.
    window->showMinimized();
    QTRY_VERIFY(window->isMinimized());
    window->onSettingBtnClick();
    QTRY_VERIFY(settings->isVisible());
    QVERIFY(!mask->isVisible());
    settings->hide();
    bringUp(window);
}

void TestRovidovidiWindow::addressesOpened()
{
    CapdeckTest::UrlCatcher catcher;
    Ui::RovidovidiMainWindow *ui = window->form();

    // The logo: the home page in the application's language.
    QTest::mouseClick(ui->logo_label, Qt::LeftButton);
    QTRY_COMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.last(),
             QUrl(QStringLiteral("%1?lang=%2").arg(API::URL_HOME_PAGE, KORInfo::APP_LANGUAGE)));

    // The service button, and the help menu's pages.
    ui->serviceBtn->click();
    QTRY_COMPARE(catcher.urls.size(), 2);
    QCOMPARE(catcher.urls.last(), QUrl(API::URL_QQ_HELP));
    const QList<QAction *> help = window->helpMenuForTest()->actions();
    help.at(1)->trigger();
    help.at(2)->trigger();
    QTRY_COMPARE(catcher.urls.size(), 4);
    QCOMPARE(catcher.urls.at(2), QUrl(API::URL_COURSE));
    QCOMPARE(catcher.urls.at(3), QUrl(API::URL_TOLVO_RECORD_DOCUMENT_COURSR));
}

// No xdg-open, no browser, no file manager (a PATH of an empty folder): the
// service button, a help page and showing a folder each say what could not
// be opened, in a warning over the window.
void TestRovidovidiWindow::nothingToOpenWithIsSaid()
{
    bringUp(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QString empty = CapdeckTest::testDir() + QStringLiteral("/no-programs");
    const QString folder = CapdeckTest::testDir() + QStringLiteral("/shown folder");
    QVERIFY(QDir().mkpath(empty) && QDir().mkpath(folder));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(empty));
    auto restore = qScopeGuard([&path] { qputenv("PATH", path); });

    Ui::RovidovidiMainWindow *ui = window->form();
    const QList<std::pair<std::function<void()>, QString>> ways{
        {[ui] { ui->serviceBtn->click(); }, QUrl(API::URL_QQ_HELP).host()},
        {[this] { window->helpMenuForTest()->actions().at(1)->trigger(); }, QUrl(API::URL_COURSE).host()},
        {[folder] { KOR::openFileOrDir(folder); }, folder},
    };
    for (const auto &way : ways) {
        ModalDriver driver;
        way.first();
        QTRY_COMPARE_WITH_TIMEOUT(driver.seen.size(), 1, 20000);
        QVERIFY2(driver.sawText(QStringLiteral("无法打开")), qPrintable(driver.seen.join("|")));
        QVERIFY2(driver.sawText(way.second), qPrintable(driver.seen.join("|") + " / " + way.second));
    }
}

void TestRovidovidiWindow::embeddedHostMessages()
{
    if (!KORInfo::IS_TOLVO)
        QSKIP("embedded edition only");
    window->onShowWindow();
    QTRY_VERIFY(host->received(QStringLiteral("message_showWindow")));
    window->onMinBtnClick();
    QTRY_VERIFY(host->received(QStringLiteral("message_minWindow")));
    QVERIFY(window->isMinimizedByButton());
    window->form()->homeBtn->click();
    QTRY_VERIFY(host->received(QStringLiteral("popupMainMenuView")));

    // Attaching to the host's window: it is wrapped, the window shown and the
    // host told our id; a drag then moves the host's window.
    QWidget hostWindow;
    hostWindow.setWindowTitle(QStringLiteral("host"));
    hostWindow.setGeometry(100, 100, 400, 300);
    hostWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hostWindow));
    window->attachWindow(int(hostWindow.winId()));
    QVERIFY(window->attachedHostWindow());
    QVERIFY(window->isVisible());
    QTRY_VERIFY(host->received(QStringLiteral("message_attachSucceed ") + QString::number(quint64(window->winId()))));
    window->moveWindow(250, 180);
    QTRY_COMPARE(hostWindow.pos(), QPoint(250, 180));

    // Screens: an unknown name changes nothing.
    QScreen *before = window->windowHandle()->screen();
    window->switchScreen(QStringLiteral("no such screen"));
    QCOMPARE(window->windowHandle()->screen(), before);
}

void TestRovidovidiWindow::embeddedCloseWhileRecording_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closeSent");
    QTest::addColumn<bool>("keptFile");
    QTest::newRow("keep") << 1 << true << true;
    QTest::newRow("discard") << 2 << true << false;
    QTest::newRow("dismissed") << 0 << false << false;
}

void TestRovidovidiWindow::embeddedCloseWhileRecording()
{
    if (!KORInfo::IS_TOLVO)
        QSKIP("embedded edition only");
    QFETCH(int, answer);
    QFETCH(bool, closeSent);
    QFETCH(bool, keptFile);
    fake->reset();
    fake->setWritesFile(true);
    window->onShowWindow();
    window->preview()->start();
    QTRY_VERIFY(GlobalSignal::g->isRecording());
    const QString file = window->recorder()->get_output_file_name();
    host->clear();

    // The answer: 1 "是" (keep), 2 "否" (discard), 0 closed without a choice.
    // The choice's click is timed on the host's clock.
    ModalDriver driver;
    qint64 chosenAt = -1;
    const auto choose = [&](const QString &button) {
        return [&, button](QWidget *modal) {
            chosenAt = host->clock.elapsed();
            ModalDriver::clickButton(button)(modal);
        };
    };
    if (answer == 1)
        driver.queue(choose(QStringLiteral("是")));
    else if (answer == 2)
        driver.queue(choose(QStringLiteral("否")));
    window->onCloseBtnClick();
    QVERIFY(driver.sawText(QStringLiteral("当前录制文件未保存，您是否要保存文件？")));
    // After a choice the host hears of the close only a second later.
    if (closeSent) {
        QTRY_VERIFY(host->received(QStringLiteral("message_closeWindow")));
        QVERIFY(chosenAt >= 0);
        const qint64 after = host->arrivedAt(QStringLiteral("message_closeWindow")) - chosenAt;
        QVERIFY2(after >= 1000, qPrintable(QStringLiteral("%1 ms after the choice").arg(after)));
    } else {
        QTest::qWait(1500);
    }
    QCOMPARE(host->received(QStringLiteral("message_closeWindow")), closeSent);
    if (answer == 0) {
        // Nothing else happened: the recording still runs.
        QVERIFY(GlobalSignal::g->isRecording());
        window->preview()->stop();
    }
    QTRY_VERIFY(!GlobalSignal::g->isRecording());
    QTRY_VERIFY(!GlobalSignal::g->stoppingRecord);
    QCOMPARE(QFileInfo::exists(file), keptFile || answer == 0);
}

void TestRovidovidiWindow::shutDownOrder()
{
    QPointer<RovidovidiWindow> guard = window;
    QPointer<StatusThread> poller = window->statusPoller();
    QVERIFY(poller && poller->isRunning());
    fake->clearCalls();
    ModelLocator::Get()->isExiting = true;
    window->closeCap();
    const QStringList calls = fake->calls();
    // The poller was stopped and joined before the engine went: no poll after
    // obs_tolvo_shutdown.
    QVERIFY2(calls.contains(QStringLiteral("obs_tolvo_shutdown()")), qPrintable(calls.join(' ')));
    QVERIFY2(!calls.contains(QStringLiteral("obs_tolvo_get_stream_state:after_shutdown()")),
             qPrintable(calls.join(' ')));
    QVERIFY(!poller);
    QVERIFY(!window->isVisible());
    QTRY_VERIFY(!guard);
    window = nullptr;
}

int main(int argc, char **argv)
{
    CapdeckTest::setApplicationNames();
    VovizodiApp app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestRovidovidiWindow tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_rovidovidiwindow.moc"
