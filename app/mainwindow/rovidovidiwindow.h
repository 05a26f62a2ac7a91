#pragma once
// The application's one main window and the controller behind it: head bar,
// navigation column, the stacked pages (options page, file list, companion
// pages) and the foot bar, plus every child window that recording needs.
// Recording control, record modes, the schedule hooks and the global hotkeys
// are member functions here; their bodies live in the rovidovidiwindow_*.cpp
// files by concern.
//
// Created once by the application object through getInstance(); lives until
// closeCap() schedules its deletion at exit. GUI thread only; the status
// thread's polling loop is the only other thread and never touches it.

#include "mainwindow/abstractrovidovidiwindow.h"
#include "recording/recordtimerhost.h"
#include "tools/systemcameras.h"
#include "widgets/tryrecordtipdialog.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class AudioWidget;
class CameraDialog;
class EditorPage;
class FloatWindow;
class KORWarningDialog;
class MacSystemSoundTipDialog;
class ListWidgetPage;
class OBSTolvo;
class OBSVovizodi;
class ProgressDlg;
class QDialog;
class QHotkey;
class QJsonObject;
class QKeySequence;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QShortcut;
class QTimer;
class QWindow;
class RecordPreview;
class RecordTimerDialog;
class RedFrame;
class SettingDialog;
class SoundPlayer;
class StatusThread;
class TeleprompterDialog;
class TextSetting;
class TransparentTipDialog;
class VovizodiWidget;
class WindowCaptureDialog;

namespace Ui {
class RovidovidiMainWindow;
}

class RovidovidiWindow : public AbstractRovidovidiWindow, public RecordTimerHost
{
    Q_OBJECT

public:
    // The one window; built on the first call. The pointer is stored only
    // after the constructor has returned.
    static RovidovidiWindow *getInstance();
    ~RovidovidiWindow() override;

    // The engine bridge of the options page's recorder.
    OBSTolvo *get_obs();
    // The options page's preview and its recorder.
    RecordPreview *preview() const;
    OBSVovizodi *recorder() const;

    // Read by tests and by the neighbouring windows.
    VovizodiWidget *optionsPage() const { return vovizodiWidget; }
    ListWidgetPage *fileListPage() const { return listWidgetPage; }
    SettingDialog *settingsDialog() const { return settingDialog; }
    RecordTimerDialog *scheduleDialog() const { return recordTimerDialog; }
    TransparentTipDialog *tipBubble() const { return tipDialog; }
    KORWarningDialog *noSpaceTip() const { return noSpaceDialog; }
    RedFrame *regionFrame() const { return redFrame; }
    StatusThread *statusPoller() const { return statusThread; }
    QMenu *dockMenuForTest() const { return dockMenu; }
    QMenuBar *menuBarForTest() const { return macMenuBar; }
    QMenu *helpMenuForTest() const { return helpMenu; }
    QWindow *attachedHostWindow() const { return hostWindow; }
    Ui::RovidovidiMainWindow *form() const { return ui; }
    int currentRecordModeKey() const { return recordModeKey; }
    int currentMonitorId() const { return monitorId; }
    bool isMinimizedByButton() const { return minimizedByButton; }
    bool wasStartedBySchedule() const { return startedBySchedule; }

    // RecordTimerHost.
    int get_record_time() override;

    // The interval of the forced-stop offer and the second of the write
    // check: 60000 ms and 65 s, shortened by tests through
    // CAPDECK_STOP_OFFER_MS and CAPDECK_WRITE_CHECK_SECONDS. The start check's
    // free space comes from the recorder (OBSVovizodi::freeDiskGiB).
    static int stopOfferIntervalMs();
    static int writeCheckSecond();

