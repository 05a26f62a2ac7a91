#include "outputs/mediafile.h"

#include "outputs/fragmentcut.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
}

#include <cctype>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The buffer between the muxer and the descriptor; each fragment and each
// packet is flushed through it at once (flush_packets), so it only gathers
// the pieces of one write.
constexpr int kIoBufferBytes = 64 * 1024;

// Half-second fragments, each with its own index (see the header). The
// first index is written with the header, before any picture.
const char kFragmentFlags[] = "empty_moov+default_base_moof";
const char kFragmentMicroseconds[] = "500000";

std::string averrorText(int averror)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(averror, text, sizeof(text));
    return text;
}

bool isFragmentable(const AVOutputFormat *format)
{
    for (const char *name : {"mp4", "mov", "ipod"})
        if (strcmp(format->name, name) == 0)
            return true;
    return false;
}

bool namesFragments(const AVDictionary *options)
{
    const AVDictionaryEntry *entry = nullptr;
    while ((entry = av_dict_get(options, "", entry, AV_DICT_IGNORE_SUFFIX)))
        if (strcmp(entry->key, "movflags") == 0 || strncmp(entry->key, "frag_", 5) == 0)
            return true;
    return false;
}

// libobs's codec names are FFmpeg's, some in capitals ("AAC").
AVCodecID codecOf(obs_encoder_t *encoder)
{
    const char *name = obs_encoder_get_codec(encoder);
    std::string lower = name ? name : "";
    for (char &c : lower)
        c = char(tolower(static_cast<unsigned char>(c)));
    const AVCodecDescriptor *descriptor = avcodec_descriptor_get_by_name(lower.c_str());
    return descriptor ? descriptor->id : AV_CODEC_ID_NONE;
}

// The encoder's own header (H.264's parameter sets, AAC's configuration),
// which every container here needs before the first packet.
void copyHeader(obs_encoder_t *encoder, AVCodecParameters *parameters)
{
    uint8_t *data = nullptr;
    size_t size = 0;
    if (!obs_encoder_get_extra_data(encoder, &data, &size) || !data || size == 0)
        return;
    parameters->extradata = static_cast<uint8_t *>(av_mallocz(size + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!parameters->extradata)
        return;
    memcpy(parameters->extradata, data, size);
    parameters->extradata_size = int(size);
}

int64_t bitrateOf(obs_encoder_t *encoder)
{
    obs_data_t *settings = obs_encoder_get_settings(encoder);
    const int64_t kbps = settings ? obs_data_get_int(settings, "bitrate") : 0;
    obs_data_release(settings);
    return kbps > 0 ? kbps * 1000 : 0;
}

void setColour(AVCodecParameters *parameters, const video_output_info *info)
{
    const bool bt601 = info->colorspace == VIDEO_CS_601;
    parameters->color_space = bt601 ? AVCOL_SPC_SMPTE170M : AVCOL_SPC_BT709;
    parameters->color_primaries = bt601 ? AVCOL_PRI_SMPTE170M : AVCOL_PRI_BT709;
    parameters->color_trc = bt601 ? AVCOL_TRC_SMPTE170M : AVCOL_TRC_BT709;
    parameters->color_range = info->range == VIDEO_RANGE_FULL ? AVCOL_RANGE_JPEG : AVCOL_RANGE_MPEG;
}
} // namespace

MediaFile::~MediaFile()
{
    close();
}

bool MediaFile::fail(const std::string &what)
{
    errorText = what;
    return false;
}

bool MediaFile::failWith(const std::string &what, int averror)
{
    // The descriptor's own error says more than FFmpeg's translation of it.
    return fail(what + ": " + (writeErrno ? std::string(strerror(writeErrno)) : averrorText(averror)));
}

int MediaFile::stopCode() const
{
    return writeErrno == ENOSPC || writeErrno == EDQUOT ? OBS_OUTPUT_NO_SPACE : OBS_OUTPUT_ERROR;
}

