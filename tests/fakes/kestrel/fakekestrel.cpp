// A scriptable stand-in of libkestrel: the same exports as engine/include/kestrel.h,
// each recording its call ("name(arg,arg)") and answering what the test scripted.
// Tests load it through the application's real bridge (OBSTolvo) and reach the
// control functions below (fake_kestrel_*) through the same library.
//
// What it plays besides plain answers:
// - the record state: 0, then 2 after start_recording, 4 after a stop;
// - start_recording writes a small file at the last "OutPath" (switch off with
//   fake_kestrel_set_writes_file(0) to play a start whose file never appears);
// - stop_recording blocks, when scripted, until force_stop_recording or
//   fake_kestrel_release_stop, as the real engine's stop can;
// - the stream state is a queue read and cleared by get_stream_state; a poll
//   after obs_tolvo_shutdown is logged once as
//   "obs_tolvo_get_stream_state:after_shutdown()".
#include "kestrel.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

struct FakeState
{
    std::mutex lock;
    std::condition_variable stopReleased;
    std::vector<std::string> calls;
    std::string callsText;
    std::map<std::string, int> ints;
    std::map<std::string, std::string> texts;
    std::map<std::string, std::pair<int, int>> sizes;
    std::deque<int> streamStates;
    std::string outPath;
    int recordState = 0;
    bool writesFile = true;
    bool blockStop = false;
    bool stopWaiting = false;
    bool stopReleaseFlag = false;
    bool recordingStarted = false;
    bool shutDown = false;
    bool pollAfterShutdownLogged = false;
    // Called with each call's line, outside the lock, on the caller's thread.
    void (*callHook)(const char *line) = nullptr;
};

FakeState &state()
{
    // Never destroyed: worker threads of a test may still call in at exit.
    static FakeState *s = new FakeState;
    return *s;
}

void logCallLocked(FakeState &s, const std::string &line) { s.calls.push_back(line); }

void logCall(const char *name, const std::string &args)
{
    FakeState &s = state();
    const std::string line = std::string(name) + "(" + args + ")";
    void (*hook)(const char *) = nullptr;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        logCallLocked(s, line);
        hook = s.callHook;
    }
    if (hook)
        hook(line.c_str());
}

void markShutDown(bool down)
{
    FakeState &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.shutDown = down;
    if (!down)
        s.pollAfterShutdownLogged = false;
}

std::string text(const char *value) { return value ? std::string(value) : std::string("<null>"); }

std::string number(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

std::string pointer(const void *value) { return value ? "ptr" : "null"; }

int scriptedInt(const char *name, int fallback)
{
    FakeState &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    const auto it = s.ints.find(name);
    return it == s.ints.end() ? fallback : it->second;
}

// The text stays valid until the script for that name changes, like the
// engine's own list texts stay valid until the next call.
const char *scriptedText(const std::string &name, const char *fallback)
{
    FakeState &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    const auto it = s.texts.find(name);
    return it == s.texts.end() ? fallback : it->second.c_str();
}

bool hasText(const std::string &name)
{
    FakeState &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.texts.count(name) != 0;
}

char *newText(const std::string &value)
{
    char *copy = static_cast<char *>(std::malloc(value.size() + 1));
    std::memcpy(copy, value.c_str(), value.size() + 1);
    return copy;
}

// Writes the scripted text (or nothing) into a caller's 1024-byte buffer.
int fillBuffer(const std::string &name, char *out)
{
    if (!out)
        return -1;
    if (!hasText(name))
        return scriptedInt(name.c_str(), -1);
    std::strncpy(out, scriptedText(name, ""), 1023);
    out[1023] = '\0';
    return scriptedInt(name.c_str(), 0);
}

void fillSize(const char *name, int *cx, int *cy)
{
    FakeState &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    const auto it = s.sizes.find(name);
    if (it == s.sizes.end())
        return;
    if (cx)
        *cx = it->second.first;
    if (cy)
        *cy = it->second.second;
}

void stopOutput()
{
    FakeState &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.recordingStarted = false;
    s.recordState = 4;
}

} // namespace

