#include "mainwindow/rovidovidiwindow.h"

// How the main window behaves as a window: first show, moves and drags,
// minimising and closing in both editions, the host window of the embedded
// edition, the head-bar actions, red dots, the tip bubble and page switching.

#include "ui_rovidovidimainwindow.h"

#include "core/api.h"
#include "core/globalsignal.h"
#include "core/korglobalvariant.h"
#include "core/korinfo.h"
#include "core/modellocator.h"
#include "core/settingsmodel.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "mainwindow/editorpage.h"
#include "mainwindow/vovizodiwidget.h"
#include "mainwindow/iconbotton.h"
#include "media/listwidgetpage.h"
#include "online/kornewmessagedialog.h"
#include "online/messagewidget.h"
#include "recording/obstolvo.h"
#include "recording/obsvovizodi.h"
#include "recording/recordpreview.h"
#include "recording/statusthread.h"
#include "services/korweb.h"
#include "services/platformwindows.h"
#include "services/remoteserver.h"
#include "services/screenhelper.h"
#include "settings/settingdialog.h"
#include "tools/floatwindow.h"
#include "tools/reciprocalwindow.h"
#include "tools/teleprompterdialog.h"
#include "widgets/aboutvovizodimacdialog.h"
#include "widgets/gifplayer.h"
#include "widgets/korconfirmdialog.h"
#include "widgets/kordialog.h"
#include "widgets/korwarningdialog.h"
#include "widgets/korwechataccountswidget.h"
#include "widgets/transparenttipdialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

namespace {

void sendToHost(const QString &name, const QString &data = QString())
{
    if (VovizodiApp *app = VovizodiApp::current())
        app->sendMessageToKOR(name, data);
}

// The one message centre; one asked for before the window made it has no
// parent.
MessageWidget *messageCentre()
{
    if (!MessageWidget::instance_)
        MessageWidget::instance_ = new MessageWidget(nullptr);
    return MessageWidget::instance_;
}

// Waits `msecs` with the event loop running, as a modal wait would.
void waitWithEvents(int msecs)
{
    if (msecs <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(msecs, &loop, &QEventLoop::quit);
    loop.exec();
}

// How long the status poller gets to end its current pass at exit.
constexpr int kPollerStopMs = 5000;

} // namespace

// --- showing ---------------------------------------------------------------

void RovidovidiWindow::showEvent(QShowEvent *event)
{
    if (firstShow) {
        firstShow = false;
        ScreenHelper::center_in_desktop(this);
        if (RecordPreview *p = preview())
            p->onSettingChanged();
        vovizodiWidget->set_watermarkBtn();
        // The preview's monitor resets the engine's video to that monitor's
        // size, a tenth of a second on a software renderer: it comes right
        // after the window is on screen instead of holding the window back.
        QTimer::singleShot(0, this, [this] { switch_monitor(monitorId, 0, true); });
        if (KORInfo::IS_TOLVO) {
            sendToHost(QStringLiteral("requestUserInfoData"));
        } else {
            RemoteServer::OBJ()->hideSplashScreen();
            QPointer<RecordPreview> p = preview();
            QTimer::singleShot(200, this, [p]() {
                if (p)
                    p->setUpdatesEnabled(false);
            });
            onWindowMoved(mapToGlobal(QPoint(0, 0)));
            if (VovizodiApp *app = VovizodiApp::current())
                QTimer::singleShot(0, app, &VovizodiApp::onAutoLoginWhileLaunchApp);
        }
        emit GlobalSignal::g->sendDataEvent(QStringLiteral("enter_record"));
        if (systemSoundTipPending)
            QTimer::singleShot(0, this, &RovidovidiWindow::showSystemSoundTip);
    }
    QTimer::singleShot(0, this, [this]() { applyCaptureExclusion(this); });
    if (RecordPreview *p = preview()) {
        p->setUpdatesEnabled(true);
        p->update();
    }
    AbstractRovidovidiWindow::showEvent(event);
}

void RovidovidiWindow::applyCaptureExclusion(QWidget *w)
{
    OBSVovizodi *rec = recorder();
    if (!w || !rec)
        return;
    const quint64 id = quint64(w->winId());
    rec->excludeFromCapture(id, false);
    if (teleprompterDialog && TeleprompterDialog::isDisplayAffinity())
        rec->excludeFromCapture(id, true);
}

void RovidovidiWindow::hideEvent(QHideEvent *event) { QWidget::hideEvent(event); }

void RovidovidiWindow::changeEvent(QEvent *event) { QWidget::changeEvent(event); }

// --- events ------------------------------------------------------------------

bool RovidovidiWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (ui && watched == ui->logo_label && type == QEvent::MouseButtonRelease) {
        KOR::openUrl(QUrl(QStringLiteral("%1?lang=%2").arg(API::URL_HOME_PAGE, KORInfo::APP_LANGUAGE)));
        logoReportButton->click();
    } else if (ui && watched == ui->messageBtn && type == QEvent::Move) {
        const QRect g = ui->messageBtn->geometry();
        messageRedDot->setGeometry(g.right() - 10, g.y() - 1, 8, 8);
    } else if (ui && watched == ui->settingBtn && type == QEvent::Move) {
        const QRect g = ui->settingBtn->geometry();
        settingRedDot->setGeometry(g.right() - 5, g.y(), 8, 8);
    } else if (watched == settingMask && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
        if (settingDialog && settingDialog->isVisible())
            settingDialog->activateWindow();
    } else if (settingDialog && watched == settingDialog && type == QEvent::Hide) {
        settingMask->hide();
    } else if (teleprompterDialog && watched == teleprompterDialog
               && (type == QEvent::Show || type == QEvent::Hide)) {
        vovizodiWidget->onTeleprompterClicked(type == QEvent::Show);
    } else if (vovizodiWidget && watched == vovizodiWidget->teleprompterBtn && type == QEvent::EnabledChange) {
        if (!vovizodiWidget->teleprompterBtn->isEnabled() && teleprompterDialog && teleprompterDialog->isVisible())
            onTeleprompterButtonClicked();
    } else if (floatWindow && watched == floatWindow && type == QEvent::Show) {
        QPointer<FloatWindow> toolbar = floatWindow;
        QTimer::singleShot(0, this, [this, toolbar]() {
            if (toolbar)
                applyCaptureExclusion(toolbar);
        });
    }
    return AbstractRovidovidiWindow::eventFilter(watched, event);
}

