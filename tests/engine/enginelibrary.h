#pragma once
// Loads libkestrel from the bundle by path and resolves functions by name
// with dlsym, as the application's bridge does.

#include <QString>

#include <dlfcn.h>

class EngineLibrary
{
public:
    EngineLibrary();
    ~EngineLibrary() = default; // never unloaded: libobs keeps threads and state
    bool isLoaded() const { return handle != nullptr; }
    QString error() const { return loadError; }

    void *symbol(const char *name) const { return handle ? dlsym(handle, name) : nullptr; }

    template <typename Fn>
    Fn fn(const char *name) const
    {
        return reinterpret_cast<Fn>(symbol(name));
    }

    // Typed shortcuts for the functions the tests drive most.
    int startup() const { return fn<int (*)()>("obs_tolvo_startup")(); }
    void shutdown() const { fn<void (*)()>("obs_tolvo_shutdown")(); }
    int recordState() const { return fn<int (*)()>("obs_tolvo_get_record_state")(); }
    void setString(const char *key, const char *value) const
    {
        fn<void (*)(const char *, const char *)>("obs_tolvo_set_string")(key, value);
    }

private:
    void *handle = nullptr;
    QString loadError;
};

// Captures libobs log lines while installed (the engine replaces the handler
// with its own log file during start-up and restores the default at shut-down).
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    void install();
    QStringList lines() const;
    void clear();
};
