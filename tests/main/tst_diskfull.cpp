// A full disk for real: the save folder on a small tmpfs that the test mounts
// in a mount namespace of its own (nothing outside sees it; it needs root, and
// the test is skipped with the reason when it cannot mount), the bundle's
// program recording into it as a real process on a display of its own. While
// a take runs the space is taken away (the tmpfs shrunk to what it holds, or
// to a little more), as another program filling the disk would. The take must
// stop by itself, the disk tip show, the file be kept, play and be listed, the
// settings and list files stay whole, and the program go on recording once
// there is space again.

#include "capdeckprocess.h"
#include "testmain.h"
#include "testmedia.h"
#include "testpaths.h"

#include "../mainwindow/windowtestoptions.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "media/datacenter.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

using CapdeckTest::CapdeckProcess;

namespace {

// Above the program's 1 GiB needed to start a take; a tmpfs takes memory
// only for what is written to it.
constexpr quint64 kRoomyBytes = 1100ull << 20;

// The take records this long before its space goes, and its file plays for
// at least this part of it by then (the encoders' delay and the half-second
// fragments hold back the rest). What the file held then plays afterwards.
constexpr int kSecondsBeforeFull = 6;
constexpr double kPlayedPart = 0.6;

QString mountPoint() { return CapdeckTest::testDir() + QStringLiteral("/small"); }

quint64 usedBytes(const QString &path)
{
    struct statvfs fs = {};
    if (::statvfs(QFile::encodeName(path).constData(), &fs) != 0)
        return 0;
    return quint64(fs.f_blocks - fs.f_bfree) * fs.f_frsize;
}

QString mountTmpfs(quint64 bytes, bool remount)
{
    const QByteArray options = "mode=0700,size=" + QByteArray::number(bytes);
    const unsigned long flags = MS_NOSUID | MS_NODEV | (remount ? MS_REMOUNT : 0);
    if (::mount("capdeck-test", QFile::encodeName(mountPoint()).constData(), "tmpfs", flags, options.constData()) != 0)
        return QStringLiteral("mount tmpfs %1 on %2: %3")
            .arg(QString::fromLatin1(options), mountPoint(), QString::fromLocal8Bit(std::strerror(errno)));
    return QString();
}

// Files of the user's data that must stay whole: none empty, none kept aside
// as unreadable.
QString brokenDataFile(const QStringList &folders)
{
    for (const QString &folder : folders) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo file(it.next());
            const QString name = file.fileName();
            const bool data = name.endsWith(QLatin1String(".settings")) || name.endsWith(QLatin1String(".vz"))
                              || name.endsWith(QLatin1String(".json")) || name.endsWith(QLatin1String(".ini"));
            if (name.contains(QLatin1String(".corrupt")) || (data && file.size() == 0))
                return file.filePath();
        }
    }
    return QString();
}

// Whether every top-level box of the file is whole: a file the disk cut short
// is cut back to its last whole fragment, so every box it keeps is whole.
bool endsWithWholeBox(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    const QList<CapdeckTest::Mp4Box> boxes = CapdeckTest::mp4Boxes(data);
    return !boxes.isEmpty() && boxes.last().end == data.size();
}

// What ffprobe says of a file that does not probe, with a copy of the file
// kept beside the test's log (the tmpfs goes with the test).
QString probeFailure(const QString &path)
{
    const QString kept = CapdeckTest::testDir() + QStringLiteral("/unplayable-") + QFileInfo(path).fileName();
    QFile::remove(kept);
    QFile::copy(path, kept);
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_streams"), path});
    const bool ended = ffprobe.waitForFinished(60000);
    // The engine's word on the file's size when it closed it.
    QString closing;
    for (const QString &line : CapdeckTest::engineLogs().split(QLatin1Char('\n')))
        if (line.contains(QLatin1String("MediaFile: '") + path + QLatin1Char('\'')))
            closing = line;
    return QStringLiteral("%1 (%2 bytes, kept as %3): ffprobe %4: %5\nengine: %6")
        .arg(path)
        .arg(QFileInfo(path).size())
        .arg(kept, ended ? QString::number(ffprobe.exitCode()) : QStringLiteral("did not end"),
             QString::fromLocal8Bit(ffprobe.readAllStandardError()).right(2000),
             closing.isEmpty() ? QStringLiteral("no closing line") : closing);
}

} // namespace