extern "C" {

// --- Control functions for the tests ---------------------------------------

KESTREL_EXPORT void fake_kestrel_reset(void)
{
    FakeState &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.calls.clear();
    s.ints.clear();
    s.texts.clear();
    s.sizes.clear();
    s.streamStates.clear();
    s.outPath.clear();
    s.recordState = 0;
    s.writesFile = true;
    s.blockStop = false;
    s.stopReleaseFlag = false;
    s.recordingStarted = false;
}

// Every call since the last clear, one per line; valid until the next call.
KESTREL_EXPORT const char *fake_kestrel_calls(void)
{
    FakeState &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.callsText.clear();
    for (const std::string &call : s.calls)
        s.callsText += call + "\n";
    return s.callsText.c_str();
}

KESTREL_EXPORT void fake_kestrel_clear_calls(void)
{
    FakeState &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.calls.clear();
}

// A function the stand-in calls with each call's line as it is made (null:
// none), so a test can look at the world at that moment.
KESTREL_EXPORT void fake_kestrel_set_call_hook(void (*hook)(const char *line))
{
    FakeState &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.callHook = hook;
}

// The answer of an int export (by its full name), or of a buffer filler.
KESTREL_EXPORT void fake_kestrel_set_int(const char *function, int value)
{
    FakeState &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.ints[function] = value;
}

// The text of a list export, a new-text export or a buffer filler. Buffer
// fillers with a key use "function:key" or "function:key:arg".
KESTREL_EXPORT void fake_kestrel_set_text(const char *function, const char *value)
{
    FakeState &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.texts[function] = value ? value : "";
}

KESTREL_EXPORT void fake_kestrel_set_size(const char *function, int cx, int cy)
{
    FakeState &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.sizes[function] = {cx, cy};
}

KESTREL_EXPORT void fake_kestrel_push_stream_state(int value)
{
    FakeState &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.streamStates.push_back(value);
}

KESTREL_EXPORT int fake_kestrel_pending_stream_states(void)
{
    FakeState &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    return int(s.streamStates.size());
}

KESTREL_EXPORT void fake_kestrel_set_writes_file(int on)
{
    FakeState &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.writesFile = on != 0;
}

KESTREL_EXPORT void fake_kestrel_set_block_stop(int on)
{
    FakeState &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.blockStop = on != 0;
}

// 1 while a stop_recording call waits to be released.
KESTREL_EXPORT int fake_kestrel_stop_waiting(void)
{
    FakeState &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.stopWaiting ? 1 : 0;
}

KESTREL_EXPORT void fake_kestrel_release_stop(void)
{
    FakeState &s = state();
    {
        std::lock_guard<std::mutex> guard(s.lock);
        s.stopReleaseFlag = true;
    }
    s.stopReleased.notify_all();
}

// libobs's allocator pair: the bridge frees new texts with bfree, which the
// real engine takes from libobs and this stand-in pairs with its malloc.
KESTREL_EXPORT void bfree(void *ptr)
{
    logCall("bfree", pointer(ptr));
    std::free(ptr);
}

// --- Exports with behaviour ----------------------------------------------------

KESTREL_EXPORT void obs_tolvo_set_string(const char *key, const char *value)
{
    logCall("obs_tolvo_set_string", text(key) + "," + text(value));
    if (key && value && std::strcmp(key, "OutPath") == 0) {
        FakeState &s = state();
        std::lock_guard<std::mutex> guard(s.lock);
        s.outPath = value;
    }
}

KESTREL_EXPORT void obs_tolvo_start_recording(void)
{
    logCall("obs_tolvo_start_recording", "");
    FakeState &s = state();
    std::string path;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        if (s.recordingStarted)
            return;
        s.recordingStarted = true;
        s.recordState = 2;
        if (s.writesFile)
            path = s.outPath;
    }
    if (!path.empty()) {
        if (FILE *file = std::fopen(path.c_str(), "wb")) {
            std::fputs("fake recording", file);
            std::fclose(file);
        }
    }
}

KESTREL_EXPORT void obs_tolvo_stop_recording(void)
{
    logCall("obs_tolvo_stop_recording", "");
    FakeState &s = state();
    {
        std::unique_lock<std::mutex> guard(s.lock);
        if (!s.recordingStarted)
            return;
        s.recordState = 3;
        if (s.blockStop) {
            s.stopWaiting = true;
            s.stopReleaseFlag = false;
            s.stopReleased.wait(guard, [&] { return s.stopReleaseFlag; });
            s.stopWaiting = false;
        }
    }
    stopOutput();
    logCall("obs_tolvo_stop_recording:returned", "");
}

KESTREL_EXPORT void obs_tolvo_force_stop_recording(void)
{
    logCall("obs_tolvo_force_stop_recording", "");
    stopOutput();
    fake_kestrel_release_stop();
}

#ifndef KESTREL_FAKE_PARTIAL
KESTREL_EXPORT int obs_tolvo_get_record_state(void)
{
    FakeState &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    const auto it = s.ints.find("obs_tolvo_get_record_state");
    return it == s.ints.end() ? s.recordState : it->second;
}

// Polled a thousand times a second: answered without a log line.
KESTREL_EXPORT int obs_tolvo_get_stream_state(void)
{
    FakeState &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    if (s.shutDown && !s.pollAfterShutdownLogged) {
        s.pollAfterShutdownLogged = true;
        logCallLocked(s, "obs_tolvo_get_stream_state:after_shutdown()");
    }
    if (s.streamStates.empty())
        return -1;
    const int value = s.streamStates.front();
    s.streamStates.pop_front();
    return value;
}

