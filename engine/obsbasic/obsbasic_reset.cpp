// Turning the configuration into libobs video, audio and outputs.
#include "obsbasic/obsbasic.h"

#include "canvasactivity.h"
#include "obsapp.h"
#include "outputs/basicoutputhandler.h"
#include "videoconversion.h"

#include <util/profiler.hpp>

#include <algorithm>
#include <chrono>
#include <cstring>

void OBSBasic::VideoInfoFromConfig(obs_video_info &ovi)
{
    config_t *c = basicConfig;

    const uint64_t fpsType = config_get_uint(c, "Video", "FPSType");
    if (fpsType == 2)
        GetFPSFraction(ovi.fps_num, ovi.fps_den);
    else if (fpsType == 1)
        GetFPSInteger(ovi.fps_num, ovi.fps_den);
    else
        GetFPSCommon(ovi.fps_num, ovi.fps_den);

    ovi.graphics_module = OBSApp::getInstance()->GetRenderModule();
    ovi.base_width = uint32_t(config_get_uint(c, "Video", "BaseCX"));
    ovi.base_height = uint32_t(config_get_uint(c, "Video", "BaseCY"));
    ovi.output_width = uint32_t(config_get_uint(c, "Video", "OutputCX"));
    ovi.output_height = uint32_t(config_get_uint(c, "Video", "OutputCY"));

    const char *format = config_get_string(c, "Video", "ColorFormat");
    if (format && astrcmpi(format, "I420") == 0)
        ovi.output_format = VIDEO_FORMAT_I420;
    else if (format && astrcmpi(format, "NV12") == 0)
        ovi.output_format = VIDEO_FORMAT_NV12;
    else if (format && astrcmpi(format, "I444") == 0)
        ovi.output_format = VIDEO_FORMAT_I444;
    else
        ovi.output_format = VIDEO_FORMAT_RGBA;

    ovi.adapter = 0;
    encoderFormat = VideoConversion::apply(ovi, cpuConversion && !rawVideoRecording);

    const char *space = config_get_string(c, "Video", "ColorSpace");
    ovi.colorspace = space && astrcmpi(space, "601") == 0 ? VIDEO_CS_601 : VIDEO_CS_709;
    const char *range = config_get_string(c, "Video", "ColorRange");
    ovi.range = range && astrcmpi(range, "Full") == 0 ? VIDEO_RANGE_FULL : VIDEO_RANGE_PARTIAL;
    const char *scale = config_get_string(c, "Video", "ScaleType");
    if (scale && astrcmpi(scale, "bilinear") == 0)
        ovi.scale_type = OBS_SCALE_BILINEAR;
    else if (scale && astrcmpi(scale, "lanczos") == 0)
        ovi.scale_type = OBS_SCALE_LANCZOS;
    else
        ovi.scale_type = OBS_SCALE_BICUBIC;

    if (ovi.base_width == 0 || ovi.base_height == 0) {
        ovi.base_width = 1920;
        ovi.base_height = 1080;
        config_set_uint(c, "Video", "BaseCX", 1920);
        config_set_uint(c, "Video", "BaseCY", 1080);
    }
    if (ovi.output_width == 0 || ovi.output_height == 0) {
        ovi.output_width = ovi.base_width;
        ovi.output_height = ovi.base_height;
        config_set_uint(c, "Video", "OutputCX", ovi.base_width);
        config_set_uint(c, "Video", "OutputCY", ovi.base_height);
    }
}

int OBSBasic::ResetVideo()
{
    blog(LOG_DEBUG, "======ResetVideo======");
    struct obs_video_info ovi = {};
    VideoInfoFromConfig(ovi);
    canvasCX = ovi.base_width;
    canvasCY = ovi.base_height;
    CanvasActivity::shrink(ovi, canvasActivity ? canvasActivity->canvas() : CanvasActivity::Canvas::Full);
    blog(LOG_DEBUG, "compatibility:%s", config_get_bool(basicConfig, "General", "compatibility") ? "True" : "False");
    // The program and the monitor switch ask for the settings that run
    // already several times at start-up; each reset costs tens of
    // milliseconds on a software renderer and changes nothing.
    if (VideoMatchesConfig()) {
        blog(LOG_DEBUG, "======ResetVideo skipped: the video runs so already======");
        return OBS_VIDEO_SUCCESS;
    }

    // No Direct3D here: an empty module name is refused before libobs, which
    // would crash loading it.
    const int ret = *ovi.graphics_module ? obs_reset_video(&ovi) : OBS_VIDEO_MODULE_NOT_FOUND;
    blog(LOG_DEBUG, "======ResetVideo ret:%d======", ret);
    return ret;
}

bool OBSBasic::VideoMatchesConfig()
{
    struct obs_video_info wanted = {};
    struct obs_video_info running = {};
    VideoInfoFromConfig(wanted);
    CanvasActivity::shrink(wanted, canvasActivity ? canvasActivity->canvas() : CanvasActivity::Canvas::Full);
    if (!obs_get_video_info(&running))
        return false;
    return running.fps_num == wanted.fps_num && running.fps_den == wanted.fps_den &&
           running.base_width == wanted.base_width && running.base_height == wanted.base_height &&
           running.output_width == wanted.output_width && running.output_height == wanted.output_height &&
           running.output_format == wanted.output_format && running.gpu_conversion == wanted.gpu_conversion &&
           running.colorspace == wanted.colorspace && running.range == wanted.range &&
           running.scale_type == wanted.scale_type && running.adapter == wanted.adapter &&
           running.graphics_module && wanted.graphics_module &&
           strcmp(running.graphics_module, wanted.graphics_module) == 0;
}

