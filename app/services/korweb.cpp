#include "services/korweb.h"

#include "core/api.h"
#include "core/korinfo.h"
#include "services/desktopopener.h"
#include "services/jsonhelper.h"
#include "services/textuitility.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QDebug>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QUrlQuery>

namespace KOR {

namespace {

// Shown in logs instead of the whole address: queries of opened pages carry
// the channel fields (device identifier, session) and sometimes tokens.
QString shownUrl(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

bool matches(const QString &pattern, const QString &text)
{
    return QRegularExpression(pattern).match(text).hasMatch();
}

} // namespace

bool checkEmail(const QString &text)
{
    static const QString pattern = QStringLiteral(
        "^[a-z0-9A-Z]+[-|a-z0-9A-Z._\\-]*@([a-z0-9A-Z]+(-[a-z0-9A-Z\\-]+)?\\.)+[a-z]{1,}$");
    for (const QChar c : text) {
        if (c.isSpace())
            return false;
    }
    return matches(pattern, text);
}

bool checkPhone(const QString &text)
{
    static const QString pattern =
        QStringLiteral("^1([38][0-9]|4[0-1,4-9]|5[0-3,5-9]|6[2567]|7[0-8]|9[0-3,5-9])\\d{8}$");
    return matches(pattern, text);
}

bool checkPassword(const QString &text)
{
    if (text.size() < 8 || text.size() > 32)
        return false;
    int classes = 0;
    for (const char *pattern : {"[0-9]+", "[a-z]+", "[A-Z]+", "[^(0-9a-zA-Z)]+"}) {
        if (matches(QString::fromLatin1(pattern), text))
            ++classes;
    }
    return classes >= 3;
}

bool isDigit(const QString &text)
{
    const QByteArray latin = text.toLatin1();
    for (const char c : latin) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

bool openUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        qWarning().noquote() << "KOR::openUrl skip: not a web address:" << (url.scheme().isEmpty() ? QStringLiteral("(no scheme)") : url.scheme());
        return false;
    }
    qDebug().noquote() << "KOR::openUrl: " + shownUrl(url);
    return DesktopOpener::openUrl(url);
}

bool openUrl(const char *text)
{
    return openUrl(QUrl(QString::fromUtf8(text), QUrl::TolerantMode));
}

bool isOwnServiceUrl(const QUrl &url)
{
    if (url.host().isEmpty())
        return false;
    static const API::Host ownRoles[] = {
        API::Host::MainSite,     API::Host::UserCentre,  API::Host::PlatformApi,   API::Host::SecondApi,
        API::Host::RecorderSite, API::Host::EditorSite,  API::Host::ConverterSite, API::Host::Agreement,
        API::Host::VendleSite,   API::Host::VendleApi,   API::Host::VendleHome,    API::Host::Download,
    };
    // The whole origin counts: "http://own-host:443/" is a plain-text
    // listener on our port, not our service.
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    const QString host = url.host().toLower();
    const int port = url.port(scheme == QLatin1String("http") ? 80 : 443);
    for (const API::Host role : ownRoles) {
        const QUrl own(API::url(role, QStringLiteral("/")));
        const QString ownScheme = own.scheme().toLower();
        const int ownPort = own.port(ownScheme == QLatin1String("http") ? 80 : 443);
        if (ownScheme == scheme && own.host().toLower() == host && ownPort == port)
            return true;
    }
    return false;
}

bool openUrlByChannel(const QString &url, QHash<QString, QString> extra)
{
    // The device identifier and the statistics session identify the user's
    // machine: only the maker's own pages get them.
    const bool ownHost = isOwnServiceUrl(QUrl(url, QUrl::TolerantMode));

    QJsonObject fields;
    fields.insert(QStringLiteral("kwint_ak"), KORInfo::channelReportKey);
    fields.insert(QStringLiteral("kwint_ch"), KORInfo::PINDO_CHANNEL);
    if (ownHost)
        fields.insert(QStringLiteral("kwint_uid"), getMacAddress());
    fields.insert(QStringLiteral("kwint_appver"), KORInfo::PINDO_VERSION);
    if (ownHost)
        fields.insert(QStringLiteral("kwint_sid"), KORInfo::reportSessionId);
    fields.insert(QStringLiteral("kwint_ts"), double(QDateTime::currentMSecsSinceEpoch()));
    fields.insert(QStringLiteral("lang"), KORInfo::APP_LANGUAGE);
    fields.insert(QStringLiteral("from"), QStringLiteral("PC"));
    fields.insert(QStringLiteral("gclid"), KORInfo::TOLVOADKEY);
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        fields.insert(it.key(), it.value());

    const QString channel = QString::fromLatin1(JsonHelper::toJson(fields).toUtf8().toBase64());

    // The pages read the fields exactly as written: nothing is percent-encoded.
    QString text = QStringLiteral("#url#?channel=#channel#&lang=#lang#&gclid=#gclid#");
    text.replace(QStringLiteral("#url#"), url);
    text.replace(QStringLiteral("#channel#"), channel);
    text.replace(QStringLiteral("#lang#"), KORInfo::APP_LANGUAGE);
    text.replace(QStringLiteral("#gclid#"), KORInfo::TOLVOADKEY);
    return openUrl(QUrl(text, QUrl::TolerantMode));
}

QUrl urlFromParams(int argc, char **argv)
{
    const QString prefix = KORInfo::URL_PROTOCOL.toLower() + QStringLiteral("://");
    for (int i = 0; i < argc; ++i) {
        if (!argv || !argv[i])
            continue;
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.isEmpty())
            continue;
        if (arg.toLower().startsWith(prefix))
            return QUrl(arg, QUrl::TolerantMode);
    }
    return QUrl();
}

bool takeUrlInfo(QUrl url, QString &host, QString &path, QList<QPair<QString, QString>> *items)
{
    if (url.isEmpty())
        return false;
    host = url.host(QUrl::FullyDecoded);
    path = url.path(QUrl::FullyDecoded);
    if (url.hasQuery() && items) {
        const QUrlQuery query(url);
        const auto shown = query.queryItems(QUrl::PrettyDecoded);
        const auto decoded = query.queryItems(QUrl::FullyDecoded);
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (shown.at(i).first != QLatin1String("token")) {
                items->append(shown.at(i));
                continue;
            }
            // The token is Base64 of further query pairs; it stands for them
            // and is not passed on itself.
            const QString inner = QString::fromUtf8(QByteArray::fromBase64(decoded.at(i).second.toUtf8()));
            if (inner.isEmpty())
                continue;
            for (const auto &pair : QUrlQuery(inner).queryItems(QUrl::PrettyDecoded))
                items->append(pair);
        }
    }
    return true;
}

QString getMacAddress()
{
    QString identifier;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        const auto flags = iface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        if (iface.hardwareAddress().isEmpty())
            continue;
        identifier = iface.hardwareAddress();
        break;
    }
    // Asked for by every report; it identifies the machine, so the log names
    // it once a run, by its maker's part only.
    static QAtomicInt logged;
    if (logged.testAndSetRelaxed(0, 1))
        qDebug().noquote() << "getMacAddress"
                           << (identifier.isEmpty() ? QString() : identifier.left(8) + QStringLiteral(":..."));
    return identifier;
}

} // namespace KOR
