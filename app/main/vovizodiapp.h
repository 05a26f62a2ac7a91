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
#include <QString>
#include <QVariantHash>

class DataCenter;
class DataStatisticsManager;
class QAbstractButton;
class QAction;
class QComboBox;
class QJsonObject;
class QLocalServer;
class QLocalSocket;
class QMenu;
class QProcess;
class QSystemTrayIcon;
class QTabWidget;
class QTimer;
class SettingStore;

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

    // Stores, statistics and start-up reports, first-open report, signal
    // wiring; runs once.
    void init();

    // Counts the parentless modal windows shown and hidden in the whole
    // process (modalDialogCountChanged), then passes every event on.
    bool notify(QObject *receiver, QEvent *event) override;

    // The main window, the parent of dialogs; null before init has made it.
    QWidget *rovidovidi() const { return mainWindow; }

    // The text of the application style sheet, read from the bundle (empty
    // when the file is missing); the player mode uses it without this object.
    static QString readStyleSheet();
    // "tolvoKey" of a Base64 JSON object on the clipboard; empty otherwise.
    static QString getTolvoKeyFromClipboard();
    // The key-display process is never started by the recorder here.
    static void showKeyboardApp() {}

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

public slots:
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

signals:
    void updateSignal();
    void afterAutoLoginWhileLuanchApp();
    void modalDialogCountChanged(int count);

private:
    void _checkOS();
    void _firstOpen();
    void connectSlots();
    // The signed-in user's id, empty while nobody is signed in.
    static QString currentUid();

    bool menuTranslated = false;
    QString styleSheetText;
    // -1 until the main window has been shown by the start-up, then 0.
    int windowState = -1;
    // The main window; its own class arrives with the main window.
    QWidget *mainWindow = nullptr;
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
    QString hostReceiveBuffer;
    QProcess *updateProcess = nullptr;
    DataCenter *dataCenter = nullptr;
    DataStatisticsManager *statisticsManager = nullptr;
    QMap<QAbstractButton *, QVariantHash> buttonEventMap;
    // Combo boxes and tab widgets, one entry per item or tab.
    QMap<QObject *, QList<QVariantHash>> widgetEventMap;
    QMap<QAction *, QVariantHash> actionEventMap;
    bool restartFlag = false;
    QTimer *flashTimer = nullptr;
    bool initialised = false;
};
