// The executable in key-display mode (capdeck -keyboard) as a real process on
// the entry's own display: the keyboard channel's messages, the window's
// place, the parent watcher and a second key display.

#include "testmain.h"
#include "testpaths.h"

#include "services/localsockethelper.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

const QString kChannel = QStringLiteral("tolvo_new_keyboard");
constexpr int kCannotListen = 4;
constexpr int kStartMs = 60000;

} // namespace

class TestKORShowKeyboardApp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void messages_data();
    void messages();
    void windowPlace();
    void parentWatcher_data();
    void parentWatcher();
    void nonNumericParentIsIgnored();
    void secondProcessLeavesTheName();

private:
    QProcess *start(const QStringList &args, int parentWaitMs = 0);
    // Reads the process's output until it holds `marker`.
    bool waitFor(QProcess *process, const QString &marker, int timeoutMs = kStartMs);
    bool send(const QByteArray &message, bool leaveAtOnce);
    void stop(QProcess *process);

    QHash<QProcess *, QString> m_output;
    QList<QProcess *> m_processes;
};

void TestKORShowKeyboardApp::initTestCase()
{
    QVERIFY2(QFile::exists(CapdeckTest::bundleDir() + QStringLiteral("/MacOS/capdeck")), "capdeck is not built");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is missing");
}

void TestKORShowKeyboardApp::cleanup()
{
    for (QProcess *process : std::as_const(m_processes))
        stop(process);
    m_processes.clear();
    m_output.clear();
}

QProcess *TestKORShowKeyboardApp::start(const QStringList &args, int parentWaitMs)
{
    auto *process = new QProcess(this);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    if (parentWaitMs > 0)
        env.insert(QStringLiteral("CAPDECK_KEYBOARD_PARENT_WAIT_MS"), QString::number(parentWaitMs));
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setWorkingDirectory(CapdeckTest::testDir());
    process->start(CapdeckTest::bundleDir() + QStringLiteral("/MacOS/capdeck"), args);
    m_processes << process;
    return process;
}

bool TestKORShowKeyboardApp::waitFor(QProcess *process, const QString &marker, int timeoutMs)
{
    QString &output = m_output[process];
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        output += QString::fromUtf8(process->readAll());
        if (output.contains(marker))
            return true;
        if (deadline.hasExpired() || process->state() == QProcess::NotRunning) {
            output += QString::fromUtf8(process->readAll());
            return output.contains(marker);
        }
        process->waitForReadyRead(100);
    }
}

bool TestKORShowKeyboardApp::send(const QByteArray &message, bool leaveAtOnce)
{
    QLocalSocket socket;
    if (!LocalSocketHelper::connectToServer(&socket, kChannel, 5000))
        return false;
    socket.write(message);
    if (!socket.waitForBytesWritten(5000) && !message.isEmpty())
        return false;
    // A long message leaves in pieces, as the display reads them.
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(5000))
            return socket.state() != QLocalSocket::ConnectedState; // dropped by the display
    }
    if (leaveAtOnce) {
        socket.disconnectFromServer();
        return true;
    }
    // Stays until the server has had time to read; the caller waits for its log.
    QTest::qWait(300);
    socket.disconnectFromServer();
    return true;
}

void TestKORShowKeyboardApp::stop(QProcess *process)
{
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(30000);
    }
    process->deleteLater();
}

