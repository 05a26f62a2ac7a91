#include "online/kornewmessagedialog.h"

#include "account/koruser.h"
#include "core/api.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "services/jsonhelper.h"
#include "services/korweb.h"
#include "services/networkhelper.h"
#include "widgets/korwebwidget.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMap>
#include <QShowEvent>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QVariant>

namespace {
const QString TimestampOption = QStringLiteral("last_show_message_dlg_timestamp");

// Not part of the edition table: every edition asks the same endpoint.
QString notificationUrl()
{
    return API::url(API::Host::PlatformApi, QStringLiteral("/api/message/notification"));
}

QString storedTimestamp()
{
    // A stored value that is not text counts as no time.
    return SettingStore::Obj()->getOption(TimestampOption).toString();
}
} // namespace

KORNewMessageDialog::KORNewMessageDialog(QWidget *parent)
    : KORFrameWeb(tr("消息"), parent)
{
    messageMode = true;
    setObjectName(QStringLiteral("KORNewMessageDialog"));

    content->resize(QSize(1040, 711));
    setWindowTitle(tr("消息"));
    setMinimumSize(1040, 711);
    setFixedSize(1040, 711);

    // The answer is not used yet; the request tells the service we looked.
    _is_has_new_message();

    checkTimer = new QTimer(this);
    checkTimer->setObjectName(QStringLiteral("messageCheckTimer"));
    checkTimer->setInterval(CheckIntervalMs);
    connect(checkTimer, &QTimer::timeout, this, &KORNewMessageDialog::_onCheckTimer);
    checkTimer->start();
}

bool KORNewMessageDialog::_is_has_new_message()
{
    return _askNotification(KORUser::Obj()->bid, storedTimestamp());
}

bool KORNewMessageDialog::_askNotification(const QString &bid, const QString &timestamp)
{
    const QMap<QString, QVariant> parameters{
        {QStringLiteral("bid"), bid},
        {QStringLiteral("timestamp"), timestamp},
        {QStringLiteral("type"), QString::number(API::URL_AD_TYPE)},
    };
    // The GUI thread shares the application's client; a pooled check makes
    // one of its own, which belongs to that thread.
    QString reply;
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
        reply = NetworkHelper::Obj()->get(notificationUrl(), parameters);
    } else {
        NetworkHelper client;
        reply = client.get(notificationUrl(), parameters);
    }
    const QJsonObject object = JsonHelper::toObject(reply);
    if (object.isEmpty())
        return false;
    const int code = object.value(QStringLiteral("code")).toInt(-1);
    const int data = object.value(QStringLiteral("data")).toInt(0);
    return code == 0 && data == 1;
}

void KORNewMessageDialog::_onCheckTimer()
{
    // Read here, on the GUI thread; the pooled check touches nothing of the
    // dialog and may outlive it.
    const QString bid = KORUser::Obj()->bid;
    const QString timestamp = storedTimestamp();
    QThreadPool::globalInstance()->start([bid, timestamp] { _askNotification(bid, timestamp); });
}

QString KORNewMessageDialog::pageUrl()
{
    const KORUser *user = KORUser::Obj();
    // QUrlQuery encodes "&", "=", "#", blanks and non-ASCII text but takes
    // "%" sequences as already encoded and keeps "+", which a server reads
    // as a blank: those two are encoded first. A null value would drop the
    // "=" after its key.
    const auto value = [](QString text) {
        if (text.isNull())
            return QStringLiteral("");
        return text.replace(QLatin1Char('%'), QLatin1String("%25")).replace(QLatin1Char('+'), QLatin1String("%2B"));
    };
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("c"), value(KORInfo::PINDO_CHANNEL));
    query.addQueryItem(QStringLiteral("bid"), value(user->isLogin ? user->bid : QString()));
    query.addQueryItem(QStringLiteral("appver"), value(KORInfo::PINDO_VERSION));
    query.addQueryItem(QStringLiteral("device"), value(KOR::getMacAddress()));
    QUrl page(API::URL_NEW_ADVERTISINGPDS, QUrl::TolerantMode);
    page.setQuery(query);
    return page.toString(QUrl::FullyEncoded);
}

void KORNewMessageDialog::showEvent(QShowEvent *event)
{
    SettingStore::Obj()->setOption(TimestampOption, QString::number(QDateTime::currentMSecsSinceEpoch()));
    SettingStore::Obj()->saveOption(true);
    webView->load(QUrl(pageUrl(), QUrl::TolerantMode));
    KORFrameWeb::showEvent(event);
}
