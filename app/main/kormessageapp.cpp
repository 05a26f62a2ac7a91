#include "main/kormessageapp.h"

#include "main/logredaction.h"
#include "services/localsockethelper.h"
#include "services/remotedevice.h"
#include "services/sameuserlocalserver.h"
#include "widgets/korwarningdialog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

KORMessageApp::KORMessageApp(int &argc, char **argv)
    : QApplication(argc, argv)
{
    QFile style(QDir::currentPath() + QStringLiteral("/resources/vovizodi/blue/pindo_black_style.css"));
    if (style.exists() && style.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(style.readAll()));

    server = new SameUserLocalServer();
    // A socket file left by a process that died is replaced there.
    if (!LocalSocketHelper::listen(server, QString::fromLatin1(ServerName)))
        qWarning().noquote() << "KORMessageApp::KORMessageApp could not listen:" << server->errorString();

    loadingDialog = new KORWarningDialog(QString(), tr("正在加载中……"), QString(), {}, nullptr);
    loadingDialog->hideOkBtn();
    loadingDialog->setAttribute(Qt::WA_AlwaysStackOnTop);

    _connectSlots();
}

KORMessageApp::~KORMessageApp()
{
    delete loadingDialog;
    delete server;
}

bool KORMessageApp::isListening() const
{
    return server && server->isListening();
}

void KORMessageApp::_connectSlots()
{
    connect(server, &QLocalServer::newConnection, this, &KORMessageApp::onNewConnection);
}

void KORMessageApp::onNewConnection()
{
    while (QLocalSocket *socket = LocalSocketHelper::nextSameUserConnection(server)) {
        received.insert(socket, QByteArray());
        QPointer<QLocalSocket> guarded(socket);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket]() { takeBytes(socket); });
        takeBytes(socket);
        // A client that wrote and left is done; so is one that stays silent.
        connect(socket, &QLocalSocket::disconnected, this, [this, socket]() { finishConnection(socket); });
        QTimer::singleShot(silenceMs, this, [this, guarded]() {
            if (guarded)
                finishConnection(guarded);
        });
        if (socket->state() != QLocalSocket::ConnectedState)
            finishConnection(socket);
    }
}

void KORMessageApp::takeBytes(QLocalSocket *socket)
{
    auto pending = received.find(socket);
    if (pending == received.end())
        return;
    pending->append(socket->readAll());
    if (pending->size() <= RemoteDevice::MaxPendingBytes)
        return;
    // No message of the recorder comes near this; a sender that goes on
    // would only fill memory.
    qWarning().noquote() << "KORMessageApp::onNewConnection skip: a text over" << RemoteDevice::MaxPendingBytes
                         << "bytes; connection dropped";
    received.erase(pending);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void KORMessageApp::finishConnection(QLocalSocket *socket)
{
    if (!received.contains(socket))
        return;
    takeBytes(socket);
    if (!received.contains(socket))
        return;
    logMessage(QString::fromUtf8(received.take(socket)));
    socket->disconnect(this);
    socket->deleteLater();
}

void KORMessageApp::logMessage(const QString &text)
{
    if (text.isEmpty())
        qInfo().noquote() << "KORMessageApp::onNewConnection no message";
    else if (text == QLatin1String("tolvo_new_message_loading_project"))
        qInfo().noquote() << "KORMessageApp::onNewConnection 正在打开作品";
    else if (text == QLatin1String("tolvo_new_message_loading_project_finish"))
        qInfo().noquote() << "KORMessageApp::onNewConnection 打开作品完成";
    else if (text == QLatin1String("tolvo_new_message_heart_beat"))
        return;
    else
        qInfo().noquote() << "KORMessageApp::onNewConnection" << text.size() << "characters:"
                          << LogRedaction::shortText(text);
}
