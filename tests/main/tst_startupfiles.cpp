// Every file the program reads at start damaged in turn (cut short, emptied,
// random bytes, unreadable), with the bundle's capdeck as a real process on a
// display of its own. Each time it starts and ends normally, keeps a
// ".corrupt" copy of a damaged file of the user's settings or lists, goes on
// with defaults that a second start reads without complaint, and leaves the
// recorded and captured files alone.
//
// The entry runs as root, whom mode 000 does not stop: the program runs
// without the capabilities that let root read and write any file (setpriv),
// so an unreadable file is unreadable to it as to any user.

#include "capdeckprocess.h"
#include "testfiles.h"
#include "testmain.h"
#include "testpaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using CapdeckTest::CapdeckProcess;

namespace {

enum Damage { Truncated, Emptied, RandomBytes, Unreadable };

struct StartFile
{
    const char *key;
    // Relative to the entry's folder; the first that exists after a first
    // start names the file (the editions name some files differently).
    QStringList candidates;
    // The user's settings and lists: a damaged copy is kept aside.
    bool userData;
    // An INI file: what is left of it after a cut is still INI.
    bool ini;
};

const QList<StartFile> &startFiles()
{
    static const QList<StartFile> files{
        {"settings", {"data/capdeck/capdeck/.pindo.settings", "data/capdeck/capdeck/.pindo.vovizodi.settings"}, true, false},
        {"options INI", {"data/capdeck/capdeck/kor_config.ini"}, true, true},
        {"engine INI", {"config/tolvoVovizodi.ini", "config/vendle.ini", "config/tolvo.ini", "config/rastel.ini"}, true,
         true},
        {"video list", {"data/capdeck/capdeck/save/video/video_list.vz", "data/capdeck/capdeck/save/video/record_list.vz"},
         true, false},
        {"screenshot list", {"data/capdeck/capdeck/save/screenshot.json"}, true, false},
        {"statistics backlog", {"data/capdeck/capdeck/tolvo.opration.log"}, false, false},
        {"language choice", {"data/capdeck/capdeck/lang.la"}, false, false},
        {"catalogue", {"bundle/Contents/translations/rec_en_US.qm"}, false, false},
    };
    return files;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray hashOf(const QString &path)
{
    return QCryptographicHash::hash(readAll(path), QCryptographicHash::Sha256).toHex();
}

bool copyTree(const QString &from, const QString &to)
{
    QDir(to).removeRecursively();
    QDir().mkpath(QFileInfo(to).absolutePath());
    QProcess cp;
    cp.start(QStringLiteral("cp"), {QStringLiteral("-a"), from, to});
    return cp.waitForFinished(60000) && cp.exitCode() == 0;
}

// The ".corrupt" copies beside a file.
QStringList asideCopies(const QString &path)
{
    const QFileInfo info(path);
    return QDir(info.absolutePath())
        .entryList({info.fileName() + QStringLiteral(".corrupt*")}, QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

class TestStartupFiles : public QObject
{
    Q_OBJECT

    QString root = CapdeckTest::testDir();
    QString pristine = root + QStringLiteral("/pristine");
    // The user's media: a take of the first start and a captured picture.
    QMap<QString, QByteArray> media;
    QString capabilitiesDropped;

    QString bundle() const { return root + QStringLiteral("/bundle/Contents"); }

    // A bundle of the test's own, so that its catalogues can be damaged: the
    // build's entries linked, its translations folder one of links.
    bool makeBundle()
    {
        const QString built = CapdeckTest::bundleDir();
        QDir(root + QStringLiteral("/bundle")).removeRecursively();
        for (const QString &folder : {QStringLiteral("MacOS"), QStringLiteral("translations")}) {
            QDir().mkpath(bundle() + QLatin1Char('/') + folder);
            for (const QFileInfo &entry : QDir(built + QLatin1Char('/') + folder).entryInfoList(QDir::Files | QDir::Dirs
                                                                                               | QDir::NoDotAndDotDot)) {
                const QString placed = bundle() + QLatin1Char('/') + folder + QLatin1Char('/') + entry.fileName();
                // The program itself as its own file: it finds its bundle
                // from its own path, which a link would resolve to the build.
                const bool ok = entry.fileName() == QLatin1String("capdeck")
                                    ? CapdeckTest::placeExecutable(entry.absoluteFilePath(), placed)
                                    : QFile::link(entry.absoluteFilePath(), placed);
                if (!ok)
                    return false;
            }
        }
        for (const QFileInfo &entry : QDir(built).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (entry.fileName() == QLatin1String("MacOS") || entry.fileName() == QLatin1String("translations"))
                continue;
            if (!QFile::link(entry.absoluteFilePath(), bundle() + QLatin1Char('/') + entry.fileName()))
                return false;
        }
        return true;
    }

    void prepareRun(CapdeckProcess &run)
    {
        run.program = bundle() + QStringLiteral("/MacOS/capdeck");
        if (capabilitiesDropped.isEmpty())
            run.wrapper = {QStringLiteral("setpriv"), QStringLiteral("--bounding-set=-dac_override,-dac_read_search"),
                           QStringLiteral("--")};
    }

    QString fileOf(const StartFile &file) const
    {
        for (const QString &candidate : file.candidates) {
            if (QFileInfo::exists(root + QLatin1Char('/') + candidate))
                return root + QLatin1Char('/') + candidate;
        }
        return QString();
    }

    void restorePristine()
    {
        QVERIFY(copyTree(pristine + QStringLiteral("/data"), root + QStringLiteral("/data")));
        QVERIFY(copyTree(pristine + QStringLiteral("/config"), root + QStringLiteral("/config")));
        QVERIFY(makeBundle());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(CapdeckTest::bundleDir() + QStringLiteral("/MacOS/capdeck")), "capdeck is not built");
        QVERIFY2(QFile::exists(CapdeckTest::engineLibraryPath()), "libkestrel is not built");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is not installed");
        if (::geteuid() != 0)
            capabilitiesDropped = QStringLiteral("not root: a mode 000 file is unreadable as it is");
        else if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
            capabilitiesDropped = QStringLiteral("setpriv is missing");
        QVERIFY(makeBundle());

        // A user who chose English: that choice and its catalogue are read at start.
        QDir().mkpath(root + QStringLiteral("/data/capdeck/capdeck"));
        QVERIFY(writeAll(root + QStringLiteral("/data/capdeck/capdeck/lang.la"), "en"));

        // A picture the user captured, listed as the program lists one.
        const QString save = root + QStringLiteral("/data/capdeck/capdeck/save");
        QDir().mkpath(save + QStringLiteral("/screenshot"));
        const QString picture = save + QStringLiteral("/screenshot/screenshot_1.jpg");
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(picture));
        QVERIFY(writeAll(save + QStringLiteral("/screenshot.json"),
                         QStringLiteral("{\"data\":[{\"id\":\"{5b0c4e0e-3c52-4f4c-9d0c-4f5c7e6b1a11}\",\"path\":\"%1\","
                                        "\"name\":\"Screenshot1.jpg\",\"size\":%2,\"length\":0,\"date\":1700000000,"
                                        "\"media_type\":\"screenshot\"}],\"index\":1}")
                             .arg(picture)
                             .arg(QFileInfo(picture).size())
                             .toUtf8()));
        media.insert(picture, hashOf(picture));

        // A first start in the fresh home records a take and ends normally:
        // every file it reads at start is there afterwards.
        CapdeckProcess first;
        prepareRun(first);
        QVERIFY(first.start());
        QVERIFY2(!first.waitForMainWindow().isEmpty(), qPrintable(first.output));
        const QString take = first.startRecording();
        QVERIFY2(!take.isEmpty(), qPrintable(first.output));
        QTest::qWait(2000);
        QVERIFY2(first.stopRecording(), qPrintable(first.output));
        QVERIFY2(first.close(), qPrintable(first.output.right(4000)));
        media.insert(take, hashOf(take));

        // The backlog holds what the program has not sent yet.
        const QString backlog = root + QStringLiteral("/data/capdeck/capdeck/tolvo.opration.log");
        if (!QFile::exists(backlog))
            QVERIFY(writeAll(backlog, "[{\"event\":\"start\",\"time\":\"2026-01-01 00:00:00\"}]"));
        for (const StartFile &file : startFiles())
            QVERIFY2(!fileOf(file).isEmpty(), file.key);
        QVERIFY(copyTree(root + QStringLiteral("/data"), pristine + QStringLiteral("/data")));
        QVERIFY(copyTree(root + QStringLiteral("/config"), pristine + QStringLiteral("/config")));
    }

    void damagedAtStart_data()
    {
        QTest::addColumn<int>("file");
        QTest::addColumn<int>("damage");
        // A few rows per entry keep each run short; without a choice, all of them.
        const QRegularExpression only(qEnvironmentVariable("CAPDECK_STARTUP_ROWS"));
        const char *damages[] = {"cut short", "emptied", "random bytes", "unreadable"};
        for (int f = 0; f < startFiles().size(); ++f) {
            for (int d = Truncated; d <= Unreadable; ++d) {
                const QString tag = QStringLiteral("%1 %2").arg(QLatin1String(startFiles().at(f).key), QLatin1String(damages[d]));
                if (only.match(tag).hasMatch())
                    QTest::newRow(qPrintable(tag)) << f << d;
            }
        }
    }

    void damagedAtStart()
    {
        QFETCH(int, file);
        QFETCH(int, damage);
        const StartFile &start = startFiles().at(file);
        if (damage == Unreadable && !capabilitiesDropped.isEmpty())
            QSKIP(qPrintable(QStringLiteral("an unreadable file cannot be played: ") + capabilitiesDropped));
        restorePristine();
        const QString path = fileOf(start);
        QVERIFY(!path.isEmpty());

        // The catalogue is a link into the build: the damaged one is a copy.
        QByteArray bytes = readAll(path);
        QFile::remove(path);
        QVERIFY(writeAll(path, bytes));
        switch (damage) {
        case Truncated:
            bytes.truncate(bytes.size() / 2);
            break;
        case Emptied:
            bytes.clear();
            break;
        case RandomBytes: {
            QRandomGenerator random(quint32(file * 7 + 1));
            for (char &c : bytes)
                c = char(random.bounded(256));
            break;
        }
        case Unreadable:
            break;
        }
        QVERIFY(writeAll(path, bytes));
        if (damage == Unreadable)
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0) == 0);

        // Options at their defaults include the first quit's start-at-login
        // offer, a modal tip: those runs are ended from outside instead.
        const bool offersAtQuit = QLatin1String(start.key) == QLatin1String("options INI");
        CapdeckProcess run;
        prepareRun(run);
        QVERIFY(run.start());
        QVERIFY2(!run.waitForMainWindow().isEmpty(), qPrintable(run.output.right(6000)));
        // A new take makes the video list change: it is written, so a damaged
        // one has to be kept first.
        if (QLatin1String(start.key) == QLatin1String("video list")) {
            QVERIFY2(!run.startRecording().isEmpty(), qPrintable(run.output.right(6000)));
            QTest::qWait(1500);
            QVERIFY2(run.stopRecording(), qPrintable(run.output.right(6000)));
        }
        if (offersAtQuit)
            run.kill();
        else
            QVERIFY2(run.close(), qPrintable(run.output.right(6000)));

        // Nothing the user recorded or captured is touched.
        for (auto it = media.constBegin(); it != media.constEnd(); ++it)
            QVERIFY2(hashOf(it.key()) == it.value(), qPrintable(it.key()));

        // A file of the user's that could not be read whole is kept aside as it was.
        const bool unreadable = damage == RandomBytes || damage == Unreadable || (damage == Truncated && !start.ini);
        const QStringList copies = asideCopies(path);
        // A file the program did not write this time is left as it was (the
        // lists are replaced only when they change).
        struct stat now {};
        const bool present = ::stat(QFile::encodeName(path).constData(), &now) == 0;
        const bool untouched = damage == Unreadable ? present && (now.st_mode & 07777) == 0 : readAll(path) == bytes;
        if (start.userData && unreadable && !untouched) {
            QVERIFY2(copies.size() == 1, qPrintable(copies.join(QLatin1Char(' ')) + QLatin1Char('\n') + run.output.right(6000)));
            const QString copy = QFileInfo(path).absolutePath() + QLatin1Char('/') + copies.first();
            if (damage != Unreadable)
                QVERIFY2(readAll(copy) == bytes, qPrintable(copy));
        }

        // What the program left is read by the next start without complaint.
        CapdeckProcess again;
        prepareRun(again);
        QVERIFY(again.start());
        QVERIFY2(!again.waitForMainWindow().isEmpty(), qPrintable(again.output.right(6000)));
        if (offersAtQuit) {
            again.kill();
        } else {
            const bool closed = again.close();
            if (!closed) {
                // QtTest cuts the message: the whole log stays in the entry's folder.
                QFile keep(root + QStringLiteral("/again.log"));
                if (keep.open(QIODevice::WriteOnly))
                    keep.write(again.output.toUtf8());
            }
            QVERIFY2(closed, qPrintable(again.output.right(6000)));
        }
        if (file != startFiles().size() - 1 && !untouched) {
            const QRegularExpression complaint(QStringLiteral("(unreadable|cannot read|reset to default|error|left alone).*")
                                               + QRegularExpression::escape(QFileInfo(path).fileName()));
            const QRegularExpressionMatch found = complaint.match(again.output);
            QVERIFY2(!found.hasMatch(), qPrintable(found.captured(0)));
            QCOMPARE(asideCopies(path), copies);
        }
    }
};

CAPDECK_TEST_MAIN_CORE(TestStartupFiles)

#include "tst_startupfiles.moc"
