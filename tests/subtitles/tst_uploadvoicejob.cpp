// The speech-service job against the fake service server in the service's
// wire form: the signed multipart upload, the replies that accept or refuse
// it, result polling with its retries, files that share a digest, cancel,
// and destruction with a request or a retry pending.
#include "testmain.h"

#include "logcapture.h"
#include "serviceserver/fakeserviceserver.h"
#include "serviceserver/servicevalues.h"
#include "testffmpeg.h"
#include "testfiles.h"
#include "testmedia.h"
#include "testpaths.h"

#include "core/api.h"
#include "services/filehelper.h"
#include "subtitles/uploadvoicejob.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

using CapdeckFake::Reply;
using CapdeckFake::Request;
using Calls = QList<QList<QVariant>>;

Q_DECLARE_METATYPE(CapdeckFake::Reply)

namespace {
const QString kUpload = QStringLiteral("/api/voice/request");
const QString kResult = QStringLiteral("/api/voice/result");

struct FormPart
{
    QByteArray contentType;
    QByteArray disposition;
    QByteArray body;
};

// The parts of a multipart/form-data body, read by its boundary.
QList<FormPart> formParts(const Request &request)
{
    QByteArray boundary = request.header("Content-Type");
    boundary = boundary.mid(boundary.indexOf("boundary=") + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    QList<FormPart> parts;
    const QByteArray delimiter = "--" + boundary;
    qsizetype at = request.body.indexOf(delimiter);
    while (at >= 0) {
        const qsizetype begin = at + delimiter.size();
        if (request.body.mid(begin, 2) == "--")
            break;
        const qsizetype next = request.body.indexOf("\r\n" + delimiter, begin);
        if (next < 0)
            break;
        const QByteArray part = request.body.mid(begin + 2, next - begin - 2); // after the CRLF
        const qsizetype split = part.indexOf("\r\n\r\n");
        FormPart parsed;
        for (const QByteArray &line : part.left(split).split('\n')) {
            const QByteArray header = line.trimmed();
            if (header.toLower().startsWith("content-type:"))
                parsed.contentType = header.mid(13).trimmed();
            else if (header.toLower().startsWith("content-disposition:"))
                parsed.disposition = header.mid(20).trimmed();
        }
        parsed.body = part.mid(split + 4);
        parts.append(parsed);
        at = next + 2;
    }
    return parts;
}

QJsonObject finished(const QString &text, const QString &detail, const QString &fileName = QString())
{
    QJsonObject data{{"status", 1}, {"text", text}, {"resultDetail", detail}};
    if (!fileName.isNull())
        data.insert("fileName", fileName);
    return data;
}

Calls calls(const QSignalSpy &spy)
{
    return spy;
}

Reply status(int value)
{
    return Reply::envelope(0, "识别中", QJsonObject{{"status", value}});
}
} // namespace

class TestUploadVoiceJob : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root{CapdeckTest::testDir() + "/upload-XXXXXX"};
    CapdeckFake::ServiceServer m_server;
    CapdeckTest::LogCapture *m_log = nullptr;
    QString m_voice;  // 3 s of a tone, as the extraction makes it
    QString m_startDir;
    // Replies of the result path per id, oldest first; the last one stays.
    // Requests are told apart by id: a job destroyed at the end of a test
    // may have sent one that the server reads only in the next test.
    QHash<QString, QList<Reply>> m_results;
    QHash<QString, QList<qint64>> m_resultArrivals;
    QElapsedTimer m_clock;
    int m_lastId = 1000;

    QString nextId() { return QString::number(++m_lastId); }
    int resultRequests(const QString &id) const { return int(m_resultArrivals.value(id).size()); }

    QString path(const QString &name) const { return m_root.filePath(name); }

