// The voice-to-text job record, whole-file hashing on its worker thread, and
// audio extraction: the bundle's real ffmpeg on lavfi clips, and the scripted
// ffmpeg (in a folder made the working folder) for arguments and failures.
#include "testmain.h"

#include "logcapture.h"
#include "testffmpeg.h"
#include "testfiles.h"
#include "testmedia.h"
#include "testpaths.h"

#include "subtitles/converttoaudiojob.h"
#include "subtitles/getfilehashjob.h"
#include "subtitles/voicetotextinfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

using CapdeckTest::fileBytes;
using CapdeckTest::writeBytes;
using Pairs = QList<QPair<qint64, qint64>>;

namespace {
constexpr qint64 kBlock = GetFileHashJob::BlockBytes;
const QString kEmptyMd5 = QStringLiteral("d41d8cd98f00b204e9800998ecf8427e");

// The digest as the system's own md5sum computes it.
QString md5sum(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("md5sum"), {path});
    if (!process.waitForFinished(60000))
        return QString();
    return QString::fromLatin1(process.readAllStandardOutput().left(32));
}

Pairs pairsOf(const QSignalSpy &spy)
{
    Pairs pairs;
    for (const QList<QVariant> &arguments : spy)
        pairs << qMakePair(arguments.at(0).toLongLong(), arguments.at(1).toLongLong());
    return pairs;
}
} // namespace