bool OBSBasic::ApplyCanvas()
{
    if (VideoMatchesConfig())
        return true;
    if (obs_video_active())
        return false;
    return ResetVideo() == OBS_VIDEO_SUCCESS;
}

bool OBSBasic::RunsRestingCanvas() const
{
    struct obs_video_info running = {};
    return obs_get_video_info(&running) && running.base_width == CanvasActivity::kSmallWidth &&
           running.base_height == CanvasActivity::kSmallHeight &&
           (canvasCX != CanvasActivity::kSmallWidth || canvasCY != CanvasActivity::kSmallHeight);
}

void OBSBasic::GetCanvasSize(uint32_t &cx, uint32_t &cy) const
{
    cx = canvasCX;
    cy = canvasCY;
}

bool OBSBasic::AudioMatchesConfig()
{
    struct obs_audio_info wanted = {};
    struct obs_audio_info running = {};
    AudioInfoFromConfig(wanted);
    return obs_get_audio_info(&running) && running.samples_per_sec == wanted.samples_per_sec &&
           running.speakers == wanted.speakers;
}

void OBSBasic::AudioInfoFromConfig(obs_audio_info &ai)
{
    ai.samples_per_sec = uint32_t(config_get_uint(basicConfig, "Audio", "SampleRate"));

    const char *channels = config_get_string(basicConfig, "Audio", "ChannelSetup");
    ai.speakers = SPEAKERS_STEREO;
    if (channels) {
        if (strcmp(channels, "Mono") == 0)
            ai.speakers = SPEAKERS_MONO;
        else if (strcmp(channels, "2.1") == 0)
            ai.speakers = SPEAKERS_2POINT1;
        else if (strcmp(channels, "4.0") == 0)
            ai.speakers = SPEAKERS_4POINT0;
        else if (strcmp(channels, "4.1") == 0)
            ai.speakers = SPEAKERS_4POINT1;
        else if (strcmp(channels, "5.1") == 0)
            ai.speakers = SPEAKERS_5POINT1;
        else if (strcmp(channels, "7.1") == 0)
            ai.speakers = SPEAKERS_7POINT1;
    }
}

bool OBSBasic::ResetAudio()
{
    ProfileScope("OBSBasic::ResetAudio");
    struct obs_audio_info ai = {};
    AudioInfoFromConfig(ai);
    return obs_reset_audio(&ai);
}

void OBSBasic::ResetAudioDevice(const char *sourceId, const char *deviceId, const char *deviceDesc, int channel)
{
    blog(LOG_DEBUG, "ResetAudioDevice channelId:%d", channel);
    OBSSourceAutoRelease current = obs_get_output_source(channel);
    if (current) {
        OBSDataAutoRelease settings = obs_source_get_settings(current);
        const char *currentId = obs_data_get_string(settings, "device_id");
        if (currentId && strcmp(currentId, deviceId) == 0)
            return;
    }
    obs_set_output_source(channel, nullptr);
    if (strcmp(deviceId, "disabled") == 0)
        return;

    OBSDataAutoRelease settings = obs_data_create();
    obs_data_set_string(settings, "device_id", deviceId);
    OBSSourceAutoRelease source = obs_source_create(sourceId, deviceDesc, settings, nullptr);
    if (source)
        obs_set_output_source(channel, source);
}

void OBSBasic::ResetOutputs()
{
    blog(LOG_DEBUG, "***OBSBasic::ResetOutputs");
    outputsRebuilding = true;

    const char *mode = config_get_string(basicConfig, "Output", "Mode");
    const bool advanced = !mode || astrcmpi(mode, "Advanced") == 0;

    {
        std::lock_guard<std::mutex> lock(handlerLock);
        if (outputHandler && outputHandler->Active()) {
            outputHandler->Update();
            outputsRebuilding = false;
            return;
        }
    }

    // The old handler goes before the new one is made: both would claim the
    // same encoder and output names otherwise.
    std::unique_ptr<BasicOutputHandler> old;
    {
        std::lock_guard<std::mutex> lock(handlerLock);
        old = std::move(outputHandler);
    }
    RetireHandler(std::move(old));
    std::unique_ptr<BasicOutputHandler> created(advanced ? CreateAdvancedOutputHandler(this)
                                                         : CreateSimpleOutputHandler(this));
    {
        std::lock_guard<std::mutex> lock(handlerLock);
        outputHandler = std::move(created);
    }
    outputsRebuilding = false;
}

void OBSBasic::RetireHandler(std::unique_ptr<BasicOutputHandler> old)
{
    // Right after a stop report libobs may still be ending its own outputs
    // (the stream's, the FFmpeg output's; the recording file output reports
    // only once ended).
    constexpr std::chrono::milliseconds kEndWait(10000);
    endingHandlers.erase(std::remove_if(endingHandlers.begin(), endingHandlers.end(),
                                        [](const std::unique_ptr<BasicOutputHandler> &h) {
                                            return h->WaitUntilEnded(std::chrono::milliseconds(0));
                                        }),
                         endingHandlers.end());
    if (!old)
        return;
    // Outputs still running (at shut-down) are stopped by their destruction
    // as always; only those whose stop was reported are waited for.
    if (old->Active() || old->WaitUntilEnded(kEndWait))
        return;
    blog(LOG_WARNING, "OBSBasic::RetireHandler: libobs has not ended the previous outputs within %lld ms; "
                      "they are kept until it has",
         static_cast<long long>(kEndWait.count()));
    endingHandlers.push_back(std::move(old));
}

obs_service_t *OBSBasic::GetService()
{
    if (!service) {
        OBSServiceAutoRelease created = obs_service_create("rtmp_common", nullptr, nullptr, nullptr);
        service = created.Get();
    }
    return service;
}
