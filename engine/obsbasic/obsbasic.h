#pragma once
// The engine object: one per start of the engine, owned by OBSApp. Its
// implementation is split by concern into obsbasic_*.cpp files.
//
// Threads: the exported functions call in on the application's threads (GUI
// thread, the stream-state poller, a worker running the blocking stop).
// libobs calls the output signal callbacks, the draw callbacks and the
// source (de)activation handlers on its own threads; the members those touch
// are atomics or guarded as noted.

#include <obs.hpp>
#include <util/config-file.h>
#include <util/dstr.h>

#include <QHash>

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct MonitorInfo;
struct ff_format_desc;
class BasicOutputHandler;
class OBSBasicPreview;
class OBSBasicDisplay;
class VolControl;
class ImageOutputHandler;
class OBSBasicSettings;
class CanvasActivity;
class QThread;

// Type code of a setting value carried as text.
enum SettingValueType { SETTING_STRING = 0, SETTING_INT = 1, SETTING_FLOAT = 2, SETTING_BOOL = 3 };

class OBSBasic
{
public:
    OBSBasic();
    virtual ~OBSBasic();
    OBSBasic(const OBSBasic &) = delete;
    OBSBasic &operator=(const OBSBasic &) = delete;

    virtual config_t *Config() const { return basicConfig; }

    // Start-up, timer, shut-down.
    bool OBSInit();
    // The engine's Qt objects (the canvas activity, which watches the host's
    // preview windows) go to `thread` after a start on another thread.
    void MoveQtObjectsTo(QThread *thread);
    bool InitService();
    void OnTimer(int);
    void RefreshSence();
    void StopImage();
    void ClearHotkeys();
    void ClearSceneData();
    void SetProcessPriority(const char *priority);
    void ChangeToFullScreen();
    void ChangeToFullGame();
    // Wakes a thread blocked in StopRecording() so shut-down never waits on it.
    void ReleaseStopWaiters();

    // Configuration file.
    bool InitBasicConfig();
    bool InitBasicConfigDefaults();
    void GetConfigFPS(uint32_t &num, uint32_t &den) const;
    void GetFPSCommon(uint32_t &num, uint32_t &den) const;
    void GetFPSInteger(uint32_t &num, uint32_t &den) const;
    void GetFPSFraction(uint32_t &num, uint32_t &den) const;
    void GetFPSNanoseconds(uint32_t &num, uint32_t &den) const;
    void InitOBSCallbacks();
    void SaveConfig();

    // Resets.
    int ResetVideo();
    bool ResetAudio();
    // The libobs settings the configuration gives (defaults for missing
    // sizes are written into it), and whether libobs runs with them now.
    void VideoInfoFromConfig(obs_video_info &ovi);
    void AudioInfoFromConfig(obs_audio_info &ai);
    bool VideoMatchesConfig();
    bool AudioMatchesConfig();
    // Sets the video up for the canvas CanvasActivity asks for, when it does
    // not run so already; false while an output keeps it from that.
    bool ApplyCanvas();
    // The canvas the scene is laid out on: the configured base size, also
    // while libobs runs a small one (see CanvasActivity). Any thread.
    void GetCanvasSize(uint32_t &cx, uint32_t &cy) const;
    // libobs still runs the small canvas of a parked scene (an output kept
    // it from being set up anew): nothing may start on it.
    bool RunsRestingCanvas() const;
    void ResetAudioDevice(const char *sourceId, const char *deviceId, const char *deviceDesc, int channel);
    void ResetOutputs();
    obs_service_t *GetService();

    // Named settings.
    void SetInt(const char *name, int value);
    void SetString(const char *name, const char *value);
    void SetFloat(const char *name, float value);
    void SetBool(const char *name, bool value);
    void SetOutPath(const char *path);
    void SetChromaKeyFilter(int enable, int keyColor, int similarity, int smoothness, int spill, int opacity,
                            double contrast, double brightness, double gamma);
    void DumpSourceInfo();
    void SetCropZoneMargin(int left, int right, int top, int bottom);
    void SetLogoPath(const char *path);
    void SetAudioDevice(int mask);
    void SetVideoSize(const char *value);
    void SetDshowInputPosAndSize(const char *value);
    void SetFontSettings(const char *value);
    void SetHotkeyByName(const char *name, const char *value);

