// Engine hotkeys: registered with libobs, they only record a status code
// that the host collects; presses within 1000 ms of an accepted one are
// ignored. Bindings come from the host as "vk:mod" named settings.
#include "obsbasic/obsbasic.h"
#include "valueforms.h"

#include "obsbasicsettings.h"

#include <util/profiler.hpp>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

enum class Kind { Pair, Single };

struct HotkeyDef
{
    const char *name;
    const char *description;
    const char *handler;        // null: the hotkey does nothing
    int code;
    const char *ignoreFormat;   // ignore message; may hold one %lld
    const char *settingKey;     // named setting that binds it
    const char *setter;
};

// In registration order; pairs are consecutive rows (first, second).
const HotkeyDef kPairs[] = {
    {"OBSBasic.StartRecording", "Basic.Main.StartRecording", "StartRecordingFromHotkey", 1,
     "ignore StartRecordingFromHotkey\xEF\xBC\x9A%lld", "StartHotkey", "SetStartHotkey"},
    {"OBSBasic.StopRecording", "Basic.Main.StopRecording", "StopRecordingFromHotkey", 2,
     "ignore StopRecordingFromHotkey\xEF\xBC\x9A%lld", "StopHotkey", "SetStopHotkey"},
    {"OBSBasic.PauseRecording", "Basic.Main.PauseRecording", "PauseRecordingFromHotkey", 11,
     "ignore PauseRecordingFromHotkey%lld", "PauseHotkey", "SetPauseHotkey"},
    {"OBSBasic.UnpauseRecording", "Basic.Main.UnpauseRecording", "UnpauseRecordingFromHotkey", 12,
     "ignore UnpauseRecordingFromHotkey%lld", "UnpauseHotkey", "SetUnpauseHotkey"},
    {"OBSBasic.StartStreaming", "Basic.Main.StartStreaming", "StartStreamingFromHotkey", 6,
     "ignore StartStreamingFromHotkey\xEF\xBC\x9A%lld", "StartStreamingHotkey", "SetStartStreamingHotkey"},
    {"OBSBasic.StopStreaming", "Basic.Main.StopStreaming", "StopStreamingFromHotkey", 7,
     "ignore StopStreamingFromHotkey\xEF\xBC\x9A%lld", "StopStreamingHotkey", "SetStopStreamingHotkey"},
    {"OBSBasic.CreateDshowInput", "Basic.Main.CreateDshowInput", "CreateDshowFromHotkey", 9,
     "ignore CreateDshowFromHotkey%lld", "CreateDshowHotkey", "SetCreateDshowHotkey"},
    {"OBSBasic.RemoveDshowInput", "Basic.Main.RemoveDshowInput", "RemoveDshowFromHotkey", 10,
     "ignore RemoveDshowFromHotkey%lld", "RemoveDshowHotkey", "SetRemoveDshowHotkey"},
    {"OBSBasic.ShowRecordingWindow", "Basic.Main.ShowRecordingWindow", "ShowRecordingWindowFromHotkey", 4,
     "ignore ShowRecordingWindowFromHotkey\xEF\xBC\x9A%lld", "ShowRecordingWindowHotkey",
     "SetShowRecordingWindowHotkey"},
    {"OBSBasic.HideRecordingWindow", "Basic.Main.HideRecordingWindow", "HideRecordingWindowFromHotkey", 5,
     "ignore HideRecordingWindowFromHotkey\xEF\xBC\x9A%lld", "HideRecordingWindowHotkey",
     "SetHideRecordingWindowHotkey"},
    {"OBSBasic.Zooming", "Basic.Main.Zooming", "ZoomingFromHotkey", 13, "ignore ZoomingFromHotkey%lld",
     "ZoomHotkey", "SetZoomHotkey"},
    {"OBSBasic.UnZoom", "Basic.Main.UnZoom", "UnZoomFromHotkey", 14, "ignore UnZoomFromHotkey%lld",
     "UnZoomHotkey", "SetUnZoomHotkey"},
    {"OBSBasic.LeftClick", "Basic.Main.LeftClick", nullptr, 0, nullptr, nullptr, nullptr},
    {"OBSBasic.RightClick", "Basic.Main.RightClick", nullptr, 0, nullptr, nullptr, nullptr},
};

