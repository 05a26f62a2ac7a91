// The output handler in normal use: settings from section AdvOut and the
// encoder settings files.
#include "outputs/basicoutputhandler.h"

#include "encoders.h"
#include "obsbasic/obsbasic.h"
#include "outputs/fileoutput.h"
#include "valueforms.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

// "WxH" of the rescale settings; 0x0 (no rescale) unless both are positive.
void rescaleSize(const char *text, unsigned &cx, unsigned &cy)
{
    int size[2] = {};
    const bool ok = ParseInts(text, 'x', size, 2) && size[0] > 0 && size[1] > 0;
    cx = ok ? unsigned(size[0]) : 0;
    cy = ok ? unsigned(size[1]) : 0;
}

// Track indexes from the file are used without a range check elsewhere;
// here they are held to the four track encoders.
size_t trackMixer(int64_t index)
{
    if (index < 1)
        return 0;
    if (index > 4)
        return 3;
    return size_t(index - 1);
}

class AdvancedOutput : public BasicOutputHandler
{
public:
    explicit AdvancedOutput(OBSBasic *main);
    ~AdvancedOutput() override;

    bool SetupStreaming(obs_service_t *service) override;
    bool StartStreaming(obs_service_t *service) override;
    bool StartRecording() override;
    bool StartStreamingAndRecording(obs_service_t *, bool, bool) override { return false; }
    void StopStreaming(bool force) override;
    void ForceStopStreaming() override;
    void StopRecording(bool force) override;
    bool StreamingActive() const override { return streamOutput && obs_output_active(streamOutput); }
    bool RecordingActive() const override { return fileOutput && obs_output_active(fileOutput); }
    void Update() override;
    bool RecordsRawVideo() const override { return ffmpegOutput; }

private:
    void UpdateStreamSettings();
    void UpdateRecordingSettings();
    void UpdateAudioSettings();
    void SetupOutputs();
    void SetupStreamPart();
    void SetupRecordingPart();
    void SetupFFmpegPart();
    void SetupVodTrack(obs_service_t *service);
    int GetAudioBitrate(size_t track) const;
    config_t *config() const { return main->Config(); }

    OBSEncoder streamAudioEnc;
    OBSEncoder streamArchiveEnc;
    OBSEncoder aacTrack[4];
    std::string aacEncoderID[4];
    std::string streamAudioEncId;
    std::string archiveAudioEncId;
    OBSEncoder h264Streaming;
    OBSEncoder h264Recording;
    bool ffmpegOutput = false;
    bool ffmpegRecording = false;
    bool useStreamEncoder = false;
};

