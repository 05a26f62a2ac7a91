#pragma once
// Key codes of hotkey options are macOS virtual key codes (stored settings
// keep them); this codec turns a code into the key text shown to the user and
// back. Two fixed tables, filled once: the main keys and the keypad.

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

class KeyCodePropertyCodec
{
public:
    static KeyCodePropertyCodec *Get();

    // Text of the code, main table first; empty when neither table has it.
    QString getTextByKeyCode(int code) const;
    // Code whose text equals `text` exactly, main table first; 0 when none
    // does (which is also the code of "A").
    int getKeyCodeFromTxt(const QString &text) const;
    // The code stored with `code`, or -1 for a code neither table holds.
    int getWin32KeyFromKey(int code) const;

private:
    // Key: the code as decimal text; value: {text (QString), code (int)}.
    using Table = QMap<QString, QList<QVariant>>;

    KeyCodePropertyCodec();
    static void add(Table &table, const QString &text, int code);
    static const QList<QVariant> *find(const Table &table, int code);

    Table m_keys;
    Table m_keypad;
};
