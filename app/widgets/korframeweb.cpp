#include "widgets/korframeweb.h"

#include "account/koruserhandler.h"
#include "core/korinfo.h"
#include "main/vovizodiapp.h"
#include "services/korweb.h"
#include "services/networkcookie.h"
#include "services/networkhelper.h"
#include "widgets/korwebwidget.h"

#include <QDebug>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>

namespace {
// Addresses in logs lose their query and fragment: links of the service's
// pages carry channel fields and sometimes tokens.
QString shownUrl(const QString &url)
{
    return QUrl(url, QUrl::TolerantMode)
        .adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
        .toString();
}

bool isWebAddress(const QString &url)
{
    const QString scheme = QUrl(url, QUrl::TolerantMode).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}
} // namespace

// --- KORFrameWebBridge -------------------------------------------------------

KORFrameWebBridge::KORFrameWebBridge(KORFrameWeb *frame)
    : QObject(frame)
    , m_frame(frame)
{
    connect(frame, &KORFrameWeb::loadFinished, this, &KORFrameWebBridge::loadFinished);
}

bool KORFrameWebBridge::_pageAllowed(const char *slot) const
{
    if (m_frame->_pageIsOwn())
        return true;
    const QUrl page = m_frame->webView->page()->url();
    qWarning().noquote() << QStringLiteral("KORFrameWeb::%1 skip: page not of the service:").arg(QLatin1String(slot))
                         << page.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
    return false;
}

void KORFrameWebBridge::reset_window_size(const QVariant &w, const QVariant &h)
{
    if (_pageAllowed("reset_window_size"))
        m_frame->reset_window_size(w, h);
}

void KORFrameWebBridge::open_browser(const QString &url)
{
    if (_pageAllowed("open_browser"))
        m_frame->open_browser(url);
}

void KORFrameWebBridge::open_url(const QString &url)
{
    if (_pageAllowed("open_url"))
        m_frame->open_url(url);
}

void KORFrameWebBridge::close_dialog()
{
    if (_pageAllowed("close_dialog"))
        m_frame->close_dialog();
}

void KORFrameWebBridge::update_login_qr_code()
{
    if (_pageAllowed("update_login_qr_code"))
        m_frame->update_login_qr_code();
}

// --- KORFrameWeb -------------------------------------------------------------

KORFrameWeb::KORFrameWeb(QString belong, QWidget *parent)
    : KORFrameTitleBar(parent)
    , belong(std::move(belong))
{
    messageMode = false;
    initUI();
    connectSlots();
}

void KORFrameWeb::initUI()
{
    // The page fills the window edge to edge: no shadow, no see-through parts.
    setAttribute(Qt::WA_TranslucentBackground, false);
    shadowMargin = 0;
    mainLayout->setContentsMargins(0, 0, 0, 0);

    cookieJar = new NetworkCookie(this);

    webView = new KORWebWidget(content);
    contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    contentLayout->addWidget(webView);

    m_bridge = new KORFrameWebBridge(this);
    auto *channel = new QWebChannel(webView->page());
    channel->registerObject(QStringLiteral("webview"), m_bridge);
    webView->page()->setWebChannel(channel, 0);

    cookieStore = webView->page()->profile()->cookieStore();
    setCookies(NetworkHelper::Obj()->getCookies());
    cookieStore->loadAllCookies();

    connect(webView, &QWebEngineView::loadFinished, this, &KORFrameWeb::onLoadFinished);
}

void KORFrameWeb::connectSlots()
{
    connect(cookieStore, &QWebEngineCookieStore::cookieAdded, this, &KORFrameWeb::onCookieAdded);
    connect(cookieStore, &QWebEngineCookieStore::cookieRemoved, this, &KORFrameWeb::onCookieRemoved);
}

void KORFrameWeb::setupStyleSheet()
{
}

void KORFrameWeb::setBelong(const QString &belong)
{
    this->belong = belong;
}

void KORFrameWeb::setCookies(const QList<QNetworkCookie> &cookies)
{
    deleteAllCookies();
    for (const QNetworkCookie &cookie : cookies)
        addCookie(cookie);
}

void KORFrameWeb::deleteAllCookies()
{
    cookieStore->deleteAllCookies();
    cookieJar->clearCookies(QString());
}

void KORFrameWeb::addCookie(const QNetworkCookie &cookie)
{
    cookieStore->setCookie(cookie, QUrl());
}

void KORFrameWeb::onCookieAdded(const QNetworkCookie &cookie)
{
    cookieJar->insertCookie(cookie);
}

void KORFrameWeb::onCookieRemoved(const QNetworkCookie &cookie)
{
    cookieJar->deleteCookie(cookie);
}

void KORFrameWeb::onLoadFinished(bool ok)
{
    emit loadFinished(ok);
}

bool KORFrameWeb::_pageIsOwn() const
{
    return KOR::isOwnServiceUrl(webView->page()->url());
}

void KORFrameWeb::resizeEvent(QResizeEvent *event)
{
    qDebug() << "KORFrameWeb::resizeEvent" << event->size();
    KORFrameTitleBar::resizeEvent(event);
}

void KORFrameWeb::reset_window_size(QVariant w, QVariant h)
{
    // Pages still send their preferred size; the dialog keeps its own.
    Q_UNUSED(w.toInt());
    Q_UNUSED(h.toInt());
}

void KORFrameWeb::open_browser(QString url)
{
    if (url.isEmpty())
        return;
    // Case-sensitive on purpose: only the lower-case scheme is the host's.
    const bool ownScheme = url.left(5) == QLatin1String("tolvo");
    if (!messageMode || !ownScheme) {
        if (!isWebAddress(url)) {
            qWarning().noquote() << "KORFrameWeb::open_browser skip: not a web address:" << shownUrl(url);
            return;
        }
        KOR::openUrlByChannel(url, {});
        return;
    }
    if (!KORInfo::IS_TOLVO)
        return;
    qInfo().noquote() << "click url send to editor" << shownUrl(url);
    hide();
    if (auto *app = VovizodiApp::current())
        app->sendMessageToKOR(QStringLiteral("url_from_message_dialog"), url);
}

void KORFrameWeb::open_url(QString url)
{
    if (url.isEmpty())
        return;
    if (!isWebAddress(url)) {
        qWarning().noquote() << "KORFrameWeb::open_url skip: not a web address:" << shownUrl(url);
        return;
    }
    KOR::openUrlByChannel(url, {});
}

void KORFrameWeb::close_dialog()
{
    close();
}

void KORFrameWeb::update_login_qr_code()
{
    QTimer::singleShot(100, this, [this] {
        const QPointer<KORFrameWeb> frame(this);
        KORUserHandler::Obj()->popupLoginView(
            [frame] {
                if (!frame)
                    return;
                frame->setCookies(NetworkHelper::Obj()->getCookies());
                frame->webView->reload();
            },
            0);
    });
}