AdvancedOutput::AdvancedOutput(OBSBasic *main_) : BasicOutputHandler(main_)
{
    config_t *c = config();
    const char *recType = config_get_string(c, "AdvOut", "RecType");
    const char *streamEncoder = config_get_string(c, "AdvOut", "Encoder");
    const char *recordEncoder = config_get_string(c, "AdvOut", "RecEncoder");
    blog(LOG_DEBUG, "recordEncoder:%s", recordEncoder ? recordEncoder : "");

    ffmpegOutput = recType && astrcmpi(recType, "FFmpeg") == 0;
    ffmpegRecording = ffmpegOutput && config_get_bool(c, "AdvOut", "FFOutputToFile");
    useStreamEncoder = recordEncoder && astrcmpi(recordEncoder, "none") == 0;

    OBSData streamEncSettings = GetDataFromJsonFile("streamEncoder.json");
    OBSData recordEncSettings = GetDataFromJsonFile("recordEncoder.json");

    if (ffmpegOutput) {
        OBSOutputAutoRelease out = obs_output_create("ffmpeg_output", "adv_ffmpeg_output", nullptr, nullptr);
        fileOutput = out.Get();
        if (!fileOutput)
            throw std::runtime_error("Failed to create recording FFmpeg output(advanced output)");
    } else {
        OBSOutputAutoRelease out = obs_output_create(FileOutputId, "adv_file_output", nullptr, nullptr);
        fileOutput = out.Get();
        if (!fileOutput)
            throw std::runtime_error("Failed to create recording output (advanced output)");
        if (!useStreamEncoder) {
            OBSEncoderAutoRelease enc = CreateVideoEncoder(recordEncoder, "recording_h264", recordEncSettings);
            h264Recording = enc.Get();
            if (!h264Recording)
                throw std::runtime_error("Failed to create recording h264 encoder (advanced output)");
        }
    }

    OBSEncoderAutoRelease streamEnc = CreateVideoEncoder(streamEncoder, "streaming_h264", streamEncSettings);
    h264Streaming = streamEnc.Get();
    if (!h264Streaming)
        throw std::runtime_error("Failed to create streaming h264 encoder (advanced output)");

    for (size_t i = 0; i < 4; i++) {
        char name[16];
        snprintf(name, sizeof(name), "adv_aac%d", int(i));
        if (!CreateAACEncoder(aacTrack[i], aacEncoderID[i], GetAudioBitrate(i), name, i))
            throw std::runtime_error("Failed to create audio encoder (advanced output)");
    }

    const size_t streamTrack = trackMixer(config_get_int(c, "AdvOut", "TrackIndex"));
    blog(LOG_DEBUG, "streamTrack:%d", int(streamTrack));
    if (!CreateAACEncoder(streamAudioEnc, streamAudioEncId, GetAudioBitrate(streamTrack), "adv_stream_aac",
                          streamTrack)) {
        blog(LOG_DEBUG, "!CreateAACEncoder1");
        throw std::runtime_error("Failed to create streaming audio encoder (advanced output)");
    }

    const size_t vodTrack = trackMixer(config_get_int(c, "AdvOut", "VodTrackIndex"));
    blog(LOG_DEBUG, "vodTrack:%d", int(vodTrack));
    if (!CreateAACEncoder(streamArchiveEnc, archiveAudioEncId, GetAudioBitrate(vodTrack), "adv_archive_aac",
                          vodTrack)) {
        blog(LOG_DEBUG, "!CreateAACEncoder2");
        throw std::runtime_error("Failed to create archive audio encoder (advanced output)");
    }

    ConnectRecordingSignals();
}

AdvancedOutput::~AdvancedOutput()
{
    streamAudioEnc = nullptr;
    streamArchiveEnc = nullptr;
    for (auto &enc : aacTrack)
        enc = nullptr;
    h264Streaming = nullptr;
    h264Recording = nullptr;
}

int AdvancedOutput::GetAudioBitrate(size_t track) const
{
    static const char *const names[] = {"Track1Bitrate", "Track2Bitrate", "Track3Bitrate", "Track4Bitrate"};
    return FindClosestAvailableAACBitrate(int(config_get_uint(config(), "AdvOut", names[track < 4 ? track : 3])));
}

void AdvancedOutput::UpdateStreamSettings()
{
    OBSData settings = GetDataFromJsonFile("streamEncoder.json");
    if (!settings) {
        OBSDataAutoRelease empty = obs_data_create();
        settings = empty.Get();
    }
    if (config_get_bool(config(), "AdvOut", "ApplyServiceSettings"))
        obs_service_apply_encoder_settings(main->GetService(), settings, nullptr);
    obs_encoder_update(h264Streaming, settings);
}

void AdvancedOutput::UpdateRecordingSettings()
{
    OBSData settings = GetDataFromJsonFile("recordEncoder.json");
    if (settings && h264Recording)
        obs_encoder_update(h264Recording, settings);
}

void AdvancedOutput::Update()
{
    UpdateStreamSettings();
    if (!useStreamEncoder && !ffmpegOutput) {
        blog(LOG_DEBUG, "----before UpdateRecordingSettings");
        UpdateRecordingSettings();
    }
    UpdateAudioSettings();
}

