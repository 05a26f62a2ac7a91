#include "main/vovizodiapp.h"

// Shut-down: the close sequence, the forced exit and the restart. Every exit
// path stops a running recording and waits for its file before the engine is
// shut down, and the forced exit shuts the engine down as well, so libobs is
// never left running when the process ends.

#include "account/koruser.h"
#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "core/modellocator.h"
#include "core/settingsmodel.h"
#include "online/datastatisticsmanager.h"
#include "online/messagewidget.h"
#include "online/updatethread.h"
#include "mainwindow/rovidovidiwindow.h"
#include "recording/obsexception.h"
#include "recording/obstolvo.h"
#include "recording/obsvovizodi.h"
#include "recording/recordpreview.h"
#include "widgets/korconfirmdialog.h"
#include "widgets/macautoruntipdialog.h"

#include "services/usernotice.h"
#include <QCoreApplication>
#include <QDebug>
#include <QDialog>
#include <QLocalServer>
#include <QProcess>
#include <QSettings>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {
// Modal windows stack; more than this many open at once would be a fault.
constexpr int kMaxModalsClosedOnSignal = 16;
// How often a signal's close sequence looks whether a running stop has ended.
constexpr int kStopWaitPollMs = 100;

// The centre is kept hidden between openings; leaving closes it.
void closeMessageCentre()
{
    if ((KORInfo::IS_VENDLE || !KORInfo::NEW_MESSAGE_WINDOW) && MessageWidget::instance_)
        MessageWidget::instance_->close();
}
} // namespace

VovizodiApp::~VovizodiApp()
{
    // Its dialogs need this object.
    UserNotice::setHandler({});
    deleteTrayIcon();
    // A check still waiting for the service ends at its request's time-out;
    // a running thread must not be destroyed.
    for (UpdateThread *worker : findChildren<UpdateThread *>(QString(), Qt::FindDirectChildrenOnly)) {
        worker->disconnect();
        worker->wait();
    }
}

QList<RecordPreview *> VovizodiApp::recordingPreviews()
{
    QList<RecordPreview *> result;
    if (!GlobalSignal::g->isRecording())
        return result;
    const QList<QWidget *> widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (auto *preview = qobject_cast<RecordPreview *>(widget))
            if (preview->controller() && preview->controller()->isRecording())
                result.append(preview);
    }
    return result;
}

void VovizodiApp::stopRecordingsBeforeExit()
{
    const QList<RecordPreview *> previews = recordingPreviews();
    for (RecordPreview *preview : previews) {
        qInfo().noquote() << "VovizodiApp::stopRecordingsBeforeExit stop and keep"
                          << preview->controller()->get_output_file_name();
        // Runs a local event loop until the engine has finished the file.
        preview->stop();
    }
}

void VovizodiApp::closeCappreivew()
{
    stopRecordingsBeforeExit();
    if (mainWindow) {
        // The window shuts the one engine down, after its status poller has
        // ended (and leaves it to the process exit when the poller does not).
        QPointer<RovidovidiWindow> window = mainWindow;
        mainWindow = nullptr;
        try {
            window->closeCap();
        } catch (const OBSException &) {
            qWarning().noquote() << "can not close";
        }
        return;
    }
    // Without a main window, every preview's engine is closed directly.
    const QList<QWidget *> widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        auto *preview = qobject_cast<RecordPreview *>(widget);
        if (!preview || preview->property("capdeckEngineClosed").toBool())
            continue;
        try {
            preview->close();
            preview->setProperty("capdeckEngineClosed", true);
        } catch (const OBSException &) {
            qWarning().noquote() << "can not close";
        }
    }
    // An engine started early for a window that was never built (a quit
    // before the event loop ran) is shut down here; a second shut-down does
    // nothing.
    if (OBSTolvo::startedInBackground())
        OBSTolvo::get()->shutdown();
}

