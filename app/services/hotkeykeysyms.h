#pragma once
// Qt keys to X keysyms, for the global hotkeys' key grabs. It stands beside
// the shared table of stored macOS key codes (engine/include/mackeycodes.h):
// for every key the key-code codec can store, the keysym found here for the
// Qt key the main window builds is the keysym that table gives for the code,
// so the application grabs the key the engine binds. Keypad keys are the Qt
// key with Qt::KeypadModifier. Turned around (fromKeysym), it names the key
// of a key press the hotkeys page captures. Header only.

#include <Qt>
#include <X11/keysym.h>

namespace HotkeyKeysyms {

struct Entry
{
    int key; // Qt::Key
    unsigned long keysym;
};

inline constexpr Entry kKeys[] = {
    {Qt::Key_Escape, XK_Escape},       {Qt::Key_Tab, XK_Tab},           {Qt::Key_Backspace, XK_BackSpace},
    {Qt::Key_Return, XK_Return},       {Qt::Key_Enter, XK_KP_Enter},    {Qt::Key_Insert, XK_Insert},
    {Qt::Key_Delete, XK_Delete},       {Qt::Key_Pause, XK_Pause},       {Qt::Key_Print, XK_Print},
    {Qt::Key_Home, XK_Home},           {Qt::Key_End, XK_End},           {Qt::Key_Left, XK_Left},
    {Qt::Key_Up, XK_Up},               {Qt::Key_Right, XK_Right},       {Qt::Key_Down, XK_Down},
    {Qt::Key_PageUp, XK_Prior},        {Qt::Key_PageDown, XK_Next},     {Qt::Key_CapsLock, XK_Caps_Lock},
    {Qt::Key_NumLock, XK_Num_Lock},    {Qt::Key_ScrollLock, XK_Scroll_Lock}, {Qt::Key_Menu, XK_Menu},
    {Qt::Key_Help, XK_Help},           {Qt::Key_Space, XK_space},       {Qt::Key_Minus, XK_minus},
    {Qt::Key_Equal, XK_equal},         {Qt::Key_BracketLeft, XK_bracketleft},
    {Qt::Key_BracketRight, XK_bracketright}, {Qt::Key_Backslash, XK_backslash},
    {Qt::Key_Semicolon, XK_semicolon}, {Qt::Key_Apostrophe, XK_apostrophe}, {Qt::Key_QuoteLeft, XK_grave},
    {Qt::Key_Comma, XK_comma},         {Qt::Key_Period, XK_period},     {Qt::Key_Slash, XK_slash},
};

// With Qt::KeypadModifier.
inline constexpr Entry kKeypad[] = {
    {Qt::Key_Period, XK_KP_Decimal},   {Qt::Key_Asterisk, XK_KP_Multiply}, {Qt::Key_Plus, XK_KP_Add},
    {Qt::Key_Minus, XK_KP_Subtract},   {Qt::Key_Slash, XK_KP_Divide},   {Qt::Key_Enter, XK_KP_Enter},
    {Qt::Key_Equal, XK_KP_Equal},
};

// The keysym of the combination's key; 0 (NoSymbol) for a key without one
// here, a bare modifier among them: a hotkey is a key, not a modifier.
inline unsigned long toKeysym(QKeyCombination combination)
{
    const int key = combination.key();
    const bool keypad = combination.keyboardModifiers().testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (keypad ? XK_KP_0 : XK_0) + unsigned(key - Qt::Key_0);
    if (keypad) {
        for (const Entry &entry : kKeypad)
            if (entry.key == key)
                return entry.keysym;
        return 0;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return XK_a + unsigned(key - Qt::Key_A);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return XK_F1 + unsigned(key - Qt::Key_F1);
    for (const Entry &entry : kKeys)
        if (entry.key == key)
            return entry.keysym;
    return 0;
}

// The Qt key whose keysym this is, the other way of toKeysym: letters in
// either case, keypad keys with Qt::KeypadModifier; Qt::Key_unknown for a
// keysym no key of toKeysym has.
inline QKeyCombination fromKeysym(unsigned long keysym)
{
    if (keysym >= XK_0 && keysym <= XK_9)
        return Qt::Key(Qt::Key_0 + int(keysym - XK_0));
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9)
        return Qt::KeypadModifier | Qt::Key(Qt::Key_0 + int(keysym - XK_KP_0));
    if (keysym >= XK_a && keysym <= XK_z)
        return Qt::Key(Qt::Key_A + int(keysym - XK_a));
    if (keysym >= XK_A && keysym <= XK_Z)
        return Qt::Key(Qt::Key_A + int(keysym - XK_A));
    if (keysym >= XK_F1 && keysym <= XK_F35)
        return Qt::Key(Qt::Key_F1 + int(keysym - XK_F1));
    // The keypad first: its Enter stands in both tables, and Qt itself gives
    // that key with the keypad flag.
    for (const Entry &entry : kKeypad)
        if (entry.keysym == keysym)
            return Qt::KeypadModifier | Qt::Key(entry.key);
    for (const Entry &entry : kKeys)
        if (entry.keysym == keysym)
            return Qt::Key(entry.key);
    return Qt::Key_unknown;
}

} // namespace HotkeyKeysyms
