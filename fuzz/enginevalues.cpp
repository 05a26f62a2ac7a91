// The engine's number forms of the host's value texts (sizes, margins,
// "index|value" list entries, positions, bounds, the chroma key), as the
// kestrel setters receive them.

#include "fuzzentry.h"

#include "valueforms.h"

#include <cmath>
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

    // The mixed forms: bounds "%d|%d|%f|%f", the chroma key's six ints and
    // three doubles; whatever was read is finite.
    int type = 0, alignment = 0;
    float cx = 1.0f, cy = 1.0f;
    if (ParseFields(value, separator, {&type, &alignment, &cx, &cy}) > 4 || !std::isfinite(cx) || !std::isfinite(cy))
        std::abort();
    int ints[6] = {};
    double doubles[3] = {};
    const size_t read = ParseFields(value, separator,
                                    {&ints[0], &ints[1], &ints[2], &ints[3], &ints[4], &ints[5], &doubles[0],
                                     &doubles[1], &doubles[2]});
    for (double d : doubles)
        if (read > 9 || !std::isfinite(d))
            std::abort();
    return 0;
}
