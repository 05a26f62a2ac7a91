#include "mainwindow/rovidovidiwindow.h"

// Live streaming: the live button and hotkeys start and stop a stream with the
// stored address and key; the status thread's result codes drive the foot
// bar's live look, the reconnect count and the user's dialogs. The settings
// dialog's address test goes through the same engine calls and is left alone.
//
// The stream key is the user's secret: it goes to the engine and nowhere
// else (no log line, no dialog).

#include "ui_progressdlg.h"
#include "ui_rovidovidimainwindow.h"

#include "core/globalsignal.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "mainwindow/footbarwidget.h"
#include "mainwindow/lriconbotton.h"
#include "mainwindow/vovizodiwidget.h"
#include "recording/obsvovizodi.h"
#include "recording/recordpreview.h"
#include "recording/statusthread.h"
#include "settings/settingdialog.h"
#include "widgets/hintdialog.h"
#include "widgets/korwarningdialog.h"
#include "widgets/progressdlg.h"
#include "widgets/soundplayer.h"

#include <QDebug>
#include <QJsonObject>
#include <QPushButton>
#include <QToolButton>

#include <exception>

namespace {

// Restored connections tolerated in one stream: the fourth gives up, since a
// link that keeps dropping is more likely a wrong address than bad luck.
constexpr int kLiveRestorationsTolerated = 3;
constexpr int kLiveAnimationMs = 500;
constexpr int kLiveAnimationFrames = 3;
// Gap between the on-air indicator and the big foot-bar button it precedes.
constexpr int kLiveIndicatorGap = 10;


} // namespace

// --- Start and stop -----------------------------------------------------------

void RovidovidiWindow::connectLiveSlots()
{
    connect(ui->widget_foot_bar->liveButton, &QPushButton::clicked, this, &RovidovidiWindow::onLiveBtnClick);
    // The status thread emits on its own thread: queued, in the order of the codes.
    connect(GlobalSignal::g, &GlobalSignal::streamingConnectedSignal, this, &RovidovidiWindow::streamResult,
            Qt::QueuedConnection);
    connect(GlobalSignal::g, &GlobalSignal::ShowLiveSettingSig, this, &RovidovidiWindow::convenientLivingFailed);
    connect(GlobalSignal::g, &GlobalSignal::obsStartStreamSignal, this, &RovidovidiWindow::on_obs_start_steam);
    connect(GlobalSignal::g, &GlobalSignal::obsStopStreamSignal, this, &RovidovidiWindow::on_obs_stop_steam);
}

void RovidovidiWindow::onLiveBtnClick()
{
    VovizodiApp *app = VovizodiApp::current();
    if (GlobalSignal::g->hasLiving()) {
        _stop_stream(false);
        if (app)
            app->reportWidgetEvent(tr("首页-功能-结束直播"), QStringLiteral("2.25.2"));
        return;
    }
    startLiving(false);
    if (app) {
        app->reportWidgetEvent(tr("首页-功能-开始直播"), QStringLiteral("2.25.1"));
        app->sendGoogleAnalysisEvent(QStringLiteral("click_start_living"),
                                     QJsonObject{{QStringLiteral("method"), QString()}});
    }
}

void RovidovidiWindow::startLiving(bool unused)
{
    Q_UNUSED(unused)
    OBSVovizodi *rec = recorder();
    if (rec && rec->is_pause()) {
        qInfo() << "RovidovidiWindow::startLiving skip: the recording is paused";
        showRecordWarning(QString(), tr("暂停录制时 ，无法开启直播，请先\n结束或恢复录制后重试。"));
        return;
    }

    const QString url = SettingStore::Obj()->getOption("streamUrl").toString();
    const QString key = SettingStore::Obj()->getOption("streamKey").toString();
    if (url.isEmpty() || key.isEmpty()) {
        qInfo() << "RovidovidiWindow::startLiving skip: the stream address or key is not set";
        showLiveSettingTab();
        return;
    }

    convenientLiving = true;
    showLiveConnectingDlg(tr("连接中..."), QString::fromLatin1(ProgressDlg::LoadingImage), 40, 40);
    if (SettingStore::Obj()->getOption("hotkeySound").toBool())
        soundPlayer->playStartSound([this, url, key] { _start_stream(url, key); });
    else
        _start_stream(url, key);
}

