#include "services/filehelper.h"

#include "testfiles.h"
#include "testmain.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

using CapdeckTest::writeBytes;

namespace {
constexpr qint64 kLimit = 10485760;

QByteArray patternBytes(qint64 size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char(random.bounded(256));
    return bytes;
}

QString md5Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// The speech service's sampled digest, formulated as the list of byte ranges
// it covers over the content held in memory (the code under test seeks and
// reads a file instead).
QString referenceSampledDigest(const QByteArray &content)
{
    const qint64 size = content.size();
    QByteArray fed = QByteArray::number(size);
    if (size <= kLimit)
        return md5Hex(fed + content);

    struct Range { qint64 offset, length; };
    QList<Range> ranges{{0, 8192}, {8192, 8192}};
    qint64 end = 16384;
    for (;;) {
        const qint64 target = end + 163840;
        if (target >= size) {
            ranges.append({end, size - end}); // the rest, read in order
            break;
        }
        const qint64 length = qMin<qint64>(8192, size - target);
        ranges.append({target, length});
        end = target + length;
    }
    ranges.append({size - 10240, 10240});
    for (const Range &r : ranges)
        fed += content.mid(r.offset, r.length);
    return md5Hex(fed);
}
} // namespace

class TstFileHelper : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void textRoundTrip_data()
    {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("utf-8") << "utf-8" << QStringLiteral("录屏\nä\r\n") << QByteArray("\xe5\xbd\x95\xe5\xb1\x8f\n\xc3\xa4\r\n");
        QTest::newRow("latin-1") << "ISO-8859-1" << QStringLiteral("ä") << QByteArray("\xe4");
        QTest::newRow("unknown falls back to utf-8") << "no-such-codec" << QStringLiteral("ä") << QByteArray("\xc3\xa4");
    }
    void textRoundTrip()
    {
        QFETCH(QString, encoding);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        const QString file = path(QStringLiteral("text-%1.txt").arg(QTest::currentDataTag()));
        QVERIFY(writeBytes(file, QByteArray(4000, 'x'))); // longer content must be truncated
        FileHelper::writeFileText(file, text, encoding);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes); // no CR LF translation either way
        QCOMPARE(FileHelper::readFileText(file, encoding), text);
    }

    void missingFilesAndFolders()
    {
        QVERIFY(FileHelper::readFileText(path("missing.txt"), "utf-8").isEmpty());
        const QString inMissingFolder = path("no/folder/x.txt");
        FileHelper::writeFileText(inMissingFolder, "x", "utf-8");
        QVERIFY(!FileHelper::exists(inMissingFolder));
        QVERIFY(!FileHelper::exists(path("missing.txt")));
        QVERIFY(writeBytes(path("present.txt"), "1"));
        QVERIFY(FileHelper::exists(path("present.txt")));
    }

    void smallDigests_data()
    {
        QTest::addColumn<bool>("create");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("sampled");
        QTest::addColumn<QString>("whole");
        // md5("3abc"), md5("abc"), md5("0"), md5("")
        QTest::newRow("abc") << true << QByteArray("abc") << "2f4fe09bb4f6bb9ad8ee6e7579e8f5e1"
                             << "900150983cd24fb0d6963f7d28e17f72";
        QTest::newRow("empty") << true << QByteArray() << "cfcd208495d565ef66e7dff9f98764da"
                               << "d41d8cd98f00b204e9800998ecf8427e";
        QTest::newRow("missing") << false << QByteArray() << "d41d8cd98f00b204e9800998ecf8427e"
                                 << "d41d8cd98f00b204e9800998ecf8427e";
    }
    void smallDigests()
    {
        QFETCH(bool, create);
        QFETCH(QByteArray, content);
        QFETCH(QString, sampled);
        QFETCH(QString, whole);
        const QString file = path(QStringLiteral("small-%1.bin").arg(QTest::currentDataTag()));
        if (create)
            QVERIFY(writeBytes(file, content));
        QCOMPARE(FileHelper::getFileFullHash(file), sampled);
        QCOMPARE(FileHelper::getFileRealHash(file, true), whole);
        QCOMPARE(FileHelper::getFileRealHash(file, false), whole);
    }

    void largeDigests_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::newRow("below threshold") << qint64(kLimit - 1);
        QTest::newRow("at threshold, no tail") << kLimit;
        QTest::newRow("one above, sampled") << qint64(kLimit + 1);
        QTest::newRow("20 MiB") << qint64(20 * 1024 * 1024);
        // The last skip lands 100 bytes before the end: a short final piece.
        QTest::newRow("short last piece") << qint64(180224 + 60 * 172032 + 100);
    }
    void largeDigests()
    {
        QFETCH(qint64, size);
        const QByteArray content = patternBytes(size, quint32(size));
        const QString file = path(QStringLiteral("large-%1.bin").arg(size));
        QVERIFY(writeBytes(file, content));

        QCOMPARE(FileHelper::getFileFullHash(file), referenceSampledDigest(content));

        QProcess md5sum;
        md5sum.start(QStringLiteral("md5sum"), {file});
        QVERIFY(md5sum.waitForFinished(120000));
        QCOMPARE(md5sum.exitCode(), 0);
        const QString expected = QString::fromLatin1(md5sum.readAllStandardOutput().left(32));
        QCOMPARE(FileHelper::getFileRealHash(file, false), expected);
        QFile::remove(file);
    }

    // Which bytes the sampled digest covers, seen from outside: a change in a
    // skipped stretch keeps the digest, a change in a sampled piece moves it.
    void sampledDigestCoverage_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<bool>("changes");
        QTest::newRow("end of second piece") << qint64(16383) << true;
        QTest::newRow("first skipped byte") << qint64(16384) << false;
        QTest::newRow("inside first skip") << qint64(100000) << false;
        QTest::newRow("last skipped byte") << qint64(180223) << false;
        QTest::newRow("third piece") << qint64(180224) << true;
        QTest::newRow("after third piece") << qint64(180224 + 8192) << false;
        QTest::newRow("fourth piece") << qint64(180224 + 172032) << true;
        QTest::newRow("inside tail") << qint64(20 * 1024 * 1024 - 5000) << true;
    }
    void sampledDigestCoverage()
    {
        QFETCH(qint64, offset);
        QFETCH(bool, changes);
        const qint64 size = 20 * 1024 * 1024;
        QByteArray content = patternBytes(size, 7);
        const QString file = path("coverage.bin");
        QVERIFY(writeBytes(file, content));
        const QString before = FileHelper::getFileFullHash(file);
        content[offset] = char(content.at(offset) ^ 0x5a);
        QVERIFY(writeBytes(file, content));
        QCOMPARE(FileHelper::getFileFullHash(file) != before, changes);
        QFile::remove(file);
    }
};

CAPDECK_TEST_MAIN_CORE(TstFileHelper)
#include "tst_filehelper.moc"
