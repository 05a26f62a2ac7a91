#include "outputs/basicoutputhandler.h"

#include "encoders.h"
#include "obsbasic/obsbasic.h"
#include "outputs/muxerhelper.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <strings.h>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

BasicOutputHandler::BasicOutputHandler(OBSBasic *main_) : main(main_) {}

BasicOutputHandler::~BasicOutputHandler()
{
    for (OBSSignal &signal : recordSignals)
        signal.Disconnect();
    recordSignals.clear();
    DisconnectStreamSignals();
    streamOutput = nullptr;
    fileOutput = nullptr;
}

bool BasicOutputHandler::WaitUntilEnded(std::chrono::milliseconds limit, bool recordingOnly) const
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (RecordingActive() || (!recordingOnly && StreamingActive())) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

bool BasicOutputHandler::EndRecording(std::chrono::milliseconds grace)
{
    if (WaitUntilEnded(grace, true))
        return true;
    if (!EndMuxerHelper(muxerLink.muxerPath()))
        return false;
    return WaitUntilEnded(std::chrono::seconds(10), true);
}

void BasicOutputHandler::ConnectRecordingSignals()
{
    signal_handler_t *handler = obs_output_get_signal_handler(fileOutput);
    recordSignals.emplace_back(handler, "start", OBSStartRecording, this);
    recordSignals.emplace_back(handler, "stop", OBSStopRecording, this);
    recordSignals.emplace_back(handler, "stopping", OBSRecordStopping, this);
}

void BasicOutputHandler::ConnectStreamSignals()
{
    signal_handler_t *handler = obs_output_get_signal_handler(streamOutput);
    streamSignals.emplace_back(handler, "starting", OBSStreamStarting, this);
    streamSignals.emplace_back(handler, "stopping", OBSStreamStopping, this);
    streamSignals.emplace_back(handler, "start", OBSStartStreaming, this);
    // libobs 29 announces a broken connection as "reconnect" (it then tries
    // again on its own); it has no "connection_break" signal.
    streamSignals.emplace_back(handler, "reconnect", OBSBreakStreaming, this);
    streamSignals.emplace_back(handler, "reconnect_success", OBSReconnectSuccessStreaming, this);
    streamSignals.emplace_back(handler, "stop", OBSStopStreaming, this);
}

void BasicOutputHandler::DisconnectStreamSignals()
{
    for (OBSSignal &signal : streamSignals)
        signal.Disconnect();
    streamSignals.clear();
}

bool BasicOutputHandler::SetupStreamOutput(obs_service_t *service, const char *name, size_t mixer,
                                           obs_data_t *audioSettings, OBSEncoder &audioEncoder)
{
    const char *type = obs_service_get_output_type(service);
    if (!type) {
        const char *url = obs_service_get_url(service);
        type = url && strncmp(url, "rtmp", 4) != 0 ? "ffmpeg_mpegts_muxer" : "rtmp_output";
    }
    if (streamOutputType == type)
        return true;

    DisconnectStreamSignals();
    OBSOutputAutoRelease out = obs_output_create(type, name, nullptr, nullptr);
    streamOutput = out.Get();
    if (!streamOutput) {
        blog(LOG_WARNING, "Creation of stream output type '%s' failed!", type);
        streamOutputType.clear();
        return false;
    }
    ConnectStreamSignals();

    if (obs_output_get_flags(streamOutput) & OBS_OUTPUT_ENCODED) {
        const char *codec = obs_output_get_supported_audio_codecs(streamOutput);
        if (!codec) {
            blog(LOG_WARNING, "Failed to load audio codec");
            return false;
        }
        if (strcmp(codec, "aac") != 0) {
            const char *id = FindAudioEncoderFromCodec(codec);
            OBSEncoderAutoRelease alt =
                id ? obs_audio_encoder_create(id, "alt_audio_enc", nullptr, mixer, nullptr) : nullptr;
            if (!alt)
                return false;
            obs_encoder_update(alt, audioSettings);
            obs_encoder_set_audio(alt, obs_get_audio());
            audioEncoder = alt.Get();
        }
    }
    streamOutputType = type;
    return true;
}

void BasicOutputHandler::ApplyStreamDelayAndReconnect(config_t *config)
{
    const bool delay = config_get_bool(config, "Output", "DelayEnable");
    const uint32_t delaySec = delay ? uint32_t(config_get_uint(config, "Output", "DelaySec")) : 0;
    obs_output_set_delay(streamOutput, delaySec,
                         config_get_bool(config, "Output", "DelayPreserve") ? OBS_OUTPUT_DELAY_PRESERVE : 0);
    const bool reconnect = config_get_bool(config, "Output", "Reconnect");
    const int retries = reconnect ? int(config_get_uint(config, "Output", "MaxRetries")) : 0;
    obs_output_set_reconnect_settings(streamOutput, retries, int(config_get_uint(config, "Output", "RetryDelay")));
}

