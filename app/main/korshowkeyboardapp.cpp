#include "main/korshowkeyboardapp.h"

#include "main/installtranslation.h"
#include "main/logredaction.h"
#include "main/vovizodiapp.h"
#include "services/environmentseam.h"
#include "services/jsonhelper.h"
#include "services/korsystem.h"
#include "services/localsockethelper.h"
#include "services/remotedevice.h"
#include "services/sameuserlocalserver.h"
#include "tools/showkeyboardwidget.h"

#include <QDebug>
#include <QJsonObject>
#include <QLocalSocket>
#include <QScreen>
#include <QThreadPool>

namespace {

const char *const kServerName = "tolvo_new_keyboard";
constexpr int kDefaultParentFirstWaitMs = 3000;
constexpr int kParentPollMs = 500;
// How long a server already on the name gets to answer.
constexpr int kAnswerWaitMs = 1000;
// The key window is placed only on a screen at least this big.
constexpr int kMinimumScreenSide = 100;

} // namespace

int KORShowKeyboardApp::parentFirstWaitMs()
{
    return EnvironmentSeam::interval("CAPDECK_KEYBOARD_PARENT_WAIT_MS", kDefaultParentFirstWaitMs);
}

KORShowKeyboardApp::KORShowKeyboardApp(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setStyleSheet(VovizodiApp::readStyleSheet());
    // Before the window exists, so its title is translated.
    installTranslation(this, QString());

    m_server = new SameUserLocalServer();
    m_listening = _listen();
    if (!m_listening)
        return;

    if (argc > 2) {
        bool ok = false;
        const qint64 pid = QString::fromLocal8Bit(argv[2]).toLongLong(&ok, 10);
        if (ok)
            m_parentPid = pid;
        else
            qWarning() << "KORShowKeyboardApp skip: the parent id is not a number:" << argv[2];
    }

    m_keyWindow = new ShowKeyboardWidget();
    _connectSlots();
    m_keyWindow->show();
    _placeKeyWindow();

    m_watcherStarted = true;
    QThreadPool *pool = QThreadPool::globalInstance();
    // The key window's worker holds a pool thread for its whole life.
    if (pool->maxThreadCount() < 2)
        pool->setMaxThreadCount(2);
    pool->start([this] { _watchParent(); });
}

KORShowKeyboardApp::~KORShowKeyboardApp()
{
    if (m_watcherStarted) {
        m_watching = false;
        m_stopWatcher.release();
        m_watcherDone.acquire();
    }
    if (m_keyWindow) {
        m_keyWindow->close();
        // No event loop runs any more to take a deferred deletion.
        delete m_keyWindow.data();
    }
    delete m_server;
}

bool KORShowKeyboardApp::_listen()
{
    const QString path = LocalSocketHelper::socketPath(QString::fromLatin1(kServerName));
    if (path.isEmpty()) {
        qCritical() << "KORShowKeyboardApp::_listen failed: no per-user folder for" << kServerName;
        return false;
    }
    // A socket file is only replaced when nothing answers on it: a key display
    // that runs keeps its name.
    QLocalSocket probe;
    probe.connectToServer(path, QIODevice::ReadWrite);
    if (probe.waitForConnected(kAnswerWaitMs)) {
        probe.abort();
        qCritical() << "KORShowKeyboardApp::_listen failed: a key display already answers on" << path;
        return false;
    }
    if (!LocalSocketHelper::listen(m_server, path)) {
        qCritical() << "KORShowKeyboardApp::_listen failed: cannot listen on" << path;
        return false;
    }
    qInfo() << "KORShowKeyboardApp::_listen:" << path;
    return true;
}

void KORShowKeyboardApp::_connectSlots()
{
    connect(m_server, &QLocalServer::newConnection, this, &KORShowKeyboardApp::onNewConnection);
    connect(m_keyWindow, &ShowKeyboardWidget::closeSignal, this, &KORShowKeyboardApp::onCloseSignal);
}

