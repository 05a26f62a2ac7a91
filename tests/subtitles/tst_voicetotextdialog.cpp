// The voice-to-text dialog driven as the media library runs it: modal, with
// the bundle's real ffmpeg and ffprobe on clips made here, and the fake
// service server playing the speech service. Covers the whole road (stages,
// the cache file named by the digest, the result after the close), the
// progress lines, the suffix rule, the size limit, the buttons and the cancel
// page, the error pages, the destruction during a run, and the success tip.
#include "testmain.h"

#include "logcapture.h"
#include "serviceserver/fakeserviceserver.h"
#include "testffmpeg.h"
#include "testfiles.h"
#include "testmedia.h"
#include "testpaths.h"
#include "testwaits.h"

#include "../mainwindow/modaldriver.h"

#include "account/koruser.h"
#include "core/api.h"
#include "core/korinfo.h"
#include "services/filepathhelper.h"
#include "subtitles/voicetotextdialog.h"
#include "subtitles/voicetotextsuccesstipdialog.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <functional>

using CapdeckFake::Reply;
using CapdeckFake::Request;
using CapdeckTest::fileBytes;
using CapdeckTest::pumpUntil;

namespace {
const QString kUpload = QStringLiteral("/api/voice/request");
const QString kResult = QStringLiteral("/api/voice/result");
const QString kNetworkError = QStringLiteral("字幕识别失败\n字幕识别失败请检查网络状况后重试");
// A run that is left open this long failed.
constexpr int kRunGuardMs = 60000;
// The mark of an input the stand-in ffmpeg hangs on.
const QString kHangMark = QStringLiteral("hang-here");

QString md5Of(const QString &path)
{
    return QString::fromLatin1(QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Md5).toHex());
}

QString cached(const QString &digest)
{
    return FilePathHelper::join({FilePathHelper::voiceToTextCachePath(), digest + QStringLiteral(".mp3")});
}

VoiceToTextInfo job(const QString &video, int duration = 3, int index = 0)
{
    const QFileInfo info(video);
    const QString base = info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
    VoiceToTextInfo record;
    record.initCreateSubtitleJob(video, base + QStringLiteral(".srt"), base + QStringLiteral("-字幕版.mkv"), duration,
                                 index);
    return record;
}

Reply running()
{
    return Reply::envelope(0, "识别中", QJsonObject{{"status", 2}});
}

Reply finished(const QString &text)
{
    return Reply::envelope(0, "ok",
                           QJsonObject{{"status", 1}, {"text", text}, {"resultDetail", "[]"}, {"fileName", "f.mp3"}});
}

// What one modal run of the dialog handed back.
struct Outcome
{
    int code = -1;
    int emitted = 0;
    bool closedAtEmit = false;
    QList<QVariantMap> results;
    QList<VoiceToTextInfo> clips;
};

QPushButton *titleBarClose(QWidget *dialog)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        if (button->property("state").toString() == QStringLiteral("dialog_close"))
            return button;
    return nullptr;
}

QList<int> stagesIn(const QStringList &lines)
{
    static const QRegularExpression stage(QStringLiteral("VoiceToTextDialog stage (\\d)"));
    QList<int> stages;
    for (const QString &line : lines) {
        const auto m = stage.match(line);
        if (m.hasMatch())
            stages << m.captured(1).toInt();
    }
    return stages;
}
} // namespace

class TestVoiceToTextDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root{CapdeckTest::testDir() + "/dialog-XXXXXX"};
    CapdeckFake::ServiceServer m_server;
    CapdeckTest::LogCapture *m_log = nullptr;
    QString m_startDir;
    QString m_clip;    // 3 s of a test picture with a tone: the service cannot read it
    QString m_mp3;     // 3 s of a tone, named in capitals
    QString m_m4a;
    QString m_corrupt; // bytes ffmpeg cannot read
    // Replies of the result path per id; the last one stays.
    QHash<QString, QList<Reply>> m_results;
    int m_lastId = 500;

    QString path(const QString &name) const { return m_root.filePath(name); }

    // The next upload is accepted with a new id whose result requests get
    // `replies` in turn.
    QString accept(const QList<Reply> &replies)
    {
        const QString id = QString::number(++m_lastId);
        m_server.queueReply(kUpload, Reply::envelope(0, "ok", id.toLongLong()));
        m_results.insert(id, replies);
        return id;
    }

    QString copyOf(const QString &source, const QString &name)
    {
        const QString target = path(name);
        QFile::remove(target);
        return QFile::copy(source, target) ? target : QString();
    }

    // Runs the dialog modally on the clips; `drive` runs once the modal loop
    // has started (it may wait and click). The dialog ends itself on success.
    Outcome run(const QList<VoiceToTextInfo> &clips, const std::function<void(VoiceToTextDialog &)> &drive = {})
    {
        Outcome out;
        VoiceToTextDialog dialog;
        dialog.setClips(clips);
        connect(&dialog, &VoiceToTextDialog::voiceToTextResult, &dialog,
                [&](const QList<QVariantMap> &results, const QList<VoiceToTextInfo> &got) {
                    ++out.emitted;
                    out.closedAtEmit = !dialog.isVisible();
                    out.results = results;
                    out.clips = got;
                });
        QTimer::singleShot(0, &dialog, [&] {
            if (drive)
                drive(dialog);
        });
        QTimer::singleShot(kRunGuardMs, &dialog, [&] { dialog.done(99); });
        out.code = dialog.exec();
        return out;
    }

    // Waits for the error page, checks it, and confirms it.
    static std::function<void(VoiceToTextDialog &)> expectErrorPage(const QString &message, bool *seen)
    {
        return [message, seen](VoiceToTextDialog &d) {
            if (!pumpUntil([&] { return d.form().stackedWidget->currentIndex() == VoiceToTextDialog::ErrorPage; },
                           kRunGuardMs / 2))
                return;
            *seen = d.form().label->text() == message && d.form().pushButton->text() == QStringLiteral("确认")
                    && !d.form().pushButtonNotCancel->isVisible();
            d.form().pushButton->click();
        };
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        m_log = new CapdeckTest::LogCapture;
        m_startDir = QDir::currentPath();
        // ffmpeg and ffprobe are found under the working folder, as in the program.
        QVERIFY(CapdeckTest::workWithToolsIn(CapdeckTest::bundleDir()));
        QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
        m_server.exportServiceBase();
        API::loadDefaults();
        KORUser::Obj()->bid = QStringLiteral("u76");

        m_clip = path("clip.mp4");
        QVERIFY(CapdeckTest::makeTestClip(m_clip));
        m_mp3 = path("VOICE.MP3");
        QVERIFY(CapdeckTest::runFFmpeg(
            {"-f", "lavfi", "-i", "sine=frequency=440:duration=3", "-ac", "1", "-f", "mp3", m_mp3}));
        m_m4a = path("voice.m4a");
        QVERIFY(CapdeckTest::runFFmpeg(
            {"-f", "lavfi", "-i", "sine=frequency=660:duration=3", "-c:a", "aac", m_m4a}));
        m_corrupt = path("broken.mov");
        QVERIFY(CapdeckTest::writeBytes(m_corrupt, QByteArray(4096, '\x5a')));
        // The cache lies in this entry's own data folder.
        QVERIFY2(FilePathHelper::voiceToTextCachePath().startsWith(qEnvironmentVariable("XDG_DATA_HOME")),
                 qPrintable(FilePathHelper::voiceToTextCachePath()));
    }
    void init()
    {
        QDir(FilePathHelper::voiceToTextCachePath()).removeRecursively();
        m_server.clearRequests();
        m_server.clearReplies();
        m_results.clear();
        m_server.setHandler(kResult, [this](const Request &request) {
            QList<Reply> &script = m_results[request.queryValue("id")];
            if (script.isEmpty())
                return Reply::text("", 404);
            return script.size() > 1 ? script.takeFirst() : script.first();
        });
        m_log->clear();
    }
    void cleanupTestCase()
    {
        CapdeckTest::stopWorkingWithTools(m_startDir);
        delete m_log;
    }

    // --- the whole road -------------------------------------------------------

    // A recording the service cannot read is extracted into the cache under
    // its digest, that file goes up, and the result comes once the dialog is
    // closed. A second run finds the extraction and converts nothing.
    void wholeRoadThenCached()
    {
        const QString digest = md5Of(m_clip);
        const QString audio = cached(digest);
        for (int round = 0; round < 2; ++round) {
            m_log->clear();
            m_server.clearRequests();
            accept({running(), finished(QStringLiteral("你好"))});
            const Outcome out = run({job(m_clip, 3, 4)});
            QCOMPARE(out.code, 0);
            QCOMPARE(out.emitted, 1);
            QVERIFY(out.closedAtEmit);
            QCOMPARE(stagesIn(m_log->lines()), (QList<int>{1, 2, 3, 4, 5}));

            QCOMPARE(out.clips.size(), 1);
            QCOMPARE(out.clips.first().audioFilename, audio);
            QCOMPARE(out.clips.first().videoFilename, m_clip);
            QCOMPARE(out.clips.first().index, 4);
            QCOMPARE(CapdeckTest::codecsOf(CapdeckTest::probe(audio)), QStringList{"mp3"});
            const QList<Request> uploads = m_server.requests(kUpload);
            QCOMPARE(uploads.size(), 1);
            QCOMPARE(uploads.first().queryValue("bid"), QString("u76"));
            QVERIFY(uploads.first().body.contains("filename=\"" + digest.toLatin1() + ".mp3\""));
            QVERIFY(uploads.first().body.contains(fileBytes(audio)));

            QCOMPARE(out.results.size(), 1);
            QCOMPARE(out.results.first().value("text").toString(), QStringLiteral("你好"));
            QCOMPARE(out.results.first().value("localFilename").toStringList(), QStringList{audio});
            // Made once, then found.
            QCOMPARE(m_log->count("ConvertToAudioJob run"), round == 0 ? 1 : 0);
            QCOMPARE(m_log->count("目标文件已存在，不再转码"), round == 0 ? 0 : 1);
        }
    }

    // After the run: the finished look, reached only when all results are in.
    void finishedLook()
    {
        accept({finished(QStringLiteral("a"))});
        VoiceToTextDialog dialog;
        dialog.setClips({job(m_mp3, 65)});
        dialog.show();
        QVERIFY(pumpUntil([&] { return dialog.isFinished(); }, 60000));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.stage(), int(VoiceToTextDialog::Done));
        QCOMPARE(dialog.form().labelStatus->text(), QStringLiteral("字幕识别完成"));
        QCOMPARE(dialog.form().labelPogress->text(), QStringLiteral("音频时长：00:01:05(100.00%)"));
        QCOMPARE(dialog.form().progressBar->value(), dialog.form().progressBar->maximum());
        QCOMPARE(dialog.form().pushButton->text(), QStringLiteral("生成带字幕的视频"));
        QCOMPARE(dialog.form().pushButtonNotCancel->text(), QStringLiteral("查看字幕"));
        QCOMPARE(dialog.getVoiceToTextResult().size(), 1);
        QCOMPARE(dialog.getClips().first().audioFilename, m_mp3);
    }

    // --- the lines ---------------------------------------------------------------

    void progressLine_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("percent");
        QTest::newRow("none of nothing") << 0 << 0 << "0.00";
        QTest::newRow("total 0 counts as 1") << 5 << 0 << "100.00";
        QTest::newRow("a third") << 1 << 3 << "33.33";
        QTest::newRow("two thirds rounded") << 2 << 3 << "66.67";
        QTest::newRow("capped at the total") << 7 << 3 << "100.00";
        QTest::newRow("hash steps") << 1234 << 10000 << "12.34";
    }
    void progressLine()
    {
        QFETCH(int, current);
        QFETCH(int, total);
        QFETCH(QString, percent);
        VoiceToTextDialog dialog;
        dialog.updataProgressText(current, total);
        QCOMPARE(dialog.form().labelPogress->text(), QStringLiteral("音频时长：00:00:00(%1%)").arg(percent));
    }

    // The total length of all clips, read at the start; missing recordings
    // pass through and yield no result (the service hears nothing).
    void durations_data()
    {
        QTest::addColumn<QList<int>>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::newRow("65 s") << QList<int>{65} << "00:01:05";
        QTest::newRow("two clips to the hour") << QList<int>{3599, 1} << "01:00:00";
        QTest::newRow("three-digit hours") << QList<int>{360005} << "100:00:05";
        QTest::newRow("nothing") << QList<int>{0} << "00:00:00";
    }
    void durations()
    {
        QFETCH(QList<int>, seconds);
        QFETCH(QString, shown);
        QList<VoiceToTextInfo> clips;
        for (int s : seconds)
            clips << job(path(QStringLiteral("gone-%1.mp4").arg(clips.size())), s, clips.size());
        VoiceToTextDialog dialog;
        dialog.setClips(clips);
        dialog.show();
        QVERIFY(pumpUntil([&] { return dialog.isFinished(); }, 60000));
        QCOMPARE(dialog.form().labelPogress->text(), QStringLiteral("音频时长：%1(100.00%)").arg(shown));
        QVERIFY(dialog.getVoiceToTextResult().isEmpty());
        QCOMPARE(dialog.getClips().first().audioFilename, clips.first().videoFilename);
        QCOMPARE(m_server.requestCount(), 0);
    }

    // The stage-4 status counts the results in, without a bar.
    void generatingStatus()
    {
        const QStringList files{copyOf(m_mp3, "one.mp3"), copyOf(m_mp3, "two.mp3"), copyOf(m_mp3, "three.mp3")};
        accept({finished("1")});
        const QString slow = accept({running()});
        accept({finished("3")});
        QList<VoiceToTextInfo> clips;
        for (const QString &file : files)
            clips << job(file, 3, clips.size());
        QString status;
        bool barShown = true;
        const Outcome out = run(clips, [&](VoiceToTextDialog &d) {
            if (!pumpUntil([&] { return d.form().labelStatus->text() == QStringLiteral("字幕生成中(1/3)"); }, 60000))
                return;
            status = d.form().labelStatus->text();
            barShown = d.form().progressBar->isVisible();
            m_results[slow] = {finished("2")};
        });
        QCOMPARE(status, QStringLiteral("字幕生成中(1/3)"));
        QVERIFY(!barShown);
        QCOMPARE(out.emitted, 1);
        QCOMPARE(out.results.size(), 3);
    }

    // --- what goes up --------------------------------------------------------

    void suffixRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("source"); // "clip", "mp3" or "m4a"
        QTest::addColumn<bool>("converted");
        QTest::newRow("MP3 in capitals") << "VOICE.MP3" << "mp3" << false;
        QTest::newRow("m4a") << "voice.m4a" << "m4a" << false;
        QTest::newRow("ogg within ogg-opus") << "voice.ogg" << "mp3" << false;
        QTest::newRow("a partial suffix") << "voice.a" << "mp3" << false;
        QTest::newRow("mp4") << "take.mp4" << "clip" << true;
        QTest::newRow("MOV") << "take.MOV" << "clip" << true;
        QTest::newRow("no suffix") << "take" << "clip" << true;
    }
    void suffixRule()
    {
        QFETCH(QString, name);
        QFETCH(QString, source);
        QFETCH(bool, converted);
        const QString from = source == "clip" ? m_clip : source == "mp3" ? m_mp3 : m_m4a;
        const QString file = from == m_mp3 && name == "VOICE.MP3" ? m_mp3 : from == m_m4a ? m_m4a : copyOf(from, name);
        QVERIFY(!file.isEmpty());
        const QString uploaded = converted ? cached(md5Of(file)) : file;
        accept({finished("x")});
        const Outcome out = run({job(file)});
        QCOMPARE(out.emitted, 1);
        QCOMPARE(out.clips.first().audioFilename, uploaded);
        QCOMPARE(out.results.first().value("localFilename").toStringList(), QStringList{uploaded});
        const QList<Request> uploads = m_server.requests(kUpload);
        QCOMPARE(uploads.size(), 1);
        QVERIFY(uploads.first().body.contains("filename=\"" + QFileInfo(uploaded).fileName().toUtf8() + "\""));
        QVERIFY(uploads.first().body.contains(fileBytes(uploaded)));
        QCOMPARE(QFileInfo::exists(cached(md5Of(file))), converted);
    }

    // The service takes less than 50 MiB: at the limit the user is told and
    // nothing goes up; one byte less goes up.
    void sizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("refused");
        QTest::newRow("at the limit") << qint64(KORInfo::VOICE_TO_TEXT_FILE_MAXIMUM_SIZE) << true;
        QTest::newRow("a byte less") << qint64(KORInfo::VOICE_TO_TEXT_FILE_MAXIMUM_SIZE) - 1 << false;
    }
    void sizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, refused);
        const QString big = path("big.mp3");
        QVERIFY(CapdeckTest::writeSparseFile(big, size));
        auto cleanup = qScopeGuard([&] { QFile::remove(big); });
        m_server.queueReply(kUpload, Reply::envelope(1, "refused"));
        ModalDriver driver;
        driver.queue([](QWidget *) {}); // the progress dialog itself
        bool errorPage = false;
        const Outcome out =
            run({job(big)}, refused ? std::function<void(VoiceToTextDialog &)>() : expectErrorPage(kNetworkError, &errorPage));
        QCOMPARE(out.code, 0);
        QCOMPARE(out.emitted, 0);
        const bool warned = driver.sawText(QStringLiteral("仅支持50兆以内的语音转文字，请调整语音文件大小或分段使用语音转文字"));
        QCOMPARE(warned, refused);
        QCOMPARE(m_server.requestCount(kUpload), refused ? 0 : 1);
        QCOMPARE(stagesIn(m_log->lines()).contains(VoiceToTextDialog::Uploading), !refused);
        QCOMPARE(errorPage, !refused);
    }

    // --- buttons and cancelling ------------------------------------------------

    // The cancel page does not stop the jobs; confirming it closes without a
    // result, and the destruction ends the running ffmpeg and keeps the
    // extractions already finished.
    void cancelWhileExtracting()
    {
        // A bundle folder whose ffmpeg hangs on one input and is the real one
        // for everything else.
        const QString bundle = path("bundle");
        const QString pidFile = path("hang.pid");
        QFile::remove(pidFile);
        QVERIFY(CapdeckTest::installWrappedTools(
            bundle, QStringLiteral("case \"$*\" in *%1*) echo $$ > '%2'; exec sleep 300 ;; esac").arg(kHangMark, pidFile).toUtf8()));
        QVERIFY(CapdeckTest::workWithToolsIn(bundle));
        auto back = qScopeGuard([] { CapdeckTest::workWithToolsIn(CapdeckTest::bundleDir()); });

        const QString fast = copyOf(m_clip, "fast.mp4");
        // Its own content, so its own cache name.
        const QString hanging = copyOf(m_m4a, kHangMark + ".mov");
        QStringList steps;
        qint64 pid = 0;
        auto *dialog = new VoiceToTextDialog;
        dialog->setClips({job(fast, 3, 0), job(hanging, 3, 1)});
        int emitted = 0;
        connect(dialog, &VoiceToTextDialog::voiceToTextResult, this, [&] { ++emitted; });
        const auto &ui = dialog->form();
        auto look = [&] {
            steps << QStringLiteral("%1 %2 %3").arg(ui.stackedWidget->currentIndex()).arg(ui.pushButton->text(),
                                                                                          ui.pushButtonNotCancel->isVisible()
                                                                                              ? ui.pushButtonNotCancel->text()
                                                                                              : QStringLiteral("-"));
        };
        QTimer::singleShot(0, dialog, [&] {
            if (!pumpUntil([&] { return !fileBytes(pidFile).trimmed().isEmpty(); }, 60000))
                return;
            pid = fileBytes(pidFile).trimmed().toLongLong();
            steps << ui.labelStatus->text() + (ui.progressBar->isVisible() ? " bar" : "");
            look();
            ui.pushButton->click();
            look();
            ui.pushButtonNotCancel->click();
            look();
            titleBarClose(dialog)->click();
            look();
            ui.pushButtonNotCancel->click();
            ui.pushButton->click();
            ui.pushButton->click(); // 确认取消
        });
        QTimer::singleShot(kRunGuardMs, dialog, [&] { dialog->done(99); });
        QCOMPARE(dialog->exec(), 0);
        QCOMPARE(steps, (QStringList{QStringLiteral("音频提取中(1/2)"), "0 取消 -", "2 确认取消 不取消", "0 取消 -",
                                     "2 确认取消 不取消"}));
        // The run went on behind the cancel page until the caller let go.
        QVERIFY(CapdeckTest::processAlive(pid));
        delete dialog;
        QVERIFY(pumpUntil([&] { return !CapdeckTest::processAlive(pid); }, 10000));
        QCOMPARE(emitted, 0);
        QVERIFY(QFileInfo(cached(md5Of(fast))).isFile());
        QVERIFY(!QFileInfo::exists(cached(md5Of(hanging))));
    }

    // The first press on the progress page only asks; so does the title bar.
    void cancelPageButtons()
    {
        VoiceToTextDialog dialog;
        const auto &ui = dialog.form();
        QCOMPARE(ui.pushButton->text(), QStringLiteral("取消"));
        QVERIFY(ui.pushButtonNotCancel->isHidden());
        dialog._close();
        QCOMPARE(ui.stackedWidget->currentIndex(), int(VoiceToTextDialog::CancelPage));
        QCOMPARE(ui.pushButton->text(), QStringLiteral("确认取消"));
        QCOMPARE(ui.pushButtonNotCancel->text(), QStringLiteral("不取消"));
        QCOMPARE(ui.labelConvertingTitle->text(), QStringLiteral("字幕正在生成中"));
        ui.pushButtonNotCancel->click();
        QCOMPARE(ui.stackedWidget->currentIndex(), int(VoiceToTextDialog::ProgressPage));
        QCOMPARE(ui.pushButton->text(), QStringLiteral("取消"));
        QVERIFY(ui.pushButtonNotCancel->isHidden());
    }

    // Destroyed while a recording is being hashed: the thread is stopped and
    // joined first (a thread destroyed while running aborts the process).
    void destroyedWhileHashing()
    {
        const QString big = path("long.bin");
        QVERIFY(CapdeckTest::writeSparseFile(big, qint64(8) << 30));
        auto cleanup = qScopeGuard([&] { QFile::remove(big); });
        auto *dialog = new VoiceToTextDialog;
        dialog->setClips({job(big)});
        dialog->show();
        QVERIFY(pumpUntil([&] { return dialog->stage() == VoiceToTextDialog::ReadingFileInfo; }, 30000));
        QVERIFY(pumpUntil([&] { return m_log->count("get file real hash start") == 1; }, 30000));
        delete dialog;
        // Stopped within the file: never finished it.
        QVERIFY(m_log->linesWith("get file real hash \"").isEmpty());
        QCOMPARE(m_log->count("VoiceToTextDialog stage 2"), 0);
    }

    // --- error pages -------------------------------------------------------------

    void errorPages_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused upload") << "upload" << kNetworkError;
        QTest::newRow("failed extraction") << "extraction" << QStringLiteral("提取音频失败，请重试。");
        QTest::newRow("failed result") << "result" << kNetworkError;
    }
    void errorPages()
    {
        QFETCH(QString, failure);
        QFETCH(QString, message);
        QList<VoiceToTextInfo> clips;
        if (failure == "upload") {
            m_server.queueReply(kUpload, Reply::envelope(1, "refused"));
            clips << job(m_mp3);
        } else if (failure == "extraction") {
            clips << job(m_corrupt);
        } else {
            // The result already in is dropped with the failed one.
            accept({finished("kept?")});
            accept({running(), Reply::envelope(0, "失败", QJsonObject{{"status", 3}})});
            clips << job(m_mp3, 3, 0) << job(m_m4a, 3, 1);
        }
        bool seen = false;
        const Outcome out = run(clips, expectErrorPage(message, &seen));
        QVERIFY(seen);
        QCOMPARE(out.code, 0);
        QCOMPARE(out.emitted, 0);
        if (failure == "extraction")
            QCOMPARE(m_server.requestCount(), 0);
    }

    // --- the tip ---------------------------------------------------------------

    void successTip_data()
    {
        QTest::addColumn<QString>("button"); // empty: the title bar's close button
        QTest::addColumn<int>("result");
        QTest::newRow("make videos") << "pushButtonAddToVideo" << 1;
        QTest::newRow("view or edit") << "pushButtonView" << 2;
        QTest::newRow("closed") << "" << 0;
    }
    void successTip()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        VoiceToTextSuccessTipDialog tip;
        QCOMPARE(tip.windowTitle(), QStringLiteral("语音转文字"));
        QStringList texts;
        QTimer::singleShot(0, &tip, [&] {
            QPushButton *target = button.isEmpty() ? titleBarClose(&tip) : tip.findChild<QPushButton *>(button);
            target->click();
            texts << tip.form().labelStatus->text() << tip.form().pushButtonAddToVideo->text()
                  << tip.form().pushButtonView->text();
        });
        QTimer::singleShot(kRunGuardMs, &tip, [&] { tip.done(99); });
        QCOMPARE(tip.exec(), result);
        QCOMPARE(texts, (QStringList{QStringLiteral("字幕文件已保存到视频存储目录"), QStringLiteral("生成带字幕的视频"),
                                     QStringLiteral("查看或修改字幕")}));
    }

    // Longer translations widen the tip rather than cut its answers.
    void successTipFitsLongAnswers()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral("translations/rec_de_DE.qm")));
        QCoreApplication::installTranslator(&german);
        auto back = qScopeGuard([&] { QCoreApplication::removeTranslator(&german); });
        VoiceToTextSuccessTipDialog tip;
        tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tip));
        QCOMPARE(tip.form().pushButtonView->text(), QStringLiteral("Untertitel ansehen oder bearbeiten"));
        for (QPushButton *answer : {tip.form().pushButtonAddToVideo, tip.form().pushButtonView})
            QVERIFY2(answer->width() >= answer->sizeHint().width(), qPrintable(answer->text()));
    }
};

CAPDECK_TEST_MAIN(TestVoiceToTextDialog)
#include "tst_voicetotextdialog.moc"
