#pragma once
// The one way tests reach into the program: environment variables that
// shorten its intervals and time-outs, and that replace the keys chosen at
// build time. Unset or malformed, every value is the program's own.

#include <QString>

class EnvironmentSeam
{
public:
    // When a malformed key override is named in the log.
    enum class Warning { OncePerVariable, EveryTime };

    // The variable's whole number when it is `minimum` or more; else `fallback`.
    static int interval(const char *variable, int fallback, int minimum = 1);

    // The build's key, unless the variable holds exactly `length` lower-case
    // hexadecimal digits. A malformed override is ignored and named in the log
    // under `caller` (the variable, never its value), so a typo cannot send
    // requests under a broken key.
    static QString key(const char *variable, const char *built, int length, const char *caller, Warning rule);
};
