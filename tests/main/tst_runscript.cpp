// scripts/run on a machine without a display, as a newcomer starts it: one
// line says what runs where, capdeck itself makes a 5 s recording (its file
// printed with duration, size, codecs and the level of the demo's microphone,
// a tone heard throughout) and keeps running; Ctrl+C or
// SIGTERM to the whole process group then ends capdeck cleanly (exit code 0)
// and stops everything the script started (capdeck, Xvfb, xcompmgr,
// the sound server, the D-Bus daemon, the keyring) and removes its temporary
// folder. This test is the subreaper of what the script starts, so a daemon
// that detached itself is still found.
#include "testmain.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Process
{
    pid_t pid;
    QString name;
};

// Live processes whose parent is this test: orphans of the script reparent
// here. Zombies among them are reaped on the way.
QList<Process> orphans()
{
    QList<Process> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromLatin1(stat.readAll());
        // pid (comm) state ppid ...: the name may hold blanks and parentheses.
        const int close = text.lastIndexOf(QLatin1Char(')'));
        const QStringList rest = text.mid(close + 2).split(QLatin1Char(' '));
        if (rest.size() < 2 || rest.at(1).toInt() != getpid())
            continue;
        if (rest.at(0) == QLatin1String("Z")) {
            waitpid(pid, nullptr, WNOHANG);
            continue;
        }
        found.append({pid, text.mid(text.indexOf(QLatin1Char('(')) + 1, close - text.indexOf(QLatin1Char('(')) - 1)});
    }
    return found;
}

} // namespace

class TestRunScript : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(CapdeckTest::bundleDir() + QStringLiteral("/MacOS/capdeck")), "capdeck is not built");
        QCOMPARE(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    }

    void showsItWorksAndCleansUp_data()
    {
        QTest::addColumn<int>("stopSignal");
        QTest::newRow("Ctrl+C") << int(SIGINT);
        QTest::newRow("SIGTERM") << int(SIGTERM);
    }
    void showsItWorksAndCleansUp()
    {
        QFETCH(int, stopSignal);
        const QString tmp = CapdeckTest::testDir() + QStringLiteral("/run-tmp-%1").arg(stopSignal);
        QDir(tmp).removeRecursively();
        QVERIFY(QDir().mkpath(tmp));

        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("PULSE_SERVER"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.insert(QStringLiteral("TMPDIR"), tmp);
        env.insert(QStringLiteral("CAPDECK_BUILD"), QStringLiteral(CAPDECK_TEST_BINARY_DIR));
        env.insert(QStringLiteral("CAPDECK_RUN_PREBUILT"), QStringLiteral("1"));
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        // A process group of its own, as a terminal's foreground job: Ctrl+C
        // reaches every process in it.
        run.setChildProcessModifier([] { setsid(); });
        run.start(QStringLiteral("bash"), {QStringLiteral(CAPDECK_TEST_SOURCE_DIR) + QStringLiteral("/scripts/run")});
        QVERIFY(run.waitForStarted());
        // On a failure below: nothing of this run stays behind.
        auto stopAll = qScopeGuard([&run] {
            if (run.state() != QProcess::NotRunning) {
                ::kill(-pid_t(run.processId()), SIGTERM);
                if (!run.waitForFinished(90000))
                    ::kill(-pid_t(run.processId()), SIGKILL);
            }
            for (const Process &p : orphans())
                ::kill(p.pid, SIGKILL);
        });

        const QString ready = QStringLiteral("press Ctrl+C to stop it");
        QString output;
        QDeadlineTimer deadline(300000);
        while (!output.contains(ready) && run.state() == QProcess::Running && !deadline.hasExpired()) {
            run.waitForReadyRead(500);
            output += QString::fromUtf8(run.readAll());
        }
        QVERIFY2(output.contains(ready), qPrintable(output));

        const QStringList lines = output.split(QLatin1Char('\n'));
        QCOMPARE(lines.filter(QStringLiteral("private virtual display")).size(), 1);
        const QRegularExpression recorded(
            QStringLiteral("^\\[capdeck\\] Recorded (/.+\\.mp4): ([0-9.]+) s, ([0-9.]+) MiB, video h264, audio aac, "
                           "microphone (-?[0-9.]+) dB, ([0-9.]+) s silent$"));
        QString file;
        double seconds = 0;
        double level = -100;
        double silent = -1;
        for (const QString &line : lines) {
            const QRegularExpressionMatch m = recorded.match(line);
            if (m.hasMatch()) {
                file = m.captured(1);
                seconds = m.captured(2).toDouble();
                level = m.captured(4).toDouble();
                silent = m.captured(5).toDouble();
            }
        }
        QVERIFY2(!file.isEmpty(), qPrintable(output));
        QVERIFY2(QFileInfo(file).size() > 0, qPrintable(file));
        QVERIFY2(seconds >= 4.0 && seconds <= 9.0, qPrintable(output));
        // The demo's tone is heard throughout, without gaps.
        QVERIFY2(level > -30 && silent >= 0 && silent <= 0.3, qPrintable(output));
        QVERIFY(QDir(tmp).entryList({QStringLiteral("capdeck-session.*")}, QDir::Dirs).size() == 1);
        QVERIFY(!orphans().isEmpty()); // the D-Bus daemon detached itself

        QCOMPARE(::kill(-pid_t(run.processId()), stopSignal), 0);
        QVERIFY(run.waitForFinished(90000));
        output += QString::fromUtf8(run.readAll());
        QVERIFY2(output.contains(QStringLiteral("[capdeck] stopped")), qPrintable(output));
        QCOMPARE(run.exitCode(), 128 + stopSignal);
        // capdeck had the signal too, then the script's own SIGTERM while it
        // closed; the display and the sound server stayed until it was done.
        QVERIFY2(output.contains(QStringLiteral("[capdeck] capdeck ended with exit code 0")), qPrintable(output));
        QVERIFY2(!output.contains(QStringLiteral("Segmentation fault")), qPrintable(output));

        // Whatever is still alive a few seconds after the script ended was left behind.
        const auto leftBehind = [] {
            QStringList left;
            for (const Process &p : orphans())
                left << QStringLiteral("%1 %2").arg(p.pid).arg(p.name);
            return left.join(QLatin1String(", "));
        };
        QTRY_VERIFY2_WITH_TIMEOUT(leftBehind().isEmpty(), qPrintable(leftBehind()), 10000);
        QVERIFY2(QDir(tmp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty(),
                 qPrintable(QDir(tmp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ')));
    }
};

CAPDECK_TEST_MAIN_CORE(TestRunScript)
#include "tst_runscript.moc"