    // Configuration properties and canvas size.
    int SetConfigProperty(const char *section, const char *key, const char *value);
    int GetConfigProperty(const char *section, const char *key, int type, char *out);
    int GetConfigPropertyCombolist(const char *key, char *out);
    void SetBaseResolution(int cx, int cy);
    void SetOutputResolution(int cx, int cy);
    void SetImageOutput(int cx, int cy);
    void ResizeOutputSizeOfSource(int cx, int cy);
    void AutoResizeOutputSizeOfSource();
    int SetSourceProperty(const char *source, const char *key, const char *value, int type, const char *extra);

    // Recording and streaming.
    // The pending video and audio resets of a start, each only when the
    // configuration differs from what libobs runs.
    void ApplyPendingAudio();
    void ApplyPendingVideo();
    // Ahead of a start the user has asked for: the canvas comes back now, so
    // the start finds its first frames composed.
    void PrepareRecording();
    void StartRecording();
    void StopRecording();
    void StopRecording(bool force);
    // Waits for the current take's stop report (or a forced stop), up to the
    // stop's limit; false when none came.
    bool WaitForStopReport();
    void PauseRecording();
    void UnpauseRecording();
    int GetRecordState();
    bool ConfigStreamSettings(const char *server, const char *key, bool useAuth, const char *username,
                              const char *password);
    void StartStreaming();
    // Waits while libobs still ends a stream whose stop was already
    // reported; true when no stream output is active any more.
    bool WaitForEndedStream();
    void StopStreaming();
    void ForceStopStreaming();
    int GetStreamState();
    void NotifyRecordingStopped();
    void RecordStopping();
    void StreamStopping();
    void StreamingStop(int);
    void SetService(obs_service_t *service);
    void ResetService();
    void SetServerURL(const char *url);
    void SetServerKey(const char *key);
    void SetUseAuth(bool useAuth);
    void SetUserName(const char *name);
    void SetPasswd(const char *password);

    // Still images.
    int GetThumbnail(const char *path, int cx, int cy, int quality);
    void ResetImage();
    bool StartImage();

    // Encoders.
    void ClearEncoderJsonData();
    void GetStreamEncoderList(char *out);
    void GetRecordEncoderList(char *out);
    void ResetFormats();
    void ResetCodecs();
    int SetEncoderConfig(std::map<std::string, OBSData> &settings, const char *section, const char *key,
                         const char *value);
    void GetOutputResolutionList(char *out);
    void GetRescaleList(char *out);
    void GetAudioList(const char *kind, char *out);
    void GetAudioMonitoringList(char *out);
    void GetFFFormatList(char *out);
    void GetFFVideoEncoderList(char *out);
    void GetFFAudioEncoderList(char *out);
    void GetNetworkCardList(char *out);
    void GetDshowDeviceList(char *out);
    void GetSourceTypeList(char *out);
    void GetTransitionTypeList(char *out);
    const char *_config_set_string(const char *section, const char *key, const char *value);
    int _config_set_int(const char *section, const char *key, const char *value);
    bool _config_set_bool(const char *section, const char *key, const char *value);
    void _config_set_double(const char *section, const char *key, const char *value);

    // Scene and capture sources.
    bool CreateDefaultScene();
    void CreateFirstRunSources();
    bool CreateMonitorCapture();
    bool CreateWindowCapture(int fit);
    bool CreateGameCapture();
    bool CreateAirplaySource();
    bool CreateDshowInput();
    bool CreateImageSource();
    bool CreateImageSource(int cx, int cy);
    int SetSourceSetting(obs_source_t *source, const char *key, const char *value, int type);
    void RefreshOrder();
    void FillPlacement(obs_sceneitem_t *item, obs_bounds_type boundsType);
    void SetCaptureCursor(bool on);
    void SetSourceVisible(const char *name, bool visible);
    void RemoveMonitorCapture();
    void RemoveWindowCapture();
    void RemoveGameCapture();
    void RemoveDshowInput();
    void RemoveImageSource();
    void RemoveAirplaySource();
    void RemoveAllSources();