void AdvancedOutput::UpdateAudioSettings()
{
    config_t *c = config();
    const bool applyService = config_get_bool(c, "AdvOut", "ApplyServiceSettings");
    const int64_t streamTrackIndex = config_get_int(c, "AdvOut", "TrackIndex");
    const int64_t vodTrackIndex = config_get_int(c, "AdvOut", "VodTrackIndex");

    OBSDataAutoRelease settings[4];
    for (size_t i = 0; i < 4; i++) {
        settings[i] = obs_data_create();
        obs_data_set_int(settings[i], "bitrate", GetAudioBitrate(i));

        char key[16];
        snprintf(key, sizeof(key), "Track%dName", int(i + 1));
        const char *name = config_get_string(c, "AdvOut", key);
        char fallback[16];
        snprintf(fallback, sizeof(fallback), "Track%d", int(i + 1));
        // The recording file carries them as its audio tracks' titles.
        obs_encoder_set_name(aacTrack[i], name && *name ? name : fallback);
    }
    for (size_t i = 0; i < 4; i++) {
        const int64_t track = int64_t(i) + 1;
        if (applyService && track == streamTrackIndex)
            obs_service_apply_encoder_settings(main->GetService(), nullptr, settings[i]);
        obs_encoder_update(aacTrack[i], settings[i]);
        if (track == streamTrackIndex)
            obs_encoder_update(streamAudioEnc, settings[i]);
        if (track == vodTrackIndex)
            obs_encoder_update(streamArchiveEnc, settings[i]);
    }
}

void AdvancedOutput::SetupOutputs()
{
    PreferEncoderFormat({h264Streaming, h264Recording});
    obs_encoder_set_video(h264Streaming, obs_get_video());
    if (h264Recording)
        obs_encoder_set_video(h264Recording, obs_get_video());
    for (auto &enc : aacTrack)
        obs_encoder_set_audio(enc, obs_get_audio());
    obs_encoder_set_audio(streamAudioEnc, obs_get_audio());
    obs_encoder_set_audio(streamArchiveEnc, obs_get_audio());

    SetupStreamPart();
    if (ffmpegOutput)
        SetupFFmpegPart();
    else
        SetupRecordingPart();
}

void AdvancedOutput::SetupStreamPart()
{
    config_t *c = config();
    const bool rescale = config_get_bool(c, "AdvOut", "Rescale");
    const char *rescaleRes = config_get_string(c, "AdvOut", "RescaleRes");
    const bool multitrack = config_get_bool(c, "AdvOut", "Multitrack");
    const int64_t trackIndex = config_get_int(c, "AdvOut", "TrackIndex");
    const int64_t trackCount = config_get_int(c, "AdvOut", "TrackCount");

    unsigned cx = 0, cy = 0;
    if (rescale && rescaleRes && *rescaleRes) {
        rescaleSize(rescaleRes, cx, cy);
    }

    obs_output_set_audio_encoder(streamOutput, streamAudioEnc, 0);
    obs_encoder_set_scaled_size(h264Streaming, cx, cy);
    obs_encoder_set_video(h264Streaming, obs_get_video());
    obs_output_set_video_encoder(streamOutput, h264Streaming);

    if (!multitrack) {
        obs_output_set_audio_encoder(streamOutput, aacTrack[trackMixer(trackIndex)], 0);
    } else {
        for (int64_t i = 0; i < 4; i++) {
            obs_encoder_t *enc = i < trackCount ? aacTrack[i].Get() : nullptr;
            obs_output_set_audio_encoder(streamOutput, enc, size_t(i));
        }
    }

    const char *type = obs_service_get_type(main->GetService());
    if (type && strcmp(type, "rtmp_custom") == 0) {
        OBSDataAutoRelease settings = obs_data_create();
        obs_service_apply_encoder_settings(main->GetService(), settings, nullptr);
        obs_encoder_update(h264Streaming, settings);
    }
}

void AdvancedOutput::SetupRecordingPart()
{
    config_t *c = config();
    const char *path = config_get_string(c, "AdvOut", "RecFilePath");
    const char *mux = config_get_string(c, "AdvOut", "RecMuxerCustom");
    const bool rescale = config_get_bool(c, "AdvOut", "RecRescale");
    const char *rescaleRes = config_get_string(c, "AdvOut", "RecRescaleRes");
    const int64_t tracks = config_get_int(c, "AdvOut", "RecTracks");

    if (useStreamEncoder) {
        obs_output_set_video_encoder(fileOutput, h264Streaming);
    } else {
        unsigned cx = 0, cy = 0;
        if (rescale && rescaleRes && *rescaleRes) {
            rescaleSize(rescaleRes, cx, cy);
        }
        obs_encoder_set_scaled_size(h264Recording, cx, cy);
        obs_encoder_set_video(h264Recording, obs_get_video());
        obs_output_set_video_encoder(fileOutput, h264Recording);
    }

    size_t idx = 0;
    for (int i = 0; i < 4; i++) {
        if (tracks & (1LL << i))
            obs_output_set_audio_encoder(fileOutput, aacTrack[i], idx++);
    }

    OBSDataAutoRelease settings = obs_data_create();
    obs_data_set_string(settings, "path", path ? path : "");
    obs_data_set_string(settings, "muxer_settings", mux ? mux : "");
    obs_output_update(fileOutput, settings);
}

