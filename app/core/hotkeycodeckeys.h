#pragma once
// Between the key texts of the key-code codec and Qt keys, both ways. The main
// window binds a stored code as the Qt key its text names; the hotkeys page
// turns a pressed key back into the code whose text names that key, so a
// captured key is always one the main window binds. Keypad keys are the Qt
// key with Qt::KeypadModifier.

#include <QKeyCombination>
#include <QString>

namespace HotkeyCodecKeys {

// Key texts of the codec that Qt reads as no key or as another one: the
// codec's ENTER is the main Return key, its keypad keys are keypad keys (Qt
// would take ".", "*", "-" and "/" from the main block). The Qt key for each
// is the key the shared keysym table gives for its code. Any other text goes
// through Qt's own key names.
struct CodecKey
{
    const char *text;
    QKeyCombination key; // with Qt::KeypadModifier for the keypad
};
inline constexpr const CodecKey kCodecKeys[] = {
    {"ENTER", Qt::Key_Return},
    {"CAPS_LOCK", Qt::Key_CapsLock},
    {"PAGE_UP", Qt::Key_PageUp},
    {"PAGE_DOWN", Qt::Key_PageDown},
    {"NumPad 0", Qt::KeypadModifier | Qt::Key_0},
    {"NumPad 1", Qt::KeypadModifier | Qt::Key_1},
    {"NumPad 2", Qt::KeypadModifier | Qt::Key_2},
    {"NumPad 3", Qt::KeypadModifier | Qt::Key_3},
    {"NumPad 4", Qt::KeypadModifier | Qt::Key_4},
    {"NumPad 5", Qt::KeypadModifier | Qt::Key_5},
    {"NumPad 6", Qt::KeypadModifier | Qt::Key_6},
    {"NumPad 7", Qt::KeypadModifier | Qt::Key_7},
    {"NumPad 8", Qt::KeypadModifier | Qt::Key_8},
    {"NumPad 9", Qt::KeypadModifier | Qt::Key_9},
    {".", Qt::KeypadModifier | Qt::Key_Period},
    {"*", Qt::KeypadModifier | Qt::Key_Asterisk},
    {"-", Qt::KeypadModifier | Qt::Key_Minus},
    {"/", Qt::KeypadModifier | Qt::Key_Slash},
};

// The Qt key (with the keypad flag) a codec key text names; 0 when Qt has no
// single key of that name (the macOS modifier signs, for instance).
int qtKeyForCodecText(const QString &text);

// The codec key text that names this Qt key (the keypad flag counts, other
// modifiers do not); empty when no text of the codec does.
QString codecTextForQtKey(QKeyCombination key);

} // namespace HotkeyCodecKeys