void TestKORShowKeyboardApp::messages_data()
{
    QTest::addColumn<QList<QByteArray>>("messages");
    QTest::addColumn<bool>("leaveAtOnce");
    QTest::addColumn<QStringList>("expected"); // in this order in the log
    QTest::addColumn<QStringList>("absent");

    QTest::newRow("size as text, switch on")
        << QList<QByteArray>{R"({"keyboardFontSize": "30", "enableKeyboard": true})"} << false
        << QStringList{"changeFontSize 30", "changeFontColor skip", "changeBgColor skip", "setShowEnable true"}
        << QStringList{"setShowEnable false"};
    QTest::newRow("size as a number") << QList<QByteArray>{R"({"keyboardFontSize": 30})"} << false
                                      << QStringList{"changeFontColor skip", "setShowEnable false"}
                                      << QStringList{"changeFontSize"};
    QTest::newRow("colours, a size out of range")
        << QList<QByteArray>{R"({"keyboardFontColor": "#FF0000", "keyboardBgColor": "nocolour", "keyboardFontSize": "1000", "enableKeyboard": "yes"})"}
        << false
        << QStringList{"changeFontSize skip: outside 1 to 999: 1000", "changeFontColor \"#ffff0000\"",
                       "changeBgColor skip", "setShowEnable false"}
        << QStringList{"setShowEnable true"};
    QTest::newRow("an empty message") << QList<QByteArray>{"", R"({"enableKeyboard": true})"} << false
                                      << QStringList{"setShowEnable true"} << QStringList{"setShowEnable false"};
    QTest::newRow("text that is not JSON")
        << QList<QByteArray>{R"({"keyboardFontColor": "#00FF00", "enableKeyboard": true})", "not json {"} << false
        << QStringList{"changeFontColor \"#ff00ff00\"", "setShowEnable true", "_dealMessage 10 characters: not json {",
                       "changeFontColor skip", "setShowEnable false"}
        << QStringList{};
    // Any local program of the user may send anything: the log holds the
    // start of a long text. (Short enough to arrive in one read.)
    const QByteArray padded = R"({"enableKeyboard": true, "pad": ")" + QByteArray(2000, 'p') + R"(TAILMARK"})";
    QTest::newRow("a long text is logged by its start")
        << QList<QByteArray>{padded} << false
        << QStringList{QString("_dealMessage %1 characters: {\"enableKeyboard\": true").arg(padded.size()),
                       "setShowEnable true"}
        << QStringList{"TAILMARK", QString(100, 'p')};

    QTest::newRow("a client that writes and closes at once")
        << QList<QByteArray>{R"({"keyboardFontSize": "48", "enableKeyboard": true})"} << true
        << QStringList{"changeFontSize 48", "setShowEnable true"} << QStringList{};
}

void TestKORShowKeyboardApp::messages()
{
    QFETCH(QList<QByteArray>, messages);
    QFETCH(bool, leaveAtOnce);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);

    QProcess *process = start({QStringLiteral("-keyboard")});
    QVERIFY2(waitFor(process, QStringLiteral("main: key-display mode")), qPrintable(m_output[process]));
    // The display stays off until a message switches it on.
    QVERIFY(!m_output[process].contains(QStringLiteral("setShowEnable")));
    for (const QByteArray &message : messages)
        QVERIFY(send(message, leaveAtOnce));
    QVERIFY2(waitFor(process, expected.last(), 20000), qPrintable(m_output[process]));
    // Give a wrong line the time to show up.
    QTest::qWait(300);
    waitFor(process, QStringLiteral("\n"), 0);
    const QString output = m_output[process];
    int from = 0;
    for (const QString &line : expected) {
        const int at = output.indexOf(line, from);
        QVERIFY2(at >= 0, qPrintable(line + QStringLiteral(" not (in order) in:\n") + output));
        from = at + line.size();
    }
    for (const QString &line : absent)
        QVERIFY2(!output.contains(line), qPrintable(line + QStringLiteral(" in:\n") + output));
    QCOMPARE(process->state(), QProcess::Running);
}

void TestKORShowKeyboardApp::windowPlace()
{
    QProcess *process = start({QStringLiteral("-keyboard")});
    QVERIFY2(waitFor(process, QStringLiteral("main: key-display mode")), qPrintable(m_output[process]));
    // The entry's display is 1280x720 without panels: a quarter of the
    // width plus 20 by half the height, in the bottom-left corner.
    QString geometry;
    QDeadlineTimer deadline(20000);
    while (!geometry.contains(QStringLiteral("340x360")) && !deadline.hasExpired()) {
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"),
                      {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                       QString::number(process->processId()), QString(), QStringLiteral("getwindowgeometry"), QStringLiteral("%@")});
        xdotool.setProcessChannelMode(QProcess::MergedChannels);
        xdotool.waitForFinished(10000);
        geometry = QString::fromUtf8(xdotool.readAll());
        if (!geometry.contains(QStringLiteral("340x360")))
            QTest::qWait(200);
    }
    QVERIFY2(geometry.contains(QStringLiteral("Position: 0,360")), qPrintable(geometry));
    QVERIFY2(geometry.contains(QStringLiteral("Geometry: 340x360")), qPrintable(geometry));
}

