#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Loads the libobs plugin modules the engine uses, one by one from an
// allowlist, plus every module in the engine's own plugin folder. Loading
// every module of the system folder is not safe: some are Qt 5 plugins that
// abort a Qt 6 process. rtmp-services is loaded with its service-list update
// off: no module contacts a host the user did not configure.
void LoadEngineModules(const std::string &ownModulePath);

// Maps the allowed modules of libobs's module folders, and the libraries they
// need, on a thread of its own. Mapping and linking is nearly all of a
// module's load; the dynamic loader does one load or lookup at a time, so
// the thread starts once libobs has its GL device (libobs logs "OpenGL loaded
// successfully") and maps the modules while the engine thread compiles
// libobs's effects, which needs the loader no more. LoadEngineModules then
// has little left to do. release() (or the destructor) starts the thread if
// it has not started, waits for it and closes its handles; what libobs
// opened meanwhile stays.
class ModulePreload
{
public:
    ModulePreload();
    ~ModulePreload();
    ModulePreload(const ModulePreload &) = delete;
    ModulePreload &operator=(const ModulePreload &) = delete;
    void release();

private:
    void go();

    std::vector<void *> handles;
    std::mutex lock;
    std::condition_variable wake;
    bool started = false;
    std::thread thread;
};

// Registers the engine's own source, filter and output types.
void RegisterEngineTypes();