const HotkeyDef kSingles[] = {
    {"OBSBasic.CancelRecording", "OBSBasic.Main.CancelRecording", "CancelRecordingFromHotkey", 3,
     "ignore CancelRecordingFromHotkey\xEF\xBC\x9A%lld", "CancelHotkey", "SetCancelHotkey"},
    {"OBSBasic.Screenshot", "OBSBasic.Main.Screenshot", "ScreenshotFromHotkey", 8, "ignore ScreenshotFromHotkey",
     "ScreenshotHotkey", "SetScreenshotHotkey"},
    {"OBSBasic._1st", "OBSBasic.Main._1st", "_1stFromHotkey", 15, "ignore _1stFromHotkey:%lld", "_1stHotkey",
     "Set1stHotkey"},
    {"OBSBasic._2nd", "OBSBasic.Main._2nd", "_2ndFromHotkey", 16, "ignore _2ndFromHotkey:%lld", "_2ndHotkey",
     "Set2ndHotkey"},
    {"OBSBasic._3rd", "OBSBasic.Main._3rd", "_3rdFromHotkey", 17, "ignore _3rdFromHotkey:%lld", "_3rdHotkey",
     "Set3rdHotkey"},
    {"OBSBasic._4th", "OBSBasic.Main._4th", "_4thFromHotkey", 18, "ignore _4thFromHotkey:%lld", "_4thHotkey",
     "Set4thHotkey"},
};

static_assert(sizeof(kPairs) / sizeof(kPairs[0]) == 2 * OBSBasic::kHotkeyPairCount, "pairs");
static_assert(sizeof(kSingles) / sizeof(kSingles[0]) == OBSBasic::kHotkeySingleCount, "singles");

const HotkeyDef *findByName(const char *name)
{
    if (!name)
        return nullptr;
    for (const HotkeyDef &def : kPairs)
        if (strcmp(def.name, name) == 0)
            return &def;
    for (const HotkeyDef &def : kSingles)
        if (strcmp(def.name, name) == 0)
            return &def;
    return nullptr;
}

const HotkeyDef *findBySetting(const char *key)
{
    if (!key)
        return nullptr;
    for (const HotkeyDef *table : {kPairs, kSingles}) {
        const size_t count = table == kPairs ? sizeof(kPairs) / sizeof(kPairs[0]) : sizeof(kSingles) / sizeof(kSingles[0]);
        for (size_t i = 0; i < count; i++)
            if (table[i].settingKey && strcmp(table[i].settingKey, key) == 0)
                return &table[i];
    }
    return nullptr;
}

int64_t monotonicMs()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

OBSDataArray loadBindings(config_t *config, const char *name)
{
    const char *text = config ? config_get_string(config, "Hotkeys", name) : nullptr;
    if (!text || !*text)
        return nullptr;
    OBSDataAutoRelease data = obs_data_create_from_json(text);
    if (!data)
        return nullptr;
    OBSDataArrayAutoRelease array = obs_data_get_array(data, "bindings");
    return array.Get();
}

} // namespace

void OBSBasic::InitHotkeys()
{
    ProfileScope("OBSBasic::InitHotkeys");

    struct obs_hotkeys_translations t = {};
    t.insert = "Hotkeys.Insert";
    t.del = "Hotkeys.Delete";
    t.home = "Hotkeys.Home";
    t.end = "Hotkeys.End";
    t.page_up = "Hotkeys.PageUp";
    t.page_down = "Hotkeys.PageDown";
    t.num_lock = "Hotkeys.NumLock";
    t.scroll_lock = "Hotkeys.ScrollLock";
    t.caps_lock = "Hotkeys.CapsLock";
    t.backspace = "Hotkeys.Backspace";
    t.tab = "Hotkeys.Tab";
    t.print = "Hotkeys.Print";
    t.pause = "Hotkeys.Pause";
    t.left = "Hotkeys.Left";
    t.right = "Hotkeys.Right";
    t.up = "Hotkeys.Up";
    t.down = "Hotkeys.Down";
    t.meta = "Hotkeys.Super";
    t.menu = "Hotkeys.Menu";
    t.space = "Hotkeys.Space";
    t.numpad_num = "Hotkeys.NumpadNum";
    t.numpad_multiply = "Hotkeys.NumpadMultiply";
    t.numpad_divide = "Hotkeys.NumpadDivide";
    t.numpad_plus = "Hotkeys.NumpadAdd";
    t.numpad_minus = "Hotkeys.NumpadSubtract";
    t.numpad_decimal = "Hotkeys.NumpadDecimal";
    t.apple_keypad_num = "Hotkeys.AppleKeypadNum";
    t.apple_keypad_multiply = "Hotkeys.AppleKeypadMultiply";
    t.apple_keypad_divide = "Hotkeys.AppleKeypadDivide";
    t.apple_keypad_plus = "Hotkeys.AppleKeypadAdd";
    t.apple_keypad_minus = "Hotkeys.AppleKeypadSubtract";
    t.apple_keypad_decimal = "Hotkeys.AppleKeypadDecimal";
    t.apple_keypad_equal = "Hotkeys.AppleKeypadEqual";
    t.mouse_num = "Hotkeys.MouseButton";
    obs_hotkeys_set_translations(&t);

    obs_hotkeys_set_audio_hotkeys_translations("Mute", "Unmute", "Push-to-mute", "Push-to-talk");
    obs_hotkeys_set_sceneitem_hotkeys_translations("SceneItemShow", "SceneItemHide");

    obs_hotkey_enable_callback_rerouting(true);
    obs_hotkey_set_callback_routing_func(OBSBasic::HotkeyTriggered, this);
    lastHotkeyMs = 0;
}

