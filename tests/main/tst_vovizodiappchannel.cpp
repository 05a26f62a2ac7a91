// The executable as a real process and its two local-socket ends: a test
// client on the instance channel, and a test server playing the host of the
// embedded edition ("pindo") that reads the greeting, splits on "\n\t",
// percent-decodes and answers.

#include "testfiles.h"
#include "testmain.h"
#include "testpaths.h"
#include "testwaits.h"

#include "services/hostsharedmemory.h"
#include "services/localsockethelper.h"
#include "services/remotedevice.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>
#include <QSharedMemory>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using CapdeckTest::waitForOutput;

namespace {

const QString kInstanceName = QStringLiteral("dozedozuvud");
const QString kHostName = QStringLiteral("pindo");

struct Bundle
{
    std::unique_ptr<QTemporaryDir> root;
    QString contents() const { return root->filePath(QStringLiteral("Contents")); }
    QString executable() const { return contents() + QStringLiteral("/MacOS/capdeck"); }
    QString startFolder() const { return root->filePath(QStringLiteral("start")); }
};

// Writes the text and closes at once, as a second start does.
bool sendAndLeave(const QList<QByteArray> &pieces)
{
    QLocalSocket socket;
    if (!LocalSocketHelper::connectToServer(&socket, kInstanceName, 10000))
        return false;
    for (const QByteArray &piece : pieces) {
        socket.write(piece);
        socket.flush();
        socket.waitForBytesWritten(30000);
        if (pieces.size() > 1)
            QTest::qWait(300);
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(10000);
    return true;
}

} // namespace

class TestVovizodiAppChannel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void instanceChannel_data();
    void instanceChannel();
    void silentClientBlocksNothing();
    void hostLink();
    void unaskedEndsAskNothing();

private:
    Bundle makeBundle();
    QProcess *start(const Bundle &bundle, const QStringList &args);
    void stop(QProcess *process);
    // The instance from a fresh bundle, running after a killed one left its
    // socket file behind.
    QProcess *runningInstance(QString *output);

    Bundle instanceBundle;
    QProcess *instance = nullptr;
    QString instanceOutput;
};

void TestVovizodiAppChannel::initTestCase()
{
    QVERIFY2(QFile::exists(CapdeckTest::bundleDir() + QStringLiteral("/MacOS/capdeck")), "capdeck is not built");
}

Bundle TestVovizodiAppChannel::makeBundle()
{
    Bundle bundle;
    bundle.root = std::make_unique<QTemporaryDir>(CapdeckTest::testDir() + QStringLiteral("/bundle-XXXXXX"));
    const QString built = CapdeckTest::bundleDir();
    QDir().mkpath(bundle.contents() + QStringLiteral("/MacOS"));
    QDir().mkpath(bundle.contents() + QStringLiteral("/resources"));
    QDir().mkpath(bundle.startFolder());
    CapdeckTest::placeExecutable(built + QStringLiteral("/MacOS/capdeck"), bundle.executable());
    QFile::link(built + QStringLiteral("/translations"), bundle.contents() + QStringLiteral("/translations"));
    QFile::link(built + QStringLiteral("/Frameworks"), bundle.contents() + QStringLiteral("/Frameworks"));
    QFile::copy(built + QStringLiteral("/update.xml"), bundle.contents() + QStringLiteral("/update.xml"));
    QFile::copy(built + QStringLiteral("/resources/version.xml"), bundle.contents() + QStringLiteral("/resources/version.xml"));
    return bundle;
}

QProcess *TestVovizodiAppChannel::start(const Bundle &bundle, const QStringList &args)
{
    auto *process = new QProcess(this);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    env.insert(QStringLiteral("CAPDECK_SERVICE_BASE"), QStringLiteral("http://127.0.0.1:9"));
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setWorkingDirectory(bundle.startFolder());
    process->start(bundle.executable(), args);
    return process;
}

void TestVovizodiAppChannel::stop(QProcess *process)
{
    process->kill();
    process->waitForFinished(30000);
    process->deleteLater();
}