void RovidovidiWindow::timerEvent(QTimerEvent *event)
{
    if (liveAnimationTimerId && event->timerId() == liveAnimationTimerId)
        nextLiveAnimationFrame();
    else if (screenshotTimerId && event->timerId() == screenshotTimerId)
        checkTakeScreenShotTask();
    QObject::timerEvent(event);
}

void RovidovidiWindow::mousePressEvent(QMouseEvent *event)
{
    AbstractMoveWindow::mousePressEvent(event);
    if (ModelLocator::Get()->getRecordMode() == 2) {
        RecordPreview *p = preview();
        if (p) {
            const QPoint global = mapToGlobal(event->position().toPoint());
            const int top = p->mapToGlobal(QPoint(0, 0)).y();
            if (global.y() < top || global.y() > top + p->height())
                get_obs()->mouse_press_out();
        }
    }
    if (listWidgetPage)
        listWidgetPage->uncheck();
}

void RovidovidiWindow::mouseReleaseEvent(QMouseEvent *event) { AbstractMoveWindow::mouseReleaseEvent(event); }

// --- moving ------------------------------------------------------------------

void RovidovidiWindow::moveEvent(QMoveEvent *event)
{
    onWindowMoved(mapToGlobal(QPoint(0, 0)));
    AbstractRovidovidiWindow::moveEvent(event);
}

void RovidovidiWindow::onWindowMoved(const QPoint &topLeft)
{
    if (tipDialog) {
        tipDialog->setGeometry(topLeft.x() + 644, topLeft.y() + 100, 210, 40);
        if (layoutDirection() == Qt::RightToLeft)
            tipDialog->move(topLeft.x() + 17, topLeft.y() + 100);
    }
    if (tryTipDialog && tryTipDialog->isVisible()) {
        tryTipDialog->move(topLeft.x() + (width() - tryTipDialog->width()) / 2,
                           topLeft.y() + height() - tryTipDialog->height() - 70);
    }
}

