#pragma once
// The one place that touches the engine library. libkestrel is not linked: it
// is loaded at run time from "../Frameworks/libkestrel.so" beside the
// executable's real folder, and every method looks its obs_tolvo_* function up
// by name at the moment of the call. A missing library or function makes the
// call do nothing and answer a fixed fallback (see each method), so the
// application runs on without an engine.
//
// No lock: QLibrary::resolve is thread-safe; the GUI thread makes most calls,
// the streaming-state poller calls get_stream_state, and the recorder's pool
// jobs call stop_recording and force_stop_recording. shutdown runs last, on
// the GUI thread, after those threads have been stopped. The start-up alone
// may run on a thread of its own (startupInBackground): until it has ended,
// every call from any other thread waits for it, so none meets an engine
// that is still starting.

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

class QLibrary;

class OBSTolvo : public QObject
{
    Q_OBJECT

public:
    // The process-wide bridge; null until the first get(). Users call get().
    static std::atomic<OBSTolvo *> instance;
    // Creates the bridge on first use, once, whichever thread comes first;
    // never deleted.
    static OBSTolvo *get();

    // Tests point the bridge at another build of the library (the real engine
    // in the build's bundle, or a stand-in) before the first get(). Empty
    // restores the default, "../Frameworks/libkestrel.so" beside the executable.
    static void setLibraryPath(const QString &path);
    static QString libraryPath();

    // Life cycle. startup() starts the engine, or waits for the start begun
    // by startupInBackground.
    void startup();
    // Loads the library on a thread of its own, which may begin before the
    // application object exists (loading is a tenth of a second of the
    // dynamic loader's work). Once per process.
    static void loadInBackground();
    // Starts the engine on that thread (loading the library there first if
    // loadInBackground was not called), so the caller can build its windows
    // meanwhile; `prepare` runs there first, on the bridge (the crash-report
    // settings, which apply from the start). Once per process: a second call
    // does nothing.
    static void startupInBackground(std::function<void(OBSTolvo *)> prepare);
    static bool startedInBackground();
    // Shuts the engine down and unloads the library; afterwards every method
    // answers its no-library fallback. A second call does nothing.
    void shutdown();
    void config_crashrpt_info(const char *key, const char *value);

    // Source commands.
    void create_monitor_source();
    void create_window_source(int fit);
    void create_game_source();
    void create_dshow_source();
    void create_image_source();
    void create_airplay_source();
    void create_imageSource(int cx, int cy);
    void remove_monitor_source();
    void remove_window_source();
    void remove_game_source();
    void remove_dshow_source();
    void remove_image_source();
    void remove_airplay_source();
    void remove_image_source_dynamic(int id);
    void remove_text_source(int id);
    void remove_all_sources();
    void dump_source_info();

    // Output commands. stop_recording blocks until the engine reports the stop.
    void start_recording();
    void stop_recording();
    void force_stop_recording();
    void start_streaming();
    void stop_streaming();
    void force_stop_streaming();
    void clearEncoderJsonData();
    void pause_recording(bool pause);

    // Display and canvas. `view` is the QWindow* of a native widget.
    void create_display(void *view);
    void create_display_by_size(void *view, int cx, int cy);
    void resize_display(int cx, int cy);
    void resize_preview(int base_cx, int base_cy, int view_cx, int view_cy);
    void set_base_resolution(int cx, int cy);
    void set_output_resolution(int cx, int cy);
    void set_image_output(int cx, int cy);
    void resize_outputSizeOfSource(int cx, int cy);
    void adjustOutputSizeToSource();
    void move_monitor(int x, int y);

    // Size queries: the outs are left untouched on a fallback.
    void get_monitor_size(int *cx, int *cy);
    void getBaseResolution(int *cx, int *cy);
    void getOutputResolution(int *cx, int *cy);
    void getWinsourceSize(int *cx, int *cy);

