#include "testmain.h"
#include "testpaths.h"

#include "services/obspermissions.h"
#include "services/platformlayer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

namespace {

QMap<QString, QString> runProbe(const QString &program, const QString &workingDir = QString())
{
    QProcess probe;
    if (!workingDir.isEmpty())
        probe.setWorkingDirectory(workingDir);
    probe.start(program, QStringList());
    QMap<QString, QString> answers;
    if (!probe.waitForFinished(60000))
        return answers;
    for (const QByteArray &line : probe.readAllStandardOutput().split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0)
            answers.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
    }
    return answers;
}

bool makeProgram(const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write("#!/bin/sh\n") < 0)
        return false;
    f.close();
    return f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

QString autostartDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

QStringList entries()
{
    return QDir(autostartDir()).entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name);
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeEntry(const QString &name, const QByteArray &body)
{
    QDir().mkpath(autostartDir());
    QFile f(autostartDir() + QLatin1Char('/') + name);
    if (f.open(QIODevice::WriteOnly))
        f.write("[Desktop Entry]\nType=Application\nName=Other\n" + body);
}

} // namespace

class TestPlatformLayer : public QObject
{
    Q_OBJECT

private:
    QString m_root;

private slots:
    void initTestCase()
    {
        m_root = QDir(CapdeckTest::testDir()).filePath(QStringLiteral("platformlayer"));
        QDir(m_root).removeRecursively();
        QVERIFY(QDir().mkpath(m_root));
        m_root = QFileInfo(m_root).canonicalFilePath();
    }

    void cleanup()
    {
        QDir(autostartDir()).removeRecursively();
        qunsetenv("CAPDECK_DENY_PERMISSIONS");
    }

    void executableFolderThroughLinks()
    {
        const QString probe = QFileInfo(QStringLiteral(CAPDECK_PLATFORM_PROBE)).canonicalFilePath();
        const QString realFolder = QFileInfo(probe).absolutePath() + QLatin1Char('/');
        const QString link = m_root + QStringLiteral("/probe-link");
        const QString folderLink = m_root + QStringLiteral("/folder-link");
        QVERIFY(QFile::link(probe, link));
        QVERIFY(QFile::link(QFileInfo(probe).absolutePath(), folderLink));

        for (const QString &program :
             {probe, link, folderLink + QLatin1Char('/') + QFileInfo(probe).fileName()}) {
            const QMap<QString, QString> answers = runProbe(program);
            QCOMPARE(answers.value(QStringLiteral("exe")), realFolder + QStringLiteral("lib/x.so"));
            QCOMPARE(answers.value(QStringLiteral("folder")), realFolder);
            QCOMPARE(answers.value(QStringLiteral("data")), QStringLiteral("../data/a.txt"));
        }
    }

    // No core file and no debugger of another process of the user sees what
    // the program holds in memory.
    void processMemoryProtected()
    {
        const QMap<QString, QString> answers = runProbe(QStringLiteral(CAPDECK_PLATFORM_PROBE));
        QCOMPARE(answers.value(QStringLiteral("dumpable before")), QStringLiteral("1"));
        QCOMPARE(answers.value(QStringLiteral("protected")), QStringLiteral("1"));
        QCOMPARE(answers.value(QStringLiteral("dumpable")), QStringLiteral("0"));
        QCOMPARE(answers.value(QStringLiteral("core")), QStringLiteral("0/0"));
    }

    void dataFolderInsideBundle()
    {
        const QString inBundle = m_root + QStringLiteral("/Cap deck/Contents/MacOS/capdeck");
        QVERIFY(QDir().mkpath(QFileInfo(inBundle).absolutePath()));
        QVERIFY(QFile::copy(QStringLiteral(CAPDECK_PLATFORM_PROBE), inBundle));
        const QMap<QString, QString> answers = runProbe(inBundle);
        QCOMPARE(answers.value(QStringLiteral("data")), m_root + QStringLiteral("/Cap deck/Contents/resources/a.txt"));
        QCOMPARE(answers.value(QStringLiteral("folder")), m_root + QStringLiteral("/Cap deck/Contents/MacOS/"));
    }

    void wellKnownFolders()
    {
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        QCOMPARE(QString::fromStdString(getDesktopPath("clip.mp4")), desktop + QStringLiteral("/clip.mp4"));
        QCOMPARE(QString::fromStdString(getDesktopPath("")), desktop);
        const QByteArray saved = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_DIRS", "/opt/capdeck-share:/usr/share");
        QCOMPARE(QString::fromStdString(getProgramDataPath("x")), QStringLiteral("/opt/capdeck-share/x"));
        qputenv("XDG_DATA_DIRS", saved);
    }

