// Recording and streaming control, and the state codes the application polls.
#include "obsbasic/obsbasic.h"

#include "canvasactivity.h"
#include "outputs/basicoutputhandler.h"

#include <util/profiler.hpp>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {
// Runs a deferred reset when its flag is set and clears the flag, whatever
// the reset answered.
template <typename Reset>
void applyPending(bool &pending, Reset reset)
{
    if (!pending)
        return;
    reset();
    pending = false;
}
} // namespace

// The program sends its frame rate, sample rate and size before every take,
// changed or not. Setting libobs up anew with what it already runs would only
// cost the take its start: a new audio clock fills its buffer again while the
// first video waits for the first sound (about 200 ms of picture never reached
// the file), and new video restarts the graphics thread.
void OBSBasic::ApplyPendingAudio()
{
    applyPending(audioResetPending, [this] {
        if (AudioMatchesConfig())
            blog(LOG_DEBUG, "OBSBasic: the audio runs as configured already, not reset");
        else
            ResetAudio();
    });
}

void OBSBasic::ApplyPendingVideo()
{
    // Whatever differs from the configuration is set up, pending or not: the
    // conversion road follows the recording output (rawVideoRecording) and
    // the canvas the parked state (CanvasActivity) without a flag of their own.
    const bool pending = videoResetPending;
    videoResetPending = false;
    if (!VideoMatchesConfig())
        ResetVideo();
    else if (pending)
        blog(LOG_DEBUG, "OBSBasic: the video runs as configured already, not reset");
}

void OBSBasic::PrepareRecording()
{
    // The video set up anew and its first frames take a good part of a
    // start; StartRecording's own wake then waits only for what is left.
    // The canvas parks again if no start follows.
    if (!recordingStarted)
        canvasActivity->wake(false);
}

void OBSBasic::StartRecording()
{
    if (recordingStarted)
        return;
    ApplyPendingAudio();
    applyPending(outputsResetPending, [this] { ResetOutputs(); });
    // Its encoders and outputs take the video anew at their start. The full
    // canvas comes back with the scene, set up with what is pending.
    rawVideoRecording = outputHandler && outputHandler->RecordsRawVideo();
    // Without a handler (its construction failed) nothing can start; the
    // record state stays readable as -1.
    if (!outputHandler) {
        blog(LOG_WARNING, "OBSBasic::StartRecording: no output handler, nothing started");
    } else {
        // No recording is started, so an active output is the previous one
        // still finishing its file after a forced stop (which returns before
        // that): its end comes within moments. One that does not end refuses
        // this start (the caller reads the refusal as for any other); the
        // take counts as not started, so its stop returns at once.
        if (!outputHandler->WaitUntilEnded(std::chrono::seconds(10), true)) {
            blog(LOG_WARNING, "OBSBasic::StartRecording: the previous recording is still stopping");
            outputHandler->recordState = -4;
            return;
        }
        // From here on a stop report belongs to this take; a stop asked for
        // after the output already ended (a failed write) returns at once
        // instead of waiting for a report that came before.
        {
            std::lock_guard<std::mutex> lock(stopLock);
            stopReported = false;
        }
        // The full canvas comes back with the scene, set up with whatever
        // is pending, once no earlier output holds the video.
        canvasActivity->wake(true);
        ApplyPendingVideo();
        if (RunsRestingCanvas()) {
            blog(LOG_WARNING, "OBSBasic::StartRecording: the video could not be set up for the take");
            outputHandler->recordState = -4;
            return;
        }
        outputHandler->StartRecording();
    }
    recordingStarted = true;
    recordingStopping = false;
}

namespace {
// A time limit in milliseconds from the environment variable name when that
// is set (tests shorten them), else fallback.
std::chrono::milliseconds LimitFromEnvironment(const char *name, std::chrono::milliseconds fallback)
{
    if (const char *text = getenv(name)) {
        char *end = nullptr;
        const long long ms = strtoll(text, &end, 10);
        if (end != text && ms > 0)
            return std::chrono::milliseconds(ms);
    }
    return fallback;
}

// How long a blocking stop waits for libobs: 180 s, or KESTREL_STOP_TIMEOUT_MS.
// The application offers its own forced stop after 60 s, well before.
std::chrono::milliseconds StopWaitLimit()
{
    return LimitFromEnvironment("KESTREL_STOP_TIMEOUT_MS", std::chrono::seconds(180));
}

} // namespace

