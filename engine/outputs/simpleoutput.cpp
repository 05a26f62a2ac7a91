// The output handler of the simple mode: settings from section
// SimpleOutput, recording encoders chosen from a quality name.
#include "outputs/basicoutputhandler.h"

#include "encoders.h"
#include "obsbasic/obsbasic.h"
#include "outputs/fileoutput.h"

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

class SimpleOutput : public BasicOutputHandler
{
public:
    explicit SimpleOutput(OBSBasic *main);
    ~SimpleOutput() override;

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

    int GetAudioBitrate() const;

private:
    void LoadRecordingPreset();
    void LoadRecordingPreset_h264(const char *encoder);
    void UpdateRecordingSettings();
    int CalcCRF(int crf) const;
    void SetupOutputs();
    void SetupVodTrack(obs_service_t *service);
    config_t *config() const { return main->Config(); }

    OBSEncoder h264Streaming;
    OBSEncoder aacStreaming;
    OBSEncoder aacArchive;
    OBSEncoder h264Recording;
    OBSEncoder aacRecording;
    std::string aacStreamEncID;
    std::string aacArchiveEncID;
    std::string aacRecEncID;
    std::string videoEncoder;
    std::string videoQuality;
    bool usingRecordingPreset = false;
    bool ffmpegOutput = false;
    bool lowCPUx264 = false;
};

std::string textOf(const char *value)
{
    return value ? value : "";
}

SimpleOutput::SimpleOutput(OBSBasic *main_) : BasicOutputHandler(main_)
{
    config_t *c = config();
    OBSOutputAutoRelease stream = obs_output_create("rtmp_output", "simple_stream", nullptr, nullptr);
    streamOutput = stream.Get();
    if (!streamOutput)
        throw std::runtime_error("Failed to create stream output (simple output)");

    const std::string encoder = textOf(config_get_string(c, "SimpleOutput", "StreamEncoder"));
    const char *type = encoder == "qsv" ? "obs_qsv11" : encoder == "nvenc" ? "ffmpeg_nvenc" : "obs_x264";
    OBSEncoderAutoRelease video = CreateVideoEncoder(type, "simple_h264_stream", nullptr);
    h264Streaming = video.Get();
    if (!h264Streaming)
        throw std::runtime_error("Failed to create h264 streaming encoder (simple output)");

    if (!CreateAACEncoder(aacStreaming, aacStreamEncID, GetAudioBitrate(), "simple_aac", 0))
        throw std::runtime_error("Failed to create aac streaming encoder (simple output)");
    if (!CreateAACEncoder(aacArchive, aacArchiveEncID, GetAudioBitrate(), "simple_archive_aac", 1))
        throw std::runtime_error("Failed to create aac arhive encoder (simple output)");

    ConnectStreamSignals();
    LoadRecordingPreset();

    if (!ffmpegOutput) {
        OBSOutputAutoRelease file = obs_output_create(FileOutputId, "simple_file_output", nullptr, nullptr);
        fileOutput = file.Get();
        if (!fileOutput)
            throw std::runtime_error("Failed to create recording output (simple output)");
    }
    ConnectRecordingSignals();
}

SimpleOutput::~SimpleOutput()
{
    h264Streaming = nullptr;
    aacStreaming = nullptr;
    aacArchive = nullptr;
    h264Recording = nullptr;
    aacRecording = nullptr;
}

int SimpleOutput::GetAudioBitrate() const
{
    return FindClosestAvailableAACBitrate(int(config_get_uint(config(), "SimpleOutput", "ABitrate")));
}

void SimpleOutput::LoadRecordingPreset_h264(const char *encoderId)
{
    OBSEncoderAutoRelease enc = CreateVideoEncoder(encoderId, "simple_h264_recording", nullptr);
    h264Recording = enc.Get();
    if (!h264Recording)
        throw std::runtime_error("Failed to create h264 recording encoder (simple output)");
}

void SimpleOutput::LoadRecordingPreset()
{
    config_t *c = config();
    videoQuality = textOf(config_get_string(c, "SimpleOutput", "RecQuality"));
    videoEncoder = textOf(config_get_string(c, "SimpleOutput", "RecEncoder"));
    ffmpegOutput = false;

    if (videoQuality == "Stream") {
        h264Recording = h264Streaming;
        aacRecording = aacStreaming;
        usingRecordingPreset = false;
        return;
    }
    if (videoQuality == "Lossless") {
        OBSOutputAutoRelease out = obs_output_create("ffmpeg_output", "simple_ffmpeg_output", nullptr, nullptr);
        fileOutput = out.Get();
        if (!fileOutput)
            throw std::runtime_error("Failed to create recording FFmpeg output (simple output)");
        OBSDataAutoRelease settings = obs_data_create();
        obs_data_set_string(settings, "format_name", "avi");
        obs_data_set_string(settings, "video_encoder", "utvideo");
        obs_data_set_string(settings, "audio_encoder", "pcm_s16le");
        obs_output_update(fileOutput, settings);
        usingRecordingPreset = true;
        ffmpegOutput = true;
        return;
    }

    lowCPUx264 = false;
    // The key has no default; an absent name takes x264, which every build
    // has, rather than leave the preset without a video encoder.
    if (videoEncoder == "x264" || videoEncoder.empty()) {
        LoadRecordingPreset_h264("obs_x264");
    } else if (videoEncoder == "x264_lowcpu") {
        LoadRecordingPreset_h264("obs_x264");
        lowCPUx264 = true;
    } else if (videoEncoder == "qsv") {
        LoadRecordingPreset_h264("obs_qsv11");
    } else if (videoEncoder == "nvenc") {
        LoadRecordingPreset_h264("ffmpeg_nvenc");
    }
    usingRecordingPreset = true;
    if (!CreateAACEncoder(aacRecording, aacRecEncID, 192, "simple_aac_recording", 0))
        throw std::runtime_error("Failed to create aac recording encoder (simple output)");
}

