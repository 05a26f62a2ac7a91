#pragma once
// Secrets of the engine configuration (the stream key and password) in the
// user's credential store, never in the INI file. When no store answers, a
// value lives in memory for this run only. Item names may be logged, values
// never.

#include <string>

class EngineSecrets
{
public:
    // Item names are "<section>/<key>"; an empty value removes the item.
    static bool write(const std::string &item, const std::string &value);
    static std::string read(const std::string &item);
};
