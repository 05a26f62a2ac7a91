// The executable in web-page mode as a real process on QtWebEngine: a test
// server plays the driving program over the browser channel, pages served by
// the fake service server load the web-channel script and call the "webview"
// bridge, and links reach a recording stand-in for xdg-open first on PATH.

#include "capdeckprocess.h"
#include "testmain.h"
#include "testpaths.h"

#include "serviceserver/fakeserviceserver.h"

#include "services/localsocketserver.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <unistd.h>

using CapdeckFake::Reply;
using CapdeckFake::ServiceServer;
using namespace CapdeckTest;

namespace {

QString g_openerLog; // what the xdg-open stand-in was given, one argument a line
constexpr int kPageWaitMs = 60000;

// A page that runs `script` once its channel to the bridge is up.
QByteArray bridgePage(const QByteArray &body, const QByteArray &script)
{
    return "<!DOCTYPE html><html><head><meta charset='utf-8'><title>page</title>"
           "<script src='/qwebchannel.js'></script></head><body>"
           + body +
           "<script>new QWebChannel(qt.webChannelTransport, function (channel) {"
           "  var bridge = channel.objects.webview;"
           + script + "});</script></body></html>";
}

QStringList opened()
{
    QFile f(g_openerLog);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString task(const QJsonObject &message)
{
    return message.value(QStringLiteral("task")).toString();
}

QString json(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

} // namespace

class TestWebBrowserApp : public QObject
{
    Q_OBJECT

private:
    ServiceServer m_own;
    ServiceServer m_foreign;
    QTemporaryDir m_folder{testDir() + QStringLiteral("/browser-XXXXXX")};
    std::unique_ptr<LocalSocketServer> m_driver;
    QList<QJsonObject> m_received;
    std::unique_ptr<CapdeckProcess> m_browser;

    void listen()
    {
        m_driver = std::make_unique<LocalSocketServer>();
        m_received.clear();
        connect(m_driver.get(), &RemoteDevice::readFinished, this, [this](const QList<QString> &msgs) {
            for (const QString &msg : msgs)
                m_received.append(QJsonDocument::fromJson(msg.toUtf8()).object());
        });
    }

    std::unique_ptr<CapdeckProcess> startBrowser(const QString &serverName, const QUrl &page)
    {
        auto browser = std::make_unique<CapdeckProcess>();
        browser->workingDirectory = m_folder.path();
        browser->start({QStringLiteral("-browser"), serverName, page.toString()});
        return browser;
    }

    // Waits for the next message of that task after `from`; its index, or -1.
    int waitForTask(const QString &name, int from = 0, int timeoutMs = kPageWaitMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            for (int i = from; i < m_received.size(); ++i)
                if (task(m_received.at(i)) == name)
                    return i;
            QTest::qWait(20);
        }
        return -1;
    }

    QStringList tasksFrom(int from) const
    {
        QStringList names;
        for (int i = from; i < m_received.size(); ++i)
            names << task(m_received.at(i));
        return names;
    }

    // Loads a page and waits until it finished: the index of its loadFinished.
    int load(const QUrl &url)
    {
        const int from = int(m_received.size());
        m_driver->write(json({{"task", "load"}, {"url", url.toString()}}));
        return waitForTask(QStringLiteral("loadFinished"), from);
    }

    QString pageText()
    {
        const int from = int(m_received.size());
        m_driver->write(json({{"task", "toPlainText"}}));
        const int at = waitForTask(QStringLiteral("toPlainTextResult"), from, 20000);
        return at < 0 ? QStringLiteral("(no answer)") : m_received.at(at).value(QStringLiteral("result")).toString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(bundleDir() + QStringLiteral("/MacOS/capdeck")), "capdeck is not built");
        QFile channelScript(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
        QVERIFY2(channelScript.open(QIODevice::ReadOnly), "Qt's web-channel client script is missing");
        const QByteArray script = channelScript.readAll();
        for (ServiceServer *server : {&m_own, &m_foreign}) {
            QVERIFY2(server->start(), qPrintable(server->errorText()));
            server->setReply(QStringLiteral("/qwebchannel.js"), Reply::text(script, 200, "application/javascript"));
            server->setReply(QStringLiteral("/page.html"),
                             Reply::text(bridgePage("First page", "document.title = 'ready';"), 200,
                                         "text/html; charset=utf-8"));
            server->setReply(QStringLiteral("/second.html"),
                             Reply::text("<html><body><p>Second page</p><p>text \xe4\xb8\xad</p></body></html>", 200,
                                         "text/html; charset=utf-8"));
            server->setReply(QStringLiteral("/login.html"),
                             Reply::text(bridgePage("Login", "bridge.update_login_qr_code();"), 200,
                                         "text/html; charset=utf-8"));
            server->setReply(QStringLiteral("/close.html"),
                             Reply::text(bridgePage("Bye", "bridge.close_dialog();"), 200, "text/html; charset=utf-8"));
            server->setReply(
                QStringLiteral("/links.html"),
                Reply::text(bridgePage("Links",
                                       "bridge.open_url(''); bridge.open_browser('');"
                                       "bridge.open_url('file:///etc/passwd');"
                                       "bridge.open_browser('javascript:alert(1)');"
                                       "bridge.open_url('tolvo://editor');"
                                       "bridge.reset_window_size(10, 10);"
                                       // Messages the bridge does not know.
                                       "qt.webChannelTransport.send('garbage');"
                                       "qt.webChannelTransport.send(JSON.stringify({type: 6, object: 'webview',"
                                       "  method: 999, args: [], id: 77}));"
                                       "qt.webChannelTransport.send(JSON.stringify({type: 42}));"
                                       "bridge.open_url('https://pages.capdeck.invalid/help?x=1');"
                                       "bridge.open_browser('https://pages.capdeck.invalid/more');"),
                            200, "text/html; charset=utf-8"));
        }
        m_own.exportServiceBase();
        listen();
    }

    void firstLoad()
    {
        const QUrl start = m_own.url(QStringLiteral("/page.html"));
        m_browser = startBrowser(m_driver->serverName(), start);
        const int finished = waitForTask(QStringLiteral("loadFinished"));
        QVERIFY2(finished >= 0, qPrintable(m_browser->log()));
        QCOMPARE(tasksFrom(0), (QStringList{"urlChanged", "bind", "loadFinished"}));
        QCOMPARE(m_received.at(0).value(QStringLiteral("url")).toString(), start.toString());
        QVERIFY(m_received.at(1).value(QStringLiteral("winId")).toInteger() > 0);
        QCOMPARE(m_received.at(2).value(QStringLiteral("result")).toBool(), true);

        const QRect window = m_browser->findWindow();
        QVERIFY(window.isValid());
        QCOMPARE(window.size(), QSize(800, 600));
    }

    void laterLoads()
    {
        const int from = int(m_received.size());
        QVERIFY(load(m_own.url(QStringLiteral("/second.html"))) >= 0);
        QCOMPARE(tasksFrom(from), (QStringList{"urlChanged", "loadFinished"}));
        QCOMPARE(pageText(), QStringLiteral("Second page\n\ntext 中"));

        // A load that fails is reported as such.
        const int failed = load(QUrl(QStringLiteral("http://127.0.0.1:9/nothing")));
        QVERIFY(failed >= 0);
        QCOMPARE(m_received.at(failed).value(QStringLiteral("result")).toBool(), false);
        QVERIFY(!tasksFrom(from).contains(QStringLiteral("bind")));

        m_driver->write(json({{"task", "reload"}}));
        QVERIFY(waitForTask(QStringLiteral("loadFinished"), failed + 1) > failed);
    }

    void cookies()
    {
        for (const QString &text : {QStringLiteral("a=1; Path=/; Domain=127.0.0.1\nb=2; Path=/; Domain=127.0.0.1"),
                                    QStringLiteral("c=3; Path=/; Domain=127.0.0.1")}) {
            const int from = int(m_received.size());
            m_driver->write(json({{"task", "setCookies"}, {"cookies", text}}));
            const QStringList names = text.contains(QLatin1String("b=2")) ? QStringList{"a=1", "b=2"}
                                                                          : QStringList{"c=3"};
            QStringList added;
            QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    added.clear();
                    for (int i = from; i < m_received.size(); ++i)
                        if (task(m_received.at(i)) == QLatin1String("cookieAdded"))
                            added << m_received.at(i).value(QStringLiteral("cookies")).toString();
                    return added.size() >= names.size();
                }(),
                20000);
            for (const QString &name : names)
                QVERIFY2(added.filter(name).size() == 1, qPrintable(added.join(QLatin1Char('|'))));
            // The clearing is told before any of the new cookies.
            const QStringList order = tasksFrom(from);
            QCOMPARE(order.first(), QStringLiteral("clearCookies"));
            QCOMPARE(order.count(QStringLiteral("clearCookies")), 1);
            if (names.first() == QLatin1String("c=3")) {
                // The store reports the two cookies it dropped.
                QTRY_COMPARE_WITH_TIMEOUT(tasksFrom(from).count(QStringLiteral("deleteCookie")), 2, 20000);
            }
            QVERIFY(added.first().contains(QLatin1String("domain=127.0.0.1")));
        }
    }

    void ignoredMessages()
    {
        QVERIFY(load(m_own.url(QStringLiteral("/second.html"))) >= 0);
        const int from = int(m_received.size());
        m_driver->write(QStringLiteral("not json"));
        m_driver->write(QStringLiteral("{}"));
        m_driver->write(QStringLiteral("[1, 2]"));
        m_driver->write(json({{"task", "Load"}, {"url", m_own.url(QStringLiteral("/page.html")).toString()}}));
        m_driver->write(json({{"task", "bogus"}}));
        m_driver->write(json({{"task", 7}}));
        QCOMPARE(pageText(), QStringLiteral("Second page\n\ntext 中"));
        QCOMPARE(tasksFrom(from), QStringList{"toPlainTextResult"});
    }

    void resizeAndMove()
    {
        m_driver->write(json({{"task", "resize"}, {"width", 640}, {"height", 480}}));
        m_driver->write(json({{"task", "move"}, {"x", 30}, {"y", 40}}));
        QTRY_COMPARE_WITH_TIMEOUT(m_browser->findWindow(), QRect(30, 40, 640, 480), 20000);
        m_driver->write(json({{"task", "move"}}));
        QTRY_COMPARE_WITH_TIMEOUT(m_browser->findWindow().topLeft(), QPoint(0, 0), 20000);
    }

    void pageAsksForLogin()
    {
        const int from = int(m_received.size());
        QVERIFY(load(m_own.url(QStringLiteral("/login.html"))) >= 0);
        QVERIFY(waitForTask(QStringLiteral("login"), from, 30000) >= 0);
        QCOMPARE(tasksFrom(from).count(QStringLiteral("login")), 1);
    }

    void linksFromThePage()
    {
        QFile::remove(g_openerLog);
        QVERIFY(load(m_own.url(QStringLiteral("/links.html"))) >= 0);
        QTRY_COMPARE_WITH_TIMEOUT(opened().size(), 2, 30000);
        // The calls before were refused; the unknown messages changed nothing.
        QTest::qWait(500);
        const QStringList links = opened();
        QCOMPARE(links.size(), 2);
        QVERIFY2(links.filter(QStringLiteral("https://pages.capdeck.invalid/help?x=1")).size() == 1,
                 qPrintable(links.join(QLatin1Char('|'))));
        QVERIFY2(links.filter(QStringLiteral("https://pages.capdeck.invalid/more?channel=")).size() == 1,
                 qPrintable(links.join(QLatin1Char('|'))));
        QVERIFY(m_browser->isRunning());
    }

    void foreignPageGetsNothing()
    {
        QFile::remove(g_openerLog);
        const int from = int(m_received.size());
        QVERIFY(load(m_foreign.url(QStringLiteral("/login.html"))) >= 0);
        QVERIFY(load(m_foreign.url(QStringLiteral("/links.html"))) >= 0);
        QVERIFY(load(m_foreign.url(QStringLiteral("/close.html"))) >= 0);
        QTest::qWait(1500);
        QVERIFY(!tasksFrom(from).contains(QStringLiteral("login")));
        QVERIFY(opened().isEmpty());
        QVERIFY(m_browser->isRunning());
        QVERIFY2(m_browser->log().contains(QStringLiteral("WebBrowserApp::close_dialog skip: page not of the service")),
                 qPrintable(m_browser->output));
    }

    void pageCloses()
    {
        m_driver->write(json({{"task", "load"}, {"url", m_own.url(QStringLiteral("/close.html")).toString()}}));
        QCOMPARE(m_browser->exitCodeAfter(), 0);
        m_browser.reset();
    }

    void serverCloses()
    {
        listen();
        const auto browser = startBrowser(m_driver->serverName(), m_own.url(QStringLiteral("/page.html")));
        QVERIFY(waitForTask(QStringLiteral("bind")) >= 0);
        m_driver.reset();
        QCOMPARE(browser->exitCodeAfter(30000), 0);
    }

    void withoutServer()
    {
        // Nobody listens: the page still works, and its close ends the process.
        const auto browser = startBrowser(QStringLiteral("nobody-listens"), m_own.url(QStringLiteral("/close.html")));
        QCOMPARE(browser->exitCodeAfter(), 0);
        QVERIFY2(browser->output.contains(QStringLiteral("WebBrowserApp::close_dialog")), qPrintable(browser->output));
    }
};

int main(int argc, char **argv)
{
    CapdeckTest::setApplicationNames();
    const QString root = QDir(CapdeckTest::testDir()).filePath(QStringLiteral("opener"));
    QDir(root).removeRecursively();
    QDir().mkpath(root + QStringLiteral("/bin"));
    g_openerLog = root + QStringLiteral("/xdg-open.log");
    QFile opener(root + QStringLiteral("/bin/xdg-open"));
    if (!opener.open(QIODevice::WriteOnly))
        return 1;
    opener.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"" + g_openerLog.toUtf8() + "\"\nexit 0\n");
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The started program finds the stand-in first; desktop detection would
    // otherwise pick a desktop's own opener.
    qputenv("PATH", root.toUtf8() + "/bin:" + qgetenv("PATH"));
    for (const char *name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                             "BROWSER", "DEFAULT_BROWSER"})
        qunsetenv(name);
    QCoreApplication app(argc, argv);
    TestWebBrowserApp tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_webbrowserapp.moc"
