#include "services/securityhelper.h"

#include "testfiles.h"
#include "testmain.h"
#include "testpaths.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

// Golden vectors were worked out by hand from the file format (XOR with the
// key, then the first 10 bytes moved to the end), not with the code under test.
using CapdeckTest::fileBytes;
using CapdeckTest::writeBytes;

namespace {
const QByteArray kTestKey("0123456789ABCDEF");
// The build's default key; the golden vectors of the built-in key assume it.
const QByteArray kDefaultKey("k3Vq9Lm2Xw7Rt5Bz");
const char *const kOverride = "CAPDECK_SCRAMBLER_KEY";

} // namespace

class TstSecurityHelper : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qunsetenv(kOverride);
    }
    void cleanup() { qunsetenv(kOverride); }

    void buildKeyIsTheBuildSetting()
    {
        QCOMPARE(SecurityHelper::builtInKey(), QByteArray(CAPDECK_TEST_SCRAMBLER_KEY));
        QCOMPARE(SecurityHelper::builtInKey().size(), 16);
    }

    void goldenVectors_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("scrambled");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("3 bytes, xor only") << QByteArray("abc") << QByteArray::fromHex("515351");
        QTest::newRow("10 bytes, not rotated") << QByteArray("0123456789") << QByteArray(10, '\0');
        // X = 78 55 5f 5f 5b 15 61 58 4a 55 | 25: X[10] first, then X[0..9].
        QTest::newRow("11 bytes, X10 first") << QByteArray("Hello World")
                                             << QByteArray::fromHex("2578545e5f5b1561584a55");
        // Bytes 16..19 reuse key bytes 0..3.
        QTest::newRow("20 bytes, key reused") << QByteArray("The quick brown fox!")
                                              << QByteArray::fromHex("23302c332b66565e4a126459571345405f545319");
    }
    void goldenVectors()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, scrambled);
        const QByteArray original = plain;
        QCOMPARE(SecurityHelper::encrypt(plain, kTestKey), scrambled);
        QCOMPARE(SecurityHelper::decrypt(scrambled, kTestKey), plain);
        QCOMPARE(plain, original); // the input is not changed
    }

    void goldenFilesWithBuiltInKey_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("scrambled");
        QTest::newRow("settings object") << QByteArray("{\n    \"a\": 1\n}\n")
                                         << QByteArray::fromHex("17637e484810397651196c4f537a4d");
        QTest::newRow("channel file") << QByteArray("<root channel=\"official\"/>")
                                      << QByteArray::fromHex("5937180860150d553f12502d011077495741391e4d6c0e5a3919");
    }
    void goldenFilesWithBuiltInKey()
    {
        if (SecurityHelper::builtInKey() != kDefaultKey)
            QSKIP("built with another CAPDECK_SCRAMBLER_KEY");
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, scrambled);
        const QString file = path(QStringLiteral("golden-%1").arg(QTest::currentDataTag()));
        QVERIFY(SecurityHelper::encryptFile(file, plain));
        QCOMPARE(fileBytes(file), scrambled);
        QCOMPARE(SecurityHelper::decryptFile(file), plain);
    }

    void roundTrips_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("key");
        for (int length : {0, 1, 9, 10, 11, 15, 16, 17, 4097}) {
            QTest::addRow("%d bytes, test key", length) << length << kTestKey;
            QTest::addRow("%d bytes, 1-byte key", length) << length << QByteArray("\xff");
            QTest::addRow("%d bytes, 23-byte key", length) << length << QByteArray("a longer key of 23 bytes").left(23);
        }
    }
    void roundTrips()
    {
        QFETCH(int, length);
        QFETCH(QByteArray, key);
        QByteArray data(length, Qt::Uninitialized);
        QRandomGenerator random(quint32(length) * 31u + quint32(key.size()));
        for (int i = 0; i < length; ++i)
            data[i] = char(random.bounded(256));
        const QByteArray scrambled = SecurityHelper::encrypt(data, key);
        QCOMPARE(scrambled.size(), data.size());
        QCOMPARE(SecurityHelper::decrypt(scrambled, key), data);

        const QString file = path(QStringLiteral("round-%1-%2").arg(length).arg(key.size()));
        QVERIFY(SecurityHelper::encryptFile(file, data));
        QCOMPARE(QFileInfo(file).size(), qint64(length));
        QCOMPARE(SecurityHelper::decryptFile(file), data);
    }

    void rotations_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<uint>("n");
        QTest::addColumn<QByteArray>("left");
        QTest::addColumn<QByteArray>("right");
        QTest::newRow("empty") << QByteArray() << 10u << QByteArray() << QByteArray();
        QTest::newRow("empty, n 0") << QByteArray() << 0u << QByteArray() << QByteArray();
        QTest::newRow("n 0") << QByteArray("abc") << 0u << QByteArray("abc") << QByteArray("abc");
        QTest::newRow("n 1") << QByteArray("abcd") << 1u << QByteArray("bcda") << QByteArray("dabc");
        QTest::newRow("n equals size") << QByteArray("abc") << 3u << QByteArray("abc") << QByteArray("abc");
        QTest::newRow("n above size") << QByteArray("abc") << 4u << QByteArray("abc") << QByteArray("abc");
        QTest::newRow("format width") << QByteArray("0123456789AB") << 10u << QByteArray("AB0123456789")
                                      << QByteArray("23456789AB01");
    }
    void rotations()
    {
        QFETCH(QByteArray, data);
        QFETCH(uint, n);
        QFETCH(QByteArray, left);
        QFETCH(QByteArray, right);
        QByteArray l = data;
        SecurityHelper::moveLeft(l, n);
        QCOMPARE(l, left);
        QByteArray r = data;
        SecurityHelper::moveRight(r, n);
        QCOMPARE(r, right);
        SecurityHelper::moveRight(l, n);
        QCOMPARE(l, data);
    }

    void reverseAndXor()
    {
        QByteArray data("abcdef");
        SecurityHelper::reverse(data, 2);
        QCOMPARE(data, QByteArray("fecdba"));
        data = "abcdef";
        SecurityHelper::reverse(data, 8); // 8 mod 6 = 2
        QCOMPARE(data, QByteArray("fecdba"));
        QByteArray empty;
        SecurityHelper::reverse(empty, 3);
        QVERIFY(empty.isEmpty());

        QByteArray x("abc");
        SecurityHelper::xorkey(x, QByteArray()); // empty key: nothing to apply
        QCOMPARE(x, QByteArray("abc"));
        SecurityHelper::xorkey(x, QByteArray("\x01\x02", 2));
        QCOMPARE(x, QByteArray("``b")); // a^1, b^2, c^1
    }

    void emptyAndMissingFiles()
    {
        const QString empty = path("empty.bin");
        QVERIFY(SecurityHelper::encryptFile(empty, QByteArray()));
        QVERIFY(QFile::exists(empty));
        QCOMPARE(QFileInfo(empty).size(), qint64(0));
        QVERIFY(SecurityHelper::decryptFile(empty).isEmpty());
        QVERIFY(SecurityHelper::decryptFile(path("missing.bin")).isEmpty());
    }

    void replacesOldContent()
    {
        const QString file = path("replace.bin");
        QVERIFY(SecurityHelper::encryptFile(file, QByteArray(3000, 'a')));
        QVERIFY(SecurityHelper::encryptFile(file, "short"));
        QCOMPARE(SecurityHelper::decryptFile(file), QByteArray("short"));
    }

    void failedOpenReturnsFalse()
    {
        QVERIFY(!SecurityHelper::encryptFile(path("no/such/folder/x.bin"), "data"));
        QVERIFY(!QFile::exists(path("no/such/folder/x.bin")));
    }

    // A write that fails half way (here: the file-size limit, which holds for
    // root too) must report false and leave the previous file untouched. A
    // small file fails only when the save file's buffer is flushed, after
    // every write call has succeeded.
    void failedWriteKeepsOldFile_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("size");
        QTest::newRow("large write") << 4096 << (1 << 20);
        QTest::newRow("small buffered write") << 64 << 200;
    }

    void failedWriteKeepsOldFile()
    {
        QFETCH(int, limit);
        QFETCH(int, size);
        const QString file = path("keep.bin");
        QVERIFY(SecurityHelper::encryptFile(file, "old settings"));
        const QByteArray before = fileBytes(file);

        struct rlimit saved {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        small.rlim_cur = rlim_t(limit);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool written = SecurityHelper::encryptFile(file, QByteArray(size, 'x'));
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY(!written);
        QCOMPARE(fileBytes(file), before);
        QCOMPARE(SecurityHelper::decryptFile(file), QByteArray("old settings"));
        const QStringList leftovers = QDir(m_dir.path()).entryList({"keep.bin?*"}, QDir::Files | QDir::Hidden);
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(' ')));
    }

    void runTimeOverride()
    {
        const QByteArray other("OtherKey-16chars");
        QVERIFY(other != SecurityHelper::builtInKey());
        const QString file = path("override.bin");

        qputenv(kOverride, other);
        QCOMPARE(SecurityHelper::builtInKey(), other);
        QVERIFY(SecurityHelper::encryptFile(file, "plain text here"));
        QCOMPARE(fileBytes(file), SecurityHelper::encrypt("plain text here", other));
        QCOMPARE(SecurityHelper::decryptFile(file), QByteArray("plain text here"));

        qunsetenv(kOverride);
        QVERIFY(SecurityHelper::decryptFile(file) != QByteArray("plain text here"));

        // Not a usable key: the build's key stays.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^SecurityHelper::builtInKey skip:"));
        for (const QByteArray bad : {QByteArray("short"), QByteArray("seventeen chars!!"), QByteArray("tab\tin sixteen!!")}) {
            qputenv(kOverride, bad);
            QCOMPARE(SecurityHelper::builtInKey(), QByteArray(CAPDECK_TEST_SCRAMBLER_KEY));
        }
    }

    void bundleResourcesAreScrambledFromTheirSources_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("version.xml") << "version.xml";
        if (QFile::exists(CapdeckTest::sourceDir() + "/resources/scrambled/encryption_table.txt"))
            QTest::newRow("encryption_table.txt") << "encryption_table.txt";
    }
    void bundleResourcesAreScrambledFromTheirSources()
    {
        QFETCH(QString, name);
        const QByteArray plain = fileBytes(CapdeckTest::sourceDir() + "/resources/scrambled/" + name);
        const QString shipped = CapdeckTest::bundleDir() + "/resources/" + name;
        QVERIFY(!plain.isEmpty());
        QVERIFY2(QFile::exists(shipped), qPrintable(shipped));
        QVERIFY(fileBytes(shipped) != plain);
        QCOMPARE(SecurityHelper::decryptFile(shipped), plain);
    }
};

CAPDECK_TEST_MAIN_CORE(TstSecurityHelper)
#include "tst_securityhelper.moc"
