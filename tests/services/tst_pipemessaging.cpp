#include "services/pipeclient.h"
#include "services/pipeserver.h"
#include "services/stdinlistener.h"

#include "testmain.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>

#include <cstdio>
#include <unistd.h>

// The test binary is also the child of the pipe tests: started with one of the
// modes below it reads its standard input and reports on standard output.
namespace ChildMode {
const char Dump[] = "--child-dump";     // hex of all of stdin; "E\n" on stderr first
const char Lines[] = "--child-lines";   // StdInListener lines
const char Client[] = "--child-client"; // PipeClient texts

void out(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

// One reported text: "L:" and the text as a one-element JSON array.
QByteArray report(const QString &text)
{
    return "L:" + QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact) + "\n";
}

int run(const QByteArray &mode, int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (mode == Dump) {
        std::fputs("E\n", stderr);
        std::fflush(stderr);
        QByteArray all;
        char buf[4096];
        ssize_t n;
        while ((n = ::read(STDIN_FILENO, buf, sizeof(buf))) > 0)
            all.append(buf, n);
        out(all.toHex() + "\n");
        return 0;
    }
    if (mode == Lines) {
        StdInListener listener;
        QObject::connect(&listener, &StdInListener::readFinished, [&](const QString &line) {
            out(report(line));
            if (listener.atEnd()) {
                out("END\n");
                QCoreApplication::exit(0);
            }
        });
        listener.start();
        return app.exec();
    }
    if (mode == Client) {
        PipeClient client;
        auto *listener = client.findChild<StdInListener *>();
        QObject::connect(&client, &PipeClient::readPipeFinished, [&](const QString &msg) {
            if (msg == QLatin1String("<4>json\n")) {
                client.writePipe(QJsonObject{{"task", "pong"}, {"text", QStringLiteral("中")}});
                return;
            }
            client.writePipe(QString::fromUtf8(report(msg)));
            if (listener->atEnd()) {
                client.writePipe(QStringLiteral("END\n"));
                QCoreApplication::exit(0);
            }
        });
        return app.exec();
    }
    return 2;
}
} // namespace ChildMode

namespace {

struct ChildRun
{
    QList<QString> texts; // the "L:" reports, in order
    bool ended = false;   // "END" seen
    QByteArray output;
};

ChildRun parse(const QByteArray &output)
{
    ChildRun run;
    run.output = output;
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith("L:"))
            run.texts.append(QJsonDocument::fromJson(line.mid(2)).array().at(0).toString());
        else if (line == "END")
            run.ended = true;
    }
    return run;
}

// Writes the chunks to a child in the given mode, one write each with a pause
// between them so that they tend to arrive in separate reads, then closes its
// input and collects its output.
ChildRun runChild(const char *mode, const QList<QByteArray> &chunks)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
    if (!child.waitForStarted(30000))
        return {};
    for (const QByteArray &chunk : chunks) {
        child.write(chunk);
        child.waitForBytesWritten(30000);
        QTest::qWait(30);
    }
    child.closeWriteChannel();
    child.waitForFinished(60000);
    return parse(child.readAllStandardOutput());
}

} // namespace