class TestDiskFull : public QObject
{
    Q_OBJECT

    QString cannotMount;

    // The length the take was listed with; -1 when it was not listed.
    static int listedLength(CapdeckProcess &run, const QString &path, qsizetype from)
    {
        const QRegularExpressionMatch added = run.waitForLogAfter(
            from,
            QRegularExpression(QStringLiteral("DataCenter::_addRecordVideo .*\"length\", QVariant\\(int, (\\d+)\\).*"
                                              "\"path\", QVariant\\(QString, \"")
                               + QRegularExpression::escape(path)),
            120000);
        return added.hasMatch() ? added.captured(1).toInt() : -1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(CapdeckProcess::missing().isEmpty(), qPrintable(CapdeckProcess::missing()));
        QVERIFY(QDir().mkpath(mountPoint()));
        // The namespace is this thread's; the program inherits it.
        if (::unshare(CLONE_NEWNS) != 0)
            cannotMount = QStringLiteral("no mount namespace of its own (needs root): %1")
                              .arg(QString::fromLocal8Bit(std::strerror(errno)));
        else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            cannotMount = QStringLiteral("cannot make the mounts private: %1")
                              .arg(QString::fromLocal8Bit(std::strerror(errno)));
        else
            cannotMount = mountTmpfs(kRoomyBytes, false);
        if (cannotMount.isEmpty())
            ::umount(QFile::encodeName(mountPoint()).constData());
    }

