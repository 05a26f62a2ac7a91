#include "outputs/fileoutput.h"

#include "outputs/mediafile.h"
#include "outputs/packetqueue.h"

extern "C" {
#include <libavcodec/packet.h>
}

#include <atomic>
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

// One take: its file, the queue and the state the threads share. The writer
// thread holds it too, so that a writer still caught in a write that does not
// return (a disk that hangs) can be left behind safely once the take's end
// went to libobs without it: it then only closes its file.
//
// Threads: packet() runs on libobs's packet thread, the writer on its own,
// the output's start and stop on their callers'. Under lock: everything
// from queue down. The file is set up before any packet comes and is then
// the writer's (packetFrom, which only reads its stream table, runs on the
// packet thread).
struct Take
{
    explicit Take(obs_output_t *output_) : output(output_) {}

    obs_output_t *const output;
    std::string path;
    MediaFile file;

    std::mutex lock;
    std::condition_variable wake;
    PacketQueue queue{kQueueBytes, kQueueWait};
    bool hasVideo = false;
    bool accepting = false; // packets are queued
    bool closed = false;    // no more come: the writer finishes once the queue is empty
    int64_t stopAtUsec = -1; // a normal stop's moment on libobs's clock (sys_dts_usec); -1: none
    Clock::time_point stopAsked;
    int failureCode = OBS_OUTPUT_SUCCESS;
    std::string failure;
    bool reported = false; // the take's end went to libobs
    std::atomic<bool> finished{false}; // the writer has returned

    void failLocked(int code, const std::string &why)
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
};

void writeTake(const std::shared_ptr<Take> &take);

// The libobs output: one take at a time.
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
    void endWriter();

    obs_output_t *const output;
    std::shared_ptr<Take> take;
    std::thread writer;
};

FileOutput::~FileOutput()
{
    if (take) {
        std::lock_guard<std::mutex> guard(take->lock);
        take->accepting = false;
        take->closed = true;
        take->wake.notify_all();
    }
    endWriter();
}

void FileOutput::endWriter()
{
    if (!writer.joinable())
        return;
    bool leaveBehind = false;
    if (!take->finished) {
        std::lock_guard<std::mutex> guard(take->lock);
        // Its end went to libobs without it: it has nothing more to tell,
        // and it may be caught in a write for good.
        leaveBehind = take->reported;
    }
    // The last reference could also go on the writer's own thread.
    if (leaveBehind || writer.get_id() == std::this_thread::get_id()) {
        if (leaveBehind)
            blog(LOG_WARNING, "FileOutput: the writer of '%s' is still in a write; it is left to finish",
                 take->path.c_str());
        writer.detach();
    } else {
        writer.join();
    }
}

bool FileOutput::refuse(const std::string &why)
{
    blog(LOG_WARNING, "FileOutput::start '%s' cannot be written: %s", take->path.c_str(), why.c_str());
    obs_output_set_last_error(output, why.c_str());
    take->file.removeIfCreated();
    take.reset();
    return false;
}

bool FileOutput::start()
{
    // The previous take's writer has reported its end by now.
    endWriter();
    take = std::make_shared<Take>(output);
    obs_data_t *settings = obs_output_get_settings(output);
    take->path = obs_data_get_string(settings, "path");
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
    if (take->path.empty())
        return refuse("no file name");
    if (!flags || !obs_output_can_begin_data_capture(output, flags))
        return refuse("the output has no encoders");

    // The file comes first: a start that cannot write it starts nothing.
    if (!take->file.open(take->path))
        return refuse(take->file.error());
    if (!obs_output_initialize_encoders(output, flags))
        return refuse("the encoders cannot start");
    if (!take->file.start(muxerSettings, video, audio))
        return refuse(take->file.error());

    take->hasVideo = video != nullptr;
    take->accepting = true;
    if (!obs_output_begin_data_capture(output, flags)) {
        {
            std::lock_guard<std::mutex> guard(take->lock);
            take->accepting = false;
            take->queue.clear();
        }
        return refuse("libobs does not start the capture");
    }
    writer = std::thread(writeTake, take);
    blog(LOG_INFO, "FileOutput::start recording into '%s'", take->path.c_str());
    return true;
}

void FileOutput::stop(uint64_t ts)
{
    if (!take)
        return;
    std::lock_guard<std::mutex> guard(take->lock);
    if (take->closed)
        return;
    if (ts == 0) {
        take->accepting = false;
        take->closed = true;
    } else if (take->stopAtUsec < 0) {
        take->stopAtUsec = int64_t(ts / 1000);
        take->stopAsked = Clock::now();
    }
    take->wake.notify_all();
}

