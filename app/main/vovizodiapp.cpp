#include "main/vovizodiapp.h"

#include "mainwindow/rovidovidiwindow.h"

#include "account/koruser.h"
#include "account/koruserhandler.h"
#include "core/globalsignal.h"
#include "core/info.h"
#include "core/korglobalvariant.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "media/datacenter.h"
#include "media/filelistdialogs.h"
#include "media/takenote.h"
#include "online/datastatisticsmanager.h"
#include "services/korsystem.h"
#include "services/usernotice.h"
#include "widgets/korconfirmdialog.h"

#include <QClipboard>
#include <QDebug>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {
// Parentless modal windows shown minus those hidden, for the whole process.
int modalWindowCount = 0;

// The stores' notices about the user's files. A question waits for the
// answer; a plain notice is shown from the event loop, since the store that
// gave it may be in the middle of a change.
bool showUserNotice(const QString &text, bool question)
{
    if (question) {
        KORConfirmDialog dialog(QString(), text, QString(), QString(), nullptr, nullptr, FileListDialogs::mainWindow());
        dialog.showCenter(FileListDialogs::mainWindow());
        return dialog.exec() == 1;
    }
    // One dialog at a time, in order: a notice given while one is open waits.
    static QStringList waiting;
    static bool showing = false;
    waiting << text;
    if (showing)
        return false;
    showing = true;
    QTimer::singleShot(0, qApp, [] {
        while (!waiting.isEmpty())
            FileListDialogs::warn(QString(), waiting.takeFirst(), FileListDialogs::mainWindow());
        showing = false;
    });
    return false;
}
} // namespace

VovizodiApp::VovizodiApp(int &argc, char **argv)
    : QApplication(argc, argv)
{
    flashTimer = new QTimer(this);
    KORInfo::refreshWatermarkPath();
    styleSheetText = readStyleSheet();
    setStyleSheet(styleSheetText);
    KORInfo::DISPLAY_APPNAME = KORInfo::displayAppName(KORInfo::IS_TOLVO, KORInfo::IS_VENDLE);
    KORInfo::setTolvoKey(getTolvoKeyFromClipboard());
    Info::Get()->fitPreviewToMainScreen();

    KORGlobalVariant *flags = KORGlobalVariant::Obj();
    flags->notWindows = !KORInfo::IS_WIN;
    flags->showAudioPageExtras = false;
    flags->showMousePageExtras = false;
    flags->showMessageEntry = false;

    flashTimer->setInterval(1000);
    connect(flashTimer, &QTimer::timeout, this, &VovizodiApp::onFlashTrayIcon);
    // The instance channel listens, and the permission check runs, before init.
    connect(this, &VovizodiApp::updateResultReceived, this, &VovizodiApp::onCheckUpdateResult);
    connect(GlobalSignal::g, &GlobalSignal::popupPermissionDialog, this, &VovizodiApp::onPopupPermissionDialog);
    connect(GlobalSignal::g, &GlobalSignal::receiveBrowserMessage, this, &VovizodiApp::onReceiveMessageFromBrowser);
    connect(GlobalSignal::g, &GlobalSignal::loginFromUrl, this, &VovizodiApp::onLoginFromUrl);
    connect(GlobalSignal::g, &GlobalSignal::bindThirdResult, this, &VovizodiApp::onBindThirdResult);
}

QString VovizodiApp::readStyleSheet()
{
    QFile file(QDir::currentPath() + QStringLiteral("/resources/vovizodi/blue/pindo_black_style.css"));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString VovizodiApp::getTolvoKeyFromClipboard()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return QString();
    const QByteArray decoded = QByteArray::fromBase64(clipboard->text().toUtf8());
    const QJsonObject object = QJsonDocument::fromJson(decoded).object();
    if (!object.contains(QStringLiteral("tolvoKey")))
        return QString();
    return object.value(QStringLiteral("tolvoKey")).toString();
}

void VovizodiApp::init()
{
    if (initialised) {
        qWarning().noquote() << "VovizodiApp::init skip: already initialised";
        return;
    }
    initialised = true;
    if (exitStarted) {
        // A quit signal came before the event loop reached this: nothing to
        // start that would have to be shut down again.
        qInfo().noquote() << "VovizodiApp::init skip: the application is closing";
        return;
    }
    qInfo().noquote() << "VovizodiApp::init";

    UserNotice::setHandler(showUserNotice);
    settingStore = SettingStore::Obj();
    dataCenter = DataCenter::Obj();

    statisticsManager = new DataStatisticsManager(this);
    statisticsManager->init();

    _checkOS();

    statisticsManager->sendDataCount();
    statisticsManager->sendUserBigData(QStringLiteral("0"));
    statisticsManager->sendSystemVersion();
    statisticsManager->reportLuanchAndLogin(QStringLiteral("start"), QStringLiteral("0"));
    statisticsManager->sendQuellbyLuanch();
    reportWidgetEvent(tr("启动"), QStringLiteral("1.0.1"));

    _firstOpen();

    windowState = -1;
    mainWindow = nullptr;
    mainTrayCreated = false;

    createActions();
    createTrayIcon();
    connect(GlobalSignal::g, &GlobalSignal::RecordStartSignal, this, &VovizodiApp::on_set_record_action_text);
    connect(GlobalSignal::g, &GlobalSignal::RecordStopSignal, this, &VovizodiApp::on_set_record_action_text);
    connect(GlobalSignal::g, &GlobalSignal::RecordCancelSignal, this, &VovizodiApp::on_set_record_action_text);
    connect(GlobalSignal::g, &GlobalSignal::closeAppSignal, this, &VovizodiApp::closeApp);
    connect(GlobalSignal::g, &GlobalSignal::restartNow, this, &VovizodiApp::onRestartNow);

    settingStore->refreshPath();
    connectSlots();

    if (KORInfo::IS_TOLVO) {
        // Building the window starts the engine; the host shows it by message.
        mainWindow = RovidovidiWindow::getInstance();
        qInfo().noquote() << "####### 录屏模块准备完毕!";
        sendMessageToKOR(QStringLiteral("message_vovizodiReady"));
    } else {
        if (KORInfo::IS_DEBUG)
            qInfo().noquote() << "app main: debug mode not start update process";
        KORUserHandler::Obj();
        if (!mainWindow)
            mainWindow = RovidovidiWindow::getInstance();
        mainWindow->onShowWindow();
        if (!mainTrayCreated)
            createMainTray(false);
        windowState = 0;
    }
    // A take of an earlier run that never reached the library.
    TakeNote::recover(dataCenter);
    qInfo().noquote() << "VovizodiApp::init done";
}

