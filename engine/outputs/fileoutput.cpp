#include "outputs/fileoutput.h"

#include "outputs/mediafile.h"
#include "outputs/packetqueue.h"

extern "C" {
#include <libavcodec/packet.h>
}

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

const char *const FileOutputId = "kestrel_file_output";

namespace {
using Clock = std::chrono::steady_clock;

// The queue's bound: 64 MiB is minutes of a screen recording at the usual
// bitrates and under a minute at the highest; 20 s behind is a disk that has
// stopped keeping up, not one that pauses for its cache.
constexpr size_t kQueueBytes = size_t(64) << 20;
constexpr std::chrono::seconds kQueueWait(20);
// A normal stop writes every packet up to its moment, which the encoders
// deliver after their own delay (under a second). One whose moment never
// comes (an encoder that stopped delivering) ends with what had arrived.
constexpr std::chrono::seconds kStopMomentLimit(5);
// How often the writer looks whether the file still has a name.
constexpr std::chrono::milliseconds kNameCheck(1000);
// libobs's own end of an output (taking the encoders off it) takes
// milliseconds; this only bounds a wait on a libobs that hangs.
constexpr std::chrono::seconds kEndLimit(5);

// The output whose end the current thread is reporting (see
// WaitForFileOutputEnd).
thread_local obs_output_t *reportingOutput = nullptr;

// One instance per libobs output; one take at a time.
//
// Threads: start and stop run on the caller of obs_output_start/stop,
// packet on libobs's packet thread, writeTake on the writer thread. Shared
// between them, under lock: the queue and the take's state below it. The
// media file is set up by start before any packet comes and then used by the
// writer (packetFrom, which only reads its stream table, by the packet
// thread); writer is joined before the next start replaces them.
class FileOutput
{
public:
    explicit FileOutput(obs_output_t *output_) : output(output_) {}
    ~FileOutput();
    FileOutput(const FileOutput &) = delete;
    FileOutput &operator=(const FileOutput &) = delete;

    bool start();
    void stop(uint64_t ts);
    void packet(encoder_packet *packet);

private:
    bool refuse(const std::string &why);
    void failLocked(int code, const std::string &why);
    void writeTake();
    void joinWriter();

    obs_output_t *const output;
    std::string path;
    std::unique_ptr<MediaFile> file;
    std::thread writer;

    std::mutex lock;
    std::condition_variable wake;
    PacketQueue queue{kQueueBytes, kQueueWait};
    bool hasVideo = false;
    bool accepting = false; // packets are queued
    bool closed = true;     // no more come: the writer finishes once the queue is empty
    int64_t stopAtUsec = -1; // a normal stop's moment on libobs's clock (sys_dts_usec); -1: none
    Clock::time_point stopAsked;
    int failureCode = OBS_OUTPUT_SUCCESS;
    std::string failure;
};

FileOutput::~FileOutput()
{
    {
        std::lock_guard<std::mutex> guard(lock);
        accepting = false;
        closed = true;
        wake.notify_all();
    }
    joinWriter();
}

void FileOutput::joinWriter()
{
    if (!writer.joinable())
        return;
    // The last reference could go on the writer's own thread.
    if (writer.get_id() == std::this_thread::get_id())
        writer.detach();
    else
        writer.join();
}

bool FileOutput::refuse(const std::string &why)
{
    blog(LOG_WARNING, "FileOutput::start '%s' cannot be written: %s", path.c_str(), why.c_str());
    obs_output_set_last_error(output, why.c_str());
    if (file)
        file->removeIfCreated();
    file.reset();
    return false;
}

bool FileOutput::start()
{
    // The previous take's writer has reported its end by now.
    joinWriter();
    obs_data_t *settings = obs_output_get_settings(output);
    path = obs_data_get_string(settings, "path");
    const std::string muxerSettings = obs_data_get_string(settings, "muxer_settings");
    obs_data_release(settings);

    obs_encoder_t *video = obs_output_get_video_encoder(output);
    std::vector<obs_encoder_t *> audio;
    bool anyAudio = false;
    for (size_t track = 0; track < MAX_AUDIO_MIXES; track++) {
        audio.push_back(obs_output_get_audio_encoder(output, track));
        anyAudio = anyAudio || audio.back();
    }
    const uint32_t flags = (video ? OBS_OUTPUT_VIDEO : 0) | (anyAudio ? OBS_OUTPUT_AUDIO : 0);
    if (path.empty())
        return refuse("no file name");
    if (!flags || !obs_output_can_begin_data_capture(output, flags))
        return refuse("the output has no encoders");

    // The file comes first: a start that cannot write it starts nothing.
    file = std::make_unique<MediaFile>();
    if (!file->open(path))
        return refuse(file->error());
    if (!obs_output_initialize_encoders(output, flags))
        return refuse("the encoders cannot start");
    if (!file->start(muxerSettings, video, audio))
        return refuse(file->error());

    {
        std::lock_guard<std::mutex> guard(lock);
        queue.clear();
        hasVideo = video != nullptr;
        accepting = true;
        closed = false;
        stopAtUsec = -1;
        failureCode = OBS_OUTPUT_SUCCESS;
        failure.clear();
    }
    if (!obs_output_begin_data_capture(output, flags)) {
        {
            std::lock_guard<std::mutex> guard(lock);
            accepting = false;
            closed = true;
            queue.clear();
        }
        return refuse("libobs does not start the capture");
    }
    writer = std::thread(&FileOutput::writeTake, this);
    blog(LOG_INFO, "FileOutput::start recording into '%s'", path.c_str());
    return true;
}

void FileOutput::stop(uint64_t ts)
{
    std::lock_guard<std::mutex> guard(lock);
    if (closed)
        return;
    if (ts == 0) {
        accepting = false;
        closed = true;
    } else if (stopAtUsec < 0) {
        stopAtUsec = int64_t(ts / 1000);
        stopAsked = Clock::now();
    }
    wake.notify_all();
}

void FileOutput::failLocked(int code, const std::string &why)
{
    if (failure.empty()) {
        failureCode = code;
        failure = why;
    }
    accepting = false;
    closed = true;
    queue.clear();
    wake.notify_all();
}

void FileOutput::packet(encoder_packet *packet)
{
    if (!packet) {
        std::lock_guard<std::mutex> guard(lock);
        if (accepting)
            failLocked(OBS_OUTPUT_ENCODE_ERROR, "an encoder failed");
        return;
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        if (!accepting)
            return;
        if (stopAtUsec >= 0 && packet->sys_dts_usec >= stopAtUsec) {
            // The stop's moment: the picture (or, without one, the sound)
            // has reached it, and nothing after it goes in.
            if (packet->type == OBS_ENCODER_VIDEO || !hasVideo) {
                accepting = false;
                closed = true;
                wake.notify_all();
                blog(LOG_DEBUG, "FileOutput: the stop's moment came %lld ms after the stop",
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                Clock::now() - stopAsked)
                                                .count()));
            }
            return;
        }
    }
    // Copied outside the lock: the writer may be waiting for it.
    AVPacket *copy = file->packetFrom(*packet);
    if (!copy)
        return;
    std::lock_guard<std::mutex> guard(lock);
    if (!accepting) {
        av_packet_free(&copy);
        return;
    }
    if (!queue.push(copy)) {
        blog(LOG_WARNING, "FileOutput: the disk does not keep up with '%s' (%zu bytes waiting)", path.c_str(),
             queue.bytes());
        failLocked(OBS_OUTPUT_ERROR, "the disk does not keep up with the recording");
        return;
    }
    wake.notify_all();
}

