#include "account/koruser.h"

#include "core/globalsignal.h"

KORUser *KORUser::Obj()
{
    // A function-local static: its first construction is thread-safe, and
    // the model lives until the process ends.
    static KORUser *instance = new KORUser();
    return instance;
}

KORUser::KORUser(QObject *parent)
    : QObject(parent)
{
    connect(this, &KORUser::dataChanged, GlobalSignal::g, &GlobalSignal::userDataChanged);
}

void KORUser::setBid(const QString &value)
{
    bid = value;
}

void KORUser::setToken(const QString &value)
{
    token = value;
}
