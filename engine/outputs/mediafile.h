#pragma once
// One recording file written with libavformat through a descriptor of its
// own, never through FFmpeg's URL protocols (which would take "pipe:" or
// "concat:" at the start of a name for theirs). The container follows the
// file's name as FFmpeg names its formats; the streams are the video
// encoder's and each audio encoder's, with the encoders' own headers, and
// each audio track carries its encoder's name as its title (MP4 and MOV: as
// its handler's name). MP4 and MOV are
// written in half-second fragments, each flushed to the file once complete,
// so a file cut short by a full disk or a killed process plays up to its
// last fragment (after a failed write the file is cut back to it, since a
// fragment cut short makes players refuse the whole file); muxer settings of the user's own that name either option
// are left as they are. Write errors keep their errno, so that a full disk is
// told from any other failure.
//
// open, start and removeIfCreated run on the thread that starts the output,
// packetFrom on libobs's packet thread (it reads only the stream table that
// start set, never the muxer, which close frees),
// write, finish and close on the writer thread.

#include <obs.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

struct AVFormatContext;
struct AVOutputFormat;
struct AVIOContext;
struct AVPacket;
struct AVStream;

class MediaFile
{
public:
    MediaFile() = default;
    ~MediaFile();
    MediaFile(const MediaFile &) = delete;
    MediaFile &operator=(const MediaFile &) = delete;

    // Opens path for writing, before anything else of the take starts: an
    // existing regular file is kept until start replaces it; anything else
    // at the name (a link, a FIFO, a device), a missing or read-only folder
    // and a name FFmpeg has no container for are refused. False, with
    // error(), when the file cannot be written.
    bool open(const std::string &path);
    // Writes the container's header for video (may be null) and audio
    // (indexed by the output's track; null entries are tracks without an
    // encoder), with the muxer settings. False, with error(), when FFmpeg
    // refuses the settings or the header cannot be written.
    bool start(const std::string &muxerSettings, obs_encoder_t *video, const std::vector<obs_encoder_t *> &audio);
    // Closes the file and removes it when open made it, after a start that
    // did not go through.
    void removeIfCreated();

    // A copy of packet in its stream's time base, for write; null when the
    // packet belongs to no stream of the file.
    AVPacket *packetFrom(const encoder_packet &packet) const;
    // Writes and frees packet. False, with error() and stopCode(), when the
    // file cannot take it.
    bool write(AVPacket *packet);
    // Writes the container's end. False as write.
    bool finish();
    void close();

    // The file has lost its name: it, or its folder, was removed.
    bool unlinked() const;

    // The libobs stop code of the last failure: OBS_OUTPUT_NO_SPACE for a
    // full disk, else OBS_OUTPUT_ERROR.
    int stopCode() const;
    const std::string &error() const { return errorText; }
    uint64_t bytesWritten() const { return written.load(); }

private:
    static int writeOut(void *opaque, uint8_t *data, int size);
    static int64_t seekTo(void *opaque, int64_t offset, int whence);
    bool fail(const std::string &what);
    bool failWith(const std::string &what, int averror);
    // A stream of type (AVMediaType) and codec (AVCodecID) with the encoder's
    // bitrate and header; null without memory.
    AVStream *newStream(int type, int codec, obs_encoder_t *encoder);
    bool addVideoStream(obs_encoder_t *encoder);
    bool addAudioStream(obs_encoder_t *encoder, size_t track);

    struct Stream
    {
        int index = -1;
        // One packet's length, as a fraction of a second (frame or audio frame).
        int lengthNum = 0;
        int lengthDen = 1;
        // The stream's time base as the muxer settled it with the header.
        int baseNum = 0;
        int baseDen = 1;
    };

    std::string path;
    const AVOutputFormat *format = nullptr;
    int fd = -1;
    bool created = false;
    AVFormatContext *context = nullptr;
    AVIOContext *io = nullptr;
    Stream video;
    std::vector<Stream> audioTracks; // by the output's track index
    int writeErrno = 0;
    std::string errorText;
    std::atomic<uint64_t> written{0};
};
