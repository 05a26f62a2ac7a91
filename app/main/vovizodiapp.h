#pragma once
// The application object of the recorder process (normal and embedded mode)
// and its controller. The normal start-up constructs it on the stack once the
// working folder is the bundle's Contents folder, opens its local-socket end
// (listen), installs the translations and runs init, from a 0 ms timer in the
// normal mode and directly in the embedded mode. Everything else reaches it
// through qApp.
//
// Lives on the GUI thread; every member is touched only there.

#include <QApplication>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QSystemTrayIcon>
#include <QVariantHash>

class DataCenter;
class DataStatisticsManager;
class QAbstractButton;
class QAction;
class QComboBox;
class QJsonObject;
class QLocalServer;
class QLocalSocket;
class QNetworkAccessManager;
class QMenu;
class RecordPreview;
class RovidovidiWindow;
class QTabWidget;
class QTimer;
class SettingStore;
class UpdateThread;

class VovizodiApp : public QApplication
{
    Q_OBJECT
public:
    enum TrayIconType {
        PausedIcon = 0,
        RecordingIcon = 1,
        NormalIcon = 2,
    };
    Q_ENUM(TrayIconType)

    // Applies the style sheet, the display name, the clipboard's attribution
    // key, the preview size and the feature switches of this platform.
    VovizodiApp(int &argc, char **argv);
    // The tray icon goes before the QApplication base takes the windowing
    // system down; the object tree would delete it only afterwards.
    ~VovizodiApp() override;

    // Stores, statistics and start-up reports, first-open report, signal
    // wiring; runs once.
    void init();

    // Counts the parentless modal windows shown and hidden in the whole
    // process (modalDialogCountChanged), then passes every event on.
    bool notify(QObject *receiver, QEvent *event) override;

    // The process's application object; null when the running application is
    // another application object (tests of single windows, or of models
    // without widgets, where qApp's cast to QApplication would be wrong).
    static VovizodiApp *current() { return qobject_cast<VovizodiApp *>(QCoreApplication::instance()); }

    // The main window, the parent of dialogs; null before init has made it
    // and again once closeCap has released it.
    QWidget *rovidovidi() const;

    // The text of the application style sheet, read from the bundle (empty
    // when the file is missing); the player mode uses it without this object.
    static QString readStyleSheet();
    // "tolvoKey" of a Base64 JSON object on the clipboard; empty otherwise.
    static QString getTolvoKeyFromClipboard();
    // The key-display process is never started by the recorder here.
    static void showKeyboardApp() {}
    // Does nothing on this platform.
    static void showWarningMessage() {}

    // Tray icon and menus; each does nothing in the embedded mode.
    void createActions();
    void createTrayIcon();
    // The icon and the first menu, which no widget owns.
    void deleteTrayIcon();
    void createMainTray(bool withoutSettings);
    void _addSystemTryIcon();
    void setTrayIcon(TrayIconType type);
    void setRecordingTrayIcon();
    // Gives the actions their second texts, once.
    void retranslateMenu();
    // Does nothing on this platform.
    void openUrl(const QString &url) { Q_UNUSED(url) }
    QSystemTrayIcon *systemTrayIcon() const { return trayIcon; }
    QMenu *trayMenu() const { return mainTrayMenu; }
    QAction *trayRecordAction() const { return recordAction; }
    QAction *trayOpenAction() const { return openAction; }
    QAction *traySettingsAction() const { return settingsAction; }
    QAction *trayExitAction() const { return exitAction; }
    QAction *trayTutorialAction() const { return tutorialAction; }
    // The image file of a tray icon type, translated ("VovizodiApp").
    static QString trayIconFile(TrayIconType type);

    // The close sequence's engine step: stops the main window and with it the
    // recording engine (closeCap). Also stops every recording first.
    void closeCappreivew();
    // Stops every running recording and waits until the engine has finished
    // its file; each exit path runs it before the engine shuts down.
    void stopRecordingsBeforeExit();
    // Whether a restart was asked for (onRestartNow) and not abandoned; the
    // normal start-up then starts the program again once the loop has ended.
    bool restartRequested() const { return restartFlag; }
    // Starts the program again with its own arguments, detached; false when
    // no restart was asked for or the start failed.
    bool startAgainIfRequested() const;

    // Normal mode: listens on the instance channel and returns true even when
    // that fails. Embedded mode: connects the parent link to the host's server
    // KORInfo::SingleAppSeverName; false when the host is not reachable.
    bool listen();

