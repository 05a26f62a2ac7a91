#include "mainwindow/rovidovidiwindow.h"

// Recording control: the start checks, the countdown, the launch, pause,
// stop and cancel requests, the reactions to the bridge's state signals, the
// elapsed time with the write check, the captured-window watch, the disk
// tips, the tip bubble and the usage event at the end of a recording.

#include "ui_rovidovidimainwindow.h"

#include "capturearea/recordmodededicatedcombobox.h"
#include "capturearea/redframe.h"
#include "core/api.h"
#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "core/modellocator.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "mainwindow/buttonwidget.h"
#include "mainwindow/footbarwidget.h"
#include "mainwindow/lriconbotton.h"
#include "mainwindow/recordmodekeys.h"
#include "mainwindow/vovizodiwidget.h"
#include "media/listwidget.h"
#include "media/listwidgetpage.h"
#include "media/locallistview.h"
#include "recording/obsvovizodi.h"
#include "recording/recordingoptions.h"
#include "recording/recordpreview.h"
#include "recording/recordtimerdialog.h"
#include "services/environmentseam.h"
#include "services/korsystem.h"
#include "services/korweb.h"
#include "services/screenhelper.h"
#include "settings/settingdialog.h"
#include "tools/floatwindow.h"
#include "tools/reciprocalwindow.h"
#include "widgets/korconfirmdialog.h"
#include "widgets/gametipdialog.h"
#include "widgets/korwarningdialog.h"
#include "widgets/soundplayer.h"
#include "widgets/tryrecordtipdialog.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QDebug>
#include <QFileInfo>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <unistd.h>

namespace {

// Waits above two seconds are shortened by tests through the environment.
constexpr int kDefaultStopOfferMs = 60000;
constexpr int kDefaultWriteCheckSecond = 65;
constexpr int kDefaultScheduleExitMs = 3000;

// The engine is started this long after the controls are locked, so the
// start cue (when on) is heard before the recording begins.
constexpr int kLaunchDelayMs = 200;
// A schedule with a length limit arms its stop this long after a launch.
constexpr int kScheduleArmDelayMs = 1000;
// The record-mode box comes back a little after the monitor box: a mode
// change right at the end of a stop would meet an engine still finishing.
constexpr int kModeBoxUnlockDelayMs = 1000;
constexpr int kNoSpaceTipDelayMs = 200;
constexpr int kCaptureWindowPollMs = 1000;
// Gap between the bubble above the foot bar and the window's bottom edge.
constexpr int kTipBottomGap = 70;

// Below this much free space (GiB) in the save folder a recording may not start.
constexpr double kMinimumStartFreeGiB = 1.0;

const char *const kZeroTime = "00:00:00";

} // namespace

// --- Seams ------------------------------------------------------------------

int RovidovidiWindow::stopOfferIntervalMs()
{
    return EnvironmentSeam::interval("CAPDECK_STOP_OFFER_MS", kDefaultStopOfferMs);
}

int RovidovidiWindow::writeCheckSecond()
{
    return EnvironmentSeam::interval("CAPDECK_WRITE_CHECK_SECONDS", kDefaultWriteCheckSecond);
}

int RovidovidiWindow::scheduleExitDelayMs()
{
    return EnvironmentSeam::interval("CAPDECK_SCHEDULE_EXIT_MS", kDefaultScheduleExitMs);
}

int RovidovidiWindow::get_record_time() { return recordSeconds; }

// --- Record button and start ------------------------------------------------

