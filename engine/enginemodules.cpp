#include "enginemodules.h"

#include "outputs/fileoutput.h"
#include "sources/enginesources.h"

#include <obs-module.h>
#include <obs.h>

#include <cstring>
#include <set>
#include <string>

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
    if (!obs_init_module(module))
        blog(LOG_WARNING, "Failed to initialize module '%s'", info->name);
}
} // namespace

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
