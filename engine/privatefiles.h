#pragma once
// The engine's own files (the configuration INI, the encoder JSON files, the
// logs) hold the user's choices and a trace of what they record: they are
// created 0600 and the engine's folders 0700, whatever the umask. Recordings
// are the user's files, not the engine's, and keep the user's umask.

#include <cstdio>
#include <functional>
#include <string>

namespace PrivateFiles {

// Makes the folder path with its missing parents, each created 0700.
// Existing folders at or below ownRoot (the engine's own tree) are made 0700
// too; folders above it (such as ~/.config) are left as they are. False when
// a part cannot be made, is not a folder, or a folder of ours belongs to
// another user.
bool makeDirs(const std::string &path, const std::string &ownRoot);

// Creates or truncates a file for writing and reading, 0600, never through a
// link; null on failure (errno set).
FILE *createFile(const char *path);

// Runs a libobs "safe" save of path (one that writes path + ".tmp" and renames
// it over path) with the temporary file made 0600 before libobs writes into
// it, so the text is never readable by others, not even for a moment. The
// saved file is 0600 afterwards. Returns what save returned.
bool save(const std::string &path, const std::function<bool()> &save);

// Makes an existing regular file 0600 (files written before this rule, or
// renamed copies); links and missing files are left alone.
void restrict(const std::string &path);

} // namespace PrivateFiles