void RovidovidiWindow::onRecordBtnClick()
{
    startedBySchedule = false;
    saveTextAndImage(&overlays);

    if (GlobalSignal::g->stoppingRecord) {
        // A second stop while the engine is still finishing forces it; ask first.
        KORConfirmDialog dialog(QString(), tr("强制生成视频会丢失部分录制时长"), QString(), QString(),
                                [this] { _stopRecord(false); }, nullptr, nullptr);
        // Goes away by itself when the normal stop completes meanwhile.
        connect(GlobalSignal::g, &GlobalSignal::RecordStopSignal, &dialog, &QWidget::close);
        dialog.stressCancelShow(this);
        dialog.exec();
        return;
    }

    VovizodiApp *app = VovizodiApp::current();
    if (GlobalSignal::g->isRecording()) {
        _stopRecord(false);
        emit GlobalSignal::g->sendDataEvent(QStringLiteral("record_stop"));
        if (app)
            app->reportWidgetEvent(tr("首页-功能-结束录制"), QStringLiteral("2.24.2"));
        return;
    }

    _startRecord(false);
    emit GlobalSignal::g->sendDataEvent(QStringLiteral("record_start"));
    if (app) {
        app->reportWidgetEvent(tr("首页-功能-开始录制"), QStringLiteral("2.24.1"));
        app->sendGoogleAnalysisEvent(QStringLiteral("click_start_recording"),
                                     QJsonObject{{QStringLiteral("method"), QString()}});
    }
}

void RovidovidiWindow::on_record_signal() { onRecordBtnClick(); }

void RovidovidiWindow::showRecordWarning(const QString &title, const QString &message)
{
    KORWarningDialog dialog(title, message, QString(), nullptr, this);
    dialog.showCenter(this);
    dialog.exec();
}

void RovidovidiWindow::_startRecord(bool unused)
{
    Q_UNUSED(unused)
    qInfo() << "RovidovidiWindow::_startRecord";
    stopCaptureWindowMinimizedTimer();

    if (GlobalSignal::g->isRecording() || (floatWindow && floatWindow->is_reciprocal()) || !isEnabled()
        || GlobalSignal::g->stoppingRecord) {
        qInfo() << "RovidovidiWindow::_startRecord skip: a recording, a countdown or a stop is in progress";
        return;
    }

    OBSVovizodi *rec = recorder();
    if (recordModeKey == RecordModeKeys::Window) {
        if (!rec || !rec->isWindowVisible()) {
            qInfo() << "RovidovidiWindow::_startRecord skip: the captured window is not visible";
            showRecordWarning(tr("温馨提示"), tr("检测到所选择的应用窗口处于最小化或未打开状态，请先复原窗口"));
            return;
        }
        if (!RecordingOptions::boolOption(QStringLiteral("tip_win_capture_mode"))) {
            KORWarningDialog hint(tr("温馨提示"),
                                  tr("窗口录制模式下，你可以正常使用其他程序，录制中请勿对录制窗口调整大小或关闭，"
                                     "否则将会自动结束录制！"),
                                  QString(), nullptr, this);
            hint.setCheck(false);
            hint.showCenter(this);
            if (hint.exec() != 1) {
                qInfo() << "RovidovidiWindow::_startRecord skip: the window-capture hint was not confirmed";
                return;
            }
            if (hint.isChecked()) {
                SettingStore::Obj()->setOption(QStringLiteral("tip_win_capture_mode"), true);
                SettingStore::Obj()->saveOption();
            }
        }
    }

    if (rec && rec->isAudioOnly() && !RecordingOptions::boolOption(QStringLiteral("recordVoiceFlag"))
        && !RecordingOptions::boolOption(QStringLiteral("recordVolumeFlag"))) {
        qInfo() << "RovidovidiWindow::_startRecord skip: audio only with both sound sources off";
        showRecordWarning(tr("录制失败"), tr("检测到系统声音与麦克风声音均处于关闭状态,请开启后点击开始录制."));
        return;
    }

    QString folder = RecordingOptions::textOption(QStringLiteral("saveRootPath"));
    if (folder.isEmpty())
        folder = KORInfo::USER_PATH;
    const QFileInfo folderInfo(folder);
    if (!folderInfo.exists()) {
        qInfo().noquote() << "RovidovidiWindow::_startRecord skip: no save folder" << folder;
        showRecordWarning(QString(), tr("保存路径不存在!"));
        return;
    }
    if (!folderInfo.isDir()) {
        qInfo().noquote() << "RovidovidiWindow::_startRecord skip: the save path is no folder" << folder;
        showRecordWarning(QString(), tr("保存路径必须为文件夹!"));
        return;
    }
    const QString unwritable = unwritableSaveFolder(folder);
    if (!unwritable.isEmpty()) {
        qInfo().noquote() << "RovidovidiWindow::_startRecord skip: cannot write in" << unwritable;
        showRecordWarning(QString(), tr("保存路径无法写入!\n%1").arg(QDir::toNativeSeparators(unwritable)));
        return;
    }

    const double available = rec ? rec->freeDiskGiB(folder) : 0.0;
    if (available < kMinimumStartFreeGiB) {
        qInfo() << "RovidovidiWindow::_startRecord skip: free space" << available << "GiB";
        showRecordWarning(QString(), tr("磁盘空间不足，请及时清理"));
        return;
    }

    if (recordModeKey == RecordModeKeys::Game && RecordingOptions::boolOption(QStringLiteral("tip_game_mode"))) {
        // A warning only: the recording starts whatever the user chose.
        GameTipDialog tip(this);
        tip.showCenter(minimizedByButton ? nullptr : this);
        tip.exec();
    }

    startReciprocal();
    // Without a countdown the result (and the launch) has already come.
    if (RecordingOptions::boolOption(QStringLiteral("reciprocal")))
        setEnabled(false);
}

