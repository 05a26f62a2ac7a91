#pragma once
// Small helpers that tie the engine to the desktop, Qt and libobs.

#include <graphics/graphics.h>

#include <QtCore/qnamespace.h>

#include <cstddef>
#include <string>
#include <vector>

class QWindow;

struct MonitorInfo
{
    int32_t x, y, cx, cy;
};

int GetConfigPath(char *path, size_t size, const char *name);
int GetConfigPath2(char *path, size_t size, const char *name);
std::string GetDefaultVideoSavePath();
void GetMonitors(std::vector<MonitorInfo> &monitors);
int GetMonitorSize(int *cx, int *cy);
bool QTToGSWindow(QWindow *window, gs_window &gswindow);
int TranslateQtKeyboardEventModifiers(Qt::KeyboardModifiers mods);
int AdjustSize2(int cx, int cy, int maxCx, int maxCy, int *outCx, int *outCy, int align);
bool SetDisplayAffinitySupported();

// Edition folders and files chosen by marker files in the working directory.
std::string GetPrefix(const char *name);
const char *GetConfigName();
// The edition's own folder below the configuration path ("tolvo-recorder").
const char *GetEditionFolder();
bool _ExistsFile(const char *path);
