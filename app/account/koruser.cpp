#include "account/koruser.h"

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
}

void KORUser::setBid(const QString &value)
{
    bid = value;
}
