#pragma once
// The engine's hotkey-binding store. Not a widget: it keeps, for every
// hotkey registered in libobs when it was built, the key combinations to
// apply, and writes the frontend's bindings into the [Hotkeys] section.

#include <obs.hpp>

#include <memory>
#include <string>
#include <vector>

class OBSBasic;

// One hotkey's bindings.
class OBSHotkeyWidget
{
public:
    OBSHotkeyWidget(obs_hotkey_id id, std::string name, const std::vector<obs_key_combination_t> &combos);

    void SetKeyCombinations(const std::vector<obs_key_combination_t> &combos);
    bool Changed() const { return changed; }

    obs_hotkey_id id;
    std::string name;
    bool changed = false;
    std::vector<obs_key_combination_t> combinations;
};

class OBSBasicSettings
{
public:
    explicit OBSBasicSettings(OBSBasic *basic);
    OBSBasicSettings(const OBSBasicSettings &) = delete;
    OBSBasicSettings &operator=(const OBSBasicSettings &) = delete;

    void LoadHotkeySettings(obs_hotkey_id ignoreKey = OBS_INVALID_HOTKEY_ID);
    // vk: stored macOS virtual key code; mod: Qt keyboard-modifier mask.
    void SetHotkeys(uint32_t vk, uint32_t mod, const char *name);
    void SaveHotkeySettings();

private:
    struct Entry
    {
        bool saveToConfig = false;
        std::unique_ptr<OBSHotkeyWidget> widget;
    };

    OBSBasic *basic;
    std::vector<Entry> hotkeys;
};

// The libobs key of a stored macOS virtual key code (OBS_KEY_NONE when the
// code has no key here).
obs_key_t KeyFromStoredCode(int vk);