    // Overlays.
    int CreateImageSourceDynamic(const char *path);
    int CreateTextSource();
    void RemoveImageSourceDynamic(int id);
    void RemoveTextSource(int id);
    void RemoveImageSourceDynamicItem(obs_sceneitem_t *item);
    void RemoveTextSourceItem(obs_sceneitem_t *item);
    int GenSceneItemUniqueId();

    // Lists and switches.
    const char *ListDshowDevice();
    const char *ListInputAudioDevice();
    const char *ListOutputAudioDevice();
    const char *ListMonitor();
    const char *ListWindow();
    const char *ListWindowHandles();
    bool SwitchDshowInput(int index);
    bool SwitchInputAudioDevice(int index);
    bool SwitchOutputAudioDevice(int index);
    bool SwitchMonitor(int index);
    bool SwitchWindow(int index);

    // Previews.
    void CreateDisplay(void *view);
    void CreateDisplayBySize(void *view, int cx, int cy);
    int CreateDisplay(void *view, const char *sourceName);
    void DestoryDisplay(void *view);
    void ResizeDisplay(int cx, int cy);
    void Resize_Preview(int baseCX, int baseCY, int viewCX, int viewCY);
    void InitPrimitives();
    static void RenderMain(void *data, uint32_t cx, uint32_t cy);

    // Preview editing.
    void MousePressEvent(int x, int y, int modifiers);
    void MouseMoveEvent(int x, int y, int modifiers);
    void MousePressOut();
    int MonitorMove(int x, int y);
    int GetSelectedItem();
    char *GetItemPos(int id);
    void SetItemPos(int id, float x, float y);
    float GetItemScale(int id);
    void SetItemScale(int id, float scale);
    char *GetBaseSize();
    // Item ids: 100 the display capture, 0 the camera, others the overlays.
    obs_sceneitem_t *GetSceneItem(int id);

    // Hotkeys.
    void InitHotkeys();
    void CreateHotkeys();
    int GetHotkeyStatus();
    static void HotkeyTriggered(void *data, obs_hotkey_id id, bool pressed);
    void HotkeyPressed(const char *name, bool pressed);
    static constexpr int kHotkeyPairCount = 7;
    static constexpr int kHotkeySingleCount = 6;

    // Meters, filters and source property lists.
    int GetVolumeControlProperty(const char *key, const char *arg, char *out);
    int SetVolumeControlProperty(const char *key, const char *value);
    int ResetPeakByResetLevels(const char *index);
    int GetFilterList(char *out, const char *source, int mode);
    int GetSourceFilter(const char *source, char *out, int mode);
    int AddFilter(const char *source, const char *filter, const char *type);
    int DelFilter(const char *source, const char *filter);
    int SetFilterProperty(const char *source, const char *filter, const char *key, const char *value, int type);
    int GetFilterProperty(const char *source, const char *filter, const char *key, char *out, int type);
    int GetFilterPropertyCombolist(const char *source, const char *filter, const char *key, char *out);
    int GetSourcePropertyCombolist(const char *source, const char *key, char *out, int type, const char *extra);
    void SelectGameProperty(const char *key, bool value);
    void SetCursorCorlor(const char *name, int color);
    void SetCursorVisible(const char *name, int on);
    void GetBaseResolution(int &cx, int &cy);
    void GetOutputResolution(int &cx, int &cy);
    void GetWinSourceSize(int &cx, int &cy);
    void GetDshowCurResolution(int &cx, int &cy);
    void ExcludeFromCapture(void *view, bool exclude);

    // --- state -------------------------------------------------------------
    config_t *basicConfig = nullptr;

    // Last known main display size (logical points), watched every 500 ms.
    int mainDisplayCX = 0;
    int mainDisplayCY = 0;

