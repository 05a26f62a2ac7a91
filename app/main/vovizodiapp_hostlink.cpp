#include "main/vovizodiapp.h"

#include "mainwindow/rovidovidiwindow.h"
#include "widgets/korconfirmdialog.h"

// What the two local-socket ends receive: the host's messages on the parent
// link (embedded mode) and one text per connection on the instance channel
// (normal mode).

#include "account/koruser.h"
#include "core/globalsignal.h"
#include "core/korglobalvariant.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "main/logredaction.h"
#include "services/localsockethelper.h"
#include "services/remotedevice.h"
#include "services/usernotice.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <memory>

namespace {
// How long a connection of the instance channel may stay silent or unfinished
// before what it sent so far is taken as its whole text.
constexpr int kInstanceTextWaitMs = 30000;
// Qt::Key_Delete as the host sends it.
constexpr int kHostDeleteKey = 16777223;

// Field 2 of a message split at every single space; empty when there is none.
QString secondField(const QString &message, bool *present)
{
    const QStringList fields = message.split(QLatin1Char(' '));
    *present = fields.size() >= 2;
    return *present ? fields.at(1) : QString();
}

// The text after the first space; empty when there is no space.
QString afterFirstSpace(const QString &message)
{
    const int space = message.indexOf(QLatin1Char(' '));
    return space < 0 ? QString() : message.mid(space + 1);
}
} // namespace

void VovizodiApp::onKORSocketReadyRead()
{
    if (!hostSocket)
        return;
    hostReceiveBuffer.append(hostSocket->readAll());
    // The buffer is trimmed before anything is acted on: a handler that runs
    // a nested event loop may see this slot again and must see new input only.
    // After an overflow the rest of that message, up to its separator, is
    // dropped too: it is no message of its own.
    qsizetype dropped = 0;
    const QList<QString> messages = RemoteDevice::takeMessages(hostReceiveBuffer, hostSkippingOverflow, &dropped);
    if (dropped > 0) {
        qWarning().noquote() << "VovizodiApp::onKORSocketReadyRead skip: the host sent" << dropped
                             << "bytes without an end; input dropped";
    }
    for (const QString &message : messages) {
        qInfo().noquote() << "VovizodiApp::_onKORSocketReadyRead" << LogRedaction::text(message);
        dispatchHostMessage(message);
    }
}

void VovizodiApp::dispatchHostMessage(const QString &message)
{
    // Rows that act on the main window wait for it.
    auto needsWindow = [this, &message]() {
        if (mainWindow)
            return false;
        qInfo().noquote() << "VovizodiApp::_onKORSocketReadyRead skip: no main window for"
                          << message.section(QLatin1Char(' '), 0, 0);
        return true;
    };
    bool present = false;

    if (message == QLatin1String("popupVovizodiView")) {
        if (needsWindow())
            return;
        mainWindow->onShowWindow();
    } else if (message == QLatin1String("hideVovizodiView")) {
        if (needsWindow())
            return;
        mainWindow->hide();
    } else if (message.startsWith(QLatin1String("message_attachReady"))) {
        const QString field = secondField(message, &present);
        if (!present || needsWindow())
            return;
        bool ok = false;
        int id = field.toInt(&ok);
        if (!ok)
            id = 0;
        qInfo().noquote() << "VovizodiApp::_onKORSocketReadyRead attach to host window" << id;
        mainWindow->attachWindow(id);
    } else if (message.startsWith(QLatin1String("message_switchScreen"))) {
        const int space = message.indexOf(QLatin1Char(' '));
        const QString screen = space < 0 ? message : message.mid(space + 1);
        if (needsWindow())
            return;
        qInfo().noquote() << "VovizodiApp::_onKORSocketReadyRead switch screen" << screen;
        mainWindow->switchScreen(screen);
    } else if (message.startsWith(QLatin1String("changeUserPath"))) {
        const QString path = afterFirstSpace(message);
        if (path.isEmpty())
            return;
        qInfo().noquote() << "VovizodiApp::_onKORSocketReadyRead set user path input:" << message;
        qInfo().noquote() << "VovizodiApp::_onKORSocketReadyRead set user path" << path;
        // The host names a folder it chose; one that is not there (a name the
        // file system refused, bytes that were no UTF-8) or whose path leaves
        // no room for the files under it changes nothing, and the user learns why.
        if (!QFileInfo(path).isDir() || !SettingStore::canHoldFiles(path)) {
            qWarning().noquote() << "VovizodiApp::_onKORSocketReadyRead skip: not a folder:" << path;
            UserNotice::tell(tr("保存文件夹 %1 不存在、不是文件夹或路径过长，存储目录未修改。").arg(QDir::toNativeSeparators(path)));
            return;
        }
        SettingStore::Obj()->setUserPath(path);
    } else if (message.startsWith(QLatin1String("changeScreenshotPath"))) {
        const QString path = afterFirstSpace(message);
        if (path.isEmpty())
            return;
        SettingStore::Obj()->setScreenshotPath(path);
    } else if (message == QLatin1String("userInfoData")) {
        KORUser::Obj()->updateUserDate();
    } else if (message == QLatin1String("message_inquiryExitApp")) {
        answerExitQuestion();
    } else if (message.startsWith(QLatin1String("message_hotkey"))) {
        const QString field = secondField(message, &present);
        if (!present || field.toInt() != kHostDeleteKey || needsWindow())
            return;
        qInfo().noquote() << "VovizodiApp::_onKORSocketReadyRead delete the selected overlay";
        mainWindow->onDelete();
    } else if (message.startsWith(QLatin1String("settings_autorunSuccess"))) {
        const QString field = secondField(message, &present);
        if (!present)
            return;
        // In memory only: the host owns the start-at-login setting.
        SettingStore::Obj()->setOption(QStringLiteral("autoRun"), field.toInt() == 1);
    } else if (message.startsWith(QLatin1String("message_get_unsupport_project_3_text_result"))) {
        const QString text = afterFirstSpace(message);
        if (!text.isEmpty())
            KORInfo::unsupportProjectPathText = text;
    } else if (message.startsWith(QLatin1String("message_get_unsupport_project_4_text_tip_result"))) {
        const QString text = afterFirstSpace(message);
        if (!text.isEmpty())
            KORInfo::unsupportProjectPathTextTip = text;
    }
}