void BasicOutputHandler::DropArchiveTrack(const char *name)
{
    obs_encoder_t *current = obs_output_get_audio_encoder(streamOutput, 1);
    const char *currentName = current ? obs_encoder_get_name(current) : nullptr;
    if (currentName && strcmp(currentName, name) == 0)
        obs_output_set_audio_encoder(streamOutput, nullptr, 1);
}

void BasicOutputHandler::MarkStreamStartFailed()
{
    streamState = StreamStateFromStopCode(OBS_OUTPUT_CONNECT_FAILED);
}

// An MP4 or MOV file is unplayable until its index (the "moov" box) is written
// at the end, and a disk that fills up leaves no room for it: the muxer's next
// write fails and the whole take is lost. Written in fragments of half a
// second, each with its own index, the file plays up to the last whole
// fragment whatever ends it (a full disk, a killed muxer, a lost machine).
// Settings of the user's own that name either option are left as they are.
static std::string WithFragments(const char *path, const std::string &mux)
{
    static const char *const kFragmented[] = {".mp4", ".mov", ".m4v"};
    const std::string file = path ? path : "";
    bool fragmentable = false;
    for (const char *suffix : kFragmented) {
        const size_t n = strlen(suffix);
        fragmentable = fragmentable
                       || (file.size() >= n && strcasecmp(file.c_str() + file.size() - n, suffix) == 0);
    }
    if (!fragmentable || mux.find("movflags") != std::string::npos || mux.find("frag_") != std::string::npos)
        return mux;
    const std::string fragments = "movflags=empty_moov+default_base_moof frag_duration=500000";
    return mux.empty() ? fragments : fragments + " " + mux;
}

// libobs 29's "ffmpeg_muxer" opens the file for writing before its helper
// starts, and when that fails it releases the output's settings once more
// than it took them: the output keeps settings that are already freed, and
// its next update or its destruction writes into freed memory (the heap was
// found damaged much later, often only at the exit). The same open comes
// first here, so libobs is only ever given a file it can make. An existing
// file is opened as it is (libobs replaces it anyway); one made here is
// removed again. False, with the reason, when the file cannot be written.
static bool CanWriteFile(const std::string &path, std::string &reason)
{
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
        close(fd);
        unlink(path.c_str());
        return true;
    }
    // Without O_NONBLOCK a FIFO of that name would keep this open waiting.
    if (errno == EEXIST)
        fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        close(fd);
        return true;
    }
    reason = strerror(errno);
    return false;
}

bool BasicOutputHandler::SetMuxerFile(obs_data_t *settings, const char *path, const char *muxerSettings)
{
    const std::string mux = WithFragments(path, muxerSettings ? muxerSettings : "");
    // The settings are "key=value" pairs for FFmpeg; none needs the shell's
    // special characters, and they have no link to stand in for them.
    if (!MuxerLink::isPlain(mux)) {
        blog(LOG_WARNING, "BasicOutputHandler::SetMuxerFile refused: the muxer settings hold $, `, \\, \" or a "
                          "control character");
        return false;
    }
    std::string muxerPath;
    std::string error;
    if (!muxerLink.prepare(path, muxerPath, error)) {
        blog(LOG_WARNING, "BasicOutputHandler::SetMuxerFile refused: %s", error.c_str());
        return false;
    }
    if (!CanWriteFile(muxerPath, error)) {
        blog(LOG_WARNING, "BasicOutputHandler::SetMuxerFile refused: '%s' cannot be written: %s", path,
             error.c_str());
        muxerLink.finish();
        return false;
    }
    obs_data_set_string(settings, "path", muxerPath.c_str());
    obs_data_set_string(settings, "muxer_settings", mux.c_str());
    return true;
}

static BasicOutputHandler *handlerOf(void *data)
{
    return static_cast<BasicOutputHandler *>(data);
}

void OBSStartRecording(void *data, calldata_t *)
{
    BasicOutputHandler *h = handlerOf(data);
    h->recordingActive = true;
    h->recordStopping = false;
    h->recordState = 2;
    // The output has started its helper, if it has one (see
    // KeepChildPipesPrivate).
    KeepChildPipesPrivate();
    blog(LOG_DEBUG, "OBSStartRecording done");
}

