#include "privatefiles.h"

#include <obs.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
constexpr mode_t PrivateDirMode = 0700;
constexpr mode_t PrivateFileMode = 0600;

std::string withoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

bool isAtOrBelow(const std::string &path, const std::string &root)
{
    if (root.empty())
        return false;
    if (path.compare(0, root.size(), root) != 0)
        return false;
    return path.size() == root.size() || path[root.size()] == '/' || root == "/";
}

// Makes one folder (its parent exists). A folder of ours that exists already
// is made private; one above our tree may be a link and keeps its mode.
bool makeDir(const std::string &dir, bool ours)
{
    if (mkdir(dir.c_str(), PrivateDirMode) == 0) {
        // The umask may have taken the owner's own bits as well.
        chmod(dir.c_str(), PrivateDirMode);
        return true;
    }
    const int error = errno;
    struct stat st;
    if (error != EEXIST || stat(dir.c_str(), &st) != 0) {
        blog(LOG_ERROR, "PrivateFiles::makeDirs cannot create %s: %s", dir.c_str(), strerror(error));
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        blog(LOG_ERROR, "PrivateFiles::makeDirs %s is not a folder", dir.c_str());
        return false;
    }
    if (!ours)
        return true;
    if (st.st_uid != geteuid()) {
        blog(LOG_ERROR, "PrivateFiles::makeDirs %s belongs to another user", dir.c_str());
        return false;
    }
    if ((st.st_mode & 07777) != PrivateDirMode && chmod(dir.c_str(), PrivateDirMode) != 0)
        blog(LOG_WARNING, "PrivateFiles::makeDirs cannot make %s private: %s", dir.c_str(), strerror(errno));
    return true;
}
} // namespace

bool PrivateFiles::makeDirs(const std::string &path, const std::string &ownRoot)
{
    const std::string target = withoutTrailingSlashes(path);
    const std::string root = withoutTrailingSlashes(ownRoot);
    if (target.empty())
        return false;
    for (size_t end = target.find('/', 1);; end = target.find('/', end + 1)) {
        const std::string part = target.substr(0, end);
        if (!part.empty() && part.back() != '/' && !makeDir(part, isAtOrBelow(part, root)))
            return false;
        if (end == std::string::npos)
            return true;
    }
}

FILE *PrivateFiles::createFile(const char *path)
{
    const int fd = open(path, O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, PrivateFileMode);
    if (fd < 0)
        return nullptr;
    // An existing file keeps its mode through O_CREAT; make it ours alone.
    fchmod(fd, PrivateFileMode);
    FILE *file = fdopen(fd, "w+");
    if (!file)
        close(fd);
    return file;
}

bool PrivateFiles::save(const std::string &path, const std::function<bool()> &save)
{
    // A fresh temporary file of ours: whatever lay there (an old copy, a
    // link) is replaced, and libobs then writes into this one.
    const std::string temp = path + ".tmp";
    if (unlink(temp.c_str()) != 0 && errno != ENOENT)
        blog(LOG_WARNING, "PrivateFiles::save cannot remove %s: %s", temp.c_str(), strerror(errno));
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, PrivateFileMode);
    if (fd >= 0) {
        fchmod(fd, PrivateFileMode);
        close(fd);
    } else {
        blog(LOG_WARNING, "PrivateFiles::save cannot create %s: %s", temp.c_str(), strerror(errno));
    }
    const bool saved = save();
    restrict(path);
    return saved;
}

void PrivateFiles::restrict(const std::string &path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
        (st.st_mode & 07777) != PrivateFileMode)
        fchmod(fd, PrivateFileMode);
    close(fd);
}
