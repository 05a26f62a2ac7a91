// The SRT writer and the helpers every subtitle operation uses: the
// ideograph tests, the display length, clock texts and frames.
#include "testmain.h"

#include "subtitlecases.h"
#include "subtitles/subtitlehelper.h"

#include <climits>

using SubtitleCases::Items;

class TestSubtitleWriter : public QObject
{
    Q_OBJECT

private slots:
    void convertToSubtitleText_data()
    {
        QTest::addColumn<Items>("items");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        const Items abc{{0, 1000, "a"}, {1000, 1000, ""}, {2000, 1000, "b"}};

        QTest::newRow("three items, the empty one numbered but not written")
            << Items{{1000, 1500, "你好"}, {2500, 500, ""}, {3000, 1000, "world"}} << "srt"
            << "1\n00:00:01,000 --> 00:00:02,500\n你好\n\n3\n00:00:03,000 --> 00:00:04,000\nworld\n\n";
        QTest::newRow("empty list") << Items() << "srt" << "";
        QTest::newRow("empty list, plain") << Items() << "txt" << "";
        QTest::newRow("only an empty text") << Items{{0, 1000, ""}} << "srt" << "";
        QTest::newRow("gap in the numbers") << abc << "srt"
                                            << "1\n00:00:00,000 --> 00:00:01,000\na\n\n"
                                               "3\n00:00:02,000 --> 00:00:03,000\nb\n\n";
        QTest::newRow("spaces are a text") << Items{{0, 10, "  "}} << "srt" << "1\n00:00:00,000 --> 00:00:00,010\n  \n\n";
        QTest::newRow("inner line break kept") << Items{{0, 10, "a\nb"}} << "srt"
                                               << "1\n00:00:00,000 --> 00:00:00,010\na\nb\n\n";
        QTest::newRow("minute boundary") << Items{{59999, 1, "x"}} << "srt" << "1\n00:00:59,999 --> 00:01:00,000\nx\n\n";
        QTest::newRow("24-hour wrap") << Items{{90000000, 1000, "x"}} << "srt"
                                      << "1\n01:00:00,000 --> 01:00:01,000\nx\n\n";
        QTest::newRow("zero length written") << Items{{5000, 0, "x"}} << "srt" << "1\n00:00:05,000 --> 00:00:05,000\nx\n\n";
        // A cue before the media would print at the end of the day, one that
        // ends before it starts runs backwards: both are skipped, numbered.
        QTest::newRow("negative start skipped") << Items{{-1, 1101, "a"}, {1200, 100, "b"}} << "srt"
                                                << "2\n00:00:01,200 --> 00:00:01,300\nb\n\n";
        QTest::newRow("end before start skipped") << Items{{3000, -2000, "late"}, {4000, 1000, "b"}} << "srt"
                                                  << "2\n00:00:04,000 --> 00:00:05,000\nb\n\n";
        QTest::newRow("end past 32 bits skipped") << Items{{INT_MAX - 10, 100, "x"}} << "srt" << "";
        QTest::newRow("capitals are not srt") << abc << "SRT" << "a\n\nb\n";
        QTest::newRow("empty format") << abc << "" << "a\n\nb\n";
        QTest::newRow("other format keeps bad times") << Items{{-1, -5, "x"}} << "txt" << "x\n";
    }
    void convertToSubtitleText()
    {
        QFETCH(Items, items);
        QFETCH(QString, format);
        QFETCH(QString, text);
        QCOMPARE(SubtitleHelper().convertToSubtitleText(items, format), text);
    }

    void getSubTitleLength()
    {
        QCOMPARE(SubtitleHelper::getSubTitleLength({}), 0);
        // The last in list order, not the latest end.
        QCOMPARE(SubtitleHelper::getSubTitleLength({{0, 5000, "a"}, {1000, 1000, "b"}}), 2000);
    }

    void ideographs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("has");
        QTest::addColumn<bool>("only");
        QTest::addColumn<bool>("mix");
        QTest::addColumn<int>("displayLength");
        QTest::newRow("empty") << QString() << false << false << false << 0;
        QTest::newRow("latin") << "abc" << false << false << false << 3;
        QTest::newRow("ideographs") << "你好" << true << true << false << 6;
        QTest::newRow("full-width comma is not one") << "你好，" << true << false << true << 7;
        QTest::newRow("ideographs and a letter") << "你好a" << true << false << true << 7;
        QTest::newRow("ideographs, space, letter") << "你好 a" << true << false << true << 8;
        QTest::newRow("first of the range") << QString(QChar(0x4E00)) << true << true << false << 3;
        QTest::newRow("last of the range") << QString(QChar(0x9FA5)) << true << true << false << 3;
        QTest::newRow("after the range") << QString(QChar(0x9FA6)) << false << false << false << 1;
        QTest::newRow("before the range") << QString(QChar(0x4DFF)) << false << false << false << 1;
        QTest::newRow("ideographic full stop") << "。" << false << false << false << 1;
        QTest::newRow("surrogate pair counts twice") << QString::fromUcs4(U"\U00020000") << false << false << false << 2;
    }
    void ideographs()
    {
        QFETCH(QString, text);
        QFETCH(bool, has);
        QFETCH(bool, only);
        QFETCH(bool, mix);
        QFETCH(int, displayLength);
        QCOMPARE(SubtitleHelper::hasChinese(text), has);
        QCOMPARE(SubtitleHelper::isChinese(text), only);
        QCOMPARE(SubtitleHelper::isMix(text), mix);
        QCOMPARE(SubtitleHelper::getDisplayLength(text), displayLength);
    }

    void toTimeMs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ms");
        QTest::newRow("speech service form") << "0:2.380" << 2380;
        QTest::newRow("hundredths padded") << "0:2.38" << 2380;
        QTest::newRow("tenths padded") << "00:01:02.5" << 62500;
        QTest::newRow("four fraction digits") << "0:0.3805" << 3805;
        QTest::newRow("hours") << "1:00:00.000" << 3600000;
        QTest::newRow("leading field ignored") << "1:2:3:4.000" << 7384000;
        QTest::newRow("no dot") << "1:02" << 0;
        QTest::newRow("no colon") << "2.5" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("second dot ignored") << "0:1.5.9" << 1500;
        QTest::newRow("bad field adds 0") << "x:1.000" << 1000;
        QTest::newRow("bad fraction adds 0") << "0:1.zz" << 1000;
        QTest::newRow("negative field") << "-1:0.000" << -60000;
    }
    void toTimeMs()
    {
        QFETCH(QString, text);
        QFETCH(int, ms);
        QCOMPARE(SubtitleHelper::toTimeMs(text), ms);
    }

    void toFrames_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<double>("fps");
        QTest::addColumn<int>("frames");
        QTest::newRow("1.5 s at 30") << 1500 << 30.0 << 45;
        QTest::newRow("truncated") << 999 << 29.97 << 29;
        QTest::newRow("negative toward zero") << -1500 << 30.0 << -45;
        QTest::newRow("zero") << 0 << 25.0 << 0;
        QTest::newRow("an hour at NTSC rate") << 3600000 << 29.97 << 107892;
    }
    void toFrames()
    {
        QFETCH(int, ms);
        QFETCH(double, fps);
        QFETCH(int, frames);
        QCOMPARE(SubtitleHelper::toFrames(ms, fps), frames);
    }
};

CAPDECK_TEST_MAIN_CORE(TestSubtitleWriter)
#include "tst_subtitlewriter.moc"
