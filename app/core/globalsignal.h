#pragma once
// The application-wide signal bus. One instance, GlobalSignal::g, made during
// static initialisation and never deleted, so it lives in the main (GUI)
// thread: worker threads may emit on it and their signals reach GUI-thread
// receivers as queued calls. The flags are read and written on the GUI thread
// only.

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantHash>
#include <QVariantMap>

class GlobalSignal : public QObject
{
    Q_OBJECT

public:
    static GlobalSignal *g;

    bool isRecording() const { return recording; }
    void setRecording(bool flag) { recording = flag; }
    bool isLiving() const { return living; }
    void setLiving(bool flag) { living = flag; }
    bool hasLiving() const { return livingState; }
    void setLivingState(bool flag) { livingState = flag; }
    bool getUploadStatusWhenCancel() const { return uploadStatusWhenCancel; }
    void setUploadStatusWhenCancel(bool flag) { uploadStatusWhenCancel = flag; }
    int getSettingType() const { return settingType; }
    void setSettingType(int type) { settingType = type; }
    bool isCheckingUpdate() const { return checkingUpdate; }
    void setIsCheckingUpdate(bool flag) { checkingUpdate = flag; }
    QString getLastProScence() const { return lastProScence; }
    void setLastProScence(const QString &scene) { lastProScence = scene; }
    void clearLastProScence() { lastProScence.clear(); }

    // Stores the flag and always announces it, changed or not.
    void set_message_empty(bool empty);
    bool is_message_empty() const { return messageEmpty; }
    bool is_pause() const { return false; }
    void connectSlots() {}

    // True from the hand-over of a stop to the engine until the engine
    // reports it; a second stop meanwhile becomes a forced stop.
    bool stoppingRecord = false;
    // Record mode "game_mode" is chosen.
    bool gameMode = false;
    // Rates sent to the engine as floats; any other rate goes as an integer.
    QList<float> fractionalFrameRates = {23.976f, 29.97f};
    bool highDpi = true;
    // The screen being recorded.
    int screenIndex = 0;
    bool monitorListAllowed = true;

signals:
    // Recording.
    void RecordStartSignal();
    void RecordPauseSignal(bool flag);
    void RecordCancelSignal();
    void RecordStopSignal();
    void RecordVideoStopSignal(QVariantMap dict); // keys "path" and "time"
    void recordTimeChanged(int time);
    void recordSizeChanged(int width, int height);
    void lastRecordRectChanged(QString rect);
    void lastActionClicked(int it);
    void popupRecordStopByNoSpace(int size);
    void screenGeometryChanged(int index);
    void zoomStateChanged(bool enabled);
    void requestRemoveLogo();
    void recordLogoChanged();

    // Drawing board.
    void showDrawingBoard();
    void hideDrawingBoard();
    void drawingBoardButtonClicked();
    void resetDrawingBoardGeom(QRect rect);
    void drawingBoardIsVisibleChanged(bool vaule);

    // Hotkey relays.
    void HotkeyRecordStartSignal();
    void HotkeyRecordPauseSignal();
    void HotkeyShowWindowSignal();
    void HotkeyLiveStartSignal();
    void HotkeyLiveStopSignal();
    void HotkeyScreenshotSignal();
    void HotkeyWebcamSignal();
    void HotkeyRecordCancelSignal();
    void HotkeyRecordStopSignal();
    void HotkeyBossSignal();

    // Live streaming.
    void streamingConnectedSignal(int result);
    void ShowLiveSettingSig();
    void UpdateLiveSettingUiSig(bool flag);
    void obsStartStreamSignal(QString url, QString key);
    void obsStopStreamSignal();

    // Media library and subtitles.
    void UpdateRecordVideoListSignal(QString type);
    void VideoItemAddSignal(QVariantMap qm);
    void PhotoFileAddSignal(QString filename);
    void addVideosToMaterial(QStringList filenames, bool hasSubtitle);
    void editSubtitle(int index, QString subtitleFilename);
    void addSubtitleToVideoByIndex(int editorIndex);
    void showEditorPage();

    // Accounts.
    void userLogout();
    void userDataChanged();
    void wechatQRCode(QPixmap pixmap);
    void wechatLoginResult(QJsonObject result);
    void wechatLoginToken(QString bid, QString token);
    void registerResult(QJsonObject result);
    void loginSuccessSignal();
    void loginFromUrl(QString bid, QString token);
    void bindThirdResult(int code, QString msg);
    void popupLoginDialog();

    // Online services and statistics.
    void checkUpdateFinish();
    void theLastVersion();
    void updateRedDot();
    void message_red_dot(bool it);
    void message_is_empty(bool it);
    void sendDataEvent(QString eventId);
    void sendDataEventNew(QString eventId);
    void sendEvent(QString eventId, QVariantHash data = QVariantHash());

    // Application.
    void showRovidovidiSignal();
    void closeAppSignal();
    void exitingApp();
    void restartNow();
    void receiveBrowserMessage();
    void shownAppDialog();
    void hideOrCloseAppDialog();
    void popupPermissionDialog(bool always);
    void closeLoadingDialogSig();
    void showHelpChatDialog();

    // Declared for the other editions; nothing here raises or hears them.
    void createdEditorSignal(int index, QObject *qo);
    void OpenEditorLoginSignal();
    void OpenCappreivewLoginSignal();
    void SaveProjectSignal();
    void LoginSuccessSignal();
    void CheckHotAtribute();
    void LoginBackCallSig(QVariant qv1, QVariant qv2);
    void popupLoseSpeechTip();
    void loginFinished();
    void qqLoginSuccess(QJsonObject result);
    void SuccessLoginSignal(QJsonObject result);
    void serverConfigReady(QVariantMap dict1, QVariantMap dict2);
    void accountFreezeSig(int flag);
    void update_red_dot(bool it);
    void show_message_dialog(bool it, QVariant qv = QVariant());

private:
    GlobalSignal() = default;

    bool recording = false;
    bool living = false;
    bool livingState = false;
    bool uploadStatusWhenCancel = false;
    int settingType = 1;
    bool checkingUpdate = false;
    bool messageEmpty = false;
    QString lastProScence;
};
