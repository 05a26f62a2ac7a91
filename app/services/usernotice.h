#pragma once

#include <QString>

#include <functional>

// How code without windows of its own (the stores, the file helpers) tells the
// user something about their files, or asks before going on. The application
// installs a handler that shows its dialogs. Every notice is logged; notices
// given before a handler is installed (the stores load first) wait for it, and
// a question without a handler is answered no.
//
// GUI thread only.
namespace UserNotice {

// Shows `text`; `question` asks for a yes (true) or no (false), a plain
// notice's result is ignored.
using Handler = std::function<bool(const QString &text, bool question)>;

// Replaces the handler and hands it the notices that waited; an empty one
// restores the default.
void setHandler(Handler handler);

// Tells the user; the handler may show it later, so the caller's state may
// not be relied upon to last until the user saw it.
void tell(const QString &text);

// Asks the user and waits for the answer.
bool ask(const QString &text);

} // namespace UserNotice
