#pragma once
// The entry of one fuzz target. In the fuzz configuration it is libFuzzer's
// LLVMFuzzerTestOneInput; in the normal build the same body becomes a named
// function of the corpus replay driver (replay.cpp), so every input kept in
// fuzz/corpus/<name>/ runs through it on each test run.

#include <cstddef>
#include <cstdint>

#include <QByteArray>

// Quiets Qt's log output (the parsers log every bad input they refuse, which
// would drown the fuzzer's own output) and makes a private folder for
// targets that need files. Idempotent.
void fuzzSetUp();
// A file path inside the private folder; the same path on every call with the
// same name, so each execution overwrites the last one's file.
QString fuzzFilePath(const char *name);
// Writes bytes to fuzzFilePath(name) and returns the path.
QString fuzzWriteFile(const char *name, const QByteArray &bytes);

#ifdef CAPDECK_FUZZ_LIBFUZZER
#define CAPDECK_FUZZ_ENTRY(name) extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
#else
using FuzzEntry = int (*)(const uint8_t *data, size_t size);
bool registerFuzzEntry(const char *name, FuzzEntry entry);
#define CAPDECK_FUZZ_ENTRY(name)                                                                                   \
    static int fuzzEntry_##name(const uint8_t *data, size_t size);                                                 \
    static const bool fuzzRegistered_##name = registerFuzzEntry(#name, fuzzEntry_##name);                          \
    static int fuzzEntry_##name(const uint8_t *data, size_t size)
#endif

inline QByteArray fuzzBytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}
