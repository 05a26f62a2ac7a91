#pragma once
// libobs's "ffmpeg_mpegts_muxer" (streams to addresses other than rtmp)
// still writes through its helper program, started with popen; glibc leaves
// that pipe inheritable (no "e" in libobs's mode): every program this process
// starts while the stream runs (a file manager, a browser, ffprobe) would
// hold the helper's input open, and the stream's stop would wait for that
// program to exit. Marks each of our pipes into a child's standard input
// close-on-exec; called once a stream output started.
void KeepChildPipesPrivate();