int RovidovidiWindow::startReciprocal()
{
    const bool countdown = RecordingOptions::boolOption(QStringLiteral("reciprocal"));
    const int suspension = RecordingOptions::intOption(QStringLiteral("suspension"));
    const bool drawingAllowed = RecordModeKeys::capturesScreen(recordModeKey);
    if (!floatWindow)
        return 0;
    return floatWindow->start_reciprocal(redFrame, countdown, suspension, drawingAllowed);
}

void RovidovidiWindow::onReciprocalDialogResultSignal(int exeCode)
{
    setEnabled(true);
    if (exeCode == 0)
        onStartRecordFun();
}

void RovidovidiWindow::onStartRecordFun()
{
    QTimer::singleShot(kScheduleArmDelayMs, this, [this] {
        if (recordTimerDialog)
            recordTimerDialog->start_record_slot();
    });

    ui->widget_foot_bar->recordButton->setEnabled(false);
    vovizodiWidget->monitorComboBox->setEnabled(false);
    vovizodiWidget->modeComboBox->setEnabled(false);

    captureMinimizedCount = 0;
    if (VovizodiApp *app = VovizodiApp::current())
        app->setRecordingTrayIcon();

    auto launch = [this] {
        QTimer::singleShot(kLaunchDelayMs, this, [this] {
            if (RecordPreview *p = preview())
                p->start();
        });
    };
    if (RecordingOptions::boolOption(QStringLiteral("hotkeySound")))
        soundPlayer->playStartSound(launch);
    else
        launch();
    // During the wait before the start, which is the start cue's: the
    // engine's canvas comes back meanwhile instead of in the start.
    if (RecordPreview *p = preview())
        p->prepare();
}

void RovidovidiWindow::onRecordStarted()
{
    writeCheckDone = false;
    FootBarWidget *foot = ui->widget_foot_bar;
    foot->recordButton->setEnabled(true);
    foot->changeStartRec(false);
    foot->check_pause_is_visible();
}

// --- Elapsed time and the write check -----------------------------------------

void RovidovidiWindow::onShowCurrentTime(int time)
{
    recordSeconds = time;
    const QString text = ScreenHelper::convertToMinutes(time);
    ui->widget_foot_bar->timeLabel->setText(text);
    if (floatWindow)
        floatWindow->update_time(text);
    emit GlobalSignal::g->recordTimeChanged(time);

    // At the first tick at or after the check second: a late tick (a busy
    // machine, a modal dialog) must not skip the check.
    if (!writeCheckDone && time >= writeCheckSecond()) {
        writeCheckDone = true;
        checkOutputWritten();
    }
}

