#include "main/webbrowserapp.h"

#include "services/jsonhelper.h"
#include "services/korweb.h"
#include "services/localsocketclient.h"
#include "widgets/korwebwidget.h"

#include <QDebug>
#include <QJsonDocument>
#include <QPointer>
#include <QWebChannel>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace {

const char *const kNoServerName = "serverNameIsEmpty";
constexpr int kDefaultWidth = 800;
constexpr int kDefaultHeight = 600;

// Addresses in logs lose their query, fragment and user part: the driving
// program's pages carry tokens there.
QString shownUrl(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

bool isWebAddress(const QString &url)
{
    const QString scheme = QUrl(url, QUrl::TolerantMode).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QString task(const char *name)
{
    return QString::fromLatin1(name);
}

} // namespace

// --- WebBrowserAppBridge -----------------------------------------------------

WebBrowserAppBridge::WebBrowserAppBridge(WebBrowserApp *app)
    : QObject(app)
    , m_app(app)
{
}

bool WebBrowserAppBridge::_pageAllowed(const char *slot) const
{
    const QUrl page = m_app->view()->page()->url();
    if (KOR::isOwnServiceUrl(page))
        return true;
    qWarning().noquote() << QStringLiteral("WebBrowserApp::%1 skip: page not of the service:").arg(QLatin1String(slot))
                         << shownUrl(page);
    return false;
}

void WebBrowserAppBridge::reset_window_size(const QVariant &w, const QVariant &h)
{
    if (_pageAllowed("reset_window_size"))
        m_app->reset_window_size(w, h);
}

void WebBrowserAppBridge::open_browser(const QString &url)
{
    if (_pageAllowed("open_browser"))
        m_app->open_browser(url);
}

void WebBrowserAppBridge::open_url(const QString &url)
{
    if (_pageAllowed("open_url"))
        m_app->open_url(url);
}

void WebBrowserAppBridge::close_dialog()
{
    if (_pageAllowed("close_dialog"))
        m_app->close_dialog();
}

void WebBrowserAppBridge::update_login_qr_code()
{
    if (_pageAllowed("update_login_qr_code"))
        m_app->update_login_qr_code();
}

// --- WebBrowserApp -----------------------------------------------------------

WebBrowserApp::WebBrowserApp(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_serverName(argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QString::fromLatin1(kNoServerName))
{
    init();
    if (argc >= 4) {
        const QUrl start = QUrl::fromUserInput(QString::fromLocal8Bit(argv[3]));
        qInfo().noquote() << "WebBrowserApp::WebBrowserApp start page" << shownUrl(start);
        m_view->load(start);
    }
}

WebBrowserApp::~WebBrowserApp()
{
    // The page goes before its profile's users: the view first, while the
    // application object still exists.
    delete m_view;
}

void WebBrowserApp::init()
{
    m_view = new KORWebWidget();

    auto *channel = new QWebChannel(m_view->page());
    channel->registerObject(QStringLiteral("webview"), new WebBrowserAppBridge(this));
    m_view->page()->setWebChannel(channel, 0);

    m_cookieStore = m_view->page()->profile()->cookieStore();
    m_cookieStore->loadAllCookies();

    m_view->setStyleSheet(QStringLiteral("QWebEngineView{border-radius: 4px;}"));
    connect(m_cookieStore, &QWebEngineCookieStore::cookieAdded, this, &WebBrowserApp::onCookieAdded);
    connect(m_cookieStore, &QWebEngineCookieStore::cookieRemoved, this, &WebBrowserApp::onCookieRemoved);
    m_view->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);

    m_client = new LocalSocketClient(m_serverName, this);
    connect(m_client, &LocalSocketClient::readFinished, this, &WebBrowserApp::onReadFinished, Qt::QueuedConnection);
    connect(m_client, &LocalSocketClient::finished, this, &QCoreApplication::quit);

    connect(m_view, &QWebEngineView::urlChanged, this, &WebBrowserApp::onUrlChanged);
    connect(m_view, &QWebEngineView::loadFinished, this, &WebBrowserApp::onLoadFinished);

    m_view->setWindowFlags(m_view->windowFlags() | Qt::FramelessWindowHint);
    m_view->resize(kDefaultWidth, kDefaultHeight);
    connect(m_view, &KORWebWidget::shown, this, &WebBrowserApp::onWebviewShown);
    m_view->show();
    qInfo().noquote() << "WebBrowserApp::init server" << m_serverName;
}

void WebBrowserApp::deleteAllCookies()
{
    m_cookieStore->deleteAllCookies();
    _send({{QStringLiteral("task"), task("clearCookies")}});
}

void WebBrowserApp::setCookies(const QList<QNetworkCookie> &cookies)
{
    deleteAllCookies();
    for (const QNetworkCookie &cookie : cookies)
        addCookie(cookie);
}

void WebBrowserApp::addCookie(const QNetworkCookie &cookie)
{
    m_cookieStore->setCookie(cookie, QUrl());
}

void WebBrowserApp::_send(const QJsonObject &message)
{
    // The cookie store may report before the channel exists.
    if (!m_client)
        return;
    m_client->write(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Indented)));
}