    // The customer-service account named in the service button's tooltip and
    // in the write-failure message.
    static QString customerServiceAccount();

public slots:
    // Behaviour: showing, moving, closing, embedded edition and tips.
    void onWindowMoved(const QPoint &topLeft);
    void moveWindow(int x, int y) override;
    void onShowWindow();
    void hide_home();
    void onMinBtnClick() override;
    void onCloseBtnClick() override;
    bool close();
    void closeCap();
    void attachWindow(int winId);
    void switchScreen(const QString &name);
    void ShowGuidemap();
    void onShowGuidemap();
    void showMessageFirstLaunch();
    void onTheLastVersion();
    void onSettingBtnClick();
    void serviceBtnClick();
    void onHelpClick() {}
    void onAboutAction();
    void messageBtnCLick();
    void check_red_dot();
    void on_message_red_dot(bool on);
    void on_message_is_empty(bool empty);
    void showTip(QString text);
    void _tip_timeout();
    static bool isDigitStr(QString s);
    void pop_wechat_tkrdvow();
    void on_new_year_ad_btn_clicked() {}
    void onSelectedPageChanged(int index);
    void on_show_editor_page() {}
    void openEditorView();
    void onLoginStateChanged();

    // Menus.
    void _installDockMenu();
    void onDockMenuAboutToShow();
    void onDockMenuActionClicked(QAction *action);
    void installMacMenuBar();
    void right_button_menu();

    // Recording control.
    void onRecordBtnClick();
    void on_record_signal();
    void _startRecord(bool unused = false);
    int startReciprocal();
    void onReciprocalDialogResultSignal(int exeCode);
    void onStartRecordFun();
    void _stopRecord(bool fromHotkey);
    void stopRecord();
    void readyStopRecord();
    void _cancelRecord(bool fromHotkey);
    void cancelRecord();
    bool _is_pause();
    void onPauseRecording(bool checked);
    void onRecordStarted();
    void onRecordStoped();
    void onRecordCanceled();
    void onShowCurrentTime(int time);
    void onRecordStopByNoSpace(int space_size);
    void tip_no_space();
    void onCaptureWindowMinimized(qint32 winid);
    void onCaptureWindowMinimizedTimeout();
    void stopCaptureWindowMinimizedTimer();
    void onCaptureWindowResizeOrClose();
    // The engine did not start the take, or its output failed during it.
    void onRecordStartRefused(const QString &folder);
    void onRecordFailed(const QString &folder);
    void onStopTimeout();
    void onVideoItemAdd(QVariantMap data);
    void show_try_tip(bool onScreen, QString text, int msec);
    void on_recordSizeChanged(int width, int height);
    void getRecordSize(int *width, int *height);
    void stopOpGoogleAnalysisEvent(const QString &name);

    // Scheduled recording.
    void on_record_timer(bool checked);
    void on_record_timer_start();
    void on_record_timer_stop(int op);
    void onRecordTimerExit();

    // Record modes, monitors and the capture area.
    void onRecordModeComboxIndexChanged(int type);
    void onSwitchRecordType(bool region);
    void updateToolsState(int mode);
    bool canshowDrawingBoard();
    void hide_camera_combox();
    int init_monitor_list();
    void switch_monitor(int monitor_id, int count = 0, bool move_red = true);
    void on_monitor_combobox_index_changed(int index);
    void onScreenGeometryChanged(int index);
    void open_monitor_record(int oldIndex);
    int get_monitor_count();
    void set_monitor_list_visible(bool visible);
    void before_on_mode_menu_sub_clicked(QVariantMap data);
    void on_mode_menu_sub_clicked(QVariantMap data);
    void on_about_popup_mode_menu();
    void on_main_mode_main_menu_clicked(qint32 key);
    void switch_record_area(int index, bool center);
    void on_close_red_frame_signal();
    void on_update_area_mode_index(int index);
    void setRecordDefinition(QString definition);
    QString reset_record_definition();