void RovidovidiWindow::checkOutputWritten()
{
    OBSVovizodi *rec = recorder();
    if (!rec)
        return;
    const int state = rec->get_obs_record_state();
    qInfo() << "录制状态----------------" << state;
    if (state == -5)
        qInfo() << "编码器错误";
    const QString file = rec->get_output_file_name();
    if (QFileInfo::exists(file))
        return;

    qWarning().noquote() << "RovidovidiWindow::checkOutputWritten the recording file does not exist:" << file;
    KORConfirmDialog dialog(tr("提示"),
                            tr("录制文件写入失败，请先结束录制，\n再尝试在设置-录制-编码器，\n更改编码器类型后重新录制\n"
                               "（点击确定后自动结束录制）\n如需帮助请联系客服QQ:")
                                + customerServiceAccount(),
                            tr("联系客服"), tr("确定"), [] { KOR::openUrl(QUrl(API::URL_FEEDBACK)); }, nullptr,
                            this);
    dialog.showCenter(this);
    dialog.exec();
    // The recording may have ended while the dialog was open; a forced stop
    // then would hit whatever the engine does next.
    if (GlobalSignal::g->isRecording() || GlobalSignal::g->stoppingRecord)
        rec->force_stop();
    else
        qInfo() << "RovidovidiWindow::checkOutputWritten skip: the recording has already ended";
}

// --- Pause ---------------------------------------------------------------------

bool RovidovidiWindow::_is_pause()
{
    OBSVovizodi *rec = recorder();
    return rec && rec->is_pause();
}

void RovidovidiWindow::onPauseRecording(bool checked)
{
    stopCaptureWindowMinimizedTimer();
    OBSVovizodi *rec = recorder();
    if (GlobalSignal::g->isRecording() && rec) {
        rec->pause_recording(checked);
        // The icon follows the state the engine is in now, so a repeated
        // request (resume-first of a stop, a second pause) cannot invert it.
        if (VovizodiApp *app = VovizodiApp::current())
            app->setTrayIcon(rec->is_pause() ? VovizodiApp::PausedIcon : VovizodiApp::RecordingIcon);
    }
    ui->widget_foot_bar->check_pause_is_visible();
}

// --- Stop ------------------------------------------------------------------------

void RovidovidiWindow::_stopRecord(bool fromHotkey)
{
    stopCaptureWindowMinimizedTimer();
    if (!GlobalSignal::g->isRecording() && !GlobalSignal::g->stoppingRecord) {
        qInfo() << "RovidovidiWindow::_stopRecord skip: nothing records";
        return;
    }

    emit GlobalSignal::g->RecordPauseSignal(false);

    ui->widget_head_bar->setEnabled(false);
    ui->widget_main->setEnabled(false);
    ui->widget_foot_bar->setEnabled(false);
    if (floatWindow)
        floatWindow->setEnabled(false);
    setProperty("stopFrmHotkey", fromHotkey);

    // Blocks in the bridge's local loop until the engine has stopped; a call
    // while a stop waits makes the bridge force it.
    auto stop = [this] {
        readyStopRecord();
        if (RecordPreview *p = preview())
            p->stop();
    };
    if (RecordingOptions::boolOption(QStringLiteral("hotkeySound"))) {
        soundPlayer->playStopSound(stop);
    } else {
        qDebug() << "RovidovidiWindow::_stopRecord start";
        stop();
        qDebug() << "RovidovidiWindow::_stopRecord deno";
    }

    emit GlobalSignal::g->hideDrawingBoard();
}

void RovidovidiWindow::stopRecord() { _stopRecord(false); }

void RovidovidiWindow::readyStopRecord()
{
    if (GlobalSignal::g->stoppingRecord)
        return;
    ui->widget_foot_bar->readyStop();
    stopTimer->start();
}

void RovidovidiWindow::onStopTimeout()
{
    if (!GlobalSignal::g->stoppingRecord)
        return;
    FootBarWidget *foot = ui->widget_foot_bar;
    foot->setForceStopTip(tr("(强制生成)"));
    // Only the foot bar: its record button leads to the forced-stop question.
    foot->setEnabled(true);
}

void RovidovidiWindow::onRecordStoped()
{
    restoreIdleLook(!property("stopFrmHotkey").toBool());
    if (KORInfo::IS_TOLVO) {
        if (VovizodiApp *app = VovizodiApp::current())
            app->sendMessageToKOR(QStringLiteral("message_RecordStoped"), QString());
    } else {
        stopOpGoogleAnalysisEvent(QStringLiteral("finish_recording"));
    }
    recordSeconds = -1;
}

