#include "account/qqlogin.h"

#include "widgets/korwebwidget.h"

#include <QWebEnginePage>

QQLogin::QQLogin(bool autoLogin, QWidget *parent)
    : BaseWebLogin(autoLogin, parent)
{
}

void QQLogin::setLink(bool on)
{
    link = on;
}

void QQLogin::onLoadFinished(bool ok)
{
    if (!link) {
        BaseWebLogin::onLoadFinished(ok);
        return;
    }
    // The same rule as for a sign-in: a host that merely contains the
    // domain's name is somebody else's.
    if (!isServicePage(webView->page()->url()))
        return;
    readPageText([this](const QString &text) {
        // An ordinary page of the service is no result to announce.
        if (!parseReply(text))
            return;
        const QJsonObject reply = analyseData(text);
        emit linkFinished(reply.toVariantMap());
    });
}