QProcess *TestVovizodiAppChannel::runningInstance(QString *output)
{
    if (instance && instance->state() == QProcess::Running)
        return instance;
    instanceBundle = makeBundle();
    // A killed instance leaves its socket file; the next start takes over.
    QProcess *killed = start(instanceBundle, {});
    QString killedOutput;
    if (!waitForOutput(killed, &killedOutput, QStringLiteral("VovizodiApp::init done"))) {
        qWarning().noquote() << killedOutput;
        stop(killed);
        return nullptr;
    }
    stop(killed);
    if (!QFile::exists(LocalSocketHelper::socketPath(kInstanceName)))
        return nullptr;
    instance = start(instanceBundle, {});
    instanceOutput.clear();
    if (!waitForOutput(instance, &instanceOutput, QStringLiteral("VovizodiApp::init done"))) {
        qWarning().noquote() << instanceOutput;
        return nullptr;
    }
    *output = instanceOutput;
    return instance;
}

void TestVovizodiAppChannel::instanceChannel_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QString>("expected");

    const QByteArray longResult = "{\n    \"code\": 1,\n    \"note\": \"" + QByteArray(200000, 'x') + "\"\n}";
    QTest::newRow("open") << QList<QByteArray>{"open"} << "\nopen\n";
    QTest::newRow("open in capitals") << QList<QByteArray>{"OPEN"} << "\nopen\n";
    QTest::newRow("url in capitals keeps its case")
        << QList<QByteArray>{"URL:capdeck://open/Page?Lang=JP"}
        << "VovizodiApp::onNewConnection launch url capdeck://open/Page?Lang=JP";
    QTest::newRow("url split over two writes")
        << QList<QByteArray>{"url:capdeck://sp", "lit?a=1"} << "VovizodiApp::onNewConnection launch url capdeck://split?a=1";
    QTest::newRow("long update result whole")
        << QList<QByteArray>{"update:" + longResult}
        << QStringLiteral("VovizodiApp::onNewConnection update result of %1 characters").arg(longResult.size());
    // Logged by its length and its start, never whole.
    QTest::newRow("long text logged by length and start")
        << QList<QByteArray>{"update:" + longResult}
        << QStringLiteral("VovizodiApp::onNewConnection %1 characters: update:{").arg(longResult.size() + 7);
    const QByteArray longUrl = "url:capdeck://long?token=tok-5Rw&x=" + QByteArray(1 << 20, 'x');
    QTest::newRow("long launch url logged by its start")
        << QList<QByteArray>{longUrl}
        << QStringLiteral("VovizodiApp::onNewConnection launch url capdeck://long?token=***&x=xxx");
    QTest::newRow("empty connection") << QList<QByteArray>{} << "VovizodiApp::onNewConnection no message";
}

void TestVovizodiAppChannel::instanceChannel()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QString, expected);
    QString output;
    QProcess *process = runningInstance(&output);
    QVERIFY2(process, qPrintable(instanceOutput));
    QVERIFY(sendAndLeave(pieces));
    QVERIFY2(waitForOutput(process, &instanceOutput, expected), qPrintable(instanceOutput.right(3000)));
    QVERIFY2(!instanceOutput.contains(QString(1000, QLatin1Char('x'))), "a text was logged whole");
    QVERIFY2(!instanceOutput.contains(QStringLiteral("tok-5Rw")), "a secret was logged");
    instanceOutput.clear();
}

void TestVovizodiAppChannel::silentClientBlocksNothing()
{
    QString output;
    QProcess *process = runningInstance(&output);
    QVERIFY2(process, qPrintable(instanceOutput));
    instanceOutput.clear();
    QLocalSocket silent;
    QVERIFY(LocalSocketHelper::connectToServer(&silent, kInstanceName, 10000));
    QElapsedTimer timer;
    timer.start();
    QVERIFY(sendAndLeave({"open"}));
    QVERIFY2(waitForOutput(process, &instanceOutput, QStringLiteral("\nopen\n")), qPrintable(instanceOutput));
    // Well under the silent client's 30 s allowance.
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
    silent.disconnectFromServer();
    QVERIFY2(waitForOutput(process, &instanceOutput, QStringLiteral("VovizodiApp::onNewConnection no message")),
             qPrintable(instanceOutput));
    stop(process);
    instance = nullptr;
}