void RovidovidiWindow::restoreIdleLook(bool showWindow)
{
    if (stopTimer->isActive())
        stopTimer->stop();
    FootBarWidget *foot = ui->widget_foot_bar;
    foot->setForceStopTip(QString());

    if (floatWindow)
        floatWindow->hide();
    if (showWindow)
        onShowWindow();
    else
        settleMinimisedState();

    ui->widget_head_bar->setEnabled(true);
    ui->widget_main->setEnabled(true);
    foot->setEnabled(true);
    if (floatWindow)
        floatWindow->setEnabled(true);

    foot->changeStartRec(true);
    foot->timeLabel->setText(QString::fromLatin1(kZeroTime));
    if (floatWindow)
        floatWindow->update_time(QString::fromLatin1(kZeroTime));
    foot->check_pause_is_visible();

    VovizodiApp *app = VovizodiApp::current();
    if (app)
        app->setTrayIcon(VovizodiApp::NormalIcon);

    vovizodiWidget->monitorComboBox->setEnabled(true);
    QTimer::singleShot(kModeBoxUnlockDelayMs, this, [this] {
        // A recording started meanwhile keeps the box locked.
        if (!GlobalSignal::g->isRecording())
            vovizodiWidget->modeComboBox->setEnabled(true);
    });
}

QString RovidovidiWindow::unwritableSaveFolder(const QString &saveRoot)
{
    // Recordings go to the video folder, which the start creates when it is
    // missing: then the save folder itself must take it. access() also answers
    // for a read-only file system, where the permission bits still say yes.
    const QString video = KORInfo::USER_VIDEO_PATH;
    const bool videoBelongs = !video.isEmpty() && QDir(QFileInfo(video).absolutePath()) == QDir(saveRoot);
    const QString folder = videoBelongs && QFileInfo(video).isDir() ? video : saveRoot;
    const QByteArray path = QFile::encodeName(folder);
    return ::access(path.constData(), W_OK | X_OK) == 0 ? QString() : folder;
}

// --- The engine ends a take ---------------------------------------------------------

void RovidovidiWindow::onRecordStartRefused(const QString &folder)
{
    qWarning().noquote() << "RovidovidiWindow::onRecordStartRefused nothing was recorded in" << folder;
    restoreIdleLook(true);
    recordSeconds = -1;
    showRecordWarning(tr("录制失败"), tr("录制无法开始：无法在此文件夹中写入录制文件。\n%1")
                                         .arg(QDir::toNativeSeparators(folder)));
}

void RovidovidiWindow::onRecordFailed(const QString &folder)
{
    qWarning().noquote() << "RovidovidiWindow::onRecordFailed the recording in" << folder << "ended with an error";
    showRecordWarning(tr("录制失败"), tr("录制过程中出错，录制已结束。已写入的内容保存在：\n%1")
                                         .arg(QDir::toNativeSeparators(folder)));
}

// --- Cancel ------------------------------------------------------------------------

void RovidovidiWindow::_cancelRecord(bool fromHotkey)
{
    stopCaptureWindowMinimizedTimer();
    if (!GlobalSignal::g->isRecording()) {
        qInfo() << "RovidovidiWindow::_cancelRecord skip: nothing records";
        return;
    }

    emit GlobalSignal::g->RecordPauseSignal(false);
    vovizodiWidget->modeComboBox->setEnabled(true);
    vovizodiWidget->monitorComboBox->setEnabled(true);
    ui->widget_foot_bar->pauseButton->hide();
    setProperty("cancelFrmHotkey", fromHotkey);

    auto cancel = [this] {
        if (RecordPreview *p = preview())
            p->cancel();
    };
    if (RecordingOptions::boolOption(QStringLiteral("hotkeySound")))
        soundPlayer->playCancelSound(cancel);
    else
        cancel();
}

void RovidovidiWindow::cancelRecord() { _cancelRecord(false); }

void RovidovidiWindow::onRecordCanceled()
{
    if (floatWindow)
        floatWindow->hide();
    if (!property("cancelFrmHotkey").toBool())
        onShowWindow();
    else
        settleMinimisedState();

    FootBarWidget *foot = ui->widget_foot_bar;
    foot->changeStartRec(true);
    foot->timeLabel->setText(QString::fromLatin1(kZeroTime));
    if (floatWindow)
        floatWindow->update_time(QString::fromLatin1(kZeroTime));

    VovizodiApp *app = VovizodiApp::current();
    if (app)
        app->setTrayIcon(VovizodiApp::NormalIcon);
    if (KORInfo::IS_TOLVO && app)
        app->sendMessageToKOR(QStringLiteral("message_RecordCanceled"), QString());
}

