#include "services/qhotkey.h"

#include <QDebug>

QHotkey::QHotkey(QObject *parent)
    : QObject(parent)
{
}

QHotkey::QHotkey(const QKeySequence &shortcut, bool autoRegister, QObject *parent)
    : QObject(parent)
{
    setShortcut(shortcut, autoRegister);
}

QHotkey::~QHotkey()
{
    if (registered)
        ungrab(this);
}

bool QHotkey::setShortcut(const QKeySequence &shortcut, bool autoRegister)
{
    if (shortcut.isEmpty())
        return resetShortcut() && !autoRegister;
    if (shortcut.count() > 1) {
        qWarning().noquote() << "QHotkey::setShortcut skip: a sequence of several combinations"
                             << shortcut.toString(QKeySequence::PortableText);
        return false;
    }
    if (registered && !setRegistered(false))
        return false;
    current = shortcut;
    return autoRegister ? setRegistered(true) : true;
}

bool QHotkey::resetShortcut()
{
    if (registered && !setRegistered(false))
        return false;
    current = QKeySequence();
    refusalLogged = false;
    return true;
}

bool QHotkey::setRegistered(bool on)
{
    if (on == registered)
        return true;
    if (!on) {
        ungrab(this);
        registered = false;
        emit registeredChanged(false);
        return true;
    }
    const QString text = current.toString(QKeySequence::PortableText);
    QString why;
    if (current.isEmpty())
        why = QStringLiteral("no shortcut");
    else if (grab(this, current[0], &why)) {
        registered = true;
        refusalLogged = false;
        emit registeredChanged(true);
        return true;
    }
    if (!refusalLogged || lastRefusal != text) {
        refusalLogged = true;
        lastRefusal = text;
        qWarning().noquote() << "QHotkey::setRegistered skip:" << (text.isEmpty() ? QStringLiteral("\"\"") : text)
                             << why;
    }
    return false;
}
