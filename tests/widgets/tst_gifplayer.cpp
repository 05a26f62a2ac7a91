// The tutorial player: the shipped tutorials load with their pages; stepping
// with the bottom row and the arrows, closing by skip, close button, the last
// page and the end of the movie; a file without pages shows nothing.

#include "testmain.h"
#include "testpaths.h"
#include "dialogtesthelpers.h"

#include "widgets/gifplayer.h"

#include <QDir>
#include <QLabel>
#include <QMovie>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QPushButton *button(GIFPlayer &player, const char *name)
{
    return player.findChild<QPushButton *>(QLatin1String(name));
}

QPushButton *closeButton(GIFPlayer &player)
{
    for (QPushButton *b : player.findChildren<QPushButton *>()) {
        if (b->property("state").toString() == QLatin1String("dialog_close"))
            return b;
    }
    return nullptr;
}

QMovie *movieOf(GIFPlayer &player)
{
    return player.findChild<QMovie *>();
}

} // namespace

using DialogTest::execWith;

class TstGIFPlayer : public QObject
{
    Q_OBJECT

    QString startDir;
    QTemporaryDir dir;
    QString onePage;
    QString threePages;

    bool makeGif(const QString &path, int frames)
    {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        return !ffmpeg.isEmpty()
            && QProcess::execute(ffmpeg, {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=640x360:rate=20",
                                          "-frames:v", QString::number(frames), "-loop", "-1", path})
            == 0;
    }

private slots:
    void initTestCase()
    {
        startDir = QDir::currentPath();
        QVERIFY(dir.isValid());
        onePage = dir.filePath(QStringLiteral("one.gif"));
        threePages = dir.filePath(QStringLiteral("three.gif"));
        QVERIFY(makeGif(onePage, 1));
        QVERIFY(makeGif(threePages, 3));
        // The arrow pictures are read relative to the bundle's Contents folder.
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
    }
    void cleanupTestCase() { QDir::setCurrent(startDir); }

    void shippedTutorials_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("standalone") << "resources/vovizodi/guidemap/vovizodi_guide.gif";
        QTest::newRow("embedded") << "resources/vovizodi/guidemap/kv_vovizodi_guide.gif";
        QTest::newRow("standalone, English") << "resources/vovizodi/guidemap/vovizodi_guide_en.gif";
        QTest::newRow("embedded, English") << "resources/vovizodi/guidemap/kv_vovizodi_guide_en.gif";
    }
    void shippedTutorials()
    {
        QFETCH(QString, path);
        GIFPlayer player(nullptr);
        player.play(path);
        QVERIFY(player.isVisible());
        QCOMPARE(player.windowTitle(), QStringLiteral("教程"));
        QMovie *movie = movieOf(player);
        QVERIFY(movie->frameCount() >= 2);
        QCOMPARE(movie->currentFrameNumber(), 0);
        const QSize page = movie->currentImage().size();
        QCOMPARE(page, QSize(800, 450));
        QCOMPARE(player.size(), QSize(page.width(), page.height() + 94));
        // The arrows cover the picture.
        auto *picture = player.findChild<QLabel *>(QStringLiteral("pictureLabel"));
        auto *overlay = player.findChild<QWidget *>(QStringLiteral("arrowOverlay"));
        QCOMPARE(overlay->geometry(), QRect(QPoint(0, 0), picture->size()));
        QVERIFY(!picture->pixmap().isNull() || picture->movie() == movie);

        // Stepping to the end closes the player and ends exec().
        const int pages = movie->frameCount();
        const int result = execWith(player, [&] {
            for (int i = 0; i < pages; ++i)
                QTest::mouseClick(button(player, "nextButton"), Qt::LeftButton);
        });
        QCOMPARE(result, 0);
        QVERIFY(!player.isVisible());
    }

    void stepping()
    {
        GIFPlayer player(nullptr);
        player.play(threePages);
        QMovie *movie = movieOf(player);
        QCOMPARE(movie->frameCount(), 3);

        // Previous on the first page stays there.
        QTest::mouseClick(button(player, "previousButton"), Qt::LeftButton);
        QCOMPARE(movie->currentFrameNumber(), 0);
        QTest::mouseClick(button(player, "nextButton"), Qt::LeftButton);
        QCOMPARE(movie->currentFrameNumber(), 1);
        // The arrows act like previous and next.
        QTest::mouseClick(button(player, "rightArrow"), Qt::LeftButton);
        QCOMPARE(movie->currentFrameNumber(), 2);
        QTest::mouseClick(button(player, "leftArrow"), Qt::LeftButton);
        QCOMPARE(movie->currentFrameNumber(), 1);
        QTest::mouseClick(button(player, "leftArrow"), Qt::LeftButton);
        QTest::mouseClick(button(player, "leftArrow"), Qt::LeftButton);
        QCOMPARE(movie->currentFrameNumber(), 0);
        QVERIFY(player.isVisible());
    }

    void closing_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("single");
        QTest::newRow("skip") << "skip" << false;
        QTest::newRow("close button") << "close" << false;
        QTest::newRow("right arrow on a single page") << "right" << true;
        QTest::newRow("next on a single page") << "next" << true;
        QTest::newRow("end of the movie") << "movie" << true;
    }
    void closing()
    {
        QFETCH(QString, way);
        QFETCH(bool, single);
        GIFPlayer player(nullptr);
        player.play(single ? onePage : threePages);
        QVERIFY(player.isVisible());
        const int result = execWith(player, [&] {
            if (way == "skip")
                QTest::mouseClick(button(player, "skipButton"), Qt::LeftButton);
            else if (way == "close")
                QTest::mouseClick(closeButton(player), Qt::LeftButton);
            else if (way == "right")
                QTest::mouseClick(button(player, "rightArrow"), Qt::LeftButton);
            else if (way == "next")
                QTest::mouseClick(button(player, "nextButton"), Qt::LeftButton);
            else
                movieOf(player)->start();
        });
        QCOMPARE(result, 0);
        QVERIFY(!player.isVisible());
        QCOMPARE(movieOf(player)->state(), QMovie::NotRunning);
    }

    void fileWithoutPages_data()
    {
        QTest::addColumn<QString>("content");
        QTest::newRow("missing") << QString();
        QTest::newRow("not a picture") << "GIF89a but not really";
    }
    void fileWithoutPages()
    {
        QFETCH(QString, content);
        QString path = dir.filePath(QStringLiteral("absent.gif"));
        if (!content.isNull()) {
            path = dir.filePath(QStringLiteral("broken.gif"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content.toLatin1());
        }
        GIFPlayer player(nullptr);
        player.play(path);
        QVERIFY(!player.isVisible());
        // exec() returns at once instead of showing an empty tutorial.
        QTimer::singleShot(20000, &player, [&player] { player.done(99); });
        QCOMPARE(player.exec(), 0);
        QVERIFY(!player.isVisible());
    }
};

CAPDECK_TEST_MAIN(TstGIFPlayer)
#include "tst_gifplayer.moc"