class TestVoiceToTextJobs : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root{CapdeckTest::testDir() + "/jobs-XXXXXX"};
    QString m_startDir;
    QString m_fake;  // scripted tools and their records
    QString m_clip;  // 3 s of a test picture with a 440 Hz tone
    CapdeckTest::LogCapture *m_log = nullptr;

    QString path(const QString &name) const { return m_root.filePath(name); }
    QString fake(const QString &name) const { return m_fake + "/" + name; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        m_log = new CapdeckTest::LogCapture;
        m_startDir = QDir::currentPath();
        m_fake = path("fake");
        QVERIFY(CapdeckTest::installScriptedTools(m_fake));
        m_clip = path("clip.mp4");
        QVERIFY(CapdeckTest::makeTestClip(m_clip));
    }
    void init()
    {
        CapdeckTest::resetScriptedTools(m_fake);
        m_log->clear();
    }
    void cleanup() { CapdeckTest::stopWorkingWithTools(m_startDir); }
    void cleanupTestCase() { delete m_log; }

    // --- the record -------------------------------------------------------

    void recordDefaults()
    {
        const VoiceToTextInfo info;
        QCOMPARE(info.type, 0);
        QCOMPARE(info.duration, 0);
        QCOMPARE(info.index, -1);
        QVERIFY(info.videoFilename.isEmpty() && info.mkvFilename.isEmpty() && info.subtitleFilename.isEmpty()
                && info.audioFilename.isEmpty());
    }

    void recordInitialisers()
    {
        VoiceToTextInfo create;
        create.initCreateSubtitleJob("V", "S", "M", 65, 3);
        QCOMPARE(create.type, 1);
        QCOMPARE(create.videoFilename, QString("V"));
        QCOMPARE(create.subtitleFilename, QString("S"));
        QCOMPARE(create.mkvFilename, QString("M"));
        QCOMPARE(create.audioFilename, QString("V"));
        QCOMPARE(create.duration, 65);
        QCOMPARE(create.index, 3);

        // The add form takes the output before the subtitle path.
        VoiceToTextInfo add;
        add.initAddSubtitleToVideoJob("V", "M", "S", 65, 3);
        QCOMPARE(add.type, 2);
        QCOMPARE(add.subtitleFilename, QString("S"));
        QCOMPARE(add.mkvFilename, QString("M"));
        QVERIFY(add.audioFilename.isEmpty());

        // Only the named fields change; copies are independent.
        QList<VoiceToTextInfo> mine{create};
        QList<VoiceToTextInfo> theirs = mine;
        theirs[0].audioFilename = "cache/x.mp3";
        mine[0].initAddSubtitleToVideoJob("V2", "M2", "S2", 7, 1);
        QCOMPARE(mine[0].audioFilename, QString("V"));
        QCOMPARE(mine[0].videoFilename, QString("V2"));
        QCOMPARE(theirs[0].videoFilename, QString("V"));
        QCOMPARE(theirs[0].audioFilename, QString("cache/x.mp3"));
    }

    // --- hashing ----------------------------------------------------------

    void hashing_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<Pairs>("parts");
        QTest::newRow("empty") << qint64(0) << Pairs();
        QTest::newRow("small") << qint64(5) << Pairs{{kBlock, 5}};
        QTest::newRow("one block") << kBlock << Pairs{{kBlock, kBlock}};
        QTest::newRow("one byte more") << kBlock + 1 << Pairs{{kBlock, kBlock + 1}, {2 * kBlock, kBlock + 1}};
    }
    void hashing()
    {
        QFETCH(qint64, size);
        QFETCH(Pairs, parts);
        const QString file = path(QString("hash-%1.bin").arg(size));
        QVERIFY(CapdeckTest::writeSparseFile(file, size));
        GetFileHashJob job;
        job.appendFile(file);
        QSignalSpy index(&job, &GetFileHashJob::getHashIndexChanged);
        QSignalSpy part(&job, &GetFileHashJob::getHashPartChanged);
        QSignalSpy finish(&job, &GetFileHashJob::getHashFinish);
        job.start();
        QVERIFY(job.wait(120000));
        QCOMPARE(pairsOf(index), (Pairs{{0, 1}, {1, 1}}));
        QCOMPARE(pairsOf(part), parts);
        QCOMPARE(finish.size(), 1);
        const QVariantHash map = finish.first().first().value<QVariantHash>();
        QCOMPARE(map.size(), 1);
        QCOMPARE(map.value(file).toString(), md5sum(file));
    }

    void hashingMissingFile()
    {
        GetFileHashJob job;
        job.appendFile(path("absent.bin"));
        QSignalSpy part(&job, &GetFileHashJob::getHashPartChanged);
        QSignalSpy finish(&job, &GetFileHashJob::getHashFinish);
        job.start();
        QVERIFY(job.wait(60000));
        QCOMPARE(part.size(), 0);
        QCOMPARE(finish.first().first().value<QVariantHash>().value(path("absent.bin")).toString(), kEmptyMd5);
    }

    // A path is hashed once however often it is listed, also by a later run
    // of the same job; every run still reports every step.
    void samePathHashedOnce()
    {
        const QString a = path("same-a.bin");
        const QString b = path("same-b.bin");
        QVERIFY(writeBytes(a, "abc"));
        QVERIFY(writeBytes(b, "def"));
        GetFileHashJob job;
        job.appendFile(a);
        job.appendFile(a);
        QSignalSpy index(&job, &GetFileHashJob::getHashIndexChanged);
        QSignalSpy finish(&job, &GetFileHashJob::getHashFinish);
        job.start();
        QVERIFY(job.wait(60000));
        QCOMPARE(pairsOf(index), (Pairs{{0, 2}, {1, 2}, {1, 2}, {2, 2}}));
        QCOMPARE(m_log->count("get file real hash start"), 1);

        job.appendFile(a);
        job.appendFile(b);
        job.start();
        QVERIFY(job.wait(60000));
        QCOMPARE(m_log->count("get file real hash start"), 2);
        QCOMPARE(finish.size(), 2);
        const QVariantHash map = finish.last().first().value<QVariantHash>();
        QCOMPARE(map.size(), 2);
        QCOMPARE(map.value(a).toString(), md5sum(a));
        QCOMPARE(map.value(b).toString(), md5sum(b));
    }

    void stopMidFile()
    {
        const QString big = path("big.bin");
        QVERIFY(CapdeckTest::writeSparseFile(big, 5 * kBlock));
        GetFileHashJob job;
        job.appendFile(big);
        job.appendFile(path("never.bin"));
        QSignalSpy part(&job, &GetFileHashJob::getHashPartChanged);
        QSignalSpy index(&job, &GetFileHashJob::getHashIndexChanged);
        QSignalSpy finish(&job, &GetFileHashJob::getHashFinish);
        // On the worker, at the first block: the stop is seen before the next.
        connect(&job, &GetFileHashJob::getHashPartChanged, &job, [&job]() { job.stop(); }, Qt::DirectConnection);
        job.start();
        QVERIFY(job.wait(120000));
        QCOMPARE(part.size(), 1);
        QCOMPARE(pairsOf(index), (Pairs{{0, 2}}));
        QCOMPARE(finish.size(), 0);
    }

    // --- audio extraction -------------------------------------------------

    void extraction_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("seconds");
        QTest::newRow("whole") << 0.0 << 0.0 << 3.0;
        QTest::newRow("range") << 1.0 << 1.5 << 1.5;
    }
    void extraction()
    {
        QFETCH(double, start);
        QFETCH(double, length);
        QFETCH(double, seconds);
        QVERIFY(CapdeckTest::workWithToolsIn(CapdeckTest::bundleDir()));
        const QString output = path(QString("cache/%1/audio.mp3").arg(QTest::currentDataTag()));
        ConvertToAudioJob job;
        job.appendTask(m_clip, output, start, length);
        QSignalSpy progress(&job, &ConvertToAudioJob::progressChanged);
        QSignalSpy finish(&job, &ConvertToAudioJob::convertFinish);
        QSignalSpy error(&job, &ConvertToAudioJob::convertError);
        job.start();
        QVERIFY(finish.wait(120000));
        QCOMPARE(error.size(), 0);
        QCOMPARE(pairsOf(progress), (Pairs{{0, 1}, {1, 1}}));
        QVERIFY(!QFile::exists(output + ".tmp"));

        const QJsonObject info = CapdeckTest::probe(output);
        const QJsonObject audio = info.value("streams").toArray().first().toObject();
        QCOMPARE(CapdeckTest::codecsOf(info), QStringList{"mp3"});
        QCOMPARE(audio.value("sample_rate").toString(), QString("44100"));
        QCOMPARE(audio.value("channels").toInt(), 1);
        // 16 kbit/s is below what MPEG-1 layer III allows at 44100 Hz; LAME
        // takes its lowest rate instead.
        QCOMPARE(audio.value("bit_rate").toString(), QString("32000"));
        QVERIFY2(qAbs(CapdeckTest::durationOf(info) - seconds) < 0.2, qPrintable(QString::number(CapdeckTest::durationOf(info))));
    }

    void extractionArguments_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("length");
        QTest::addColumn<QStringList>("range");
        QTest::newRow("whole file") << 0.0 << 0.0 << QStringList();
        QTest::newRow("start and length") << 30.0 << 12.5 << QStringList{"-ss", "30", "-t", "12.5"};
        QTest::newRow("length only") << 0.0 << 90.0 << QStringList{"-t", "90"};
        QTest::newRow("six digits") << 1234.5678 << 0.0 << QStringList{"-ss", "1234.57"};
    }
    // The scripted ffmpeg exits 0 without writing anything: a run that made
    // no output is an error, whatever the exit code.
    void extractionArguments()
    {
        QFETCH(double, start);
        QFETCH(double, length);
        QFETCH(QStringList, range);
        QVERIFY(CapdeckTest::workWithToolsIn(m_fake));
        QVERIFY(writeBytes(fake("-in put.mp4"), "x"));
        ConvertToAudioJob job;
        job.appendTask("-in put.mp4", "out/a.mp3", start, length);
        QSignalSpy error(&job, &ConvertToAudioJob::convertError);
        QSignalSpy finish(&job, &ConvertToAudioJob::convertFinish);
        job.start();
        QVERIFY(error.wait(60000));
        const QStringList expected = QStringList{"-i", fake("-in put.mp4"), "-y"} + range
                                     + QStringList{"-ar", "44100", "-ac", "1", "-ab", "16k", "-f", "mp3",
                                                   fake("out/a.mp3.tmp")};
        QCOMPARE(CapdeckTest::scriptedToolCalls(m_fake, "ffmpeg"), QList<QStringList>{expected});
        QCOMPARE(finish.size(), 0);
        QVERIFY(!QFile::exists(fake("out/a.mp3")));
    }

    // A run that fails after writing part of its file leaves nothing behind
    // that a later run could take for the cached audio.
    void failedRunLeavesNoOutput()
    {
        QVERIFY(CapdeckTest::workWithToolsIn(m_fake));
        qputenv("CAPDECK_FAKE_TOOL_MODE", "fail");
        const QString output = path("failed/a.mp3");
        ConvertToAudioJob job;
        job.appendTask(m_clip, output, 0, 0);
        job.appendTask(m_clip, path("failed/b.mp3"), 0, 0);
        QSignalSpy progress(&job, &ConvertToAudioJob::progressChanged);
        QSignalSpy error(&job, &ConvertToAudioJob::convertError);
        job.start();
        QVERIFY(error.wait(60000));
        QCOMPARE(CapdeckTest::scriptedToolCalls(m_fake, "ffmpeg").size(), 1);
        QVERIFY(!QFile::exists(output));
        QVERIFY(!QFile::exists(output + ".tmp"));
        QCOMPARE(pairsOf(progress), (Pairs{{0, 2}}));
        QTest::qWait(200);
        QCOMPARE(error.size(), 1);
    }

    void missingProgram()
    {
        QVERIFY(CapdeckTest::workWithToolsIn(m_root.path()));
        ConvertToAudioJob job;
        job.appendTask(m_clip, path("noprogram.mp3"), 0, 0);
        QSignalSpy error(&job, &ConvertToAudioJob::convertError);
        job.start();
        QVERIFY(error.wait(60000));
        QVERIFY(!QFile::exists(path("noprogram.mp3")));
    }

    // Skipped tasks report twice with the same values: after the skip, and
    // at the start of the next task.
    void skippedTasks()
    {
        QVERIFY(CapdeckTest::workWithToolsIn(m_fake));
        const QString existing = path("existing.mp3");
        QVERIFY(writeBytes(existing, "cached"));
        ConvertToAudioJob job;
        job.appendTask(m_clip, existing, 0, 0);
        job.appendTask(path("absent.mp4"), path("from-absent.mp3"), 0, 0);
        QSignalSpy progress(&job, &ConvertToAudioJob::progressChanged);
        QSignalSpy finish(&job, &ConvertToAudioJob::convertFinish);
        QSignalSpy error(&job, &ConvertToAudioJob::convertError);
        job.start();
        QCOMPARE(finish.size(), 1);
        QCOMPARE(error.size(), 0);
        QCOMPARE(pairsOf(progress), (Pairs{{0, 2}, {1, 2}, {1, 2}, {2, 2}}));
        QVERIFY(CapdeckTest::scriptedToolCalls(m_fake, "ffmpeg").isEmpty());
        QCOMPARE(fileBytes(existing), QByteArray("cached"));
        QCOMPARE(m_log->count("ConvertToAudioJob convert skip: 目标文件已存在，不再转码"), 1);
        QCOMPARE(m_log->count("ConvertToAudioJob convert skip: 输入文件不存在"), 1);
    }

    void startWithoutTasks()
    {
        ConvertToAudioJob job;
        QSignalSpy progress(&job, &ConvertToAudioJob::progressChanged);
        QSignalSpy finish(&job, &ConvertToAudioJob::convertFinish);
        job.start();
        QCOMPARE(finish.size(), 1);
        QCOMPARE(progress.size(), 0);
    }

    // stop, and destruction likewise, kill the running ffmpeg; nothing
    // follows, and the tasks not yet run stay for a later start.
    void stopKillsTheRun_data()
    {
        QTest::addColumn<bool>("destroy");
        QTest::newRow("stop") << false;
        QTest::newRow("destruction") << true;
    }
    void stopKillsTheRun()
    {
        QFETCH(bool, destroy);
        QVERIFY(CapdeckTest::workWithToolsIn(m_fake));
        qputenv("CAPDECK_FAKE_TOOL_MODE", "sleep");
        auto *job = new ConvertToAudioJob;
        job->appendTask(m_clip, path("stopped/a.mp3"), 0, 0);
        job->appendTask(m_clip, path("stopped/b.mp3"), 0, 0);
        QSignalSpy progress(job, &ConvertToAudioJob::progressChanged);
        QSignalSpy finish(job, &ConvertToAudioJob::convertFinish);
        QSignalSpy error(job, &ConvertToAudioJob::convertError);
        job->start();
        QTRY_VERIFY_WITH_TIMEOUT(!fileBytes(fake("ffmpeg.pid")).trimmed().isEmpty(), 60000);
        const qint64 pid = fileBytes(fake("ffmpeg.pid")).trimmed().toLongLong();
        if (destroy) {
            delete job;
            job = nullptr;
        } else {
            job->stop();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!CapdeckTest::processAlive(pid), 30000);
        QTest::qWait(200);
        QCOMPARE(progress.size(), 1);
        QCOMPARE(finish.size() + error.size(), 0);
        QCOMPARE(CapdeckTest::scriptedToolCalls(m_fake, "ffmpeg").size(), 1);
        QVERIFY(!QFile::exists(path("stopped/a.mp3")));
        if (!job)
            return;
        qunsetenv("CAPDECK_FAKE_TOOL_MODE");
        job->start();
        QVERIFY(error.wait(60000));
        QCOMPARE(CapdeckTest::scriptedToolCalls(m_fake, "ffmpeg").last().last(), path("stopped/b.mp3.tmp"));
        delete job;
    }
};

CAPDECK_TEST_MAIN_CORE(TestVoiceToTextJobs)
#include "tst_voicetotextjobs.moc"
