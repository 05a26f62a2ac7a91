#pragma once
// A PulseAudio server of the test's own, so that a test can add and remove
// devices and play tones without touching the session's shared server. The
// server runs the given script (one command a line, as in default.pa), listens
// on its own socket in the test's folder and is stopped by its process (pid)
// when the object goes. Clients of this process reach it once
// useForThisProcess() has set PULSE_SERVER.

#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

class PrivatePulse
{
public:
    explicit PrivatePulse(const QString &name)
        : dir(CapdeckTest::testDir() + QStringLiteral("/pulse-") + name)
    {
    }
    ~PrivatePulse() { stop(); }

    // Starts the server with `commands` and waits until it answers.
    bool start(const QStringList &commands)
    {
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        QFile script(dir + QStringLiteral("/default.pa"));
        if (!script.open(QIODevice::WriteOnly))
            return false;
        for (const QString &line : commands)
            script.write(line.toUtf8() + '\n');
        script.write(QStringLiteral("load-module module-native-protocol-unix auth-anonymous=1 socket=%1\n")
                         .arg(socketPath())
                         .toUtf8());
        script.close();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("PULSE_SERVER"));
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir);
        env.insert(QStringLiteral("HOME"), dir);
        // The session's own server holds the D-Bus name org.PulseAudio1 on the
        // session bus, and a second server that finds the name taken exits:
        // this one stays off the bus (and launches none of its own).
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        daemon.setProcessEnvironment(env);
        daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // A test that dies without its destructor still takes its server along.
        daemon.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        daemon.start(QStringLiteral("pulseaudio"),
                     {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"), QStringLiteral("-n"),
                      QStringLiteral("-F"), script.fileName(),
                      QStringLiteral("--log-target=file:") + dir + QStringLiteral("/pulse.log")});
        if (!daemon.waitForStarted(10000))
            return false;
        for (int i = 0; i < 100; ++i) {
            if (pactl({QStringLiteral("info")}))
                return true;
            QThread::msleep(100);
        }
        return false;
    }

    void stop()
    {
        if (daemon.state() == QProcess::NotRunning)
            return;
        daemon.terminate();
        if (!daemon.waitForFinished(10000)) {
            daemon.kill();
            daemon.waitForFinished(5000);
        }
    }

    QString server() const { return QStringLiteral("unix:") + socketPath(); }
    void useForThisProcess() const { qputenv("PULSE_SERVER", server().toUtf8()); }

    // Runs pactl against this server; true when it succeeded. `output` gets
    // what it printed.
    bool pactl(const QStringList &arguments, QString *output = nullptr) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PULSE_SERVER"), server());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("pactl"), arguments);
        if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return false;
        if (output)
            *output = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        return true;
    }

private:
    QString socketPath() const { return dir + QStringLiteral("/native"); }

    QString dir;
    QProcess daemon;
};