// --- Disk space ----------------------------------------------------------------------

void RovidovidiWindow::onRecordStopByNoSpace(int space_size)
{
    Q_UNUSED(space_size)
    QTimer::singleShot(kNoSpaceTipDelayMs, this, &RovidovidiWindow::tip_no_space);
}

void RovidovidiWindow::tip_no_space()
{
    qInfo() << "RovidovidiWindow::tip_no_space";
    // One tip at a time: an earlier one the user left open goes.
    if (noSpaceDialog)
        noSpaceDialog->deleteLater();
    auto *dialog = new KORWarningDialog(QString(), tr("该磁盘空间不足，已为您自动保存录制视频。"), QString(), nullptr,
                                        nullptr);
    noSpaceDialog = dialog;
    dialog->setGeometry(ScreenHelper::getValidGeometry(dialog, this));
    dialog->show();
}

// --- Captured-window watch ------------------------------------------------------------

void RovidovidiWindow::onCaptureWindowMinimized(qint32 winid)
{
    // The watch reports from a pool thread; a report queued behind the end
    // of the recording has nothing left to pause.
    if (!GlobalSignal::g->isRecording()) {
        qInfo() << "RovidovidiWindow::onCaptureWindowMinimized skip: nothing records";
        return;
    }
    emit GlobalSignal::g->RecordPauseSignal(true);
    const int shown = captureMinimizedCount++;
    if (shown == 0) {
        KORWarningDialog dialog(tr("温馨提示"),
                                tr("录制的应用窗口区域发生最小化，已为你自动暂停录制，还原窗口后自动开始录制。"),
                                QString(), nullptr, this);
        dialog.setWindowModality(Qt::WindowModal);
        dialog.showCenter(nullptr);
        dialog.exec();
    } else {
        show_try_tip(true, tr("录制已被暂停，还原窗口后继续。"), 3000);
    }
    if (captureMinimizedTimer->isActive())
        captureMinimizedTimer->stop();
    captureMinimizedTimer->setProperty("winid", winid);
    captureMinimizedTimer->start(kCaptureWindowPollMs);
}

void RovidovidiWindow::onCaptureWindowMinimizedTimeout()
{
    const int winid = captureMinimizedTimer->property("winid").toInt();
    if (winid <= 0) {
        captureMinimizedTimer->stop();
        return;
    }
    if (KOR::isWindowVisible(winid) && _is_pause()) {
        emit GlobalSignal::g->RecordPauseSignal(false);
        captureMinimizedTimer->stop();
    }
}

void RovidovidiWindow::stopCaptureWindowMinimizedTimer()
{
    if (captureMinimizedTimer->isActive())
        captureMinimizedTimer->stop();
    captureMinimizedTimer->setProperty("winid", 0);
}

void RovidovidiWindow::onCaptureWindowResizeOrClose()
{
    // Reports queued behind the stop must not reach the record button again:
    // in the idle state it would start a new recording.
    if (!GlobalSignal::g->isRecording()) {
        qInfo() << "RovidovidiWindow::onCaptureWindowResizeOrClose skip: nothing records";
        return;
    }
    onRecordBtnClick();
    KORWarningDialog dialog(tr("温馨提示"),
                            tr("录制的应用窗口区域已变化（可能出现关闭、调整窗口区域大小等操作），已为你自动结束录制。"),
                            QString(), nullptr, this);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.showCenter(nullptr);
    dialog.exec();
}

// --- After a recording ------------------------------------------------------------------

void RovidovidiWindow::onVideoItemAdd(QMap<QString, QVariant> data)
{
    if (ModelLocator::Get()->isExiting || minimizedByButton)
        return;
    if (LRIconBotton *list = ui->widget_left_btn->listButton())
        emit list->clicked(false);
    ui->widget_foot_bar->setEnabled(true);
    if (!listWidgetPage)
        return;
    if (LRIconBotton *videoTab = listWidgetPage->videoTab())
        videoTab->click();
    if (ListWidget *pane = listWidgetPage->videoPane())
        if (LocalListView *view = pane->listView())
            view->renameEvent(data);
}

