#pragma once
// Files the user keeps (still images, recordings) in folders the user picked,
// which other users may be able to write into: a name the engine is given
// may already hold a link planted there, pointing at any file of the user.
// Such files are therefore only ever created anew (O_CREAT | O_EXCL |
// O_NOFOLLOW) or put in place by a rename that replaces nothing; what lies
// at a name is never opened, followed or truncated. A name that is taken
// gives way to the first free one: "<base>-1.<ext>", "<base>-2.<ext>", ...
// The files keep the user's umask (0666 less it).
//
// Stateless; any thread.

#include <cstddef>
#include <string>

namespace UserFiles {

// Creates the file at the first free name from `path` and opens it for
// writing; the descriptor (close-on-exec), or -1 with errno set. *chosen
// receives the name created.
int createNew(const std::string &path, std::string *chosen);

// Writes `size` bytes as a new file: first into a new temporary file beside
// the name, which then takes the name. The name may hold the empty file the
// application created there for this write (a regular, empty file of ours):
// that one is replaced, and its mode kept. A name that holds anything else
// gives way to the first free one. Readers never see a part of the file.
// The path written, empty on failure (errno set).
std::string writeNew(const std::string &path, const void *data, size_t size);

} // namespace UserFiles
