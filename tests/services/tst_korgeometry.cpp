#include "testmain.h"
#include "testpaths.h"

#include "core/korinfo.h"
#include "main/languagetype.h"
#include "services/korgeometry.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>

class TestKorGeometry : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir{CapdeckTest::testDir() + QStringLiteral("/korgeometry-XXXXXX")};

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return QString();
        return path;
    }

private slots:
    void rectText_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("text");
        QTest::newRow("negative origin") << QRect(10, -20, 640, 360) << "[10:-20 640x360]";
        QTest::newRow("one pixel") << QRect(0, 0, 1, 1) << "[0:0 1x1]";
        QTest::newRow("null") << QRect() << "";
        QTest::newRow("no height") << QRect(5, 5, 10, 0) << "";
        QTest::newRow("inverted") << QRect(QPoint(10, 10), QPoint(5, 20)) << "";
    }
    void rectText()
    {
        QFETCH(QRect, rect);
        QFETCH(QString, text);
        QCOMPARE(KOR::toString(rect), text);
        if (!text.isEmpty())
            QCOMPARE(KOR::toRect(text), rect);
    }

    void parseRect_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("leading words") << "geometry is [5:6 7x8] now" << QRect(5, 6, 7, 8);
        QTest::newRow("first of two") << "[1:2 3x4][9:9 9x9]" << QRect(1, 2, 3, 4);
        QTest::newRow("negative size") << "[5:6 -7x8]" << QRect();
        QTest::newRow("missing bracket") << "5:6 7x8]" << QRect();
        QTest::newRow("empty") << "" << QRect();
    }
    void parseRect()
    {
        QFETCH(QString, text);
        QFETCH(QRect, rect);
        QCOMPARE(KOR::toRect(text), rect);
        QCOMPARE(KOR::toRect(text).isNull(), rect.isNull());
    }

    void aspectRatio_data()
    {
        QTest::addColumn<QRect>("r");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("inscribe");
        QTest::addColumn<QRect>("out");
        QTest::addColumn<QRect>("in");
        QTest::newRow("wide, square") << QRect(0, 0, 1000, 500) << QSize(1, 1) << QRect(250, 0, 500, 500)
                                      << QRect(0, -250, 1000, 1000) << QRect(0, -250, 1000, 1000);
        QTest::newRow("tall, square") << QRect(0, 0, 500, 1000) << QSize(300, 300) << QRect(0, 250, 500, 500)
                                      << QRect(-250, 0, 1000, 1000) << QRect(0, 250, 500, 500);
        QTest::newRow("offset 16:9") << QRect(100, 50, 400, 400) << QSize(16, 9) << QRect(100, 137, 400, 225)
                                     << QRect(-55, 50, 711, 400) << QRect(100, 137, 400, 225);
    }
    void aspectRatio()
    {
        QFETCH(QRect, r);
        QFETCH(QSize, size);
        QFETCH(QRect, inscribe);
        QFETCH(QRect, out);
        QFETCH(QRect, in);
        QCOMPARE(KOR::keepAspectRatioCentreInscribe(r, size), inscribe);
        QCOMPARE(KOR::keepAspectRatioCentreOut(r, size), out);
        QCOMPARE(KOR::keepAspectRatioCentreIn(r, size), in);
    }

    void aspectRatioZoom()
    {
        QCOMPARE(KOR::keepAspectRatioZoom(QSize(1920, 1080), QSize(300, 300)), QSize(533, 300));
        QCOMPARE(KOR::keepAspectRatioZoom(QSize(100, 400), QSize(300, 300)), QSize(300, 1200));
        // Empty sizes would divide by zero: the size comes back as it was.
        QCOMPARE(KOR::keepAspectRatioZoom(QSize(0, 10), QSize(300, 300)), QSize(0, 10));
        QCOMPARE(KOR::keepAspectRatioZoom(QSize(20, 10), QSize(0, 300)), QSize(20, 10));
        QCOMPARE(KOR::keepAspectRatioCentreOut(QRect(0, 0, 100, 100), QSize(0, 0)), QRect(0, 0, 100, 100));
    }

    void projectPath()
    {
        const QString saved = KORInfo::unsupportProjectPathText;
        KORInfo::unsupportProjectPathText.clear();
        QVERIFY(!KOR::isAvailableProjectPath(QString()));
        QVERIFY(KOR::isAvailableProjectPath(QStringLiteral("/home/a b/项目")));
        KORInfo::unsupportProjectPathText = QStringLiteral("#%");
        QVERIFY(!KOR::isAvailableProjectPath(QStringLiteral("/home/a#b")));
        QVERIFY(!KOR::isAvailableProjectPath(QStringLiteral("/home/100%")));
        QVERIFY(KOR::isAvailableProjectPath(QStringLiteral("/home/plain")));
        KORInfo::unsupportProjectPathText = saved;
    }

    void languageFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("known");
        QTest::newRow("bare code") << QByteArray("de_DE") << true;
        QTest::newRow("english") << QByteArray("en") << true;
        QTest::newRow("line ending") << QByteArray("de_DE\n") << false;
        QTest::newRow("chinese is not listed") << QByteArray("cn") << false;
        QTest::newRow("other case") << QByteArray("DE_de") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void languageFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, known);
        const QString saved = LanguageType::DEAFAULT_LANGUAGE;
        LanguageType::DEAFAULT_LANGUAGE = LanguageType::Chinese;
        const QString path = writeFile(QStringLiteral("lang.la"), content);
        QVERIFY(!path.isEmpty());
        QCOMPARE(KOR::getLanguageFromFile(path), known ? QString::fromUtf8(content) : LanguageType::Chinese);
        QCOMPARE(KOR::getLanguageFromFile(m_dir.filePath(QStringLiteral("missing.la"))), LanguageType::Chinese);
        LanguageType::DEAFAULT_LANGUAGE = saved;
    }

    void date()
    {
        QCOMPARE(KOR::getDate(), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    }

    void toInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("result");
        QTest::newRow("plain") << "42" << 10 << 42;
        QTest::newRow("space, sign, tail") << "  -17px" << 10 << -17;
        QTest::newRow("plus") << "+8" << 10 << 8;
        QTest::newRow("hex") << "ff" << 16 << 255;
        QTest::newRow("hex prefix is not a digit run") << "0x1f" << 16 << 0;
        QTest::newRow("binary stops at 2") << "1012" << 2 << 5;
        QTest::newRow("no digit") << "abc" << 10 << -1;
        QTest::newRow("only sign") << "-" << 10 << -1;
        QTest::newRow("max") << "2147483647" << 10 << 2147483647;
        QTest::newRow("min") << "-2147483648" << 10 << int(-2147483647 - 1);
        QTest::newRow("overflow") << "2147483648" << 10 << -1;
        QTest::newRow("bad base") << "12" << 1 << -1;
    }
    void toInt()
    {
        QFETCH(QString, text);
        QFETCH(int, base);
        QFETCH(int, result);
        QCOMPARE(KOR::toInt(text, -1, base), result);
        QCOMPARE(KOR::toInt(text.toUtf8().constData(), -1, base), result);
    }

    void fileHash()
    {
        const QByteArray small(1500, 'a');
        QByteArray large(2000001, 'b');
        large[0] = 'x';
        large[1000000] = 'y'; // in neither end: must not change the digest
        large[large.size() - 1] = 'z';
        const QString smallPath = writeFile(QStringLiteral("small.bin"), small);
        const QString largePath = writeFile(QStringLiteral("large.bin"), large);
        const auto md5 = [](const QByteArray &b) {
            return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex());
        };
        QCOMPARE(KOR::getFileHash(smallPath), md5(small));
        QCOMPARE(KOR::getFileHash(largePath), md5(large.left(1000000) + large.right(1000000)));
        QByteArray exact(2000000, 'c');
        QCOMPARE(KOR::getFileHash(writeFile(QStringLiteral("exact.bin"), exact)), md5(exact));
        QCOMPARE(KOR::getFileHash(m_dir.filePath(QStringLiteral("none"))), md5(QByteArray()));
    }

    void ratiosAndSizes()
    {
        int num = 0, den = 0;
        KOR::toNumDen(1920, 1080, &num, &den);
        QCOMPARE(num, 16);
        QCOMPARE(den, 9);
        KOR::toNumDen(0, 1080, &num, &den);
        QCOMPARE(num, 0);
        QCOMPARE(den, 1080);
        int w = 0, h = 0;
        KOR::calcVideoSize(1080, 1920, 1280, &w, &h);
        QCOMPARE(w, 720);
        QCOMPARE(h, 1280);
        KOR::calcVideoSize(1920, 1080, 640, &w, &h);
        QCOMPARE(w, 640);
        QCOMPARE(h, 360);
        KOR::calcVideoSize(500, 500, 300, &w, &h);
        QCOMPARE(w, 300);
        QCOMPARE(h, 300);
    }

    void byteUnit_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("kb") << qint64(1536) << "1.50 KB";
        QTest::newRow("1024 is bytes") << qint64(1024) << "1024.00 byte";
        QTest::newRow("mb") << qint64(3 * 1048576) << "3.00 MB";
        QTest::newRow("gb") << qint64(5) * 1073741824 / 2 << "2.50 GB";
        QTest::newRow("zero") << qint64(0) << "0.00 byte";
    }
    void byteUnit()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(KOR::byteUnit(bytes), text);
    }

    void rounding_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("digits");
        QTest::addColumn<double>("result");
        QTest::newRow("2.675") << 2.675 << 2 << 2.68;
        QTest::newRow("-1.25") << -1.25 << 1 << -1.3;
        QTest::newRow("1.234") << 1.234 << 2 << 1.23;
        QTest::newRow("0.5 to integer") << 0.5 << 0 << 1.0;
    }
    void rounding()
    {
        QFETCH(double, x);
        QFETCH(int, digits);
        QFETCH(double, result);
        QCOMPARE(KOR::Round(x, short(digits)), result);
    }

    void rotatedRect()
    {
        // A quarter turn of a 4 x 2 rectangle about its centre (2, 1).
        const QVariantList points = KOR::getRotatedRectPoints(0, 0, 4, 2, 90);
        QCOMPARE(points.size(), 4);
        const QList<QPointF> expected = {{3, -1}, {3, 3}, {1, 3}, {1, -1}};
        for (int i = 0; i < 4; ++i) {
            const QVariantList p = points.at(i).toList();
            QVERIFY(qAbs(p.at(0).toDouble() - expected[i].x()) < 1e-9);
            QVERIFY(qAbs(p.at(1).toDouble() - expected[i].y()) < 1e-9);
        }
        // A negative width moves the origin: the same rectangle.
        QCOMPARE(KOR::getRotatedRectPoints(4, 0, -4, 2, 90), points);
        const QList<QLineF> lines = KOR::rectToLinesWithAngle(0, 0, 4, 2, 90);
        QCOMPARE(lines.size(), 4);
        for (int i = 0; i < 4; ++i)
            QVERIFY(qFuzzyCompare(lines[i].p2().x() + 1, lines[(i + 1) % 4].p1().x() + 1));
        QVERIFY(qAbs(lines.first().length() - 2) < 1e-9); // starts at the second corner
    }

    void elidedName()
    {
        const QString text = QStringLiteral("a-very-long-recording-file-name-20240101.mp4");
        const QString elided = KOR::elliName(text, 80, 9);
        QVERIFY(elided.size() < text.size());
        QVERIFY(elided.startsWith(QLatin1Char('a')));
        QVERIFY(elided.endsWith(QLatin1String("4")));
        QCOMPARE(KOR::elliName(QStringLiteral("ab"), 500, 9), QStringLiteral("ab"));
    }

    void uuid()
    {
        QCOMPARE(KOR::createUuid(QUuid::WithoutBraces).size(), 36);
        QVERIFY(KOR::createUuid() != KOR::createUuid());
    }
};

CAPDECK_TEST_MAIN(TestKorGeometry)
#include "tst_korgeometry.moc"
