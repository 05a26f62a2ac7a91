#pragma once
// Output handlers: the recording output, the stream output, their encoders
// and the two state codes their libobs signal callbacks store. The engine
// object holds exactly one handler, advanced or simple.
//
// The activity flags and the two codes are written on libobs output threads
// and read on the application's threads; each is a single atomic.

#include <obs.hpp>
#include <util/config-file.h>
#include <util/dstr.h>

#include <atomic>
#include <chrono>
#include <initializer_list>
#include <string>
#include <vector>

class OBSBasic;

class BasicOutputHandler
{
public:
    explicit BasicOutputHandler(OBSBasic *main);
    virtual ~BasicOutputHandler();
    BasicOutputHandler(const BasicOutputHandler &) = delete;
    BasicOutputHandler &operator=(const BasicOutputHandler &) = delete;

    virtual bool SetupStreaming(obs_service_t *service) = 0;
    virtual bool StartStreaming(obs_service_t *service) = 0;
    virtual bool StartRecording() = 0;
    virtual bool StartStreamingAndRecording(obs_service_t *service, bool, bool) = 0;
    virtual void StopStreaming(bool force) = 0;
    virtual void ForceStopStreaming() = 0;
    virtual void StopRecording(bool force) = 0;
    virtual bool StreamingActive() const = 0;
    virtual bool RecordingActive() const = 0;
    virtual void Update() = 0;
    // The recording output takes raw video, not encoded packets.
    virtual bool RecordsRawVideo() const = 0;

    bool Active() const { return streamingActive || recordingActive || delayActive; }
    // libobs reports the stop of its own outputs (the stream's, the FFmpeg
    // output's) before its own thread has finished ending them
    // (disconnecting the encoders); destroying an output in that window
    // force-stops it a second time and can wait forever for an end that was
    // already signalled. (The recording file output reports only once ended,
    // see fileoutput.h.) True once neither output is active in libobs (only
    // the recording output with recordingOnly), false when that did not
    // happen within `limit`.
    bool WaitUntilEnded(std::chrono::milliseconds limit, bool recordingOnly = false) const;

    OBSOutput fileOutput;
    OBSOutput streamOutput;
    std::atomic<bool> streamingActive{false};
    std::atomic<bool> recordingActive{false};
    std::atomic<bool> delayActive{false};
    OBSBasic *main;
    std::string streamOutputType;
    std::string lastError;
    std::vector<OBSSignal> recordSignals;
    std::vector<OBSSignal> streamSignals;
    std::atomic<int> streamState{0};
    std::atomic<int> recordState{0};
    std::atomic<bool> streamStopping{false};
    std::atomic<bool> recordStopping{false};

protected:
    // The recording file output's settings: the file and the user's muxer
    // settings (see fileoutput.h).
    static void SetRecordingFile(obs_data_t *settings, const char *path, const char *muxerSettings);
    void ConnectRecordingSignals();
    void ConnectStreamSignals();
    // The video encoders take the engine's encoder format (see
    // VideoConversion): the video output's own, or through libobs's scaler
    // when the canvas comes as BGRA.
    void PreferEncoderFormat(std::initializer_list<obs_encoder_t *> encoders) const;
    void DisconnectStreamSignals();

    // Makes streamOutput the output the service streams through: the
    // service's own output type, else "rtmp_output" for an rtmp address and
    // "ffmpeg_mpegts_muxer" for any other. When the type changes, the output
    // is made again under `name` with its signals; an encoded output whose
    // audio codec is not AAC then gets `audioEncoder` replaced by an encoder
    // of its codec on `mixer`, with `audioSettings`. False, after logging
    // why, when the output or its codec cannot be had.
    bool SetupStreamOutput(obs_service_t *service, const char *name, size_t mixer, obs_data_t *audioSettings,
                           OBSEncoder &audioEncoder);
    // The delay and reconnect settings of the "Output" section, on streamOutput.
    void ApplyStreamDelayAndReconnect(config_t *config);
    // Takes the archive encoder called `name` off streamOutput's second track.
    void DropArchiveTrack(const char *name);
    // A start the output refused is a connection failure, not idle: the 1
    // stored before the start and this code come within one call, and a
    // poller that missed the 1 would take a plain idle for "nothing
    // happened" and wait for a connection forever.
    void MarkStreamStartFailed();
};

// Signal callbacks shared by both handlers (data: the handler).
void OBSStartRecording(void *data, calldata_t *params);
void OBSRecordStopping(void *data, calldata_t *params);
void OBSStopRecording(void *data, calldata_t *params);
void OBSStreamStarting(void *data, calldata_t *params);
void OBSStartStreaming(void *data, calldata_t *params);
void OBSBreakStreaming(void *data, calldata_t *params);
void OBSReconnectSuccessStreaming(void *data, calldata_t *params);
void OBSStreamStopping(void *data, calldata_t *params);
void OBSStopStreaming(void *data, calldata_t *params);

// Stream stop code (libobs OBS_OUTPUT_*) to the stream state code.
int StreamStateFromStopCode(int code);

// A video encoder of a type that is installed; libobs would otherwise make
// a placeholder for an unknown type that can never encode. Null on failure.
obs_encoder_t *CreateVideoEncoder(const char *id, const char *name, obs_data_t *settings);

// x264 makes one and a half threads per core of its own accord, each with
// frames of its own in flight: a 1080p take used about 960 MiB that way, and
// 575 to 605 MiB with its threads sized to the picture. An "obs_x264"
// encoder that is not running, and whose x264 options name no thread count,
// gets one thread per quarter of a 1080p picture (at least 2, at most 8 or
// the number of cores) for the size it encodes.
void SizeX264Threads(obs_encoder_t *encoder);
// The thread count SizeX264Threads gives a picture of width x height on
// cores cores.
int X264ThreadsFor(uint32_t width, uint32_t height, unsigned cores);

bool CreateAACEncoder(OBSEncoder &res, std::string &id, int bitrate, const char *name, size_t idx);
const char *FindAudioEncoderFromCodec(const char *type);

// Both return null, after logging why, when construction fails.
BasicOutputHandler *CreateAdvancedOutputHandler(OBSBasic *main);
BasicOutputHandler *CreateSimpleOutputHandler(OBSBasic *main);