    // Named settings.
    void set_int(const char *key, int value);
    void set_string(const char *key, const char *value);
    void set_float(const char *key, float value);
    void set_bool(const char *key, bool value);
    void config_stream_settings(const char *server, const char *key, int use_auth, const char *username,
                                const char *password);

    // Devices.
    void swich_dshow_device(int index);
    void switch_monitor(int index);
    void switch_window(int index);
    // kind "input" or "output"; any other kind calls nothing.
    void set_audio_device(const char *kind, int index);

    // Mouse on the preview, in the preview's physical pixels.
    void mouse_move_event(int x, int y, int time);
    void mouse_press_event(int x, int y, int time);
    void mouse_press_out();

    // Overlay items.
    void set_item_pos(int id, float x, float y);
    void set_item_scale(int id, float scale);
    int get_selected_item();
    // New image overlay id, -1 on failure; 0 without library or function.
    int create_image_source_dynamic(const char *path);
    // New text overlay id, any negative answer as -1; 0 on a fallback.
    int create_text_source();
    // 0.0 without library, -1.0 without the function.
    float get_item_scale(int id);
    // New text "x=y" owned by the caller (release with free_text), or null;
    // null without library, empty text without the function.
    char *get_item_pos(int id);
    // New text "WxH" owned by the caller (release with free_text); null
    // without library, empty text without the function.
    char *get_base_size();
    // Releases a text of get_item_pos or get_base_size with the engine's own
    // allocator (libobs's bfree). The empty fallback text is static and is
    // recognised; null is ignored.
    void free_text(char *text);
    // Copies and releases such a text in one step.
    QString take_text(char *text);

    // Volume meters.
    void set_volume(const char *key, const char *value);
    void reset_peak(const char *meter);
    // The engine's answer in a zeroed 1024-byte buffer; empty on a fallback.
    QString get_volume(const char *key, const char *arg);

    // Game capture, camera key, cursor effects, capture exclusion.
    void set_sli(bool on);
    void set_chroma_key_filter(int enable, int keyColor, int similarity, int smoothness, int spill, int opacity,
                               double contrast, double brightness, double gamma);
    void setCursorVisible(const QString &name, bool on);
    void setCursorCorlor(const QString &name, int color);
    void excludeFromCapture(quint64 window, bool exclude);

    // State polls. Record state -1 on a fallback; stream and hotkey state 0.
    int get_record_state();
    int get_stream_state();
    int get_hotkey_status();
    // 0 written, -1 not written; 0 on a fallback.
    int get_thumbnail(const char *file, int cx, int cy, int quality);

    // Engine-owned lists, valid until the next call of the same function; the
    // caller copies at once. Null without library; empty text without the
    // function (list_monitor: null in both cases).
    const char *list_dshow_device();
    const char *get_audio_list(const char *kind);
    const char *list_monitor();
    // Copies of the window lists; empty on a fallback or a null answer.
    QString get_window_list();
    QString get_window_handles();

    // Configuration properties and filters.
    QString getEncoderList(const char *key);
    // The caller's buffer (1024 bytes, zero-filled by the caller); -1 on a fallback.
    int getConfigPropertyCombolist(const char *key, char *out);
    int setConfigProperty(const char *section, const char *key, const char *value);
    int addFilter(const QString &source, const QString &filter, const QString &type);
    int removeFilter(const QString &source, const QString &filter);
    int setFilterProperty(const QString &source, const QString &filter, const QString &key, const QString &value,
                          int type);

private:
    OBSTolvo();

    // The library's function `name` as type Fn; null when the library is gone
    // or lacks it. `noLibrary` tells the two apart.
    template <typename Fn>
    Fn resolve(const char *name, bool *noLibrary = nullptr);

    // Owned; null after shutdown. Atomic because the poller reads it while the
    // GUI thread may be the one shutting down (callers stop the poller first;
    // this keeps a late read well-defined).
    std::atomic<QLibrary *> library{nullptr};
};