void OBSBasic::HotkeyTriggered(void *, obs_hotkey_id id, bool pressed)
{
    obs_hotkey_trigger_routed_callback(id, pressed);
}

// Shared by every hotkey with a handler; runs on libobs's hotkey thread.
void OBSBasic::HotkeyPressed(const char *name, bool pressed)
{
    const HotkeyDef *def = findByName(name);
    if (!pressed || !def || !def->handler)
        return;
    blog(LOG_DEBUG, "%s", def->handler);
    const int64_t now = monotonicMs();
    const long long since = static_cast<long long>(now - lastHotkeyMs);
    if (since <= 1000) {
        blog(LOG_DEBUG, "ticks\xEF\xBC\x9A%lld", since);
        if (strstr(def->ignoreFormat, "%lld"))
            blog(LOG_DEBUG, def->ignoreFormat, since);
        else
            blog(LOG_DEBUG, "%s", def->ignoreFormat);
        return;
    }
    hotkeyStatus.store(def->code);
    lastHotkeyMs = now;
}

void OBSBasic::CreateHotkeys()
{
    ProfileScope("OBSBasic::CreateHotkeys");

    auto pairFunc = [](void *data, obs_hotkey_pair_id, obs_hotkey_t *hotkey, bool pressed) -> bool {
        const HotkeyDef *def = findByName(obs_hotkey_get_name(hotkey));
        if (!def || !def->handler)
            return pressed;
        if (!pressed)
            return false;
        static_cast<OBSBasic *>(data)->HotkeyPressed(def->name, pressed);
        return true;
    };
    auto singleFunc = [](void *data, obs_hotkey_id, obs_hotkey_t *hotkey, bool pressed) {
        static_cast<OBSBasic *>(data)->HotkeyPressed(obs_hotkey_get_name(hotkey), pressed);
    };

    for (int i = 0; i < kHotkeyPairCount; i++) {
        const HotkeyDef &first = kPairs[2 * i];
        const HotkeyDef &second = kPairs[2 * i + 1];
        hotkeyPairs[i] = obs_hotkey_pair_register_frontend(first.name, first.description, second.name,
                                                           second.description, pairFunc, pairFunc, this, this);
        OBSDataArray a = loadBindings(basicConfig, first.name);
        OBSDataArray b = loadBindings(basicConfig, second.name);
        obs_hotkey_pair_load(hotkeyPairs[i], a, b);
    }
    for (int i = 0; i < kHotkeySingleCount; i++) {
        const HotkeyDef &def = kSingles[i];
        hotkeySingles[i] = obs_hotkey_register_frontend(def.name, def.description, singleFunc, this);
        OBSDataArray array = loadBindings(basicConfig, def.name);
        obs_hotkey_load(hotkeySingles[i], array);
    }
}

void OBSBasic::ClearHotkeys()
{
    for (obs_hotkey_pair_id &id : hotkeyPairs) {
        if (id != OBS_INVALID_HOTKEY_PAIR_ID)
            obs_hotkey_pair_unregister(id);
        id = OBS_INVALID_HOTKEY_PAIR_ID;
    }
    for (obs_hotkey_id &id : hotkeySingles) {
        if (id != OBS_INVALID_HOTKEY_ID)
            obs_hotkey_unregister(id);
        id = OBS_INVALID_HOTKEY_ID;
    }
}

int OBSBasic::GetHotkeyStatus()
{
    return hotkeyStatus.exchange(0);
}

void OBSBasic::SetHotkeyByName(const char *key, const char *value)
{
    const HotkeyDef *def = findBySetting(key);
    if (!def)
        return;
    blog(LOG_DEBUG, "%s: %s", def->setter, value ? value : "");
    int fields[2] = {};
    if (!ParseInts(value, ':', fields, 2) || fields[1] < 0) {
        blog(LOG_WARNING, "error, %s format is vk:mod", def->setter);
        return;
    }
    if (!hotkeySettings) {
        blog(LOG_WARNING, "%s: hotkeys not ready", def->setter);
        return;
    }
    hotkeySettings->SetHotkeys(uint32_t(fields[0]), unsigned(fields[1]), def->name);
    hotkeySettings->SaveHotkeySettings();
    SaveConfig();
}