    void init()
    {
        if (!cannotMount.isEmpty())
            QSKIP(qPrintable(QStringLiteral("the disk-full test needs a tmpfs of its own: ") + cannotMount));
        const QString error = mountTmpfs(kRoomyBytes, false);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void cleanup()
    {
        if (cannotMount.isEmpty())
            ::umount2(QFile::encodeName(mountPoint()).constData(), MNT_DETACH);
    }

    void takeStopsAndIsKept_data()
    {
        QTest::addColumn<quint64>("leftBytes");
        QTest::addColumn<bool>("whole");
        // Under the program's stop limit, with room for the file's end:
        // nothing recorded is lost.
        QTest::newRow("space under the limit") << quint64(16ull << 20) << true;
        // Nothing left: the muxer's next write fails, and what it had not
        // written yet is lost.
        QTest::newRow("disk full") << quint64(0) << false;
    }

    void takeStopsAndIsKept()
    {
        QFETCH(quint64, leftBytes);
        QFETCH(bool, whole);
        QVERIFY(WindowTest::useRecordingOptions());
        const QString root = mountPoint() + QStringLiteral("/save");
        QVERIFY(QDir().mkpath(root));
        SettingStore::Obj()->setOption(QStringLiteral("saveRootPath"), root);
        SettingStore::Obj()->refreshPath();
        QVERIFY(SettingStore::Obj()->saveOption());

        CapdeckProcess run;
        QVERIFY(run.start());
        QVERIFY2(!run.waitForMainWindow().isEmpty(), qPrintable(run.output.right(4000)));
        qsizetype from = run.log().size();
        const QString path = run.startTake(kSecondsBeforeFull);
        QVERIFY2(!path.isEmpty(), qPrintable(run.log().right(4000)));
        QVERIFY2(path.startsWith(root), qPrintable(path));

        // On a busy machine the encoders run behind the clock, so the take's
        // counted seconds say little of what its file holds: the space goes
        // once the file plays for the part that must survive.
        double held = 0;
        const QDeadlineTimer filled(90000);
        while ((held = CapdeckTest::formatDuration(CapdeckTest::probeMedia(path))) < kPlayedPart * kSecondsBeforeFull
               && !filled.hasExpired())
            run.pause(250);
        QVERIFY2(held >= kPlayedPart * kSecondsBeforeFull,
                 qPrintable(QStringLiteral("the file held %1 s after %2 s of take").arg(held).arg(kSecondsBeforeFull)));

        // The space goes while the take runs.
        const QString shrunk = mountTmpfs(usedBytes(mountPoint()) + leftBytes, true);
        QVERIFY2(shrunk.isEmpty(), qPrintable(shrunk));
        const int length = listedLength(run, path, from);
        QVERIFY2(length >= kSecondsBeforeFull, qPrintable(run.log().mid(from).right(8000)));
        QVERIFY2(run.waitForText(QStringLiteral("RovidovidiWindow::tip_no_space"), 30000, from),
                 qPrintable(run.log().mid(from).right(8000)));
        QTest::qWait(1000);
        CapdeckTest::screenshot(CapdeckTest::testDir() + QStringLiteral("/disk-tip-%1.png").arg(QTest::currentDataTag()));
        QVERIFY2(!run.log().mid(from).contains(QLatin1String("RovidovidiWindow::onRecordFailed")),
                 qPrintable(run.log().mid(from).right(8000)));

        // Kept, and it plays: a picture stream of most of what was recorded.
        // The take is listed and the tip shown while the engine may still
        // write the take's last packets; its file is read once it is ended.
        const QString ended = QStringLiteral("FileOutput: '") + path + QLatin1Char('\'');
        QTRY_VERIFY2_WITH_TIMEOUT(CapdeckTest::engineLogs().contains(ended + QStringLiteral(" is complete"))
                                      || CapdeckTest::engineLogs().contains(ended + QStringLiteral(" ended with an error")),
                                  qPrintable(CapdeckTest::engineLogs().right(4000)), 30000);
        const QJsonObject info = CapdeckTest::probeMedia(path);
        if (!CapdeckTest::hasStream(info, QStringLiteral("video")))
            QFAIL(qPrintable(probeFailure(path)));
        if (!endsWithWholeBox(path))
            QFAIL(qPrintable(QStringLiteral("the file ends inside a box: ") + probeFailure(path)));
        const double played = CapdeckTest::formatDuration(info);
        // What the file held when the space went is never lost.
        QVERIFY2(played >= held - 0.05,
                 qPrintable(QStringLiteral("%1 s played of the %2 s the file held when the disk filled").arg(played).arg(held)));
        if (whole)
            QVERIFY2(played >= kPlayedPart * length, qPrintable(QStringLiteral("%1 s played of %2 s").arg(played).arg(length)));

        // Space again (the user cleaned up and took the tip away): the program
        // records on.
        const QString grown = mountTmpfs(kRoomyBytes, true);
        QVERIFY2(grown.isEmpty(), qPrintable(grown));
        from = run.log().size();
        CapdeckTest::pressKeys(QStringLiteral("Return"));
        QVERIFY2(run.waitForText(QStringLiteral("非模态窗口关闭"), 30000, from), qPrintable(run.log().mid(from).right(4000)));
        QTest::qWait(1000);
        from = run.log().size();
        const QString second = run.startTake(2);
        QVERIFY2(!second.isEmpty(), qPrintable(run.log().mid(from).right(6000)));
        QVERIFY(run.clickFor(run.recordButton(), QRegularExpression(QStringLiteral("RovidovidiWindow::_stopRecord")), 30000,
                             "stop"));
        QVERIFY2(listedLength(run, second, from) >= 2, qPrintable(run.log().mid(from).right(6000)));
        QVERIFY(CapdeckTest::hasStream(CapdeckTest::probeMedia(second), QStringLiteral("video")));

        QVERIFY2(run.signalAndWait(SIGTERM), qPrintable(run.log().right(4000)));
        QCOMPARE(run.process.exitCode(), 0);

        // The settings and list files are whole and hold both takes.
        const QString broken =
            brokenDataFile({root, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)});
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        SettingStore settings;
        QCOMPARE(settings.getOption(QStringLiteral("saveRootPath")).toString(), root);
        DataCenter library;
        QStringList listed;
        for (const MediaItemPtr &item : std::as_const(*library.videoList()))
            listed << DataCenter::resolvedPath(QStringLiteral("video"), item->value(QStringLiteral("path")).toString());
        QVERIFY2(listed.contains(path) && listed.contains(second), qPrintable(listed.join(QLatin1Char(' '))));
    }
};

CAPDECK_TEST_MAIN(TestDiskFull)

#include "tst_diskfull.moc"
