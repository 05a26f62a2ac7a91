#pragma once

#include <QKeyCombination>

class QKeyEvent;

// The key of a key press as the keyboard names it, without what the held
// modifiers make of it: Shift+5 is the 5 key, although the event's keysym
// and Qt key are "%". Keypad keys come with Qt::KeypadModifier (their digits
// whatever the NumLock state, as the global hotkeys grab them); other
// modifiers are dropped. For the hotkeys page, which stores keys, not
// characters.
class PlatformKeys
{
public:
    // An event without native fields (a synthetic one) by its Qt key;
    // Qt::Key_unknown for a key the platform cannot name.
    static QKeyCombination pressedKey(const QKeyEvent &event);
};
