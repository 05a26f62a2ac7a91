#pragma once
// The test's handle on the libkestrel stand-in (tests/fakes/kestrel): points
// the bridge at it and reaches its control functions through the same library
// (its own dlopen handle, so the bridge's unload at shutdown cannot take the
// control functions away).

#include "recording/obstolvo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <dlfcn.h>

class FakeEngine
{
public:
    // `partial`: the stand-in that lacks some exports.
    explicit FakeEngine(bool partial = false)
        : path(QString::fromUtf8(partial ? CAPDECK_TEST_FAKE_KESTREL_PARTIAL : CAPDECK_TEST_FAKE_KESTREL))
    {
        OBSTolvo::setLibraryPath(path);
        handle = dlopen(path.toUtf8().constData(), RTLD_NOW);
        if (!handle)
            loadError = QString::fromUtf8(dlerror());
    }

    bool isLoaded() const { return handle != nullptr; }
    QString error() const { return loadError; }

    void reset() { call<void (*)()>("fake_kestrel_reset"); }
    void clearCalls() { call<void (*)()>("fake_kestrel_clear_calls"); }
    QStringList calls()
    {
        auto fn = resolve<const char *(*)()>("fake_kestrel_calls");
        return fn ? QString::fromUtf8(fn()).split(QLatin1Char('\n'), Qt::SkipEmptyParts) : QStringList();
    }
    // Calls whose text starts with `prefix` (a name, or a name with its "(").
    QStringList calls(const QString &prefix)
    {
        QStringList matching;
        for (const QString &c : calls())
            if (c.startsWith(prefix))
                matching << c;
        return matching;
    }
    void setInt(const char *function, int value) { call<void (*)(const char *, int)>("fake_kestrel_set_int", function, value); }
    void clearInt(const char *function) { call<void (*)(const char *)>("fake_kestrel_clear_int", function); }
    void setText(const char *function, const char *text)
    {
        call<void (*)(const char *, const char *)>("fake_kestrel_set_text", function, text);
    }
    void setSize(const char *function, int cx, int cy)
    {
        call<void (*)(const char *, int, int)>("fake_kestrel_set_size", function, cx, cy);
    }
    // The engine's two level meters, the microphone's ("Basic.AuxDevice1")
    // and the system sound's ("Basic.DesktopDevice1"), at these peaks, at
    // full volume and not muted.
    void setLevels(int microphonePeak, int systemPeak)
    {
        setText("obs_tolvo_get_volume_control_property:audiolist",
                "[{\"Basic.AuxDevice1\":\"0\"},{\"Basic.DesktopDevice1\":\"1\"}]");
        const auto peak = [](int value) { return "0|" + QByteArray::number(value) + "|0|0"; };
        setText("obs_tolvo_get_volume_control_property:peak:0", peak(microphonePeak).constData());
        setText("obs_tolvo_get_volume_control_property:peak:1", peak(systemPeak).constData());
        setText("obs_tolvo_get_volume_control_property:volume", "1.0");
        setText("obs_tolvo_get_volume_control_property:muted", "0");
    }
    void pushStreamState(int state) { call<void (*)(int)>("fake_kestrel_push_stream_state", state); }
    int pendingStreamStates() { return resolve<int (*)()>("fake_kestrel_pending_stream_states")(); }
    void setWritesFile(bool on) { call<void (*)(int)>("fake_kestrel_set_writes_file", on ? 1 : 0); }
    void setBlockStop(bool on) { call<void (*)(int)>("fake_kestrel_set_block_stop", on ? 1 : 0); }
    bool stopWaiting() { return resolve<int (*)()>("fake_kestrel_stop_waiting")() != 0; }
    void releaseStop() { call<void (*)()>("fake_kestrel_release_stop"); }
    // `hook` runs with each call's line as the call is made (null: none).
    void setCallHook(void (*hook)(const char *line)) { call<void (*)(void (*)(const char *))>("fake_kestrel_set_call_hook", hook); }

private:
    template <typename Fn>
    Fn resolve(const char *name)
    {
        return handle ? reinterpret_cast<Fn>(dlsym(handle, name)) : nullptr;
    }
    template <typename Fn, typename... Args>
    void call(const char *name, Args... args)
    {
        if (auto fn = resolve<Fn>(name))
            fn(args...);
    }

    QString path;
    QString loadError;
    void *handle = nullptr; // never closed
};
