#include "recording/obstolvo.h"

#include "services/platformlayer.h"

#include "kestrel.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

#include <unistd.h>

std::atomic<OBSTolvo *> OBSTolvo::instance{nullptr};

// libobs's allocator, reached through the engine library that links it: the
// engine's new texts are released with it (see kestrel.h).
extern "C" void bfree(void *ptr);

namespace {

// The engine writes at most 1023 characters and the NUL into these.
constexpr int kReplyBufferSize = 1024;

// The "function missing" answer of the new-text and list methods: an empty
// text that is never freed.
char kEmptyText[] = "";

QMutex &pathLock()
{
    static QMutex lock;
    return lock;
}

QString &pathOverride()
{
    static QString path;
    return path;
}

QByteArray utf8(const QString &text) { return text.toUtf8(); }

// The engine's own thread: it loads the library, then starts the engine once
// it is told to. Never destroyed: the thread is detached and may still be
// returning (or never be told) while the process ends.
struct BackgroundStart
{
    std::mutex lock;
    std::condition_variable changed;
    bool loading = false;
    bool begun = false;
    std::function<void(OBSTolvo *)> prepare;
    // From the start's request to its end: calls of other threads wait.
    std::atomic<bool> running{false};
};

BackgroundStart &backgroundStart()
{
    static auto *start = new BackgroundStart;
    return *start;
}

thread_local bool onStarterThread = false;

// Returns once no start-up runs on another thread than this one.
void waitForBackgroundStart()
{
    BackgroundStart &start = backgroundStart();
    if (!start.running.load(std::memory_order_acquire) || onStarterThread)
        return;
    std::unique_lock<std::mutex> locker(start.lock);
    start.changed.wait(locker, [&start] { return !start.running.load(std::memory_order_acquire); });
}

} // namespace

void OBSTolvo::setLibraryPath(const QString &path)
{
    QMutexLocker locker(&pathLock());
    pathOverride() = path;
}

QString OBSTolvo::libraryPath()
{
    {
        QMutexLocker locker(&pathLock());
        if (!pathOverride().isEmpty())
            return pathOverride();
    }
    return QString::fromStdString(getExecutablePath("../Frameworks/libkestrel.so"));
}

OBSTolvo *OBSTolvo::get()
{
    // Several threads (the GUI thread, the poller) may ask first; exactly one
    // bridge is built and every caller sees it complete.
    static std::once_flag once;
    std::call_once(once, [] { instance.store(new (std::nothrow) OBSTolvo); });
    return instance.load();
}

OBSTolvo::OBSTolvo()
{
    // Built by whichever thread came first, but it belongs with the rest of
    // the application's long-lived objects.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        if (thread() != app->thread())
            moveToThread(app->thread());
    }
    auto *lib = new QLibrary(libraryPath());
    // unload() at shutdown gives up our handle but keeps the code mapped:
    // libobs leaves threads and exit handlers that point into the engine.
    lib->setLoadHints(QLibrary::PreventUnloadHint);
    // A missing or broken library is no error here: every method then takes
    // its fallback, and resolve tries the load again at each call.
    lib->load();
    library.store(lib);
}

template <typename Fn>
Fn OBSTolvo::resolve(const char *name, bool *noLibrary)
{
    waitForBackgroundStart();
    QLibrary *lib = library.load();
    if (noLibrary)
        *noLibrary = lib == nullptr;
    if (!lib)
        return nullptr;
    return reinterpret_cast<Fn>(lib->resolve(name));
}

// The engine's function `name`, looked up by its name at each call and typed
// by its declaration in kestrel.h, so no signature is written twice; null
// when the library or the function is missing. An optional `bool *` tells
// the two apart. The library itself is never linked.
#define TOLVO_FN(name, ...) resolve<decltype(&name)>(#name, ##__VA_ARGS__)

// --- Life cycle ------------------------------------------------------------------

void OBSTolvo::startup()
{
    if (startedInBackground()) {
        waitForBackgroundStart();
        return;
    }
    if (auto fn = TOLVO_FN(obs_tolvo_startup))
        fn();
}

