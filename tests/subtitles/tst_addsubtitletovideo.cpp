// Adding subtitle files to copies of recordings: the stream copy and its
// scaled limit, the job thread, and the dialog with its pages, the cancel
// question and its bounded wait at destruction. The bundle's ffmpeg on a
// lavfi MP4 with SRT files beside it; scripted and wrapped ffmpeg stand-ins
// in bundle folders made the working folder for failing, stalling and slow
// copies.
#include "testmain.h"

#include "logcapture.h"
#include "testffmpeg.h"
#include "testfiles.h"
#include "testmedia.h"
#include "testpaths.h"
#include "testwaits.h"

#include "media/ffmpeghelper.h"
#include "subtitles/addsubtitletovideodialog.h"
#include "subtitles/subtitlejobs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using CapdeckTest::fileBytes;
using CapdeckTest::pumpUntil;

namespace {
const char *const kUnitVariable = "CAPDECK_SUBTITLE_COPY_UNIT_MS";
const QByteArray kSrt = "1\n00:00:00,000 --> 00:00:02,000\nHello subtitle\n\n";
constexpr qint64 kGiB = qint64(1) << 30;
// A run left open this long failed.
constexpr int kRunGuardMs = 60000;

QString status(int current, int total)
{
    return QStringLiteral("带字幕的文件生成中，请耐心等待（%1/%2）").arg(current).arg(total);
}

QPushButton *titleBarClose(QWidget *dialog)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        if (button->property("state").toString() == QStringLiteral("dialog_close"))
            return button;
    return nullptr;
}

// Lets the event loop delete what asked to be deleted; a plain
// processEvents outside a running loop leaves that to the loop.
bool deletedSoon(const QPointer<SubtitleJobs> &jobs, int timeoutMs)
{
    return pumpUntil(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return jobs.isNull();
        },
        timeoutMs);
}
} // namespace

