// The web dialog on QtWebEngine: pages served by the fake service server call
// the "webview" bridge from their own script, and cookies travel between the
// HTTP client, the browser and the frame's jar.

#include "embeddedhost.h"
#include "../mainwindow/modaldriver.h"
#include "testmain.h"
#include "urlcatcher.h"

#include "serviceserver/fakeserviceserver.h"

#include "account/korloginregister.h"
#include "account/koruser.h"
#include "account/koruserhandler.h"
#include "core/api.h"
#include "core/korinfo.h"
#include "main/vovizodiapp.h"
#include "services/networkcookie.h"
#include "services/networkhelper.h"
#include "services/remotedevice.h"
#include "widgets/korframeweb.h"
#include "widgets/korwebwidget.h"

#include <QDesktopServices>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QWebEnginePage>

#include <unistd.h>

using CapdeckFake::Reply;
using CapdeckFake::ServiceServer;

namespace {

class WebFrame : public KORFrameWeb
{
public:
    explicit WebFrame(QWidget *parent = nullptr)
        : KORFrameWeb(QStringLiteral("base_weblogin"), parent)
    {
        content->resize(QSize(400, 300));
    }
    KORWebWidget *view() const { return webView; }
    NetworkCookie *jar() const { return cookieJar; }
    void setMessageMode(bool on) { messageMode = on; }
};

// A page that connects to the bridge and then shows "ready" as its title.
QByteArray bridgePage(const QByteArray &extraScript = QByteArray())
{
    return "<!DOCTYPE html><html><head><meta charset='utf-8'><title>loading</title>"
           "<script src='/qwebchannel.js'></script></head><body>page<script>"
           "new QWebChannel(qt.webChannelTransport, function (channel) {"
           "  window.bridge = channel.objects.webview;"
           "  window.loads = 0;"
           "  bridge.loadFinished.connect(function (ok) { window.loads++; });"
           + extraScript +
           "  document.title = 'ready';"
           "});</script></body></html>";
}

QList<QByteArray> cookieNames(const QList<QNetworkCookie> &cookies)
{
    QList<QByteArray> names;
    for (const QNetworkCookie &c : cookies)
        names.append(c.name());
    return names;
}

} // namespace

class TestKORFrameWeb : public QObject
{
    Q_OBJECT

private:
    ServiceServer own;
    ServiceServer foreign;
    CapdeckTest::UrlCatcher catcher;
    QLocalServer host;
    QLocalSocket *hostEnd = nullptr;
    QByteArray hostBytes;

    bool loadBridgePage(WebFrame &frame, const QUrl &url)
    {
        QSignalSpy loaded(&frame, &KORFrameWeb::loadFinished);
        frame.view()->load(url);
        if (!loaded.wait(60000) || !loaded.first().first().toBool())
            return false;
        return QTest::qWaitFor([&] { return frame.view()->title() == QLatin1String("ready"); }, 30000);
    }

    QVariant js(WebFrame &frame, const QString &script)
    {
        QVariant result;
        bool done = false;
        frame.view()->page()->runJavaScript(script, [&](const QVariant &v) {
            result = v;
            done = true;
        });
        if (!QTest::qWaitFor([&] { return done; }, 30000))
            qWarning("script did not answer: %s", qPrintable(script));
        return result;
    }