class TstPipeMessaging : public QObject
{
    Q_OBJECT

private:
    static QString self() { return QCoreApplication::applicationFilePath(); }

private slots:
    void frameBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("ascii") << QStringLiteral("abc") << QByteArray("<3>abc");
        QTest::newRow("empty") << QString() << QByteArray("<0>");
        // The count is in UTF-16 code units, the payload in UTF-8 bytes.
        QTest::newRow("three chinese") << QStringLiteral("录屏啊") << QByteArray("<3>\xE5\xBD\x95\xE5\xB1\x8F\xE5\x95\x8A");
        QTest::newRow("surrogate pair") << QStringLiteral("😀") << QByteArray("<2>\xF0\x9F\x98\x80");
        QTest::newRow("line breaks") << QStringLiteral("{\n}\n") << QByteArray("<4>{\n}\n");
        QTest::newRow("marks inside") << QStringLiteral("<5>") << QByteArray("<3><5>");
    }
    void frameBytes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, frame);
        QCOMPARE(PipeServer::frame(text), frame);
    }

    void serverWritesFramesToChild()
    {
        PipeServer server;
        QSignalSpy read(&server, &PipeServer::readPipeFinished);
        server.setProgram(self());
        server.setArguments({QString::fromLatin1(ChildMode::Dump)});
        const QJsonObject json{{"task", "loadinfo"}, {"text", QStringLiteral("加载必要组件...")}};
        const QString jsonText = QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
        server.writePipe(QStringLiteral("录屏啊"));
        QCOMPARE(server.state(), QProcess::Running);
        server.writePipe(QString());
        server.writePipe(json);
        server.closeWriteChannel();
        QVERIFY(server.waitForFinished(60000));
        server.onRead(); // whatever waitForFinished read but nobody took yet

        QString all;
        for (const QList<QVariant> &args : read)
            all += args.at(0).toString();
        const QByteArray expected = PipeServer::frame(QStringLiteral("录屏啊")) + "<0>"
                                    + QStringLiteral("<%1>").arg(jsonText.size()).toUtf8() + jsonText.toUtf8();
        // Standard error arrives through the same channel, before the dump.
        QCOMPARE(all, QString::fromLatin1("E\n" + expected.toHex() + "\n"));
    }

    void childThatDoesNotStart()
    {
        PipeServer server;
        QSignalSpy read(&server, &PipeServer::readPipeFinished);
        server.setProgram(QStringLiteral("/nonexistent/capdeck-child"));
        QElapsedTimer timer;
        timer.start();
        server.writePipe(QStringLiteral("lost"));
        QVERIFY(timer.elapsed() < 10000);
        QCOMPARE(server.state(), QProcess::NotRunning);
        QCOMPARE(read.count(), 0);

        // The next write tries again.
        server.setProgram(self());
        server.setArguments({QString::fromLatin1(ChildMode::Dump)});
        server.writePipe(QStringLiteral("ok"));
        QCOMPARE(server.state(), QProcess::Running);
        server.closeWriteChannel();
        QVERIFY(server.waitForFinished(60000));
        server.onRead();
        QString all;
        for (const QList<QVariant> &args : read)
            all += args.at(0).toString();
        QCOMPARE(all, QString::fromLatin1("E\n" + QByteArray("<2>ok").toHex() + "\n"));
    }

    void listenerLines_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QList<QString>>("lines");
        QTest::newRow("two lines in one write")
            << QList<QByteArray>{"one\ntwo\n"} << QList<QString>{"one\n", "two\n", ""};
        QTest::newRow("last line without line end")
            << QList<QByteArray>{"one\nlast"} << QList<QString>{"one\n", "last"};
        QTest::newRow("line split across writes")
            << QList<QByteArray>{"ab", "c\nd"} << QList<QString>{"abc\n", "d"};
        QTest::newRow("empty lines") << QList<QByteArray>{"\n\nx\n"} << QList<QString>{"\n", "\n", "x\n", ""};
        QTest::newRow("nul ends a line") << QList<QByteArray>{QByteArray("a\0b\n", 4)}
                                         << QList<QString>{"a", "b\n", ""};
        QTest::newRow("chinese split inside a character")
            << QList<QByteArray>{"\xE5\xBD", "\x95\xE5\xB1\x8F\n"} << QList<QString>{QStringLiteral("录屏\n"), ""};
        QTest::newRow("no input") << QList<QByteArray>{} << QList<QString>{""};
        // The buffer is bounded: a longer line goes, up to its end.
        const qsizetype limit = StdInListener::MaxLineBytes;
        QTest::newRow("line at the limit kept")
            << QList<QByteArray>{QByteArray(limit, 'y') + "\n"} << QList<QString>{QString(limit, 'y') + "\n", ""};
        QTest::newRow("over-long line dropped to its end")
            << QList<QByteArray>{"a\n", QByteArray(limit + 1, 'x'), "rest\nb\n"} << QList<QString>{"a\n", "b\n", ""};
        QTest::newRow("over-long line ended by a nul")
            << QList<QByteArray>{QByteArray(limit + 1, 'x') + QByteArray("r\0b\n", 4)} << QList<QString>{"b\n", ""};
        QTest::newRow("over-long line at the end of input")
            << QList<QByteArray>{QByteArray(limit + 5, 'x')} << QList<QString>{""};
    }
    void listenerLines()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QList<QString>, lines);
        const ChildRun run = runChild(ChildMode::Lines, chunks);
        QVERIFY2(run.ended, run.output.constData());
        QCOMPARE(run.texts, lines);
    }

    void bufferedLinesAreNotStranded()
    {
        QProcess child;
        child.start(self(), {QString::fromLatin1(ChildMode::Lines)});
        QVERIFY(child.waitForStarted(30000));
        child.write("first\nsecond\nthi");
        QVERIFY(child.waitForBytesWritten(30000));
        // Both whole lines come without any further input.
        QByteArray output;
        QTRY_VERIFY_WITH_TIMEOUT((output += child.readAllStandardOutput(), output.count('\n') >= 2), 30000);
        QCOMPARE(parse(output).texts, (QList<QString>{"first\n", "second\n"}));
        child.write("rd\n");
        child.closeWriteChannel();
        QVERIFY(child.waitForFinished(60000));
        output += child.readAllStandardOutput();
        QCOMPARE(parse(output).texts, (QList<QString>{"first\n", "second\n", "third\n", ""}));
    }

    void clientGathersFrames_data()
    {
        const QString json = QString::fromUtf8(
            QJsonDocument(QJsonObject{{"task", "versions"}, {"ver", "1.0.0"}}).toJson(QJsonDocument::Indented));
        const QByteArray jsonFrame = PipeServer::frame(json);
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QList<QString>>("texts");
        QTest::newRow("one-line frame") << QList<QByteArray>{"<5>hello\n"} << QList<QString>{"<5>hello\n", ""};
        // Indented JSON ends in a line feed, so its frame ends a line.
        QTest::newRow("indented json gathered")
            << QList<QByteArray>{jsonFrame, "plain\n"} << QList<QString>{QString::fromUtf8(jsonFrame), "plain\n", ""};
        QTest::newRow("json arriving line by line")
            << QList<QByteArray>{jsonFrame.left(jsonFrame.indexOf('\n') + 1), jsonFrame.mid(jsonFrame.indexOf('\n') + 1)}
            << QList<QString>{QString::fromUtf8(jsonFrame), ""};
        QTest::newRow("two frames then an open one")
            << QList<QByteArray>{"<1>a<1>b<4>c\n", "d\ne\n"} << QList<QString>{"<1>a<1>b<4>c\nd\n", "e\n", ""};
        QTest::newRow("line feed counted") << QList<QByteArray>{"<3>ab\nc\n"} << QList<QString>{"<3>ab\n", "c\n", ""};
        QTest::newRow("chinese counted in characters")
            << QList<QByteArray>{"<4>录屏\n", "啊\n"} << QList<QString>{QStringLiteral("<4>录屏\n啊\n"), ""};
        QTest::newRow("not a count") << QList<QByteArray>{"<x>ab\n", "<-1>c\n"} << QList<QString>{"<x>ab\n", "<-1>c\n", ""};
        QTest::newRow("empty frame") << QList<QByteArray>{"<0>\n"} << QList<QString>{"<0>\n", ""};
        QTest::newRow("open frame at end of input")
            << QList<QByteArray>{"<99>short\n"} << QList<QString>{"<99>short\n"};
        QTest::newRow("last line without line end") << QList<QByteArray>{"a\nb"} << QList<QString>{"a\n", "b"};
    }
    void clientGathersFrames()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QList<QString>, texts);
        const ChildRun run = runChild(ChildMode::Client, chunks);
        QVERIFY2(run.ended, run.output.constData());
        QCOMPARE(run.texts, texts);
    }

    void framesComplete_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("complete");
        QTest::newRow("no frame") << QStringLiteral("hello\n") << true;
        QTest::newRow("whole") << QStringLiteral("<2>ab\n") << true;
        QTest::newRow("short") << QStringLiteral("<4>ab\n") << false;
        QTest::newRow("mark inside payload") << QStringLiteral("<3><9>") << true;
        QTest::newRow("second frame short") << QStringLiteral("<1>a<3>b") << false;
        QTest::newRow("no closing mark") << QStringLiteral("<12") << true;
        QTest::newRow("too big for an int") << QStringLiteral("<99999999999>x") << true;
        QTest::newRow("empty count") << QStringLiteral("<>x") << true;
    }
    void framesComplete()
    {
        QFETCH(QString, text);
        QFETCH(bool, complete);
        QCOMPARE(PipeClient::framesComplete(text), complete);
    }

    void serverAndClientTalk()
    {
        PipeServer server;
        QString received;
        connect(&server, &PipeServer::readPipeFinished, this, [&](const QString &msg) { received += msg; });
        server.setProgram(self());
        server.setArguments({QString::fromLatin1(ChildMode::Client)});
        const QJsonObject json{{"task", "loadinfo"}, {"text", QStringLiteral("加载必要组件...")}};
        // The child reads lines: a frame must end one. Indented JSON does.
        server.writePipe(json);
        server.writePipe(QStringLiteral("json"));
        server.write("\n");
        const QString frame = QString::fromUtf8(PipeServer::frame(
            QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented))));
        const QString pong = QString::fromUtf8(
            QJsonDocument(QJsonObject{{"task", "pong"}, {"text", QStringLiteral("中")}}).toJson(QJsonDocument::Indented));
        QTRY_VERIFY_WITH_TIMEOUT(received.contains(pong), 30000);
        QCOMPARE(parse(received.toUtf8()).texts, QList<QString>{frame});
        server.closeWriteChannel();
        QVERIFY(server.waitForFinished(60000));
        server.onRead();
        QVERIFY(received.endsWith(QStringLiteral("END\n")));
    }
};

int main(int argc, char **argv)
{
    CapdeckTest::setApplicationNames();
    if (argc > 1 && QByteArray(argv[1]).startsWith("--child-"))
        return ChildMode::run(argv[1], argc, argv);
    QCoreApplication app(argc, argv);
    TstPipeMessaging tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_pipemessaging.moc"
