// The sound cues: the callback runs at once, once, whether or not the file
// exists or a sound device answers; the cue files ship in the bundle.

#include "testmain.h"
#include "testpaths.h"

#include "widgets/soundplayer.h"

#include <QDir>
#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QUrl>

class TstSoundPlayer : public QObject
{
    Q_OBJECT

    QString m_startDir;

private slots:
    void initTestCase() { m_startDir = QDir::currentPath(); }
    void cleanup() { QDir::setCurrent(m_startDir); }

    void cueFilesShipped_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("start") << "play.wav";
        QTest::newRow("stop") << "stop.wav";
        QTest::newRow("cancel") << "cancel.wav";
    }
    void cueFilesShipped()
    {
        QFETCH(QString, file);
        QFile wav(CapdeckTest::bundleDir() + "/resources/sound/" + file);
        QVERIFY2(wav.open(QIODevice::ReadOnly), qPrintable(wav.fileName()));
        const QByteArray data = wav.readAll();
        QVERIFY(data.size() > 44);
        QCOMPARE(data.left(4), QByteArray("RIFF"));
        QCOMPARE(data.mid(8, 8), QByteArray("WAVEfmt "));
        // A short cue: well under a second of 16-bit mono at 44.1 kHz.
        QVERIFY(data.size() < 44100 * 2);
    }

    void callbackOncePerCue_data()
    {
        QTest::addColumn<bool>("inBundle");
        QTest::newRow("files present") << true;
        QTest::newRow("files missing") << false;
    }
    void callbackOncePerCue()
    {
        QFETCH(bool, inBundle);
        QTemporaryDir empty;
        QVERIFY(QDir::setCurrent(inBundle ? CapdeckTest::bundleDir() : empty.path()));

        SoundPlayer player(nullptr);
        QStringList calls;
        player.playStartSound([&] { calls << "start"; });
        QCOMPARE(calls, QStringList{"start"});
        player.playStopSound([&] { calls << "stop"; });
        player.playCancelSound([&] { calls << "cancel"; });
        QCOMPARE(calls, (QStringList{"start", "stop", "cancel"}));

        // Each cue has its own effect, so quick cues do not cut each other off.
        const auto effects = player.findChildren<QSoundEffect *>();
        QCOMPARE(effects.size(), 3);
        QStringList sources;
        for (QSoundEffect *effect : effects)
            sources << QFileInfo(effect->source().toLocalFile()).fileName();
        sources.sort();
        QCOMPARE(sources, (QStringList{"cancel.wav", "play.wav", "stop.wav"}));

        // Events handled later (loading, a failing device) never call back again.
        QTest::qWait(300);
        QCOMPARE(calls.size(), 3);
    }

    void emptyCallbackAllowed()
    {
        SoundPlayer player(nullptr);
        player.playStopSound({});
        QCOMPARE(player.findChildren<QSoundEffect *>().size(), 1);
    }

    void callbackMayPlayTheNextCue()
    {
        SoundPlayer player(nullptr);
        int stops = 0;
        player.playStartSound([&] { player.playStopSound([&] { ++stops; }); });
        QCOMPARE(stops, 1);
        player.playCancelSound({});
        QCOMPARE(stops, 1);
    }
};

CAPDECK_TEST_MAIN(TstSoundPlayer)
#include "tst_soundplayer.moc"
