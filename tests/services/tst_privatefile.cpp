#include "services/privatefile.h"

#include "otheruser.h"
#include "testfiles.h"
#include "testmain.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

using CapdeckTest::fileBytes;
using CapdeckTest::writeBytes;

namespace {
using State = PrivateFile::State;

int modeOf(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}
} // namespace

class TstPrivateFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir{CapdeckTest::testDir() + "/privatefile-XXXXXX"};
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The common umask: what QFile and mkdir alone would give is 0644/0755.
        ::umask(022);
    }

    void newFilesAndFoldersAreTheUsersAlone()
    {
        const QString folder = path("made/deep/er");
        QVERIFY(PrivateFile::makeFolder(folder));
        for (const QString &made : {path("made"), path("made/deep"), folder})
            QCOMPARE(modeOf(made), 0700);
        QVERIFY(PrivateFile::makeFolder(folder)); // already there

        const QString file = folder + "/list.json";
        QVERIFY(PrivateFile::write(file, "first"));
        QCOMPARE(modeOf(file), 0600);
        QCOMPARE(fileBytes(file), QByteArray("first"));
        // An older file of 0644 becomes private with its next write.
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(PrivateFile::write(file, "second"));
        QCOMPARE(modeOf(file), 0600);
        QCOMPARE(fileBytes(file), QByteArray("second"));
        // No temporary file is left beside it.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"list.json"});

        const QString ini = folder + "/config.ini";
        QCOMPARE(PrivateFile::prepare(ini), State::Usable);
        QCOMPARE(modeOf(ini), 0600);
        QVERIFY(QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
        QCOMPARE(PrivateFile::prepare(ini), State::Usable);
        QCOMPARE(modeOf(ini), 0600);
    }

    // A link at the path is never followed: reads refuse it, a write
    // replaces the link itself, and a copy aside copies nothing.
    void linksAreLeftAlone()
    {
        const QString secret = path("secret.txt");
        QVERIFY(writeBytes(secret, "victim's private text"));
        QVERIFY(QFile::setPermissions(secret, QFile::ReadOwner | QFile::WriteOwner));
        const QString link = path("linked.vz");
        QVERIFY(QFile::link(secret, link));

        QByteArray bytes = "stale";
        QString why;
        QCOMPARE(PrivateFile::inspect(link, &why), State::Refused);
        QVERIFY(!why.isEmpty());
        QCOMPARE(PrivateFile::read(link, &bytes), State::Refused);
        QVERIFY(bytes.isEmpty());
        QVERIFY(PrivateFile::keepAside(link, ".corrupt").isEmpty());
        QVERIFY(!QFileInfo::exists(link + ".corrupt"));
        QCOMPARE(PrivateFile::prepare(link), State::Refused);
        QVERIFY(!PrivateFile::write(link, "overwritten"));
        QCOMPARE(fileBytes(secret), QByteArray("victim's private text"));
        QVERIFY(QFileInfo(link).isSymLink());

        // A folder or a FIFO in the file's place is no file either.
        QVERIFY(QDir().mkpath(path("folder.vz")));
        QCOMPARE(PrivateFile::read(path("folder.vz"), &bytes), State::Refused);
        QVERIFY(!PrivateFile::write(path("folder.vz"), "x"));
        QCOMPARE(::mkfifo(QFile::encodeName(path("fifo.vz")).constData(), 0600), 0);
        QCOMPARE(PrivateFile::read(path("fifo.vz"), &bytes), State::Refused);
        QCOMPARE(PrivateFile::read(path("missing.vz"), &bytes), State::Missing);
    }

    void copiesAsideArePrivateAndNeverReplaced()
    {
        const QString file = path("aside.vz");
        QVERIFY(writeBytes(file, "garbage one"));
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        QCOMPARE(PrivateFile::keepAside(file, ".corrupt"), file + ".corrupt");
        QCOMPARE(modeOf(file + ".corrupt"), 0600);
        QCOMPARE(fileBytes(file + ".corrupt"), QByteArray("garbage one"));

        // A link planted at the next name is passed over, not written through.
        const QString target = path("aside-target");
        QVERIFY(writeBytes(target, "untouched"));
        QVERIFY(QFile::link(target, file + ".corrupt.2"));
        QVERIFY(writeBytes(file, "garbage two"));
        QCOMPARE(PrivateFile::keepAside(file, ".corrupt"), file + ".corrupt.3");
        QCOMPARE(fileBytes(file + ".corrupt"), QByteArray("garbage one"));
        QCOMPARE(fileBytes(file + ".corrupt.3"), QByteArray("garbage two"));
        QCOMPARE(fileBytes(target), QByteArray("untouched"));
    }

    void folderRisks()
    {
        const QString own = path("own-root");
        QVERIFY(PrivateFile::makeFolder(own));
        QVERIFY(PrivateFile::folderRisk(own).isEmpty());
        QVERIFY(PrivateFile::folderRisk(path("no-such-root")).isEmpty());
        QCOMPARE(::chmod(QFile::encodeName(own).constData(), 0775), 0);
        QVERIFY(!PrivateFile::folderRisk(own).isEmpty());
        QCOMPARE(::chmod(QFile::encodeName(own).constData(), 0757), 0);
        QVERIFY(!PrivateFile::folderRisk(own).isEmpty());
    }

    // Files and folders another user made are refused even when they are
    // regular and readable.
    void anotherUsersFilesAreRefused()
    {
        const QString unavailable = CapdeckTest::otherUserUnavailable();
        if (!unavailable.isEmpty())
            QSKIP(qPrintable(unavailable));
        const QString shared = CapdeckTest::sharedTestDir("privatefile");
        QVERIFY(!shared.isEmpty());
        QVERIFY(PrivateFile::makeFolder(shared + "/root"));
        QCOMPARE(::chmod(QFile::encodeName(shared + "/root").constData(), 0777), 0);
        const QString planted = shared + "/root/planted.json";
        QCOMPARE(CapdeckTest::runAsOtherUser({"touch", planted}), 0);
        QCOMPARE(CapdeckTest::runAsOtherUser({"mkdir", shared + "/root/theirs"}), 0);

        QByteArray bytes;
        QCOMPARE(PrivateFile::read(planted, &bytes), State::Refused);
        QVERIFY(!PrivateFile::write(planted, "mine"));
        QVERIFY(PrivateFile::keepAside(planted, ".corrupt").isEmpty());
        QCOMPARE(QFileInfo(planted).size(), 0);
        QVERIFY(!PrivateFile::folderRisk(shared + "/root/theirs").isEmpty());
    }
};

CAPDECK_TEST_MAIN_CORE(TstPrivateFile)
#include "tst_privatefile.moc"
