/* Linked into every target of a sanitized build: libraries are never
 * unloaded. LeakSanitizer runs at exit, after Qt has unloaded its plugins and
 * Mesa its driver; blocks that only their globals pointed to then count as
 * leaks of an "<unknown module>" that no suppression can name, and the
 * objects those blocks point to (ours among them) are reported with them. */
#include <dlfcn.h>

int dlclose(void *handle)
{
    (void)handle;
    return 0;
}