void RovidovidiWindow::_start_stream(QString url, QString key)
{
    ui->widget_foot_bar->liveButton->setEnabled(false);
    if (RecordPreview *p = preview())
        p->start_stream(url.toUtf8().constData(), key.toUtf8().constData());
    setLiveFlag(true);
    emit GlobalSignal::g->UpdateLiveSettingUiSig(true);
}

void RovidovidiWindow::_stop_stream(bool unused)
{
    Q_UNUSED(unused)
    ui->widget_foot_bar->liveButton->setEnabled(false);
    // A stop the user asked for ends without the "stream ended" hint.
    liveConnectCount = -1;
    if (SettingStore::Obj()->getOption("hotkeySound").toBool()) {
        soundPlayer->playStopSound([this] {
            if (RecordPreview *p = preview())
                p->stop_stream();
        });
    } else if (RecordPreview *p = preview()) {
        p->stop_stream();
    }
    stopOpGoogleAnalysisEvent(QStringLiteral("finish_live_recording"));
}

void RovidovidiWindow::_startLiving()
{
    if (!GlobalSignal::g->hasLiving())
        startLiving(false);
}

void RovidovidiWindow::_stopLiving()
{
    if (GlobalSignal::g->hasLiving())
        _stop_stream(false);
}

void RovidovidiWindow::on_obs_start_steam(QString url, QString key)
{
    if (RecordPreview *p = preview())
        p->start_stream(url.toUtf8().constData(), key.toUtf8().constData());
}

void RovidovidiWindow::on_obs_stop_steam()
{
    if (RecordPreview *p = preview())
        p->stop_stream();
}

void RovidovidiWindow::setLiveFlag(bool on)
{
    GlobalSignal::g->setLivingState(on);
    // The pause button stays hidden while live.
    ui->widget_foot_bar->check_pause_is_visible();
}

// --- Results --------------------------------------------------------------------

void RovidovidiWindow::streamResult(int result)
{
    qInfo() << "RovidovidiWindow::streamResult" << result << "connections:" << liveConnectCount;
    if (result == StreamCode::Stopping || isSettingStreamTesting())
        return;

    ui->widget_foot_bar->liveButton->setEnabled(true);

    int code = result;
    bool ended = code != StreamCode::Connected;
    if (code == StreamCode::Connected) {
        const int previous = liveConnectCount;
        liveConnectCount = previous + 1;
        if (previous == -1) {
            updateLiveStartStatus();
        } else if (previous >= kLiveRestorationsTolerated) {
            qInfo().noquote() << "RovidovidiWindow::streamResult 直播重连次数:" << liveConnectCount;
            _stop_stream(false);
            // Reported as a bad address; the coming stop code ends the live state.
            code = StreamCode::BadPath;
        }
    }

    if (ended) {
        // A broken connection is one libobs may still be restoring on its
        // own; the window says the stream has ended, so it ends in the engine too.
        if (code == StreamCode::Broken)
            if (RecordPreview *p = preview())
                p->stop_stream();
        emit GlobalSignal::g->UpdateLiveSettingUiSig(false);
        const bool endedByServer = code == StreamCode::Stopped && liveConnectCount >= 0;
        updateLiveStopStatus();
        if (endedByServer)
            showLiveStopTipDlg();
    }

    // The hint above runs a local loop, in which a settings test may have begun.
    if (isSettingStreamTesting())
        return;
    switch (code) {
    case StreamCode::Connected:
        closeLiveBusyDlg();
        break;
    case StreamCode::BadPath:
    case StreamCode::OtherError:
        liveConnectCount = -1;
        // The busy box closes also under an open settings dialog: it has no
        // close button of its own.
        closeLiveBusyDlg();
        if (isSettingDialogHidden())
            showLiveInfoDlg(tr("无效的直播rtmp地址或直播码"), QString::fromLatin1(ProgressDlg::LiveErrorImage));
        break;
    case StreamCode::Broken:
    case StreamCode::ConnectFailed:
        liveConnectCount = -1;
        closeLiveBusyDlg();
        if (isSettingDialogHidden())
            showLiveInfoDlg(tr("无网络连接"), QString::fromLatin1(ProgressDlg::NoNetworkImage));
        break;
    case StreamCode::Stopped:
        // The next stream counts its connections afresh (its first one must
        // bring the live look back), and a stop during "connecting" (by
        // hotkey) must not leave the busy box up with no way to close it.
        liveConnectCount = -1;
        closeLiveBusyDlg();
        break;
    default:
        break;
    }
}

