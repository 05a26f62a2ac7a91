#include "testmain.h"
#include "testpaths.h"

#include "services/korsystem.h"
#include "services/korwindowshookobject.h"

#include <QProcess>
#include <QStorageInfo>
#include <QSysInfo>

#include <sys/wait.h>
#include <unistd.h>

class TestKorSystem : public QObject
{
    Q_OBJECT

private slots:
    void kernelVersion_data()
    {
        QTest::addColumn<QString>("kernel");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("build");
        QTest::addColumn<bool>("wgc");
        QTest::addColumn<bool>("affinity");
        QTest::newRow("darwin 21.6.0") << "21.6.0" << 21 << 0 << false << true;
        QTest::newRow("10.0.19041") << "10.0.19041" << 10 << 19041 << true << true;
        QTest::newRow("10.0.19035") << "10.0.19035" << 10 << 19035 << true << false;
        QTest::newRow("10.0.19029") << "10.0.19029" << 10 << 19029 << false << false;
        QTest::newRow("two parts") << "5.15" << 0 << 0 << false << false;
        QTest::newRow("four parts") << "6.1.0.1" << 0 << 0 << false << false;
        QTest::newRow("linux release text") << "6.1.0-18-amd64" << 6 << 0 << false << false;
        QTest::newRow("empty parts kept") << "11..7" << 11 << 7 << false << true;
    }
    void kernelVersion()
    {
        QFETCH(QString, kernel);
        QFETCH(int, major);
        QFETCH(int, build);
        QFETCH(bool, wgc);
        QFETCH(bool, affinity);
        const QPair<int, int> v = KOR::parseKernelVersion(kernel);
        QCOMPARE(v.first, major);
        QCOMPARE(v.second, build);
        QCOMPARE(KOR::isOpenWGC(v), wgc);
        QCOMPARE(KOR::setDisplayAffinitySupported(v), affinity);
    }

    void cachedVersionMatchesKernel()
    {
        const QPair<int, int> expected = KOR::parseKernelVersion(QSysInfo::kernelVersion());
        QCOMPARE(KOR::OSVersion(), expected);
        QCOMPARE(KOR::OSVersion(), expected);
        QCOMPARE(KOR::isOpenWGC(), KOR::isOpenWGC(expected));
        QCOMPARE(KOR::setDisplayAffinitySupported(), KOR::setDisplayAffinitySupported(expected));
    }

    void systemVersion()
    {
        const QString product = QSysInfo::productVersion();
        QCOMPARE(KOR::getSystenVersion(), product.isEmpty() ? QStringLiteral("unknown system version") : product);
    }

    void windows64()
    {
        qunsetenv("PROGRAMFILES(X86)");
        qunsetenv("programfiles(x86)");
        QVERIFY(!KOR::is64Windows());
        qputenv("ProgramFiles(x86)", "C:\\Program Files (x86)");
        QVERIFY(KOR::is64Windows());
        qunsetenv("ProgramFiles(x86)");
        // A longer name that merely starts the same way is not the variable.
        qputenv("PROGRAMFILES(X86)_OLD", "x");
        QVERIFY(!KOR::is64Windows());
        qunsetenv("PROGRAMFILES(X86)_OLD");
    }

    void processRunning()
    {
        QVERIFY(KOR::isProcessRunning(QCoreApplication::applicationPid(), true));
        QVERIFY(!KOR::isProcessRunning(0));
        QVERIFY(!KOR::isProcessRunning(-5));
        QVERIFY(!KOR::isProcessRunning(qint64(1) << 40));

        // A child that ended but is not reaped yet (a zombie) no longer runs.
        const pid_t child = fork();
        if (child == 0)
            _exit(0);
        QVERIFY(child > 0);
        QTRY_VERIFY_WITH_TIMEOUT(!KOR::isProcessRunning(child), 20000);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(!KOR::isProcessRunning(child));
    }

    void processRunningWhileAlive()
    {
        QProcess sleeper;
        sleeper.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(sleeper.waitForStarted(20000));
        QVERIFY(KOR::isProcessRunning(sleeper.processId()));
        sleeper.kill();
        QVERIFY(sleeper.waitForFinished(20000));
        QVERIFY(!KOR::isProcessRunning(sleeper.processId()));
    }

    void diskSpace()
    {
        const QString dir = CapdeckTest::testDir();
        const QStorageInfo storage(dir);
        QVERIFY(storage.isValid());
        QVERIFY(KOR::isDiskSpaceEnough(dir, 1));
        QVERIFY(!KOR::isDiskSpaceEnough(dir, quint64(storage.bytesTotal()) + 1));
    }

    void fixedAnswers()
    {
        QVERIFY(KOR::getTolvoApp(QStringLiteral("editor")).isEmpty());
        QVERIFY(KOR::getTolvoApp(QStringLiteral("editor"), QStringLiteral("sub")).isEmpty());
        KOR::setDisplayAffinity(nullptr, true); // returns at once
        KORWindowsHookObject hook(this);
        hook.unInstall();
        QCOMPARE(hook.parent(), this);
    }
};

CAPDECK_TEST_MAIN_CORE(TestKorSystem)
#include "tst_korsystem.moc"