void OBSTolvo::loadInBackground()
{
    BackgroundStart &start = backgroundStart();
    {
        std::lock_guard<std::mutex> locker(start.lock);
        if (start.loading)
            return;
        start.loading = true;
    }
    std::thread([] {
        onStarterThread = true;
        OBSTolvo *bridge = get();
        BackgroundStart &start = backgroundStart();
        std::function<void(OBSTolvo *)> prepare;
        {
            std::unique_lock<std::mutex> locker(start.lock);
            start.changed.wait(locker, [&start] { return start.begun; });
            prepare = std::move(start.prepare);
        }
        // Made before the application object existed, the bridge goes to
        // the GUI thread like the rest of the application's objects.
        QCoreApplication *app = QCoreApplication::instance();
        if (bridge && app && bridge->thread() != app->thread())
            bridge->moveToThread(app->thread());
        if (bridge && prepare)
            prepare(bridge);
        if (auto fn = bridge ? bridge->TOLVO_FN(obs_tolvo_startup) : nullptr)
            fn();
        std::lock_guard<std::mutex> locker(start.lock);
        start.running.store(false, std::memory_order_release);
        start.changed.notify_all();
    }).detach();
}

void OBSTolvo::startupInBackground(std::function<void(OBSTolvo *)> prepare)
{
    loadInBackground();
    BackgroundStart &start = backgroundStart();
    std::lock_guard<std::mutex> locker(start.lock);
    if (start.begun)
        return;
    start.begun = true;
    start.prepare = std::move(prepare);
    // Set before the thread is told, so no call can slip in ahead of it.
    start.running.store(true, std::memory_order_release);
    start.changed.notify_all();
}

bool OBSTolvo::startedInBackground()
{
    BackgroundStart &start = backgroundStart();
    std::lock_guard<std::mutex> locker(start.lock);
    return start.begun;
}

namespace {
// An engine shut-down takes well under two seconds, on a loaded machine too.
constexpr int kShutdownLimitMs = 15000;
} // namespace

void OBSTolvo::shutdown()
{
    QLibrary *lib = library.load();
    if (!lib)
        return;
    if (auto fn = TOLVO_FN(obs_tolvo_shutdown)) {
        // libobs's sound sources now and then never return while they are
        // destroyed (inside the PulseAudio client, with a busy sound server).
        // Every take is finished and saved by now, so a shut-down that does
        // not end lets the process end rather than stay behind holding the
        // instance channel, which would keep the next start from opening.
        // A test that drives the engine in its own process fails instead.
        const bool program = QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                             == QLatin1String("capdeck");
        std::atomic<bool> ended{false};
        std::thread watchdog([&ended, program] {
            for (int waited = 0; waited < kShutdownLimitMs && !ended; waited += 100)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (ended)
                return;
            std::fprintf(stderr, "OBSTolvo::shutdown did not end within %d ms; the process ends\n", kShutdownLimitMs);
            std::fflush(nullptr);
            if (!program)
                std::abort();
            _exit(0);
        });
        fn();
        ended = true;
        watchdog.join();
    }
    qInfo() << "OBSTolvo::shutdown done";
    library.store(nullptr);
    lib->unload();
    delete lib;
}

void OBSTolvo::config_crashrpt_info(const char *key, const char *value)
{
    if (auto fn = TOLVO_FN(obs_tolvo_config_crashrpt_info))
        fn(key, value);
}

// --- Sources -----------------------------------------------------------------------

void OBSTolvo::create_monitor_source()
{
    if (auto fn = TOLVO_FN(obs_tolvo_create_monitor_source))
        fn();
}

void OBSTolvo::create_window_source(int fit)
{
    if (auto fn = TOLVO_FN(obs_tolvo_create_window_source))
        fn(fit);
}

void OBSTolvo::create_game_source()
{
    if (auto fn = TOLVO_FN(obs_tolvo_create_game_source))
        fn();
}

void OBSTolvo::create_dshow_source()
{
    if (auto fn = TOLVO_FN(obs_tolvo_create_dshow_source))
        fn();
}

void OBSTolvo::create_image_source()
{
    if (auto fn = TOLVO_FN(obs_tolvo_create_image_source))
        fn();
}

void OBSTolvo::create_airplay_source()
{
    if (auto fn = TOLVO_FN(obs_tolvo_create_airplay_source))
        fn();
}

void OBSTolvo::create_imageSource(int cx, int cy)
{
    if (auto fn = TOLVO_FN(obs_tolvo_create_imageSource))
        fn(cx, cy);
}