void VovizodiApp::closeApp()
{
    if (exitStarted) {
        qInfo().noquote() << "VovizodiApp::closeApp skip: the application is already closing";
        return;
    }
    qInfo().noquote() << "VovizodiApp::closeApp" << (closingUnasked ? "unasked" : "");
    // Once per installation, in both modes: the offer to start at login.
    QSettings *ini = SettingsModel::Obj()->settings();
    if (!closingUnasked && ini && ini->value(QStringLiteral("firstTipAutoRun"), true).toBool()) {
        SettingsModel::Obj()->setValue(QString(), QStringLiteral("firstTipAutoRun"), false);
        MacAutoRunTipDialog tip(nullptr);
        tip.exec();
        // An unasked close came while the offer was open: its sequence follows.
        if (exitStarted || closingUnasked)
            return;
    }

    if (!closingUnasked && !KORInfo::IS_TOLVO && mainWindow && GlobalSignal::g->isRecording()) {
        KORConfirmDialog dialog(QString(), tr("当前录制文件未保存，您是否要保存文件？"), tr("是"), tr("否"),
                                nullptr, nullptr, mainWindow);
        dialog.stressOkShow(mainWindow);
        const int result = dialog.exec();
        if (exitStarted || closingUnasked) {
            qInfo().noquote() << "VovizodiApp::closeApp skip: an unasked close took over";
            return;
        }
        if (result == 0) {
            qInfo().noquote() << "VovizodiApp::closeApp skip: the recording question was dismissed";
            restartFlag = false;
            return;
        }
        if (result == 1) {
            mainWindow->stopRecord();
        } else {
            qInfo().noquote() << "VovizodiApp::closeApp discard the running recording";
            mainWindow->cancelRecord();
        }
    }
    exitStarted = true;

    reportWidgetEvent(tr("退出"), QStringLiteral("1.0.2"));
    if (statisticsManager) {
        statisticsManager->reportLuanchAndLogin(QStringLiteral("exit"), KORUser::Obj()->bid);
        statisticsManager->onOperationTimerTimeout();
    }
    closeMessageCentre();
    ModelLocator::Get()->isExiting = true;
    emit GlobalSignal::g->exitingApp();
    closeCappreivew();
    QApplication::closeAllWindows();
    if (trayIcon)
        trayIcon->hide();
    if (instanceServer)
        instanceServer->close();
    qInfo().noquote() << "VovizodiApp::closeApp quit in 1000 ms";
    QTimer::singleShot(1000, []() { QCoreApplication::quit(); });
}

void VovizodiApp::onQuitSignal(int signal)
{
    closeUnasked(QStringLiteral("signal %1").arg(signal));
}

void VovizodiApp::closeUnasked(const QString &why)
{
    if (exitStarted) {
        qInfo().noquote() << "VovizodiApp::closeUnasked skip: the application is already closing," << why;
        return;
    }
    qInfo().noquote() << "VovizodiApp::closeUnasked" << why << ": closing";
    closingUnasked = true;
    // Each modal window runs a loop of its own below this call; closed, they
    // return once this slot has, and the close sequence runs after them.
    // Bounded: a window may refuse to close.
    for (int i = 0; i < kMaxModalsClosedOnSignal; ++i) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            break;
        qInfo().noquote() << "VovizodiApp::closeUnasked closing the modal" << modal->metaObject()->className();
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        if (modal == QApplication::activeModalWidget())
            break;
    }
    QTimer::singleShot(0, this, &VovizodiApp::closeUnaskedWhenNoStopRuns);
}

void VovizodiApp::closeUnaskedWhenNoStopRuns()
{
    // A stop in progress owns the engine until its file is finished; the
    // close sequence would shut the engine down under it.
    if (GlobalSignal::g->stoppingRecord) {
        qInfo().noquote() << "VovizodiApp::closeUnaskedWhenNoStopRuns waits for the running stop";
        QTimer::singleShot(kStopWaitPollMs, this, &VovizodiApp::closeUnaskedWhenNoStopRuns);
        return;
    }
    closeApp();
}

void VovizodiApp::fourceExipApp()
{
    if (KORInfo::IS_TOLVO) {
        // The host decides whether and how the recorder ends.
        sendMessageToKOR(QStringLiteral("message_recordTimerExit"));
        return;
    }
    if (exitStarted) {
        qInfo().noquote() << "VovizodiApp::fourceExipApp skip: the application is already closing";
        return;
    }
    exitStarted = true;
    qInfo().noquote() << "VovizodiApp::fourceExipApp";
    if (statisticsManager)
        statisticsManager->reportLuanchAndLogin(QStringLiteral("exit"), KORUser::Obj()->bid);
    closeMessageCentre();
    // No question and no exit signal, but the recording is kept and the
    // engine is shut down before the process ends.
    closeCappreivew();
    if (instanceServer)
        instanceServer->close();
    QTimer::singleShot(1000, []() { QCoreApplication::quit(); });
}

void VovizodiApp::onRestartNow()
{
    restartFlag = true;
    closeApp();
}

bool VovizodiApp::startAgainIfRequested() const
{
    if (!restartFlag)
        return false;
    QStringList arguments = QCoreApplication::arguments();
    const QString program = QCoreApplication::applicationFilePath();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    // The launch URL was this run's request, and its secrets are no longer
    // in the arguments (run_main_gui hid them).
    const QString scheme = KORInfo::URL_PROTOCOL + QStringLiteral("://");
    arguments.erase(std::remove_if(arguments.begin(), arguments.end(),
                                   [&scheme](const QString &argument) {
                                       return argument.startsWith(scheme, Qt::CaseInsensitive);
                                   }),
                    arguments.end());
    const bool started = QProcess::startDetached(program, arguments);
    if (started)
        qInfo().noquote() << "VovizodiApp::startAgainIfRequested started again";
    else
        qWarning().noquote() << "VovizodiApp::startAgainIfRequested skip: could not start" << program;
    return started;
}
