#include "online/updatethread.h"

#include "core/api.h"
#include "core/korinfo.h"
#include "online/korupdatefiles.h"
#include "online/remoteupdatedatafetcher.h"
#include "services/jsonhelper.h"
#include "services/korweb.h"

#include <QDebug>

namespace {

// "1.2.3" as 123; 0 when the digits do not make a number.
int versionNumber(QString version)
{
    bool ok = false;
    const int number = version.remove(QLatin1Char('.')).toInt(&ok);
    return ok ? number : 0;
}

} // namespace

UpdateThread::UpdateThread(QString updateFilePath, QString channelFilePath, QObject *parent)
    : QThread(parent)
    , m_updateFilePath(std::move(updateFilePath))
    , m_channelFilePath(std::move(channelFilePath))
{
}

void UpdateThread::run()
{
    doWork();
}

bool UpdateThread::isNeedUpdate()
{
    RemoteUpdateDataFetcher fetcher;
    const QString remote = fetcher.fetchUpdateData(m_updateFilePath);
    if (remote.isEmpty())
        return false;
    const int local = versionNumber(KOR::readVersion(m_updateFilePath));
    const int offered = versionNumber(KOR::readVersionByText(remote));
    if (local == offered) {
        qInfo().noquote() << "UpdateThread::isNeedUpdate 已经是最新版本了" << local;
        return false;
    }
    return true;
}

bool UpdateThread::isNeedUpdateGray()
{
    const QString channel = KOR::readChannel(m_channelFilePath);
    const QString version = KOR::readVersion(m_updateFilePath);
    qInfo().noquote() << "UpdateThread::isNeedUpdateGray local:" << version << channel;
    const QString address = QStringLiteral("%1/%2/%3?device=%4&lang=%5")
                                .arg(API::URL_CHECK_UPDATE, version, channel, KOR::getMacAddress(),
                                     KORInfo::APP_LANGUAGE);
    RemoteUpdateDataFetcher fetcher;
    const QString body = fetcher.fetchDataFromUrl(address);
    if (body.isEmpty())
        return false;
    const QVariantMap reply = JsonHelper::toMap(body);
    // The number 1, the text "1" and true all mean an update is due.
    const bool due = reply.value(QStringLiteral("is_update")).toInt() == 1;
    if (due)
        m_lastVersion = reply.value(QStringLiteral("last_version")).toString();
    return due;
}

void UpdateThread::getRemoteUpdpateInfo(QString *version, QString *changeLog, QString *important)
{
    RemoteUpdateDataFetcher fetcher;
    const QString remote = fetcher.fetchUpdateData(m_updateFilePath);
    if (remote.isEmpty())
        return;
    KOR::readVersionAndChangeLog(remote, version, changeLog, important);
}

bool UpdateThread::doWork()
{
    const bool needed = KORInfo::FIXED_CHANNEL ? isNeedUpdate() : isNeedUpdateGray();
    if (!needed) {
        qInfo().noquote() << "UpdateThread::doWork not need update";
        emit notNeedUpdate();
        return false;
    }
    QString version;
    QString changeLog;
    QString important;
    getRemoteUpdpateInfo(&version, &changeLog, &important);
    if (version.isEmpty() || changeLog.isEmpty()) {
        qWarning().noquote() << "UpdateThread::doWork get update info error";
        emit checkError();
        return false;
    }
    qInfo().noquote() << "UpdateThread::doWork start update";
    emit startUpdateSignal(version, changeLog, important);
    emit needUpdate(m_lastVersion);
    return true;
}