void OBSTolvo::remove_monitor_source()
{
    if (auto fn = TOLVO_FN(obs_tolvo_remove_monitor_source))
        fn();
}

void OBSTolvo::remove_window_source()
{
    if (auto fn = TOLVO_FN(obs_tolvo_remove_window_source))
        fn();
}

void OBSTolvo::remove_game_source()
{
    if (auto fn = TOLVO_FN(obs_tolvo_remove_game_source))
        fn();
}

void OBSTolvo::remove_dshow_source()
{
    if (auto fn = TOLVO_FN(obs_tolvo_remove_dshow_source))
        fn();
}

void OBSTolvo::remove_image_source()
{
    if (auto fn = TOLVO_FN(obs_tolvo_remove_image_source))
        fn();
}

void OBSTolvo::remove_airplay_source()
{
    if (auto fn = TOLVO_FN(obs_tolvo_remove_airplay_source))
        fn();
}

void OBSTolvo::remove_all_sources()
{
    if (auto fn = TOLVO_FN(obs_tolvo_remove_all_sources))
        fn();
}

void OBSTolvo::dump_source_info()
{
    if (auto fn = TOLVO_FN(obs_tolvo_dump_source_info))
        fn();
}

void OBSTolvo::remove_image_source_dynamic(int id)
{
    if (auto fn = TOLVO_FN(obs_tolvo_remove_image_source_dynamic))
        fn(id);
}

void OBSTolvo::remove_text_source(int id)
{
    if (auto fn = TOLVO_FN(obs_tolvo_remove_text_source))
        fn(id);
}

// --- Outputs -------------------------------------------------------------------------

void OBSTolvo::start_recording()
{
    if (auto fn = TOLVO_FN(obs_tolvo_start_recording))
        fn();
}

void OBSTolvo::stop_recording()
{
    if (auto fn = TOLVO_FN(obs_tolvo_stop_recording))
        fn();
}

void OBSTolvo::force_stop_recording()
{
    if (auto fn = TOLVO_FN(obs_tolvo_force_stop_recording))
        fn();
}

void OBSTolvo::start_streaming()
{
    if (auto fn = TOLVO_FN(obs_tolvo_start_streaming))
        fn();
}

void OBSTolvo::stop_streaming()
{
    if (auto fn = TOLVO_FN(obs_tolvo_stop_streaming))
        fn();
}

void OBSTolvo::force_stop_streaming()
{
    if (auto fn = TOLVO_FN(obs_tolvo_force_stop_streaming))
        fn();
}

void OBSTolvo::clearEncoderJsonData()
{
    if (auto fn = TOLVO_FN(obs_tolvo_clear_encoderJsonData))
        fn();
}

void OBSTolvo::pause_recording(bool pause)
{
    if (pause) {
        if (auto fn = TOLVO_FN(obs_tolvo_pause_recording))
            fn();
    } else if (auto fn = TOLVO_FN(obs_tolvo_unpause_recording)) {
        fn();
    }
}

// --- Display and canvas ------------------------------------------------------------------

void OBSTolvo::create_display(void *view)
{
    if (auto fn = TOLVO_FN(obs_tolvo_create_display))
        fn(view);
}

void OBSTolvo::create_display_by_size(void *view, int cx, int cy)
{
    if (auto fn = TOLVO_FN(obs_tolvo_create_display_by_size))
        fn(view, cx, cy);
}

void OBSTolvo::resize_display(int cx, int cy)
{
    if (auto fn = TOLVO_FN(obs_tolvo_resize_display))
        fn(cx, cy);
}

void OBSTolvo::resize_preview(int base_cx, int base_cy, int view_cx, int view_cy)
{
    if (auto fn = TOLVO_FN(obs_tolvo_resize_preview))
        fn(base_cx, base_cy, view_cx, view_cy);
}

void OBSTolvo::set_base_resolution(int cx, int cy)
{
    if (auto fn = TOLVO_FN(obs_tolvo_set_base_resolution))
        fn(cx, cy);
}

void OBSTolvo::set_output_resolution(int cx, int cy)
{
    if (auto fn = TOLVO_FN(obs_tolvo_set_output_resolution))
        fn(cx, cy);
}