bool OBSBasic::WaitForStopReport()
{
    std::unique_lock<std::mutex> lock(stopLock);
    return stopCondition.wait_for(lock, StopWaitLimit(), [this] { return stopReported; });
}

void OBSBasic::StopRecording()
{
    blog(LOG_DEBUG, "recordingStopping is :%d", recordingStopping.load() ? 1 : 0);
    if (!recordingStarted)
        return;
    if (outputHandler && outputHandler->RecordingActive()) {
        outputHandler->StopRecording(recordingStopping);
        // The file output reports once the file is complete and libobs has
        // ended it, so the caller may change the video or the outputs next.
        if (!WaitForStopReport()) {
            // Only a write that never returns (a disk that hangs) keeps the
            // report away: the caller's thread is not kept forever.
            blog(LOG_WARNING, "OBSBasic::StopRecording: no stop reported within %lld ms, forcing it",
                 static_cast<long long>(StopWaitLimit().count()));
            if (outputHandler && outputHandler->RecordingActive())
                outputHandler->StopRecording(true);
        }
    } else {
        blog(LOG_INFO, "[OBSAPI] StopRecording: not start");
    }
    recordingStarted = false;
}

void OBSBasic::StopRecording(bool force)
{
    if (!recordingStarted)
        return;
    if (outputHandler && outputHandler->RecordingActive())
        outputHandler->StopRecording(force);
    else
        blog(LOG_INFO, "[OBSAPI] StopRecording: not start");
    {
        std::lock_guard<std::mutex> lock(stopLock);
        stopReported = true;
        stopCondition.notify_all();
    }
    recordingStarted = false;
}

void OBSBasic::NotifyRecordingStopped()
{
    std::lock_guard<std::mutex> lock(stopLock);
    stopReported = true;
    stopCondition.notify_all();
}

void OBSBasic::RecordStopping()
{
    recordingStopping = true;
    blog(LOG_DEBUG, "***OBSBasic::RecordStopping done");
}

void OBSBasic::StreamStopping()
{
    streamingStopping = true;
}

void OBSBasic::StreamingStop(int)
{
    streamingStopping = false;
}

void OBSBasic::PauseRecording()
{
    if (!outputHandler || !outputHandler->fileOutput) {
        blog(LOG_WARNING, "OBSBasic::PauseRecording: no recording output");
        return;
    }
    obs_output_t *output = outputHandler->fileOutput;
    if (obs_output_paused(output))
        return;
    obs_output_pause(output, true);
}

void OBSBasic::UnpauseRecording()
{
    if (!outputHandler || !outputHandler->fileOutput) {
        blog(LOG_WARNING, "OBSBasic::UnpauseRecording: no recording output");
        return;
    }
    obs_output_t *output = outputHandler->fileOutput;
    if (!obs_output_paused(output))
        return;
    obs_output_pause(output, false);
}

int OBSBasic::GetRecordState()
{
    if (outputsRebuilding)
        return -1;
    std::lock_guard<std::mutex> lock(handlerLock);
    return outputHandler ? outputHandler->recordState.load() : -1;
}

int OBSBasic::GetStreamState()
{
    if (outputsRebuilding)
        return -1;
    std::lock_guard<std::mutex> lock(handlerLock);
    return outputHandler ? outputHandler->streamState.exchange(-1) : handlerlessStreamState.exchange(-1);
}

void OBSBasic::SetServerURL(const char *url)
{
    if (!serviceSettings)
        return;
    obs_data_set_string(serviceSettings, "server", url);
    serviceResetPending = true;
}

void OBSBasic::SetServerKey(const char *key)
{
    if (!serviceSettings)
        return;
    obs_data_set_string(serviceSettings, "key", key);
    serviceResetPending = true;
}

void OBSBasic::SetUseAuth(bool useAuth)
{
    if (!serviceSettings)
        return;
    obs_data_set_bool(serviceSettings, "use_auth", useAuth);
    serviceResetPending = true;
}

void OBSBasic::SetUserName(const char *name)
{
    if (!serviceSettings)
        return;
    obs_data_set_string(serviceSettings, "username", name);
    serviceResetPending = true;
}

