// The note of the takes in progress over a real library: what a start lists
// (a noted file with data that is not listed, with its probed length, told
// once), what it drops (no file, an empty file, one already listed, anything
// but a regular media file right in the video folder), what a
// listing takes out (the take, also as its MP3), and what stays noted (a take
// listed while its list file could not be written).

#include "core/globalsignal.h"
#include "core/settingstore.h"
#include "media/datacenter.h"
#include "media/takenote.h"
#include "services/usernotice.h"

#include "testffmpeg.h"
#include "testfiles.h"
#include "testmain.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>


using CapdeckTest::writeBytes;

namespace {

const QString kVideo = QStringLiteral("video");

int listedCount(DataCenter &library, const QString &path)
{
    int count = 0;
    for (const MediaItemPtr &item : std::as_const(*library.videoList()))
        if (DataCenter::resolvedPath(kVideo, item->value(QStringLiteral("path")).toString()) == path)
            ++count;
    return count;
}

} // namespace

class TestTakeNote : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir{CapdeckTest::testDir() + QStringLiteral("/takes-XXXXXX")};
    QStringList m_notices;
    QString m_clip;

    QString videoFolder() const { return m_dir.filePath(QStringLiteral("save/video")); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        UserNotice::setHandler([this](const QString &text, bool) {
            m_notices << text;
            return false;
        });
        // The media tools are found from the bundle's Contents folder.
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        SettingStore::Obj()->setOption(QStringLiteral("saveRootPath"), m_dir.filePath(QStringLiteral("save")));
        SettingStore::Obj()->refreshPath();
        m_clip = videoFolder() + QStringLiteral("/take.mp4");
        QVERIFY(CapdeckTest::runFFmpeg({"-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=3", m_clip}));
    }

    void init()
    {
        m_notices.clear();
        QFile::remove(TakeNote::noteFile());
        QFile::remove(videoFolder() + QStringLiteral("/video_list.vz"));
    }

    void addAndRemove_data()
    {
        QTest::addColumn<QString>("noted");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<bool>("removed");
        QTest::newRow("the take") << "/v/20261227-0101.mp4" << "/v/20261227-0101.mp4" << true;
        QTest::newRow("an audio-only take as its MP3") << "/v/20261227-0101.mp4" << "/v/20261227-0101.mp3" << true;
        QTest::newRow("a take of another name") << "/v/20261227-0101.mp4" << "/v/20261227-0101-1.mp4" << false;
        QTest::newRow("a take of another folder") << "/v/20261227-0101.mp4" << "/w/20261227-0101.mp4" << false;
        QTest::newRow("a line break in the path") << "/v/a\nb.mp4" << "/v/a\nb.mp4" << true;
    }

    void addAndRemove()
    {
        QFETCH(QString, noted);
        QFETCH(QString, listed);
        QFETCH(bool, removed);
        QVERIFY(TakeNote::add(QStringLiteral("/other/kept.mp4")));
        QVERIFY(TakeNote::add(noted));
        QVERIFY(TakeNote::add(noted));
        QCOMPARE(TakeNote::takes(), (QStringList{QStringLiteral("/other/kept.mp4"), noted}));
        TakeNote::remove(listed);
        QCOMPARE(TakeNote::takes().contains(noted), !removed);
        QVERIFY(TakeNote::takes().contains(QStringLiteral("/other/kept.mp4")));
        QFile note(TakeNote::noteFile());
        QVERIFY(note.exists());
        QCOMPARE(note.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    }

    // A start lists the noted file that holds data, drops the rest, and says
    // so once; the next start has nothing to do.
    void recoverListsTheUnlistedTake()
    {
        const QString empty = videoFolder() + QStringLiteral("/empty.mp4");
        QVERIFY(writeBytes(empty, QByteArray()));
        const QString gone = videoFolder() + QStringLiteral("/gone.mp4");
        for (const QString &path : {m_clip, empty, gone})
            QVERIFY(TakeNote::add(path));
        DataCenter library;
        QSignalSpy updated(GlobalSignal::g, &GlobalSignal::UpdateRecordVideoListSignal);
        QCOMPARE(TakeNote::recover(&library), QStringList{m_clip});
        QCOMPARE(listedCount(library, m_clip), 1);
        QCOMPARE(listedCount(library, empty), 0);
        const MediaItemPtr item = library.videoList()->first();
        QCOMPARE(item->value(QStringLiteral("length")).toInt(), 3);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(m_notices.size(), 1);
        QVERIFY2(m_notices.first().contains(QDir::toNativeSeparators(m_clip)), qPrintable(m_notices.first()));
        QVERIFY(TakeNote::takes().isEmpty());
        QVERIFY(!QFile::exists(TakeNote::noteFile()));

        // Listed in the list file: another start with the same take noted
        // drops it without a word.
        QVERIFY(TakeNote::add(m_clip));
        DataCenter again;
        QCOMPARE(listedCount(again, m_clip), 1);
        QVERIFY(TakeNote::recover(&again).isEmpty());
        QCOMPARE(listedCount(again, m_clip), 1);
        QCOMPARE(m_notices.size(), 1);
        QVERIFY(TakeNote::takes().isEmpty());
    }

    // The note names files; only what a take can be is listed: a regular
    // media file right in the video folder. Anything else (a key, a link to
    // a take, a take elsewhere) is dropped from the note unlisted.
    void recoverListsOnlyTakes_data()
    {
        QTest::addColumn<QString>("noted"); // %VIDEO% and %DIR% are replaced
        QTest::addColumn<QString>("linkTo"); // when not empty, noted is a link to it
        QTest::newRow("a key") << "%DIR%/.ssh/id_ed25519" << "";
        QTest::newRow("no media name in the video folder") << "%VIDEO%/notes.txt" << "";
        QTest::newRow("a take outside the video folder") << "%DIR%/elsewhere/take.mp4" << "";
        QTest::newRow("a take below the video folder") << "%VIDEO%/sub/take.mp4" << "";
        QTest::newRow("a link to a key") << "%VIDEO%/linked.mp4" << "%DIR%/.ssh/id_rsa";
        QTest::newRow("a link to a take") << "%VIDEO%/alias.mp4" << "%VIDEO%/take.mp4";
    }

    void recoverListsOnlyTakes()
    {
        QFETCH(QString, noted);
        QFETCH(QString, linkTo);
        const auto expand = [this](QString text) {
            return text.replace(QStringLiteral("%VIDEO%"), videoFolder()).replace(QStringLiteral("%DIR%"), m_dir.path());
        };
        noted = expand(noted);
        linkTo = expand(linkTo);
        QVERIFY(QDir().mkpath(QFileInfo(noted).absolutePath()));
        if (linkTo.isEmpty()) {
            QVERIFY(QFile::copy(m_clip, noted));
        } else {
            if (!QFileInfo::exists(linkTo)) {
                QVERIFY(QDir().mkpath(QFileInfo(linkTo).absolutePath()));
                QVERIFY(writeBytes(linkTo, "-----BEGIN OPENSSH PRIVATE KEY-----"));
            }
            QVERIFY(QFile::link(linkTo, noted));
        }
        const auto cleanUp = qScopeGuard([noted] { QFile::remove(noted); });
        QVERIFY(TakeNote::add(noted));
        DataCenter library;
        QVERIFY(TakeNote::recover(&library).isEmpty());
        QCOMPARE(listedCount(library, noted), 0);
        QVERIFY(library.videoList()->isEmpty());
        QVERIFY(m_notices.isEmpty());
        QVERIFY(TakeNote::takes().isEmpty());
    }

    // A take listed while its list file cannot be written stays noted, so a
    // later start still finds it.
    void takeStaysNotedUntilAListFileHoldsIt()
    {
        // A folder where the list file belongs: the list cannot be written.
        const QString listFile = videoFolder() + QStringLiteral("/video_list.vz");
        QVERIFY(QDir().mkpath(listFile));
        auto restore = qScopeGuard([listFile] { QDir().rmdir(listFile); });
        QVERIFY(TakeNote::add(m_clip));
        DataCenter library;
        QCOMPARE(TakeNote::recover(&library), QStringList{m_clip});
        QCOMPARE(listedCount(library, m_clip), 1);
        QCOMPARE(TakeNote::takes(), QStringList{m_clip});
    }
};

CAPDECK_TEST_MAIN(TestTakeNote)

#include "tst_takenote.moc"
