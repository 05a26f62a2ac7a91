#pragma once
// What the statistics tests share: a log that records the manager's lines,
// the payload decoding the services apply, and a look at the requests a call
// started (the replies the manager's network manager holds at that moment).

#include "core/api.h"
#include "core/korinfo.h"
#include "online/datastatisticsmanager.h"
#include "serviceserver/fakeserviceserver.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

namespace StatisticsTest {

inline QMutex &logLock()
{
    static QMutex lock;
    return lock;
}

inline QStringList &logLines()
{
    static QStringList lines;
    return lines;
}

inline QtMessageHandler &previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

// Keeps the manager's own lines; the device-id helper's line (one per record)
// is neither kept nor printed, so a burst of 10000 records stays readable.
inline void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("getMacAddress")))
        return;
    {
        QMutexLocker locker(&logLock());
        logLines().append(message);
    }
    if (previousHandler())
        previousHandler()(type, context, message);
}

inline void installLogCapture()
{
    previousHandler() = qInstallMessageHandler(captureMessage);
}

inline QStringList takeLog()
{
    QMutexLocker locker(&logLock());
    QStringList lines = logLines();
    logLines().clear();
    return lines;
}

inline QStringList peekLog()
{
    QMutexLocker locker(&logLock());
    return logLines();
}

inline int countLines(const QStringList &lines, const QString &prefix)
{
    int count = 0;
    for (const QString &line : lines) {
        if (line.startsWith(prefix))
            ++count;
    }
    return count;
}

// True when the text holds only letters, digits, "-._~" and %XX with
// upper-case hex digits: the services' percent-encoding.
inline bool isStrictlyPercentEncoded(const QByteArray &text)
{
    auto isUpperHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
            || c == '_' || c == '~')
            continue;
        if (c != '%' || i + 2 >= text.size() || !isUpperHex(text.at(i + 1)) || !isUpperHex(text.at(i + 2)))
            return false;
        i += 2;
    }
    return true;
}

// The services' decoding of a payload: percent-decoding, Base64, JSON. The
// JSON text must be in Qt's indented form (four spaces, keys in order).
inline QJsonDocument decodePayload(const QByteArray &encoded, QString *problem = nullptr)
{
    auto fail = [problem](const QString &why) {
        if (problem)
            *problem = why;
        return QJsonDocument();
    };
    if (!isStrictlyPercentEncoded(encoded))
        return fail(QStringLiteral("not strictly percent-encoded: ") + QString::fromLatin1(encoded.left(80)));
    const QByteArray base64 = QByteArray::fromPercentEncoding(encoded);
    const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return fail(QStringLiteral("not Base64"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*decoded, &error);
    if (error.error != QJsonParseError::NoError)
        return fail(QStringLiteral("not JSON: ") + error.errorString());
    if (document.toJson(QJsonDocument::Indented) != *decoded)
        return fail(QStringLiteral("not in indented form"));
    return document;
}

// The replies the manager's network manager holds now: right after a call,
// the requests that call started (finished ones go at the next event loop turn).
inline QList<QNetworkReply *> liveReplies(DataStatisticsManager *manager)
{
    QList<QNetworkReply *> replies;
    auto *network = manager->findChild<QNetworkAccessManager *>();
    if (!network)
        return replies;
    for (QNetworkReply *reply : network->findChildren<QNetworkReply *>()) {
        if (reply->isRunning())
            replies.append(reply);
    }
    return replies;
}

inline QString backlogPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/tolvo.opration.log");
}

// Once per test executable: the manager's lines are recorded, every service
// role points at the fake, and the working folder is a fresh one (it holds
// "update.xml", which enables beacons, only where a test puts it).
inline bool startServices(CapdeckFake::ServiceServer &server, const QTemporaryDir &workDir)
{
    installLogCapture();
    if (!server.start()) {
        qWarning().noquote() << "fake service server:" << server.errorText();
        return false;
    }
    server.exportServiceBase();
    API::loadDefaults();
    API::init(API::VOVIZODI);
    return workDir.isValid() && QDir::setCurrent(workDir.path());
}

inline void resetStatics()
{
    KORInfo::IS_TOLVO = false;
    KORInfo::IS_VENDLE = false;
    KORInfo::IS_DEBUG = false;
    KORInfo::PINDO_VERSION = QStringLiteral("3.1.4");
    KORInfo::PINDO_CHANNEL = QStringLiteral("official");
    KORInfo::PINDO_APPNAME = QStringLiteral("Tolvo_Vovizodi");
    KORInfo::APP_LANGUAGE = QStringLiteral("cn");
    KORInfo::TOLVOKEY.clear();
}

} // namespace StatisticsTest
