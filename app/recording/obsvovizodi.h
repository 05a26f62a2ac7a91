#pragma once
// The recording controller: turns what the user chose into engine calls. It
// starts the engine and puts the preview on screen when it is built, decides
// what is captured (capture mode, monitor, window, region canvas, overlays,
// logo), sends the output settings, and runs recordings (start, pause, the
// once-a-second check, the blocking stop, cancel, the MP3 conversion) and
// live streams. One object, built by RecordPreview, kept until the process ends.
//
// Files: obsvovizodi.cpp (start-up and capture sources),
// obsvovizodi_output.cpp (output settings, quality, audio),
// obsvovizodi_recording.cpp (start, pause, stop, cancel, the check, streaming),
// obsvovizodi_failures.cpp (a start the engine refuses, an output that fails).
//
// Threads: everything runs on the GUI thread except three pool jobs (the stop
// job, the forced stop and the window watch). The stop job gets copies of the
// fields it needs when it is launched and touches no member; the window watch
// reads only the copies it is given.

#include <QList>
#include <QObject>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

class MonitorInfo;
class OBSTolvo;
class PreviewLabel;
class QTimer;

class OBSVovizodi : public QObject
{
    Q_OBJECT

public:
    // Free space in GiB on the volume of the given folder; negative when it
    // cannot be told (no such volume, invalid storage information).
    using DiskSpaceFunction = std::function<double(const QString &folder)>;

    // Starts the engine, shows the preview in `view` and adds the monitor source.
    explicit OBSVovizodi(PreviewLabel *view, QObject *parent = nullptr);
    ~OBSVovizodi() override;

    // Starts the engine on a thread of its own while the caller builds its
    // windows; the first recorder then waits for that start instead of
    // starting the engine itself.
    static void startEngineEarly();

    // Shuts the engine down (reached when the main window closes).
    void close();

    // --- Capture sources (GUI thread) -------------------------------------------------
    // Capture kinds of switch_mode; any other value captures nothing.
    static constexpr int kCaptureScreen = 1;
    static constexpr int kCaptureGame = 2;
    static constexpr int kCaptureCameraInPicture = 3;
    static constexpr int kCaptureCameraOnly = 4;
    static constexpr int kCaptureAirPlay = 5;
    static constexpr int kCaptureWindow = 6;
    void switch_mode(int mode);
    int getCaptureMode() const { return captureMode; }
    void selectMonitor(bool on);
    void setMonitor(bool on);
    void setGame(bool on);
    void setDShow(bool on);
    void setWindow(bool on);
    void setAirplay(bool on);
    void closeCamera();
    // Audio-only record mode: every source removed.
    void audioAudio();
    void refreshCaptureModel();

    // --- Canvas, monitors and windows ------------------------------------------------
    void resetCanvasSize();
    void adjustOutputSizeToSource();
    void getMonitorList();
    // The engine's monitors in its order, logical pixels; an entry that did
    // not parse is an empty rectangle so the indexes stay right.
    QList<QRect> monitorList() const { return monitorRects; }
    // Pick the engine monitor matching a screen (within 2 pixels) and size
    // the canvas to it; false when none matches (nothing changes).
    bool switchMonitor(const MonitorInfo &screen);
    bool switchMonitor(const QRectF &rect);
    void switchWindow(int index, int windowId);
    bool isWindowVisible();
    void getBaseResolution(int *cx, int *cy);
    void excludeFromCapture(quint64 window, bool exclude);

    // --- Overlays and logo --------------------------------------------------------------
    int add_image(const char *path);
    void remove_image(int id);
    int add_text();
    void remove_text(int id);
    void text_setting(const char *key, const char *value);
    int get_current_item();
    // "x=y", owned by the caller: release with OBSTolvo::free_text.
    char *get_item_pos(int id);
    void set_item_pos(int id, float x, float y);
    float get_item_scale(int id);
    void set_item_scale(int id, float scale);
    // The captured area in canvas pixels: the monitor less the region
    // frame's margins (none on the whole screen), as the canvas is given
    // them when they change. Overlays are placed and fitted in it.
    static QSize capturedAreaSize();
    void addLogo();
    void removeLogo();