    // Host messages received so far, after the bare greeting.
    QList<QString> hostMessages()
    {
        if (hostEnd)
            hostBytes += hostEnd->readAll();
        QByteArray rest = hostBytes;
        const QByteArray greeting("tolvo_new_vovizodi");
        if (rest.startsWith(greeting))
            rest.remove(0, greeting.size());
        return RemoteDevice::takeMessages(rest);
    }

private slots:
    void initTestCase()
    {
        QFile channelScript(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
        QVERIFY2(channelScript.open(QIODevice::ReadOnly), "Qt's web-channel client script is missing");
        const QByteArray script = channelScript.readAll();
        for (ServiceServer *server : {&own, &foreign}) {
            QVERIFY2(server->start(), qPrintable(server->errorText()));
            server->setReply(QStringLiteral("/qwebchannel.js"),
                             Reply::text(script, 200, "application/javascript"));
            server->setReply(QStringLiteral("/page.html"), Reply::text(bridgePage(), 200, "text/html; charset=utf-8"));
            server->setReply(QStringLiteral("/plain.html"),
                             Reply::text("<html><body>plain</body></html>", 200, "text/html; charset=utf-8"));
        }
        own.exportServiceBase();
        API::loadDefaults();

        // The host application of the embedded mode, for the message popup.
        hostEnd = CapdeckTest::joinEmbeddedHost(&host);
        QVERIFY(hostEnd);
        QTRY_COMPARE(hostMessages().size(), 2);
        QCOMPARE(hostMessages().first(), QStringLiteral("message_get_unsupport_project_1_text"));
    }

    void init()
    {
        catcher.urls.clear();
        KORInfo::IS_TOLVO = false;
        KORUser::Obj()->isLogin = false;
        NetworkHelper::Obj()->setCookies({});
    }

    void viewSignals()
    {
        KORWebWidget view;
        QCOMPARE(view.contextMenuPolicy(), Qt::NoContextMenu);
        QSignalSpy shown(&view, &KORWebWidget::shown);
        QSignalSpy finished(&view, &QWebEngineView::loadFinished);
        view.load(own.url(QStringLiteral("/plain.html")));
        QVERIFY(finished.wait(60000));
        view.load(own.url(QStringLiteral("/plain.html?second")));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 60000);
        QCOMPARE(shown.count(), 1);

        WebFrame frame;
        QSignalSpy frameFinished(&frame, &KORFrameWeb::loadFinished);
        frame.view()->load(QUrl(QStringLiteral("http://127.0.0.1:9/nothing-listens")));
        QVERIFY(frameFinished.wait(60000));
        QCOMPARE(frameFinished.first().first().toBool(), false);
    }

