#pragma once
// The packets between libobs's packet callback and the file output's writer
// thread, each a copy that the queue owns. The queue has a bound: more than
// maxBytes waiting, or a packet waiting longer than maxWait, means the disk
// does not keep up with the encoders, and push refuses the packet rather
// than let memory grow or the encoders wait.
//
// Not locked: the file output guards it with its own lock.

#include <chrono>
#include <cstddef>
#include <deque>

struct AVPacket;

class PacketQueue
{
public:
    using Clock = std::chrono::steady_clock;

    PacketQueue(size_t maxBytes, std::chrono::milliseconds maxWait);
    ~PacketQueue();
    PacketQueue(const PacketQueue &) = delete;
    PacketQueue &operator=(const PacketQueue &) = delete;

    // Takes packet; false, with packet freed and nothing queued, when it
    // would take the queue over its bound.
    bool push(AVPacket *packet, Clock::time_point now = Clock::now());
    // The oldest packet, now the caller's; null when the queue is empty.
    AVPacket *pop();
    // Frees every queued packet.
    void clear();

    bool empty() const { return entries.empty(); }
    size_t bytes() const { return queuedBytes; }

private:
    struct Entry
    {
        AVPacket *packet;
        Clock::time_point queued;
    };
    std::deque<Entry> entries;
    size_t queuedBytes = 0;
    const size_t maxBytes;
    const std::chrono::milliseconds maxWait;
};
