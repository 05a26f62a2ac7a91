// The main road as a user walks it: capdeck started from the bundle as a real
// process on a display of its own, in a fresh home; the record button clicked
// with real X input (xdotool), the countdown, a few seconds of recording, the
// button clicked again to stop; the new recording reaches the file list page
// as a row with its length, and the file plays (ffprobe).

#include "capdeckrun.h"
#include "testmain.h"
#include "testpaths.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

using CapdeckTest::CapdeckRun;

class TestRecordRoad : public QObject
{
    Q_OBJECT

    CapdeckRun capdeck;

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(CapdeckTest::bundleDir() + QStringLiteral("/MacOS/capdeck")), "capdeck is not built");
        QVERIFY2(QFile::exists(CapdeckTest::engineLibraryPath()), "libkestrel is not built");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is not installed");
    }

    void recordStopAndFindTheFile()
    {
        // The fresh home of this test entry is the program's home; the window
        // comes up centred and nothing asks anything on a first start here.
        QVERIFY(capdeck.start());
        QVERIFY2(!capdeck.waitForMainWindow().isEmpty(), qPrintable(capdeck.output));

        const QString path = capdeck.startRecording();
        QVERIFY2(!path.isEmpty(), qPrintable(capdeck.output));
        QTest::qWait(5000);

        // The same button stops (no window manager here: the window stays where it was).
        int length = 0;
        QVERIFY2(capdeck.stopRecording(&length), qPrintable(capdeck.output));
        QVERIFY2(length >= 3, qPrintable(capdeck.output));
        const QRegularExpressionMatch added = QRegularExpression(
            QStringLiteral("DataCenter::_addRecordVideo .*\"name\", QVariant\\(QString, \"([^\"]+)\"\\)")).match(capdeck.output);
        QVERIFY2(added.hasMatch(), qPrintable(capdeck.output));
        const QString name = added.captured(1);

        // The window turned to the file list, where the new row opens its name for editing.
        QVERIFY2(capdeck.waitForLog(QRegularExpression(QStringLiteral("创建编辑器: ") + QRegularExpression::escape(name)), 30000)
                     .hasMatch(),
                 qPrintable(capdeck.output));

        // The file plays: a picture stream of about the recorded length.
        QVERIFY2(QFileInfo(path).fileName() == name, qPrintable(path + QLatin1Char(' ') + name));
        const QJsonObject info = CapdeckTest::probeMedia(path);
        QVERIFY2(CapdeckTest::streamDuration(info, QStringLiteral("video")) >= 0, qPrintable(QJsonDocument(info).toJson()));
        const double duration =
            info.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble();
        QVERIFY2(duration >= 3.0, qPrintable(QJsonDocument(info).toJson()));

        // The head bar's close button ends the program.
        QVERIFY2(capdeck.close(), qPrintable(capdeck.output.right(4000)));
    }

    void cleanupTestCase() { capdeck.kill(); }
};

CAPDECK_TEST_MAIN(TestRecordRoad)

#include "tst_recordroad.moc"