void RovidovidiWindow::updateLiveStartStatus()
{
    emit vovizodiWidget->liveTab->clicked(false);
    ui->widget_foot_bar->changeStartLive(false);
    startOnLiveAnimation();
}

void RovidovidiWindow::updateLiveStopStatus()
{
    setLiveFlag(false);
    ui->widget_foot_bar->changeStartLive(true);
    stopOnLiveAnimation();
}

// Not isHidden(): the dialog, a window of its own, never counts as hidden
// before its first show.
bool RovidovidiWindow::isSettingDialogHidden() const { return !settingDialog || !settingDialog->isVisible(); }

bool RovidovidiWindow::isSettingStreamTesting() const { return settingDialog && settingDialog->streamTesting; }

// --- Dialogs ----------------------------------------------------------------------

ProgressDlg *RovidovidiWindow::ensureLiveProgressDialog()
{
    if (!liveProgressDialog)
        liveProgressDialog = new ProgressDlg(this);
    return liveProgressDialog;
}

void RovidovidiWindow::showLiveConnectingDlg(QString text, QString imagePath, int width, int height)
{
    ProgressDlg *dialog = ensureLiveProgressDialog();
    // Busy: modal, so nothing else is started while the engine connects.
    if (dialog->isHidden())
        dialog->setWindowModality(Qt::ApplicationModal);
    dialog->showCustomGif(text, imagePath, width, height, false);
    liveBusyShown = true;
}

void RovidovidiWindow::closeLiveBusyDlg()
{
    if (liveProgressDialog && liveBusyShown)
        liveProgressDialog->closeGifDlg();
    liveBusyShown = false;
}

void RovidovidiWindow::showLiveInfoDlg(QString text, QString imagePath)
{
    close_settings_live_error_tip_dialog();
    ProgressDlg *dialog = ensureLiveProgressDialog();
    liveBusyShown = false;
    // The result box does not block the window; modality changes only while hidden.
    if (dialog->isVisible())
        dialog->hide();
    dialog->setWindowModality(Qt::NonModal);
    dialog->ui->closeBtn->show();
    dialog->ui->widget_2->setEnabled(true);
    dialog->set_info(imagePath, text);
    dialog->setProperty("_fistMoved", false);
    dialog->showCenter(this);
}

void RovidovidiWindow::close_settings_live_error_tip_dialog()
{
    if (!settingDialog)
        return;
    try {
        for (ProgressDlg *dialog : settingDialog->findChildren<ProgressDlg *>())
            if (dialog->isVisible())
                dialog->closeGifDlg();
    } catch (const std::exception &e) {
        qWarning() << "RovidovidiWindow::close_settings_live_error_tip_dialog" << e.what();
    }
}

