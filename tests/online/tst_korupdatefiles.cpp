// The readers of the local update file, the channel file and the remote
// description: the first element of a name wins wherever it sits, names are
// case-sensitive, and every failure gives the reader's own default.

#include "testfiles.h"
#include "testmain.h"

#include "online/korupdatefiles.h"
#include "services/securityhelper.h"

#include <QTemporaryDir>
#include <QtTest>

using CapdeckTest::writeFile;

class TestKorUpdateFiles : public QObject
{
    Q_OBJECT

private slots:
    void readers_data();
    void readers();
};

void TestKorUpdateFiles::readers_data()
{
    // reader: which function; where: "file" (written from content), "missing"
    // (a path with no file) or "empty" (the empty path); the text readers
    // take content as their text.
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("scrambled");
    QTest::addColumn<QString>("expected");

    const QByteArray twoVersions = "<update><a><version>1.0.2</version></a><version>2.0.0</version></update>";
    QTest::newRow("version: nested first one wins") << "version" << "file" << twoVersions << false << "1.0.2";
    QTest::newRow("version: text before a child element")
        << "version" << "file" << QByteArray("<u><version>1.2<b>x</b>.3</version></u>") << false << "1.2";
    QTest::newRow("version: none in the file")
        << "version" << "file" << QByteArray("<update><url>http://h/x</url></update>") << false << "";
    QTest::newRow("version: other case is another name")
        << "version" << "file" << QByteArray("<update><Version>3.0.0</Version></update>") << false << "";
    QTest::newRow("version: broken before it")
        << "version" << "file" << QByteArray("<update><a></b><version>3.0.0</version></update>") << false << "";
    QTest::newRow("version: missing file") << "version" << "missing" << QByteArray() << false << "9.9.9";
    QTest::newRow("version: empty path") << "version" << "empty" << QByteArray() << false << "9.9.9";

    QTest::newRow("version text: nested first one wins") << "versionByText" << "text" << twoVersions << false
                                                         << "1.0.2";
    QTest::newRow("version text: empty") << "versionByText" << "text" << QByteArray() << false << "1.0.0";
    QTest::newRow("version text: other case")
        << "versionByText" << "text" << QByteArray("<r><VERSION>1</VERSION></r>") << false << "";
    QTest::newRow("url: first one") << "url" << "text"
                                    << QByteArray("<u><url>https://a/x</url><url>https://b/y</url></u>") << false
                                    << "https://a/x";
    QTest::newRow("url: empty text") << "url" << "text" << QByteArray() << false << "";

    QTest::newRow("channel: scrambled") << "channel" << "file" << QByteArray("<root channel=\"beta\"/>") << true
                                        << "beta";
    QTest::newRow("channel: plain XML does not unscramble")
        << "channel" << "file" << QByteArray("<root channel=\"beta\"/>") << false << "official";
    QTest::newRow("channel: root without it")
        << "channel" << "file" << QByteArray("<root name=\"beta\"/>") << true << "official";
    QTest::newRow("channel: only the first root counts")
        << "channel" << "file" << QByteArray("<a><root/><root channel=\"beta\"/></a>") << true << "official";
    QTest::newRow("channel: nested root") << "channel" << "file"
                                          << QByteArray("<a><b><root channel=\"store\"></root></b></a>") << true
                                          << "store";
    QTest::newRow("channel: Root is another name")
        << "channel" << "file" << QByteArray("<Root channel=\"beta\"/>") << true << "official";
    QTest::newRow("channel: empty file") << "channel" << "file" << QByteArray() << false << "official";
    QTest::newRow("channel: missing file") << "channel" << "missing" << QByteArray() << false << "official";
    QTest::newRow("channel: empty path") << "channel" << "empty" << QByteArray() << false << "official";
}

void TestKorUpdateFiles::readers()
{
    QFETCH(QString, reader);
    QFETCH(QString, where);
    QFETCH(QByteArray, content);
    QFETCH(bool, scrambled);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path;
    if (where == "file") {
        path = dir.filePath("resources/version.xml");
        const QByteArray bytes = scrambled ? SecurityHelper::encrypt(content, SecurityHelper::builtInKey()) : content;
        QVERIFY(writeFile(path, bytes));
    } else if (where == "missing") {
        path = dir.filePath("update.xml");
    }

    const QString text = QString::fromUtf8(content);
    QString result;
    if (reader == "version")
        result = KOR::readVersion(path);
    else if (reader == "versionByText")
        result = KOR::readVersionByText(text);
    else if (reader == "url")
        result = KOR::readUpdateUrl(text);
    else if (reader == "channel")
        result = KOR::readChannel(path);
    else
        QFAIL(qPrintable("unknown reader " + reader));
    QCOMPARE(result, expected);
}

CAPDECK_TEST_MAIN_CORE(TestKorUpdateFiles)
#include "tst_korupdatefiles.moc"
