#pragma once
#include <QString>

class QWidget;

// The file list's message dialogs: modal warnings centred over the main
// window. GUI thread only; each call returns when the dialog has closed, and
// anything may have happened in between (a reload of the list, a recording
// finishing), so callers must not rely on their own widgets still existing.
namespace FileListDialogs {

// The main recording window; null while there is none (and without the
// application object, as in tests of single widgets).
QWidget *mainWindow();

// A KORWarningDialog with the message (an empty title shows the default
// one), parented to `parent`, centred over the main window, run modally.
void warn(const QString &title, const QString &message, QWidget *parent);

} // namespace FileListDialogs
