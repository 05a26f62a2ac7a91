#pragma once
#include <QObject>
#include <QString>

class QUrl;

// Hands web addresses, folders and files to the desktop's opener and says
// when nothing could open them (no xdg-open, no browser, no file manager), so
// that the user sees why a click did nothing. Web addresses go through
// QDesktopServices (the desktop's own browser choice); folders and files run
// xdg-open with an argument list, whose exit status tells whether it opened.
// GUI thread.
class DesktopOpener : public QObject
{
    Q_OBJECT
public:
    static DesktopOpener *instance();

    // False (and openFailed) when the opener could not start.
    static bool openUrl(const QUrl &url);
    // Starts xdg-open on an absolute local path; a failure it reports later
    // comes as openFailed. False when it could not start.
    static bool openLocal(const QString &path);

signals:
    // `target` is what could not be opened: an address or a local path.
    void openFailed(const QString &target);

private:
    DesktopOpener() = default;
    void fail(const QString &target, const QString &why);
};