int MediaFile::writeOut(void *opaque, uint8_t *data, int size)
{
    auto *self = static_cast<MediaFile *>(opaque);
    int done = 0;
    while (done < size) {
        const ssize_t n = ::write(self->fd, data + done, size_t(size - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            self->writeErrno = errno;
            return AVERROR(errno);
        }
        done += int(n);
    }
    self->written += uint64_t(size);
    return size;
}

int64_t MediaFile::seekTo(void *opaque, int64_t offset, int whence)
{
    auto *self = static_cast<MediaFile *>(opaque);
    if (whence == AVSEEK_SIZE) {
        struct stat st = {};
        return fstat(self->fd, &st) == 0 ? int64_t(st.st_size) : AVERROR(errno);
    }
    const off_t at = lseek(self->fd, off_t(offset), whence & ~AVSEEK_FORCE);
    return at < 0 ? AVERROR(errno) : int64_t(at);
}

AVStream *MediaFile::newStream(int type, int codec, obs_encoder_t *encoder)
{
    AVStream *stream = avformat_new_stream(context, nullptr);
    if (!stream)
        return nullptr;
    stream->codecpar->codec_type = AVMediaType(type);
    stream->codecpar->codec_id = AVCodecID(codec);
    stream->codecpar->bit_rate = bitrateOf(encoder);
    copyHeader(encoder, stream->codecpar);
    return stream;
}

bool MediaFile::addVideoStream(obs_encoder_t *encoder)
{
    video_t *output = obs_encoder_video(encoder);
    const video_output_info *info = output ? video_output_get_info(output) : nullptr;
    const AVCodecID codec = codecOf(encoder);
    if (!info || codec == AV_CODEC_ID_NONE)
        return fail("the video encoder has no video or no codec FFmpeg knows");
    AVStream *stream = newStream(AVMEDIA_TYPE_VIDEO, codec, encoder);
    if (!stream)
        return fail("no memory for the video stream");
    AVCodecParameters *parameters = stream->codecpar;
    parameters->width = int(obs_encoder_get_width(encoder));
    parameters->height = int(obs_encoder_get_height(encoder));
    parameters->sample_aspect_ratio = AVRational{1, 1};
    setColour(parameters, info);
    stream->time_base = AVRational{int(info->fps_den), int(info->fps_num)};
    stream->avg_frame_rate = AVRational{int(info->fps_num), int(info->fps_den)};
    video.index = stream->index;
    video.lengthNum = int(info->fps_den);
    video.lengthDen = int(info->fps_num);
    return true;
}

bool MediaFile::addAudioStream(obs_encoder_t *encoder, size_t track)
{
    audio_t *output = obs_encoder_audio(encoder);
    const AVCodecID codec = codecOf(encoder);
    const int rate = int(obs_encoder_get_sample_rate(encoder));
    if (!output || codec == AV_CODEC_ID_NONE || rate <= 0)
        return fail("an audio encoder has no audio or no codec FFmpeg knows");
    AVStream *stream = newStream(AVMEDIA_TYPE_AUDIO, codec, encoder);
    if (!stream)
        return fail("no memory for an audio stream");
    AVCodecParameters *parameters = stream->codecpar;
    parameters->sample_rate = rate;
    av_channel_layout_default(&parameters->ch_layout, int(audio_output_get_channels(output)));
    parameters->frame_size = int(obs_encoder_get_frame_size(encoder));
    stream->time_base = AVRational{1, rate};
    // The track's name: Matroska keeps a title, MP4 and MOV name a track by
    // its handler.
    if (const char *name = obs_encoder_get_name(encoder)) {
        av_dict_set(&stream->metadata, "title", name, 0);
        av_dict_set(&stream->metadata, "handler_name", name, 0);
    }
    if (audioTracks.size() <= track)
        audioTracks.resize(track + 1);
    audioTracks[track].index = stream->index;
    audioTracks[track].lengthNum = parameters->frame_size > 0 ? parameters->frame_size : 1024;
    audioTracks[track].lengthDen = rate;
    return true;
}

bool MediaFile::open(const std::string &path_)
{
    path = path_;
    format = av_guess_format(nullptr, path.c_str(), nullptr);
    if (!format || (format->flags & AVFMT_NOFILE))
        return fail("FFmpeg has no single-file container for this name");

    // Only ever a new file: the application picks a free name, so anything
    // at the name came later, perhaps a link or a file planted by another
    // user of the folder; it is never followed, opened or truncated. Not
    // waiting for a reader of a FIFO either. Open for reading too: after a
    // failed write the file is read back to cut it to its last whole
    // fragment (write-only, that reading failed and nothing was cut).
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    created = fd >= 0;
    if (fd < 0 && errno == EEXIST) {
        struct stat existing = {};
        if (::lstat(path.c_str(), &existing) == 0 && S_ISLNK(existing.st_mode))
            return fail("a symbolic link stands at that name");
        if (::lstat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
            return fail("a file already stands at that name");
        return fail("something other than a regular file stands at that name");
    }
    if (fd < 0)
        return fail(strerror(errno));
    struct stat st = {};
    if (fstat(fd, &st) != 0)
        return fail(strerror(errno));
    if (!S_ISREG(st.st_mode))
        return fail("something other than a regular file stands at that name");
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return true;
}

bool MediaFile::start(const std::string &muxerSettings, obs_encoder_t *videoEncoder,
                      const std::vector<obs_encoder_t *> &audio)
{
    if (avformat_alloc_output_context2(&context, format, nullptr, path.c_str()) < 0 || !context)
        return fail("no memory for the container");
    if (videoEncoder && !addVideoStream(videoEncoder))
        return false;
    for (size_t track = 0; track < audio.size(); track++)
        if (audio[track] && !addAudioStream(audio[track], track))
            return false;

    AVDictionary *options = nullptr;
    if (!muxerSettings.empty() && av_dict_parse_string(&options, muxerSettings.c_str(), "=", " ", 0) < 0) {
        av_dict_free(&options);
        return fail("the muxer settings are not key=value pairs");
    }
    if (isFragmentable(format) && !namesFragments(options)) {
        av_dict_set(&options, "movflags", kFragmentFlags, 0);
        av_dict_set(&options, "frag_duration", kFragmentMicroseconds, 0);
    }

    auto *buffer = static_cast<unsigned char *>(av_malloc(kIoBufferBytes));
    io = buffer ? avio_alloc_context(buffer, kIoBufferBytes, 1, this, nullptr, writeOut, seekTo) : nullptr;
    if (!io) {
        av_free(buffer);
        av_dict_free(&options);
        return fail("no memory for the file's buffer");
    }
    io->seekable = AVIO_SEEKABLE_NORMAL;
    context->pb = io;
    context->flags |= AVFMT_FLAG_CUSTOM_IO;
    context->flush_packets = 1;

    const int init = avformat_init_output(context, &options);
    const AVDictionaryEntry *unknown = av_dict_get(options, "", nullptr, AV_DICT_IGNORE_SUFFIX);
    const std::string unknownKey = unknown ? unknown->key : "";
    av_dict_free(&options);
    if (init < 0)
        return failWith("FFmpeg refuses the muxer settings or the streams", init);
    if (!unknownKey.empty())
        return fail("FFmpeg has no muxer setting '" + unknownKey + "'");
    // Only now, with everything checked, is an existing file replaced.
    if (!created && ftruncate(fd, 0) != 0)
        return fail(strerror(errno));
    const int header = avformat_write_header(context, nullptr);
    if (header < 0)
        return failWith("the container's header cannot be written", header);
    avio_flush(io);
    if (io->error < 0)
        return failWith("the container's header cannot be written", io->error);
    auto settle = [this](Stream &stream) {
        if (stream.index < 0)
            return;
        stream.baseNum = context->streams[stream.index]->time_base.num;
        stream.baseDen = context->streams[stream.index]->time_base.den;
    };
    settle(video);
    for (Stream &track : audioTracks)
        settle(track);
    return true;
}

void MediaFile::removeIfCreated()
{
    close();
    if (created && !path.empty())
        unlink(path.c_str());
    created = false;
}

AVPacket *MediaFile::packetFrom(const encoder_packet &packet) const
{
    const Stream *stream = nullptr;
    if (packet.type == OBS_ENCODER_VIDEO)
        stream = video.index >= 0 ? &video : nullptr;
    else if (packet.track_idx < audioTracks.size() && audioTracks[packet.track_idx].index >= 0)
        stream = &audioTracks[packet.track_idx];
    if (!stream || stream->baseNum <= 0 || !packet.data || packet.size == 0 || packet.timebase_num <= 0 || packet.timebase_den <= 0)
        return nullptr;
    AVPacket *copy = av_packet_alloc();
    if (!copy || av_new_packet(copy, int(packet.size)) < 0) {
        av_packet_free(&copy);
        return nullptr;
    }
    memcpy(copy->data, packet.data, packet.size);
    const AVRational base{packet.timebase_num, packet.timebase_den};
    copy->stream_index = stream->index;
    copy->pts = packet.pts;
    copy->dts = packet.dts;
    copy->duration = av_rescale_q(1, AVRational{stream->lengthNum, stream->lengthDen}, base);
    if (packet.keyframe || packet.type == OBS_ENCODER_AUDIO)
        copy->flags |= AV_PKT_FLAG_KEY;
    av_packet_rescale_ts(copy, base, AVRational{stream->baseNum, stream->baseDen});
    return copy;
}

bool MediaFile::write(AVPacket *packet)
{
    // Takes the packet's reference; libobs interleaves the streams already,
    // so this holds back at most a packet or two.
    const int result = av_interleaved_write_frame(context, packet);
    av_packet_free(&packet);
    if (result < 0 || io->error < 0)
        return failWith("writing the recording failed", result < 0 ? result : io->error);
    return true;
}

bool MediaFile::finish()
{
    const int result = av_write_trailer(context);
    avio_flush(io);
    if (result < 0 || io->error < 0)
        return failWith("finishing the recording failed", result < 0 ? result : io->error);
    return true;
}

void MediaFile::close()
{
    if (context) {
        avformat_free_context(context);
        context = nullptr;
    }
    if (io) {
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
    if (fd >= 0) {
        // A failed write may have left the last fragment cut short, which
        // would make players refuse the whole file.
        if (writeErrno != 0 && format && isFragmentable(format)) {
            struct stat st = {};
            const long long size = fstat(fd, &st) == 0 ? static_cast<long long>(st.st_size) : -1;
            const uint64_t cut = cutToWholeFragments(fd);
            // Said in every case: a file found cut short afterwards tells
            // from here whether it was so when it was closed.
            blog(LOG_INFO, "MediaFile: '%s' closed after a failed write at %lld bytes, %llu cut back to its last "
                           "whole fragment",
                 path.c_str(), size, static_cast<unsigned long long>(cut));
        }
        ::close(fd);
        fd = -1;
    }
}

bool MediaFile::unlinked() const
{
    struct stat st = {};
    return fd >= 0 && fstat(fd, &st) == 0 && st.st_nlink == 0;
}
