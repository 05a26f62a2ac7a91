#include "services/usernotice.h"

#include <QDebug>
#include <QStringList>

#include <utility>

namespace {
// Notices kept for a handler still to come; beyond this the oldest go.
constexpr int kMaxWaiting = 20;

struct State {
    UserNotice::Handler handler;
    QStringList waiting;
};

State &state()
{
    static State current;
    return current;
}
} // namespace

void UserNotice::setHandler(Handler next)
{
    State &s = state();
    s.handler = std::move(next);
    if (!s.handler)
        return;
    const QStringList waiting = std::exchange(s.waiting, {});
    for (const QString &text : waiting)
        s.handler(text, false);
}

void UserNotice::tell(const QString &text)
{
    qWarning().noquote() << "UserNotice::tell" << text;
    State &s = state();
    if (s.handler) {
        s.handler(text, false);
        return;
    }
    if (!s.waiting.contains(text))
        s.waiting << text;
    while (s.waiting.size() > kMaxWaiting)
        s.waiting.removeFirst();
}

bool UserNotice::ask(const QString &text)
{
    qWarning().noquote() << "UserNotice::ask" << text;
    const Handler handler = state().handler;
    if (!handler)
        return false;
    const bool yes = handler(text, true);
    qInfo().noquote() << "UserNotice::ask answer:" << (yes ? "yes" : "no");
    return yes;
}
