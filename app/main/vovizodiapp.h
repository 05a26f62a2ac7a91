#pragma once

#include <QApplication>
#include <QString>

class QLocalServer;
class QLocalSocket;

// The application object. This first form carries the local-socket ends:
// the instance channel of the normal mode and the parent link to the host
// application of the embedded mode (KORInfo::IS_TOLVO).
class VovizodiApp : public QApplication
{
    Q_OBJECT
public:
    VovizodiApp(int &argc, char **argv);

    // Normal mode: listens on the instance channel and returns true even when
    // that fails. Embedded mode: connects the parent link to the host's server
    // KORInfo::SingleAppSeverName; false when the host is not reachable.
    bool listen();

public slots:
    // One parent-link message: the name, or the name, a space and the data,
    // percent-encoded and ended by "\n\t". Does nothing without a host link,
    // so callers in every mode may call it.
    void sendMessageToKOR(const QString &msg, const QString &data = QString());

private:
    QLocalServer *instanceServer = nullptr;
    QLocalSocket *hostSocket = nullptr;
};