class TestAddSubtitleToVideo : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root{CapdeckTest::testDir() + "/add-XXXXXX"};
    CapdeckTest::LogCapture *m_log = nullptr;
    QString m_startDir;
    QString m_clip; // 3 s of a test picture with a tone
    QString m_fake; // scripted tools and their records
    int m_made = 0;

    QString path(const QString &name) const { return m_root.filePath(name); }

    // A recording with its subtitle file beside it, as the media library
    // names them; no copy made yet.
    VoiceToTextInfo recording(int index = 0, int type = VoiceToTextInfo::AddSubtitleToVideo)
    {
        const QString base = path(QStringLiteral("take %1").arg(++m_made));
        VoiceToTextInfo info;
        const QString video = base + ".mp4";
        const QString srt = base + ".srt";
        const QString mkv = base + "-字幕版.mkv";
        if (!QFile::copy(m_clip, video) || !CapdeckTest::writeBytes(srt, kSrt))
            qWarning() << "cannot make the recording" << base;
        if (type == VoiceToTextInfo::AddSubtitleToVideo)
            info.initAddSubtitleToVideoJob(video, mkv, srt, 3, index);
        else
            info.initCreateSubtitleJob(video, srt, mkv, 3, index);
        return info;
    }

    // The recording and its subtitle file are as they were made.
    bool untouched(const VoiceToTextInfo &info) const
    {
        return fileBytes(info.videoFilename) == fileBytes(m_clip) && fileBytes(info.subtitleFilename) == kSrt;
    }

    // The scripted ffmpeg in this mode answers the copies.
    void useScripted(const QByteArray &mode)
    {
        qputenv("CAPDECK_FAKE_TOOL_MODE", mode);
        QVERIFY(CapdeckTest::workWithToolsIn(m_fake));
    }

    qint64 scriptedPid() const { return fileBytes(m_fake + "/ffmpeg.pid").trimmed().toLongLong(); }

    // Runs the dialog modally; `drive` runs once the modal loop has started.
    int run(AddSubtitleToVideoDialog &dialog, const std::function<void()> &drive)
    {
        QTimer::singleShot(0, &dialog, drive);
        QTimer::singleShot(kRunGuardMs, &dialog, [&] { dialog.done(99); });
        return dialog.exec();
    }

    // What the status line showed at each job's start.
    QStringList *watchStatus(AddSubtitleToVideoDialog &dialog)
    {
        auto *texts = new QStringList;
        connect(dialog.subtitleJobs(), &SubtitleJobs::jobIndexChanged, &dialog,
                [texts, &dialog] { *texts << dialog.form().labelStatus->text(); });
        connect(&dialog, &QObject::destroyed, [texts] { delete texts; });
        return texts;
    }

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
        qunsetenv(kUnitVariable);
        // The program's tools are the bundle's unless a test says otherwise.
        QVERIFY(CapdeckTest::workWithToolsIn(CapdeckTest::bundleDir()));
        m_log->clear();
    }
    void cleanup()
    {
        qunsetenv(kUnitVariable);
        CapdeckTest::stopWorkingWithTools(m_startDir);
    }
    void cleanupTestCase() { delete m_log; }

    // --- the copy ----------------------------------------------------------------

    // One unit and one more per GiB of both inputs, in proportion.
    void limit_data()
    {
        QTest::addColumn<qint64>("video");
        QTest::addColumn<qint64>("subtitle"); // -1: no such file
        QTest::addColumn<QByteArray>("unit");  // the variable's value; empty: unset
        QTest::addColumn<int>("limitMs");
        QTest::newRow("empty files") << qint64(0) << qint64(0) << QByteArray() << 30000;
        QTest::newRow("missing subtitle") << qint64(0) << qint64(-1) << QByteArray() << 30000;
        QTest::newRow("one GiB") << kGiB << qint64(0) << QByteArray() << 60000;
        QTest::newRow("both count") << kGiB / 2 << kGiB / 2 << QByteArray() << 60000;
        QTest::newRow("in proportion") << 10 * (qint64(1) << 20) << qint64(2048) << QByteArray() << 30293;
        QTest::newRow("long recording") << 7 * kGiB / 2 - 1000 << qint64(1000) << QByteArray() << 135000;
        QTest::newRow("unit shortened") << kGiB << qint64(0) << QByteArray("600") << 1200;
        QTest::newRow("malformed unit") << kGiB << qint64(0) << QByteArray("fast") << 60000;
    }
    void limit()
    {
        QFETCH(qint64, video);
        QFETCH(qint64, subtitle);
        QFETCH(QByteArray, unit);
        QFETCH(int, limitMs);
        const QString v = path("limit.mp4");
        const QString s = path("limit.srt");
        QFile::remove(s);
        QVERIFY(CapdeckTest::writeSparseFile(v, video));
        if (subtitle >= 0)
            QVERIFY(CapdeckTest::writeSparseFile(s, subtitle));
        if (!unit.isEmpty())
            qputenv(kUnitVariable, unit);
        QCOMPARE(FFmpegHelper::addSubtitleToVideoLimitMs(v, s), limitMs);
        QFile::remove(v);
        QFile::remove(s);
    }

    // A copy that ffmpeg does not finish counts as not made: nothing is left
    // at the output, the inputs stay as they were, no ffmpeg runs on.
    void failedCopy_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::newRow("exit 1 with partial output") << QByteArray("fail");
        QTest::newRow("stalls past the limit") << QByteArray("stall");
        QTest::newRow("exit 0 without output") << QByteArray();
    }
    void failedCopy()
    {
        QFETCH(QByteArray, mode);
        const VoiceToTextInfo take = recording();
        useScripted(mode);
        qputenv(kUnitVariable, "300");
        FFmpegHelper helper;
        QVERIFY(!helper.addSubtitleToVideo(take.videoFilename, take.mkvFilename, take.subtitleFilename));
        QCOMPARE(CapdeckTest::scriptedToolCalls(m_fake, "ffmpeg"),
                 (QList<QStringList>{{"-i", take.videoFilename, "-i", take.subtitleFilename, "-c", "copy", "-y",
                                      take.mkvFilename}}));
        QVERIFY(!QFileInfo::exists(take.mkvFilename));
        QVERIFY(untouched(take));
        QVERIFY(!CapdeckTest::processAlive(scriptedPid()));
    }

    // --- the dialog ----------------------------------------------------------------

    // Each job's count shows before it runs; every copy carries the video,
    // the sound and the subtitles as a track; the recordings stay as they were.
    void threeJobs()
    {
        const QList<VoiceToTextInfo> takes{recording(0), recording(1), recording(2)};
        AddSubtitleToVideoDialog dialog;
        QCOMPARE(dialog.form().labelStatus->text(), status(1, 1));
        dialog.setClips(takes);
        QStringList *texts = watchStatus(dialog);
        QString finished;
        const int result = run(dialog, [&] {
            if (!pumpUntil([&] { return dialog.isFinished(); }, kRunGuardMs / 2))
                return;
            const auto &ui = dialog.form();
            finished = QStringLiteral("%1 %2 %3 %4")
                           .arg(ui.stackedWidget->currentIndex())
                           .arg(ui.labelFinished->text(), ui.pushButton->text())
                           .arg(ui.pushButtonNotCancel->isVisible());
            ui.pushButton->click();
        });
        QCOMPARE(result, 1);
        QCOMPARE(*texts, (QStringList{status(0, 3), status(1, 3), status(2, 3)}));
        QCOMPARE(finished, QStringLiteral("1 生成带字幕的视频完成 确定 0"));
        for (const VoiceToTextInfo &take : takes) {
            QCOMPARE(CapdeckTest::codecsOf(CapdeckTest::probe(take.mkvFilename)),
                     (QStringList{"aac", "h264", "subrip"}));
            QVERIFY(untouched(take));
        }
        QByteArray text;
        QVERIFY(CapdeckTest::runFFmpeg({"-i", takes.first().mkvFilename, "-map", "0:s", "-f", "srt", "-"}, &text));
        QVERIFY2(text.contains("Hello subtitle"), text.constData());
    }

    // A job of the other kind is counted and runs nothing.
    void otherKindCounted()
    {
        const VoiceToTextInfo create = recording(0, VoiceToTextInfo::CreateSubtitle);
        const VoiceToTextInfo add = recording(1);
        AddSubtitleToVideoDialog dialog;
        dialog.setClips({create, add});
        QStringList *texts = watchStatus(dialog);
        const int result = run(dialog, [&] {
            if (pumpUntil([&] { return dialog.isFinished(); }, kRunGuardMs / 2))
                dialog.form().pushButton->click();
        });
        QCOMPARE(result, 1);
        QCOMPARE(*texts, (QStringList{status(0, 2), status(1, 2)}));
        QVERIFY(!QFileInfo::exists(create.mkvFilename));
        QVERIFY(QFileInfo(add.mkvFilename).size() > 0);
    }

    // Nothing to do: the finished page, and the counter as it was.
    void emptyList()
    {
        AddSubtitleToVideoDialog dialog;
        dialog.setClips({});
        QStringList *texts = watchStatus(dialog);
        const int result = run(dialog, [&] {
            if (pumpUntil([&] { return dialog.isFinished(); }, kRunGuardMs / 2))
                dialog.form().pushButton->click();
        });
        QCOMPARE(result, 1);
        QVERIFY(texts->isEmpty());
        QCOMPARE(dialog.form().labelStatus->text(), status(1, 1));
        QCOMPARE(dialog.form().stackedWidget->currentIndex(), int(AddSubtitleToVideoDialog::FinishedPage));
    }

    void counterEdges()
    {
        AddSubtitleToVideoDialog dialog;
        dialog.onProgressChanged(5, 0);
        QCOMPARE(dialog.form().progressBar->maximum(), 1);
        QCOMPARE(dialog.form().progressBar->value(), 1);
        QCOMPARE(dialog.form().labelStatus->text(), status(1, 0));
        dialog.onProgressChanged(2, 3);
        QCOMPARE(dialog.form().progressBar->maximum(), 3);
        QCOMPARE(dialog.form().progressBar->value(), 2);
    }

    // The finished page says how many copies could not be made.
    void failuresCounted()
    {
        const QList<VoiceToTextInfo> takes{recording(0), recording(1)};
        useScripted("fail");
        AddSubtitleToVideoDialog dialog;
        dialog.setClips(takes);
        QString finished;
        const int result = run(dialog, [&] {
            if (!pumpUntil([&] { return dialog.isFinished(); }, kRunGuardMs / 2))
                return;
            finished = dialog.form().labelFinished->text();
            dialog.form().pushButton->click();
        });
        QCOMPARE(result, 1);
        QCOMPARE(finished, QStringLiteral("生成带字幕的视频完成，2个视频未能生成"));
        for (const VoiceToTextInfo &take : takes) {
            QVERIFY(!QFileInfo::exists(take.mkvFilename));
            QVERIFY(untouched(take));
        }
    }

    // The first press asks (so does the title bar); "不取消" goes back. A
    // confirmed cancel ends the run with 0 while the copy goes on; the
    // destruction stops the queue after it, waits its ten steps, and lets the
    // thread go, which deletes itself once the copy reached its limit.
    void cancelWhileCopying()
    {
        const QList<VoiceToTextInfo> takes{recording(0), recording(1)};
        useScripted("stall");
        qputenv(kUnitVariable, "6000");
        auto *dialog = new AddSubtitleToVideoDialog;
        dialog->setClips(takes);
        QPointer<SubtitleJobs> jobs = dialog->subtitleJobs();
        const auto &ui = dialog->form();
        QStringList steps;
        auto look = [&] {
            steps << QStringLiteral("%1 %2 %3")
                         .arg(ui.stackedWidget->currentIndex())
                         .arg(ui.pushButton->text(),
                              ui.pushButtonNotCancel->isVisible() ? ui.pushButtonNotCancel->text() : QStringLiteral("-"));
        };
        const int result = run(*dialog, [&] {
            if (!pumpUntil([&] { return scriptedPid() > 0; }, kRunGuardMs / 2))
                return;
            look();
            ui.pushButton->click();
            look();
            steps << ui.labelConvertingTitle->text() + " " + ui.label_3->text();
            ui.pushButtonNotCancel->click();
            look();
            titleBarClose(dialog)->click();
            look();
            ui.pushButton->click(); // 确认取消
        });
        QCOMPARE(result, 0);
        QCOMPARE(steps, (QStringList{"0 取消 -", "2 确认取消 不取消", "带字幕的文件生成中 是否取消生成？", "0 取消 -",
                                     "2 确认取消 不取消"}));
        const qint64 pid = scriptedPid();
        QVERIFY(CapdeckTest::processAlive(pid));

        delete dialog;
        QVERIFY(jobs);
        QVERIFY(jobs->isRunning());
        QVERIFY(!jobs->parent());
        QCOMPARE(m_log->count("任务尚未结束，现在尝试关闭任务"), 1);
        QCOMPARE(m_log->count("wating for job done"), AddSubtitleToVideoDialog::StopWaitSteps);
        QCOMPARE(m_log->count("wating for job done 9"), 1);
        QCOMPARE(m_log->count("[WARINING] AddSubtitleToVideoDialog::~AddSubtitleToVideoDialog"), 1);
        QVERIFY(deletedSoon(jobs, kRunGuardMs));
        QVERIFY(!CapdeckTest::processAlive(pid));
        QCOMPARE(CapdeckTest::scriptedToolCalls(m_fake, "ffmpeg").size(), 1);
        for (const VoiceToTextInfo &take : takes) {
            QVERIFY(!QFileInfo::exists(take.mkvFilename));
            QVERIFY(untouched(take));
        }
    }

    // The jobs finish behind the cancel page: the finished page replaces it,
    // "不取消" leaves it, and the press confirms.
    void finishedBehindCancelPage()
    {
        const VoiceToTextInfo take = recording();
        AddSubtitleToVideoDialog dialog;
        dialog.setClips({take});
        QStringList steps;
        const int result = run(dialog, [&] {
            const auto &ui = dialog.form();
            ui.pushButton->click(); // before the jobs start
            steps << QString::number(ui.stackedWidget->currentIndex());
            if (!pumpUntil([&] { return dialog.isFinished(); }, kRunGuardMs / 2))
                return;
            dialog.onNotCancel();
            steps << QStringLiteral("%1 %2 %3")
                         .arg(ui.stackedWidget->currentIndex())
                         .arg(ui.pushButton->text())
                         .arg(ui.pushButtonNotCancel->isVisible());
            ui.pushButton->click();
        });
        QCOMPARE(result, 1);
        QCOMPARE(steps, (QStringList{"2", "1 确定 0"}));
        QVERIFY(QFileInfo(take.mkvFilename).size() > 0);
    }

    // Destroyed during a copy that ends within the wait: the queue stops
    // after it, the copy is whole, and the thread ends before the dialog does.
    void destroyedDuringCopy()
    {
        const QList<VoiceToTextInfo> takes{recording(0), recording(1)};
        const QString bundle = path("slow");
        QVERIFY(CapdeckTest::installWrappedTools(bundle, "sleep 1"));
        QVERIFY(CapdeckTest::workWithToolsIn(bundle));
        auto *dialog = new AddSubtitleToVideoDialog;
        dialog->setClips(takes);
        dialog->show();
        QVERIFY(pumpUntil([&] { return dialog->form().labelStatus->text() == status(0, 2); }, kRunGuardMs / 2));
        QPointer<SubtitleJobs> jobs = dialog->subtitleJobs();
        delete dialog;
        QVERIFY(jobs.isNull());
        QCOMPARE(m_log->count("任务尚未结束，现在尝试关闭任务"), 1);
        QCOMPARE(m_log->count("AddSubtitleToVideoDialog::~AddSubtitleToVideoDialog success"), 1);
        QCOMPARE(m_log->count("[WARINING]"), 0);
        QCOMPARE(CapdeckTest::codecsOf(CapdeckTest::probe(takes.at(0).mkvFilename)),
                 (QStringList{"aac", "h264", "subrip"}));
        QVERIFY(!QFileInfo::exists(takes.at(1).mkvFilename));
    }
};

CAPDECK_TEST_MAIN(TestAddSubtitleToVideo)
#include "tst_addsubtitletovideo.moc"