void RovidovidiWindow::showLiveStopTipDlg()
{
    HintDialog dialog(this);
    dialog.setShowInfo(tr("直播已结束"), tr("确定"), [&dialog] { dialog.close(); });
    dialog.exec();
}

// The tab titles are translated as the settings dialog translates them, so
// the lookup by title holds in every language.
void RovidovidiWindow::showLiveSettingTab()
{
    onSettingBtnClick();
    if (settingDialog)
        settingDialog->setCurrentTab(QCoreApplication::translate("SettingDialog", "直播"));
}

void RovidovidiWindow::showAudioSettingTab()
{
    onSettingBtnClick();
    if (settingDialog)
        settingDialog->setCurrentTab(QCoreApplication::translate("SettingDialog", "音频"));
}

void RovidovidiWindow::convenientLivingFailed()
{
    if (!convenientLiving)
        return;
    convenientLiving = false;
    showLiveSettingTab();
}

// --- Animation --------------------------------------------------------------------

QString RovidovidiWindow::getOnLiveButtonStyleSheet(int index)
{
    const QString suffix = index <= 0 ? QString() : QStringLiteral("_%1").arg(index + 1);
    return QStringLiteral("QToolButton{padding-left:20px;border:1px solid #EF5050;color:#EF5050;border-radius:4px;"
                          "background-color:transparent;"
                          "background-image:url(resources/vovizodi/blue/record_live_ing%1.png);"
                          "background-repeat:no-repeat;background-position:left center;}"
                          "QToolButton:hover{border-color:#FD6B6B;color:#FD6B6B;"
                          "background-image:url(resources/vovizodi/blue/record_live_ing_hover%1.png);}"
                          "QToolButton:pressed{border-color:#D84646;color:#D84646;"
                          "background-image:url(resources/vovizodi/blue/record_live_ing_clicked%1.png);}"
                          "QToolButton:disabled{border-color:#EF5050;color:#EF5050;"
                          "background-image:url(resources/vovizodi/blue/record_live_ing_disable%1.png);}")
        .arg(suffix);
}

void RovidovidiWindow::startOnLiveAnimation()
{
    stopOnLiveAnimation();
    liveAnimationFrame = 0;
    if (!liveIndicator) {
        // An on-air mark beside the foot bar's big button; it tells, it takes no clicks.
        liveIndicator = new QToolButton(ui->widget_foot_bar);
        liveIndicator->setObjectName(QStringLiteral("liveIndicator"));
        liveIndicator->setText(tr("直播中"));
        liveIndicator->setFocusPolicy(Qt::NoFocus);
        liveIndicator->setAttribute(Qt::WA_TransparentForMouseEvents);
        liveIndicator->setFixedSize(76, 28);
    }
    liveAnimationTimerId = startTimer(kLiveAnimationMs);
    showLiveAnimationFrame();
    liveIndicator->show();
}

void RovidovidiWindow::stopOnLiveAnimation()
{
    if (liveAnimationTimerId) {
        killTimer(liveAnimationTimerId);
        liveAnimationTimerId = 0;
    }
    if (liveIndicator)
        liveIndicator->hide();
}

void RovidovidiWindow::nextLiveAnimationFrame()
{
    liveAnimationFrame = (liveAnimationFrame + 1) % kLiveAnimationFrames;
    showLiveAnimationFrame();
}

void RovidovidiWindow::showLiveAnimationFrame()
{
    if (!liveIndicator)
        return;
    liveIndicator->setStyleSheet(getOnLiveButtonStyleSheet(liveAnimationFrame));
    // Left of whichever big button shows (the user may switch back to recording).
    FootBarWidget *foot = ui->widget_foot_bar;
    QWidget *big = foot->liveButton->isHidden() ? static_cast<QWidget *>(foot->recordButton) : foot->liveButton;
    const QRect area = big->geometry();
    liveIndicator->move(area.left() - liveIndicator->width() - kLiveIndicatorGap,
                        area.center().y() - liveIndicator->height() / 2);
}
