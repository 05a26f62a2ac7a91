// Hotkey codes and key texts as stored settings and the host hand them over.

#include "fuzzentry.h"

#include "core/keycodepropertycodec.h"

#include <cstdlib>
#include <cstring>

CAPDECK_FUZZ_ENTRY(keycode)
{
    fuzzSetUp();
    const KeyCodePropertyCodec *codec = KeyCodePropertyCodec::Get();
    if (size >= sizeof(int)) {
        int code = 0;
        std::memcpy(&code, data, sizeof code);
        const QString text = codec->getTextByKeyCode(code);
        codec->getWin32KeyFromKey(code);
        // A code's own text leads back to a code with that text.
        if (!text.isEmpty() && codec->getTextByKeyCode(codec->getKeyCodeFromTxt(text)) != text)
            std::abort();
    }
    const QString text = QString::fromUtf8(fuzzBytes(data, size));
    codec->getWin32KeyFromKey(codec->getKeyCodeFromTxt(text));
    return 0;
}