void OBSBasic::SetPasswd(const char *password)
{
    if (!serviceSettings)
        return;
    obs_data_set_string(serviceSettings, "password", password);
    serviceResetPending = true;
}

void OBSBasic::SetService(obs_service_t *newService)
{
    if (newService)
        service = newService;
}

void OBSBasic::ResetService()
{
    ProfileScope("OBSBasic::ResetService");
    OBSServiceAutoRelease created = obs_service_create("rtmp_common", "default_service", serviceSettings, nullptr);
    if (created)
        service = created.Get();
}

bool OBSBasic::ConfigStreamSettings(const char *server, const char *key, bool useAuth, const char *username,
                                    const char *password)
{
    if (outputHandler && !WaitForEndedStream()) {
        blog(LOG_ERROR, "can not config service on streaming");
        return false;
    }
    if (!server) {
        blog(LOG_ERROR, "url can not be null");
        return false;
    }
    if (useAuth && (!username || !password)) {
        blog(LOG_ERROR, "username or passwd can not be null");
        return false;
    }
    if (!service) {
        OBSServiceAutoRelease created = obs_service_create("rtmp_common", nullptr, nullptr, nullptr);
        service = created.Get();
    }
    OBSDataAutoRelease hotkeys = obs_hotkeys_save_service(service);

    OBSDataAutoRelease settings = obs_data_create();
    serviceSettings = settings.Get();
    obs_data_set_bool(serviceSettings, "bwtest", false);
    SetServerURL(server);
    SetServerKey(key ? key : "");
    SetUseAuth(useAuth);
    if (useAuth) {
        SetUserName(username);
        SetPasswd(password);
    }

    OBSServiceAutoRelease custom = obs_service_create("rtmp_custom", "default_service", serviceSettings, hotkeys);
    if (!custom)
        return false;
    service = custom.Get();
    return true;
}

bool OBSBasic::WaitForEndedStream()
{
    // After its "stop" report libobs still ends the output's data capture
    // (longer after a broken connection's retries); until then the output
    // counts as active and would refuse a new configuration or start.
    for (int i = 0; i < 500 && outputHandler->StreamingActive() && !outputHandler->streamingActive; i++)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !outputHandler->StreamingActive();
}

void OBSBasic::StartStreaming()
{
    blog(LOG_DEBUG, "OBSBasic::StartStreaming...");
    ApplyPendingVideo();
    applyPending(outputsResetPending, [this] { ResetOutputs(); });
    applyPending(serviceResetPending, [this] { ResetService(); });
    if (!outputHandler) {
        blog(LOG_WARNING, "OBSBasic::StartStreaming: no output handler, nothing started");
        handlerlessStreamState = StreamStateFromStopCode(OBS_OUTPUT_CONNECT_FAILED);
        return;
    }
    if (WaitForEndedStream()) {
        if (!outputHandler->SetupStreaming(GetService())) {
            blog(LOG_DEBUG, "!outputHandler->SetupStreaming");
            // Reported as a failed connection: without a state change the
            // application would wait for a connection that never comes.
            outputHandler->streamState = StreamStateFromStopCode(OBS_OUTPUT_CONNECT_FAILED);
            return;
        }
        canvasActivity->wake(true);
        if (RunsRestingCanvas()) {
            blog(LOG_WARNING, "OBSBasic::StartStreaming: the video could not be set up for the stream");
            outputHandler->streamState = StreamStateFromStopCode(OBS_OUTPUT_ERROR);
            return;
        }
        outputHandler->StartStreaming(GetService());
    }
    outputsResetPending = true;
    blog(LOG_DEBUG, "OBSBasic::StartStreaming end");
}

void OBSBasic::StopStreaming()
{
    if (!outputHandler || !outputHandler->StreamingActive()) {
        blog(LOG_INFO, "[OBSAPI] StopStreaming: not start");
        return;
    }
    outputHandler->StopStreaming(streamingStopping);
    if (streamingStopping)
        outputHandler->StopStreaming(true);
    streamingStopping = false;
}

void OBSBasic::ForceStopStreaming()
{
    if (outputHandler && outputHandler->StreamingActive())
        outputHandler->ForceStopStreaming();
}