void AdvancedOutput::SetupFFmpegPart()
{
    config_t *c = config();
    auto str = [c](const char *key) {
        const char *v = config_get_string(c, "AdvOut", key);
        return v ? v : "";
    };
    OBSDataAutoRelease settings = obs_data_create();
    obs_data_set_string(settings, "url", str("FFURL"));
    obs_data_set_string(settings, "format_name", str("FFFormat"));
    obs_data_set_string(settings, "format_mime_type", str("FFFormatMimeType"));
    obs_data_set_string(settings, "muxer_settings", str("FFMCustom"));
    obs_data_set_int(settings, "video_bitrate", config_get_int(c, "AdvOut", "FFVBitrate"));
    obs_data_set_string(settings, "video_encoder", str("FFVEncoder"));
    obs_data_set_int(settings, "video_encoder_id", config_get_int(c, "AdvOut", "FFVEncoderId"));
    obs_data_set_string(settings, "video_settings", str("FFVCustom"));
    obs_data_set_int(settings, "audio_bitrate", config_get_int(c, "AdvOut", "FFABitrate"));
    obs_data_set_string(settings, "audio_encoder", str("FFAEncoder"));
    obs_data_set_int(settings, "audio_encoder_id", config_get_int(c, "AdvOut", "FFAEncoderId"));
    obs_data_set_string(settings, "audio_settings", str("FFACustom"));
    if (config_get_bool(c, "AdvOut", "FFRescale")) {
        const char *res = config_get_string(c, "AdvOut", "FFRescaleRes");
        int wh[2] = {};
        if (ParseInts(res, 'x', wh, 2) && wh[0] > 0 && wh[1] > 0) {
            obs_data_set_int(settings, "scale_width", wh[0]);
            obs_data_set_int(settings, "scale_height", wh[1]);
        }
    }
    // FFAudioTrack has no default; a missing or odd value takes the first mixer.
    const int64_t audioTrack = config_get_int(c, "AdvOut", "FFAudioTrack");
    const size_t mixer = audioTrack >= 1 && audioTrack <= MAX_AUDIO_MIXES ? size_t(audioTrack - 1) : 0;
    obs_output_set_mixer(fileOutput, mixer);
    obs_output_set_media(fileOutput, obs_get_video(), obs_get_audio());
    obs_output_update(fileOutput, settings);
}

bool AdvancedOutput::SetupStreaming(obs_service_t *service)
{
    config_t *c = config();
    if (!(useStreamEncoder && (ffmpegOutput || RecordingActive())))
        UpdateStreamSettings();
    UpdateAudioSettings();
    if (!Active())
        SetupOutputs();

    // A non-AAC stream encoder takes the stream's track and its settings.
    OBSDataAutoRelease audioSettings = streamAudioEnc ? obs_encoder_get_settings(streamAudioEnc) : nullptr;
    if (!SetupStreamOutput(service, "adv_stream", trackMixer(config_get_int(c, "AdvOut", "TrackIndex")),
                           audioSettings, streamAudioEnc))
        return false;

    obs_output_set_video_encoder(streamOutput, h264Streaming);
    obs_output_set_audio_encoder(streamOutput, streamAudioEnc, 0);
    return true;
}

