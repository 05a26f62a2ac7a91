#pragma once
// A fragmented MP4 or MOV file whose writing failed (a full disk takes what
// fits, to the last page) can end inside a box. Players walk every fragment
// index (moof) of such a file when they open it, and one cut short makes
// them refuse the whole file, although everything before it is whole.

#include <cstdint>

// Where the file's last whole fragment ends: the end of the last media data
// (mdat) that follows its index, or of a whole box after it that belongs to
// no fragment. The file's own size when it ends on such a place, or when it
// is not laid out as a fragmented file (no index before its first
// fragment, or a box of unknown length): then nothing is to be cut.
uint64_t wholeFragmentsEnd(int fd);

// Cuts the file back to wholeFragmentsEnd; the bytes cut off, 0 when nothing
// was cut or the cut failed.
uint64_t cutToWholeFragments(int fd);
