#include "enginemodules.h"

#include "enginelog.h"
#include "outputs/fileoutput.h"
#include "sources/enginesources.h"

#include <obs-module.h>
#include <obs.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

namespace {
const char *const allowedModules[] = {"image-source", "linux-capture", "linux-pulseaudio", "linux-v4l2",
                                      "obs-ffmpeg",   "obs-filters",   "obs-outputs",      "obs-x264",
                                      "rtmp-services", "text-freetype2"};

bool isAllowed(const char *name)
{
    for (const char *allowed : allowedModules)
        if (strcmp(name, allowed) == 0)
            return true;
    return false;
}

// rtmp-services fetches its list of streaming services from its upstream
// host at every load (Debian builds it with updates on, and the module has no
// setting to turn them off). The engine streams only to the server the user
// configures, so the installed list is all it needs, and nothing may reach a
// host the user did not name. The update keeps its cache in the module's
// configuration folder and does not start when it cannot make its ".temp"
// folder there: a regular file of ours in that folder's place stops it before
// any request. The module then reads the installed list, as it does when its
// cache holds none.
void keepServiceListInstalled(obs_module_t *module)
{
    char *configPath = obs_module_get_config_path(module, "");
    if (!configPath)
        return;
    std::string folder = configPath;
    bfree(configPath);
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    std::error_code error;
    const auto status = std::filesystem::symlink_status(folder, error);
    if (!error && status.type() == std::filesystem::file_type::regular)
        return;
    // A cache of an earlier run (downloaded lists), or anything else there.
    std::filesystem::remove_all(folder, error);
    const int fd = open(folder.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        blog(LOG_WARNING, "rtmp-services: cannot keep its service list from updating (%s): %s", folder.c_str(),
             strerror(errno));
        return;
    }
    static const char note[] = "The engine streams to the configured server only; this file keeps rtmp-services "
                               "from updating its service list.\n";
    if (write(fd, note, sizeof(note) - 1) < 0)
        blog(LOG_DEBUG, "rtmp-services: note not written: %s", strerror(errno));
    close(fd);
}

struct Loader
{
    std::string ownPath;
    std::set<std::string> loaded;
};

void loadOne(void *param, const struct obs_module_info2 *info)
{
    auto *loader = static_cast<Loader *>(param);
    const bool own = !loader->ownPath.empty() && info->bin_path &&
                     strncmp(info->bin_path, loader->ownPath.c_str(), loader->ownPath.size()) == 0;
    if (!own && !isAllowed(info->name))
        return;
    if (!loader->loaded.insert(info->name).second)
        return;
    obs_module_t *module = nullptr;
    const int code = obs_open_module(&module, info->bin_path, info->data_path);
    if (code != MODULE_SUCCESS) {
        blog(LOG_WARNING, "Failed to load module file '%s': %d", info->bin_path, code);
        return;
    }
    if (strcmp(info->name, "rtmp-services") == 0) {
        keepServiceListInstalled(module);
        blog(LOG_INFO, "rtmp-services: service list updates off, the installed list is used");
    }
    if (!obs_init_module(module))
        blog(LOG_WARNING, "Failed to initialize module '%s'", info->name);
}
} // namespace

ModulePreload::ModulePreload()
{
    // The paths are read here: libobs's list of module folders belongs to
    // the engine thread.
    std::vector<std::string> paths;
    obs_find_modules2(
        [](void *param, const struct obs_module_info2 *info) {
            if (info->bin_path && isAllowed(info->name))
                static_cast<std::vector<std::string> *>(param)->push_back(info->bin_path);
        },
        &paths);
    WatchLogFor("OpenGL loaded successfully", [this] { go(); });
    thread = std::thread([this, paths = std::move(paths)] {
        {
            std::unique_lock<std::mutex> locker(lock);
            wake.wait(locker, [this] { return started; });
        }
        for (const std::string &path : paths) {
            // The flags libobs opens modules with, so its own open only counts.
            if (void *handle = dlopen(path.c_str(), RTLD_LAZY))
                handles.push_back(handle);
        }
    });
}

ModulePreload::~ModulePreload()
{
    release();
}

void ModulePreload::go()
{
    std::lock_guard<std::mutex> locker(lock);
    started = true;
    wake.notify_all();
}

void ModulePreload::release()
{
    WatchLogFor(std::string(), nullptr);
    go();
    if (thread.joinable())
        thread.join();
    for (void *handle : handles)
        dlclose(handle);
    handles.clear();
}

void LoadEngineModules(const std::string &ownModulePath)
{
    Loader loader;
    // "<root>/plugins/%module%" -> "<root>/plugins/"
    const size_t cut = ownModulePath.find("%module%");
    loader.ownPath = cut == std::string::npos ? ownModulePath : ownModulePath.substr(0, cut);
    obs_find_modules2(loadOne, &loader);
}

void RegisterEngineTypes()
{
    RegisterDisplayCapture();
    RegisterImageOutput();
    RegisterFileOutput();
    RegisterWindowCapture();
    RegisterGameCapture();
    RegisterAvCaptureInput();
    RegisterXindawnSource();
    RegisterSwitchFilter();
}
