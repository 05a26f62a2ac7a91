#include "services/filepathhelper.h"

#include "core/korinfo.h"

#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

class TstFilePathHelper : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // A fresh folder holding empty files of the given names.
    QString folderWith(const QString &name, const QStringList &files)
    {
        const QString folder = m_dir.filePath(name);
        QDir().mkpath(folder);
        for (const QString &file : files) {
            QFile f(folder + QLatin1Char('/') + file);
            if (!f.open(QIODevice::WriteOnly))
                qWarning() << "cannot create" << f.fileName();
        }
        return folder;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // First test function: Obj() has not run yet in this process.
    void objCreatesTheApplicationDataFolder()
    {
        const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(!appData.isEmpty());
        QVERIFY(QDir(appData).removeRecursively());
        QVERIFY(!QDir(appData).exists());
        FilePathHelper *helper = FilePathHelper::Obj();
        QVERIFY(QDir(appData).exists());
        QCOMPARE(FilePathHelper::Obj(), helper);
        QCOMPARE(helper->localImageMaterialsFile().filePath(),
                 KORInfo::RESOURCE_PATH + "/image_materials/image_data.json");
    }

    void join_data()
    {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("joined");
        QTest::newRow("backslash") << QStringList{"a\\b", "c"} << "a/b/c";
        QTest::newRow("doubled slash stays") << QStringList{"a/", "b"} << "a//b";
        QTest::newRow("leading slash part") << QStringList{"/v", "/x.mp3"} << "/v//x.mp3";
        QTest::newRow("single") << QStringList{"x"} << "x";
        QTest::newRow("empty") << QStringList{} << "";
    }
    void join()
    {
        QFETCH(QStringList, parts);
        QFETCH(QString, joined);
        QCOMPARE(FilePathHelper::join(parts), joined);
    }

    void absoluteAndMkpath()
    {
        QCOMPARE(FilePathHelper::getAbsFilePath("ffprobe"),
                 QCoreApplication::applicationDirPath() + "/ffprobe");
        const QString file = m_dir.filePath("deep/er/out.srt");
        FilePathHelper::mkpathIfNeedByFilename(file);
        QVERIFY(QDir(m_dir.filePath("deep/er")).exists());
        QVERIFY(!QFile::exists(file));
        FilePathHelper::mkpathIfNeedByFilename(file); // existing folder: nothing to do
        QVERIFY(QDir(m_dir.filePath("deep/er")).exists());
    }

    void getFilenameCount_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<int>("count");
        QTest::newRow("number") << "/x/clip(12).mp4" << "clip" << 12;
        QTest::newRow("not a number") << "/x/clip(ab).mp4" << "clip" << 0;
        QTest::newRow("bracket first") << "/x/(3).mp4" << "(3)" << 0;
        QTest::newRow("nothing between") << "/x/clip().mp4" << "clip()" << 0;
        QTest::newRow("not last") << "/x/clip(2)a.mp4" << "clip(2)a" << 0;
        QTest::newRow("no brackets") << "/x/clip.mp4" << "clip" << 0;
        QTest::newRow("base name up to first dot") << "/x/clip(4).part.mp4" << "clip" << 4;
        QTest::newRow("too big for 32 bits") << "/x/clip(99999999999).mp4" << "clip" << 0;
        QTest::newRow("last brackets count") << "/x/a(1)(2).mp4" << "a(1)" << 2;
    }
    void getFilenameCount()
    {
        QFETCH(QString, path);
        QFETCH(QString, stem);
        QFETCH(int, count);
        int got = -1;
        QCOMPARE(FilePathHelper::getFilenameCount(path, &got), stem);
        QCOMPARE(got, count);
        QCOMPARE(FilePathHelper::getFilenameCount(path), stem); // null count is allowed
    }

    void buildFilenameInc_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("result");
        QTest::newRow("above highest") << QStringList{"clip.mp4", "clip(3).mp4"} << "clip.mp4" << "clip(4).mp4";
        QTest::newRow("empty folder") << QStringList{} << "clip.mp4" << "clip(1).mp4";
        QTest::newRow("case-insensitive") << QStringList{"CLIP(7).mov"} << "clip.mp4" << "clip(8).mp4";
        QTest::newRow("numbered input") << QStringList{"clip(2).mp4"} << "clip(5).mp4" << "clip(6).mp4";
        QTest::newRow("no suffix") << QStringList{} << "clip" << "clip(1).";
        QTest::newRow("other stems ignored") << QStringList{"movie(9).mp4"} << "clip.mp4" << "clip(1).mp4";
        QTest::newRow("negative becomes 0") << QStringList{} << "clip(-4).mp4" << "clip(1).mp4";
        QTest::newRow("percent in name") << QStringList{} << "50%1 off.mp4" << "50%1 off(1).mp4";
    }
    void buildFilenameInc()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, name);
        QFETCH(QString, result);
        const QString folder = folderWith(QStringLiteral("inc-%1").arg(QTest::currentDataTag()), existing);
        QCOMPARE(FilePathHelper::buildFilenameInc(folder + "/" + name), folder + "/" + result);
    }

    void buildFilenameIncEdges()
    {
        QVERIFY(FilePathHelper::buildFilenameInc(QString()).isNull());
        const QString missing = m_dir.filePath("missing-folder");
        QCOMPARE(FilePathHelper::buildFilenameInc(missing + "/clip.mp4"), missing + "/clip(1).mp4");
        // A taken candidate above the collected numbers is stepped over.
        const QString folder = folderWith("inc-gap", {"clip(1)"});
        QCOMPARE(FilePathHelper::buildFilenameInc(folder + "/clip.mp4"), folder + "/clip(2).mp4");
    }

    void namesFollowTheStatics()
    {
        const QString savedVideo = KORInfo::USER_VIDEO_PATH;
        const QString savedTemp = KORInfo::UESR_TEMP_PATH;
        const QString savedBlue = KORInfo::RESOURCE_PATH_BLUE;
        KORInfo::USER_VIDEO_PATH = "/save/video";
        KORInfo::UESR_TEMP_PATH = "/data/temp";
        KORInfo::RESOURCE_PATH_BLUE = "/res/blue";
        QCOMPARE(FilePathHelper::localVideoListFilename(), QString("/save/video/video_list.vz"));
        QCOMPARE(FilePathHelper::onlineVideoListFilename(), QString("/save/video/net_video_list.vz"));
        QCOMPARE(FilePathHelper::voiceToTextCachePath(), QString("/data/temp/voice_to_text"));
        QCOMPARE(FilePathHelper::listItemDefaultBackground(), QString("/res/blue/component/tolvo_bg.png"));
        KORInfo::USER_VIDEO_PATH = "/moved/video";
        QCOMPARE(FilePathHelper::localVideoListFilename(), QString("/moved/video/video_list.vz"));
        KORInfo::USER_VIDEO_PATH = savedVideo;
        KORInfo::UESR_TEMP_PATH = savedTemp;
        KORInfo::RESOURCE_PATH_BLUE = savedBlue;

        QCOMPARE(FilePathHelper::defaultUserIconFilename(), QString("resources/user/default_user_icon.png"));
        QCOMPARE(FilePathHelper::localAudioFilterFilename(), QString("resources/filter_data.json"));
    }

    void userDataFilesCreateTheirFolder()
    {
        const QString savedPath = KORInfo::PATH;
        KORInfo::PATH = m_dir.filePath("workdir");
        QVERIFY(QDir().mkpath(KORInfo::PATH));
        const QString prologue = FilePathHelper::Obj()->prologueListFilePath();
        QCOMPARE(prologue, KORInfo::PATH + "/user_data/prologue_data.vz");
        QVERIFY(QDir(KORInfo::PATH + "/user_data").exists());
        QVERIFY(!QFile::exists(prologue));
        QCOMPARE(FilePathHelper::Obj()->titleListFilePath(), KORInfo::PATH + "/user_data/text_data.vz");
        KORInfo::PATH = savedPath;
    }
};

CAPDECK_TEST_MAIN_CORE(TstFilePathHelper)
#include "tst_filepathhelper.moc"
