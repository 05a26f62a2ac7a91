#include "outputs/fragmentcut.h"

#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {
uint64_t bigEndian(const unsigned char *bytes, int count)
{
    uint64_t value = 0;
    for (int i = 0; i < count; i++)
        value = (value << 8) | bytes[i];
    return value;
}
} // namespace

uint64_t wholeFragmentsEnd(int fd)
{
    struct stat st = {};
    if (fstat(fd, &st) != 0 || st.st_size <= 0)
        return 0;
    const uint64_t size = uint64_t(st.st_size);
    uint64_t at = 0;
    uint64_t whole = 0;
    bool sawIndex = false;  // the file's moov, before any fragment
    bool openFragment = false; // a moof whose media data has not come yet
    while (at + 8 <= size) {
        unsigned char head[16];
        if (pread(fd, head, 8, off_t(at)) != 8)
            return size;
        uint64_t box = bigEndian(head, 4);
        const char *type = reinterpret_cast<const char *>(head + 4);
        if (box == 1) {
            if (at + 16 > size)
                break;
            if (pread(fd, head + 8, 8, off_t(at + 8)) != 8)
                return size;
            box = bigEndian(head + 8, 8);
        } else if (box == 0) {
            // "To the end of the file": a muxer still writing a plain file.
            return size;
        }
        if (box < 8 || box > size - at)
            break;
        at += box;
        if (memcmp(type, "moov", 4) == 0) {
            sawIndex = true;
            whole = at;
        } else if (memcmp(type, "moof", 4) == 0) {
            if (!sawIndex)
                return size;
            openFragment = true;
        } else if (memcmp(type, "mdat", 4) == 0) {
            if (!sawIndex)
                return size;
            openFragment = false;
            whole = at;
        } else if (!openFragment) {
            whole = at;
        }
    }
    return sawIndex ? whole : size;
}

uint64_t cutToWholeFragments(int fd)
{
    struct stat st = {};
    if (fstat(fd, &st) != 0)
        return 0;
    const uint64_t end = wholeFragmentsEnd(fd);
    if (end >= uint64_t(st.st_size) || ftruncate(fd, off_t(end)) != 0)
        return 0;
    return uint64_t(st.st_size) - end;
}