    // Uploads are accepted with the ids given, in order.
    void acceptUploads(const QStringList &ids)
    {
        for (const QString &id : ids)
            m_server.queueReply(kUpload, Reply::envelope(0, "ok", id.toLongLong()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        m_log = new CapdeckTest::LogCapture;
        m_startDir = QDir::currentPath();
        // The job probes each file's length with the bundle's ffprobe.
        QVERIFY(CapdeckTest::workWithToolsIn(CapdeckTest::bundleDir()));
        QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
        m_server.exportServiceBase();
        API::loadDefaults();
        m_voice = path("Voice.Mp3");
        QVERIFY(CapdeckTest::runFFmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=3", "-ar", "44100", "-ac",
                                        "1", "-f", "mp3", m_voice}));
        m_server.setHandler(kResult, [this](const Request &request) {
            m_resultArrivals[request.queryValue("id")].append(m_clock.elapsed());
            QList<Reply> &script = m_results[request.queryValue("id")];
            if (script.isEmpty())
                return Reply::text("", 404);
            return script.size() > 1 ? script.takeFirst() : script.first();
        });
        m_clock.start();
    }
    void init()
    {
        m_server.clearRequests();
        m_server.setFallbackReply(Reply::text("", 404));
        m_results.clear();
        m_resultArrivals.clear();
        m_log->clear();
    }
    void cleanupTestCase()
    {
        CapdeckTest::stopWorkingWithTools(m_startDir);
        delete m_log;
    }

    // The upload as the service reads it: the query in its order, signed;
    // one part with the file; no cookie, even one the service set before.
    void uploadRequest()
    {
        m_server.queueReply(kUpload, Reply::envelope(0, "ok", 1).withCookie(QNetworkCookie("session", "s1")));
        m_server.queueReply(kUpload, Reply::envelope(0, "ok", 2));
        UploadVoiceJob job;
        job.appendVoiceFile(m_voice);
        job.appendVoiceFile(m_voice);
        QSignalSpy accepted(&job, &UploadVoiceJob::uploadIFinish);
        job.startUpload("u42");
        QTRY_COMPARE_WITH_TIMEOUT(accepted.size(), 2, 30000);

        const QList<Request> uploads = m_server.requests(kUpload);
        QCOMPARE(uploads.size(), 2);
        const QString digest = FileHelper::getFileFullHash(m_voice);
        const QString time = QString::number(qint64(CapdeckTest::durationOf(CapdeckTest::probe(m_voice))));
        QCOMPARE(time, QString("3"));
        for (const Request &upload : uploads) {
            QCOMPARE(upload.method, QByteArray("POST"));
            QCOMPARE(upload.rawQuery, QString("bid=u42&time=%1&hash=%2&nonceHash=%3&loginType=%4")
                                          .arg(time, digest, CapdeckFake::nonceHash("u42", digest, time))
                                          .arg(API::WECHAT_LOGIN_TYPE));
            QVERIFY(!upload.hasHeader("Cookie"));
            QVERIFY(upload.header("Content-Type").startsWith("multipart/form-data"));
            const QList<FormPart> parts = formParts(upload);
            QCOMPARE(parts.size(), 1);
            QCOMPARE(parts.first().contentType, QByteArray("audio/x-Mp3"));
            QCOMPARE(parts.first().disposition, QByteArray("form-data; name=\"file\"; filename=\"Voice.Mp3\""));
            QCOMPARE(parts.first().body, CapdeckTest::fileBytes(m_voice));
        }
        QCOMPARE(accepted.first().at(2).toString(), QString::fromUtf8(Reply::envelope(0, "ok", 1).body));
    }

