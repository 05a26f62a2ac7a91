// The subtitle file readers on files written by the test: decoding, lines,
// the choice of reader by suffix, LRC, ASS and SRT files, and SRT text from
// the writer read back.
#include "testmain.h"

#include "subtitlecases.h"
#include "subtitles/subtitlehelper.h"

using SubtitleCases::fixture;
using SubtitleCases::Items;

namespace {
const QByteArray kSrt = "1\n00:00:01,000 --> 00:00:02,500\nsrt\n\n";
const QByteArray kLrc = "[00:01.00]lrc\n";
const QByteArray kAss = "Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,ass\n";
const QByteArray kResult = R"({"text":"[0:1.000,0:2.000] kovt","type":"ten"})";
} // namespace

class TestSubtitleReaders : public QObject
{
    Q_OBJECT

private slots:
    void getGuestText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("ascii") << QByteArray("abc") << "abc";
        // A third as many units as bytes: below the half that the local
        // decoding must reach.
        QTest::newRow("ideographs") << QByteArray("\xe4\xbd\xa0\xe5\xa5\xbd") << "你好";
        QTest::newRow("invalid bytes replaced") << QByteArray("a\xff\xfe") << "a\uFFFD\uFFFD";
    }
    void getGuestText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(SubtitleHelper::getGuestText(bytes), text);
    }

    void readAllLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("lf") << QByteArray("a\nb") << QStringList{"a", "b"};
        QTest::newRow("crlf, final break") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b", ""};
        QTest::newRow("empty lines kept") << QByteArray("\n\na") << QStringList{"", "", "a"};
        QTest::newRow("lone cr is no break") << QByteArray("a\rb") << QStringList{"a\rb"};
        QTest::newRow("empty file") << QByteArray() << QStringList{""};
    }
    void readAllLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(SubtitleHelper::readAllLines(fixture("lines.txt", bytes)), lines);
        QVERIFY(SubtitleHelper::readAllLines(CapdeckTest::testDir() + "/absent.txt").isEmpty());
    }

    void analysisFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Items>("items");
        QTest::newRow("srt") << "a.srt" << kSrt << Items{{1000, 1500, "srt"}};
        QTest::newRow("SRT in capitals") << "NAME.SRT" << kSrt << Items{{1000, 1500, "srt"}};
        QTest::newRow("lrc") << "a.Lrc" << kLrc << Items{{1000, 5000, "lrc"}};
        QTest::newRow("ass") << "a.ass" << kAss << Items{{1000, 1000, "ass"}};
        QTest::newRow("stored result") << "a.KOVT" << kResult << Items{{1000, 1000, "kovt"}};
        QTest::newRow("ssa is not read") << "a.ssa" << kAss << Items();
        QTest::newRow("no suffix") << "srt" << kSrt << Items();
        QTest::newRow("last suffix counts") << "a.srt.txt" << kSrt << Items();
        QTest::newRow("srt content in a lrc file") << "b.lrc" << kSrt << Items();
    }
    void analysisFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(Items, items);
        COMPARE_ITEMS(SubtitleHelper().analysisFile(fixture(name, bytes)), items);
    }

    void analysisFileMissing()
    {
        for (const char *name : {"/absent.srt", "/absent.lrc", "/absent.ass", "/absent.kovt"})
            QVERIFY(SubtitleHelper::analysisFile(CapdeckTest::testDir() + name).isEmpty());
    }

    void lrcLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("stamps");
        QTest::addColumn<QString>("rest");
        QTest::newRow("two stamps") << "[00:01.00][00:05.50]Hi" << QStringList{"00:01.00", "00:05.50"} << "Hi";
        QTest::newRow("no text") << "[00:02.00]" << QStringList{"00:02.00"} << "";
        QTest::newRow("space after the tag stays") << "  [00:02.00] Hi  " << QStringList{"00:02.00"} << " Hi";
        QTest::newRow("tag ends the stamps") << "[00:01.00][ar:x]Hi" << QStringList{"00:01.00"} << "[ar:x]Hi";
        QTest::newRow("one digit is a stamp") << "[1]Hi" << QStringList{"1"} << "Hi";
        QTest::newRow("artist tag") << "[ar:someone]" << QStringList() << "";
        QTest::newRow("offset tag") << "[offset:+500]x" << QStringList() << "";
        QTest::newRow("empty brackets") << "[]Hi" << QStringList() << "";
        QTest::newRow("unclosed") << "[00:01.00" << QStringList() << "";
        QTest::newRow("text first") << "Hi[00:01.00]" << QStringList() << "";
        QTest::newRow("blank") << "   " << QStringList() << "";
    }
    void lrcLine()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, stamps);
        QFETCH(QString, rest);
        QList<QPair<QString, QString>> expected;
        for (const QString &stamp : stamps)
            expected.append({stamp, rest});
        QCOMPARE(SubtitleHelper::analysisLrcLine(line), expected);
    }

    void lrcFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Items>("items");
        QTest::newRow("one line, two times") << QByteArray("[00:01.00][00:05.50]Hi")
                                             << Items{{1000, 4500, "Hi"}, {5500, 5000, "Hi"}};
        QTest::newRow("later text at the same time wins") << QByteArray("[00:01.00]a\n[00:01.00]b")
                                                          << Items{{1000, 5000, "b"}};
        QTest::newRow("sorted by time") << QByteArray("[00:09.00]late\n[00:02.00]early")
                                        << Items{{2000, 7000, "early"}, {9000, 5000, "late"}};
        QTest::newRow("tags and empty texts") << QByteArray("[ar:x]\n[ti:y]\n[00:02.00]\n")
                                              << Items{{2000, 5000, ""}};
        QTest::newRow("stamp without fraction reads 0") << QByteArray("[00:12]x") << Items{{0, 5000, "x"}};
        QTest::newRow("windows line ends") << QByteArray("[00:01.00]a\r\n[00:02.00]b\r\n")
                                           << Items{{1000, 1000, "a"}, {2000, 5000, "b"}};
    }
    void lrcFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Items, items);
        COMPARE_ITEMS(SubtitleHelper::analysisLrcFile(fixture("lyrics.lrc", bytes)), items);
    }

    void assLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<QString>("text");
        const QString head = "Dialogue: 0,0:00:01.50,0:00:03.00,Default,,0,0,0,,";
        QTest::newRow("plain") << head + "Hello" << true << "Hello";
        QTest::newRow("commas in the text") << head + "a, b" << true << "a, b";
        QTest::newRow("override block at the start") << head + "{\\b1}Hello" << true << "Hello";
        QTest::newRow("two blocks take the word between") << head + "{\\i1}Hi{\\i0} there" << true << " there";
        QTest::newRow("line breaks and hard spaces go") << head + "one\\Ntwo\\nthree\\hfour" << true << "onetwothreefour";
        QTest::newRow("short line: the search starts over")
            << "Dialogue: 0,0:00:01.50,0:00:03.00,Default,Hi" << true << "Hi";
        QTest::newRow("nothing after the text comma") << head << false << "";
        QTest::newRow("leading space") << " " + head + "x" << false << "";
        QTest::newRow("comment") << "Comment: 0,0:00:01.50,0:00:03.00,Default,,0,0,0,,x" << false << "";
        QTest::newRow("lower case") << "dialogue: 0,0:00:01.50,0:00:03.00,Default,,0,0,0,,x" << false << "";
        QTest::newRow("fewer than four fields") << "Dialogue: 0,1,2" << false << "";
    }
    void assLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, parses);
        const QList<TimedLine> parsed = SubtitleHelper::analysisAssine(line);
        QCOMPARE(parsed.size(), parses ? 1 : 0);
        if (!parses)
            return;
        QTEST(parsed.first().text, "text");
        QCOMPARE(parsed.first().start, QString("0:00:01.50"));
        QCOMPARE(parsed.first().end, QString("0:00:03.00"));
    }

    void assFile()
    {
        const QByteArray bytes = "[Script Info]\r\nTitle: x\r\n\r\n[Events]\r\n"
                                 "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\r\n"
                                 "Dialogue: 0,0:00:01.50,0:00:03.00,Default,,0,0,0,,Hello\r\n"
                                 "Comment: 0,0:00:03.00,0:00:04.00,Default,,0,0,0,,note\r\n"
                                 "Dialogue: 0,0:00:05.00,0:00:04.00,Default,,0,0,0,,back\r\n"
                                 "Dialogue: 0,0:00:06.00,0:00:06.00,Default,,0,0,0,,{\\an8}top\r\n";
        COMPARE_ITEMS(SubtitleHelper::analysisAssFile(fixture("lines.ass", bytes)),
                      (Items{{1500, 1500, "Hello"}, {5000, -1000, "back"}, {6000, 0, "top"}}));
    }

    void srtFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Items>("items");
        const QByteArray two = "1\n00:00:01,000 --> 00:00:02,000\none\n\n2\n00:00:03,000 --> 00:00:04,500\ntwo\n\n";
        QTest::newRow("two cues") << two << Items{{1000, 1000, "one"}, {3000, 1500, "two"}};
        QTest::newRow("windows line ends") << QByteArray(two).replace("\n", "\r\n")
                                           << Items{{1000, 1000, "one"}, {3000, 1500, "two"}};
        QTest::newRow("last cue without an empty line") << QByteArray("1\n00:00:01,000 --> 00:00:02,000\nend")
                                                        << Items{{1000, 1000, "end"}};
        QTest::newRow("two text lines") << QByteArray("1\n00:00:01,000 --> 00:00:02,000\nrow one\nrow two\n")
                                        << Items{{1000, 1000, "row one\nrow two"}};
        QTest::newRow("start at zero") << QByteArray("1\n00:00:00,000 --> 00:00:01,000\nx\n") << Items{{0, 1000, "x"}};
        QTest::newRow("hours") << QByteArray("1\n01:00:00,000 --> 01:00:01,250\nx\n") << Items{{3600000, 1250, "x"}};
        QTest::newRow("spaces in the time line") << QByteArray("1\n00 : 00 : 01 , 000-->00:00:02,000\nx\n")
                                                 << Items{{1000, 1000, "x"}};
        QTest::newRow("end before start dropped")
            << QByteArray("1\n00:00:02,000 --> 00:00:01,000\nback\n\n2\n00:00:03,000 --> 00:00:04,000\nok\n")
            << Items{{3000, 1000, "ok"}};
        QTest::newRow("zero length dropped") << QByteArray("1\n00:00:02,000 --> 00:00:02,000\nx\n") << Items();
        QTest::newRow("no arrow skipped")
            << QByteArray("1\n00:00:01,000 00:00:02,000\nx\n\n2\n00:00:03,000 --> 00:00:04,000\nok\n")
            << Items{{3000, 1000, "ok"}};
        QTest::newRow("cue without text skipped")
            << QByteArray("1\n00:00:01,000 --> 00:00:02,000\n\n2\n00:00:03,000 --> 00:00:04,000\nok\n")
            << Items{{3000, 1000, "ok"}};
        QTest::newRow("last cue without text skipped") << QByteArray("1\n00:00:01,000 --> 00:00:02,000") << Items();
        QTest::newRow("blank lines between cues")
            << QByteArray("\n\n1\n00:00:01,000 --> 00:00:02,000\na\n\n\n\nx\n00:00:03,000 --> 00:00:04,000\nb\n")
            << Items{{1000, 1000, "a"}, {3000, 1000, "b"}};
        QTest::newRow("not srt") << QByteArray("just some\nwords\nin a file") << Items();
    }
    void srtFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Items, items);
        COMPARE_ITEMS(SubtitleHelper::analysisSrtFile(fixture("cues.srt", bytes)), items);
    }

    // The writer's SRT read back gives every item it wrote.
    void roundTrip()
    {
        const Items written{{0, 1000, "first"},
                            {1500, 500, "你好，世界"},
                            {3000, 2000, "two\nrows"},
                            {4000, 100, "  spaced  "},
                            {3723456, 1, "late"},
                            {86399000, 999, "before midnight"}};
        Items withSkipped = written;
        withSkipped.insert(1, {1200, 100, ""});
        withSkipped.insert(3, {-1, 100, "negative"});
        const QString text = SubtitleHelper::convertToSubtitleText(withSkipped, "srt");
        COMPARE_ITEMS(SubtitleHelper::analysisFile(fixture("roundtrip.srt", text.toUtf8())), written);
    }
};

CAPDECK_TEST_MAIN_CORE(TestSubtitleReaders)
#include "tst_subtitlereaders.moc"