    void permissions_data()
    {
        QTest::addColumn<QByteArray>("deny");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("status");
        QTest::newRow("granted") << QByteArray() << 1 << 3;
        QTest::newRow("prompt changes nothing") << QByteArray() << 2 << 3;
        QTest::newRow("camera by name") << QByteArray("camera") << 1 << 2;
        QTest::newRow("other kinds stay") << QByteArray("camera") << 0 << 3;
        QTest::newRow("list with spaces") << QByteArray("microphone, Screen") << 2 << 2;
        QTest::newRow("by number") << QByteArray("3") << 3 << 2;
        QTest::newRow("audio alias") << QByteArray("audio") << 0 << 2;
        QTest::newRow("unknown kind") << QByteArray() << 4 << 0;
        QTest::newRow("negative kind") << QByteArray("0,1,2,3") << -1 << 0;
    }
    void permissions()
    {
        QFETCH(QByteArray, deny);
        QFETCH(int, type);
        QFETCH(int, status);
        if (!deny.isEmpty())
            qputenv("CAPDECK_DENY_PERMISSIONS", deny);
        QCOMPARE(int(CheckPermissionWithPrompt(MacPermissionType(type), false)), status);
        QCOMPARE(int(CheckPermissionWithPrompt(MacPermissionType(type), true)), status);
        QVERIFY(HasScreenCapturePermissionInMac1015());
    }

    void forcedStates_data()
    {
        QTest::addColumn<QByteArray>("deny");
        QTest::addColumn<QByteArray>("states");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("prompted");
        QTest::newRow("restricted") << QByteArray() << QByteArray("screen=restricted") << 2 << 1 << 1;
        QTest::newRow("granted by name") << QByteArray() << QByteArray("camera=granted") << 1 << 3 << 3;
        QTest::newRow("not asked, prompt grants") << QByteArray() << QByteArray("camera=undetermined") << 1 << 0 << 3;
        QTest::newRow("not asked, prompt denies") << QByteArray() << QByteArray("Microphone = undetermined : denied")
                                                  << 0 << 0 << 2;
        QTest::newRow("by numbers") << QByteArray() << QByteArray("1=0:1") << 1 << 0 << 1;
        QTest::newRow("other kinds stay granted") << QByteArray() << QByteArray("camera=denied") << 0 << 3 << 3;
        QTest::newRow("deny wins") << QByteArray("camera") << QByteArray("camera=granted") << 1 << 2 << 2;
    }
    // An undetermined kind answers 0 until a prompt, which gives its answer;
    // the answer then holds without a prompt too.
    void forcedStates()
    {
        QFETCH(QByteArray, deny);
        QFETCH(QByteArray, states);
        QFETCH(int, type);
        QFETCH(int, before);
        QFETCH(int, prompted);
        qunsetenv("CAPDECK_DENY_PERMISSIONS");
        if (!deny.isEmpty())
            qputenv("CAPDECK_DENY_PERMISSIONS", deny);
        qputenv("CAPDECK_PERMISSION_STATES", states);
        QCOMPARE(int(CheckPermissionWithPrompt(MacPermissionType(type), false)), before);
        QCOMPARE(int(CheckPermissionWithPrompt(MacPermissionType(type), false)), before);
        QCOMPARE(int(CheckPermissionWithPrompt(MacPermissionType(type), true)), prompted);
        QCOMPARE(int(CheckPermissionWithPrompt(MacPermissionType(type), false)), prompted);
        qunsetenv("CAPDECK_PERMISSION_STATES");
        qunsetenv("CAPDECK_DENY_PERMISSIONS");
    }

