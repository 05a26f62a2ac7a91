#include "outputs/childpipes.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {
// The text of a /proc file; empty when the process is gone (reading a
// vanished process's file fails with ESRCH, which std::ifstream would throw).
std::string readProcFile(const std::string &path)
{
    std::string text;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof(buffer))) > 0)
        text.append(buffer, size_t(n));
    close(fd);
    return n < 0 ? std::string() : text;
}

// The parent of pid from /proc/pid/stat; 0 when unreadable. The command
// name in parentheses may itself hold blanks and parentheses, so the fields
// are counted from the last ')'.
pid_t parentOf(pid_t pid)
{
    const std::string stat = readProcFile("/proc/" + std::to_string(pid) + "/stat");
    const size_t name = stat.rfind(')');
    if (name == std::string::npos || name + 4 >= stat.size())
        return 0;
    // ") S ppid ..."
    return pid_t(strtol(stat.c_str() + name + 4, nullptr, 10));
}

std::vector<pid_t> allProcesses()
{
    std::vector<pid_t> pids;
    DIR *dir = opendir("/proc");
    if (!dir)
        return pids;
    while (dirent *entry = readdir(dir)) {
        char *end = nullptr;
        const long pid = strtol(entry->d_name, &end, 10);
        if (end != entry->d_name && *end == '\0' && pid > 0)
            pids.push_back(pid_t(pid));
    }
    closedir(dir);
    return pids;
}

std::string linkOf(const std::string &path)
{
    char target[256];
    const ssize_t n = readlink(path.c_str(), target, sizeof(target) - 1);
    return n > 0 ? std::string(target, size_t(n)) : std::string();
}

// Calls use(fd, target) for each open descriptor of this process.
template <typename Use>
void forEachOwnDescriptor(Use use)
{
    DIR *dir = opendir("/proc/self/fd");
    if (!dir)
        return;
    while (dirent *entry = readdir(dir)) {
        char *end = nullptr;
        const long fd = strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || fd == dirfd(dir))
            continue;
        use(int(fd), linkOf(std::string("/proc/self/fd/") + entry->d_name));
    }
    closedir(dir);
}

std::string inputOf(pid_t pid)
{
    const std::string input = linkOf("/proc/" + std::to_string(pid) + "/fd/0");
    return input.compare(0, 5, "pipe:") == 0 ? input : std::string();
}
} // namespace

void KeepChildPipesPrivate()
{
    std::set<std::string> childInputs;
    for (pid_t pid : allProcesses()) {
        if (parentOf(pid) != getpid())
            continue;
        const std::string input = inputOf(pid);
        if (!input.empty())
            childInputs.insert(input);
    }
    if (childInputs.empty())
        return;
    forEachOwnDescriptor([&](int fd, const std::string &target) {
        if (!childInputs.count(target))
            return;
        const int flags = fcntl(fd, F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC))
            fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    });
}
