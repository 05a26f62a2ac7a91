#include "core/globalsignal.h"

#include <new>

// Made before main so that every window and service finds the bus without an
// order of creation; a static object would be destroyed after Qt is gone.
GlobalSignal *GlobalSignal::g = new (std::nothrow) GlobalSignal;

void GlobalSignal::set_message_empty(bool empty)
{
    messageEmpty = empty;
    emit g->message_is_empty(empty);
}