    // The canvas is converted to YUV on the CPU (a software renderer, see
    // VideoConversion); the video encoders' format either way.
    std::atomic<uint32_t> canvasCX{0};
    std::atomic<uint32_t> canvasCY{0};
    bool cpuConversion = false;
    video_format encoderFormat = VIDEO_FORMAT_NV12;
    // The recording output takes raw video (FFmpeg's own output: the FFmpeg
    // output mode, the lossless preset). It would convert BGRA itself, with
    // its own matrix and to another format, and it corrupted its heap doing
    // so: it gets the configured YUV from libobs's shaders instead.
    bool rawVideoRecording = false;

    // Pending resets, applied by the next recording or stream start.
    bool videoResetPending = false;
    bool audioResetPending = false;
    bool outputsResetPending = false;
    bool serviceResetPending = false;

    // The output handler is swapped under handlerLock; the state queries take
    // it too, so a poller on another thread never reads a freed handler.
    std::unique_ptr<BasicOutputHandler> outputHandler;
    mutable std::mutex handlerLock;
    // Replaced handlers whose outputs libobs had not ended in time: kept
    // until they have (destroying them earlier can hang), GUI thread only.
    std::vector<std::unique_ptr<BasicOutputHandler>> endingHandlers;
    void RetireHandler(std::unique_ptr<BasicOutputHandler> old);
    std::atomic<bool> outputsRebuilding{false};

    std::atomic<bool> recordingStarted{false};
    std::atomic<bool> recordingStopping{false};
    std::atomic<bool> streamingStopping{false};
    // The stream state while there is no output handler to hold it: a start
    // refused for want of one is reported here (read and cleared like the
    // handler's), so the application is not left waiting for a connection.
    std::atomic<int> handlerlessStreamState{-1};
    std::mutex stopLock;
    std::condition_variable stopCondition;
    bool stopReported = false; // guarded by stopLock; the current take's stop was reported (or forced)

    OBSService service;
    OBSData serviceSettings;

    // Scene and sources: non-owning; the scene items keep the sources alive.
    obs_scene_t *scene = nullptr;
    obs_source_t *monitorCapture = nullptr;
    obs_sceneitem_t *monitorItem = nullptr;
    obs_source_t *windowCapture = nullptr;
    obs_source_t *gameCapture = nullptr;
    obs_source_t *dshowInput = nullptr;
    obs_sceneitem_t *dshowItem = nullptr;
    obs_source_t *logoImage = nullptr;
    obs_source_t *logoSwitchFilter = nullptr;
    obs_sceneitem_t *logoItem = nullptr;
    obs_source_t *airplaySource = nullptr;
    int dshowInputCX = 0;
    int dshowInputCY = 0;
    int dshowDeviceIndex = 0;
    // Size last given to ResizeOutputSizeOfSource (the display switch uses it).
    int sourceSizeCX = 0;
    int sourceSizeCY = 0;

    // FFmpeg container formats by name, rebuilt by ResetFormats(); the
    // description list owns the texts the records point into.
    struct FormatDesc
    {
        const char *name = nullptr;
        const char *mimeType = nullptr;
        const struct ff_format_desc *desc = nullptr;
    };
    std::map<std::string, FormatDesc> formats;
    std::shared_ptr<const struct ff_format_desc> formatList;
    // Per-encoder settings looked up by SetEncoderConfig (stream, recording).
    std::map<std::string, OBSData> streamEncoderSettings;
    std::map<std::string, OBSData> recordEncoderSettings;

    // Overlay records by id (1 and up). The item does not own a reference;
    // the scene finds an overlay by sourceName ("ImageSourceDynamic-<id>",
    // "TextSource-<id>"); file is empty for text overlays.
    struct OverlayRecord
    {
        int id = 0;
        obs_sceneitem_t *item = nullptr;
        std::string file;
        std::string sourceName;
    };
    std::map<int, std::unique_ptr<OverlayRecord>> textOverlays;
    std::map<int, std::unique_ptr<OverlayRecord>> imageOverlays;