void FileOutput::packet(encoder_packet *packet)
{
    Take &t = *take;
    if (!packet) {
        std::lock_guard<std::mutex> guard(t.lock);
        if (t.accepting)
            t.failLocked(OBS_OUTPUT_ENCODE_ERROR, "an encoder failed");
        return;
    }
    {
        std::lock_guard<std::mutex> guard(t.lock);
        if (!t.accepting)
            return;
        if (t.stopAtUsec >= 0 && packet->sys_dts_usec >= t.stopAtUsec) {
            // The stop's moment: the picture (or, without one, the sound)
            // has reached it, and nothing after it goes in.
            if (packet->type == OBS_ENCODER_VIDEO || !t.hasVideo) {
                t.accepting = false;
                t.closed = true;
                t.wake.notify_all();
                blog(LOG_DEBUG, "FileOutput: the stop's moment came %lld ms after the stop",
                     static_cast<long long>(
                         std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t.stopAsked).count()));
            }
            return;
        }
    }
    // Copied outside the lock: the writer may be waiting for it.
    AVPacket *copy = t.file.packetFrom(*packet);
    if (!copy)
        return;
    std::string why;
    int code = OBS_OUTPUT_SUCCESS;
    {
        std::lock_guard<std::mutex> guard(t.lock);
        if (!t.accepting) {
            av_packet_free(&copy);
            return;
        }
        if (t.queue.push(copy)) {
            t.wake.notify_all();
            return;
        }
        blog(LOG_WARNING, "FileOutput: the disk does not keep up with '%s' (%zu bytes waiting)", t.path.c_str(),
             t.queue.bytes());
        t.failLocked(OBS_OUTPUT_ERROR, "the disk does not keep up with the recording");
        // Told from here, not by the writer: it may be caught in a write
        // that does not return.
        t.reported = true;
        why = t.failure;
        code = t.failureCode;
    }
    obs_output_set_last_error(output, why.c_str());
    obs_output_signal_stop(output, code);
}

void writeTake(const std::shared_ptr<Take> &take)
{
    Take &t = *take;
    Clock::time_point nameChecked = Clock::now();
    std::unique_lock<std::mutex> guard(t.lock);
    for (;;) {
        t.wake.wait_for(guard, kNameCheck, [&t] { return !t.queue.empty() || t.closed; });
        if (!t.failure.empty())
            break;
        AVPacket *next = t.queue.pop();
        if (!next && t.closed)
            break;
        if (!next && t.stopAtUsec >= 0 && Clock::now() - t.stopAsked >= kStopMomentLimit) {
            blog(LOG_WARNING, "FileOutput: the stop's moment did not come within %lld s; '%s' ends with what arrived",
                 static_cast<long long>(kStopMomentLimit.count()), t.path.c_str());
            t.accepting = false;
            t.closed = true;
            break;
        }
        guard.unlock();
        bool written = !next || t.file.write(next);
        std::string why = written ? std::string() : t.file.error();
        if (written && Clock::now() - nameChecked >= kNameCheck) {
            nameChecked = Clock::now();
            if (t.file.unlinked()) {
                written = false;
                why = "the file was removed while it was recorded";
            }
        }
        guard.lock();
        if (!written) {
            t.failLocked(t.file.stopCode(), why);
            break;
        }
    }
    t.accepting = false;
    t.closed = true;
    t.queue.clear();
    int code = t.failureCode;
    std::string why = t.failure;
    guard.unlock();

    // A failed file gets no end: it would fail the same way, and what is in
    // it already plays (to its last fragment, for MP4 and MOV).
    if (why.empty() && !t.file.finish()) {
        code = t.file.stopCode();
        why = t.file.error();
    }
    t.file.close();

    guard.lock();
    const bool toldAlready = t.reported;
    t.reported = true;
    guard.unlock();
    if (!toldAlready) {
        reportingOutput = t.output;
        if (why.empty()) {
            blog(LOG_INFO, "FileOutput: '%s' is complete (%llu bytes)", t.path.c_str(),
                 static_cast<unsigned long long>(t.file.bytesWritten()));
            obs_output_end_data_capture(t.output);
        } else {
            blog(LOG_WARNING, "FileOutput: '%s' ended with an error: %s", t.path.c_str(), why.c_str());
            obs_output_set_last_error(t.output, why.c_str());
            obs_output_signal_stop(t.output, code);
        }
        reportingOutput = nullptr;
    }
    t.finished = true;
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
