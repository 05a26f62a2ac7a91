#include "outputs/muxerlink.h"

#include "privatefiles.h"

#include <obs.h>

#include <QStandardPaths>

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {
const char LinkPrefix[] = "rec-";

std::atomic<unsigned> linkCounter{0};

std::string absolutePath(const std::string &path)
{
    if (!path.empty() && path[0] == '/')
        return path;
    char cwd[PATH_MAX];
    if (!getcwd(cwd, sizeof(cwd)))
        return {};
    return std::string(cwd) + "/" + path;
}

// Links left by engine processes that are gone (killed, crashed). A link of
// a live process may still be in use by its muxer.
void removeStaleLinks(const std::string &folder)
{
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return;
    const size_t prefixLength = strlen(LinkPrefix);
    while (dirent *entry = readdir(dir)) {
        if (strncmp(entry->d_name, LinkPrefix, prefixLength) != 0)
            continue;
        char *end = nullptr;
        const long pid = strtol(entry->d_name + prefixLength, &end, 10);
        if (end == entry->d_name + prefixLength || *end != '-' || pid <= 0 || pid == long(getpid()))
            continue;
        if (kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            unlink((folder + "/" + entry->d_name).c_str());
    }
    closedir(dir);
}

// A name for the stand-in file that no file in folder has yet: the plain
// form of the name, with "-N" before its suffix when that is taken.
std::string freeStandInName(const std::string &folder, const std::string &plainName)
{
    const size_t dot = plainName.rfind('.');
    const std::string stem = dot == std::string::npos || dot == 0 ? plainName : plainName.substr(0, dot);
    const std::string suffix = stem.size() == plainName.size() ? std::string() : plainName.substr(dot);
    std::string candidate = plainName;
    struct stat st;
    for (int n = 1; lstat((folder + "/" + candidate).c_str(), &st) == 0; n++)
        candidate = stem + "-" + std::to_string(n) + suffix;
    return candidate;
}
} // namespace

MuxerLink::~MuxerLink()
{
    finish();
}

bool MuxerLink::isPlain(const std::string &text)
{
    for (unsigned char c : text) {
        if (c == '$' || c == '`' || c == '\\' || c == '"' || c < 0x20 || c == 0x7f)
            return false;
    }
    return true;
}

std::string MuxerLink::plainForm(const std::string &text)
{
    std::string plain(text);
    for (char &c : plain) {
        if (!isPlain(std::string(1, c)))
            c = '_';
    }
    return plain;
}

std::string MuxerLink::linkFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return {};
    return runtime.toStdString() + "/kestrel";
}

bool MuxerLink::prepare(const std::string &requested, std::string &muxerPath, std::string &error)
{
    finish();
    if (isPlain(requested)) {
        muxerPath = requested;
        std::lock_guard<std::mutex> guard(lock);
        lastMuxerPath = muxerPath;
        return true;
    }
    const std::string target = absolutePath(requested);
    const size_t slash = target.rfind('/');
    if (target.empty() || slash == std::string::npos || slash + 1 == target.size()) {
        error = "no file name in the path";
        return false;
    }
    const std::string folder = slash == 0 ? "/" : target.substr(0, slash);
    const std::string name = target.substr(slash + 1);
    const std::string muxerName = isPlain(name) ? name : freeStandInName(folder, plainForm(name));

    std::string muxerFolder = folder;
    std::string linkPath;
    if (!isPlain(folder)) {
        const std::string links = linkFolder();
        if (links.empty() || !isPlain(links)) {
            error = "no private runtime folder of plain characters for the muxer's link";
            return false;
        }
        if (!PrivateFiles::makeDirs(links, links)) {
            error = "cannot make the private runtime folder " + links;
            return false;
        }
        removeStaleLinks(links);
        linkPath = links + "/" + LinkPrefix + std::to_string(getpid()) + "-" +
                   std::to_string(linkCounter.fetch_add(1) + 1);
        // A link of that name is left over from an earlier process with our id.
        if (symlink(folder.c_str(), linkPath.c_str()) != 0 &&
            !(errno == EEXIST && unlink(linkPath.c_str()) == 0 && symlink(folder.c_str(), linkPath.c_str()) == 0)) {
            error = "cannot make the muxer's link " + linkPath + ": " + strerror(errno);
            return false;
        }
        muxerFolder = linkPath;
    }
    muxerPath = muxerFolder + "/" + muxerName;
    blog(LOG_INFO, "MuxerLink::prepare '%s' reaches the muxer as '%s'", target.c_str(), muxerPath.c_str());

    std::lock_guard<std::mutex> guard(lock);
    lastMuxerPath = muxerPath;
    link = linkPath;
    if (muxerName != name) {
        standIn = folder + "/" + muxerName;
        finalPath = target;
    }
    return true;
}

std::string MuxerLink::muxerPath() const
{
    std::lock_guard<std::mutex> guard(lock);
    return lastMuxerPath;
}

void MuxerLink::finish()
{
    std::string oldLink, oldStandIn, oldFinal;
    {
        std::lock_guard<std::mutex> guard(lock);
        oldLink.swap(link);
        oldStandIn.swap(standIn);
        oldFinal.swap(finalPath);
    }
    if (!oldLink.empty() && unlink(oldLink.c_str()) != 0 && errno != ENOENT)
        blog(LOG_WARNING, "MuxerLink::finish cannot remove %s: %s", oldLink.c_str(), strerror(errno));
    // A take that never started left no stand-in to rename.
    if (!oldStandIn.empty() && rename(oldStandIn.c_str(), oldFinal.c_str()) != 0 && errno != ENOENT)
        blog(LOG_WARNING, "MuxerLink::finish cannot name %s %s: %s", oldStandIn.c_str(), oldFinal.c_str(),
             strerror(errno));
}
