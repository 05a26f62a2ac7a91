#pragma once
// Downloads the update service's texts for the update check. Each download
// uses an HTTP client of its own, so it may run on any thread and never
// touches the shared client.

#include <QObject>
#include <QString>

class RemoteUpdateDataFetcher : public QObject
{
    Q_OBJECT
public:
    // The longest wait for one reply unless CAPDECK_NETWORK_TIMEOUT_MS says
    // otherwise.
    static constexpr int TimeOut = 120000;

    explicit RemoteUpdateDataFetcher(QObject *parent = nullptr);

    // The body of a GET of `url`; empty on any failure (a time-out, a status
    // other than 2xx) or for an empty URL.
    QString fetchDataFromUrl(const QString &url);
    // The remote update description named by the "url" of the local update
    // file, fetched from the CAPDECK_SERVICE_BASE server when that is set;
    // empty when the file or its address is missing.
    QString fetchUpdateData(const QString &updateFilePath);
};
