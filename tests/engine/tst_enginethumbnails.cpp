// Thumbnails through the engine's "image_output": the next composed frame,
// fitted into the requested size, written as a JPEG at the given path.
#include "enginelibrary.h"
#include "testmain.h"
#include "testmedia.h"
#include "testpaths.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace {
using ThumbnailFn = int (*)(const char *, int, int, int);
using SizeFn = void (*)(int *, int *);
} // namespace

class EngineThumbnailsTest : public QObject
{
    Q_OBJECT

private:
    EngineLibrary engine;
    QWidget paint; // a known picture for the capture
    QSize output;

    int thumbnail(const QString &path, int cx, int cy, int quality = 90)
    {
        return engine.fn<ThumbnailFn>("obs_tolvo_get_thumbnail")(path.toUtf8().constData(), cx, cy, quality);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(engine.isLoaded(), qPrintable(engine.error()));
        QCOMPARE(thumbnail(CapdeckTest::testDir() + "/before.jpg", 320, 240), -1); // not started yet

        paint.setAutoFillBackground(true);
        QPalette palette = paint.palette();
        palette.setColor(QPalette::Window, QColor(220, 30, 30));
        paint.setPalette(palette);
        paint.setGeometry(QGuiApplication::primaryScreen()->geometry());
        paint.show();
        QVERIFY(QTest::qWaitForWindowExposed(&paint));

        QCOMPARE(engine.startup(), 0);
        QCOMPARE(engine.fn<int (*)()>("obs_tolvo_create_monitor_source")(), 0);
        int cx = 0, cy = 0;
        engine.fn<SizeFn>("obs_tolvo_get_output_resolution")(&cx, &cy);
        output = QSize(cx, cy);
        QVERIFY2(cx > 0 && cy > 0, qPrintable(QStringLiteral("%1x%2").arg(cx).arg(cy)));
    }

    void cleanupTestCase() { engine.shutdown(); }

    void writesFittedJpeg_data()
    {
        QTest::addColumn<QSize>("request");
        QTest::newRow("smaller, wide") << QSize(320, 320);
        QTest::newRow("smaller, tall") << QSize(640, 100);
        QTest::newRow("odd sizes round down to even") << QSize(641, 481);
        QTest::newRow("never enlarged") << QSize(4000, 3000);
    }

    void writesFittedJpeg()
    {
        QFETCH(QSize, request);
        // The fit: the output size when it fits, else the largest size of its
        // aspect inside the request; both even.
        QSize expected = output;
        if (output.width() > request.width() || output.height() > request.height()) {
            if (request.width() * output.height() < request.height() * output.width())
                expected = QSize(request.width(), output.height() * request.width() / output.width());
            else
                expected = QSize(output.width() * request.height() / output.height(), request.height());
        }
        expected = QSize(expected.width() - expected.width() % 2, expected.height() - expected.height() % 2);

        const QString path = CapdeckTest::testDir() +
                             QStringLiteral("/shot %1x%2.jpg").arg(request.width()).arg(request.height());
        QCOMPARE(thumbnail(path, request.width(), request.height()), 0);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(path), 30000);

        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), expected);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        // The captured picture, not a blank frame.
        const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
        QVERIFY2(centre.red() > 150 && centre.green() < 90 && centre.blue() < 90, qPrintable(centre.name()));
        // Written through a temporary file renamed into place: nothing else is left.
        const QStringList left = QDir(CapdeckTest::testDir()).entryList({QStringLiteral("shot*")}, QDir::Files);
        for (const QString &name : left)
            QVERIFY2(name.endsWith(QLatin1String(".jpg")), qPrintable(name));
    }

    void successiveShotsEachWriteTheirFile()
    {
        const QString first = CapdeckTest::testDir() + QStringLiteral("/first.jpg");
        const QString second = CapdeckTest::testDir() + QStringLiteral("/second.jpg");
        QCOMPARE(thumbnail(first, 200, 200), 0);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(first), 30000);
        QCOMPARE(thumbnail(second, 100, 100), 0);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(second), 30000);
        QVERIFY(QImageReader(second).size().width() <= 100);
    }

    // The name the engine is given may hold a link planted in a folder others
    // write into: the image goes to the next free name and nothing is
    // written through the link. The empty file the application made at the
    // name is replaced, keeping its mode.
    void takenNamesAreNeverWrittenThrough()
    {
        const QString victim = CapdeckTest::testDir() + QStringLiteral("/victim.txt");
        {
            QFile file(victim);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write("the victim's own"), 16);
        }
        const QString linked = CapdeckTest::testDir() + QStringLiteral("/linked.jpg");
        QVERIFY(QFile::link(victim, linked));
        QCOMPARE(thumbnail(linked, 200, 200), 0);
        const QString beside = CapdeckTest::testDir() + QStringLiteral("/linked-1.jpg");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(beside), 30000);
        QCOMPARE(QImageReader(beside).format(), QByteArray("jpeg"));
        QCOMPARE(QFileInfo(linked).symLinkTarget(), victim);
        QFile file(victim);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("the victim's own"));

        const QString reserved = CapdeckTest::testDir() + QStringLiteral("/reserved.jpg");
        {
            QFile made(reserved);
            QVERIFY(made.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFile::setPermissions(reserved, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QCOMPARE(thumbnail(reserved, 200, 200), 0);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(reserved).size() > 0, 30000);
        QCOMPARE(QImageReader(reserved).format(), QByteArray("jpeg"));
        QCOMPARE(QFileInfo(reserved).permissions() & 0x0777, QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
        QVERIFY(!QFileInfo::exists(CapdeckTest::testDir() + QStringLiteral("/reserved-1.jpg")));
    }

    void zeroSizeWritesNothing()
    {
        const QString path = CapdeckTest::testDir() + QStringLiteral("/zero.jpg");
        QCOMPARE(thumbnail(path, 0, 0), 0);
        QTRY_VERIFY_WITH_TIMEOUT(CapdeckTest::engineLogs().contains(QLatin1String("image_output: nothing written")), 30000);
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(CapdeckTest::engineLogs().contains(QLatin1String("Adjust image size:0x0 -> 0x0")));
    }

    void unwritableFolderKeepsTheEngineWorking()
    {
        const QString path = CapdeckTest::testDir() + QStringLiteral("/missing folder/shot.jpg");
        QCOMPARE(thumbnail(path, 200, 200), 0);
        QTRY_VERIFY_WITH_TIMEOUT(CapdeckTest::engineLogs().contains(QLatin1String("image_output: cannot write")), 30000);
        const QString next = CapdeckTest::testDir() + QStringLiteral("/after failure.jpg");
        QTRY_COMPARE_WITH_TIMEOUT(thumbnail(next, 200, 200), 0, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(next), 30000);
    }
};

CAPDECK_TEST_MAIN(EngineThumbnailsTest)
#include "tst_enginethumbnails.moc"
