// Key handling of the key display: which keys make a combination, when a
// bubble closes, and what the keys are called.
//
// A combination starts when a key goes down while no key is held; it opens a
// new bubble and closes the one before. Modifiers held together show as
// "Ctrl+Alt+Shift+Super" in that order, then the other key: "Ctrl+Shift+T".
// Another non-modifier key while modifiers stay held (Ctrl+C, then V with Ctrl
// still down) is a combination of its own. Releases change no text: a bubble
// keeps showing what was pressed. The lock timer runs from the release of the
// last held key and is stopped by any press, so a bubble closes one second
// after the keys are let go unless a new combination closes it first.

#include "services/korwindowshookobject.h"
#include "tools/showkeyboardwidget.h"

#include <X11/keysym.h>

namespace {

struct NamedKey
{
    int keysym;
    const char *name;
};

// Keys whose X names are not what a keyboard's caps say.
const NamedKey kKeyNames[] = {
    {XK_Return, "Enter"},       {XK_KP_Enter, "Enter"},       {XK_Escape, "Esc"},
    {XK_BackSpace, "Backspace"}, {XK_Tab, "Tab"},             {XK_ISO_Left_Tab, "Tab"},
    {XK_space, "Space"},        {XK_Delete, "Del"},           {XK_Insert, "Ins"},
    {XK_Home, "Home"},          {XK_End, "End"},              {XK_Prior, "PgUp"},
    {XK_Next, "PgDn"},          {XK_Left, "Left"},            {XK_Right, "Right"},
    {XK_Up, "Up"},              {XK_Down, "Down"},            {XK_Caps_Lock, "CapsLock"},
    {XK_Num_Lock, "NumLock"},   {XK_Scroll_Lock, "ScrollLock"}, {XK_Print, "PrtSc"},
    {XK_Pause, "Pause"},        {XK_Menu, "Menu"},            {XK_KP_Add, "Num +"},
    {XK_KP_Subtract, "Num -"},  {XK_KP_Multiply, "Num *"},    {XK_KP_Divide, "Num /"},
    {XK_KP_Decimal, "Num ."},   {XK_KP_Delete, "Num Del"},    {XK_KP_Insert, "Num Ins"},
    {XK_KP_Home, "Num Home"},   {XK_KP_End, "Num End"},       {XK_KP_Prior, "Num PgUp"},
    {XK_KP_Next, "Num PgDn"},   {XK_KP_Left, "Num Left"},     {XK_KP_Right, "Num Right"},
    {XK_KP_Up, "Num Up"},       {XK_KP_Down, "Num Down"},     {XK_KP_Begin, "Num 5"},
};

const char *const kModifierNames[] = {"Ctrl", "Alt", "Shift", "Super"};

} // namespace

void ShowKeyboardWidget::_initKeyTextMap()
{
    m_keyTextMap.clear();
    for (const NamedKey &key : kKeyNames)
        m_keyTextMap.insert(key.keysym, QString::fromLatin1(key.name));
    for (int i = 0; i < 10; ++i)
        m_keyTextMap.insert(XK_KP_0 + i, QStringLiteral("Num %1").arg(i));
    for (int i = 0; i < 35; ++i)
        m_keyTextMap.insert(XK_F1 + i, QStringLiteral("F%1").arg(i + 1));
}

QString ShowKeyboardWidget::_getKeyText(int code) const
{
    const auto it = m_keyTextMap.constFind(code);
    if (it != m_keyTextMap.constEnd())
        return it.value();
    return KORWindowsHookObject::keysymName(code);
}

int ShowKeyboardWidget::_modifierOf(int code)
{
    switch (code) {
    case XK_Control_L: return CtrlL;
    case XK_Control_R: return CtrlR;
    case XK_Alt_L:
    case XK_Meta_L: return AltL;
    case XK_Alt_R:
    case XK_Meta_R:
    case XK_ISO_Level3_Shift: return AltR;
    case XK_Shift_L: return ShiftL;
    case XK_Shift_R: return ShiftR;
    case XK_Super_L:
    case XK_Hyper_L: return SuperL;
    case XK_Super_R:
    case XK_Hyper_R: return SuperR;
    default: return -1;
    }
}

bool ShowKeyboardWidget::_hasModifyKey() const
{
    for (bool held : m_modifiers) {
        if (held)
            return true;
    }
    return false;
}

void ShowKeyboardWidget::_updateModifierNames()
{
    m_modifierNames.clear();
    for (int pair = 0; pair < ModifierCount / 2; ++pair) {
        if (m_modifiers[2 * pair] || m_modifiers[2 * pair + 1])
            m_modifierNames << QString::fromLatin1(kModifierNames[pair]);
    }
}

void ShowKeyboardWidget::onDealKeyPressed(int code)
{
    _onKeyPressed(code);
}

void ShowKeyboardWidget::onDealKeyRelease(int code)
{
    _onKeyRelease(code);
}

void ShowKeyboardWidget::_onKeyPressed(int code)
{
    // A held key repeats its press; it is still the same combination.
    if (m_pressedKeys.contains(code))
        return;
    const int modifier = _modifierOf(code);
    const QString name = modifier < 0 ? _getKeyText(code) : QString();
    if (modifier < 0 && name.isEmpty())
        return; // a key without a name shows nothing and starts nothing
    if (m_pressedKeys.isEmpty() || (modifier < 0 && !m_keyText.isEmpty()))
        _lockCurrent();
    m_pressedKeys.append(code);
    _stopTimer();
    if (modifier >= 0) {
        m_modifiers[modifier] = true;
        _updateModifierNames();
    } else {
        m_keyText = name;
    }
    _updateCurrentText();
}

void ShowKeyboardWidget::_onKeyRelease(int code)
{
    const int modifier = _modifierOf(code);
    if (modifier >= 0) {
        m_modifiers[modifier] = false;
        _updateModifierNames();
    }
    // A key held when the window opened is released without a press.
    if (!m_pressedKeys.removeAll(code))
        return;
    if (m_pressedKeys.isEmpty())
        _startTimer();
}