void OBSTolvo::set_image_output(int cx, int cy)
{
    if (auto fn = TOLVO_FN(obs_tolvo_set_image_output))
        fn(cx, cy);
}

void OBSTolvo::resize_outputSizeOfSource(int cx, int cy)
{
    if (auto fn = TOLVO_FN(obs_tolvo_resize_outputSizeOfSource))
        fn(cx, cy);
}

void OBSTolvo::adjustOutputSizeToSource()
{
    if (auto fn = TOLVO_FN(obs_tolvo_autoResize_outputSizeOfSource))
        fn();
}

void OBSTolvo::move_monitor(int x, int y)
{
    if (auto fn = TOLVO_FN(obs_tolvo_monitor_move))
        fn(x, y);
}

void OBSTolvo::get_monitor_size(int *cx, int *cy)
{
    if (auto fn = TOLVO_FN(obs_tolvo_get_monitor_size))
        fn(cx, cy);
}

void OBSTolvo::getBaseResolution(int *cx, int *cy)
{
    if (auto fn = TOLVO_FN(obs_tolvo_get_base_resolution))
        fn(cx, cy);
}

void OBSTolvo::getOutputResolution(int *cx, int *cy)
{
    if (auto fn = TOLVO_FN(obs_tolvo_get_output_resolution))
        fn(cx, cy);
}

void OBSTolvo::getWinsourceSize(int *cx, int *cy)
{
    if (auto fn = TOLVO_FN(obs_tolvo_get_winSourceSize))
        fn(cx, cy);
}

// --- Named settings -----------------------------------------------------------------------

void OBSTolvo::set_int(const char *key, int value)
{
    if (auto fn = TOLVO_FN(obs_tolvo_set_int))
        fn(key, value);
}

void OBSTolvo::set_string(const char *key, const char *value)
{
    if (auto fn = TOLVO_FN(obs_tolvo_set_string))
        fn(key, value);
}

void OBSTolvo::set_float(const char *key, float value)
{
    if (auto fn = TOLVO_FN(obs_tolvo_set_float))
        fn(key, value);
}

void OBSTolvo::set_bool(const char *key, bool value)
{
    if (auto fn = TOLVO_FN(obs_tolvo_set_bool))
        fn(key, value);
}

void OBSTolvo::config_stream_settings(const char *server, const char *key, int use_auth, const char *username,
                                      const char *password)
{
    if (auto fn = TOLVO_FN(obs_tolvo_config_stream_settings))
        fn(server, key, use_auth, username, password);
}

// --- Devices -------------------------------------------------------------------------------

void OBSTolvo::swich_dshow_device(int index)
{
    if (auto fn = TOLVO_FN(obs_tolvo_switch_dshow_device))
        fn(index);
}

void OBSTolvo::switch_monitor(int index)
{
    if (auto fn = TOLVO_FN(obs_tolvo_switch_monitor))
        fn(index);
}

void OBSTolvo::switch_window(int index)
{
    if (auto fn = TOLVO_FN(obs_tolvo_switch_window))
        fn(index);
}

void OBSTolvo::set_audio_device(const char *kind, int index)
{
    if (!kind)
        return;
    if (std::strcmp(kind, "input") == 0) {
        if (auto fn = TOLVO_FN(obs_tolvo_switch_input_audio_device))
            fn(index);
    } else if (std::strcmp(kind, "output") == 0) {
        if (auto fn = TOLVO_FN(obs_tolvo_switch_output_audio_device))
            fn(index);
    }
}

// --- Mouse and overlays -------------------------------------------------------------------------

void OBSTolvo::mouse_move_event(int x, int y, int time)
{
    if (auto fn = TOLVO_FN(obs_tolvo_mouse_move_event))
        fn(x, y, time);
}

void OBSTolvo::mouse_press_event(int x, int y, int time)
{
    if (auto fn = TOLVO_FN(obs_tolvo_mouse_press_event))
        fn(x, y, time);
}

void OBSTolvo::mouse_press_out()
{
    if (auto fn = TOLVO_FN(obs_tolvo_mouse_press_out))
        fn();
}

void OBSTolvo::set_item_pos(int id, float x, float y)
{
    if (auto fn = TOLVO_FN(obs_tolvo_set_item_pos))
        fn(id, x, y);
}