void TestKORShowKeyboardApp::parentWatcher_data()
{
    QTest::addColumn<int>("parentSeconds"); // 0: the parent is gone at once
    QTest::addColumn<int>("firstWaitMs");

    QTest::newRow("parent gone before the first wait ends") << 0 << 3000;
    QTest::newRow("parent ends while watched") << 3 << 200;
}

void TestKORShowKeyboardApp::parentWatcher()
{
    QFETCH(int, parentSeconds);
    QFETCH(int, firstWaitMs);

    QProcess parent;
    parent.start(QStringLiteral("sleep"), {QString::number(parentSeconds > 0 ? parentSeconds : 600)});
    QVERIFY(parent.waitForStarted());
    const QString pid = QString::number(parent.processId());
    QElapsedTimer clock;
    clock.start();
    if (parentSeconds == 0) {
        parent.kill();
        QVERIFY(parent.waitForFinished());
    }
    QProcess *process = start({QStringLiteral("-keyboard"), pid}, firstWaitMs);
    QVERIFY2(waitFor(process, QStringLiteral("main: key-display mode")), qPrintable(m_output[process]));
    if (parentSeconds == 0) {
        // Not before the first wait, even with the parent gone.
        if (clock.elapsed() < firstWaitMs / 2) {
            QVERIFY(!process->waitForFinished(firstWaitMs / 4));
            QCOMPARE(process->state(), QProcess::Running);
        }
    } else {
        QVERIFY2(waitFor(process, QStringLiteral("_watchParent: watching ") + pid, 20000), qPrintable(m_output[process]));
        QCOMPARE(process->state(), QProcess::Running);
        QVERIFY(parent.waitForFinished(parentSeconds * 1000 + 20000));
        clock.restart();
    }
    // Promptly after: one poll of 500 ms, with room for a busy machine.
    QVERIFY2(process->waitForFinished(firstWaitMs + 10000), qPrintable(m_output[process]));
    waitFor(process, QStringLiteral("parent is gone"), 0);
    QVERIFY2(m_output[process].contains(QStringLiteral("parent is gone")), qPrintable(m_output[process]));
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), 0);
}

void TestKORShowKeyboardApp::nonNumericParentIsIgnored()
{
    QProcess *process = start({QStringLiteral("-keyboard"), QStringLiteral("12ab")}, 100);
    QVERIFY2(waitFor(process, QStringLiteral("main: key-display mode")), qPrintable(m_output[process]));
    QVERIFY(m_output[process].contains(QStringLiteral("the parent id is not a number")));
    // Well past the first wait it still runs: no parent to lose.
    QVERIFY(!process->waitForFinished(1500));
    QCOMPARE(process->state(), QProcess::Running);
    QVERIFY(!m_output[process].contains(QStringLiteral("_watchParent")));
}

void TestKORShowKeyboardApp::secondProcessLeavesTheName()
{
    QProcess *first = start({QStringLiteral("-keyboard")});
    QVERIFY2(waitFor(first, QStringLiteral("main: key-display mode")), qPrintable(m_output[first]));
    const QString path = LocalSocketHelper::socketPath(kChannel);
    QVERIFY(m_output[first].contains(path));

    QProcess *second = start({QStringLiteral("-keyboard")});
    QVERIFY(second->waitForFinished(kStartMs));
    waitFor(second, QStringLiteral("exiting"), 0);
    QVERIFY2(m_output[second].contains(QStringLiteral("already answers on")), qPrintable(m_output[second]));
    QCOMPARE(second->exitCode(), kCannotListen);

    // The first still owns the name and takes messages on it.
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(send(R"({"keyboardFontSize": "20", "enableKeyboard": true})", false));
    QVERIFY2(waitFor(first, QStringLiteral("changeFontSize 20"), 20000), qPrintable(m_output[first]));
    QCOMPARE(first->state(), QProcess::Running);
}

CAPDECK_TEST_MAIN(TestKORShowKeyboardApp)
#include "tst_korshowkeyboardapp.moc"