void FileOutput::writeTake()
{
    Clock::time_point nameChecked = Clock::now();
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
        wake.wait_for(guard, kNameCheck, [this] { return !queue.empty() || closed; });
        if (!failure.empty())
            break;
        AVPacket *next = queue.pop();
        if (!next && closed)
            break;
        if (!next && stopAtUsec >= 0 && Clock::now() - stopAsked >= kStopMomentLimit) {
            blog(LOG_WARNING, "FileOutput: the stop's moment did not come within %lld s; '%s' ends with what arrived",
                 static_cast<long long>(kStopMomentLimit.count()), path.c_str());
            accepting = false;
            closed = true;
            break;
        }
        guard.unlock();
        bool written = !next || file->write(next);
        std::string why = written ? std::string() : file->error();
        if (written && Clock::now() - nameChecked >= kNameCheck) {
            nameChecked = Clock::now();
            if (file->unlinked()) {
                written = false;
                why = "the file was removed while it was recorded";
            }
        }
        guard.lock();
        if (!written) {
            failLocked(file->stopCode(), why);
            break;
        }
    }
    accepting = false;
    closed = true;
    queue.clear();
    int code = failureCode;
    std::string why = failure;
    guard.unlock();

    // A failed file gets no end: it would fail the same way, and what is in
    // it already plays (to its last fragment, for MP4 and MOV).
    if (why.empty() && !file->finish()) {
        code = file->stopCode();
        why = file->error();
    }
    file->close();

    reportingOutput = output;
    if (why.empty()) {
        blog(LOG_INFO, "FileOutput: '%s' is complete (%llu bytes)", path.c_str(),
             static_cast<unsigned long long>(file->bytesWritten()));
        obs_output_end_data_capture(output);
    } else {
        blog(LOG_WARNING, "FileOutput: '%s' ended with an error: %s", path.c_str(), why.c_str());
        obs_output_set_last_error(output, why.c_str());
        obs_output_signal_stop(output, code);
    }
    reportingOutput = nullptr;
}

const char *fileOutputName(void *)
{
    return "Recording file output";
}

void *fileOutputCreate(obs_data_t *, obs_output_t *output)
{
    return new FileOutput(output);
}

void fileOutputDestroy(void *data)
{
    delete static_cast<FileOutput *>(data);
}

bool fileOutputStart(void *data)
{
    return static_cast<FileOutput *>(data)->start();
}

void fileOutputStop(void *data, uint64_t ts)
{
    static_cast<FileOutput *>(data)->stop(ts);
}

void fileOutputPacket(void *data, encoder_packet *packet)
{
    static_cast<FileOutput *>(data)->packet(packet);
}
} // namespace

void WaitForFileOutputEnd(obs_output_t *output)
{
    if (!output || reportingOutput != output)
        return;
    const Clock::time_point until = Clock::now() + kEndLimit;
    while (obs_output_active(output)) {
        if (Clock::now() >= until) {
            blog(LOG_WARNING, "WaitForFileOutputEnd: libobs has not ended the file output within %lld s",
                 static_cast<long long>(kEndLimit.count()));
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void RegisterFileOutput()
{
    struct obs_output_info info = {};
    info.id = FileOutputId;
    info.flags = OBS_OUTPUT_AV | OBS_OUTPUT_ENCODED | OBS_OUTPUT_MULTI_TRACK | OBS_OUTPUT_CAN_PAUSE;
    info.get_name = fileOutputName;
    info.create = fileOutputCreate;
    info.destroy = fileOutputDestroy;
    info.start = fileOutputStart;
    info.stop = fileOutputStop;
    info.encoded_packet = fileOutputPacket;
    obs_register_output(&info);
}