// --- Tips and sizes -------------------------------------------------------------------------

void RovidovidiWindow::show_try_tip(bool onScreen, QString text, int msec)
{
    if (text.isEmpty())
        text = tr("为保证录制稳定性，建议您在正式录制前先测试录制效果");
    if (tryTipDialog) {
        tryTipDialog->deleteLater();
        tryTipDialog = nullptr;
    }

    if (onScreen) {
        auto *tip = new TryRecordTipDialog(text, msec, nullptr);
        tip->setWindowFlag(Qt::WindowStaysOnTopHint);
        tip->show();
        const QRect screen = ScreenHelper::get_screen_geom(GlobalSignal::g->screenIndex);
        tip->move(screen.left() + (screen.width() - tip->width()) / 2, screen.top() + screen.height() * 2 / 3);
        tryTipDialog = tip;
        return;
    }

    if (GlobalSignal::g->isRecording() || minimizedByButton)
        return;
    auto *tip = new TryRecordTipDialog(text, msec, this);
    tip->show();
    const QRect window = geometry();
    tip->move(window.left() + (window.width() - tip->width()) / 2,
              window.top() + window.height() - tip->height() - kTipBottomGap);
    tryTipDialog = tip;
}

void RovidovidiWindow::on_recordSizeChanged(int width, int height)
{
    Q_UNUSED(width)
    Q_UNUSED(height)
    show_try_tip(false, QString(), 3000);
}

void RovidovidiWindow::getRecordSize(int *width, int *height)
{
    OBSVovizodi *rec = recorder();
    if (!rec || !width || !height)
        return;
    const QString size = rec->get_record_size();
    if (size.isEmpty() || size.indexOf(QLatin1Char(':')) < 1)
        return;
    const QStringList parts = size.split(QLatin1Char(':'));
    if (parts.size() < 2)
        return;
    auto digitsOnly = [](const QString &part) {
        for (const QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        return true;
    };
    if (!digitsOnly(parts.at(0)) || !digitsOnly(parts.at(1)))
        return;
    // toInt answers 0 for an empty part and for a number beyond int.
    *width = parts.at(0).toInt();
    *height = parts.at(1).toInt();
}

void RovidovidiWindow::stopOpGoogleAnalysisEvent(const QString &name)
{
    const QString yes = tr("有");
    const QString no = tr("没有");
    bool photo = false;
    bool word = false;
    for (const QVariantMap &overlay : std::as_const(overlays)) {
        const QString type = overlay.value(QStringLiteral("type")).toString();
        photo = photo || type == QLatin1String("image");
        word = word || type == QLatin1String("text");
        if (photo && word)
            break;
    }

    QJsonObject params;
    params.insert(QStringLiteral("select_range"), vovizodiWidget->modeComboBox->currentText());
    params.insert(QStringLiteral("select_voice"), vovizodiWidget->audioComboBox->currentText());
    params.insert(QStringLiteral("is_photo"), photo ? yes : no);
    params.insert(QStringLiteral("is_word"), word ? yes : no);
    params.insert(QStringLiteral("is_camera"), pipOn ? yes : no);
    params.insert(QStringLiteral("is_fixtime"), startedBySchedule ? yes : no);
    params.insert(QStringLiteral("recording_duration"), recordSeconds);
    params.insert(QStringLiteral("select_screen"), vovizodiWidget->monitorComboBox->currentText());
    if (settingDialog) {
        params.insert(QStringLiteral("select_clarity"), settingDialog->definitionText());
        params.insert(QStringLiteral("select_flow"), settingDialog->fpsText());
        params.insert(QStringLiteral("selec"), settingDialog->formatText());
        params.insert(QStringLiteral("select_quality"), settingDialog->presetText());
        params.insert(QStringLiteral("select_noise"), settingDialog->isNoise() ? tr("开启") : tr("不开启"));
    }
    if (VovizodiApp *app = VovizodiApp::current())
        app->sendGoogleAnalysisEvent(name, params);
}