    // --- Output settings, quality and audio (obsvovizodi_output.cpp) ----------------
    void refreshRecordData();
    void refreshQuality(bool apply, bool exact);
    QString get_record_size();
    void refreshFixBlackScreen();
    void refreshMouseOption();
    void refreshAudioFilter();
    const char *get_audio_list(const char *kind);
    void set_audio_device(const char *kind, int index);
    void setAudioDevice(int mask);
    void desktopAudioDeviceVolumeChanged(int percent);
    void auxAudioDeviceVolumeChanged(int percent);
    QList<QVariantMap> update_volume_info();
    void setRecordMode(int mode);
    void registerHotkey(const char *name, const char *value);
    void onCameraSizeChanged(const char *posAndSize);
    void setCropZoneMargin(const char *margins);
    bool isRefreshPending() const { return refreshPending; }

    // --- Recording (obsvovizodi_recording.cpp) ------------------------------------------
    // Ahead of start(), when it comes within a second: the engine brings its
    // canvas back now rather than in the start.
    void prepare();
    void start();
    void pause_recording(bool pause);
    bool is_pause() const { return paused; }
    bool isRecording() const;
    // Blocks (in a local event loop: windows and timers keep working) until
    // the engine has stopped. A second call while one waits forces the stop.
    void stop();
    // A stop that cannot hang: the engine's output is forced 100 ms after the
    // normal stop began.
    void force_stop();
    // Stops, then deletes the file; refused while a stop is in progress.
    void cancel();
    int get_obs_record_state();
    // The full path sent to the engine as "OutPath" for the current recording.
    QString get_output_file_name() const;
    // The file name (no folder) the finished signal will carry.
    QString outputName() const { return outputFileName; }
    int recordedTime() const { return recordedSeconds; }
    void start_live(const char *server);
    void start_live_stream(const char *server, const char *key);
    void stop_live_stream();
    int get_thumbnail(const char *file, int cx, int cy, int quality);

    // The record type is audio only: the engine records its video container
    // and the stop turns it into MP3. Set by the main window with the record
    // type.
    void setAudioOnly(bool on) { audioOnly = on; }
    bool isAudioOnly() const { return audioOnly; }

    // Tests replace how free space is measured; null restores the default
    // (ScreenHelper::GetDiskSpace).
    void setDiskSpaceFunction(DiskSpaceFunction function);
    // Free space (GiB) of the volume holding `folder`; -1 when it is unknown.
    // The main window's start check asks here too.
    double freeDiskGiB(const QString &folder) const;
    // Below this much free space (GiB) a running recording is stopped.
    static constexpr double kMinimumFreeGiB = 0.2;
    // Interval of the recording check.
    static constexpr int kCheckIntervalMs = 1000;

public slots:
    void onScreenGeometryChanged(int index);
    void onRecordSizeChanged(QString size);
    void _onRecordSizeChanged(QString margins);
    void onStreamingConnected(int code);
    void onRecordingCheck();

signals:
    void currentTimeSignal(int seconds);
    void captureWindowMinimized(int windowId);
    void captureWindowResizeOrClose();
    // The engine refused to start the recording (nothing was recorded); the
    // recording flag is already cleared. `folder` is where the file was to go.
    void recordStartRefused(const QString &folder);
    // The engine's output failed during the recording; the recording has been
    // stopped (what was written is kept and listed as after any stop).
    void recordFailed(const QString &folder);

private:
    void startUp(PreviewLabel *view);
    void applyCanvas(int width, int height);
    // Index of the first engine monitor within the tolerance of the area, or -1.
    int matchMonitor(double x, double y, double width, double height);
    void launchForcedStop();
    // Adds the time since the last start, resume or tick to the recorded time.
    void countRecordedTime();
    // Right after the engine's start: true (and the take ended) when it refused.
    bool endRefusedStart();
    // From the recording check: true (and the take ended) at an error state.
    bool endOnEngineError();
    QString outputFolder() const;
    // base, or base-1, base-2, ...: the first that no entry of the folder
    // (file, folder or link, of any extension) has as its base name.
    QString nextFileBaseName(const QString &folder, const QString &base) const;

    bool windowMode = false;
    bool refreshPending = false;
    bool cameraCreated = false;
    // Milliseconds of a monotonic clock at the last start, resume or tick.
    qint64 lastTickTime = 0;
    qint64 recordedMs = 0;
    // Whole seconds of recordedMs: what is shown and reported.
    int recordedSeconds = 0;
    QString recordSize;
    bool paused = false;
    int captureMode = kCaptureScreen;
    QList<QRect> monitorRects;
    QString noiseFilterName;
    QString outputPath;
    QString outputFileName;
    QTimer *checkTimer = nullptr;
    OBSTolvo *engine = nullptr;
    int windowId = 0;
    QRect windowRect;
    bool audioOnly = false;
    DiskSpaceFunction diskSpace;
};
