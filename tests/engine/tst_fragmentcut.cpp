// A fragmented recording whose writing stopped at an arbitrary byte (a full
// disk takes what fits): cut back to its last whole fragment, it plays; one
// that ends where a fragment or the header ends, or a plain file, is left
// alone.

#include "capdeckprocess.h"
#include "testffmpeg.h"
#include "testmain.h"
#include "testmedia.h"
#include "testpaths.h"

#include "outputs/fragmentcut.h"

#include <QFile>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The n-th box of that type.
CapdeckTest::Mp4Box nth(const QList<CapdeckTest::Mp4Box> &boxes, const QByteArray &type, int n)
{
    for (const CapdeckTest::Mp4Box &box : boxes)
        if (box.type == type && n-- == 0)
            return box;
    return {};
}

} // namespace

class TestFragmentCut : public QObject
{
    Q_OBJECT

    QByteArray fragmented;
    QByteArray plain;

    static QByteArray clip(const QString &name, const QStringList &muxerOptions)
    {
        const QString path = CapdeckTest::testDir() + QLatin1Char('/') + name;
        QStringList args{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                         QStringLiteral("testsrc2=size=320x240:rate=30"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                         QStringLiteral("-i"), QStringLiteral("sine"), QStringLiteral("-t"), QStringLiteral("4"),
                         QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                         QStringLiteral("ultrafast"), QStringLiteral("-c:a"), QStringLiteral("aac")};
        args << muxerOptions << path;
        if (!CapdeckTest::runFFmpeg(args))
            return QByteArray();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        // As the engine writes MP4: half-second fragments after an empty index.
        fragmented = clip(QStringLiteral("fragmented.mp4"),
                          {QStringLiteral("-movflags"), QStringLiteral("empty_moov+default_base_moof"),
                           QStringLiteral("-frag_duration"), QStringLiteral("500000")});
        plain = clip(QStringLiteral("plain.mp4"), {});
        QVERIFY(!fragmented.isEmpty());
        QVERIFY(!plain.isEmpty());
    }

    void cut_data()
    {
        QTest::addColumn<bool>("isFragmented");
        QTest::addColumn<QByteArray>("box");   // where the write stopped: in the n-th box of that type
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("into");        // bytes into that box; -1: at its end
        QTest::addColumn<QByteArray>("keptTo"); // the file then ends with the n'-th box of that type
        QTest::addColumn<int>("keptN");

        QTest::newRow("inside a fragment's index") << true << QByteArray("moof") << 3 << 100 << QByteArray("mdat") << 2;
        QTest::newRow("inside the first index") << true << QByteArray("moof") << 0 << 20 << QByteArray("moov") << 0;
        QTest::newRow("at the start of its media data") << true << QByteArray("mdat") << 3 << 8 << QByteArray("mdat") << 2;
        QTest::newRow("inside media data") << true << QByteArray("mdat") << 4 << 5000 << QByteArray("mdat") << 3;
        QTest::newRow("at a fragment's end") << true << QByteArray("mdat") << 4 << -1 << QByteArray("mdat") << 4;
        QTest::newRow("at the header's end") << true << QByteArray("moov") << 0 << -1 << QByteArray("moov") << 0;
        // The header itself cut: nothing before it would play either.
        QTest::newRow("inside the header") << true << QByteArray("moov") << 0 << 100 << QByteArray() << 0;
        // A plain file keeps its index at the end; without it nothing plays,
        // and its media data is left for a repair tool.
        QTest::newRow("plain file in its media data") << false << QByteArray("mdat") << 0 << 5000 << QByteArray() << 0;
    }

    void cut()
    {
        QFETCH(bool, isFragmented);
        QFETCH(QByteArray, box);
        QFETCH(int, n);
        QFETCH(int, into);
        QFETCH(QByteArray, keptTo);
        QFETCH(int, keptN);

        const QByteArray &whole = isFragmented ? fragmented : plain;
        const QList<CapdeckTest::Mp4Box> boxes = CapdeckTest::mp4Boxes(whole);
        const CapdeckTest::Mp4Box stop = nth(boxes, box, n);
        QVERIFY2(!stop.type.isEmpty(), qPrintable(QStringLiteral("no box %1 #%2").arg(QString::fromLatin1(box)).arg(n)));
        const qint64 stoppedAt = into < 0 ? stop.end : stop.at + into;
        const qint64 expected = keptTo.isEmpty() ? stoppedAt : nth(boxes, keptTo, keptN).end;

        const QString path = CapdeckTest::testDir() + QStringLiteral("/%1.mp4").arg(QTest::currentDataTag());
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(whole.left(int(stoppedAt))), stoppedAt);
        }
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(fd >= 0);
        QCOMPARE(qint64(wholeFragmentsEnd(fd)), expected);
        QCOMPARE(qint64(cutToWholeFragments(fd)), stoppedAt - expected);
        ::close(fd);
        QCOMPARE(QFileInfo(path).size(), expected);

        // What is left plays as far as its fragments reach.
        if (isFragmented && stoppedAt > nth(boxes, "moov", 0).end) {
            const QJsonObject info = CapdeckTest::probeMedia(path);
            QVERIFY2(CapdeckTest::hasStream(info, QStringLiteral("video")), qPrintable(path));
        }
    }
};

CAPDECK_TEST_MAIN(TestFragmentCut)
#include "tst_fragmentcut.moc"