QWidget *VovizodiApp::rovidovidi() const { return mainWindow.data(); }

void VovizodiApp::_checkOS()
{
    statisticsManager->sendDataEvent(KOR::is64Windows() ? QStringLiteral("os_64_event") : QStringLiteral("os_32_event"));
}

void VovizodiApp::_firstOpen()
{
    if (!settingStore->getOption(QStringLiteral("firstOpen"), true).toBool())
        return;
    qInfo().noquote() << "KVNextApp::_firstOpen 首次安装使用，上报事件";
    settingStore->setOption(QStringLiteral("firstOpen"), false);
    if (KORInfo::IS_TOLVO) {
        qInfo().noquote() << "KVNextApp::_firstOpen 首次安装使用，上报事件：拓沃的录屏不再上报首次安装使用，由拓沃上报";
    } else {
        statisticsManager->sendFirstOpenCount(QStringLiteral("-1"));
        statisticsManager->reportDeviceInfo();
    }
    qInfo().noquote() << "KVNextApp::_firstOpen 首次安装使用，上报事件";
}

void VovizodiApp::connectSlots()
{
    // The instance channel's connections, the login, permission and help
    // signals and the tray flash join here with their handlers.
    connect(GlobalSignal::g, &GlobalSignal::sendDataEvent, this, &VovizodiApp::onSendDataEvent);
    connect(GlobalSignal::g, &GlobalSignal::sendEvent, this, &VovizodiApp::onSendEvent);
    connect(GlobalSignal::g, &GlobalSignal::sendDataEventNew, this, &VovizodiApp::onSendDataEventNew);
    connect(KORUser::Obj(), &KORUser::loginSuccesed, this, &VovizodiApp::onLoginSuccesed);
    connect(GlobalSignal::g, &GlobalSignal::popupLoginDialog, this, &VovizodiApp::onPopupLoginDialog);
    connect(GlobalSignal::g, &GlobalSignal::showHelpChatDialog, this, &VovizodiApp::onShowHelpChatDialog);
    connect(this, &VovizodiApp::afterAutoLoginWhileLuanchApp, this, &VovizodiApp::onAfterAutoLoginWhileLuanchApp);
}

bool VovizodiApp::notify(QObject *receiver, QEvent *event)
{
    // Every event of the process passes here: the cheap tests come first.
    const QEvent::Type type = event->type();
    // A close nobody asked for has nobody to answer: a modal window that comes
    // up meanwhile (one the close sequence itself brings up) goes as it comes.
    if (closingUnasked && type == QEvent::Show && receiver && receiver->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(receiver);
        if (widget->isWindow() && widget->windowModality() != Qt::NonModal)
            closeModalLater(widget);
    }
    if ((type == QEvent::Show || type == QEvent::Hide) && receiver && receiver != mainWindow.data()
        && receiver->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(receiver);
        if (widget->isWindow() && widget->windowHandle() && !widget->parent()
            && widget->windowModality() != Qt::NonModal) {
            if (type == QEvent::Show) {
                ++modalWindowCount;
                qInfo().noquote() << "模态窗口弹出";
            } else {
                --modalWindowCount;
                qInfo().noquote() << "非模态窗口关闭";
            }
            emit modalDialogCountChanged(modalWindowCount);
        }
    }
    return QApplication::notify(receiver, event);
}

void VovizodiApp::closeModalLater(QWidget *modal)
{
    QPointer<QWidget> guarded(modal);
    QTimer::singleShot(0, this, [guarded] {
        if (!guarded || !guarded->isVisible())
            return;
        qInfo().noquote() << "VovizodiApp::closeModalLater closing the modal" << guarded->metaObject()->className();
        if (auto *dialog = qobject_cast<QDialog *>(guarded.data()))
            dialog->reject();
        else
            guarded->close();
    });
}

QString VovizodiApp::currentUid()
{
    const KORUser *user = KORUser::Obj();
    return user->isLogin ? user->bid : QString();
}
