#include "listtext.h"

#include <cstdio>
#include <cstring>

std::string JsonEscape(const char *text)
{
    std::string escaped;
    if (!text)
        return escaped;
    for (const char *p = text; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\') {
            escaped += '\\';
            escaped += char(c);
        } else if (c < 0x20) {
            char code[8];
            snprintf(code, sizeof(code), "\\u%04x", c);
            escaped += code;
        } else {
            escaped += char(c);
        }
    }
    return escaped;
}

BoundedList::BoundedList(char *out_, size_t capacity_) : out(out_), capacity(capacity_)
{
    const size_t held = out ? strnlen(out, capacity) : 0;
    text.assign(out ? out : "", held);
    text += '[';
}

bool BoundedList::add(const char *name, const char *value)
{
    if (full)
        return false;
    std::string entry;
    if (text.back() != '[')
        entry += ',';
    entry += "{\"" + JsonEscape(name) + "\":\"" + JsonEscape(value) + "\"}";
    // Room for the closing bracket and the NUL.
    if (text.size() + entry.size() + 2 > capacity) {
        full = true;
        return false;
    }
    text += entry;
    return true;
}

void BoundedList::finish()
{
    if (!out)
        return;
    text += ']';
    if (text.size() + 1 > capacity) // earlier text left no room at all
        return;
    memcpy(out, text.c_str(), text.size() + 1);
}

void CopyBounded(char *out, const char *text, size_t capacity)
{
    if (!out || capacity == 0)
        return;
    size_t len = text ? strlen(text) : 0;
    if (len + 1 > capacity) {
        len = capacity - 1;
        while (len > 0 && (static_cast<unsigned char>(text[len]) & 0xC0) == 0x80)
            --len;
    }
    if (len)
        memcpy(out, text, len);
    out[len] = '\0';
}
