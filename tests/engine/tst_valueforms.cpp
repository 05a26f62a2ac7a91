// The engine's number forms of the host's value texts: what sscanf read
// before still reads the same; numbers that do not fit an int are refused.

#include "testmain.h"

#include "valueforms.h"

#include <QTest>

#include <climits>

Q_DECLARE_METATYPE(QList<int>)
Q_DECLARE_METATYPE(QList<double>)

class TestValueForms : public QObject
{
    Q_OBJECT

private slots:
    void ints_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<char>("separator");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("size") << QByteArray("1920:1080") << ':' << true << QList<int>{1920, 1080};
        QTest::newRow("config size") << QByteArray("1280x720") << 'x' << true << QList<int>{1280, 720};
        QTest::newRow("blanks and signs") << QByteArray(" 12: -3") << ':' << true << QList<int>{12, -3};
        QTest::newRow("trailing text ignored") << QByteArray("4:3 px") << ':' << true << QList<int>{4, 3};
        QTest::newRow("int limits") << QByteArray("2147483647:-2147483648") << ':' << true
                                    << QList<int>{INT_MAX, INT_MIN};
        QTest::newRow("margins") << QByteArray("10:20:30:40") << ':' << true << QList<int>{10, 20, 30, 40};
        QTest::newRow("crop") << QByteArray("1|2|3|4") << '|' << true << QList<int>{1, 2, 3, 4};
        QTest::newRow("over int") << QByteArray("2147483648:1") << ':' << false << QList<int>{0, 0};
        QTest::newRow("under int") << QByteArray("1:-2147483649") << ':' << false << QList<int>{0, 0};
        QTest::newRow("far over") << QByteArray("99999999999999999999999:1") << ':' << false << QList<int>{0, 0};
        QTest::newRow("wrong separator") << QByteArray("1920x1080") << ':' << false << QList<int>{0, 0};
        QTest::newRow("field missing") << QByteArray("1920:") << ':' << false << QList<int>{0, 0};
        QTest::newRow("too few") << QByteArray("1:2:3") << ':' << false << QList<int>{0, 0, 0, 0};
        QTest::newRow("empty") << QByteArray("") << ':' << false << QList<int>{0};
        QTest::newRow("no number") << QByteArray("abc") << ':' << false << QList<int>{0};
        // The end of the text is no separator, whatever the caller asks for.
        QTest::newRow("NUL separator") << QByteArray("1") << '\0' << false << QList<int>{0, 0};
    }

    void ints()
    {
        QFETCH(QByteArray, text);
        QFETCH(char, separator);
        QFETCH(bool, ok);
        QFETCH(QList<int>, values);
        QList<int> read(values.size(), 0);
        QCOMPARE(ParseInts(text.constData(), separator, read.data(), size_t(read.size())), ok);
        if (ok)
            QCOMPARE(read, values);
    }

    void nullText()
    {
        int value = 7;
        QVERIFY(!ParseInt(nullptr, &value));
        QVERIFY(!ParseInts(nullptr, ':', &value, 1));
        float number = 0;
        QVERIFY(!ParseIntFloat(nullptr, '|', &value, &number));
        char word[4];
        QVERIFY(!ParseIntWord(nullptr, '|', &value, word, sizeof word));
        QCOMPARE(value, 7);
    }

    void intFloat_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("index");
        QTest::addColumn<float>("value");
        QTest::newRow("meter volume") << QByteArray("2|0.75") << true << 2 << 0.75f;
        QTest::newRow("negative") << QByteArray("-1|-3.5") << true << -1 << -3.5f;
        QTest::newRow("not a number") << QByteArray("2|nan") << false << 0 << 0.0f;
        QTest::newRow("infinite") << QByteArray("2|inf") << false << 0 << 0.0f;
        QTest::newRow("float over") << QByteArray("2|1e99") << false << 0 << 0.0f;
        QTest::newRow("no value") << QByteArray("2|") << false << 0 << 0.0f;
        QTest::newRow("index over int") << QByteArray("4294967296|1") << false << 0 << 0.0f;
    }

    void intFloat()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        int index = 0;
        float value = 0;
        QCOMPARE(ParseIntFloat(text.constData(), '|', &index, &value), ok);
        if (ok) {
            QTEST(index, "index");
            QTEST(value, "value");
        }
    }

    void intWord_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("word");
        QTest::newRow("meter name") << QByteArray("1|Mic/Aux") << true << QByteArray("Mic/Aux");
        QTest::newRow("blanks end the word") << QByteArray("1|  Line in") << true << QByteArray("Line");
        QTest::newRow("cut at the buffer") << QByteArray("1|abcdefghij") << true << QByteArray("abcdefg");
        QTest::newRow("no word") << QByteArray("1|  ") << false << QByteArray();
        QTest::newRow("no separator") << QByteArray("1 name") << false << QByteArray();
    }

    void intWord()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        int index = 0;
        char word[8] = {};
        QCOMPARE(ParseIntWord(text.constData(), '|', &index, word, sizeof word), ok);
        if (ok) {
            QCOMPARE(index, 1);
            QTEST(QByteArray(word), "word");
        }
    }

    // The mixed forms: "%f|%f" positions and scales, "%d|%d|%f|%f" bounds
    // (read as far as they go), single numbers, the chroma key's six ints
    // and three doubles.
    void fields_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<char>("separator");
        QTest::addColumn<int>("read");
        QTest::addColumn<QList<double>>("values");
        QTest::newRow("bounds whole") << QByteArray("2|5|640|360") << '|' << 4 << QList<double>{2, 5, 640, 360};
        QTest::newRow("bounds type only") << QByteArray("1") << '|' << 1 << QList<double>{1, 0, 1, 1};
        QTest::newRow("bounds cut at a bad field") << QByteArray("1|2|wide|3") << '|' << 2
                                                   << QList<double>{1, 2, 1, 1};
        QTest::newRow("int over") << QByteArray("2147483648|1|2|3") << '|' << 0 << QList<double>{0, 0, 1, 1};
        QTest::newRow("float over") << QByteArray("1|2|1e39|3") << '|' << 2 << QList<double>{1, 2, 1, 1};
        QTest::newRow("not a number") << QByteArray("1|2|nan|3") << '|' << 2 << QList<double>{1, 2, 1, 1};
        QTest::newRow("infinite") << QByteArray("1|2|3|-inf") << '|' << 3 << QList<double>{1, 2, 3, 1};
        QTest::newRow("wrong separator") << QByteArray("1:2:3:4") << '|' << 1 << QList<double>{1, 0, 1, 1};
        QTest::newRow("empty") << QByteArray("") << '|' << 0 << QList<double>{0, 0, 1, 1};
    }

    void fields()
    {
        QFETCH(QByteArray, text);
        QFETCH(char, separator);
        QFETCH(QList<double>, values);
        int type = 0;
        int alignment = 0;
        float cx = 1.0f, cy = 1.0f;
        QTEST(int(ParseFields(text.constData(), separator, {&type, &alignment, &cx, &cy})), "read");
        QCOMPARE(QList<double>({double(type), double(alignment), double(cx), double(cy)}), values);
    }

    void positionSingleAndChromaFields()
    {
        float x = 0, y = 0;
        QCOMPARE(ParseFields("12.5|-3", '|', {&x, &y}), size_t(2));
        QCOMPARE(QList<double>({double(x), double(y)}), QList<double>({12.5, -3}));
        float f = 0;
        QCOMPARE(ParseFields("0.25", '\0', {&f}), size_t(1));
        QCOMPARE(f, 0.25f);
        QCOMPARE(ParseFields("x", '\0', {&f}), size_t(0));
        QCOMPARE(ParseFields(nullptr, '\0', {&f}), size_t(0));
        QCOMPARE(f, 0.25f);
        int e, k, si, sm, sp, o;
        double ct, b, g;
        QCOMPARE(ParseFields("1:2:3:4:5:6:0.5:0.25:1e300", ':', {&e, &k, &si, &sm, &sp, &o, &ct, &b, &g}), size_t(9));
        QCOMPARE(QList<double>({double(e), double(o), ct, b, g}), QList<double>({1, 6, 0.5, 0.25, 1e300}));
        QCOMPARE(ParseFields("1:2:3:4:5:6:0.5:0.25:1e999", ':', {&e, &k, &si, &sm, &sp, &o, &ct, &b, &g}), size_t(8));
    }
};

CAPDECK_TEST_MAIN_CORE(TestValueForms)
#include "tst_valueforms.moc"