void RovidovidiWindow::moveWindow(int x, int y)
{
    if (KORInfo::IS_TOLVO && hostWindow) {
        hostWindow->setGeometry(x, y, hostWindow->width(), hostWindow->height());
        onWindowMoved(QPoint(x, y));
    } else {
        move(x, y);
    }
    sendPreviewMove(QPoint(x, y), pos());
}

void RovidovidiWindow::sendPreviewMove(const QPoint &newPos, const QPoint &oldPos)
{
    RecordPreview *p = preview();
    if (!p)
        return;
    QMoveEvent moveEvent(p->mapFrom(this, newPos), p->mapFrom(this, oldPos));
    QCoreApplication::sendEvent(p, &moveEvent);
}

// --- bringing up, minimising, closing ------------------------------------------

void RovidovidiWindow::onShowWindow()
{
    if (KORInfo::IS_TOLVO) {
        sendToHost(QStringLiteral("message_showWindow"));
        onWindowMoved(mapToGlobal(QPoint(0, 0)));
    } else {
        if (isMinimized())
            showNormal();
        else if (isHidden())
            show();
        activateWindow();
        raise();
    }
    minimizedByButton = false;
    minimisedForTake = false;
    sendPreviewMove(pos(), QPoint(0, 0));
}

void RovidovidiWindow::settleMinimisedState()
{
    // The take's start minimised the window. Where no window manager
    // iconifies it, it never left the screen, but Qt still counts it
    // minimised, and the engine draws no preview into a minimised window: the
    // preview would stay on its last frame. Such a window is normal again;
    // one the window manager did iconify stays so until the user restores it,
    // and so does one the user minimised before the take.
    const bool byTake = minimisedForTake;
    minimisedForTake = false;
    if (!byTake || !isMinimized() || !PlatformWindows::isVisible(PlatformWindows::WindowId(winId())))
        return;
    qInfo() << "RovidovidiWindow::settleMinimisedState the window stayed on screen: no longer minimised";
    setWindowState(windowState() & ~Qt::WindowMinimized);
}

void RovidovidiWindow::onMinBtnClick()
{
    minimisedForTake = false;
    if (KORInfo::IS_TOLVO)
        sendToHost(QStringLiteral("message_minWindow"));
    else
        AbstractRovidovidiWindow::onMinBtnClick();
    minimizedByButton = true;
}

void RovidovidiWindow::hide_home()
{
    const bool wasMinimised = isMinimized();
    onMinBtnClick();
    minimisedForTake = !wasMinimised;
    QSettings *settings = SettingsModel::Obj()->settings();
    const int count = settings->value(QStringLiteral("record_count"), 0).toInt();
    SettingsModel::Obj()->setValue(QString(), QStringLiteral("record_count"), count + 1);
    if (settings->value(QStringLiteral("record_count"), 0).toInt() <= 5)
        QTimer::singleShot(0, this, [this]() { show_try_tip(true, QString(), 2000); });
}

void RovidovidiWindow::onCloseBtnClick()
{
    if (!KORInfo::IS_TOLVO) {
        emit GlobalSignal::g->closeAppSignal();
        return;
    }
    int waitMs = 0;
    if (GlobalSignal::g->isRecording()) {
        KORConfirmDialog dialog(QString(), tr("当前录制文件未保存，您是否要保存文件？"), tr("是"), tr("否"),
                                [this]() { _stopRecord(false); }, [this]() { _cancelRecord(false); }, this);
        dialog.stressOkShow(this);
        if (dialog.exec() == 0) {
            qInfo().noquote() << "RovidovidiWindow::onCloseBtnClick skip: the save question was dismissed";
            return;
        }
        waitMs = 1000;
    }
    waitWithEvents(waitMs);
    sendToHost(QStringLiteral("message_closeWindow"));
}

void RovidovidiWindow::closeEvent(QCloseEvent *event)
{
    if (ModelLocator::Get()->isExiting) {
        event->accept();
        return;
    }
    event->ignore();
    if (event->spontaneous())
        onMinBtnClick();
    else
        emit GlobalSignal::g->closeAppSignal();
}

bool RovidovidiWindow::close()
{
    if (RecordPreview *p = preview())
        p->close();
    return QWidget::close();
}

