#include "online/remoteupdatedatafetcher.h"

#include "core/api.h"
#include "online/korupdatefiles.h"
#include "services/networkhelper.h"

#include <QDebug>
#include <QFile>
#include <QUrl>

RemoteUpdateDataFetcher::RemoteUpdateDataFetcher(QObject *parent)
    : QObject(parent)
{
}

QString RemoteUpdateDataFetcher::fetchDataFromUrl(const QString &url)
{
    if (url.isEmpty())
        return QString();
    // A port the address names is kept: forcing port 80 would break an
    // HTTPS address and any service on a port of its own.
    const QUrl address(url, QUrl::TolerantMode);
    qDebug().noquote() << "RemoteUpdateDataFetcher::fetchDataFromUrl update host" << address.host();
    qDebug().noquote() << "RemoteUpdateDataFetcher::fetchDataFromUrl update path" << address.path();
    // The query carries the device identifier: the log shows the address without it.
    qDebug().noquote() << "RemoteUpdateDataFetcher::fetchDataFromUrl update full url"
                       << NetworkHelper::loggableUrl(address);
    NetworkHelper network;
    if (!qEnvironmentVariableIsSet("CAPDECK_NETWORK_TIMEOUT_MS"))
        network.setTimeOut(TimeOut);
    QString body = network.get(address);
    // The client hands back its time-out text and an error status's page as
    // the body; either would read as a description of some other version.
    const int status = network.getHttpStateCode();
    if (status < 200 || status > 299)
        body.clear();
    if (body.isEmpty())
        qWarning().noquote() << "RemoteUpdateDataFetcher::fetchDataFromUrl fetch remote data failed,"
                             << NetworkHelper::loggableUrl(address) << "status" << status;
    return body;
}

QString RemoteUpdateDataFetcher::fetchUpdateData(const QString &updateFilePath)
{
    qDebug().noquote() << "RemoteUpdateDataFetcher::fetchUpdateData" << updateFilePath;
    QString address;
    QFile file(updateFilePath);
    if (file.exists() && file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        address = KOR::readUpdateUrl(QString::fromUtf8(file.readAll()));
        file.close();
    }
    // The file names the update host; a service override points the
    // description at its server as it does every other service address.
    return fetchDataFromUrl(address.isEmpty() ? address : API::withServiceBase(address));
}
