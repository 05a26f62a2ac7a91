#pragma once
#include <QString>

namespace CapdeckTest {
// The bundle laid out by the build (".../Contents").
QString bundleDir();
// The library the application's bridge loads: Contents/Frameworks/libkestrel.so.
QString engineLibraryPath();
QString sourceDir();
// This entry's private folder (set by tests/support/testenv), else a temp folder.
QString testDir();
// A relative path of exactly `length` characters: folder names of 199
// characters and the last one shorter, each within the system's name limit.
QString foldersInParts(int length);
} // namespace CapdeckTest