void OBSTolvo::set_item_scale(int id, float scale)
{
    if (auto fn = TOLVO_FN(obs_tolvo_set_item_scale))
        fn(id, scale);
}

int OBSTolvo::get_selected_item()
{
    auto fn = TOLVO_FN(obs_tolvo_get_selected_item);
    return fn ? fn() : 0;
}

int OBSTolvo::create_image_source_dynamic(const char *path)
{
    auto fn = TOLVO_FN(obs_tolvo_create_image_source_dynamic);
    return fn ? fn(path) : 0;
}

int OBSTolvo::create_text_source()
{
    auto fn = TOLVO_FN(obs_tolvo_create_text_source);
    if (!fn)
        return 0;
    const int id = fn();
    return id < 0 ? -1 : id;
}

float OBSTolvo::get_item_scale(int id)
{
    bool noLibrary = false;
    auto fn = TOLVO_FN(obs_tolvo_get_item_scale, &noLibrary);
    if (!fn)
        return noLibrary ? 0.0f : -1.0f;
    return fn(id);
}

char *OBSTolvo::get_item_pos(int id)
{
    bool noLibrary = false;
    auto fn = TOLVO_FN(obs_tolvo_get_item_pos, &noLibrary);
    if (!fn)
        return noLibrary ? nullptr : kEmptyText;
    return fn(id);
}

char *OBSTolvo::get_base_size()
{
    bool noLibrary = false;
    auto fn = TOLVO_FN(obs_tolvo_get_base_size, &noLibrary);
    if (!fn)
        return noLibrary ? nullptr : kEmptyText;
    return fn();
}

void OBSTolvo::free_text(char *text)
{
    // The empty fallback is ours; the engine's "0x0" before start-up is
    // static too, and must not reach the allocator either.
    if (!text || text == kEmptyText || std::strcmp(text, "0x0") == 0)
        return;
    // Only libobs's own allocator may release what the engine allocated; if
    // the library is gone the text leaks rather than corrupt the heap.
    if (auto fn = TOLVO_FN(bfree))
        fn(text);
}

QString OBSTolvo::take_text(char *text)
{
    const QString copy = text ? QString::fromUtf8(text) : QString();
    free_text(text);
    return copy;
}

// --- Meters and effects ------------------------------------------------------------------------------

void OBSTolvo::set_volume(const char *key, const char *value)
{
    if (auto fn = TOLVO_FN(obs_tolvo_set_volume_control_property))
        fn(key, value);
}

void OBSTolvo::reset_peak(const char *meter)
{
    if (auto fn = TOLVO_FN(obs_tolvo_reset_peak_by_resetLevels))
        fn(meter);
}

QString OBSTolvo::get_volume(const char *key, const char *arg)
{
    auto fn = TOLVO_FN(obs_tolvo_get_volume_control_property);
    if (!fn)
        return QString();
    char buffer[kReplyBufferSize] = {};
    fn(key, buffer, arg);
    buffer[kReplyBufferSize - 1] = '\0';
    return QString::fromUtf8(buffer);
}

void OBSTolvo::set_sli(bool on)
{
    if (auto fn = TOLVO_FN(obs_tolvo_select_gameProperty))
        fn("sli_compatibility", on);
}

void OBSTolvo::set_chroma_key_filter(int enable, int keyColor, int similarity, int smoothness, int spill, int opacity,
                                     double contrast, double brightness, double gamma)
{
    if (auto fn = TOLVO_FN(obs_tolvo_set_chroma_key_filter))
        fn(enable, keyColor, similarity, smoothness, spill, opacity, contrast, brightness, gamma);
}

void OBSTolvo::setCursorVisible(const QString &name, bool on)
{
    const QByteArray n = utf8(name);
    if (auto fn = TOLVO_FN(obs_tolvo_setCursorVisible))
        fn(n.constData(), on ? 1 : 0);
}

void OBSTolvo::setCursorCorlor(const QString &name, int color)
{
    const QByteArray n = utf8(name);
    if (auto fn = TOLVO_FN(obs_tolvo_setCursorCorlor))
        fn(n.constData(), color);
}

void OBSTolvo::excludeFromCapture(quint64 window, bool exclude)
{
    if (auto fn = TOLVO_FN(obs_tolvo_exclude_from_capture))
        fn(reinterpret_cast<void *>(static_cast<quintptr>(window)), exclude);
}

