// Engine operations whose families are not built yet. Each answers as the
// engine does when it cannot carry the request out: a failure status, or
// nothing at all, with a log line naming the operation.
#include "obsbasic.h"

namespace {
int notAvailable(const char *what)
{
    blog(LOG_WARNING, "[OBSAPI] %s: not available in this engine build", what);
    return -1;
}
} // namespace



