// The speech service's result to subtitle lines: sentence lines, word-timed
// cutting at pauses and lengths, the merge of touching lines, and stored
// result files. Each case gives the sentence text, the words of each
// sentence as the service times them, and the lines that come out.
#include "testmain.h"

#include "logcapture.h"
#include "subtitlecases.h"
#include "subtitles/subtitlehelper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using SubtitleCases::fixture;
using SubtitleCases::Items;

namespace {
struct Word
{
    QString word;
    int startMs;
    int endMs;
};
using Words = QList<Word>;

// The result detail in the service's form: one object per sentence.
QString detail(const QList<Words> &sentences)
{
    QJsonArray array;
    for (const Words &words : sentences) {
        QJsonArray list;
        for (const Word &w : words)
            list.append(QJsonObject{{"Word", w.word}, {"OffsetStartMs", w.startMs}, {"OffsetEndMs", w.endMs},
                                    {"StableFlag", 0}});
        array.append(QJsonObject{{"FinalSentence", "ignored"}, {"Words", list}});
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QString repeated(const QString &unit, int count)
{
    return unit.repeated(count);
}

const QString kIdeo30 = repeated("字", 30);
} // namespace

class TestSpeechResult : public QObject
{
    Q_OBJECT

    CapdeckTest::LogCapture *log = nullptr;

private slots:
    void initTestCase() { log = new CapdeckTest::LogCapture; }
    void cleanupTestCase() { delete log; }

    void convert_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("resultDetail");
        QTest::addColumn<Items>("items");

        // The two worked examples first.
        QTest::newRow("pause cuts, line ends when the words run out")
            << "[0:1.000,0:3.000] 你好世界，今天"
            << detail({{{"你好", 0, 400}, {"世界", 400, 800}, {"今天", 900, 1300}}})
            << Items{{1000, 800, "你好世界"}, {1900, 400, "今天"}};
        QTest::newRow("each token its own line, touching lines joined")
            << "[0:1.000,0:2.000] hello world" << detail({{{"hello", 0, 500}, {"world", 500, 1000}}})
            << Items{{1000, 1000, "hello world"}};

        // Sentences and word lists.
        QTest::newRow("empty text") << "" << detail({{{"a", 0, 10}}}) << Items();
        QTest::newRow("no detail: one line per sentence")
            << "[0:1.000,0:3.000] a b\n[0:4.000,0:5.500] c" << ""
            << Items{{1000, 2000, "a b"}, {4000, 1500, "c"}};
        QTest::newRow("detail an object") << "[0:1.000,0:3.000] a b" << "{\"Words\":[]}" << Items{{1000, 2000, "a b"}};
        QTest::newRow("detail unparsable") << "[0:1.000,0:3.000] a b" << "[{" << Items{{1000, 2000, "a b"}};
        QTest::newRow("end before start kept") << "[0:3.000,0:1.000] late" << "" << Items{{3000, -2000, "late"}};
        QTest::newRow("lines that do not parse take no word list")
            << "junk\n[0:1.000] one time\n\n[0:1.000,0:2.000] ab" << detail({{{"ab", 0, 500}}})
            << Items{{1000, 500, "ab"}};
        QTest::newRow("fewer word lists than sentences")
            << "[0:1.000,0:2.000] ab\n[0:5.000,0:6.000] cd" << detail({{{"ab", 0, 500}}})
            << Items{{1000, 500, "ab"}, {5000, 1000, "cd"}};
        QTest::newRow("an empty word list gives nothing") << "[0:1.000,0:2.000] hi" << detail({{}}) << Items();
        QTest::newRow("an element that is not an object gives nothing")
            << "[0:1.000,0:2.000] hi" << "[7]" << Items();
        QTest::newRow("missing keys read as 0 and empty")
            << "[0:1.000,0:2.000] ab" << "[{\"Words\":[{\"Word\":\"ab\",\"OffsetEndMs\":300},{}]}]"
            << Items{{1000, 300, "ab"}};
        QTest::newRow("a word running into the next token carries the line")
            << "[0:0.000,0:1.000] abc de" << detail({{{"ab", 0, 50}, {"cd", 50, 100}, {"e", 100, 200}}})
            << Items{{0, 200, "abcde"}};

        // Pauses inside a token.
        QTest::newRow("pause of 29 ms keeps the line")
            << "[0:0.000,0:1.000] ab" << detail({{{"a", 0, 100}, {"b", 129, 200}}}) << Items{{0, 200, "ab"}};
        QTest::newRow("pause of 30 ms cuts")
            << "[0:0.000,0:1.000] ab" << detail({{{"a", 0, 100}, {"b", 130, 200}}})
            << Items{{0, 100, "a"}, {130, 70, "b"}};

        // Line length limits, counted before the next word is added.
        QTest::newRow("26 units with an ideograph take the next word")
            << "[0:0.000,0:1.000] " + repeated("一", 26) + "二"
            << detail({{{repeated("一", 26), 0, 100}, {"二", 100, 200}}})
            << Items{{0, 200, repeated("一", 26) + "二"}};
        QTest::newRow("27 units with an ideograph cut")
            << "[0:0.000,0:1.000] " + repeated("一", 27) + "二"
            << detail({{{repeated("一", 27), 0, 100}, {"二", 100, 200}}})
            << Items{{0, 100, repeated("一", 27)}, {100, 100, "二"}};
        QTest::newRow("one ideograph among letters sets the short limit")
            << "[0:0.000,0:1.000] 一" + repeated("a", 26) + "二"
            << detail({{{"一" + repeated("a", 26), 0, 100}, {"二", 100, 200}}})
            << Items{{0, 100, "一" + repeated("a", 26)}, {100, 100, "二"}};
        QTest::newRow("72 letters take the next word")
            << "[0:0.000,0:1.000] " + repeated("a", 72) + "b"
            << detail({{{repeated("a", 72), 0, 100}, {"b", 100, 200}}}) << Items{{0, 200, repeated("a", 72) + "b"}};
        QTest::newRow("73 letters cut")
            << "[0:0.000,0:1.000] " + repeated("a", 73) + "b"
            << detail({{{repeated("a", 73), 0, 100}, {"b", 100, 200}}})
            << Items{{0, 100, repeated("a", 73)}, {100, 100, "b"}};

        // A token whose first word does not begin it (a leading quotation
        // mark). Its words keep the line and take their own start.
        QTest::newRow("unmatched token, later pause: empty item first")
            << "[0:1.000,0:2.000] “hi" << detail({{{"hi", 30, 300}}}) << Items{{-1, 0, ""}, {1030, 270, "hi"}};
        QTest::newRow("unmatched token, no cut: words kept")
            << "[0:1.000,0:2.000] “hi" << detail({{{"hi", 0, 300}}}) << Items{{1000, 300, "hi"}};
        QTest::newRow("unmatched token, cut by a pause")
            << "[0:1.000,0:2.000] “ab" << detail({{{"a", 0, 100}, {"b", 200, 300}}})
            << Items{{1000, 100, "a"}, {1200, 100, "b"}};
        QTest::newRow("unmatched token, cut by length")
            << "[0:1.000,0:2.000] “" + repeated("a", 73) + "b"
            << detail({{{repeated("a", 73), 0, 100}, {"b", 100, 200}}})
            << Items{{1000, 100, repeated("a", 73)}, {1100, 100, "b"}};
        QTest::newRow("different case does not begin the token")
            << "[0:1.000,0:2.000] Hi" << detail({{{"hi", 10, 300}}}) << Items{{1010, 290, "hi"}};

        // The merge.
        QTest::newRow("1 ms apart merge")
            << "[0:0.000,0:1.000] a b" << detail({{{"a", 0, 100}, {"b", 101, 200}}}) << Items{{0, 200, "a b"}};
        QTest::newRow("1 ms overlap merges")
            << "[0:0.000,0:1.000] a b" << detail({{{"a", 0, 100}, {"b", 99, 200}}}) << Items{{0, 200, "a b"}};
        QTest::newRow("2 ms apart stay apart")
            << "[0:0.000,0:1.000] a b" << detail({{{"a", 0, 100}, {"b", 102, 200}}})
            << Items{{0, 100, "a"}, {102, 98, "b"}};
        QTest::newRow("2 ms overlap stays apart")
            << "[0:0.000,0:1.000] a b" << detail({{{"a", 0, 100}, {"b", 98, 200}}})
            << Items{{0, 100, "a"}, {98, 102, "b"}};
        QTest::newRow("a joined line absorbs the next")
            << "[0:0.000,0:1.000] a b c" << detail({{{"a", 0, 100}, {"b", 100, 200}, {"c", 200, 300}}})
            << Items{{0, 300, "a b c"}};
        QTest::newRow("lines of two sentences merge")
            << "[0:0.000,0:1.000] a\n[0:1.000,0:2.000] b" << detail({{{"a", 0, 1000}}, {{"b", 0, 500}}})
            << Items{{0, 1500, "a b"}};
        QTest::newRow("after ideographs, 61 units join")
            << "[0:0.000,0:1.000] " + kIdeo30 + " " + repeated("a", 31)
            << detail({{{kIdeo30, 0, 100}, {repeated("a", 31), 100, 200}}})
            << Items{{0, 200, kIdeo30 + " " + repeated("a", 31)}};
        QTest::newRow("after ideographs, 62 units do not")
            << "[0:0.000,0:1.000] " + kIdeo30 + " " + repeated("a", 32)
            << detail({{{kIdeo30, 0, 100}, {repeated("a", 32), 100, 200}}})
            << Items{{0, 100, kIdeo30}, {100, 100, repeated("a", 32)}};
        QTest::newRow("letters join up to 71 units")
            << "[0:0.000,0:1.000] " + repeated("a", 35) + " " + repeated("b", 36)
            << detail({{{repeated("a", 35), 0, 100}, {repeated("b", 36), 100, 200}}})
            << Items{{0, 200, repeated("a", 35) + " " + repeated("b", 36)}};
        QTest::newRow("letters of 72 units do not")
            << "[0:0.000,0:1.000] " + repeated("a", 36) + " " + repeated("b", 36)
            << detail({{{repeated("a", 36), 0, 100}, {repeated("b", 36), 100, 200}}})
            << Items{{0, 100, repeated("a", 36)}, {100, 100, repeated("b", 36)}};
        QTest::newRow("an all-ideograph line never joins")
            << "[0:0.000,0:1.000] ab 你好" << detail({{{"ab", 0, 100}, {"你好", 100, 200}}})
            << Items{{0, 100, "ab"}, {100, 100, "你好"}};
        QTest::newRow("a mixed line joins one of ideographs")
            << "[0:0.000,0:1.000] 你好 a你" << detail({{{"你好", 0, 100}, {"a你", 100, 200}}})
            << Items{{0, 200, "你好 a你"}};
    }
    void convert()
    {
        QFETCH(QString, text);
        QFETCH(QString, resultDetail);
        QFETCH(Items, items);
        COMPARE_ITEMS(SubtitleHelper().analysisTencentVoiceToTextResult(text, resultDetail), items);
    }

    // What the writer makes of a converter's odd lines: the empty items use
    // up their numbers, and the words of unmatched tokens are written at
    // their own times.
    void convertedLinesWrite()
    {
        const QString srt = SubtitleHelper::convertToSubtitleText(
            SubtitleHelper::analysisTencentVoiceToTextResult("[0:1.000,0:2.000] “hi “ab",
                                                             detail({{{"hi", 30, 300}, {"a", 400, 500}, {"b", 600, 700}}})),
            "srt");
        QCOMPARE(srt, QString("2\n00:00:01,030 --> 00:00:01,300\nhi\n\n"
                              "3\n00:00:01,400 --> 00:00:01,500\na\n\n"
                              "5\n00:00:01,600 --> 00:00:01,700\nb\n\n"));
    }

    void sentenceLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("plain") << "[0:1.000,0:2.000] hi" << true << "hi" << "0:1.000" << "0:2.000";
        QTest::newRow("spaces trimmed") << "  [ 0:1.000 , 0:2.000 ]   hi there  " << true << "hi there" << "0:1.000"
                                        << "0:2.000";
        QTest::newRow("no text") << "[0:1.000,0:2.000]" << true << "" << "0:1.000" << "0:2.000";
        QTest::newRow("third time ignored") << "[a,b,c]x" << true << "x" << "a" << "b";
        QTest::newRow("empty times") << "[,]x" << true << "x" << "" << "";
        QTest::newRow("text keeps later brackets") << "[1,2] a]b" << true << "a]b" << "1" << "2";
        QTest::newRow("one time") << "[0:1.000] hi" << false << "" << "" << "";
        QTest::newRow("no opening bracket") << "0:1.000,0:2.000] hi" << false << "" << "" << "";
        QTest::newRow("no closing bracket") << "[0:1.000,0:2.000 hi" << false << "" << "" << "";
        QTest::newRow("empty") << "" << false << "" << "" << "";
    }
    void sentenceLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, parses);
        const QList<TimedLine> parsed = SubtitleHelper::analysisTencentVoiceToTextLine(line);
        QCOMPARE(parsed.size(), parses ? 1 : 0);
        if (!parses)
            return;
        QTEST(parsed.first().text, "text");
        QTEST(parsed.first().start, "start");
        QTEST(parsed.first().end, "end");
    }

    void storedResult_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Items>("items");
        QTest::addColumn<bool>("logged");
        const QJsonObject words{{"text", "[0:1.000,0:2.000] hello world"},
                                {"type", "ten"},
                                {"resultDetail", detail({{{"hello", 0, 500}, {"world", 500, 900}}})}};
        QTest::newRow("with detail") << QJsonDocument(words).toJson() << Items{{1000, 900, "hello world"}} << false;
        QTest::newRow("surrounding white space")
            << "\n  " + QJsonDocument(words).toJson(QJsonDocument::Compact) + " \r\n" << Items{{1000, 900, "hello world"}}
            << false;
        QTest::newRow("without detail") << QByteArray(R"({"text":"[0:1.000,0:3.000] 你好","type":"ten"})")
                                        << Items{{1000, 2000, "你好"}} << false;
        QTest::newRow("detail not a string")
            << QByteArray(R"({"text":"[0:1.000,0:3.000] a","type":"ten","resultDetail":[]})")
            << Items{{1000, 2000, "a"}} << false;
        QTest::newRow("unknown type") << QByteArray(R"({"text":"[0:1.000,0:3.000] a","type":"TEN"})") << Items() << true;
        QTest::newRow("no type") << QByteArray(R"({"text":"[0:1.000,0:3.000] a"})") << Items() << true;
        QTest::newRow("empty object") << QByteArray("{}") << Items() << false;
        QTest::newRow("not JSON") << QByteArray("[0:1.000,0:3.000] a") << Items() << false;
        QTest::newRow("empty file") << QByteArray() << Items() << false;
    }
    void storedResult()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Items, items);
        QFETCH(bool, logged);
        const QString path = fixture("result.kovt", bytes);
        QVERIFY(!path.isEmpty());
        log->clear();
        COMPARE_ITEMS(SubtitleHelper::analysisLocalSubtitleFile(path), items);
        QCOMPARE(log->count("SubtitleHelper::analysisLocalSubtitleFile skip: 未知传入类型"), logged ? 1 : 0);
    }

    void storedResultMissing()
    {
        QVERIFY(SubtitleHelper::analysisLocalSubtitleFile(CapdeckTest::testDir() + "/absent.kovt").isEmpty());
    }
};

CAPDECK_TEST_MAIN_CORE(TestSpeechResult)
#include "tst_speechresult.moc"
