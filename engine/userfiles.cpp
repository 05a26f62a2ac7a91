#include "userfiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

namespace {
// Numbered names tried before giving up; a folder holding this many takes of
// one second is not worth searching further.
constexpr int MaxNumber = 1000;
constexpr mode_t UserFileMode = 0666; // less the umask

// "<base>-n<ext>", the extension being what follows the name's last dot.
std::string numbered(const std::string &path, int n)
{
    if (n == 0)
        return path;
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    const std::string base = hasExtension ? path.substr(0, dot) : path;
    const std::string extension = hasExtension ? path.substr(dot) : std::string();
    return base + "-" + std::to_string(n) + extension;
}

bool writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Gives `from` the name `to` unless `to` exists (a dangling link included);
// false with errno EEXIST then.
bool renameWithoutReplacing(const std::string &from, const std::string &to)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    // A file system without that rename: a second name made by link(),
    // which fails on any existing name too, then the first one removed.
    if (link(from.c_str(), to.c_str()) != 0)
        return false;
    unlink(from.c_str());
    return true;
}

// A new temporary file beside `path`, created exclusively; -1 on failure.
int createTemporary(const std::string &path, std::string *temporary)
{
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::random_device entropy;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char tag[24];
        snprintf(tag, sizeof(tag), "%08x%08x", entropy(), entropy());
        *temporary = folder + "/." + name + "." + tag + ".part";
        const int fd = open(temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, UserFileMode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}
} // namespace

int UserFiles::createNew(const std::string &path, std::string *chosen)
{
    for (int n = 0; n <= MaxNumber; ++n) {
        const std::string candidate = numbered(path, n);
        const int fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, UserFileMode);
        if (fd >= 0) {
            if (chosen)
                *chosen = candidate;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

std::string UserFiles::writeNew(const std::string &path, const void *data, size_t size)
{
    std::string temporary;
    const int fd = createTemporary(path, &temporary);
    if (fd < 0)
        return std::string();
    bool ok = writeAll(fd, static_cast<const char *>(data), size) && fsync(fd) == 0;
    int error = errno;
    ok = close(fd) == 0 && ok;
    if (!ok) {
        unlink(temporary.c_str());
        errno = error;
        return std::string();
    }
    // The application's reservation: replaced by the rename, which would
    // replace a link swapped in meanwhile as well, never write through it.
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0 && st.st_uid == geteuid()) {
        chmod(temporary.c_str(), st.st_mode & 07777);
        if (rename(temporary.c_str(), path.c_str()) == 0)
            return path;
    }
    for (int n = 0; n <= MaxNumber; ++n) {
        const std::string candidate = numbered(path, n);
        if (renameWithoutReplacing(temporary, candidate))
            return candidate;
        if (errno != EEXIST)
            break;
    }
    error = errno;
    unlink(temporary.c_str());
    errno = error;
    return std::string();
}