    // Click reports. Each control is registered once with its label and page
    // number; every later click (item or tab change, trigger) becomes one
    // report. Registering again replaces the entry; a destroyed control's
    // entry goes with it, so a new control at the same address starts clean.
    void installReportEvent(QAbstractButton *button, const QString &eventId, const QString &pageNo);
    // byProperty true: the owner reports the clicks itself (reportWidgetEvent).
    void installReportEvent(QAbstractButton *button, const QString &eventId, const QString &pageNo, bool byProperty);
    // One {page number: label} entry per item, in item order.
    void installReportEvent(QComboBox *comboBox, const QList<QVariantHash> &eventMapList);
    void installReportEvent(QTabWidget *widget, const QList<QVariantHash> &eventMapList);
    void installReportEvent(QAction *action, const QString &eventId, const QString &pageNo);
    void reportWidgetEvent(const QString &eventId, const QString &pageNo);
    void sendGoogleAnalysisEvent(const QString &event, const QJsonObject &params);
    void sendDataEventNew(const QString &eventId, const QVariantHash &data);

    // The maker's companion editor and format converter. Embedded mode: the
    // host opens its editor ("popupEditorView"). Otherwise a found program is
    // started detached; these programs are never found here, so the editor
    // asks for its page (show_ad_page) or both open their web pages.
    void on_editor_button(bool show_confirm = true, bool show_ad_page = false, QWidget *parent = nullptr);
    void on_factor_button(bool show_confirm = true, bool show_ad_page = false, QWidget *parent = nullptr);
    QString get_editor_app_path();

    // Update check. One in-process check at a time (GlobalSignal's checking
    // flag); its outcome becomes GlobalSignal notifications and options.
    void checkUpdateInThread();
    // Update-check child processes are never started from the recorder here.
    void checkUpateInNewProcess() {}
    // Starts "updater.exe" (working folder, else beside the executable)
    // detached, then exits; without an updater only logs.
    void startUpdate();
    void _killUpdateProcess();
    // The worker of the last in-process check; null before the first.
    UpdateThread *currentUpdateThread() const { return updateThread; }

public slots:
    // Shut-down: the close sequence, the forced exit and the restart.
    void closeApp();
    void fourceExipApp();
    void onRestartNow();
    // SIGTERM or SIGINT: a close the user did not ask for (closeUnasked).
    void onQuitSignal(int signal);
    // A close the user did not ask for (a quit signal, the host leaving): the
    // close sequence without its questions, since nobody may be there to
    // answer: open modal windows are closed, the first quit's start-at-login
    // offer waits for a quit by the user, and a running recording is stopped
    // and kept. `why` is for the log.
    void closeUnasked(const QString &why);

    // Tray slots.
    void trayIconActivated(QSystemTrayIcon::ActivationReason reason);
    void on_set_record_action_text();
    void onRecordBtnClick();
    void on_record_action();
    void openSettingWindow();
    void onHelper();
    void onFlashTrayIcon();

    // Parent link (embedded mode) and instance channel (normal mode).
    void onKORSocketReadyRead();
    void onKORSocketDisconnected();
    void onNewConnection();
    void onNewConnect() {}
    void loading_timeout() {}
    void sendMessageToKeyboardApp(const QString &msg) { Q_UNUSED(msg) }
    void sendCurrentKeyboardSettingsToKeyboardApp() {}

    // One parent-link message: the name, or the name, a space and the data,
    // percent-encoded and ended by "\n\t". Does nothing without a host link,
    // so callers in every mode may call it.
    void sendMessageToKOR(const QString &msg, const QString &data = QString());

    void onReportEventWidgetClicked();
    // Normal mode: queued with the statistics; embedded mode: to the host only.
    void onReportOperationEvent(const QVariantHash &hash);
    void onSendDataEvent(QString eventId);
    void onSendEvent(QString eventId, QVariantHash data = QVariantHash());
    void onSendDataEventNew(QString eventId);

    // Outcomes of the in-process update check.
    void onStartUpdateSignal(QString version, QString changeLog, QString important);
    void onNeedUpdate(QString lastVersion);
    void onNotNeedUpdate();
    void onCheckError();
    // The update-check process's result (the text after "update:").
    void onCheckUpdateResult(QString json);
    void onUpdateProcessFinished(int exitCode, QProcess::ExitStatus exitStatus);

