#include "outputs/basicoutputhandler.h"

#include "encoders.h"
#include "obsbasic/obsbasic.h"
#include "outputs/childpipes.h"
#include "outputs/fileoutput.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>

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

void BasicOutputHandler::SetRecordingFile(obs_data_t *settings, const char *path, const char *muxerSettings)
{
    obs_data_set_string(settings, "path", path ? path : "");
    obs_data_set_string(settings, "muxer_settings", muxerSettings ? muxerSettings : "");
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
    // Whoever the report wakes may destroy the output or start it again.
    WaitForFileOutputEnd(static_cast<obs_output_t *>(calldata_ptr(params, "output")));
    h->recordingActive = false;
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
    // A stream output with a helper program has started it by now.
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

void BasicOutputHandler::PreferEncoderFormat(std::initializer_list<obs_encoder_t *> encoders) const
{
    for (obs_encoder_t *encoder : encoders) {
        if (encoder && !obs_encoder_active(encoder))
            obs_encoder_set_preferred_video_format(encoder, main->encoderFormat);
    }
}

obs_encoder_t *CreateVideoEncoder(const char *id, const char *name, obs_data_t *settings)
{
    if (!id || !obs_get_encoder_codec(id)) {
        blog(LOG_WARNING, "CreateVideoEncoder: encoder type '%s' is not installed", id ? id : "");
        return nullptr;
    }
    return obs_video_encoder_create(id, name, settings, nullptr);
}

int X264ThreadsFor(uint32_t width, uint32_t height, unsigned cores)
{
    constexpr uint64_t kPixelsPerThread = 960 * 540;
    const uint64_t pixels = uint64_t(width) * height;
    const int wanted = int((pixels + kPixelsPerThread - 1) / kPixelsPerThread);
    const int most = std::max(2, std::min(8, int(cores)));
    return std::clamp(wanted, 2, most);
}

void SizeX264Threads(obs_encoder_t *encoder)
{
    // The count this function added last, so that a new picture size gets a
    // new count while a count of the user's own stays.
    static const char kSizedKey[] = "kestrel_sized_threads";
    if (!encoder || obs_encoder_active(encoder) || strcmp(obs_encoder_get_id(encoder), "obs_x264") != 0)
        return;
    OBSDataAutoRelease settings = obs_encoder_get_settings(encoder);
    std::string options = obs_data_get_string(settings, "x264opts");
    const std::string added = "threads=" + std::to_string(obs_data_get_int(settings, kSizedKey));
    if (options.size() >= added.size() && options.compare(options.size() - added.size(), added.size(), added) == 0) {
        options.erase(options.size() - added.size());
        while (!options.empty() && options.back() == ' ')
            options.pop_back();
    }
    // x264 takes its options as "name=value" apart by blanks or colons.
    for (size_t at = options.find("threads="); at != std::string::npos; at = options.find("threads=", at + 1)) {
        if (at == 0 || options[at - 1] == ' ' || options[at - 1] == ':')
            return;
    }
    uint32_t width = obs_encoder_get_width(encoder);
    uint32_t height = obs_encoder_get_height(encoder);
    if (width == 0 || height == 0) {
        obs_video_info video = {};
        if (!obs_get_video_info(&video))
            return;
        width = video.output_width;
        height = video.output_height;
    }
    const int threads = X264ThreadsFor(width, height, std::thread::hardware_concurrency());
    const std::string sized = "threads=" + std::to_string(threads);
    obs_data_set_string(settings, "x264opts", (options.empty() ? sized : options + " " + sized).c_str());
    obs_data_set_int(settings, kSizedKey, threads);
    obs_encoder_update(encoder, settings);
    blog(LOG_INFO, "SizeX264Threads: '%s' encodes %ux%u with %d threads", obs_encoder_get_name(encoder), width,
         height, threads);
}
