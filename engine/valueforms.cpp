#include "valueforms.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {
// Reads one int at *text and moves past it; false when there is none or it
// does not fit an int.
bool takeInt(const char *&text, int *value)
{
    char *end = nullptr;
    errno = 0;
    const long number = std::strtol(text, &end, 10);
    if (end == text || errno == ERANGE || number < INT_MIN || number > INT_MAX)
        return false;
    *value = int(number);
    text = end;
    return true;
}

// A NUL separator would step over the end of the text.
bool takeSeparator(const char *&text, char separator)
{
    if (separator == '\0' || *text != separator)
        return false;
    ++text;
    return true;
}
} // namespace

bool ParseInts(const char *text, char separator, int *values, size_t count)
{
    if (!text || count == 0)
        return false;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0 && !takeSeparator(text, separator))
            return false;
        if (!takeInt(text, &values[i]))
            return false;
    }
    return true;
}

bool ParseIntFloat(const char *text, char separator, int *index, float *value)
{
    if (!text || !takeInt(text, index) || !takeSeparator(text, separator))
        return false;
    char *end = nullptr;
    const float number = std::strtof(text, &end);
    if (end == text || !std::isfinite(number))
        return false;
    *value = number;
    return true;
}

bool ParseIntWord(const char *text, char separator, int *index, char *word, size_t capacity)
{
    if (!text || capacity < 2 || !takeInt(text, index) || !takeSeparator(text, separator))
        return false;
    while (*text && std::isspace(static_cast<unsigned char>(*text)))
        ++text;
    size_t n = 0;
    while (text[n] && !std::isspace(static_cast<unsigned char>(text[n])) && n + 1 < capacity) {
        word[n] = text[n];
        ++n;
    }
    word[n] = '\0';
    return n > 0;
}

bool ValueField::take(const char *&text) const
{
    if (kind == Kind::Int)
        return takeInt(text, static_cast<int *>(target));
    char *end = nullptr;
    errno = 0;
    // An overflow reads as infinite and is refused with it; an underflow
    // reads as the nearest number, as sscanf gave it.
    const double number = kind == Kind::Float ? double(std::strtof(text, &end)) : std::strtod(text, &end);
    if (end == text || !std::isfinite(number))
        return false;
    if (kind == Kind::Float)
        *static_cast<float *>(target) = float(number);
    else
        *static_cast<double *>(target) = number;
    text = end;
    return true;
}

size_t ParseFields(const char *text, char separator, std::initializer_list<ValueField> fields)
{
    if (!text)
        return 0;
    size_t read = 0;
    for (const ValueField &field : fields) {
        if (read > 0 && !takeSeparator(text, separator))
            break;
        if (!field.take(text))
            break;
        ++read;
    }
    return read;
}
