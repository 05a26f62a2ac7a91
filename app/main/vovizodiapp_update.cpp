// The application object's part in updating: the in-process update check,
// the update-check process's results and the start of the external updater.

#include "main/vovizodiapp.h"

#include "core/globalsignal.h"
#include "core/korglobalvariant.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "main/logredaction.h"
#include "online/checkupdateresult.h"
#include "online/updatethread.h"
#include "services/filepathhelper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QTimer>

namespace {

// How long a new check waits for a still-running earlier worker before it
// leaves that worker to end on its own.
constexpr int OldWorkerWaitMs = 200;
// An available update keeps further checks refused this long.
constexpr int RecheckPauseMs = 3000;
// Characters of an update-check result that the log shows.
constexpr int LoggedResultPrefix = 200;

} // namespace

void VovizodiApp::checkUpdateInThread()
{
    if (GlobalSignal::g->isCheckingUpdate()) {
        qInfo().noquote() << "VovizodiApp::checkUpdateInThread skip: 正在检测中，请稍后再试";
        return;
    }
    _killUpdateProcess();
    GlobalSignal::g->setIsCheckingUpdate(true);

    if (updateThread) {
        UpdateThread *old = updateThread;
        updateThread = nullptr;
        old->disconnect();
        // Terminating a thread in the middle of a request can leave locks
        // held; a worker that does not end at once is deleted once it has.
        if (old->isRunning() && !old->wait(OldWorkerWaitMs)) {
            qInfo().noquote() << "VovizodiApp::checkUpdateInThread earlier check still running; deleted when it ends";
            connect(old, &QThread::finished, old, &QObject::deleteLater);
        } else {
            old->deleteLater();
        }
    }

    updateThread = new UpdateThread(FilePathHelper::getAbsFilePath(QStringLiteral("update.xml")),
                                    FilePathHelper::getAbsFilePath(QStringLiteral("resources/version.xml")), this);
    connect(updateThread, &UpdateThread::startUpdateSignal, this, &VovizodiApp::onStartUpdateSignal);
    connect(updateThread, &UpdateThread::needUpdate, this, &VovizodiApp::onNeedUpdate);
    connect(updateThread, &UpdateThread::notNeedUpdate, this, &VovizodiApp::onNotNeedUpdate);
    connect(updateThread, &UpdateThread::checkError, this, &VovizodiApp::onCheckError);
    updateThread->start(QThread::InheritPriority);
}

void VovizodiApp::onStartUpdateSignal(QString version, QString changeLog, QString important)
{
    Q_UNUSED(version)
    Q_UNUSED(changeLog)
    Q_UNUSED(important)
    emit GlobalSignal::g->checkUpdateFinish();
    QTimer::singleShot(RecheckPauseMs, this, []() { GlobalSignal::g->setIsCheckingUpdate(false); });
}

void VovizodiApp::onNeedUpdate(QString lastVersion)
{
    Q_UNUSED(lastVersion)
    emit GlobalSignal::g->checkUpdateFinish();
}

void VovizodiApp::onNotNeedUpdate()
{
    SettingStore *store = SettingStore::Obj();
    store->setOption(QStringLiteral("skip_version"), KORInfo::PINDO_VERSION);
    store->saveOption();
    emit GlobalSignal::g->checkUpdateFinish();
    emit GlobalSignal::g->theLastVersion();
    GlobalSignal::g->setIsCheckingUpdate(false);
}

void VovizodiApp::onCheckError()
{
    emit GlobalSignal::g->checkUpdateFinish();
    emit GlobalSignal::g->theLastVersion();
    GlobalSignal::g->setIsCheckingUpdate(false);
}

void VovizodiApp::onCheckUpdateResult(QString json)
{
    // The text comes from any local client of the instance channel: the log
    // shows its start only.
    QString shown = LogRedaction::text(json);
    if (shown.size() > LoggedResultPrefix)
        shown = shown.left(LoggedResultPrefix) + QStringLiteral("...");
    qInfo().noquote() << "VovizodiApp::onCheckUpdateResult" << json.size() << "characters:" << shown;
    CheckUpdateResult result;
    result.fromJson(json);
    SettingStore *store = SettingStore::Obj();
    switch (result.getUpdateKey()) {
    case CheckUpdateResult::StartUpdate: {
        const QString skipVersion = store->getOption(QStringLiteral("skip_version")).toString();
        const QString version = result.getUpdateData().value(QStringLiteral("version")).toString();
        if (skipVersion == version)
            return;
        if (store->getLastCheckVersion() != version) {
            store->setHasCheckUpdate(false);
            store->setLastCheckVersion(version);
        }
        KORGlobalVariant::Obj()->setShowRedDotFlag(!store->hasCheckUpdate());
        emit GlobalSignal::g->updateRedDot();
        break;
    }
    case CheckUpdateResult::NotNeedUpdate:
        store->setOption(QStringLiteral("skip_version"), KORInfo::PINDO_VERSION);
        store->saveOption();
        break;
    case CheckUpdateResult::UpdateChosen:
        startUpdate();
        break;
    case CheckUpdateResult::ExitChosen:
        fourceExipApp();
        break;
    default:
        break;
    }
}

void VovizodiApp::startUpdate()
{
    // Only the copy beside the executable: the working folder, and whatever
    // a PATH search could reach, may be other users' folders.
    const QFileInfo updater(FilePathHelper::join({QCoreApplication::applicationDirPath(), QStringLiteral("updater.exe")}));
    qInfo().noquote() << "KVNextApp::startUpdate" << updater.absoluteFilePath();
    if (!updater.isFile()) {
        qWarning().noquote() << "KVNextApp::startUpdate skip: 未能找到更新程序" << updater.absoluteFilePath();
        return;
    }
    const QString program = updater.absoluteFilePath();
    const QString folder = updater.absolutePath();
    const QStringList arguments = {QStringLiteral("-a"), QStringLiteral("-p"),
                                   QString::number(QCoreApplication::applicationPid())};
    qInfo().noquote() << "KVNextApp::startUpdate start update now:" << program << folder << arguments;
    if (!QProcess::startDetached(program, arguments, folder))
        qWarning().noquote() << "KVNextApp::startUpdate could not start" << program;
    fourceExipApp();
}

void VovizodiApp::_killUpdateProcess()
{
    qInfo().noquote() << "VovizodiApp::_killUpdateProcess";
    if (updateProcess)
        updateProcess->kill();
}

void VovizodiApp::onUpdateProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    qInfo().noquote() << "VovizodiApp::onUpdateProcessFinished" << exitCode << exitStatus;
    updateProcess = nullptr;
}
