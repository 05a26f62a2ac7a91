#include "platform.h"

#include "obsapp.h"
#include "obsbasic/obsbasic.h"

#include <util/dstr.h>
#include <obs.h>
#include <obs-interaction.h>
#include <obs-nix-platform.h>
#include <util/platform.h>

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int GetConfigPath(char *path, size_t size, const char *name)
{
    return os_get_config_path(path, size, name);
}

int GetConfigPath2(char *path, size_t size, const char *name)
{
    return os_get_config_path(path, size, name);
}

std::string GetDefaultVideoSavePath()
{
    const QString movies = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    if (!movies.isEmpty() && QDir().mkpath(movies))
        return movies.toStdString();
    const char *home = getenv("HOME");
    if (home && *home)
        return home;
    // Neither a videos folder nor a home: the temporary folder still takes a file.
    return QDir::tempPath().toStdString();
}

void GetMonitors(std::vector<MonitorInfo> &monitors)
{
    if (!qGuiApp)
        return;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect geometry = screen->geometry();
    monitors.push_back(MonitorInfo{0, 0, geometry.width(), geometry.height()});
}

int GetMonitorSize(int *cx, int *cy)
{
    std::vector<MonitorInfo> monitors;
    GetMonitors(monitors);
    if (monitors.empty()) {
        blog(LOG_ERROR, "There appears to be no monitors.  Er, this technically shouldn't be possible.");
        return -1;
    }
    *cx = monitors[0].cx;
    *cy = monitors[0].cy;
    return 0;
}

bool QTToGSWindow(QWindow *window, gs_window &gswindow)
{
    gswindow.id = static_cast<uint32_t>(window->winId());
    gswindow.display = obs_get_nix_platform_display();
    return true;
}

// On X11 the Control key is Ctrl and Meta the Super key, so they keep their
// own flags (macOS maps Qt's Control to Command).
int TranslateQtKeyboardEventModifiers(Qt::KeyboardModifiers mods)
{
    int flags = 0;
    if (mods & Qt::ShiftModifier)
        flags |= INTERACT_SHIFT_KEY;
    if (mods & Qt::AltModifier)
        flags |= INTERACT_ALT_KEY;
    if (mods & Qt::ControlModifier)
        flags |= INTERACT_CONTROL_KEY;
    if (mods & Qt::MetaModifier)
        flags |= INTERACT_COMMAND_KEY;
    return flags;
}

int AdjustSize2(int cx, int cy, int maxCx, int maxCy, int *outCx, int *outCy, int align)
{
    if (!outCx || !outCy)
        return -1;
    if (align < 1)
        align = 1;
    int w = cx, h = cy;
    if (!(cx <= maxCx && cy <= maxCy)) {
        if (maxCx * cy < maxCy * cx) {
            w = maxCx;
            h = cx == 0 ? maxCy : maxCx * cy / cx;
        } else {
            h = maxCy;
            w = cy == 0 ? maxCx : maxCy * cx / cy;
        }
    }
    *outCx = w - w % align;
    *outCy = h - h % align;
    return 0;
}

bool SetDisplayAffinitySupported()
{
    return false;
}

bool _ExistsFile(const char *path)
{
    FILE *f = fopen(path, "rb");
    if (!f)
        return false;
    fclose(f);
    return true;
}

namespace {
struct Edition
{
    const char *folder;
    const char *config;
};

Edition currentEdition()
{
    if (_ExistsFile("tolvo.exe") || _ExistsFile("lurmaso.exe"))
        return {"tolvo", "tolvo.ini"};
    if (_ExistsFile("rastel.exe"))
        return {"rastel", "rastel.ini"};
    if (_ExistsFile("vendle.exe"))
        return {"vendle", "vendle.ini"};
    return {"tolvo-recorder", "tolvoVovizodi.ini"};
}
} // namespace

std::string GetPrefix(const char *name)
{
    static const char *const known[] = {"basic", "logs", "profiler_data", "crashes", "plugin_config",
                                        "plugins/%module%"};
    for (const char *k : known) {
        if (strcmp(name, k) == 0)
            return std::string(currentEdition().folder) + "/" + name;
    }
    return name;
}

const char *GetConfigName()
{
    return currentEdition().config;
}

const char *GetEditionFolder()
{
    return currentEdition().folder;
}

const char *OBSApp::GetRenderModule() const
{
    const char *renderer = nullptr;
    if (OBSBasic *main = getMain())
        renderer = config_get_string(main->Config(), "Video", "Renderer");
    if (renderer && astrcmpi(renderer, "Direct3D 11") == 0)
        return "";
    return "libobs-opengl.so.1";
}

// libobs's PulseAudio captures stand where macOS has Core Audio.
const char *OBSApp::InputAudioSource() const
{
    return "pulse_input_capture";
}

const char *OBSApp::OutputAudioSource() const
{
    return "pulse_output_capture";
}