    // Named settings state.
    int previewAudioMask = -1;
    int recordMode = 1;
    int cameraMode = 1;
    std::string cropZoneMargin;
    std::string logoPath;

    // Reply texts of the list functions (engine-owned, valid until the next call).
    std::string dshowDeviceList = "{}";
    std::string inputAudioDeviceList = "{\"device\":[\"Default\"]}";
    std::string outputAudioDeviceList = "{\"device\":[\"Default\"]}";
    std::string monitorList = "{}";
    std::string windowList = "{}";
    std::string windowHandleList = "{}";

    // Previews. The fit values are written on the caller's thread and read by
    // the graphics thread.
    obs_display_t *mainDisplay = nullptr;
    std::unique_ptr<OBSBasicPreview> mainPreview;
    std::atomic<int> previewX{0};
    std::atomic<int> previewY{0};
    std::atomic<float> previewScale{1.0f};
    std::atomic<int> previewCX{0};
    std::atomic<int> previewCY{0};
    float devicePixelRatio = 1.0f;
    QHash<void *, OBSBasicDisplay *> viewDisplays;
    // Previews drawn only while shown; the scene parked while unused (GUI thread).
    std::unique_ptr<CanvasActivity> canvasActivity;
    gs_vertbuffer_t *outlineBox = nullptr;
    gs_vertbuffer_t *edgeLeft = nullptr;
    gs_vertbuffer_t *edgeTop = nullptr;
    gs_vertbuffer_t *edgeRight = nullptr;
    gs_vertbuffer_t *edgeBottom = nullptr;
    gs_vertbuffer_t *handleCircle = nullptr;

    // Hotkeys.
    std::atomic<int> hotkeyStatus{0};
    int64_t lastHotkeyMs = 0; // hotkey thread only
    obs_hotkey_pair_id hotkeyPairs[kHotkeyPairCount] = {OBS_INVALID_HOTKEY_PAIR_ID, OBS_INVALID_HOTKEY_PAIR_ID,
                                                        OBS_INVALID_HOTKEY_PAIR_ID, OBS_INVALID_HOTKEY_PAIR_ID,
                                                        OBS_INVALID_HOTKEY_PAIR_ID, OBS_INVALID_HOTKEY_PAIR_ID,
                                                        OBS_INVALID_HOTKEY_PAIR_ID};
    obs_hotkey_id hotkeySingles[kHotkeySingleCount] = {OBS_INVALID_HOTKEY_ID, OBS_INVALID_HOTKEY_ID,
                                                       OBS_INVALID_HOTKEY_ID, OBS_INVALID_HOTKEY_ID,
                                                       OBS_INVALID_HOTKEY_ID, OBS_INVALID_HOTKEY_ID};
    std::unique_ptr<OBSBasicSettings> hotkeySettings;

    // Still-image output.
    std::unique_ptr<ImageOutputHandler> imageHandler;
    std::atomic<bool> thumbnailBusy{false};

    // The engine's own module folder ("plugins/%module%" under the config root).
    std::string ownModulePath;

    // Volume meters; changed on libobs threads (source (de)activation).
    std::mutex volControlsLock;
    std::vector<std::unique_ptr<VolControl>> volControls;

    std::vector<OBSSignal> signalHandlers;

    obs_source_t *chromaKeyFilter = nullptr; // never created in this system

private:
    void setLogoMargin(int x, int y);
    void placeCameraInCorner(obs_sceneitem_t *item, double inset);
    bool createLogo(float scale, int cx, int cy, bool reportSize);
    void createLogoFilter(double scale, int baseCX, int baseCY);
};

// Reads a libobs settings object from a JSON file in the configuration root;
// null when the file is missing or not a JSON object.
OBSData GetDataFromJsonFile(const char *jsonFile);
// Writes it there atomically, private to the user (see PrivateFiles).
bool SaveDataToJsonFile(obs_data_t *data, const char *jsonFile);
// The encoder settings files of the configuration root.
extern const char *const EncoderJsonFiles[2];
