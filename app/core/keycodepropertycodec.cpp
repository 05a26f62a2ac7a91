#include "core/keycodepropertycodec.h"

#include <QDebug>

namespace {

// macOS virtual key codes (Carbon's kVK_ constants), in the order A, B, ... Z.
const int LETTER_CODES[26] = {0,  11, 8,  2,  14, 3,  5,  4, 34, 38, 40, 37, 46,
                              45, 31, 35, 12, 15, 1,  17, 32, 9, 13, 7,  16, 6};
// 0, 1, ... 9.
const int DIGIT_CODES[10] = {29, 18, 19, 20, 21, 23, 22, 26, 28, 25};
// F1, F2, ... F15.
const int FUNCTION_CODES[15] = {122, 120, 99, 118, 96, 97, 98, 100, 101, 109, 103, 111, 105, 107, 113};
// NumPad 0 to NumPad 9; there is no keypad code 90.
const int KEYPAD_DIGIT_CODES[10] = {82, 83, 84, 85, 86, 87, 88, 89, 91, 92};

} // namespace

KeyCodePropertyCodec *KeyCodePropertyCodec::Get()
{
    static KeyCodePropertyCodec instance;
    return &instance;
}

KeyCodePropertyCodec::KeyCodePropertyCodec()
{
    // BACKSPACE, INSERT, "-" and "=" have no macOS key code of their own and
    // take negative ones.
    add(m_keys, QStringLiteral("BACKSPACE"), -2);
    add(m_keys, QStringLiteral("CAPS_LOCK"), 57);
    add(m_keys, QStringLiteral("⌃"), 59);
    add(m_keys, QStringLiteral("⌘"), 55);
    add(m_keys, QStringLiteral("DELETE"), 51);
    add(m_keys, QStringLiteral("DOWN"), 125);
    add(m_keys, QStringLiteral("END"), 119);
    add(m_keys, QStringLiteral("ENTER"), 36);
    add(m_keys, QStringLiteral("ESCAPE"), 53);
    for (int i = 0; i < 15; ++i)
        add(m_keys, QStringLiteral("F%1").arg(i + 1), FUNCTION_CODES[i]);
    add(m_keys, QStringLiteral("HOME"), 115);
    add(m_keys, QStringLiteral("INSERT"), -3);
    add(m_keys, QStringLiteral("LEFT"), 123);
    for (int i = 0; i < 10; ++i)
        add(m_keys, QString::number(i), DIGIT_CODES[i]);
    add(m_keys, QStringLiteral("PAGE_DOWN"), 121);
    add(m_keys, QStringLiteral("PAGE_UP"), 116);
    add(m_keys, QStringLiteral("RIGHT"), 124);
    add(m_keys, QStringLiteral("⇧"), 56);
    add(m_keys, QStringLiteral("SPACE"), 49);
    add(m_keys, QStringLiteral("TAB"), 48);
    add(m_keys, QStringLiteral("UP"), 126);
    add(m_keys, QStringLiteral("⌥"), 58);
    for (int i = 0; i < 26; ++i)
        add(m_keys, QString(QChar(u'A' + i)), LETTER_CODES[i]);
    add(m_keys, QStringLiteral("-"), -4);
    add(m_keys, QStringLiteral("="), -5);

    for (int i = 0; i < 15; ++i)
        add(m_keypad, QStringLiteral("F%1").arg(i + 1), FUNCTION_CODES[i]);
    for (int i = 0; i < 10; ++i)
        add(m_keypad, QStringLiteral("NumPad %1").arg(i), KEYPAD_DIGIT_CODES[i]);
    add(m_keypad, QStringLiteral("."), 65);
    add(m_keypad, QStringLiteral("*"), 67);
    add(m_keypad, QStringLiteral("-"), 78);
    add(m_keypad, QStringLiteral("/"), 75);
}

void KeyCodePropertyCodec::add(Table &table, const QString &text, int code)
{
    table.insert(QString::number(code), QList<QVariant>{text, code});
}

const QList<QVariant> *KeyCodePropertyCodec::find(const Table &table, int code)
{
    const auto it = table.constFind(QString::number(code));
    return it == table.constEnd() ? nullptr : &it.value();
}

QString KeyCodePropertyCodec::getTextByKeyCode(int code) const
{
    const QList<QVariant> *entry = find(m_keys, code);
    if (!entry)
        entry = find(m_keypad, code);
    return entry ? entry->at(0).toString() : QString();
}

int KeyCodePropertyCodec::getKeyCodeFromTxt(const QString &text) const
{
    for (const Table *table : {&m_keys, &m_keypad}) {
        for (auto it = table->constBegin(); it != table->constEnd(); ++it) {
            if (it.value().at(0).toString() == text) {
                const int code = it.key().toInt();
                qDebug().noquote() << "KeyCodePropertyCodec::getTextByKeyCode" << text << code;
                return code;
            }
        }
    }
    return 0;
}

int KeyCodePropertyCodec::getWin32KeyFromKey(int code) const
{
    const QList<QVariant> *entry = find(m_keys, code);
    if (!entry)
        entry = find(m_keypad, code);
    return entry ? entry->at(1).toInt() : -1;
}
