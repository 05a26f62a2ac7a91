#pragma once
#include <QString>

// Shows a file in the desktop's file manager. The freedesktop FileManager1
// service (org.freedesktop.FileManager1.ShowItems) opens the folder with the
// file selected; without that service, or when it refuses, the folder that
// holds the file is opened with the default handler (xdg-open, through
// DesktopOpener, which says when that fails). No script or shell is involved. Returns at once: the D-Bus answer is awaited on the
// calling thread's event loop.
class FileRevealer
{
public:
    // False, and nothing opened, when `file` names no existing file.
    static bool reveal(const QString &file);
    // Opens a folder with the default handler; false when it does not exist.
    static bool openFolder(const QString &folder);
};