void RovidovidiWindow::closeCap()
{
    hide();
    bool pollerEnded = true;
    if (statusThread) {
        // The poller calls into the engine about once a millisecond; the
        // engine goes only after the loop has ended, and the thread is never
        // terminated mid-call.
        pollerEnded = statusThread->stopAndWait(kPollerStopMs);
        if (pollerEnded) {
            delete statusThread;
        } else {
            qWarning().noquote() << "RovidovidiWindow::closeCap skip: the status poller did not end in"
                                 << kPollerStopMs << "ms; the engine is left to the process exit";
            // Left running on purpose: deleting a running QThread aborts.
        }
        statusThread = nullptr;
    }
    if (pollerEnded) {
        if (RecordPreview *p = preview())
            p->close();
    }
    QWidget::close();
    deleteLater();
}

// --- embedded edition ---------------------------------------------------------

void RovidovidiWindow::attachWindow(int winId)
{
    hostWindow = QWindow::fromWinId(WId(quint32(winId)));
    if (!hostWindow)
        return;
    show();
    const QString id = QString::number(quint64(this->winId()));
    qInfo().noquote() << "####### 附加窗口完毕! 回复Wid: " + id;
    sendToHost(QStringLiteral("message_attachSucceed"), id);
}

void RovidovidiWindow::switchScreen(const QString &name)
{
    if (name.isEmpty() || (screen() && screen()->name() == name))
        return;
    QScreen *target = nullptr;
    for (QScreen *s : QGuiApplication::screens()) {
        if (s->name() == name) {
            target = s;
            break;
        }
    }
    if (!target)
        return;
    winId();
    QWindow *native = windowHandle();
    if (!native)
        return;
    if (QWindow *parentWindow = native->parent())
        parentWindow->setScreen(target);
    else
        native->setScreen(target);
}

// --- head bar and menus ----------------------------------------------------------

void RovidovidiWindow::onSettingBtnClick()
{
    if (!settingDialog)
        return;
    if (isVisible() && !isMinimized()) {
        settingMask->setGeometry(geometry());
        KORDialog::showAbove(settingMask, this);
    }
    // The dialog's own translation of its tab title, as the live and audio
    // commands pass theirs.
    settingDialog->setCurrentTab(QCoreApplication::translate("SettingDialog", "录制"));
    settingDialog->set_show_flag(true);
    settingDialog->showCenter(this);
    settingDialog->activateWindow();
    settingDialog->refresh();
    GlobalSignal::g->setSettingType(1);
    emit GlobalSignal::g->sendDataEvent(QStringLiteral("system_setting"));
}

void RovidovidiWindow::serviceBtnClick()
{
    emit GlobalSignal::g->sendDataEvent(QStringLiteral("service_click"));
    KOR::openUrl(QUrl(API::URL_QQ_HELP));
}

void RovidovidiWindow::ShowGuidemap()
{
    GIFPlayer player(this);
    // The pages hold text, so each catalogue names the picture in its language
    // (drawn by resources/make_dialog_pictures.sh).
    //: The tutorial picture of the embedded edition; "..._en.gif" is the English one
    const QString embedded = tr("resources/vovizodi/guidemap/kv_vovizodi_guide.gif");
    //: The tutorial picture; "..._en.gif" is the English one
    const QString normal = tr("resources/vovizodi/guidemap/vovizodi_guide.gif");
    player.play(KORInfo::IS_TOLVO ? embedded : normal);
    player.exec();
}

void RovidovidiWindow::onShowGuidemap()
{
    SettingStore *store = SettingStore::Obj();
    if (store->getOption(QStringLiteral("_isShowedGuidemap"), false).toBool()) {
        qInfo().noquote() << "RovidovidiWindow::onShowGuidemap skip: shown before";
        return;
    }
    store->setOption(QStringLiteral("_isShowedGuidemap"), true);
    store->saveOption();
    qInfo().noquote() << "RovidovidiWindow::onShowGuidemap showing the tutorial";
    ShowGuidemap();
}

