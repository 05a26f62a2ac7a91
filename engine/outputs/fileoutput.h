#pragma once
// "kestrel_file_output": the recording output. It takes the encoded video
// and every audio track the handler attaches (pause is libobs's, as for any
// output that can pause) and writes them into one file with libavformat
// (MediaFile), on a writer thread of its own, inside this process. A bounded
// queue lies between libobs's packet callback and the disk (PacketQueue), so
// a slow disk never holds the encoders; a disk that falls too far behind
// ends the take with an error instead.
//
// Settings: "path" (the file) and "muxer_settings" (the user's FFmpeg muxer
// options, "key=value" pairs apart by blanks), read at each start.
//
// A start that cannot write its file (no folder, a read-only one, a FIFO or a
// link at the name, no container for the name, muxer settings FFmpeg
// refuses) fails before libobs is asked for any data, with the reason as the
// output's last error and in the log. Once started, the take ends by a stop
// (normal: every packet up to the stop's moment is written; forced: what has
// arrived is written) or by a failure: a full disk gives OBS_OUTPUT_NO_SPACE,
// any other write error, a removed file and a disk that cannot keep up give
// OBS_OUTPUT_ERROR, each with its text as the last error.
//
// The end is reported from the writer thread once the file is complete. libobs
// signals "stop" there before its own thread has ended the output (taken the
// encoders off it); a "stop" callback that calls WaitForFileOutputEnd on that
// thread returns once libobs has, so whoever the report wakes may at once
// destroy the output or start it again. A disk that does not keep up is
// reported from the packet thread instead, since the writer may be caught in
// a write that does not return; that writer is then left to finish on its
// own and touches nothing but its file.

#include <obs.h>

extern const char *const FileOutputId;

void RegisterFileOutput();

// On the writer thread of output, in its "stop" callback: waits (bounded)
// until libobs has ended output. Elsewhere returns at once.
void WaitForFileOutputEnd(obs_output_t *output);
