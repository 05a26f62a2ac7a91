// The recording output's packet queue: packets come out in their order, each
// the same packet that went in; the bound refuses (and frees) a packet that
// would put more bytes in waiting than allowed, or that comes while the
// oldest waits longer than allowed: the disk is not keeping up.

#include "testmain.h"

#include "outputs/packetqueue.h"

extern "C" {
#include <libavcodec/packet.h>
}

#include <QTest>

Q_DECLARE_METATYPE(QList<int>)

namespace {
using Clock = PacketQueue::Clock;

AVPacket *packetOf(int size, int64_t pts)
{
    AVPacket *packet = av_packet_alloc();
    av_new_packet(packet, size);
    packet->pts = pts;
    return packet;
}
} // namespace

class TestPacketQueue : public QObject
{
    Q_OBJECT

private slots:
    void bytesBound_data()
    {
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<QList<int>>("accepted"); // pts (the index) of the packets that came out
        QTest::newRow("under the bound") << QList<int>{100, 200, 300} << QList<int>{0, 1, 2};
        QTest::newRow("up to the bound") << QList<int>{500, 500} << QList<int>{0, 1};
        QTest::newRow("over the bound") << QList<int>{600, 500, 400} << QList<int>{0, 2};
        QTest::newRow("one packet too big") << QList<int>{1001} << QList<int>{};
    }
    void bytesBound()
    {
        QFETCH(QList<int>, sizes);
        QFETCH(QList<int>, accepted);
        PacketQueue queue(1000, std::chrono::seconds(20));
        QList<int> refused;
        for (int i = 0; i < sizes.size(); i++)
            if (!queue.push(packetOf(sizes[i], i)))
                refused << i;
        size_t expectedBytes = 0;
        for (int i : accepted)
            expectedBytes += size_t(sizes[i]);
        QCOMPARE(queue.bytes(), expectedBytes);
        QList<int> out;
        while (AVPacket *packet = queue.pop()) {
            out << int(packet->pts);
            av_packet_free(&packet);
        }
        QCOMPARE(out, accepted);
        QCOMPARE(queue.bytes(), size_t(0));
        QVERIFY(queue.empty());
    }

    // The wait is the oldest packet's: a queue that is read again accepts
    // again; one whose oldest packet sits past the bound does not.
    void waitBound()
    {
        PacketQueue queue(1 << 20, std::chrono::seconds(20));
        const Clock::time_point start = Clock::now();
        QVERIFY(queue.push(packetOf(10, 0), start));
        QVERIFY(queue.push(packetOf(10, 1), start + std::chrono::seconds(20)));
        QVERIFY(!queue.push(packetOf(10, 2), start + std::chrono::seconds(21)));
        AVPacket *oldest = queue.pop();
        QCOMPARE(oldest->pts, int64_t(0));
        av_packet_free(&oldest);
        QVERIFY(queue.push(packetOf(10, 3), start + std::chrono::seconds(21)));
        queue.clear();
        QVERIFY(queue.empty());
        QCOMPARE(queue.bytes(), size_t(0));
        QVERIFY(queue.push(packetOf(10, 4), start + std::chrono::seconds(60)));
    }
};

CAPDECK_TEST_MAIN(TestPacketQueue)
#include "tst_packetqueue.moc"
