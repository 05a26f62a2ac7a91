#pragma once
// Bounded list answers for the host's buffers: a bracketed sequence of
// one-member JSON objects, [{"name":"value"},...], appended to the text
// already in the buffer. The host's buffers hold 1024 bytes, so an answer
// ends at its last whole entry and keeps its closing bracket; names and
// values are JSON-escaped (quotes, backslashes, control characters).

#include <cstddef>
#include <string>

constexpr size_t kHostBufferSize = 1024;

std::string JsonEscape(const char *text);

class BoundedList
{
public:
    explicit BoundedList(char *out, size_t capacity = kHostBufferSize);
    // False once an entry did not fit; later entries are dropped too.
    bool add(const char *name, const char *value);
    // Writes the list behind the buffer's earlier text.
    void finish();

private:
    char *out;
    size_t capacity;
    std::string text;
    bool full = false;
};

// Copies text into out (capacity bytes with the NUL), cut at a whole UTF-8
// character.
void CopyBounded(char *out, const char *text, size_t capacity = kHostBufferSize);
