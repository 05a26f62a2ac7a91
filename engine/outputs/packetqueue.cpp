#include "outputs/packetqueue.h"

extern "C" {
#include <libavcodec/packet.h>
}

PacketQueue::PacketQueue(size_t maxBytes_, std::chrono::milliseconds maxWait_) : maxBytes(maxBytes_), maxWait(maxWait_)
{
}

PacketQueue::~PacketQueue()
{
    clear();
}

bool PacketQueue::push(AVPacket *packet, Clock::time_point now)
{
    const size_t size = packet->size > 0 ? size_t(packet->size) : 0;
    if (queuedBytes + size > maxBytes || (!entries.empty() && now - entries.front().queued > maxWait)) {
        av_packet_free(&packet);
        return false;
    }
    entries.push_back(Entry{packet, now});
    queuedBytes += size;
    return true;
}

AVPacket *PacketQueue::pop()
{
    if (entries.empty())
        return nullptr;
    AVPacket *packet = entries.front().packet;
    entries.pop_front();
    queuedBytes -= packet->size > 0 ? size_t(packet->size) : 0;
    return packet;
}

void PacketQueue::clear()
{
    for (Entry &entry : entries)
        av_packet_free(&entry.packet);
    entries.clear();
    queuedBytes = 0;
}