void RovidovidiWindow::showMessageFirstLaunch()
{
    if (!KORGlobalVariant::Obj()->showMessageEntry) {
        qInfo().noquote() << "RovidovidiWindow::showMessageFirstLaunch skip: 当前已设置禁用消息窗口";
        return;
    }
    if (KORInfo::IS_TOLVO || KORInfo::IS_VENDLE)
        return;
    SettingStore *store = SettingStore::Obj();
    const QString stored = store->getOption(QStringLiteral("lastShowMsgTime"), QStringLiteral("2022-04-28")).toString();
    const QString format = QStringLiteral("yyyy-MM-dd");
    if (QDate::fromString(stored, format) == QDate::currentDate())
        return;
    store->setOption(QStringLiteral("lastShowMsgTime"), QDate::currentDate().toString(format));
    store->saveOption();
    if (KORInfo::NEW_MESSAGE_WINDOW) {
        KORNewMessageDialog dialog(this);
        dialog.exec();
        return;
    }
    messageCentre()->exec();
}

void RovidovidiWindow::messageBtnCLick()
{
    if (KORInfo::NEW_MESSAGE_WINDOW && !KORInfo::IS_VENDLE) {
        KORNewMessageDialog dialog(this);
        dialog.exec();
        return;
    }
    messageCentre()->show();
}

void RovidovidiWindow::onAboutAction()
{
    AboutVovizodiMacDialog dialog(nullptr);
    dialog.exec();
}

void RovidovidiWindow::pop_wechat_tkrdvow()
{
    KORWeChatAccountsWidget dialog(this);
    ScreenHelper::centra_in_parent_not_show(&dialog, this);
    dialog.exec();
}

void RovidovidiWindow::openEditorView()
{
    if (VovizodiApp *app = VovizodiApp::current())
        app->on_editor_button(true, false, nullptr);
}

void RovidovidiWindow::onTheLastVersion()
{
    KORWarningDialog dialog(QString(), tr("当前版本已为最新版本~"), QString(), nullptr, this);
    dialog.showCenter(this);
    dialog.exec();
}

void RovidovidiWindow::onLoginStateChanged()
{
    if (RecordPreview *p = preview())
        p->onSettingChanged();
    vovizodiWidget->set_watermarkBtn();
}

// --- red dots --------------------------------------------------------------------

void RovidovidiWindow::check_red_dot() { settingRedDot->setVisible(KORGlobalVariant::Obj()->showRedDotFlag); }

void RovidovidiWindow::on_message_red_dot(bool on) { messageRedDot->setVisible(on && ui->messageBtn->isVisible()); }

void RovidovidiWindow::on_message_is_empty(bool empty) { ui->messageBtn->setVisible(!empty); }

// --- tip bubble ---------------------------------------------------------------------

void RovidovidiWindow::showTip(QString text)
{
    if (isMinimized() || isHidden() || !tipDialog)
        return;
    tipDialog->set_text(text);
    tipDialog->setWindowOpacity(0.9);
    tipDialog->show();
    tipDialog->activateWindow();
    if (!tipFadeTimer) {
        tipFadeTimer = new QTimer(this);
        tipFadeTimer->setInterval(50);
        connect(tipFadeTimer, &QTimer::timeout, this, &RovidovidiWindow::_tip_timeout);
        tipHoldTimer = new QTimer(this);
        tipHoldTimer->setInterval(2000);
        tipHoldTimer->setSingleShot(true);
        connect(tipHoldTimer, &QTimer::timeout, tipFadeTimer, QOverload<>::of(&QTimer::start));
    }
    tipFadeTimer->stop();
    tipHoldTimer->stop();
    tipHoldTimer->start();
}

void RovidovidiWindow::_tip_timeout()
{
    if (!tipDialog)
        return;
    const double opacity = tipDialog->windowOpacity() - 0.05;
    tipDialog->setWindowOpacity(qMax(0.0, opacity));
    // The platform may round the opacity it keeps; compare with a margin.
    if (opacity <= 0.001)
        tipFadeTimer->stop();
}

bool RovidovidiWindow::isDigitStr(QString s)
{
    const QByteArray latin = s.toLatin1();
    for (char c : latin)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// --- pages -------------------------------------------------------------------------

void RovidovidiWindow::onSelectedPageChanged(int index)
{
    if (index == ui->widget_work->currentIndex())
        return;
    if (ui->widget_work->currentWidget() == listWidgetPage)
        listWidgetPage->clearMultiSelection();
    ui->widget_work->setCurrentIndex(index);
}
