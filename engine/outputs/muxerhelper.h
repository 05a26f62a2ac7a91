#pragma once
// libobs's "ffmpeg_muxer" output ends only once its helper program
// (obs-ffmpeg-mux) has taken the last packets and exited. A helper that never
// exits keeps the output active for good: no stop is reported, a forced stop
// (a normal stop for this output) changes nothing, and every later start
// waits for it. Ending the helper ends the output with what reached the file
// (MP4 and MOV are written in fragments, so that much stays playable).

#include <string>

// glibc's popen leaves the pipe into the helper inheritable (no "e" in
// libobs's mode): every program this process starts during a take (a file
// manager, a browser, ffprobe) would hold the helper's input open, and the
// take's stop would wait for that program to exit. Marks each of our pipes
// into a child's standard input close-on-exec; called once an output started.
void KeepChildPipesPrivate();

// True when a helper writing to muxerPath runs whose input this process has
// closed: it has every packet and only finishes its file, which takes it a
// moment. One found so for long is stuck (its writer thread was seen waiting
// for good at that point).
bool MuxerHelperFinishing(const std::string &muxerPath);

// Kills the helper processes of this process (children, or children of its
// "sh -c") that write to muxerPath. True when there was one.
bool EndMuxerHelper(const std::string &muxerPath);