void SimpleOutput::Update()
{
    config_t *c = config();
    OBSDataAutoRelease video = obs_data_create();
    OBSDataAutoRelease audio = obs_data_create();

    const int videoBitrate = int(config_get_uint(c, "SimpleOutput", "VBitrate"));
    const int audioBitrate = GetAudioBitrate();
    const bool advanced = config_get_bool(c, "SimpleOutput", "UseAdvanced");
    const bool enforceBitrate = config_get_bool(c, "SimpleOutput", "EnforceBitrate");
    const std::string encoder = textOf(config_get_string(c, "SimpleOutput", "StreamEncoder"));

    obs_data_set_string(video, "rate_control", "CBR");
    obs_data_set_int(video, "bitrate", videoBitrate);
    if (advanced) {
        const char *presetKey = encoder == "qsv" ? "QSVPreset" : encoder == "nvenc" ? "NVENCPreset" : "Preset";
        obs_data_set_string(video, "preset", textOf(config_get_string(c, "SimpleOutput", presetKey)).c_str());
        obs_data_set_string(video, "x264opts", textOf(config_get_string(c, "SimpleOutput", "x264Settings")).c_str());
    }
    obs_data_set_string(audio, "rate_control", "CBR");
    obs_data_set_int(audio, "bitrate", audioBitrate);

    obs_service_apply_encoder_settings(main->GetService(), video, audio);
    if (advanced && !enforceBitrate) {
        obs_data_set_int(video, "bitrate", videoBitrate);
        obs_data_set_int(audio, "bitrate", audioBitrate);
    }

    obs_encoder_update(h264Streaming, video);
    obs_encoder_update(aacStreaming, audio);
}

int SimpleOutput::CalcCRF(int crf) const
{
    const int cx = int(config_get_uint(config(), "Video", "OutputCX"));
    const int cy = int(config_get_uint(config(), "Video", "OutputCY"));
    const double fCX = double(cx);
    const double fCY = double(cy);
    if (lowCPUx264)
        crf -= 2;
    double diagonal = std::sqrt(fCX * fCX + fCY * fCY);
    if (diagonal > 2000.0)
        diagonal = 2000.0;
    crf -= int((1.0 - diagonal / 2000.0) * 10.0);
    return crf;
}

void SimpleOutput::UpdateRecordingSettings()
{
    const int crf = CalcCRF(videoQuality == "HQ" ? 16 : 23);
    OBSDataAutoRelease settings = obs_data_create();
    if (videoEncoder.compare(0, 4, "x264") == 0) {
        obs_data_set_int(settings, "crf", crf);
        obs_data_set_bool(settings, "use_bufsize", true);
        obs_data_set_string(settings, "rate_control", "CRF");
        obs_data_set_string(settings, "profile", "high");
        obs_data_set_string(settings, "preset", lowCPUx264 ? "ultrafast" : "veryfast");
    } else if (videoEncoder == "qsv") {
        obs_data_set_string(settings, "profile", "high");
        bool icq = false;
        if (obs_properties_t *props = obs_encoder_properties(h264Recording)) {
            obs_property_t *rc = obs_properties_get(props, "rate_control");
            const size_t count = rc ? obs_property_list_item_count(rc) : 0;
            for (size_t i = 0; i < count; i++) {
                const char *v = obs_property_list_item_string(rc, i);
                if (v && strcmp(v, "ICQ") == 0)
                    icq = true;
            }
            obs_properties_destroy(props);
        }
        if (icq) {
            obs_data_set_string(settings, "rate_control", "ICQ");
            obs_data_set_int(settings, "icq_quality", crf);
        } else {
            obs_data_set_string(settings, "rate_control", "CQP");
            obs_data_set_int(settings, "qpi", crf);
            obs_data_set_int(settings, "qpp", crf);
            obs_data_set_int(settings, "qpb", crf);
        }
    } else if (videoEncoder == "nvenc") {
        obs_data_set_string(settings, "rate_control", "CQP");
        obs_data_set_string(settings, "profile", "high");
        obs_data_set_string(settings, "preset", "hq");
        obs_data_set_int(settings, "cqp", crf);
    } else {
        return;
    }
    obs_encoder_update(h264Recording, settings);
}