KESTREL_EXPORT char *obs_tolvo_get_item_pos(int id)
{
    logCall("obs_tolvo_get_item_pos", std::to_string(id));
    const std::string name = "obs_tolvo_get_item_pos";
    return hasText(name) ? newText(scriptedText(name, "")) : nullptr;
}

KESTREL_EXPORT char *obs_tolvo_get_base_size(void)
{
    logCall("obs_tolvo_get_base_size", "");
    return newText(scriptedText("obs_tolvo_get_base_size", "0x0"));
}

KESTREL_EXPORT float obs_tolvo_get_item_scale(int id)
{
    logCall("obs_tolvo_get_item_scale", std::to_string(id));
    const char *value = scriptedText("obs_tolvo_get_item_scale", "0");
    return float(std::atof(value));
}

KESTREL_EXPORT int obs_tolvo_get_volume_control_property(const char *key, char *out, const char *arg)
{
    logCall("obs_tolvo_get_volume_control_property", text(key) + "," + text(arg));
    const std::string base = std::string("obs_tolvo_get_volume_control_property:") + text(key);
    if (arg && *arg && hasText(base + ":" + arg))
        return fillBuffer(base + ":" + arg, out);
    return fillBuffer(base, out);
}

KESTREL_EXPORT int obs_tolvo_get_config_property_combolist(const char *key, char *out)
{
    logCall("obs_tolvo_get_config_property_combolist", text(key));
    return fillBuffer(std::string("obs_tolvo_get_config_property_combolist:") + text(key), out);
}
#endif

KESTREL_EXPORT int obs_tolvo_get_monitor_size(int *cx, int *cy)
{
    logCall("obs_tolvo_get_monitor_size", "");
    fillSize("obs_tolvo_get_monitor_size", cx, cy);
    return scriptedInt("obs_tolvo_get_monitor_size", 0);
}

KESTREL_EXPORT void obs_tolvo_get_base_resolution(int *cx, int *cy)
{
    logCall("obs_tolvo_get_base_resolution", "");
    fillSize("obs_tolvo_get_base_resolution", cx, cy);
}

KESTREL_EXPORT void obs_tolvo_get_output_resolution(int *cx, int *cy)
{
    logCall("obs_tolvo_get_output_resolution", "");
    fillSize("obs_tolvo_get_output_resolution", cx, cy);
}

KESTREL_EXPORT void obs_tolvo_get_winSourceSize(int *cx, int *cy)
{
    logCall("obs_tolvo_get_winSourceSize", "");
    fillSize("obs_tolvo_get_winSourceSize", cx, cy);
}

KESTREL_EXPORT void obs_tolvo_get_dshow_curResolution(int *cx, int *cy)
{
    logCall("obs_tolvo_get_dshow_curResolution", "");
    fillSize("obs_tolvo_get_dshow_curResolution", cx, cy);
}

KESTREL_EXPORT int obs_tolvo_get_config_property(const char *section, const char *key, int type, char *out)
{
    logCall("obs_tolvo_get_config_property", text(section) + "," + text(key) + "," + std::to_string(type));
    return fillBuffer(std::string("obs_tolvo_get_config_property:") + text(section) + ":" + text(key), out);
}

KESTREL_EXPORT int obs_tolvo_get_filter_list(char *out, const char *source, int mode)
{
    logCall("obs_tolvo_get_filter_list", text(source) + "," + std::to_string(mode));
    return fillBuffer("obs_tolvo_get_filter_list", out);
}

KESTREL_EXPORT int obs_tolvo_get_source_filter(const char *source, char *out, int mode)
{
    logCall("obs_tolvo_get_source_filter", text(source) + "," + std::to_string(mode));
    return fillBuffer("obs_tolvo_get_source_filter", out);
}

KESTREL_EXPORT int obs_tolvo_get_filter_property(const char *source, const char *filter, const char *key, char *out,
                                                 int type)
{
    logCall("obs_tolvo_get_filter_property",
            text(source) + "," + text(filter) + "," + text(key) + "," + std::to_string(type));
    return fillBuffer("obs_tolvo_get_filter_property", out);
}

KESTREL_EXPORT int obs_tolvo_get_filter_property_combolist(const char *source, const char *filter, const char *key,
                                                           char *out)
{
    logCall("obs_tolvo_get_filter_property_combolist", text(source) + "," + text(filter) + "," + text(key));
    return fillBuffer("obs_tolvo_get_filter_property_combolist", out);
}

KESTREL_EXPORT int obs_tolvo_get_source_property_combolist(const char *source, const char *key, char *out, int type,
                                                           const char *extra)
{
    logCall("obs_tolvo_get_source_property_combolist",
            text(source) + "," + text(key) + "," + std::to_string(type) + "," + text(extra));
    return fillBuffer("obs_tolvo_get_source_property_combolist", out);
}

#include "fakekestrel_generic.inc"

} // extern "C"