    // --- Audio sources, devices, mute, volume and levels (rovidovidiwindow_audio.cpp) ---
    void onAudioComboxIndexChanged(int type);
    void _refreshAudioDevice();
    void readConf();
    void initVoiceDevices();
    // Reloads the microphones (the name is historical).
    void loadVideoDevices(bool select);
    void init_mic_devices_menu(QStringList names);
    void set_current_vovizodi_voice_dev();
    QStringList load_output_audio_devices();
    // The tip that system sound cannot be recorded: shown without a modal
    // loop, and only once the window has shown (at once when it has).
    void showSystemSoundTip();
    void set_output_device(QString name);
    void init_sys_audio_devices_menu(QStringList names);
    void on_about_popup_mode_menu_audio();
    void on_mode_menu_sub_clicked_audio(QVariantMap data);
    void before_on_mode_menu_sub_clicked_audio(QVariantMap data);
    void onVolumeBtnClick(bool drag = false);
    void onVoiceBtnClick();
    void onVolumeSliderChanged(int value);
    void onVoiceSliderChanged(int value);
    void selectAudioInput();
    void setAudioDeviceName();
    int getRecordVolumeValue();
    int getRecordVoiceValue();
    bool getRecordVolumeMuteFlag();
    bool getRecordVoiceMuteFlag();
    bool getIsRecordVolumeMute();
    bool getIsRecordVoiceMute();
    void setVoiceMute(bool mute);
    void setVolumeButtonStyleSheet(bool muted, bool hovered);
    void setVoiceButtonStyleSheet(bool muted, bool hovered);
    void update_volume_info();
    void on_audio_only();
    // The settings dialog's copy of the chosen microphone (empty without the
    // dialog); the audio page sets it before loadVideoDevices(true), so that
    // a newly chosen microphone is selected at once.
    QString chosenMicrophone() const;
    void setChosenMicrophone(const QString &name);

public:
    // Read by tests.
    int audioSourceKey() const { return audioModeKey; }
    AudioWidget *microphoneChooser() const { return audioWidget; }
    QTimer *levelTimer() const { return volumeTimer; }

private:
    // The sound part of the construction: volumes, devices and the stored source.
    void initAudio();
    // The mute toggle of the system sound or the microphone; `drag` leaves the
    // system slider where it is. False when there was no volume to restore
    // (nothing changed).
    bool switchSound(bool system, bool drag);
    // Switching a muted source on again sends its volume to the engine and the options.
    void restoreVolume(bool system, int value);
    // The microphone switched on in memory for a moment; the file keeps the
    // user's flag while held (1 on, 0 off, -1 not held).
    void holdVoiceFlagOn();
    void releaseVoiceFlag();
    // saveOption(false), writing the user's own microphone flag while held.
    void saveAudioOptions();
    int heldVoiceFlag = -1;
    AudioWidget *audioWidget = nullptr;
    // --- end of audio ---

public slots:
    // --- Text and picture overlays (rovidovidiwindow_overlays.cpp) ---
    void on_text();
    void on_image();
    void loadTextAndImage(QList<QVariantMap> *list);
    void saveTextAndImage(QList<QVariantMap> *list);
    void resetTextAndImage(QList<QVariantMap> *list = nullptr);
    void remove_text_image_for_audio();
    void resume_text_image_by_audio();
    void onLeftDoubleClick(QMouseEvent *event);
    void onRightClick(QContextMenuEvent *event);
    void remove_material();
    void onDelete();
    void on_removed_text_by_dialog(int id);

public:
    // Adds a picture overlay from a file; false (and a tip) when it is no image.
    bool addImageOverlay(const QString &path);
    // Read by tests.
    QList<QVariantMap> overlayList() const { return overlays; }
    QMenu *previewMenu() const { return rightClickMenu; }
    // Replaces the picture chooser in tests.
    std::function<QString()> imageChooserForTest;

private:
    void connectOverlays();
    int indexOfOverlay(int id) const;
    // Drops the first record with that id and deletes its editor.
    void dropOverlay(int id);
    // The engine's "x=y" of an item, empty when it has none.
    QString overlayPos(int id);
    TextSetting *newTextEditor(bool isNew);
    // --- end of overlays ---

