#pragma once
// libobs's "ffmpeg_muxer" starts its helper program (obs-ffmpeg-mux) through
// "sh -c" with the file's path in double quotes, doubling only '"': in a path
// holding '$', '`', '\' or '"' the shell would run commands or name another
// file. Such a path reaches the muxer in plain characters only:
// - its folder as a link in the engine's private runtime folder, so the
//   helper writes straight into the chosen folder;
// - a file name that is not plain itself as a plain stand-in in that folder
//   (the same name with '_' for those characters), given its own name once
//   the output has stopped. A killed program leaves the playable file in its
//   folder under the stand-in name.
// The link goes once the output has stopped (the helper has exited by then);
// links of processes that are gone are removed with the next one. libobs
// checks the folder by creating and deleting the file before the helper
// starts, so the file itself cannot be a link.
//
// prepare and finish may run on different threads (finish on libobs's output
// thread, from the stop signal).

#include <mutex>
#include <string>

class MuxerLink
{
public:
    MuxerLink() = default;
    ~MuxerLink();
    MuxerLink(const MuxerLink &) = delete;
    MuxerLink &operator=(const MuxerLink &) = delete;

    // The path to hand the muxer for finalPath: finalPath itself when it is
    // plain, else one through a new link (the previous take is finished
    // first). False, with the reason in error, when no link could be made.
    bool prepare(const std::string &finalPath, std::string &muxerPath, std::string &error);
    // Ends the last take: removes its link and gives a stand-in file its
    // final name.
    void finish();
    // The path the last prepare handed the muxer (kept after finish).
    std::string muxerPath() const;

    // True when text stands for itself inside the double quotes of a shell
    // line: no '$', '`', '\', '"' and no control characters.
    static bool isPlain(const std::string &text);
    // text with each character that is not plain replaced by '_'.
    static std::string plainForm(const std::string &text);
    // The engine's private runtime folder for the links (made 0700 on use).
    static std::string linkFolder();

private:
    mutable std::mutex lock;
    std::string lastMuxerPath; // guarded by lock
    // Guarded by lock; empty when the take needs none of them.
    std::string link;
    std::string standIn;
    std::string finalPath;
};
