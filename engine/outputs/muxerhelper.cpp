#include "outputs/muxerhelper.h"

#include <obs.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

namespace {
const char HelperName[] = "obs-ffmpeg-mux";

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

std::vector<std::string> argumentsOf(pid_t pid)
{
    const std::string text = readProcFile("/proc/" + std::to_string(pid) + "/cmdline");
    std::vector<std::string> arguments;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find('\0', start);
        arguments.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return arguments;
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

bool namesHelper(const std::string &argument)
{
    const size_t slash = argument.rfind('/');
    return argument.compare(slash == std::string::npos ? 0 : slash + 1, std::string::npos, HelperName) == 0;
}

// The helper's program is its first argument, or the second when an
// interpreter runs it; the file's path follows.
bool isHelperFor(pid_t pid, const std::string &muxerPath)
{
    const std::vector<std::string> arguments = argumentsOf(pid);
    size_t program = 0;
    while (program < arguments.size() && program < 2 && !namesHelper(arguments[program]))
        program++;
    if (program >= arguments.size() || program >= 2)
        return false;
    for (size_t i = program + 1; i < arguments.size(); i++) {
        if (arguments[i] == muxerPath)
            return true;
    }
    return false;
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

// The helpers of this process writing to muxerPath: our children (the shell
// libobs starts a helper through, or the helper itself when the shell
// replaced itself with it), and theirs.
std::vector<pid_t> helpersFor(const std::string &muxerPath)
{
    std::vector<pid_t> helpers;
    if (muxerPath.empty())
        return helpers;
    std::vector<std::pair<pid_t, pid_t>> parents; // (process, its parent)
    for (pid_t pid : allProcesses())
        parents.emplace_back(pid, parentOf(pid));
    std::set<pid_t> family{getpid()};
    for (int generation = 0; generation < 2; generation++) {
        std::set<pid_t> next;
        for (const auto &[pid, parent] : parents) {
            if (!family.count(pid) && family.count(parent))
                next.insert(pid);
        }
        family.insert(next.begin(), next.end());
    }
    for (pid_t pid : family) {
        if (pid != getpid() && isHelperFor(pid, muxerPath))
            helpers.push_back(pid);
    }
    return helpers;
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

bool MuxerHelperFinishing(const std::string &muxerPath)
{
    std::set<std::string> inputs;
    for (pid_t pid : helpersFor(muxerPath)) {
        const std::string input = inputOf(pid);
        if (!input.empty())
            inputs.insert(input);
    }
    if (inputs.empty())
        return false;
    bool stillWriting = false;
    forEachOwnDescriptor([&](int, const std::string &target) { stillWriting = stillWriting || inputs.count(target); });

    return !stillWriting;
}

bool EndMuxerHelper(const std::string &muxerPath)
{
    bool ended = false;
    for (pid_t pid : helpersFor(muxerPath)) {
        blog(LOG_WARNING, "EndMuxerHelper: the muxer helper %d for '%s' is ended", int(pid), muxerPath.c_str());
        if (kill(pid, SIGKILL) == 0)
            ended = true;
    }
    return ended;
}
