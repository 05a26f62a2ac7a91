#include "media/screenshotlistfile.h"
#include "media/xmlhelper.h"

#include "testfiles.h"
#include "testmain.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

// The list files are checked byte for byte against a scrambler written here
// from the file format (XOR with the key, then the first 10 bytes moved to the
// end), not against SecurityHelper itself.
using CapdeckTest::fileBytes;
using CapdeckTest::writeBytes;

namespace {
const QByteArray kKey(CAPDECK_TEST_SCRAMBLER_KEY);

QByteArray scramble(const QByteArray &plain)
{
    QByteArray x = plain;
    for (int i = 0; i < x.size(); ++i)
        x[i] = char(x[i] ^ kKey[i % kKey.size()]);
    return x.size() > 10 ? x.mid(10) + x.left(10) : x;
}

QByteArray unscramble(const QByteArray &stored)
{
    QByteArray x = stored.size() > 10 ? stored.right(10) + stored.left(stored.size() - 10) : stored;
    for (int i = 0; i < x.size(); ++i)
        x[i] = char(x[i] ^ kKey[i % kKey.size()]);
    return x;
}

// Runs write() with the process's file size limit at 64 bytes, so that any
// write of a longer file fails part-way.
template<typename Write>
bool withTinyFileSizeLimit(Write write)
{
    struct rlimit saved {};
    if (getrlimit(RLIMIT_FSIZE, &saved) != 0)
        return false;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = write();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    return written;
}

QVariantMap videoRecord(const QString &id, const QString &name)
{
    return {{"date", 1700000000},
            {"has_subtitle", QVariant()},
            {"id", id},
            {"length", 65},
            {"media_type", "video"},
            {"name", name},
            {"path", "/home/u/" + name},
            {"size", qint64(123)},
            {"thumb", ""}};
}

// What a record looks like after a write and a read: every value as text.
QVariantMap asText(const QVariantMap &record)
{
    QVariantMap text;
    for (auto it = record.constBegin(); it != record.constEnd(); ++it)
        text.insert(it.key(), it.value().toString());
    return text;
}
} // namespace