    void frameLayout()
    {
        WebFrame frame;
        QVERIFY(!frame.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(frame.size(), QSize(400, 334));
        QCOMPARE(frame.view()->parentWidget()->size(), QSize(400, 300));
    }

    void bridgeSlotsFromPage()
    {
        WebFrame frame;
        frame.show();
        QVERIFY(loadBridgePage(frame, own.url(QStringLiteral("/page.html"))));
        // The page hears the frame's load signal through the bridge.
        // (The load that just ended may or may not have reached it, depending
        // on how soon the page's channel was up.)
        const int heard = js(frame, QStringLiteral("window.loads")).toInt();
        emit frame.loadFinished(true);
        QTRY_COMPARE_WITH_TIMEOUT(js(frame, QStringLiteral("window.loads")).toInt(), heard + 1, 10000);

        const QSize before = frame.size();
        js(frame, QStringLiteral("bridge.reset_window_size(800, 600)"));
        js(frame, QStringLiteral("bridge.open_url('')"));
        js(frame, QStringLiteral("bridge.open_browser('')"));
        js(frame, QStringLiteral("bridge.open_browser('file:///etc/passwd')"));
        js(frame, QStringLiteral("bridge.open_url('javascript:alert(1)')"));
        QTest::qWait(300);
        QCOMPARE(frame.size(), before);
        QVERIFY(catcher.urls.isEmpty());

        js(frame, QStringLiteral("bridge.open_url('https://pages.capdeck.invalid/help')"));
        QTRY_COMPARE_WITH_TIMEOUT(catcher.urls.size(), 1, 10000);
        QVERIFY(catcher.urls.first().toString().startsWith(QStringLiteral("https://pages.capdeck.invalid/help?channel=")));

        // Outside message mode the application's own scheme is not sent to the host.
        js(frame, QStringLiteral("bridge.open_browser('tolvo://editor')"));
        js(frame, QStringLiteral("bridge.open_browser('https://pages.capdeck.invalid/more')"));
        QTRY_COMPARE_WITH_TIMEOUT(catcher.urls.size(), 2, 10000);
        QVERIFY(catcher.urls.last().toString().startsWith(QStringLiteral("https://pages.capdeck.invalid/more?channel=")));
        QCOMPARE(hostMessages().size(), 2);
        QVERIFY(frame.isVisible());

        js(frame, QStringLiteral("bridge.close_dialog()"));
        QTRY_VERIFY_WITH_TIMEOUT(!frame.isVisible(), 10000);
    }

    void messageMode_data()
    {
        QTest::addColumn<bool>("embedded");
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("sent");
        QTest::newRow("own scheme, embedded") << true << QStringLiteral("tolvo://editor?id=7&x=%E4%B8%AD") << true;
        QTest::newRow("capitalised scheme") << true << QStringLiteral("Tolvo://editor?id=7") << false;
        QTest::newRow("own scheme, standalone") << false << QStringLiteral("tolvo://editor?id=7") << false;
    }
    void messageMode()
    {
        QFETCH(bool, embedded);
        QFETCH(QString, link);
        QFETCH(bool, sent);
        const int before = hostMessages().size();
        WebFrame frame;
        frame.setMessageMode(true);
        frame.show();
        QVERIFY(loadBridgePage(frame, own.url(QStringLiteral("/page.html"))));
        KORInfo::IS_TOLVO = embedded;
        js(frame, QStringLiteral("bridge.open_browser('%1')").arg(link));
        if (sent) {
            QTRY_COMPARE_WITH_TIMEOUT(hostMessages().size(), before + 1, 10000);
            QCOMPARE(hostMessages().last(), QStringLiteral("url_from_message_dialog ") + link);
            QVERIFY(!frame.isVisible());
        } else {
            QTest::qWait(300);
            QCOMPARE(hostMessages().size(), before);
            QVERIFY(frame.isVisible());
        }
        // Not a web address: never handed to the browser either.
        QVERIFY(catcher.urls.isEmpty());

        js(frame, QStringLiteral("bridge.open_browser('https://pages.capdeck.invalid/news')"));
        QTRY_COMPARE_WITH_TIMEOUT(catcher.urls.size(), 1, 10000);
    }

    void foreignPageGetsNothing()
    {
        WebFrame frame;
        frame.setMessageMode(true);
        KORInfo::IS_TOLVO = true;
        frame.show();
        QVERIFY(loadBridgePage(frame, foreign.url(QStringLiteral("/page.html"))));
        const int before = hostMessages().size();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("KORFrameWeb::close_dialog skip: ")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("KORFrameWeb::open_url skip: ")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("KORFrameWeb::open_browser skip: ")));
        js(frame, QStringLiteral("bridge.close_dialog()"));
        js(frame, QStringLiteral("bridge.open_url('https://pages.capdeck.invalid/x')"));
        js(frame, QStringLiteral("bridge.open_browser('tolvo://editor')"));
        QTest::qWait(500);
        QVERIFY(frame.isVisible());
        QVERIFY(catcher.urls.isEmpty());
        QCOMPARE(hostMessages().size(), before);
    }

    void cookiesBothWays()
    {
        QNetworkCookie session("capdeck_session", "abc123");
        session.setDomain(QStringLiteral("127.0.0.1"));
        session.setPath(QStringLiteral("/"));
        NetworkHelper::Obj()->setCookies({session});

        WebFrame frame;
        frame.show();
        // The jar fills from what the store reports back.
        QTRY_VERIFY_WITH_TIMEOUT(cookieNames(frame.jar()->getCookies()).contains("capdeck_session"), 20000);
        QVERIFY(loadBridgePage(frame, own.url(QStringLiteral("/page.html"))));
        QVERIFY(js(frame, QStringLiteral("document.cookie")).toString().contains(QStringLiteral("capdeck_session=abc123")));
        QCOMPARE(own.lastRequest().cookies().value("capdeck_session"), QByteArray("abc123"));

        js(frame, QStringLiteral("document.cookie = 'set_by_page=1; path=/'"));
        QTRY_VERIFY_WITH_TIMEOUT(cookieNames(frame.jar()->getCookies()).contains("set_by_page"), 20000);
        js(frame, QStringLiteral("document.cookie = 'set_by_page=; expires=Thu, 01 Jan 1970 00:00:00 GMT; path=/'"));
        QTRY_VERIFY_WITH_TIMEOUT(!cookieNames(frame.jar()->getCookies()).contains("set_by_page"), 20000);
    }

    void signInFromPage()
    {
        WebFrame frame;
        frame.show();
        QVERIFY(loadBridgePage(frame, own.url(QStringLiteral("/page.html"))));
        js(frame, QStringLiteral("document.cookie = 'only_page=1; path=/'"));
        QTRY_VERIFY_WITH_TIMEOUT(cookieNames(frame.jar()->getCookies()).contains("only_page"), 20000);

        QSignalSpy asked(KORUserHandler::Obj(), &KORUserHandler::popupLoginViewSignal);
        QSignalSpy reloaded(&frame, &KORFrameWeb::loadFinished);
        const int pageLoads = own.requestCount(QStringLiteral("/page.html"));
        // The login window opens over the frame (itself modal, so passed
        // over); the user signs in while it is open, and it closes.
        ModalDriver driver;
        bool signedIn = false;
        std::function<void(QWidget *)> signInThere = [&](QWidget *window) {
            if (!qobject_cast<KORLoginRegister *>(window)) {
                driver.queue(signInThere);
                return;
            }
            QNetworkCookie token("capdeck_login", "t0k3n");
            token.setDomain(QStringLiteral("127.0.0.1"));
            token.setPath(QStringLiteral("/"));
            NetworkHelper::Obj()->setCookies({token});
            KORUser::Obj()->isLogin = true;
            emit KORUser::Obj()->loginSuccesed();
            signedIn = true;
            window->close();
        };
        driver.queue(signInThere);
        js(frame, QStringLiteral("bridge.update_login_qr_code()"));
        QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, 10000);
        QCOMPARE(asked.first().at(1).toInt(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(signedIn, 10000);

        // The sign-in succeeded: the page gets the client's cookies,
        // replacing its own, and reloads.
        QVERIFY(!reloaded.isEmpty() || reloaded.wait(60000));
        QTRY_COMPARE_WITH_TIMEOUT(frame.view()->title(), QStringLiteral("ready"), 30000);
        QCOMPARE(own.requestCount(QStringLiteral("/page.html")), pageLoads + 1);
        const QString seen = js(frame, QStringLiteral("document.cookie")).toString();
        QVERIFY2(seen.contains(QStringLiteral("capdeck_login=t0k3n")), qPrintable(seen));
        QVERIFY2(!seen.contains(QStringLiteral("only_page")), qPrintable(seen));

        // A later login does not run the follow-up again.
        emit KORUser::Obj()->loginSuccesed();
        QTest::qWait(500);
        QCOMPARE(own.requestCount(QStringLiteral("/page.html")), pageLoads + 1);
    }

    void signedInUserIsNotAskedAgain()
    {
        KORUser::Obj()->isLogin = true;
        WebFrame frame;
        frame.show();
        QVERIFY(loadBridgePage(frame, own.url(QStringLiteral("/page.html"))));
        const int pageLoads = own.requestCount(QStringLiteral("/page.html"));
        QSignalSpy asked(KORUserHandler::Obj(), &KORUserHandler::popupLoginViewSignal);
        js(frame, QStringLiteral("bridge.update_login_qr_code()"));
        QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, 10000);
        emit KORUser::Obj()->loginSuccesed();
        QTest::qWait(500);
        QCOMPARE(own.requestCount(QStringLiteral("/page.html")), pageLoads);
    }

    void frameGoneBeforeTimer()
    {
        QSignalSpy asked(KORUserHandler::Obj(), &KORUserHandler::popupLoginViewSignal);
        {
            WebFrame frame;
            frame.update_login_qr_code();
        }
        QTest::qWait(300);
        QCOMPARE(asked.count(), 0);
    }
};

CAPDECK_TEST_MAIN_WEB(TestKORFrameWeb, VovizodiApp)

#include "tst_korframeweb.moc"
