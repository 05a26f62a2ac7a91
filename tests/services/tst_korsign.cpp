// Request-signing helpers: digests against values computed here, and the
// verification table as the build ships it.

#include "testmain.h"

#include "serviceserver/servicevalues.h"
#include "services/korsign.h"
#include "services/securityhelper.h"
#include "testpaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSet>
#include <QTemporaryDir>

namespace {

QString md5(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// Runs the body with the working folder set to `folder`, as the program's is
// the bundle's Contents folder.
class WorkingFolder
{
public:
    explicit WorkingFolder(const QString &folder)
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    ~WorkingFolder() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

} // namespace

class TestKorSign : public QObject
{
    Q_OBJECT

private slots:
    void init() { qunsetenv("CAPDECK_SERVICE_NONCE"); }

    void signString_data();
    void signString();
    void nonceHash_data();
    void nonceHash();
    void nonceOverride();
    void randomKeyFromTable_data();
    void randomKeyFromTable();
    void randomKeyFromBundledTable();
};

void TestKorSign::signString_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("digest");

    QTest::newRow("empty list") << QStringList() << QStringLiteral("d41d8cd98f00b204e9800998ecf8427e");
    QTest::newRow("ab + c") << QStringList{"ab", "c"} << md5("abc");
    QTest::newRow("abc") << QStringList{"abc"} << QStringLiteral("900150983cd24fb0d6963f7d28e17f72");
    QTest::newRow("sign-up fields in order")
        << QStringList{"K1", "T2", "13800138000", "7", "1", "regkey"} << md5("K1T2138001380007" "1regkey");
    QTest::newRow("non-ASCII as UTF-8") << QStringList{QStringLiteral("录"), QStringLiteral("屏")}
                                        << md5(QStringLiteral("录屏").toUtf8());
}

void TestKorSign::signString()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, digest);
    QCOMPARE(KOR::makeVeriftSignString(texts), digest);
}

void TestKorSign::nonceHash_data()
{
    QTest::addColumn<QString>("bid");
    QTest::addColumn<QString>("hash");
    QTest::addColumn<QString>("time");

    QTest::newRow("typical") << "bid-1" << "0123456789abcdef0123456789abcdef" << "1700000000";
    QTest::newRow("empty fields") << "" << "" << "";
    QTest::newRow("placeholders in arguments stay") << "%2" << "%1" << "%3";
}

void TestKorSign::nonceHash()
{
    QFETCH(QString, bid);
    QFETCH(QString, hash);
    QFETCH(QString, time);

    const QString nonce = CapdeckFake::serviceNonce();
    QCOMPARE(nonce.size(), 16);
    QCOMPARE(KOR::serviceNonce(), nonce);
    const QString expected = md5(("bid=" + bid + "&hash=" + hash + "&nonce=" + nonce + "&time=" + time).toUtf8());
    QCOMPARE(KOR::buildNonceHash(bid, hash, time), expected);
    QCOMPARE(CapdeckFake::nonceHash(bid, hash, time), expected);
    QCOMPARE(KOR::buildNonceHash(bid, hash, time), KOR::buildNonceHash(bid, hash, time));
}

void TestKorSign::nonceOverride()
{
    const QString built = KOR::serviceNonce();
    qputenv("CAPDECK_SERVICE_NONCE", "AAAAbbbbCCCC1234");
    QCOMPARE(KOR::serviceNonce(), QStringLiteral("AAAAbbbbCCCC1234"));
    QCOMPARE(KOR::buildNonceHash("b", "h", "1"), CapdeckFake::nonceHash("b", "h", "1"));

    // A malformed override is ignored rather than signing with it.
    qputenv("CAPDECK_SERVICE_NONCE", "short");
    QCOMPARE(KOR::serviceNonce(), built);
}

void TestKorSign::randomKeyFromTable_data()
{
    QTest::addColumn<QByteArray>("table"); // plain content; null: no file
    QTest::addColumn<QString>("expected");

    QTest::newRow("no table file") << QByteArray() << QString();
    QTest::newRow("empty object") << QByteArray("{}") << QString();
    QTest::newRow("not an object") << QByteArray("[\"a\",\"b\"]") << QString();
    QTest::newRow("not JSON") << QByteArray("garbage") << QString();
    QTest::newRow("one member, four times") << QByteArray("{\"k1\":\"v1\"}") << QStringLiteral("k1v1k1v1k1v1k1v1");
    QTest::newRow("non-text value counts as empty") << QByteArray("{\"k\":5}") << QStringLiteral("kkkk");
}

void TestKorSign::randomKeyFromTable()
{
    QFETCH(QByteArray, table);
    QFETCH(QString, expected);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("resources")));
    if (!table.isNull())
        QVERIFY(SecurityHelper::encryptFile(folder.filePath(QStringLiteral("resources/encryption_table.txt")), table));
    WorkingFolder working(folder.path());
    QCOMPARE(KOR::getVerifyRandomKey(), expected);
}

void TestKorSign::randomKeyFromBundledTable()
{
    const QStringList entries = CapdeckFake::verificationEntries();
    QVERIFY2(entries.size() > 1, "the build's verification table has members");

    WorkingFolder working(CapdeckTest::bundleDir());
    QSet<QString> seen;
    for (int i = 0; i < 50; ++i) {
        const QString key = KOR::getVerifyRandomKey();
        QVERIFY2(CapdeckFake::isDrawnKey(key), qPrintable(key));
        seen.insert(key);
    }
    QVERIFY2(seen.size() > 1, "entries are drawn at random");
}

CAPDECK_TEST_MAIN_CORE(TestKorSign)
#include "tst_korsign.moc"
