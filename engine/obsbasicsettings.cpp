#include "obsbasicsettings.h"

#include "obsbasic/obsbasic.h"
#include "platform.h"

#include "mackeycodes.h"

#include <map>

obs_key_t KeyFromStoredCode(int vk)
{
    const unsigned long keysym = MacKeyCodes::toKeysym(vk);
    return keysym ? obs_key_from_virtual_key(int(keysym)) : OBS_KEY_NONE;
}

OBSHotkeyWidget::OBSHotkeyWidget(obs_hotkey_id id_, std::string name_,
                                 const std::vector<obs_key_combination_t> &combos)
    : id(id_), name(std::move(name_))
{
    SetKeyCombinations(combos);
}

void OBSHotkeyWidget::SetKeyCombinations(const std::vector<obs_key_combination_t> &combos)
{
    changed = true;
    combinations.clear();
    if (combos.empty())
        combinations.push_back(obs_key_combination_t{0, OBS_KEY_NONE});
    combinations.insert(combinations.end(), combos.begin(), combos.end());
}

OBSBasicSettings::OBSBasicSettings(OBSBasic *basic_) : basic(basic_)
{
    LoadHotkeySettings();
}

void OBSBasicSettings::LoadHotkeySettings(obs_hotkey_id ignoreKey)
{
    hotkeys.clear();

    using Combos = std::map<obs_hotkey_id, std::vector<obs_key_combination_t>>;
    Combos bindings;
    obs_enum_hotkey_bindings(
        [](void *data, size_t, obs_hotkey_binding_t *binding) {
            auto &map = *static_cast<Combos *>(data);
            map[obs_hotkey_binding_get_hotkey_id(binding)].push_back(obs_hotkey_binding_get_key_combination(binding));
            return true;
        },
        &bindings);

    struct Context
    {
        Combos *bindings;
        std::vector<Entry> *hotkeys;
        obs_hotkey_id ignore;
    } context{&bindings, &hotkeys, ignoreKey};
    obs_enum_hotkeys(
        [](void *data, obs_hotkey_id id, obs_hotkey_t *key) {
            auto *ctx = static_cast<Context *>(data);
            if (id == ctx->ignore)
                return true;
            const char *name = obs_hotkey_get_name(key);
            const auto it = ctx->bindings->find(id);
            Entry entry;
            entry.saveToConfig = obs_hotkey_get_registerer_type(key) == OBS_HOTKEY_REGISTERER_FRONTEND;
            entry.widget = std::make_unique<OBSHotkeyWidget>(
                id, name ? name : "", it == ctx->bindings->end() ? std::vector<obs_key_combination_t>() : it->second);
            ctx->hotkeys->push_back(std::move(entry));
            return true;
        },
        &context);
}

void OBSBasicSettings::SetHotkeys(uint32_t vk, uint32_t mod, const char *name)
{
    if (!name)
        return;
    obs_key_combination_t combo;
    combo.key = KeyFromStoredCode(int(vk));
    combo.modifiers = uint32_t(TranslateQtKeyboardEventModifiers(Qt::KeyboardModifiers(int(mod))));
    for (Entry &entry : hotkeys) {
        if (entry.widget->name != name)
            continue;
        entry.widget->SetKeyCombinations({combo});
        entry.saveToConfig = true;
    }
}

void OBSBasicSettings::SaveHotkeySettings()
{
    config_t *config = basic ? basic->Config() : nullptr;
    for (Entry &entry : hotkeys) {
        OBSHotkeyWidget &widget = *entry.widget;
        if (!widget.Changed())
            continue;

        std::vector<obs_key_combination_t> combos;
        for (const obs_key_combination_t &combo : widget.combinations)
            if (!obs_key_combination_is_empty(combo))
                combos.push_back(combo);

        struct Update
        {
            obs_hotkey_id id;
            std::vector<obs_key_combination_t> *combos;
        } update{widget.id, &combos};
        obs_hotkey_update_atomic(
            [](void *data) {
                auto *u = static_cast<Update *>(data);
                obs_hotkey_load_bindings(u->id, u->combos->data(), u->combos->size());
            },
            &update);

        if (!entry.saveToConfig || !config)
            continue;
        OBSDataArrayAutoRelease array = obs_hotkey_save(widget.id);
        OBSDataAutoRelease wrapper = obs_data_create();
        obs_data_set_array(wrapper, "bindings", array);
        const char *json = obs_data_get_json(wrapper);
        config_set_string(config, "Hotkeys", widget.name.c_str(), json ? json : "{}");
    }
}
