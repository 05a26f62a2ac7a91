#pragma once
// A system-wide keyboard shortcut, with the interface of the QHotkey library
// the main window was written against: one key combination per object,
// registered with the window system so that it fires whatever window has the
// focus. qhotkey.cpp keeps the shortcut and the registered state;
// qhotkey_linux.cpp is the X11 back end (key grabs on the root window through
// Qt's xcb connection, presses read in a native event filter).
//
// A combination is registered completely or not at all: an empty sequence, a
// key the window system cannot map or a combination another client holds
// leaves the hotkey unregistered. Objects with the same combination share
// its grab. GUI thread only; activated() is emitted on the GUI thread, from
// the event loop (never inside the X event filter).

#include <QKeySequence>
#include <QObject>

class QHotkey : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool registered READ isRegistered WRITE setRegistered NOTIFY registeredChanged)
    Q_PROPERTY(QKeySequence shortcut READ shortcut WRITE setShortcut RESET resetShortcut)

public:
    explicit QHotkey(QObject *parent = nullptr);
    QHotkey(const QKeySequence &shortcut, bool autoRegister, QObject *parent = nullptr);
    ~QHotkey() override;

    QKeySequence shortcut() const { return current; }
    bool isRegistered() const { return registered; }

public slots:
    // Replaces the shortcut, unregistering the old one first; with
    // autoRegister the new one is registered too. An empty sequence clears
    // the shortcut; a sequence of more than one combination is refused (and
    // the old shortcut is left as it was). False when the new shortcut was
    // refused or, with autoRegister, could not be registered.
    bool setShortcut(const QKeySequence &shortcut, bool autoRegister = false);
    // Unregisters and clears the shortcut; true when nothing is left registered.
    bool resetShortcut();
    // True when the hotkey is in the asked state afterwards.
    bool setRegistered(bool registered);

signals:
    void activated();
    void registeredChanged(bool registered);

private:
    // The back end (qhotkey_linux.cpp). grab: false when refused, with the
    // reason in `why`; nothing stays grabbed then.
    static bool grab(QHotkey *hotkey, QKeyCombination combination, QString *why);
    static void ungrab(QHotkey *hotkey);

    QKeySequence current;
    bool registered = false;
    // The shortcut whose refusal was logged last, so a shortcut that keeps
    // failing (each time the settings dialog hides) is logged once.
    QString lastRefusal;
    bool refusalLogged = false;
};
