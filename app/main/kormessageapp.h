#pragma once
// The application object of a message process: listens on
// "tolvo_new_message" (a socket file in the user's runtime folder, same-user
// peers only) and logs what it is told about a project being opened. Each
// connection is read as its data arrives; the GUI thread never waits on it.
// Other texts are logged by their start only, and a connection may hold at
// most RemoteDevice::MaxPendingBytes.

#include <QApplication>
#include <QHash>
#include <QString>

class KORWarningDialog;
class QLocalSocket;
class SameUserLocalServer;

class KORMessageApp : public QApplication
{
    Q_OBJECT
public:
    static constexpr const char *ServerName = "tolvo_new_message";
    // A connection that has sent nothing this long is logged as silent.
    static constexpr int SilenceMs = 30000;

    KORMessageApp(int &argc, char **argv);
    ~KORMessageApp() override;

    bool isListening() const;
    // How long a connection may stay open before what it sent is logged
    // (SilenceMs unless set; tests shorten it).
    void setSilenceTimeout(int milliseconds) { silenceMs = milliseconds; }
    // The loading window; nothing shows it.
    KORWarningDialog *loadingWindow() const { return loadingDialog; }

public slots:
    void onNewConnection();

private:
    void _connectSlots();
    // Logs one whole text of a connection.
    static void logMessage(const QString &text);
    // Adds what the socket holds to its text; a text over
    // RemoteDevice::MaxPendingBytes drops the connection unlogged.
    void takeBytes(QLocalSocket *socket);
    // Ends the wait of one connection: logs what it sent, once.
    void finishConnection(QLocalSocket *socket);

    int silenceMs = SilenceMs;
    SameUserLocalServer *server = nullptr;
    KORWarningDialog *loadingDialog = nullptr;
    // What each open connection has sent so far.
    QHash<QLocalSocket *, QByteArray> received;
};