    // A bid is a value, whatever it holds; and a name cannot add a header.
    void valuesStayValues()
    {
        acceptUploads({"1"});
        const QString odd = path("a\"b\r\nX-Injected: 1.mp3");
        QVERIFY(QFile::copy(m_voice, odd));
        UploadVoiceJob job;
        job.appendVoiceFile(odd);
        QSignalSpy accepted(&job, &UploadVoiceJob::uploadIFinish);
        const QString bid = "7&time=0&loginType=9#x %41+";
        job.startUpload(bid);
        QTRY_COMPARE_WITH_TIMEOUT(accepted.size(), 1, 30000);
        const Request upload = m_server.requests(kUpload).first();
        QCOMPARE(upload.path, kUpload);
        QCOMPARE(upload.query().queryItems().size(), 5);
        QCOMPARE(upload.queryValue("bid"), bid);
        QVERIFY2(upload.rawQuery.contains("%2B"), qPrintable(upload.rawQuery)); // not read as a space
        QCOMPARE(upload.queryValue("time"), QString("3"));
        QCOMPARE(upload.queryValue("loginType"), QString::number(API::WECHAT_LOGIN_TYPE));
        const QList<FormPart> parts = formParts(upload);
        QCOMPARE(parts.size(), 1);
        QCOMPARE(parts.first().disposition,
                 QByteArray("form-data; name=\"file\"; filename=\"a%22b%0D%0AX-Injected: 1.mp3\""));
    }