void OBSRecordStopping(void *data, calldata_t *)
{
    BasicOutputHandler *h = handlerOf(data);
    h->recordState = 3;
    h->recordStopping = true;
}

void OBSStopRecording(void *data, calldata_t *params)
{
    BasicOutputHandler *h = handlerOf(data);
    const int code = int(calldata_int(params, "code"));
    h->recordingActive = false;
    // The helper has exited: the file gets its final name before the stop
    // is reported, as callers then look for it there.
    h->muxerLink.finish();
    blog(LOG_DEBUG, "OBSStopRecording before notify");
    h->main->NotifyRecordingStopped();
    h->main->RecordStopping();
    const char *error = calldata_string(params, "last_error");
    if (code == 0) {
        h->recordState = 4;
    } else {
        if (error && *error)
            blog(LOG_WARNING, "error %d: %s", code, error);
        else
            blog(LOG_WARNING, "error %d", code);
        h->recordState = -5;
    }
    blog(LOG_DEBUG, "OBSStopRecording done");
}

static bool outputHasActiveDelay(calldata_t *params)
{
    obs_output_t *output = static_cast<obs_output_t *>(calldata_ptr(params, "output"));
    return output && obs_output_get_active_delay(output) > 0;
}

void OBSStreamStarting(void *data, calldata_t *params)
{
    if (outputHasActiveDelay(params)) {
        handlerOf(data)->delayActive = true;
        blog(LOG_DEBUG, "OBSStreamStarting done");
    }
}

void OBSStartStreaming(void *data, calldata_t *)
{
    BasicOutputHandler *h = handlerOf(data);
    h->streamingActive = true;
    h->streamState = 2;
    KeepChildPipesPrivate();
    blog(LOG_WARNING, "stream starts");
}

void OBSBreakStreaming(void *data, calldata_t *)
{
    handlerOf(data)->streamState = 3;
    blog(LOG_DEBUG, "connection breaks");
}

void OBSReconnectSuccessStreaming(void *data, calldata_t *)
{
    handlerOf(data)->streamState = 2;
    blog(LOG_DEBUG, "connection restored.");
}

void OBSStreamStopping(void *data, calldata_t *params)
{
    BasicOutputHandler *h = handlerOf(data);
    blog(LOG_DEBUG, "OBSStreamStopping xxxxx");
    h->streamState = 4;
    if (outputHasActiveDelay(params)) {
        blog(LOG_DEBUG, "OBSStreamStopping done");
        return;
    }
    h->streamStopping = true;
    h->main->StreamStopping();
}

int StreamStateFromStopCode(int code)
{
    switch (code) {
    case OBS_OUTPUT_SUCCESS:
        return 5;
    case OBS_OUTPUT_BAD_PATH:
        return 12;
    case OBS_OUTPUT_CONNECT_FAILED:
        return 11;
    case OBS_OUTPUT_DISCONNECTED:
        return 3;
    default:
        return 13;
    }
}

void OBSStopStreaming(void *data, calldata_t *params)
{
    BasicOutputHandler *h = handlerOf(data);
    const int code = int(calldata_int(params, "code"));
    h->streamState = StreamStateFromStopCode(code);
    h->streamingActive = false;
    h->delayActive = false;
    h->streamStopping = false;
    blog(LOG_WARNING, "stream stops, code=%d", code);
}

bool CreateAACEncoder(OBSEncoder &res, std::string &id, int bitrate, const char *name, size_t idx)
{
    const char *id_ = GetAACEncoderForBitrate(bitrate);
    if (!id_) {
        id.clear();
        res = nullptr;
        return false;
    }
    if (id == id_)
        return true;
    id = id_;
    OBSEncoderAutoRelease created = obs_audio_encoder_create(id_, name, nullptr, idx, nullptr);
    res = created.Get();
    return res != nullptr;
}

const char *FindAudioEncoderFromCodec(const char *type)
{
    const char *alt = nullptr;
    size_t i = 0;
    while (obs_enum_encoder_types(i++, &alt)) {
        const char *codec = obs_get_encoder_codec(alt);
        if (codec && strcmp(type, codec) == 0)
            return alt;
    }
    return nullptr;
}

obs_encoder_t *CreateVideoEncoder(const char *id, const char *name, obs_data_t *settings)
{
    if (!id || !obs_get_encoder_codec(id)) {
        blog(LOG_WARNING, "CreateVideoEncoder: encoder type '%s' is not installed", id ? id : "");
        return nullptr;
    }
    return obs_video_encoder_create(id, name, settings, nullptr);
}
