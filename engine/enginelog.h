#pragma once
// The engine's log files: one per start in the edition's "logs" folder, at
// most 30 kept.

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

void do_log(int level, const char *format, va_list args, void *param);
// Calls `seen` once, on the logging thread, when a line starting with
// `prefix` reaches do_log: the engine learns so of steps inside libobs that
// have no other signal. `seen` must not log. One watch at a time; a new one
// (or null) replaces it, after a call of the old one has returned.
void WatchLogFor(const std::string &prefix, std::function<void()> seen);
// A log text with every stream address (rtmp, rtmps, srt, rist) cut to its
// scheme and host: libobs's RTMP output logs the server address whole
// ("Connecting to RTMP URL %s...", and librtmp's "<host>:<port>/<path> is
// offline"), and a stream key pasted into it would reach the file.
std::string WithoutStreamPaths(const char *text);
// The file do_log writes to. libobs threads may still be inside do_log with
// an older file after the handler was replaced, so the file is closed only
// through CloseLogFile, and do_log writes only to the current one.
void SetCurrentLogFile(FILE *file);
void CloseLogFile(FILE *file);
std::string CurrentTimeString();
std::string CurrentDateTimeString();
std::string GenerateTimeDateFilename(const char *extension, bool noSpace);
uint64_t convert_log_name(const char *name);
void delete_oldest_file(const char *folder);