    // A new set of states forgets the earlier prompt answers; unknown items
    // are logged once and ignored.
    void forcedStatesChangeAndBadItems()
    {
        qputenv("CAPDECK_PERMISSION_STATES", "camera=undetermined:denied");
        QCOMPARE(int(CheckPermissionWithPrompt(kVideoDeviceAccess, true)), 2);
        qputenv("CAPDECK_PERMISSION_STATES", "camera=undetermined:denied ");
        QCOMPARE(int(CheckPermissionWithPrompt(kVideoDeviceAccess, false)), 0);

        qputenv("CAPDECK_PERMISSION_STATES", "webcam=denied,camera=maybe,screen=denied:granted:x,camera=denied");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unknown item in CAPDECK_PERMISSION_STATES webcam=denied")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unknown item in CAPDECK_PERMISSION_STATES camera=maybe")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unknown item in CAPDECK_PERMISSION_STATES screen=denied:granted:x")));
        QCOMPARE(int(CheckPermissionWithPrompt(kVideoDeviceAccess, false)), 2);
        QTest::failOnWarning(QRegularExpression(QStringLiteral("unknown item")));
        QCOMPARE(int(CheckPermissionWithPrompt(kVideoDeviceAccess, false)), 2);
        QCOMPARE(int(CheckPermissionWithPrompt(kScreenCapture, false)), 3);
        qunsetenv("CAPDECK_PERMISSION_STATES");
    }

    void autostartEntry()
    {
        const QString program = m_root + QStringLiteral("/apps/capdeck");
        QVERIFY(makeProgram(program));
        const std::string path = program.toStdString();
        QVERIFY(!IsAutoRun(path));
        QVERIFY(SetAutoRun(path));
        QVERIFY(IsAutoRun(path));
        QCOMPARE(entries(), QStringList{QStringLiteral("capdeck.desktop")});
        const QByteArray text = readAll(autostartDir() + QStringLiteral("/capdeck.desktop"));
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        QVERIFY(text.contains("\nType=Application\n"));
        QVERIFY(text.contains("\nExec=\"" + program.toUtf8() + "\"\n"));

        // Setting it again leaves one entry.
        QVERIFY(SetAutoRun(path));
        QCOMPARE(entries().size(), 1);
        RemoveAutoRun(path);
        QVERIFY(!IsAutoRun(path));
        QVERIFY(entries().isEmpty());
    }

    void autostartMatchesExactly()
    {
        const QString program = m_root + QStringLiteral("/apps/capdeck");
        QVERIFY(makeProgram(program));
        const QString apps = m_root + QStringLiteral("/apps");
        // Other programs' entries: the folder above ours, a name that starts
        // like ours, a program below a folder named like ours, a comment.
        writeEntry(QStringLiteral("folder.desktop"), "Exec=" + apps.toUtf8() + "\n");
        writeEntry(QStringLiteral("longer.desktop"), "Exec=\"" + program.toUtf8() + "-old\" --x\n");
        writeEntry(QStringLiteral("below.desktop"), "Exec=" + program.toUtf8() + "/tool\n");
        writeEntry(QStringLiteral("other.desktop"), "# Exec=" + program.toUtf8() + "\nExec=/usr/bin/true\n");
        const std::string path = program.toStdString();
        QVERIFY(!IsAutoRun(path));
        QVERIFY(IsAutoRun(apps.toStdString())); // that entry names exactly the folder
        RemoveAutoRun(path);
        QCOMPARE(entries().size(), 4);

        // Ours is found among them, with arguments after the program too.
        writeEntry(QStringLiteral("mine.desktop"), "Exec=" + program.toUtf8() + " --minimized\n");
        QVERIFY(IsAutoRun(path));
        QVERIFY(SetAutoRun(path));
        QCOMPARE(entries().size(), 5); // rewritten in place, no second entry
        RemoveAutoRun(path);
        QVERIFY(!IsAutoRun(path));
        QCOMPARE(entries().size(), 4);
        QVERIFY(!entries().contains(QStringLiteral("mine.desktop")));
    }

    void autostartQuoting()
    {
        // Every character the Desktop Entry rules treat specially.
        const QString folder = m_root + QStringLiteral("/a b\"c$d\\e%f`g");
        const QString program = folder + QStringLiteral("/cap deck");
        QVERIFY(makeProgram(program));
        const std::string path = program.toStdString();
        QVERIFY(SetAutoRun(path));
        QVERIFY(IsAutoRun(path));
        const QByteArray text = readAll(autostartDir() + QStringLiteral("/capdeck.desktop"));
        const QByteArray expected =
            "Exec=\"" + m_root.toUtf8() + R"(/a b\\"c\\$d\\\\e%%f\\`g/cap deck")" + "\n";
        QVERIFY2(text.contains(expected), text.constData());
        // A program with the same name in a plainer folder is another program.
        const QString plain = m_root + QStringLiteral("/a bcde%f`g/cap deck");
        QVERIFY(makeProgram(plain));
        QVERIFY(!IsAutoRun(plain.toStdString()));
        RemoveAutoRun(path);
        QVERIFY(entries().isEmpty());
    }

    void autostartOtherInstallKeepsItsEntry()
    {
        const QString other = m_root + QStringLiteral("/old/capdeck");
        const QString program = m_root + QStringLiteral("/new/capdeck");
        QVERIFY(makeProgram(other));
        QVERIFY(makeProgram(program));
        QVERIFY(SetAutoRun(other.toStdString()));
        QVERIFY(SetAutoRun(program.toStdString()));
        QCOMPARE(entries(), (QStringList{QStringLiteral("capdeck-2.desktop"), QStringLiteral("capdeck.desktop")}));
        RemoveAutoRun(program.toStdString());
        QVERIFY(IsAutoRun(other.toStdString()));
        QVERIFY(!IsAutoRun(program.toStdString()));
    }

    void autostartHiddenLinksAndBundles()
    {
        const QString program = m_root + QStringLiteral("/Bundle/Contents/MacOS/")
                                + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QVERIFY(makeProgram(program));
        const std::string path = program.toStdString();

        // A hidden entry switches the start off; setting it switches it on again.
        writeEntry(QStringLiteral("capdeck.desktop"), "Exec=\"" + program.toUtf8() + "\"\nHidden=true\n");
        QVERIFY(!IsAutoRun(path));
        QVERIFY(SetAutoRun(path));
        QVERIFY(IsAutoRun(path));
        QCOMPARE(entries().size(), 1);
        QVERIFY(!readAll(autostartDir() + QStringLiteral("/capdeck.desktop")).contains("Hidden"));

        // The bundle folder stands for its executable; a link for its target.
        QVERIFY(IsAutoRun((m_root + QStringLiteral("/Bundle")).toStdString()));
        const QString link = m_root + QStringLiteral("/capdeck-link");
        QVERIFY(QFile::link(program, link));
        QVERIFY(IsAutoRun(link.toStdString()));
        RemoveAutoRun(link.toStdString());
        QVERIFY(entries().isEmpty());
        QVERIFY(SetAutoRun((m_root + QStringLiteral("/Bundle")).toStdString()));
        QVERIFY(IsAutoRun(path));

        // Nothing is written for a program that does not exist.
        RemoveAutoRun(path);
        QVERIFY(!SetAutoRun((m_root + QStringLiteral("/missing/capdeck")).toStdString()));
        QVERIFY(!SetAutoRun(std::string()));
        QVERIFY(entries().isEmpty());
        QVERIFY(!QString::fromStdString(autoRunProgramPath()).isEmpty());
        QCOMPARE(QString::fromStdString(autoRunProgramPath()),
                 QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    }

    void permissionWindow()
    {
        OBSPermissions window(nullptr, kPermissionAuthorized, kPermissionNotDetermined, kPermissionDenied,
                              kPermissionAuthorized);
        const QList<QPushButton *> buttons = window.findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 5);
        QCOMPARE(buttons[0]->text(), QStringLiteral("AccessGranted ScreenRecording"));
        QCOMPARE(buttons[1]->text(), QStringLiteral("RequestAccess Camera"));
        QCOMPARE(buttons[2]->text(), QStringLiteral("OpenPreferences Microphone"));
        QCOMPARE(buttons[3]->text(), QStringLiteral("AccessGranted Accessibility"));
        QCOMPARE(buttons[4]->text(), QStringLiteral("Continue"));
        QVERIFY(!buttons[0]->isEnabled());
        QVERIFY(buttons[1]->isEnabled());
        QVERIFY(buttons[2]->isEnabled());
        QVERIFY(!buttons[3]->isEnabled());
        QCOMPARE(buttons[2]->property("status").toInt(), 2);

        // The user "denies" the camera: the first press asks, the second opens
        // the settings page.
        qputenv("CAPDECK_DENY_PERMISSIONS", "camera");
        window.show();
        QTest::mouseClick(buttons[1], Qt::LeftButton);
        QCOMPARE(buttons[1]->text(), QStringLiteral("OpenPreferences Camera"));
        QCOMPARE(buttons[1]->property("status").toInt(), 2);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("OpenMacOSPrivacyPreferences .*Camera")));
        QTest::mouseClick(buttons[1], Qt::LeftButton);
        QCOMPARE(buttons[1]->text(), QStringLiteral("OpenPreferences Camera"));

        // An allowed microphone request would turn the button off; this one
        // was denied before, so a press opens its page.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("OpenMacOSPrivacyPreferences .*Microphone")));
        QTest::mouseClick(buttons[2], Qt::LeftButton);

        QVERIFY(window.isVisible());
        QTest::mouseClick(buttons[4], Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }

    void permissionWindowGrant()
    {
        OBSPermissions window(nullptr, kPermissionDenied, kPermissionNotDetermined, kPermissionNotDetermined,
                              kPermissionDenied);
        const QList<QPushButton *> buttons = window.findChildren<QPushButton *>();
        window.show();
        QTest::mouseClick(buttons[2], Qt::LeftButton);
        QCOMPARE(buttons[2]->text(), QStringLiteral("AccessGranted Microphone"));
        QVERIFY(!buttons[2]->isEnabled());
        // Screen capture's answer is not shown on its button.
        QTest::mouseClick(buttons[0], Qt::LeftButton);
        QCOMPARE(buttons[0]->text(), QStringLiteral("OpenPreferences ScreenRecording"));
    }
};

CAPDECK_TEST_MAIN(TestPlatformLayer)
#include "tst_platformlayer.moc"