void SimpleOutput::SetupOutputs()
{
    Update();
    PreferEncoderFormat({h264Streaming, h264Recording});
    obs_encoder_set_video(h264Streaming, obs_get_video());
    obs_encoder_set_audio(aacStreaming, obs_get_audio());
    if (usingRecordingPreset) {
        if (ffmpegOutput) {
            obs_output_set_media(fileOutput, obs_get_video(), obs_get_audio());
            // Without a mixer the lossless file would carry no sound; it
            // takes the first one, as the other presets' audio does.
            obs_output_set_mixer(fileOutput, 0);
        } else {
            obs_encoder_set_video(h264Recording, obs_get_video());
            obs_encoder_set_audio(aacRecording, obs_get_audio());
        }
    }
}

bool SimpleOutput::SetupStreaming(obs_service_t *service)
{
    if (!Active())
        SetupOutputs();

    // A non-AAC stream encoder takes the first mixer at the simple bitrate.
    OBSDataAutoRelease audioSettings = obs_data_create();
    obs_data_set_int(audioSettings, "bitrate", GetAudioBitrate());
    if (!SetupStreamOutput(service, "simple_stream", 0, audioSettings, aacStreaming))
        return false;

    obs_output_set_video_encoder(streamOutput, h264Streaming);
    obs_output_set_audio_encoder(streamOutput, aacStreaming, 0);
    obs_output_set_service(streamOutput, service);
    return true;
}

void SimpleOutput::SetupVodTrack(obs_service_t *service)
{
    config_t *c = config();
    const bool vodEnabled = config_get_bool(c, "SimpleOutput", "VodTrackEnabled");
    const char *type = obs_service_get_type(service);
    bool enable;
    if (type && strcmp(type, "rtmp_custom") == 0) {
        enable = vodEnabled;
    } else {
        OBSDataAutoRelease settings = obs_service_get_settings(service);
        const char *name = obs_data_get_string(settings, "service");
        enable = config_get_bool(c, "SimpleOutput", "UseAdvanced") && vodEnabled && name &&
                 astrcmpi(name, "Twitch") == 0;
    }
    if (enable)
        obs_output_set_audio_encoder(streamOutput, aacArchive, 1);
    else
        DropArchiveTrack("simple_archive_aac");
}

bool SimpleOutput::StartStreaming(obs_service_t *service)
{
    config_t *c = config();
    if (!Active())
        SetupOutputs();
    obs_output_set_video_encoder(streamOutput, h264Streaming);
    obs_output_set_audio_encoder(streamOutput, aacStreaming, 0);
    obs_output_set_service(streamOutput, service);

    ApplyStreamDelayAndReconnect(c);

    streamState = 1;
    SetupVodTrack(service);
    if (obs_output_start(streamOutput))
        return true;
    blog(LOG_DEBUG, "obs_output_start error");
    MarkStreamStartFailed();
    return false;
}

bool SimpleOutput::StartRecording()
{
    config_t *c = config();
    blog(LOG_DEBUG, "StartRecording");
    recordState = 1;
    if (usingRecordingPreset) {
        if (!ffmpegOutput)
            UpdateRecordingSettings();
    } else if (!StreamingActive()) {
        Update();
    }
    if (!Active())
        SetupOutputs();

    const char *fileName = config_get_string(c, "SimpleOutput", "FileName");
    const char *mux = config_get_string(c, "SimpleOutput", "MuxerCustom");
    if (!fileName) {
        blog(LOG_ERROR, "not set output file name");
        return false;
    }

    SetupOutputs();
    if (!ffmpegOutput) {
        obs_output_set_video_encoder(fileOutput, h264Recording);
        obs_output_set_audio_encoder(fileOutput, aacRecording, 0);
    }
    OBSDataAutoRelease settings = obs_data_create();
    if (ffmpegOutput) {
        obs_data_set_string(settings, "url", fileName);
        obs_data_set_string(settings, "muxer_settings", mux ? mux : "");
    } else {
        SetRecordingFile(settings, fileName, mux);
        SizeX264Threads(h264Recording);
    }
    obs_output_update(fileOutput, settings);

    if (obs_output_start(fileOutput))
        return true;
    recordState = -4;
    const char *error = obs_output_get_last_error(fileOutput);
    blog(LOG_INFO, "%s", error && *error ? error : "Output.StartFailedGeneric");
    return false;
}

void SimpleOutput::StopStreaming(bool force)
{
    if (force)
        obs_output_force_stop(streamOutput);
    else
        obs_output_stop(streamOutput);
}

void SimpleOutput::ForceStopStreaming()
{
    obs_output_force_stop(streamOutput);
}

// The simple handler always stops normally: every packet up to the stop goes
// into the file.
void SimpleOutput::StopRecording(bool)
{
    obs_output_stop(fileOutput);
}

} // namespace

BasicOutputHandler *CreateSimpleOutputHandler(OBSBasic *main)
{
    try {
        return new SimpleOutput(main);
    } catch (const std::exception &e) {
        blog(LOG_ERROR, "%s", e.what());
        return nullptr;
    }
}