// --- State polls ------------------------------------------------------------------------------------------

int OBSTolvo::get_record_state()
{
    auto fn = TOLVO_FN(obs_tolvo_get_record_state);
    return fn ? fn() : -1;
}

int OBSTolvo::get_stream_state()
{
    auto fn = TOLVO_FN(obs_tolvo_get_stream_state);
    return fn ? fn() : 0;
}

int OBSTolvo::get_hotkey_status()
{
    auto fn = TOLVO_FN(obs_tolvo_get_hotkey_status);
    return fn ? fn() : 0;
}

int OBSTolvo::get_thumbnail(const char *file, int cx, int cy, int quality)
{
    auto fn = TOLVO_FN(obs_tolvo_get_thumbnail);
    return fn ? fn(file, cx, cy, quality) : 0;
}

// --- Lists ---------------------------------------------------------------------------------------------------

const char *OBSTolvo::list_dshow_device()
{
    bool noLibrary = false;
    auto fn = TOLVO_FN(obs_tolvo_list_dshow_device, &noLibrary);
    if (!fn)
        return noLibrary ? nullptr : kEmptyText;
    return fn();
}

const char *OBSTolvo::get_audio_list(const char *kind)
{
    if (!library.load())
        return nullptr;
    decltype(&obs_tolvo_list_input_audio_device) fn = nullptr;
    if (kind && std::strcmp(kind, "input") == 0)
        fn = TOLVO_FN(obs_tolvo_list_input_audio_device);
    else if (kind && std::strcmp(kind, "output") == 0)
        fn = TOLVO_FN(obs_tolvo_list_output_audio_device);
    else
        return kEmptyText;
    return fn ? fn() : kEmptyText;
}

const char *OBSTolvo::list_monitor()
{
    auto fn = TOLVO_FN(obs_tolvo_list_monitor);
    return fn ? fn() : nullptr;
}

QString OBSTolvo::get_window_list()
{
    auto fn = TOLVO_FN(obs_tolvo_list_window);
    const char *reply = fn ? fn() : nullptr;
    return reply ? QString::fromUtf8(reply) : QString();
}

QString OBSTolvo::get_window_handles()
{
    auto fn = TOLVO_FN(obs_tolvo_list_windowHandles);
    const char *reply = fn ? fn() : nullptr;
    return reply ? QString::fromUtf8(reply) : QString();
}

// --- Configuration properties and filters -------------------------------------------------------------------------

QString OBSTolvo::getEncoderList(const char *key)
{
    auto fn = TOLVO_FN(obs_tolvo_get_config_property_combolist);
    if (!fn)
        return QString();
    char buffer[kReplyBufferSize] = {};
    fn(key, buffer);
    return QString::fromUtf8(buffer, int(qstrnlen(buffer, kReplyBufferSize)));
}

int OBSTolvo::getConfigPropertyCombolist(const char *key, char *out)
{
    auto fn = TOLVO_FN(obs_tolvo_get_config_property_combolist);
    return fn ? fn(key, out) : -1;
}

int OBSTolvo::setConfigProperty(const char *section, const char *key, const char *value)
{
    auto fn = TOLVO_FN(obs_tolvo_set_config_property);
    return fn ? fn(section, key, value) : -1;
}

int OBSTolvo::addFilter(const QString &source, const QString &filter, const QString &type)
{
    auto fn = TOLVO_FN(obs_tolvo_add_filter);
    if (!fn)
        return 0;
    return fn(utf8(source).constData(), utf8(filter).constData(), utf8(type).constData());
}

int OBSTolvo::removeFilter(const QString &source, const QString &filter)
{
    auto fn = TOLVO_FN(obs_tolvo_del_filter);
    if (!fn)
        return 0;
    return fn(utf8(source).constData(), utf8(filter).constData());
}

int OBSTolvo::setFilterProperty(const QString &source, const QString &filter, const QString &key,
                                const QString &value, int type)
{
    auto fn = TOLVO_FN(obs_tolvo_set_filter_property);
    if (!fn)
        return 0;
    return fn(utf8(source).constData(), utf8(filter).constData(), utf8(key).constData(), utf8(value).constData(),
              type);
}