    // --- Cameras and picture-in-picture (rovidovidiwindow_cameras.cpp) ---
public slots:
    // Toggles picture-in-picture; with `for_remove` it only switches it off.
    void onPipBtnClick(bool for_remove = false);
    void on_pip_open();
    void showCameraDialog(const SystemCamera &info);
    void close_mini_camera();
    // Fills the empty lists and reports the number of engine camera names.
    void get_camera_count(int *count, QList<SystemCamera> *devices, QStringList *names);
    void init_camera_list_combobox_menu(bool refresh);
    void on_camera_selection(QList<SystemCamera> *devices, QStringList *names, bool unused);
    QList<SystemCamera> on_camera();
    void on_camera_change();
    void camera_index_change(int index);
    void showLoadingDlg();
    void show_pip_btn();
    void on_switch_webcam();
    void hide_for_camera();

public:
    // Read by tests.
    CameraDialog *webcamWindow() const { return cameraDialog; }
    ProgressDlg *cameraLoadingDialog() const { return loadingDialog; }
    int cameraRow() const { return currentCameraIndex; }
    int engineCameraRow() const { return engineCameraIndex; }
    bool isPipOn() const { return pipOn; }
    QStringList engineCameraNames() const { return cameraNames; }

private:
    void initCameras();
    // The engine's named cameras into `names` and cameraNames; false without
    // an engine list (cameraNames is then cleared).
    bool readEngineCameraNames(QStringList *names);
    // The engine's index of a camera row.
    int engineCameraIndexOf(int row);
    // Record mode 2: the loading box, the engine's camera and the camera box.
    void applyCameraOnlyMode();
    // The system's cameras changed: with none left, picture-in-picture goes
    // off and camera-only mode says so in the camera box.
    void onSystemCamerasChanged();
    QList<SystemCamera> cameras;
    QStringList cameraNames;
    CameraDialog *cameraDialog = nullptr;
    ProgressDlg *loadingDialog = nullptr;
    // --- end of cameras ---

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    explicit RovidovidiWindow(QWidget *parent = nullptr);

    void initUI() override;
    void connectSlot();
    void buildStyleSheets();
    void installReportEvents();
    // Keeps W out of the recording exactly while the teleprompter's
    // hide-from-capture option is on.
    void applyCaptureExclusion(QWidget *w);
    // Sends the preview a move so the engine's picture follows the window.
    void sendPreviewMove(const QPoint &newPos, const QPoint &oldPos);
    // The region frame, created with its connections on first use.
    RedFrame *ensureRedFrame();
    // The region-entry step of the mode menus (after its 50 ms delay).
    void applyAreaEntry(int index, bool center);
    // The write check runs once per recording, at the first tick at or after
    // its second; cleared at each start.
    bool writeCheckDone = false;

    static RovidovidiWindow *instance_;

    // Form, pages and the engine.
    Ui::RovidovidiMainWindow *ui = nullptr;
    VovizodiWidget *vovizodiWidget = nullptr;
    ListWidgetPage *listWidgetPage = nullptr;
    OBSTolvo *obsTolvo = nullptr;

    // Child windows and dialogs.
    FloatWindow *floatWindow = nullptr;
    SettingDialog *settingDialog = nullptr;
    QDialog *settingMask = nullptr;
    RecordTimerDialog *recordTimerDialog = nullptr;
    TransparentTipDialog *tipDialog = nullptr;
    QPointer<TryRecordTipDialog> tryTipDialog;
    QPointer<MacSystemSoundTipDialog> systemSoundTip;
    KORWarningDialog *noSpaceDialog = nullptr;
    WindowCaptureDialog *windowCaptureDialog = nullptr;
    TeleprompterDialog *teleprompterDialog = nullptr;
    RedFrame *redFrame = nullptr;
    StatusThread *statusThread = nullptr;
    SoundPlayer *soundPlayer = nullptr;
    QWindow *hostWindow = nullptr;
    QPushButton *logoReportButton = nullptr;
    QLabel *settingRedDot = nullptr;
    QLabel *messageRedDot = nullptr;
    QMenu *helpMenu = nullptr;
    QMenu *rightClickMenu = nullptr;
    QMenu *dockMenu = nullptr;
    QMap<int, QWidget *> dockWindows;
    QMenuBar *macMenuBar = nullptr;
    QShortcut *deleteShortcut = nullptr;
    EditorPage *editorPage = nullptr;
    EditorPage *converterPage = nullptr;

    // Timers.
    QTimer *volumeTimer = nullptr;
    int screenshotTimerId = 0;
    int liveAnimationTimerId = 0;
    int liveAnimationFrame = 0;
    QTimer *captureMinimizedTimer = nullptr;
    QTimer *stopTimer = nullptr;
    QTimer *tipHoldTimer = nullptr;
    QTimer *tipFadeTimer = nullptr;