void AdvancedOutput::SetupVodTrack(obs_service_t *service)
{
    config_t *c = config();
    bool enable = config_get_bool(c, "AdvOut", "VodTrackEnabled");
    const char *type = obs_service_get_type(service);
    if (enable && !(type && strcmp(type, "rtmp_custom") == 0)) {
        OBSDataAutoRelease settings = obs_service_get_settings(service);
        const char *name = obs_data_get_string(settings, "service");
        enable = name && astrcmpi(name, "Twitch") == 0;
    }
    if (config_get_int(c, "AdvOut", "TrackIndex") == config_get_int(c, "AdvOut", "VodTrackIndex"))
        enable = false;

    if (enable)
        obs_output_set_audio_encoder(streamOutput, streamArchiveEnc, 1);
    else
        DropArchiveTrack("adv_archive_aac");
}

bool AdvancedOutput::StartStreaming(obs_service_t *service)
{
    config_t *c = config();
    blog(LOG_DEBUG, "StartStreaming....");
    obs_output_set_service(streamOutput, service);

    OBSDataAutoRelease settings = obs_data_create();
    const char *bindIp = config_get_string(c, "Output", "BindIP");
    obs_data_set_string(settings, "bind_ip", bindIp ? bindIp : "");
    obs_data_set_bool(settings, "new_socket_loop_enabled", config_get_bool(c, "Output", "NewSocketLoopEnable"));
    obs_data_set_bool(settings, "low_latency_mode_enabled", config_get_bool(c, "Output", "LowLatencyEnable"));
    obs_data_set_bool(settings, "dyn_bitrate", config_get_bool(c, "Output", "DynamicBitrate"));
    obs_output_update(streamOutput, settings);

    ApplyStreamDelayAndReconnect(c);

    SetupVodTrack(service);
    streamState = 1;

    if (obs_output_start(streamOutput)) {
        blog(LOG_DEBUG, "StartStreaming.... done");
        return true;
    }
    MarkStreamStartFailed();
    const char *error = obs_output_get_last_error(streamOutput);
    lastError = error ? error : "";
    const char *type = obs_service_get_output_type(service);
    blog(LOG_WARNING, "Stream output type '%s' failed to start!%s%s", type ? type : "",
         lastError.empty() ? "" : "  Last Error: ", lastError.c_str());
    return false;
}

bool AdvancedOutput::StartRecording()
{
    recordState = 1;
    if (useStreamEncoder) {
        if (!StreamingActive())
            UpdateStreamSettings();
    } else if (!ffmpegOutput) {
        blog(LOG_DEBUG, "----before UpdateRecordingSettings");
        UpdateRecordingSettings();
    }
    UpdateAudioSettings();

    if (!Active())
        SetupOutputs();

    if (!ffmpegOutput || ffmpegRecording) {
        const char *fileName = config_get_string(config(), "AdvOut", "FileName");
        if (!fileName) {
            blog(LOG_ERROR, "not set output file name");
            return false;
        }
        OBSDataAutoRelease settings = obs_data_create();
        if (ffmpegRecording)
            obs_data_set_string(settings, "url", fileName);
        else
            SetRecordingFile(settings, fileName, config_get_string(config(), "AdvOut", "RecMuxerCustom"));
        obs_output_update(fileOutput, settings);
    }
    if (!ffmpegOutput)
        SizeX264Threads(useStreamEncoder ? h264Streaming : h264Recording);

    if (obs_output_start(fileOutput)) {
        blog(LOG_INFO, "obs_output_start success......");
        return true;
    }
    blog(LOG_INFO, "obs_output_start fail......");
    recordState = -4;
    return false;
}

void AdvancedOutput::StopStreaming(bool force)
{
    if (force)
        obs_output_force_stop(streamOutput);
    else
        obs_output_stop(streamOutput);
}

void AdvancedOutput::ForceStopStreaming()
{
    obs_output_force_stop(streamOutput);
}

void AdvancedOutput::StopRecording(bool force)
{
    blog(LOG_DEBUG, " AdvancedOutput::StopRecording");
    recordState = 3;
    // A forced stop still finishes the file, with the packets that have
    // arrived.
    if (force)
        obs_output_force_stop(fileOutput);
    else
        obs_output_stop(fileOutput);
}

} // namespace

BasicOutputHandler *CreateAdvancedOutputHandler(OBSBasic *main)
{
    try {
        return new AdvancedOutput(main);
    } catch (const std::exception &e) {
        blog(LOG_ERROR, "%s", e.what());
        return nullptr;
    }
}