void VovizodiApp::answerExitQuestion()
{
    // With a recording running the user decides whether to keep it; a
    // dismissed question answers "0" at once. Idle: the host may go on.
    if (mainWindow && GlobalSignal::g->isRecording()) {
        QPointer<RovidovidiWindow> window = mainWindow;
        window->onShowWindow();
        KORConfirmDialog dialog(QString(), tr("当前录制文件未保存，您是否要保存文件？"), tr("是"), tr("否"),
                                [window]() {
                                    if (window)
                                        window->stopRecord();
                                },
                                [window]() {
                                    if (window)
                                        window->cancelRecord();
                                },
                                window);
        dialog.stressOkShow(window);
        if (dialog.exec() == 0) {
            QTimer::singleShot(0, this, [this]() {
                sendMessageToKOR(QStringLiteral("message_inquiryExitApp"), QStringLiteral("0"));
            });
            return;
        }
    }
    QTimer::singleShot(1000, this, [this]() {
        sendMessageToKOR(QStringLiteral("message_inquiryExitApp"), QStringLiteral("1"));
    });
}

void VovizodiApp::onKORSocketDisconnected()
{
    if (!hostSocket)
        return;
    disconnect(hostSocket, &QLocalSocket::disconnected, this, &VovizodiApp::onKORSocketDisconnected);
    hostSocket = nullptr;
    // Nobody asked this recorder to close: no question or tip may wait for
    // an answer, or it would never end and the host's next start would find
    // the instance channel held.
    closeUnasked(QStringLiteral("the host has gone"));
}

void VovizodiApp::onNewConnection()
{
    if (!instanceServer)
        return;
    // Every queued connection is read on its own: the GUI never waits for a
    // client, and a text is acted on once its sender has finished it (closed
    // the connection) or after a bounded wait for a sender that stays.
    while (QLocalSocket *socket = LocalSocketHelper::nextSameUserConnection(instanceServer)) {
        struct Pending
        {
            QByteArray data;
            bool done = false;
        };
        auto pending = std::make_shared<Pending>();
        QPointer<QLocalSocket> guard(socket);
        auto finish = [this, pending, guard]() {
            if (pending->done)
                return;
            pending->done = true;
            if (guard)
                pending->data.append(guard->readAll());
            actOnInstanceText(pending->data);
            // A sender that stays (the splash screen) keeps its connection;
            // the others are gone, and their socket goes with them.
            if (guard && guard->state() != QLocalSocket::ConnectedState)
                guard->deleteLater();
        };
        auto readMore = [pending, guard]() {
            if (pending->done || !guard)
                return;
            pending->data.append(guard->readAll());
            if (pending->data.size() > RemoteDevice::MaxPendingBytes) {
                qWarning().noquote() << "VovizodiApp::onNewConnection skip: a text over"
                                     << RemoteDevice::MaxPendingBytes << "bytes; connection dropped";
                pending->done = true;
                guard->abort();
                guard->deleteLater();
            }
        };
        if (socket->state() != QLocalSocket::ConnectedState) {
            // The sender wrote and left before its connection was taken.
            finish();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, readMore);
        connect(socket, &QLocalSocket::disconnected, this, finish);
        QTimer::singleShot(kInstanceTextWaitMs, socket, finish);
        readMore();
    }
}

void VovizodiApp::actOnInstanceText(const QByteArray &data)
{
    const QString text = QString::fromUtf8(data);
    // Any local program of the user may send anything: its length and start
    // tell what it was without copying a whole text into the log.
    qInfo().noquote() << "VovizodiApp::onNewConnection" << text.size() << "characters:" << LogRedaction::shortText(text);
    if (text.isEmpty()) {
        qInfo().noquote() << "VovizodiApp::onNewConnection no message";
        return;
    }
    const QString lower = text.toLower();
    if (lower.startsWith(QLatin1String("update:"))) {
        qInfo().noquote() << "VovizodiApp::onNewConnection update result of" << text.size() - 7 << "characters";
        emit updateResultReceived(text.mid(7));
    } else if (lower.startsWith(QLatin1String("url:"))) {
        KORGlobalVariant::Obj()->launchUrl = text.mid(4);
        qInfo().noquote() << "VovizodiApp::onNewConnection launch url"
                          << LogRedaction::shortText(LogRedaction::url(QUrl(KORGlobalVariant::Obj()->launchUrl)));
        emit GlobalSignal::g->receiveBrowserMessage();
    } else if (lower == QLatin1String("open")) {
        qInfo().noquote() << "open";
        emit GlobalSignal::g->showRovidovidiSignal();
        if (trayIcon)
            trayIcon->showMessage(tr("警告"), tr("不能同时启动两个应用"), QSystemTrayIcon::Information, 10000);
    }
    // Anything else (a project path, the splash screen's greeting) is ignored.
}