    // State.
    bool firstShow = true;
    // The system-sound tip waits for the window's first show.
    bool systemSoundTipPending = false;
    // The take's start minimised the window (not the user before it).
    bool minimisedForTake = false;
    int recordModeKey = 0;
    int audioModeKey = 0;
    int areaModeIndex = 0;
    bool areaPickedOutside = false;
    int monitorId = 0;
    int currentCameraIndex = -1;
    QString currentCameraName;
    int engineCameraIndex = 0;
    bool pipOn = false;
    int voiceValue = 100;
    int volumeValue = 100;
    int liveConnectCount = -1;
    bool liveBtnFlickerOn = false;
    bool convenientLiving = false;
    int recordSeconds = 0;
    bool startedBySchedule = false;
    int captureMinimizedCount = 0;
    bool minimizedByButton = false;
    bool overlaysHiddenForAudio = false;
    QRect drawingBoardGeometry{0, 0, 100, 100};

    // Lists.
    QList<QString> micDevices;
    QList<QString> outputDevices;
    QList<QVariantMap> overlays;
    QList<QVariantMap> screenshotTasks;

    // Style sheets applied by the device code.
    QString comboBoxStyle;
    QString comboBoxGreyStyle;
    QString volumeHoverStyle;
    QString muteHoverStyle;
    QString noVoiceHoverStyle;
    QString voiceHoverStyle;
    QString volumeStyle;
    QString volumeCloseStyle;
    QString voiceCloseStyle;
    QString voiceStyle;

    // --- recording control, record modes and schedule: private helpers ---
    // A refusal of the start checks: modal, centred on the window.
    void showRecordWarning(const QString &title, const QString &message);
    // The write check: the output file must exist by now, else the user is
    // told and the recording is forced to stop.
    void checkOutputWritten();
    // Whether recordings can be written in the folder the recording goes to;
    // names the folder that cannot be written, or returns an empty text.
    static QString unwritableSaveFolder(const QString &saveRoot);
    // The idle look after a take: controls unlocked, times and icons reset.
    void restoreIdleLook(bool showWindow);
    // After a take that leaves the window as it is: a window still on screen
    // loses the minimised state the take's start gave it.
    void settleMinimisedState();
    // Hides the camera box when it shows (leaving a mode with a camera).
    void dropPipCamera();
    // The wait between a scheduled stop and the exit it asks for: 3000 ms,
    // CAPDECK_SCHEDULE_EXIT_MS sets it for tests.
    static int scheduleExitDelayMs();

    // --- live streaming (rovidovidiwindow_live.cpp) and screenshots
    // (rovidovidiwindow_screenshot.cpp) ---
public slots:
    void onLiveBtnClick();
    void startLiving(bool unused = false);
    void _start_stream(QString url, QString key);
    void _stop_stream(bool unused = false);
    void _startLiving();
    void _stopLiving();
    void streamResult(int result);
    void updateLiveStartStatus();
    void updateLiveStopStatus();
    void showLiveStopTipDlg();
    void showLiveConnectingDlg(QString text, QString imagePath, int width, int height);
    void showLiveInfoDlg(QString text, QString imagePath);
    void showLiveSettingTab();
    void showAudioSettingTab();
    void convenientLivingFailed();
    void close_settings_live_error_tip_dialog();
    void on_obs_start_steam(QString url, QString key);
    void on_obs_stop_steam();
    void startOnLiveAnimation();
    void stopOnLiveAnimation();
    void onScreenshotClicked();
    void on_screenshot_signal();
    void appendToTakeScreenshotTask(QString path, int width, int height);
    void checkTakeScreenShotTask();

public:
    // The live-button style sheet of animation frame `index` (0, 1 or 2).
    static QString getOnLiveButtonStyleSheet(int index);
    bool isSettingDialogHidden() const;
    // Read by tests: the live busy and result box (null before the first
    // start) and the on-air mark shown while live.
    class ProgressDlg *liveDialog() const { return liveProgressDialog; }
    class QToolButton *liveOnAirMark() const { return liveIndicator; }
    int liveConnections() const { return liveConnectCount; }
    FloatWindow *floatingToolbar() const { return floatWindow; }

private:
    void connectLiveSlots();
    void connectScreenshotSlots();
    bool isSettingStreamTesting() const;
    // Sets the bus's live flag and refreshes what follows it on the foot bar.
    void setLiveFlag(bool on);
    class ProgressDlg *ensureLiveProgressDialog();
    // Closes the live box only while it shows the busy state.
    void closeLiveBusyDlg();
    // Adds a written screenshot to the library, with the tip.
    void listScreenshot(const QString &path);
    void nextLiveAnimationFrame();
    void showLiveAnimationFrame();