class TstMediaListFiles : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir{CapdeckTest::testDir() + "/lists-XXXXXX"};
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The files must be written with the build's key.
        qunsetenv("CAPDECK_SCRAMBLER_KEY");
    }

    // --- video list file -------------------------------------------------

    void videoListExactBytes()
    {
        QVariantMap second = videoRecord("{aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee}", "x y.mkv");
        second["date"] = 0;
        second["has_subtitle"] = true;
        second["isEditing"] = "false";
        second["length"] = -1;
        second["size"] = qint64(5000000000);
        second["name"] = "a&b <c> \"d\"\t\r\n";
        const QList<QVariantMap> items{videoRecord("{11111111-2222-3333-4444-555555555555}", "take-1.mp4"),
                                       second};
        const QString file = path("video_list.vz");
        XmlHelper writer;
        QVERIFY(writer.writeEncryptFile(items, file));

        const QByteArray expected =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><root>"
            "<item date=\"1700000000\" has_subtitle=\"\" id=\"{11111111-2222-3333-4444-555555555555}\" "
            "length=\"65\" media_type=\"video\" name=\"take-1.mp4\" path=\"/home/u/take-1.mp4\" size=\"123\" "
            "thumb=\"\"/>"
            "<item date=\"0\" has_subtitle=\"true\" id=\"{aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee}\" "
            "isEditing=\"false\" length=\"-1\" media_type=\"video\" "
            "name=\"a&amp;b &lt;c&gt; &quot;d&quot;&#9;&#13;&#10;\" path=\"/home/u/x y.mkv\" size=\"5000000000\" "
            "thumb=\"\"/>"
            "</root>\n";
        const QByteArray stored = fileBytes(file);
        QCOMPARE(unscramble(stored), expected);
        QCOMPARE(stored, scramble(expected));

        XmlHelper reader;
        QVERIFY(reader.readDecryptFile(file, "item"));
        QCOMPARE(reader.itemDatas(), QList<QVariantMap>({asText(items[0]), asText(items[1])}));
        QCOMPARE(reader.itemDatas()[0].value("size").toString(), QString("123"));
        QCOMPARE(reader.itemDatas()[1].value("has_subtitle").toString(), QString("true"));
        QVERIFY(reader.rootData().isEmpty());
    }

    void emptyListIsSelfClosingRoot()
    {
        const QString file = path("empty.vz");
        QVERIFY(XmlHelper().writeEncryptFile(QList<QVariantMap>(), file));
        QCOMPARE(unscramble(fileBytes(file)),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><root/>\n"));
        XmlHelper reader;
        QVERIFY(!reader.readDecryptFile(file, "item"));
        QVERIFY(reader.itemDatas().isEmpty());
    }

    void namesSurviveRoundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("ampersand") << "rock & roll.mp4";
        QTest::newRow("markup") << "<b>bold</b> & <i>";
        QTest::newRow("quotes") << "say \"hi\" 'there'";
        QTest::newRow("line breaks") << "first\nsecond\r\nthird\rfourth";
        QTest::newRow("tabs and blanks") << "  \tpadded\t  ";
        QTest::newRow("chinese") << QString::fromUtf8("录屏 2024-05-01 会议.mp4");
        QTest::newRow("emoji") << QString::fromUtf8("clip \xF0\x9F\x8E\xAC.mp4");
        QTest::newRow("entity text") << "&amp; &#10; &lt;";
        QTest::newRow("empty") << "";
    }
    void namesSurviveRoundTrip()
    {
        QFETCH(QString, name);
        const QString file = path("roundtrip.vz");
        const QVariantMap root{{"version", name}};
        const QList<QVariantMap> items{videoRecord("{1}", name), videoRecord("{2}", "after.mp4")};
        QVERIFY(XmlHelper().writeEncryptFile(root, items, file));
        XmlHelper reader;
        QVERIFY(reader.readDecryptFile(file, "item"));
        QCOMPARE(reader.itemDatas().size(), 2);
        QCOMPARE(reader.itemDatas()[0].value("name").toString(), name);
        QCOMPARE(reader.itemDatas()[0].value("path").toString(), "/home/u/" + name);
        QCOMPARE(reader.itemDatas()[1].value("name").toString(), QString("after.mp4"));
        QCOMPARE(reader.rootData().value("version").toString(), name);
    }

    // One name holding characters XML 1.0 cannot carry must not cost the
    // records after it.
    void illegalCharactersAreReplaced_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("readBack");
        const QString r(QChar(0xFFFD));
        QTest::newRow("control character") << QString("a\x01" "b") << QString("a" + r + "b");
        QTest::newRow("escape and nul") << QString("x\x1b") + QChar(0) + "y" << QString("x" + r + r + "y");
        QTest::newRow("noncharacter FFFE") << QString("n") + QChar(0xFFFE) << QString("n" + r);
        QTest::newRow("lone high surrogate") << QString("s") + QChar(0xD83C) + "t" << QString("s" + r + "t");
        QTest::newRow("lone low surrogate") << QString(QChar(0xDC00)) + "u" << QString(r + "u");
    }
    void illegalCharactersAreReplaced()
    {
        QFETCH(QString, name);
        QFETCH(QString, readBack);
        const QString file = path("illegal.vz");
        const QList<QVariantMap> items{videoRecord("{1}", "before.mp4"), videoRecord("{2}", name),
                                       videoRecord("{3}", "after.mp4")};
        QVERIFY(XmlHelper().writeEncryptFile(items, file));
        XmlHelper reader;
        QVERIFY(reader.readDecryptFile(file, "item"));
        QCOMPARE(reader.itemDatas().size(), 3);
        QCOMPARE(reader.itemDatas()[1].value("name").toString(), readBack);
        QCOMPARE(reader.itemDatas()[2].value("id").toString(), QString("{3}"));
    }

    void readerTolerance_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QVariantMap>("root");
        const QByteArray decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
        QTest::newRow("other root name") << decl + "<list owner=\"me\"><item id=\"1\"/><item id=\"2\"/></list>\n"
                                         << "item" << QStringList{"1", "2"} << QVariantMap{{"owner", "me"}};
        QTest::newRow("nested items")
            << decl + "<root><group><item id=\"1\">text<child/></item></group><item id=\"2\"></item></root>"
            << "item" << QStringList{"1", "2"} << QVariantMap();
        QTest::newRow("item without attributes") << decl + "<root><item/><item id=\"2\"/></root>" << "item"
                                                 << QStringList{"2"} << QVariantMap();
        QTest::newRow("tag is case-sensitive") << decl + "<root><Item id=\"1\"/><item id=\"2\"/></root>" << "item"
                                               << QStringList{"2"} << QVariantMap();
        QTest::newRow("other tag finds nothing") << decl + "<root><item id=\"1\"/></root>" << "entry"
                                                 << QStringList() << QVariantMap();
        QTest::newRow("no declaration") << QByteArray("<root a=\"b\"><item id=\"1\"/></root>") << "item"
                                        << QStringList{"1"} << QVariantMap{{"a", "b"}};
        QTest::newRow("broken after two") << decl + "<root><item id=\"1\"/><item id=\"2\"/><item id=\"3\" <<</root>"
                                          << "item" << QStringList{"1", "2"} << QVariantMap();
        QTest::newRow("cut off") << decl + "<root><item id=\"1\"/><item id=\"2\"/><ite" << "item"
                                 << QStringList{"1", "2"} << QVariantMap();
    }
    void readerTolerance()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, tag);
        QFETCH(QStringList, ids);
        QFETCH(QVariantMap, root);
        const QString file = path("tolerance.vz");
        QVERIFY(writeBytes(file, scramble(xml)));
        XmlHelper reader;
        reader.setRootData({{"stale", "1"}});
        reader.setItemDatas({{{"stale", "1"}}});
        QCOMPARE(reader.readDecryptFile(file, tag), !ids.isEmpty());
        QStringList readIds;
        for (const QVariantMap &item : reader.itemDatas())
            readIds << item.value("id").toString();
        QCOMPARE(readIds, ids);
        QCOMPARE(reader.rootData(), root);
    }

    void unreadableFilesGiveNothing_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("create");
        QTest::newRow("missing file") << QByteArray() << false;
        QTest::newRow("zero bytes") << QByteArray() << true;
        QTest::newRow("plain xml, not scrambled") << QByteArray("<?xml version=\"1.0\"?><root><item id=\"1\"/></root>")
                                                  << true;
        QTest::newRow("scrambled text without elements") << scramble("just some text, no markup") << true;
    }
    void unreadableFilesGiveNothing()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, create);
        const QString file = path("unreadable.vz");
        QFile::remove(file);
        if (create)
            QVERIFY(writeBytes(file, stored));
        XmlHelper reader;
        reader.setRootData({{"kept", "yes"}});
        reader.setItemDatas({{{"stale", "1"}}});
        QVERIFY(!reader.readDecryptFile(file, "item"));
        QVERIFY(reader.itemDatas().isEmpty());
        QCOMPARE(reader.rootData(), QVariantMap({{"kept", "yes"}}));
        QCOMPARE(fileBytes(file), stored); // left untouched
    }

    void failedVideoListWriteKeepsOldList()
    {
        const QString file = path("keep.vz");
        QVERIFY(XmlHelper().writeEncryptFile({videoRecord("{old}", "old.mp4")}, file));
        const QByteArray before = fileBytes(file);
        QList<QVariantMap> many;
        for (int i = 0; i < 50; ++i)
            many << videoRecord(QString("{%1}").arg(i), QString("new-%1.mp4").arg(i));
        QVERIFY(!withTinyFileSizeLimit([&] { return XmlHelper().writeEncryptFile(many, file); }));
        QCOMPARE(fileBytes(file), before);
        XmlHelper reader;
        QVERIFY(reader.readDecryptFile(file, "item"));
        QCOMPARE(reader.itemDatas().size(), 1);
        QCOMPARE(reader.itemDatas()[0].value("id").toString(), QString("{old}"));
    }

    // --- screenshot list file --------------------------------------------

    void screenshotListExactText()
    {
        const QList<QVariantMap> items{
            {{"date", 1700000001},
             {"id", "{s2}"},
             {"isEditing", "false"},
             {"length", 0},
             {"media_type", "screenshot"},
             {"name", QString::fromUtf8("截屏(标记)4.png")},
             {"path", "/shots/b \"q\".png"},
             {"size", 2048},
             {"missing", QVariant()},
             {"flag", true}},
            {{"date", 0}, {"id", "{s1}"}, {"length", 0}, {"media_type", "screenshot"}, {"name", "a\nb"}}};
        const QString file = path("screenshot.json");
        QVERIFY(ScreenshotListFile::write(file, items, 4));
        const QByteArray expected = "{\n"
                                    "    \"data\": [\n"
                                    "        {\n"
                                    "            \"date\": 1700000001,\n"
                                    "            \"flag\": true,\n"
                                    "            \"id\": \"{s2}\",\n"
                                    "            \"isEditing\": \"false\",\n"
                                    "            \"length\": 0,\n"
                                    "            \"media_type\": \"screenshot\",\n"
                                    "            \"missing\": null,\n"
                                    "            \"name\": \"\xe6\x88\xaa\xe5\xb1\x8f(\xe6\xa0\x87\xe8\xae\xb0)4.png\",\n"
                                    "            \"path\": \"/shots/b \\\"q\\\".png\",\n"
                                    "            \"size\": 2048\n"
                                    "        },\n"
                                    "        {\n"
                                    "            \"date\": 0,\n"
                                    "            \"id\": \"{s1}\",\n"
                                    "            \"length\": 0,\n"
                                    "            \"media_type\": \"screenshot\",\n"
                                    "            \"name\": \"a\\nb\"\n"
                                    "        }\n"
                                    "    ],\n"
                                    "    \"index\": 4\n"
                                    "}\n";
        QCOMPARE(fileBytes(file), expected);

        int number = -1;
        const QList<QVariantMap> read = ScreenshotListFile::read(file, false, &number);
        QCOMPARE(number, 4);
        QCOMPARE(read.size(), 2);
        QCOMPARE(read[0].value("name").toString(), QString::fromUtf8("截屏(标记)4.png"));
        QCOMPARE(read[0].value("path").toString(), QString("/shots/b \"q\".png"));
        QCOMPARE(read[0].value("size").toInt(), 2048);
        QCOMPARE(read[1].value("name").toString(), QString("a\nb"));
    }

    void screenshotListReading_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("embedded");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<int>("number"); // the number before reading is 99
        const QByteArray a = "{\"id\":\"a\"}", b = "{\"id\":\"b\"}", c = "{\"id\":\"c\"}";
        const QByteArray mixed = "[" + a + ", 5, " + b + "]";
        QTest::newRow("normal: index") << "{\"data\": " + mixed + ", \"index\": 7}" << false << QStringList{"a", "b"} << 7;
        QTest::newRow("normal: no index counts all elements") << "{\"data\": " + mixed + "}" << false
                                                              << QStringList{"a", "b"} << 3;
        QTest::newRow("normal: index not an integer") << "{\"data\": [" + a + "], \"index\": \"7\"}" << false
                                                      << QStringList{"a"} << 0;
        QTest::newRow("normal: bare array") << "[" + a + "," + b + "," + c + "]" << false
                                            << QStringList{"a", "b", "c"} << 3;
        QTest::newRow("normal: bare array with a non-object") << mixed << false << QStringList{"a", "b"} << 3;
        QTest::newRow("normal: empty object") << QByteArray("{}") << false << QStringList() << 1;
        QTest::newRow("normal: no json") << QByteArray("not json") << false << QStringList() << 0;
        QTest::newRow("normal: empty file") << QByteArray() << false << QStringList() << 0;
        QTest::newRow("embedded: index") << "{\"data\": " + mixed + ", \"index\": 7}" << true
                                         << QStringList{"a", "b"} << 7;
        QTest::newRow("embedded: no index") << "{\"data\": " + mixed + "}" << true << QStringList{"a", "b"} << 0;
        QTest::newRow("embedded: bare array") << "[" + a + "," + b + "," + c + "]" << true
                                              << QStringList{"a", "b", "c"} << 3;
        QTest::newRow("embedded: bare array with a non-object") << mixed << true << QStringList{"a", "b"} << 2;
        QTest::newRow("embedded: no records keeps the number") << QByteArray("{\"data\": [], \"index\": 5}") << true
                                                               << QStringList() << 99;
        QTest::newRow("embedded: no json keeps the number") << QByteArray("{{") << true << QStringList() << 99;
        QTest::newRow("empty records are dropped") << "{\"data\": [{}, " + a + "], \"index\": 2}" << false
                                                   << QStringList{"a"} << 2;
    }
    void screenshotListReading()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, embedded);
        QFETCH(QStringList, ids);
        QFETCH(int, number);
        const QString file = path("read-screenshot.json");
        QVERIFY(writeBytes(file, text));
        int readNumber = 99;
        const QList<QVariantMap> records = ScreenshotListFile::read(file, embedded, &readNumber);
        QStringList readIds;
        for (const QVariantMap &record : records)
            readIds << record.value("id").toString();
        QCOMPARE(readIds, ids);
        QCOMPARE(readNumber, number);
    }

    void missingScreenshotFileGivesNothing()
    {
        int number = 99;
        QVERIFY(ScreenshotListFile::read(path("no-such.json"), false, &number).isEmpty());
        QCOMPARE(number, 0);
        number = 99;
        QVERIFY(ScreenshotListFile::read(path("no-such.json"), true, &number).isEmpty());
        QCOMPARE(number, 99);
    }

    void failedScreenshotListWriteKeepsOldList()
    {
        const QString file = path("keep-screenshot.json");
        QVERIFY(ScreenshotListFile::write(file, {{{"id", "old"}}}, 1));
        const QByteArray before = fileBytes(file);
        QList<QVariantMap> many;
        for (int i = 0; i < 50; ++i)
            many << QVariantMap{{"id", QString::number(i)}, {"name", QString("shot %1.jpg").arg(i)}};
        QVERIFY(!withTinyFileSizeLimit([&] { return ScreenshotListFile::write(file, many, 50); }));
        QCOMPARE(fileBytes(file), before);
        const QStringList leftovers = QDir(m_dir.path()).entryList({"keep-screenshot.json?*"}, QDir::Files | QDir::Hidden);
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(' ')));
    }
};

CAPDECK_TEST_MAIN_CORE(TstMediaListFiles)
#include "tst_medialistfiles.moc"
