#pragma once
// The number forms of the value texts the host hands the engine: sizes
// ("1920:1080", "1280x720"), margins ("l:r:t:b"), list entries
// ("index|value") and single numbers. A field is a decimal number (leading
// blanks and a sign allowed, as sscanf takes them) that must fit its type;
// text after the last field is ignored, as it always was. These replace
// sscanf's %d, whose result is undefined for a number out of range.

#include <cstddef>
#include <initializer_list>

// `count` ints separated by `separator`.
bool ParseInts(const char *text, char separator, int *values, size_t count);
inline bool ParseInt(const char *text, int *value)
{
    return ParseInts(text, '\0', value, 1);
}
// An int, the separator, then a finite float.
bool ParseIntFloat(const char *text, char separator, int *index, float *value);
// An int, the separator, then a word as "%1023s" reads it: blanks skipped,
// then up to capacity - 1 bytes that are no blank, NUL-terminated.
bool ParseIntWord(const char *text, char separator, int *index, char *word, size_t capacity);

// One field of a mixed form: an int, or a finite float or double.
class ValueField
{
public:
    ValueField(int *value) : kind(Kind::Int), target(value) {}
    ValueField(float *value) : kind(Kind::Float), target(value) {}
    ValueField(double *value) : kind(Kind::Double), target(value) {}
    // Reads the field at *text and moves past it; false, the target left
    // alone, when there is none or it does not fit.
    bool take(const char *&text) const;

private:
    enum class Kind { Int, Float, Double };
    Kind kind;
    void *target;
};

// The fields of a mixed form such as "%d|%d|%f|%f", read in order until one
// is missing or does not fit; the number read, as sscanf counts them. A
// single field needs no separator ('\0').
size_t ParseFields(const char *text, char separator, std::initializer_list<ValueField> fields);