void TestVovizodiAppChannel::hostLink()
{
    QLocalServer host;
    QVERIFY(LocalSocketHelper::listen(&host, kHostName));
    Bundle bundle = makeBundle();
    QProcess *process = start(bundle, {QStringLiteral("-tidy")});
    QString output;
    QVERIFY2(host.waitForNewConnection(60000), qPrintable(QString::fromUtf8(process->readAll())));
    QLocalSocket *link = host.nextPendingConnection();
    QVERIFY(link);
    QVERIFY(LocalSocketHelper::isSameUserPeer(link));

    QByteArray received;
    QList<QString> messages;
    auto readUntil = [&](int count) {
        QDeadlineTimer deadline(60000);
        while (messages.size() < count && !deadline.hasExpired()) {
            if (link->waitForReadyRead(100))
                received += link->readAll();
            if (received.startsWith("tolvo_new_vovizodi")) {
                messages << QStringLiteral("tolvo_new_vovizodi");
                received.remove(0, 18);
            }
            messages += RemoteDevice::takeMessages(received);
            output += QString::fromUtf8(process->readAll());
        }
        return messages.size() >= count;
    };
    QVERIFY2(readUntil(3), qPrintable(output));
    QCOMPARE(messages.mid(0, 3), (QList<QString>{QStringLiteral("tolvo_new_vovizodi"),
                                                 QStringLiteral("message_get_unsupport_project_1_text"),
                                                 QStringLiteral("message_get_unsupport_project_2_text_tip")}));

    // Framing: two messages in one write, an empty frame, a message split
    // over two writes; data with spaces, "%", Chinese and the terminator.
    const QString path = QStringLiteral("/tmp/a b%20c/录屏\n\tend");
    link->write(RemoteDevice::encodeMessage(QStringLiteral("settings_autorunSuccess 1"))
                + "\n\t" + RemoteDevice::encodeMessage(QStringLiteral("changeUserPath ") + path));
    const QByteArray split = RemoteDevice::encodeMessage(QStringLiteral("changeScreenshotPath /tmp/shots 2"));
    link->write(split.left(10));
    link->flush();
    QTest::qWait(300);
    link->write(split.mid(10));
    link->flush();
    QVERIFY2(waitForOutput(process, &output, QStringLiteral("changeScreenshotPath /tmp/shots 2")), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("VovizodiApp::_onKORSocketReadyRead settings_autorunSuccess 1")),
             qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("VovizodiApp::_onKORSocketReadyRead set user path /tmp/a b%20c/录屏\n\tend")),
             qPrintable(output));
    QCOMPARE(output.count(QStringLiteral("changeScreenshotPath /tmp/shots 2")), 1);

    // An overflow: the rest of that message up to its separator is dropped,
    // not acted on as a message of its own.
    link->write(QByteArray(RemoteDevice::MaxPendingBytes + 1, 'a'));
    while (link->bytesToWrite() > 0 && link->waitForBytesWritten(30000)) {
    }
    QVERIFY2(waitForOutput(process, &output, QStringLiteral("bytes without an end; input dropped")),
             qPrintable(output.right(3000)));
    link->write(RemoteDevice::encodeMessage(QStringLiteral("changeUserPath /tmp/overflow-rest"))
                + RemoteDevice::encodeMessage(QStringLiteral("settings_autorunSuccess 0")));
    link->flush();
    QVERIFY2(waitForOutput(process, &output,
                           QStringLiteral("VovizodiApp::_onKORSocketReadyRead settings_autorunSuccess 0")),
             qPrintable(output.right(3000)));
    QVERIFY2(!output.contains(QStringLiteral("overflow-rest")), qPrintable(output.right(3000)));

    // The user's data from the host's shared memory: none yet, then a map.
    link->write(RemoteDevice::encodeMessage(QStringLiteral("userInfoData")));
    link->flush();
    QVERIFY2(waitForOutput(process, &output, QStringLiteral("共享内存绑定失败!")), qPrintable(output));
    // The host makes it under its key file in the runtime folder, as a
    // Qt host does with a native key.
    QSharedMemory segment;
    segment.setNativeKey(HostSharedMemory(kHostName).keyFile());
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << QVariantMap{{QStringLiteral("isLogin"), true},
                              {QStringLiteral("bid"), QStringLiteral("42")},
                              {QStringLiteral("nickName"), QStringLiteral("名字")},
                              {QStringLiteral("other"), 1}};
        QVERIFY2(segment.create(int(bytes.size()) + 64), qPrintable(segment.errorString()));
        memset(segment.data(), 0, size_t(segment.size()));
        memcpy(segment.data(), bytes.constData(), size_t(bytes.size()));
    }
    link->write(RemoteDevice::encodeMessage(QStringLiteral("userInfoData")));
    link->flush();
    QVERIFY2(waitForOutput(process, &output, QStringLiteral("KORUser::updateUserDate applied: isLogin, bid, nickName\n")),
             qPrintable(output));

    // The host's Delete key removes the selected overlay through the window.
    link->write(RemoteDevice::encodeMessage(QStringLiteral("message_hotkey 16777223")));
    link->flush();
    QVERIFY2(waitForOutput(process, &output, QStringLiteral("RovidovidiWindow::onDelete selected item")),
             qPrintable(output.right(3000)));

    // The exit question while idle: "1" after about a second.
    QElapsedTimer asked;
    asked.start();
    link->write(RemoteDevice::encodeMessage(QStringLiteral("message_inquiryExitApp")));
    link->flush();
    // Usage reports travel on the same link; the answer is picked out.
    const QString answer = QStringLiteral("message_inquiryExitApp 1");
    QDeadlineTimer answerDeadline(60000);
    while (!messages.contains(answer) && !answerDeadline.hasExpired())
        readUntil(messages.size() + 1);
    QVERIFY2(messages.contains(answer), qPrintable(messages.join(QLatin1Char('\n'))));
    QVERIFY(asked.elapsed() >= 900);

    // The host goes away: the recorder closes and ends with 0.
    link->disconnectFromServer();
    QVERIFY(process->waitForFinished(60000));
    output += QString::fromUtf8(process->readAll());
    QVERIFY2(output.contains(QStringLiteral("VovizodiApp::closeApp")), qPrintable(output));
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), 0);
    process->deleteLater();
}

