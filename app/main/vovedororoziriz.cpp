#include "main/vovedororoziriz.h"

#include "core/korinfo.h"
#include "main/vovizodiapp.h"
#include "online/checkupdateresult.h"
#include "online/updatedialog.h"
#include "online/updatethread.h"
#include "services/localsockethelper.h"

#include <QDebug>
#include <QLocalSocket>
#include <QTextStream>

namespace {
constexpr int kConnectWaitMs = 1000;
constexpr int kWriteWaitMs = 30000;
} // namespace

VOVedoRoroziRiz::VOVedoRoroziRiz(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_updateThread(new UpdateThread(QStringLiteral("update.xml"), QStringLiteral("resources/version.xml"), nullptr))
{
    setStyleSheet(VovizodiApp::readStyleSheet());
    _connectSlots();
}

VOVedoRoroziRiz::~VOVedoRoroziRiz()
{
    // The check may still wait for the service when the process ends.
    m_updateThread->wait();
    delete m_updateThread;
}

void VOVedoRoroziRiz::checkUpateInNewProcess()
{
    m_updateThread->start(QThread::InheritPriority);
}

void VOVedoRoroziRiz::_connectSlots()
{
    connect(m_updateThread, &UpdateThread::startUpdateSignal, this, &VOVedoRoroziRiz::onStartUpdateSignal);
    connect(m_updateThread, &UpdateThread::needUpdate, this, &VOVedoRoroziRiz::onNeedUpdate);
    connect(m_updateThread, &UpdateThread::notNeedUpdate, this, &VOVedoRoroziRiz::onNotNeedUpdate);
    connect(m_updateThread, &UpdateThread::checkError, this, &VOVedoRoroziRiz::onCheckError);
}

bool VOVedoRoroziRiz::_connectToServiceAndData(const QString &data)
{
    qInfo().noquote() << "VOVedoRoroziRiz::_connectToServiceAndData" << data;
    QLocalSocket socket;
    if (!LocalSocketHelper::connectToServer(&socket, KORInfo::SingleAppSeverName, kConnectWaitMs)) {
        qWarning().noquote() << "VOVedoRoroziRiz::_connectToServiceAndData failed" << data;
        return false;
    }
    {
        QTextStream stream(&socket);
        stream.setEncoding(QStringConverter::Utf8);
        stream << QStringLiteral("update:") << data;
        stream.flush();
    }
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(kWriteWaitMs)) {
    }
    // An instance that closed early, or never read within the wait.
    if (socket.bytesToWrite() > 0 || socket.state() != QLocalSocket::ConnectedState) {
        qWarning().noquote() << "VOVedoRoroziRiz::_connectToServiceAndData failed: the instance did not take it" << data;
        return false;
    }
    qInfo().noquote() << "VOVedoRoroziRiz::_connectToServiceAndData success" << data;
    socket.disconnectFromServer();
    return true;
}

void VOVedoRoroziRiz::_sendResult(int code, const QVariantMap &data)
{
    CheckUpdateResult result;
    result.setUpdateKey(code);
    result.setUpdateData(data);
    _connectToServiceAndData(result.toJson());
}

void VOVedoRoroziRiz::onStartUpdateSignal(const QString &version, const QString &changeLog, const QString &important)
{
    _sendResult(CheckUpdateResult::StartUpdate, {{QStringLiteral("version"), version},
                                                 {QStringLiteral("changeLog"), changeLog},
                                                 {QStringLiteral("important"), important}});
    bool ok = false;
    int mandatory = important.toInt(&ok, 10);
    if (!ok)
        mandatory = 0;

    // The queued needUpdate handler runs inside this modal loop and sends code 3.
    UpdateDialog dialog(version, changeLog, mandatory, nullptr);
    dialog.exec();
    if (dialog.needExitApp())
        _sendResult(CheckUpdateResult::ExitChosen);
    else if (dialog.needUpdate())
        _sendResult(CheckUpdateResult::UpdateChosen);
    qInfo().noquote() << "VOVedoRoroziRiz::onStartUpdateSignal app update quit now";
    quit();
}

void VOVedoRoroziRiz::onNeedUpdate(const QString &lastVersion)
{
    _sendResult(CheckUpdateResult::NeedUpdate, {{QStringLiteral("lastVersion"), lastVersion}});
}

void VOVedoRoroziRiz::onNotNeedUpdate()
{
    _sendResult(CheckUpdateResult::NotNeedUpdate);
    quit();
}

void VOVedoRoroziRiz::onCheckError()
{
    _sendResult(CheckUpdateResult::CheckError);
    quit();
}