void WebBrowserApp::onCookieAdded(const QNetworkCookie &cookie)
{
    _send({{QStringLiteral("task"), task("cookieAdded")},
           {QStringLiteral("cookies"), QString::fromUtf8(cookie.toRawForm(QNetworkCookie::Full))}});
}

void WebBrowserApp::onCookieRemoved(const QNetworkCookie &cookie)
{
    _send({{QStringLiteral("task"), task("deleteCookie")},
           {QStringLiteral("cookies"), QString::fromUtf8(cookie.toRawForm(QNetworkCookie::Full))}});
}

void WebBrowserApp::onUrlChanged(const QUrl &url)
{
    _send({{QStringLiteral("task"), task("urlChanged")}, {QStringLiteral("url"), url.toString()}});
}

void WebBrowserApp::onLoadFinished(bool ok)
{
    _send({{QStringLiteral("task"), task("loadFinished")}, {QStringLiteral("result"), ok}});
}

void WebBrowserApp::onWebviewShown()
{
    _send({{QStringLiteral("task"), task("bind")}, {QStringLiteral("winId"), qint64(m_view->winId())}});
}

void WebBrowserApp::onReadFinished(const QList<QString> &msgs)
{
    for (const QString &msg : msgs) {
        const QJsonObject message = JsonHelper::toObject(msg);
        if (message.isEmpty()) {
            qWarning().noquote() << "WebBrowserApp::onReadFinished skip: not a JSON object," << msg.size()
                                 << "characters";
            continue;
        }
        _handleMessage(message);
    }
}

void WebBrowserApp::_handleMessage(const QJsonObject &message)
{
    const QString name = message.value(QStringLiteral("task")).toString();
    if (name == QLatin1String("load")) {
        const QUrl url(message.value(QStringLiteral("url")).toString());
        qInfo().noquote() << "WebBrowserApp::_handleMessage load" << shownUrl(url);
        m_view->load(url);
    } else if (name == QLatin1String("setCookies")) {
        const QByteArray text = message.value(QStringLiteral("cookies")).toString().toUtf8();
        setCookies(QNetworkCookie::parseCookies(text));
    } else if (name == QLatin1String("reload")) {
        m_view->reload();
    } else if (name == QLatin1String("toPlainText")) {
        const QPointer<LocalSocketClient> client(m_client);
        m_view->page()->toPlainText([this, client](const QString &text) {
            if (client)
                _send({{QStringLiteral("task"), task("toPlainTextResult")}, {QStringLiteral("result"), text}});
        });
    } else if (name == QLatin1String("resize")) {
        m_view->resize(message.value(QStringLiteral("width")).toInt(), message.value(QStringLiteral("height")).toInt());
    } else if (name == QLatin1String("move")) {
        m_view->move(message.value(QStringLiteral("x")).toInt(), message.value(QStringLiteral("y")).toInt());
    } else {
        qWarning().noquote() << "WebBrowserApp::_handleMessage skip: unknown task" << name.left(64);
    }
}

void WebBrowserApp::reset_window_size(QVariant w, QVariant h)
{
    // Pages still send their preferred size; the driving program sets it.
    Q_UNUSED(w);
    Q_UNUSED(h);
}

void WebBrowserApp::open_browser(QString url)
{
    if (url.isEmpty())
        return;
    if (!isWebAddress(url)) {
        qWarning().noquote() << "WebBrowserApp::open_browser skip: not a web address:" << shownUrl(QUrl(url));
        return;
    }
    KOR::openUrlByChannel(url, {});
}

void WebBrowserApp::open_url(QString url)
{
    if (url.isEmpty())
        return;
    if (!isWebAddress(url)) {
        qWarning().noquote() << "WebBrowserApp::open_url skip: not a web address:" << shownUrl(QUrl(url));
        return;
    }
    KOR::openUrl(QUrl(url));
}

void WebBrowserApp::close_dialog()
{
    qInfo().noquote() << "WebBrowserApp::close_dialog";
    quit();
}

void WebBrowserApp::update_login_qr_code()
{
    _send({{QStringLiteral("task"), task("login")}});
}
