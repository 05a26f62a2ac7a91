// The engine's number forms of the host's value texts (sizes, margins,
// "index|value" list entries), as the kestrel setters receive them.

#include "fuzzentry.h"

#include "valueforms.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

CAPDECK_FUZZ_ENTRY(enginevalues)
{
    fuzzSetUp();
    if (size == 0)
        return 0;
    const char separator = char(data[0]);
    // The host's texts end at their NUL, as C strings.
    const std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
    const char *value = text.c_str();

    for (size_t count = 1; count <= 4; ++count) {
        int values[4] = {};
        if (!ParseInts(value, separator, values, count))
            continue;
        // What was read, written back in the same form, reads the same.
        std::string again;
        for (size_t i = 0; i < count; ++i) {
            if (i > 0)
                again += separator;
            again += std::to_string(values[i]);
        }
        int reread[4] = {};
        if (separator != '\0' || count == 1) {
            if (!ParseInts(again.c_str(), separator, reread, count) || std::memcmp(values, reread, sizeof values) != 0)
                std::abort();
        }
    }
    int index = 0;
    float number = 0;
    ParseIntFloat(value, separator, &index, &number);
    char word[8];
    if (ParseIntWord(value, separator, &index, word, sizeof word) && std::strlen(word) >= sizeof word)
        std::abort();
    return 0;
}
