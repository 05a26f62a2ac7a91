// The main road as a user walks it: capdeck started from the bundle as a real
// process on a display of its own, in a fresh home; the record button clicked
// with real X input (xdotool), the countdown, a few seconds of recording, the
// button clicked again to stop; the new recording reaches the file list page
// as a row with its length, and the file plays (ffprobe).

#include "capdeckchild.h"
#include "testmain.h"
#include "testpaths.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

using CapdeckTest::xdotool;

namespace {

QJsonObject probe(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_streams"),
                                              QStringLiteral("-show_format"), QStringLiteral("-of"),
                                              QStringLiteral("json"), path});
    if (!ffprobe.waitForFinished(60000) || ffprobe.exitCode() != 0)
        return QJsonObject();
    return QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
}

} // namespace

class TestRecordRoad : public QObject
{
    Q_OBJECT

    QProcess capdeck;
    QString output;

    // Waits (reading the program's log meanwhile) until `pattern` matches;
    // the match, or an empty one.
    QRegularExpressionMatch waitForLog(const QRegularExpression &pattern, int timeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            output += QString::fromUtf8(capdeck.readAll());
            const QRegularExpressionMatch match = pattern.match(output);
            if (match.hasMatch() || deadline.hasExpired() || capdeck.state() == QProcess::NotRunning)
                return match;
            capdeck.waitForReadyRead(100);
        }
    }

    // The main window's geometry on screen, from the X server.
    QRect mainWindowGeometry() { return windowGeometry(QStringLiteral("^拓沃录屏$")); }

    // A visible window's geometry by its title; empty when none shows.
    QRect windowGeometry(const QString &title)
    {
        bool ok = false;
        const QString ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                     title},
                                    &ok);
        if (!ok || ids.isEmpty())
            return QRect();
        return CapdeckTest::windowGeometry(ids.split(QLatin1Char('\n')).first());
    }

    void click(const QPoint &at)
    {
        xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
        QTest::qWait(300);
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(CapdeckTest::bundleDir() + QStringLiteral("/MacOS/capdeck")), "capdeck is not built");
        QVERIFY2(QFile::exists(CapdeckTest::engineLibraryPath()), "libkestrel is not built");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is not installed");
    }

    void recordStopAndFindTheFile()
    {
        // The fresh home of this test entry is the program's home.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
        capdeck.setProcessEnvironment(env);
        capdeck.setProcessChannelMode(QProcess::MergedChannels);
        capdeck.setWorkingDirectory(CapdeckTest::testDir());
        capdeck.start(CapdeckTest::bundleDir() + QStringLiteral("/MacOS/capdeck"), {});
        QVERIFY(capdeck.waitForStarted());

        // The window comes up centred.
        QVERIFY2(waitForLog(QRegularExpression(QStringLiteral("VovizodiApp::init done")), 120000).hasMatch(),
                 qPrintable(output));
        QRect window;
        QDeadlineTimer shown(60000);
        while ((window = mainWindowGeometry()).isEmpty() && !shown.hasExpired())
            QTest::qWait(200);
        QVERIFY2(!window.isEmpty(), qPrintable(output));

        // A first start ends its launch-time login with the tutorial over the
        // window; the user skips it with its bottom-left button.
        QVERIFY2(waitForLog(QRegularExpression(QStringLiteral("VovizodiApp::onAutoLoginWhileLaunchApp done")), 60000)
                     .hasMatch(),
                 qPrintable(output));
        QRect tutorial;
        QDeadlineTimer guideShown(30000);
        while ((tutorial = windowGeometry(QStringLiteral("^教程$"))).isEmpty() && !guideShown.hasExpired())
            QTest::qWait(200);
        QVERIFY2(!tutorial.isEmpty(), qPrintable(output));
        QTest::qWait(500);
        click(QPoint(tutorial.x() + 60, tutorial.bottom() - 31));
        QDeadlineTimer guideGone(30000);
        while (!windowGeometry(QStringLiteral("^教程$")).isEmpty() && !guideGone.hasExpired())
            QTest::qWait(200);
        QVERIFY2(windowGeometry(QStringLiteral("^教程$")).isEmpty(), "the tutorial did not close");
        QTest::qWait(2000);

        // The record button fills the right end of the 60-pixel foot bar, 202 wide.
        const QPoint recordButton(window.right() - 101, window.bottom() - 30);
        click(recordButton);
        const QRegularExpressionMatch started =
            waitForLog(QRegularExpression(QStringLiteral("OBSVovizodi::start (\\S+)")), 60000);
        QVERIFY2(started.hasMatch(), qPrintable(output));
        QTest::qWait(5000);

        // The same button stops (no window manager here: the window stays where it was).
        click(recordButton);
        const QRegularExpressionMatch added = waitForLog(
            QRegularExpression(QStringLiteral("DataCenter::_addRecordVideo .*\"length\", QVariant\\(int, (\\d+)\\).*"
                                              "\"name\", QVariant\\(QString, \"([^\"]+)\"\\)")),
            120000);
        QVERIFY2(added.hasMatch(), qPrintable(output));
        const int length = added.captured(1).toInt();
        const QString name = added.captured(2);
        QVERIFY2(length >= 3, qPrintable(output));

        // The window turned to the file list, where the new row opens its name for editing.
        QVERIFY2(waitForLog(QRegularExpression(QStringLiteral("创建编辑器: ") + QRegularExpression::escape(name)), 30000)
                     .hasMatch(),
                 qPrintable(output));

        // The file plays: a picture stream of about the recorded length.
        const QString path = started.captured(1);
        QVERIFY2(QFileInfo(path).fileName() == name, qPrintable(path + QLatin1Char(' ') + name));
        const QJsonObject info = probe(path);
        bool hasVideo = false;
        for (const QJsonValue &s : info.value(QStringLiteral("streams")).toArray())
            hasVideo = hasVideo || s.toObject().value(QStringLiteral("codec_type")).toString() == QLatin1String("video");
        QVERIFY2(hasVideo, qPrintable(QJsonDocument(info).toJson()));
        const double duration =
            info.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble();
        QVERIFY2(duration >= 3.0, qPrintable(QJsonDocument(info).toJson()));

        // The head bar's close button ends the program.
        click(QPoint(window.x() + 22 + 7, window.y() + 32));
        QDeadlineTimer ended(60000);
        while (capdeck.state() != QProcess::NotRunning && !ended.hasExpired())
            capdeck.waitForFinished(200);
        output += QString::fromUtf8(capdeck.readAll());
        QVERIFY2(capdeck.state() == QProcess::NotRunning, qPrintable(output.right(4000)));
        QCOMPARE(capdeck.exitCode(), 0);
    }

    void cleanupTestCase()
    {
        if (capdeck.state() != QProcess::NotRunning) {
            capdeck.kill();
            capdeck.waitForFinished(30000);
        }
    }
};

CAPDECK_TEST_MAIN(TestRecordRoad)

#include "tst_recordroad.moc"