    // The permission guide: shown when a kind is not granted (never on Linux
    // unless the platform layer's switches force an answer), or always.
    void onPopupPermissionDialog(bool always);
    // A launch URL of the application's own scheme (KORGlobalVariant's
    // launch URL): an account-linking result (bindThirdResult) or a login
    // hand-off (loginFromUrl).
    void onReceiveMessageFromBrowser();
    void onReceiveMessageFromBrowserFun(bool notCheckLogin = false);
    // The linking result as a message-only dialog, in plain text.
    void onBindThirdResult(int code, const QString &msg);
    void onShowHelpChatDialog() {}
    // Asks the service whether the login popup is wanted for this channel
    // (a reply of code 0 with data 1 clears the scheduler's login mark), then
    // runs the scheduler's popups whatever the answer. The request waits no
    // longer than the HTTP client's time-out.
    void queryLoginPopup();
    // Login statistics: the user report, then "auto_login" or "login".
    void onLoginSuccesed();
    // The launch-time login step, once per process (queued by the main
    // window's first show): a signed-in user, or a successful automatic
    // login (option auto_login), skips the login dialog; otherwise the
    // login-popup query decides. The scheduler's follow-ups run in every
    // case; afterAutoLoginWhileLuanchApp ends the step.
    void onAutoLoginWhileLaunchApp();
    // The message window and the guide animation after that step.
    void onAfterAutoLoginWhileLuanchApp();
    // The personal centre for a signed-in user, else the login dialog;
    // nothing in embedded mode (the host owns the login).
    void onPopupLoginDialog();
    // The token login of a launch URL. Any local program can hand over such
    // a URL, so one that would replace a different signed-in account asks
    // the user first. A successful login is remembered while auto_login is
    // on. The token is never logged.
    void onLoginFromUrl(const QString &bid, const QString &token);

signals:
    void updateSignal();
    void afterAutoLoginWhileLuanchApp();
    void modalDialogCountChanged(int count);
    // The text after "update:" of an instance-channel connection, whole; the
    // update check takes it (onCheckUpdateResult).
    void updateResultReceived(const QString &result);

private slots:
    // closeUnasked's close sequence, once no stop is in progress.
    void closeUnaskedWhenNoStopRuns();

private:
    // Rejects (or closes) a modal window once its loop runs.
    void closeModalLater(QWidget *modal);

private:
    void _checkOS();
    void _firstOpen();
    void connectSlots();
    // One decoded parent-link message.
    void dispatchHostMessage(const QString &message);
    // The host's exit question; answers from a timer.
    void answerExitQuestion();
    // One whole instance-channel text.
    void actOnInstanceText(const QByteArray &data);
    // The previews whose controller records now.
    static QList<RecordPreview *> recordingPreviews();
    // The signed-in user's id, empty while nobody is signed in.
    static QString currentUid();

    bool menuTranslated = false;
    QString styleSheetText;
    // -1 until the main window has been shown by the start-up, then 0.
    int windowState = -1;
    // The main window; cleared by its destruction.
    QPointer<RovidovidiWindow> mainWindow;
    bool mainTrayCreated = false;
    bool launchLoginDone = false;
    QAction *recordAction = nullptr;
    QAction *exitAction = nullptr;
    QAction *openAction = nullptr;
    QAction *settingsAction = nullptr;
    QAction *tutorialAction = nullptr;
    QMenu *firstTrayMenu = nullptr;
    QSystemTrayIcon *trayIcon = nullptr;
    SettingStore *settingStore = nullptr;
    QMenu *mainTrayMenu = nullptr;
    // Normal mode only; created without a parent and kept until exit.
    QLocalServer *instanceServer = nullptr;
    // Embedded mode only, after a successful connect.
    QLocalSocket *hostSocket = nullptr;
    QByteArray hostReceiveBuffer;
    // Set after an overflow until the dropped message's separator arrives.
    bool hostSkippingOverflow = false;
    QProcess *updateProcess = nullptr;
    UpdateThread *updateThread = nullptr;
    // The login-popup query's; made on first use.
    QNetworkAccessManager *popupQueryManager = nullptr;
    DataCenter *dataCenter = nullptr;
    DataStatisticsManager *statisticsManager = nullptr;
    QMap<QAbstractButton *, QVariantHash> buttonEventMap;
    // Combo boxes and tab widgets, one entry per item or tab.
    QMap<QObject *, QList<QVariantHash>> widgetEventMap;
    QMap<QAction *, QVariantHash> actionEventMap;
    bool restartFlag = false;
    QTimer *flashTimer = nullptr;
    bool initialised = false;
    // Set when the close sequence or the forced exit is past its point of no
    // return; a second exit request within the closing second does nothing.
    bool exitStarted = false;
    // Set by closeUnasked: the close sequence asks nothing.
    bool closingUnasked = false;
};