void KORShowKeyboardApp::_placeKeyWindow()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    if (!area.isValid() || area.width() <= kMinimumScreenSide || area.height() <= kMinimumScreenSide)
        return;
    m_keyWindow->resize(area.width() / 4 + 20, area.height() / 2);
    m_keyWindow->move(area.left(), area.bottom() + 1 - m_keyWindow->height());
}

void KORShowKeyboardApp::onNewConnection()
{
    while (QLocalSocket *socket = LocalSocketHelper::nextSameUserConnection(m_server)) {
        // Each read is taken as one message of a few bytes; for a sender
        // that writes on and on, Qt holds no more than this at a time (the
        // rest waits in the system's socket buffer).
        socket->setReadBufferSize(RemoteDevice::MaxPendingBytes);
        connect(socket, &QLocalSocket::readyRead, this, &KORShowKeyboardApp::onReadyRead);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A client that wrote and left before the accept raises no readyRead.
        if (socket->bytesAvailable() > 0)
            QMetaObject::invokeMethod(socket, "readyRead", Qt::QueuedConnection);
        else if (socket->state() != QLocalSocket::ConnectedState)
            socket->deleteLater();
    }
}

void KORShowKeyboardApp::onReadyRead()
{
    auto *socket = qobject_cast<QLocalSocket *>(sender());
    if (!socket)
        return;
    _dealMessage(QString::fromUtf8(socket->readAll()));
    if (socket->state() != QLocalSocket::ConnectedState)
        socket->deleteLater();
}

void KORShowKeyboardApp::_dealMessage(const QString &message)
{
    if (message.isEmpty()) {
        qInfo() << "KORShowKeyboardApp::_dealMessage no message";
        return;
    }
    qInfo().noquote() << "KORShowKeyboardApp::_dealMessage" << message.size() << "characters:"
                      << LogRedaction::shortText(message);
    const QJsonObject object = JsonHelper::toObject(message);
    QString fontColor, bgColor, fontSize;
    bool show = false;
    if (object.contains(QLatin1String("keyboardFontColor")))
        fontColor = object.value(QLatin1String("keyboardFontColor")).toString();
    if (object.contains(QLatin1String("keyboardBgColor")))
        bgColor = object.value(QLatin1String("keyboardBgColor")).toString();
    if (object.contains(QLatin1String("keyboardFontSize")))
        fontSize = object.value(QLatin1String("keyboardFontSize")).toString();
    if (object.contains(QLatin1String("enableKeyboard")))
        show = object.value(QLatin1String("enableKeyboard")).toBool();
    if (!m_keyWindow)
        return;
    bool ok = false;
    const int size = fontSize.toInt(&ok);
    if (ok)
        m_keyWindow->changeFontSize(size);
    m_keyWindow->changeFontColor(fontColor);
    m_keyWindow->changeBgColor(bgColor);
    m_keyWindow->setShowEnable(show);
}

void KORShowKeyboardApp::onCloseSignal()
{
    m_watching = false;
    // The window is the process: with or without a parent it ends now (a
    // watcher still in its first wait would otherwise start watching a window
    // that is gone, and a Tool window does not count for quit-on-last-window).
    QMetaObject::invokeMethod(this, &QCoreApplication::quit, Qt::QueuedConnection);
}

void KORShowKeyboardApp::_watchParent()
{
    struct Done
    {
        QSemaphore &done;
        ~Done() { done.release(); }
    } done{m_watcherDone};

    if (m_stopWatcher.tryAcquire(1, parentFirstWaitMs()))
        return;
    const qint64 pid = m_parentPid;
    if (pid <= 0)
        return;
    m_watching = true;
    qInfo() << "KORShowKeyboardApp::_watchParent: watching" << pid;
    while (KOR::isProcessRunning(m_parentPid)) {
        if (m_stopWatcher.tryAcquire(1, kParentPollMs))
            return;
        if (!m_watching || m_parentPid <= 0)
            break;
    }
    qInfo() << "KORShowKeyboardApp::_watchParent: the parent is gone or the window closed, quitting";
    QMetaObject::invokeMethod(this, &QCoreApplication::quit, Qt::QueuedConnection);
}
