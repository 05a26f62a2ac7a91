#include "core/hotkeycodeckeys.h"

#include "core/keycodepropertycodec.h"

#include <QHash>
#include <QKeySequence>

namespace HotkeyCodecKeys {

int qtKeyForCodecText(const QString &text)
{
    for (const CodecKey &entry : kCodecKeys)
        if (text == QLatin1String(entry.text))
            return entry.key.toCombined();
    const QKeySequence parsed(text, QKeySequence::PortableText);
    if (parsed.count() != 1 || parsed[0].keyboardModifiers() != Qt::NoModifier)
        return 0;
    const int key = parsed[0].key();
    // Qt makes a key of any single character; only named keys and plain
    // letters and digits are keys of a keyboard here.
    if (key == Qt::Key_unknown || (key > 0xFF && key < Qt::Key_Escape))
        return 0;
    return key;
}

QString codecTextForQtKey(QKeyCombination key)
{
    // Built once from the codec's own texts: the codec keeps macOS virtual
    // key codes, which are seven bits wide, and its placeholders of keys
    // without a macOS code are small negative numbers.
    static const QHash<int, QString> byKey = [] {
        QHash<int, QString> table;
        const KeyCodePropertyCodec *codec = KeyCodePropertyCodec::Get();
        for (int code = -8; code < 128; ++code) {
            const QString text = codec->getTextByKeyCode(code);
            const int qtKey = text.isEmpty() ? 0 : qtKeyForCodecText(text);
            if (qtKey && !table.contains(qtKey))
                table.insert(qtKey, text);
        }
        return table;
    }();
    const int keypad = key.keyboardModifiers() & Qt::KeypadModifier;
    return byKey.value(keypad | key.key());
}

} // namespace HotkeyCodecKeys
