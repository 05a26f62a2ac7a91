// Devices that go away during a take, with the bundle's capdeck as a real
// process on a display of its own and a sound server of the test's own: the
// microphone's source unloaded, the screen's size changed. The take goes on
// (or stops saying why) and its file plays. Without any sound server the
// program starts as usual and says so after its window shows.

#include "../mainwindow/privatepulse.h"
#include "capdeckprocess.h"
#include "testmain.h"
#include "testpaths.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QtTest>

using CapdeckTest::CapdeckProcess;

namespace {
// Seconds the take runs before and after the device goes.
constexpr int kBeforeMs = 3000;
constexpr int kAfterMs = 3000;

// Runs xrandr on the current display; its output, and false when it refused.
bool xrandr(const QStringList &args, QString *output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("xrandr"), args);
    const bool ok = p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (output)
        *output = QString::fromUtf8(p.readAll());
    return ok;
}
} // namespace

class TestDeviceFaults : public QObject
{
    Q_OBJECT

    PrivatePulse pulse{QStringLiteral("devices")};

    // Checks that the take's file plays: a picture stream and about the
    // length it ran.
    void verifyPlays(const QString &path, double atLeast)
    {
        const QJsonObject info = CapdeckTest::probeMedia(path);
        const QByteArray text = QJsonDocument(info).toJson();
        QVERIFY2(CapdeckTest::streamDuration(info, QStringLiteral("video")) >= atLeast, text.constData());
        QVERIFY2(CapdeckTest::streamDuration(info, QStringLiteral("audio")) >= atLeast, text.constData());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(CapdeckTest::bundleDir() + QStringLiteral("/MacOS/capdeck")), "capdeck is not built");
        QVERIFY2(QFile::exists(CapdeckTest::engineLibraryPath()), "libkestrel is not built");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is not installed");
        // The microphone is a tone source that the test may unload.
        QVERIFY(pulse.start({QStringLiteral("load-module module-null-sink sink_name=fault_speakers"),
                             QStringLiteral("load-module module-sine-source source_name=fault_mic rate=48000"),
                             QStringLiteral("set-default-sink fault_speakers"),
                             QStringLiteral("set-default-source fault_mic")}));
    }

    void microphoneUnloadedDuringTake()
    {
        CapdeckProcess capdeck;
        capdeck.environment.insert(QStringLiteral("PULSE_SERVER"), pulse.server());
        QVERIFY(capdeck.start());
        QVERIFY2(!capdeck.waitForMainWindow().isEmpty(), qPrintable(capdeck.output));
        const QString path = capdeck.startRecording();
        QVERIFY2(!path.isEmpty(), qPrintable(capdeck.output));
        QString clients;
        QTRY_VERIFY2_WITH_TIMEOUT(pulse.pactl({QStringLiteral("list"), QStringLiteral("short"),
                                               QStringLiteral("source-outputs")}, &clients)
                                      && !clients.isEmpty(),
                                  "the take records no microphone", 20000);
        QTest::qWait(kBeforeMs);

        QVERIFY(pulse.pactl({QStringLiteral("unload-module"), QStringLiteral("module-sine-source")}));
        QTest::qWait(kAfterMs);
        QVERIFY2(capdeck.isRunning(), qPrintable(capdeck.output.right(4000)));

        int length = 0;
        QVERIFY2(capdeck.stopRecording(&length), qPrintable(capdeck.output.right(4000)));
        QVERIFY2(length >= (kBeforeMs + kAfterMs) / 1000 - 1, qPrintable(capdeck.output.right(4000)));
        verifyPlays(path, (kBeforeMs + kAfterMs) / 1000.0 - 1.0);

        // The program goes on: a second take without any microphone.
        const QString second = capdeck.startRecording();
        QVERIFY2(!second.isEmpty() && second != path, qPrintable(capdeck.output.right(4000)));
        QTest::qWait(2000);
        QVERIFY2(capdeck.stopRecording(), qPrintable(capdeck.output.right(4000)));
        QVERIFY(QFileInfo(second).size() > 0);
        QVERIFY2(capdeck.close(), qPrintable(capdeck.output.right(4000)));
    }

    // No sound server at all: the window shows at once and the tip that
    // system sound cannot be recorded comes after it, without a modal loop
    // (the window takes a take meanwhile).
    void noSoundServerTellsAfterTheWindow()
    {
        CapdeckProcess capdeck;
        capdeck.environment.insert(QStringLiteral("PULSE_SERVER"),
                                   QStringLiteral("unix:") + CapdeckTest::testDir() + QStringLiteral("/no-pulse/native"));
        QVERIFY(capdeck.start());
        QVERIFY2(!capdeck.waitForMainWindow(60000).isEmpty(), qPrintable(capdeck.output.right(4000)));
        QVERIFY2(capdeck.waitForLog(QRegularExpression(QStringLiteral("showSystemSoundTip no system sound")), 30000)
                     .hasMatch(),
                 qPrintable(capdeck.output.right(4000)));
        const qsizetype shown = capdeck.output.indexOf(QStringLiteral("showSystemSoundTip"));
        QVERIFY2(capdeck.output.indexOf(QStringLiteral("VovizodiApp::init done")) < shown,
                 qPrintable(capdeck.output.right(4000)));
        // The only modal loop is the launch's login window (no user signed in).
        QVERIFY2(capdeck.output.count(QStringLiteral("模态窗口弹出"))
                     == capdeck.output.count(QStringLiteral("KORUserHandler::onPopLoginView login requested")),
                 qPrintable(capdeck.output.right(4000)));
        const QString path = capdeck.startRecording();
        QVERIFY2(!path.isEmpty(), qPrintable(capdeck.output.right(4000)));
        QTest::qWait(2000);
        QVERIFY2(capdeck.stopRecording(), qPrintable(capdeck.output.right(4000)));
        QVERIFY2(capdeck.close(), qPrintable(capdeck.output.right(4000)));
    }

    // The screen shrinks to three quarters and grows back during a take: the
    // take goes on through both, and its file plays for the whole time.
    void screenSizeChangedDuringTake()
    {
        // Xvfb's RandR has one mode, the size it was started with; the entry
        // runs on a server that can change it where one is installed.
        const QString fixed = qEnvironmentVariable("CAPDECK_TEST_SCREEN_FIXED");
        if (!fixed.isEmpty())
            QSKIP(qPrintable(fixed));
        QString answer;
        QString current;
        QVERIFY(xrandr({}, &current));
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("current (\\d+) x (\\d+)")).match(current);
        QVERIFY2(size.hasMatch(), qPrintable(current));
        const QString smaller = QStringLiteral("%1x%2").arg(size.captured(1).toInt() * 3 / 4).arg(size.captured(2).toInt() * 3 / 4);
        const QString original = size.captured(1) + QLatin1Char('x') + size.captured(2);

        CapdeckProcess capdeck;
        capdeck.environment.insert(QStringLiteral("PULSE_SERVER"), pulse.server());
        QVERIFY(capdeck.start());
        QVERIFY2(!capdeck.waitForMainWindow().isEmpty(), qPrintable(capdeck.output));
        const QString path = capdeck.startRecording();
        QVERIFY2(!path.isEmpty(), qPrintable(capdeck.output));
        QTest::qWait(kBeforeMs);
        QVERIFY2(xrandr({QStringLiteral("-s"), smaller}, &answer), qPrintable(answer));
        QTest::qWait(kAfterMs);
        QVERIFY2(xrandr({QStringLiteral("-s"), original}, &answer), qPrintable(answer));
        QTest::qWait(kAfterMs);
        QVERIFY2(capdeck.isRunning(), qPrintable(capdeck.output.right(4000)));
        QVERIFY2(!capdeck.output.contains(QStringLiteral("OBSVovizodi::stop")), qPrintable(capdeck.output.right(4000)));
        int length = 0;
        QVERIFY2(capdeck.stopRecording(&length), qPrintable(capdeck.output.right(4000)));
        const int ran = (kBeforeMs + 2 * kAfterMs) / 1000;
        QVERIFY2(length >= ran - 1, qPrintable(capdeck.output.right(4000)));
        verifyPlays(path, ran - 1.0);
        QVERIFY2(capdeck.close(), qPrintable(capdeck.output.right(4000)));
    }
};

CAPDECK_TEST_MAIN_CORE(TestDeviceFaults)

#include "tst_devicefaults.moc"