    class ProgressDlg *liveProgressDialog = nullptr;
    // The live box shows the busy state (no close button).
    bool liveBusyShown = false;
    class QToolButton *liveIndicator = nullptr;

    // --- on-screen tools: drawing board, zoom view, teleprompter, floating
    // toolbar and subtitle viewer (rovidovidiwindow_tools.cpp) ---
public slots:
    void onDrawingBoardButtonClicked();
    void onDrawingBoardClicked();
    void onShowDrawingBoard();
    void onHideDrawingBoard();
    void onResetDrawingBoardGeom(const QRect &rect);
    void onZoomClicked();
    void onTeleprompterButtonClicked();
    void onHideTeleprompterChanged(bool hide);
    void onFloatWindowClicked();
    void onEditSubtitle(int row, const QString &subtitleFilename);
    void on_preview_widget_update_timer_timeout();

public:
    // Read by tests: the board (null before its first use), the running zoom
    // view (null outside its modal run) and the teleprompter.
    class DrawingBoard *drawingBoardForTest() const { return drawingBoard; }
    class ZoomDrawingBoard *activeZoomView() const { return zoomDrawingBoard; }
    TeleprompterDialog *teleprompter() const { return teleprompterDialog; }
    // The area the board covers now: the recorded monitor in whole-screen
    // recording, else the last region the frame reported.
    QRect drawingBoardArea() const;

private:
    void connectToolSlots();
    // Creates the board with no parent on first use.
    class DrawingBoard *ensureDrawingBoard();
    // Geometry, pen, show; false when the board refused (no compositor):
    // then no flag is set and nothing is emitted.
    bool showDrawingBoardOverArea();

    class DrawingBoard *drawingBoard = nullptr;
    class ZoomDrawingBoard *zoomDrawingBoard = nullptr;
    // Follows drawingBoardIsVisibleChanged: the dock menu's mark.
    bool drawingBoardShown = false;
    // --- end of on-screen tools ---

    // --- global hotkeys (rovidovidiwindow_hotkeys.cpp) ---
public slots:
    void _initHotkeys();
    void refreshHotkey();
    // Applies one hotkey option; registers only a shortcut whose text changed.
    void _setHotkey(const QJsonObject &option, QHotkey *hotkey);
    void onHotkeyActivated();
    void onDisableHotkeyChanged(bool disable);
    void onSettingChanged();
    void onHotkeyStart();
    void onHotkeyStop();
    void onHotkeyPause();
    void onHotkeyCancel();
    void onHotkeyShowWindow();
    void onHotkeyLiveStart();
    void onHotkeyLiveStop();
    void onHotkeyScreenshot();
    void onHotkeyWebcam();
    void onHotkeyDrawingSignal();
    void onHotKeyShowCustomPrecinctDialog();

public:
    // The key sequence of a hotkey option (HotkeyOption: ctrl, alt, shift,
    // vcode); empty for a cleared shortcut, a code the key-code codec does
    // not know and a key that is no key of a keyboard here.
    static QKeySequence hotkeySequence(const QJsonObject &option);
    // Read by tests: the twelve hotkeys in table order (start, stop, pause,
    // cancel, show window, live start, live stop, screenshot, webcam, zoom,
    // drawing, region), and the one of an option key.
    QList<QHotkey *> globalHotkeys() const;
    QHotkey *hotkeyOf(const QString &option) const;

private:
    void connectHotkeySlots();
    // Rows 1 to 9: nothing while the settings dialog shows, and only while
    // the option still holds a key.
    bool hotkeyActionAllowed(const char *option);
    // Cancels a running countdown (its result 1); false when none runs.
    bool cancelCountdown();

    enum { HotkeyCount = 12 };
    QHotkey *hotkeys[HotkeyCount] = {};
    // --- end of global hotkeys ---
};