    void uploadReply_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("id"); // null: refused
        QTest::newRow("code 0, number id") << Reply::envelope(0, "ok", 123) << "123";
        QTest::newRow("id beyond 32 bits") << Reply::envelope(0, "ok", 5000000000LL) << "5000000000";
        QTest::newRow("code a string reads 0") << Reply::json({{"code", "x"}, {"data", 7}}) << "7";
        QTest::newRow("code 1") << Reply::envelope(1, "bad", 5) << QString();
        QTest::newRow("no code") << Reply::json({{"data", 5}}) << QString();
        QTest::newRow("empty body") << Reply::text("") << QString();
        QTest::newRow("not JSON") << Reply::text("<html>") << QString();
        QTest::newRow("HTTP error") << Reply::json({{"code", 0}, {"data", 5}}, 500) << QString();
        QTest::newRow("redirect") << Reply::redirect("/api/voice/accepting") << QString();
        QByteArray padding(UploadVoiceJob::MaxReplyBytes, 'x');
        QTest::newRow("oversized")
            << Reply::text("{\"code\":0,\"data\":5,\"pad\":\"" + padding + "\"}", 200, "application/json") << QString();
    }
    void uploadReply()
    {
        QFETCH(Reply, reply);
        QFETCH(QString, id);
        m_server.queueReply(kUpload, reply);
        m_server.setReply("/api/voice/accepting", Reply::envelope(0, "ok", 99));
        auto *job = new UploadVoiceJob;
        job->appendVoiceFile(m_voice);
        QSignalSpy accepted(job, &UploadVoiceJob::uploadIFinish);
        QSignalSpy refused(job, &UploadVoiceJob::uploadError);
        QSignalSpy checking(job, &UploadVoiceJob::readyCheckResult);
        job->startUpload("u1");
        if (id.isNull()) {
            QVERIFY(refused.wait(30000));
            QCOMPARE(accepted.size(), 0);
            QCOMPARE(checking.size(), 0);
            QCOMPARE(m_log->count("uploadVoice reply: 上传失败了"), 1);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(resultRequests(id), 1, 30000);
            QCOMPARE(accepted.size(), 1);
        }
        QCOMPARE(m_server.requestCount("/api/voice/accepting"), 0);
        delete job;
    }

    // Result replies per id; each sequence ends in its last reply.
    void polling_data()
    {
        QTest::addColumn<QList<Reply>>("replies");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("waitLines"); // "1秒后重新获取结果": statuses 2 and 4 only
        const Reply done = Reply::envelope(0, "ok", finished("你好", "[]", "voice.mp3"));
        QTest::newRow("finished at once") << QList<Reply>{done} << true << 1 << 0;
        QTest::newRow("running, then finished") << QList<Reply>{status(2), done} << true << 2 << 1;
        QTest::newRow("waiting, unknown, no status, not an object, then finished")
            << QList<Reply>{status(4), status(7), Reply::envelope(0, "ok", QJsonObject{}),
                            Reply::envelope(0, "ok", "text"), done}
            << true << 5 << 1;
        QTest::newRow("no data") << QList<Reply>{Reply::envelope(0, "ok"), done} << true << 2 << 0;
        QTest::newRow("failed") << QList<Reply>{status(2), status(3)} << false << 2 << 1;
        QTest::newRow("code not 0") << QList<Reply>{Reply::envelope(5, "no")} << false << 1 << 0;
        QTest::newRow("not JSON") << QList<Reply>{Reply::text("oops")} << false << 1 << 0;
        QTest::newRow("HTTP error") << QList<Reply>{Reply::text("", 502)} << false << 1 << 0;
    }
    void polling()
    {
        QFETCH(QList<Reply>, replies);
        QFETCH(bool, found);
        QFETCH(int, requests);
        QFETCH(int, waitLines);
        const QString id = nextId();
        acceptUploads({id});
        m_results[id] = replies;
        UploadVoiceJob job;
        job.appendVoiceFile(m_voice);
        QSignalSpy index(&job, &UploadVoiceJob::checkResultIndexChanged);
        QSignalSpy all(&job, &UploadVoiceJob::allCheckResultFinish);
        QSignalSpy error(&job, &UploadVoiceJob::checkResultError);
        job.startUpload("u1");
        QTRY_COMPARE_WITH_TIMEOUT(all.size() + error.size(), 1, 30000);
        QCOMPARE(all.size(), found ? 1 : 0);
        QCOMPARE(resultRequests(id), requests);
        QCOMPARE(index.size(), 1);
        QCOMPARE(index.first(), (QList<QVariant>{0, 1}));
        QCOMPARE(m_log->count("1秒后重新获取结果"), waitLines);
        QCOMPARE(m_log->count("checkResult: 识别未完成，重新获取结果 id"), requests - 1);
        const QList<qint64> arrivals = m_resultArrivals.value(id);
        for (int i = 1; i < arrivals.size(); ++i)
            QVERIFY2(arrivals.at(i) - arrivals.at(i - 1) >= UploadVoiceJob::RetryIntervalMs,
                     qPrintable(QString::number(arrivals.at(i) - arrivals.at(i - 1))));
        if (!found) {
            QVERIFY(job.getVoiceToTextResult().isEmpty());
            return;
        }
        const QList<QVariantMap> results = job.getVoiceToTextResult();
        QCOMPARE(results.size(), 1);
        const QVariantMap result = results.first();
        QCOMPARE(result.value("id").toString(), id);
        QCOMPARE(result.value("filename").toString(), QString("voice.mp3"));
        QCOMPARE(result.value("text").toString(), QString("你好"));
        QCOMPARE(result.value("resultDetail").toString(), QString("[]"));
        QCOMPARE(result.value("type").toString(), QString("ten"));
        QCOMPARE(result.value("hash").toString(), FileHelper::getFileFullHash(m_voice));
        QCOMPARE(result.value("localFilename").toStringList(), QStringList{m_voice});
    }

    // Ids are checked in upload order; a file that is not there is skipped
    // without an id; results of one digest name every file that had it.
    void severalFiles()
    {
        const QString copy = path("copy.mp3");
        QVERIFY(QFile::copy(m_voice, copy));
        acceptUploads({"21", "22"});
        m_results["21"] = {Reply::envelope(0, "ok", finished("one", "[1]"))};
        m_results["22"] = {status(2), Reply::envelope(0, "ok", finished("two", "[2]"))};
        UploadVoiceJob job;
        job.appendVoiceFile(m_voice);
        job.appendVoiceFile(path("absent.mp3"));
        job.appendVoiceFile(copy);
        QSignalSpy uploadIndex(&job, &UploadVoiceJob::uploadIndexChanged);
        QSignalSpy accepted(&job, &UploadVoiceJob::uploadIFinish);
        QSignalSpy index(&job, &UploadVoiceJob::checkResultIndexChanged);
        QSignalSpy all(&job, &UploadVoiceJob::allCheckResultFinish);
        job.startUpload("u1");
        QVERIFY(all.wait(30000));
        QCOMPARE(calls(uploadIndex), (Calls{{1, 3}, {2, 3}, {3, 3}}));
        QCOMPARE(accepted.size(), 3);
        QCOMPARE(accepted.at(1), (QList<QVariant>{2, 3, QString()}));
        QCOMPARE(m_server.requestCount(kUpload), 2);
        QCOMPARE(calls(index), (Calls{{0, 2}, {1, 2}}));
        const QList<QVariantMap> results = job.getVoiceToTextResult();
        QCOMPARE(results.size(), 2);
        QCOMPARE(results.at(0).value("text").toString(), QString("one"));
        QCOMPARE(results.at(1).value("text").toString(), QString("two"));
        for (const QVariantMap &result : results)
            QCOMPARE(result.value("localFilename").toStringList(), (QStringList{m_voice, copy}));
    }

    void nothingToUpload()
    {
        UploadVoiceJob job;
        QSignalSpy accepted(&job, &UploadVoiceJob::uploadIFinish);
        QSignalSpy all(&job, &UploadVoiceJob::allUploadFinish);
        job.startUpload("u1");
        QCOMPARE(calls(accepted), (Calls{{1, 1, QString()}}));
        QCOMPARE(all.size(), 0);
        QCOMPARE(m_server.requestCount(kUpload), 0);
    }

    void everyFileSkipped()
    {
        UploadVoiceJob job;
        job.appendVoiceFile(path("absent.mp3"));
        job.appendVoiceFile(m_root.path()); // a folder
        QSignalSpy all(&job, &UploadVoiceJob::allCheckResultFinish);
        job.startUpload("u1");
        QCOMPARE(all.size(), 1);
        QVERIFY(job.getVoiceToTextResult().isEmpty());
        QCOMPARE(m_server.requestCount(kUpload), 0);
    }

    // Cancelled at its first progress report, a large upload is aborted at
    // once and ends as a refusal.
    void cancelDuringUpload()
    {
        const QString big = path("big.mp3");
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(40 * 1024 * 1024));
        file.close();
        m_server.setReply(kUpload, Reply::envelope(0, "ok", 31));
        const auto refuseLater = qScopeGuard([this]() { m_server.setReply(kUpload, Reply::text("", 404)); });
        UploadVoiceJob job;
        job.appendVoiceFile(big);
        QSignalSpy progress(&job, &UploadVoiceJob::uploadProgressChanged);
        QSignalSpy accepted(&job, &UploadVoiceJob::uploadIFinish);
        QSignalSpy refused(&job, &UploadVoiceJob::uploadError);
        connect(&job, &UploadVoiceJob::uploadProgressChanged, &job, &UploadVoiceJob::cancel);
        job.startUpload("u1");
        QVERIFY(refused.wait(60000));
        QCOMPARE(progress.size(), 1);
        QCOMPARE(accepted.size(), 0);
        QTest::qWait(200);
        QCOMPARE(m_server.requestCount(kUpload), 0);
    }

    // Nothing runs on a destroyed job: not the handler of its outstanding
    // request, not its retry.
    void destructionWithRequestPending()
    {
        m_server.queueReply(kUpload, Reply::never());
        auto *job = new UploadVoiceJob;
        job->appendVoiceFile(m_voice);
        QSignalSpy accepted(job, &UploadVoiceJob::uploadIFinish);
        QSignalSpy refused(job, &UploadVoiceJob::uploadError);
        job->startUpload("u1");
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount(kUpload), 1, 30000);
        delete job;
        QTest::qWait(300);
        QCOMPARE(accepted.size() + refused.size(), 0);
    }

    void destructionWithRetryPending()
    {
        acceptUploads({"41"});
        m_results["41"] = {status(2)};
        auto *job = new UploadVoiceJob;
        job->appendVoiceFile(m_voice);
        job->startUpload("u1");
        QTRY_COMPARE_WITH_TIMEOUT(resultRequests("41"), 1, 30000);
        QTest::qWait(100); // the reply is in and the retry is waiting
        delete job;
        QTest::qWait(UploadVoiceJob::RetryIntervalMs + 500);
        QCOMPARE(resultRequests("41"), 1);
    }
};

CAPDECK_TEST_MAIN_CORE(TestUploadVoiceJob)
#include "tst_uploadvoicejob.moc"
