#include "services/textuitility.h"

#include "testmain.h"

// Digests and Base64 below come from RFC 1321 / RFC 4648 test values and from
// an independent implementation, never from the code under test.
class TstTextUitility : public QObject
{
    Q_OBJECT

private slots:
    void codecChoice_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("upper") << "UTF-8" << true;
        QTest::newRow("lower") << "utf-8" << true;
        QTest::newRow("mixed") << "Utf-8" << true;
        QTest::newRow("no dash") << "utf8" << false;
        QTest::newRow("other") << "latin1" << false;
        QTest::newRow("empty") << "" << false;
    }
    void codecChoice()
    {
        QFETCH(QString, codec);
        QFETCH(bool, utf8);
        const QString text = QStringLiteral("拓沃 ä");
        const QByteArray expected = utf8 ? text.toUtf8() : text.toLocal8Bit();
        QCOMPARE(TextUitility::toQByteArray(text, codec), expected);
        QCOMPARE(TextUitility::toString(expected, codec), utf8 ? QString::fromUtf8(expected)
                                                                : QString::fromLocal8Bit(expected));
    }

    void defaultCodecIsUtf8()
    {
        const QString text = QStringLiteral("录屏 ä");
        QCOMPARE(TextUitility::toQByteArray(text), QByteArray("\xe5\xbd\x95\xe5\xb1\x8f \xc3\xa4"));
        QCOMPARE(TextUitility::toString(QByteArray("\xe5\xbd\x95\xe5\xb1\x8f \xc3\xa4")), text);
    }

    void toMd5_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digest");
        QTest::newRow("empty") << QString() << "d41d8cd98f00b204e9800998ecf8427e";
        QTest::newRow("abc") << "abc" << "900150983cd24fb0d6963f7d28e17f72";
        QTest::newRow("non-ascii is utf-8") << QStringLiteral("录屏 ä") << "112412e30710785e822e047c57904dbb";
        QTest::newRow("crlf kept") << "ab\r\nc" << "e2bc86fc8f95e9e78a53765ecfc276ed";
    }
    void toMd5()
    {
        QFETCH(QString, text);
        QFETCH(QString, digest);
        QCOMPARE(TextUitility::toMd5(text), digest);
    }

    void isNullOrEmpty()
    {
        QVERIFY(TextUitility::isNullOrEmpty(QString()));
        QVERIFY(TextUitility::isNullOrEmpty(QStringLiteral("")));
        QVERIFY(!TextUitility::isNullOrEmpty(QStringLiteral(" ")));
    }

    void toLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("blank lines vanish") << "\n\nword\r\n" << QStringList{"word"};
        QTest::newRow("crlf between words") << "a\r\nb" << QStringList{"a", "b"};
        QTest::newRow("lone cr") << "a\rb\n\nc" << QStringList{"a", "b", "c"};
        QTest::newRow("spaces kept") << " a \n" << QStringList{" a "};
    }
    void toLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(TextUitility::toLines(text), lines);
    }

    void strip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("affix");
        QTest::addColumn<QString>("result");
        QTest::newRow("line feeds") << "\n\na\nb\n" << "\n" << "a\nb";
        QTest::newRow("only affix") << "ababab" << "ab" << "";
        QTest::newRow("empty affix") << "\nx\n" << "" << "\nx\n";
        QTest::newRow("whole affix only") << "axab" << "ab" << "ax";
        QTest::newRow("first char alone stays") << "a-ab" << "ab" << "a-";
        QTest::newRow("case sensitive") << "ABxab" << "ab" << "ABx";
        QTest::newRow("empty text") << "" << "ab" << "";
        QTest::newRow("overlapping ends") << "aba" << "ab" << "a";
    }
    void strip()
    {
        QFETCH(QString, text);
        QFETCH(QString, affix);
        QFETCH(QString, result);
        QCOMPARE(TextUitility::strip(text, affix), result);
    }

    void toBase64_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("base64");
        QTest::newRow("abc") << "abc" << "YWJj";
        QTest::newRow("padding") << "ab\r\nc" << "YWINCmM=";
        QTest::newRow("non-ascii") << QStringLiteral("录屏 ä") << "5b2V5bGPIMOk";
    }
    void toBase64()
    {
        QFETCH(QString, text);
        QFETCH(QString, base64);
        QCOMPARE(TextUitility::toBase64(text), base64);
    }

    void toBase64OfEmptyIsNull()
    {
        QVERIFY(TextUitility::toBase64(QString()).isNull());
        QVERIFY(TextUitility::toBase64(QStringLiteral("")).isNull());
    }
};

CAPDECK_TEST_MAIN_CORE(TstTextUitility)
#include "tst_textuitility.moc"
