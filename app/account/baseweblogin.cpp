#include "account/baseweblogin.h"

#include "account/koruser.h"
#include "core/api.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "services/jsonhelper.h"
#include "services/networkcookie.h"
#include "widgets/korwebwidget.h"

#include <QDebug>
#include <QJsonDocument>
#include <QPointer>
#include <QWebEnginePage>

namespace {
constexpr QSize kWindowSize(500, 500);

QString shownPage(const QUrl &page)
{
    return page.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}
} // namespace

BaseWebLogin::BaseWebLogin(bool autoLogin, QWidget *parent)
    : KORFrameWeb(QStringLiteral("base_weblogin"), parent)
    , autoLogin(autoLogin)
{
    // The window is the size, title strip and its two lines included.
    content->resize(QSize(kWindowSize.width(), kWindowSize.height() - titleBarWidget->height() - 2));
    setWindowTitle(KORInfo::DISPLAY_APPNAME + tr("登录"));

    connect(this, &KORFrameWeb::loadFinished, this, [this](bool ok) { onLoadFinished(ok); }, Qt::DirectConnection);
    connect(this, &BaseWebLogin::loginSucceed, this, &BaseWebLogin::onLoginSucced);
}

void BaseWebLogin::loadUrl(const QUrl &url)
{
    webView->load(url);
}

void BaseWebLogin::loadUrl(const QUrl &url, const QList<QNetworkCookie> &cookies)
{
    deleteAllCookies();
    for (const QNetworkCookie &cookie : cookies)
        addCookie(cookie);
    webView->load(url);
}

bool BaseWebLogin::isServicePage(const QUrl &page)
{
    return isServicePage(page, QUrl(API::URL_WEB_LOGIN_DOMAIN));
}

bool BaseWebLogin::isServicePage(const QUrl &page, const QUrl &domain)
{
    const QString host = page.host(QUrl::FullyDecoded);
    const QString own = domain.host(QUrl::FullyDecoded);
    if (host.isEmpty() || own.isEmpty())
        return false;
    // A plain-http page on the domain could come from anyone on the path.
    if (page.scheme().compare(domain.scheme(), Qt::CaseInsensitive) != 0)
        return false;
    return host.compare(own, Qt::CaseInsensitive) == 0
        || host.endsWith(QLatin1Char('.') + own, Qt::CaseInsensitive);
}

void BaseWebLogin::_close()
{
    close();
    emit cancelSignal();
}

void BaseWebLogin::onLoadFinished(bool ok)
{
    Q_UNUSED(ok)
    if (!isServicePage(webView->page()->url()))
        return;
    readPageText([this](const QString &text) { analyseData(text); });
}

void BaseWebLogin::readPageText(std::function<void(const QString &)> read)
{
    const QPointer<BaseWebLogin> self(this);
    webView->page()->toPlainText([self, read = std::move(read)](const QString &text) {
        // The engine also answers, with nothing, while it takes the page down
        // with the frame; an empty page is no reply either.
        if (!self || text.isEmpty())
            return;
        read(text);
    });
}

std::optional<QJsonObject> BaseWebLogin::parseReply(const QString &text)
{
    bool ok = false;
    const QJsonDocument document = JsonHelper::toDocument(text, &ok);
    if (!ok || !document.isObject())
        return std::nullopt;
    return document.object();
}

QJsonObject BaseWebLogin::analyseData(const QString &text)
{
    const std::optional<QJsonObject> parsed = parseReply(text);
    if (!parsed) {
        qInfo().noquote() << "BaseWebLogin::analyseData skip: not a reply:" << shownPage(webView->page()->url());
        return QJsonObject();
    }
    const QJsonObject reply = *parsed;
    const int code = KORUser::replyCode(reply, -1);
    if (code != 0) {
        qInfo().noquote() << "BaseWebLogin::analyseData refused, code" << code;
        close();
        return reply;
    }
    SettingStore *store = SettingStore::Obj();
    const QString token = reply.value(QStringLiteral("data")).toObject().value(QStringLiteral("loginToken")).toString();
    store->setOption(QStringLiteral("loginToken"), token);
    if (autoLogin)
        store->setCookies(cookieJar->getCookies());
    store->saveOption();
    qInfo().noquote() << "BaseWebLogin::analyseData accepted; token" << (token.isEmpty() ? "missing" : "saved")
                      << "cookies" << (autoLogin ? "saved" : "not saved");
    emit loginSucceed();
    return reply;
}

void BaseWebLogin::onLoginSucced()
{
    close();
    KORUser *user = KORUser::Obj();
    user->cookiesAutoLogin(cookieJar->getCookies());
    user->saveAccount(false);
    emit closeParent();
}