// The embedded recorder without a sound server, before the user's first quit:
// it tells the host it is ready at once (the system-sound tip waits for the
// window), and when the host leaves it ends with 0 without the first quit's
// start-at-login offer, which stays for the user's own quit.
void TestVovizodiAppChannel::unaskedEndsAskNothing()
{
    const QString iniPath =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/kor_config.ini");
    {
        QSettings ini(iniPath, QSettings::IniFormat);
        ini.setValue(QStringLiteral("firstTipAutoRun"), true);
    }
    const QByteArray pulse = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", QFile::encodeName("unix:" + CapdeckTest::testDir() + "/no-pulse/native"));
    QLocalServer host;
    QVERIFY(LocalSocketHelper::listen(&host, kHostName));
    Bundle bundle = makeBundle();
    QProcess *process = start(bundle, {QStringLiteral("-tidy")});
    qputenv("PULSE_SERVER", pulse);
    QString output;
    QVERIFY2(host.waitForNewConnection(60000), qPrintable(QString::fromUtf8(process->readAll())));
    QLocalSocket *link = host.nextPendingConnection();
    QVERIFY(link);

    QByteArray received;
    QList<QString> messages;
    QDeadlineTimer deadline(30000);
    while (!messages.contains(QStringLiteral("message_vovizodiReady")) && !deadline.hasExpired()) {
        if (link->waitForReadyRead(100))
            received += link->readAll();
        if (received.startsWith("tolvo_new_vovizodi"))
            received.remove(0, 18);
        messages += RemoteDevice::takeMessages(received);
        output += QString::fromUtf8(process->readAll());
    }
    QVERIFY2(messages.contains(QStringLiteral("message_vovizodiReady")),
             qPrintable(messages.join(QLatin1Char('\n')) + QLatin1Char('\n') + output.right(3000)));

    link->disconnectFromServer();
    const bool ended = process->waitForFinished(60000);
    output += QString::fromUtf8(process->readAll());
    if (!ended)
        process->kill();
    QVERIFY2(ended, qPrintable(output.right(3000)));
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), 0);
    QVERIFY2(!output.contains(QStringLiteral("MacAutoRunTipDialog")) && !output.contains(QStringLiteral("模态窗口弹出")),
             qPrintable(output.right(3000)));
    QSettings ini(iniPath, QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("firstTipAutoRun")).toBool(), true);
    process->deleteLater();
}

CAPDECK_TEST_MAIN_CORE(TestVovizodiAppChannel)
#include "tst_vovizodiappchannel.moc"
