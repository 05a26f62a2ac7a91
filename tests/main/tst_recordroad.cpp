// The main road as a user walks it: capdeck started from the bundle as a real
// process on a display of its own, in a fresh home; the record button clicked
// with real X input (xdotool), the countdown, a few seconds of recording, the
// button clicked again to stop; the new recording reaches the file list page
// as a row with its length, and the file plays (ffprobe).

#include "capdeckprocess.h"
#include "testmain.h"
#include "testpaths.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QtTest>

using CapdeckTest::CapdeckProcess;

class TestRecordRoad : public QObject
{
    Q_OBJECT

    CapdeckProcess capdeck;

private slots:
    void initTestCase()
    {
        QVERIFY2(CapdeckProcess::missing().isEmpty(), qPrintable(CapdeckProcess::missing()));
    }

    void recordStopAndFindTheFile()
    {
        // The fresh home of this test entry is the program's home. The window
        // comes up centred; the first start's tutorial is skipped as a user
        // would.
        QVERIFY(capdeck.start());
        QVERIFY2(!capdeck.waitForMainWindow().isEmpty(), qPrintable(capdeck.output.right(4000)));

        const QString path = capdeck.startRecording();
        QVERIFY2(!path.isEmpty(), qPrintable(capdeck.output.right(4000)));
        QTest::qWait(5000);

        // The same button stops (no window manager here: the window stays where it was).
        const qsizetype from = capdeck.log().size();
        QVERIFY2(capdeck.stopRecording(), qPrintable(capdeck.output.right(4000)));
        const QRegularExpressionMatch added = capdeck.waitForLogAfter(
            from,
            QRegularExpression(QStringLiteral("DataCenter::_addRecordVideo .*\"length\", QVariant\\(int, (\\d+)\\).*"
                                              "\"name\", QVariant\\(QString, \"([^\"]+)\"\\)")),
            10000);
        QVERIFY2(added.hasMatch(), qPrintable(capdeck.output.right(4000)));
        const int length = added.captured(1).toInt();
        const QString name = added.captured(2);
        QVERIFY2(length >= 3, qPrintable(capdeck.output.right(4000)));

        // The window turned to the file list, where the new row opens its name for editing.
        QVERIFY2(capdeck.waitForText(QStringLiteral("创建编辑器: ") + name, 30000), qPrintable(capdeck.output.right(4000)));

        // The file plays: a picture stream of about the recorded length.
        QVERIFY2(QFileInfo(path).fileName() == name, qPrintable(path + QLatin1Char(' ') + name));
        const QJsonObject info = CapdeckTest::probeMedia(path);
        QVERIFY2(CapdeckTest::hasStream(info, QStringLiteral("video")), qPrintable(QJsonDocument(info).toJson()));
        QVERIFY2(CapdeckTest::formatDuration(info) >= 3.0, qPrintable(QJsonDocument(info).toJson()));

        // The head bar's close button ends the program.
        QVERIFY2(capdeck.close(), qPrintable(capdeck.output.right(4000)));
    }
};

CAPDECK_TEST_MAIN(TestRecordRoad)

#include "tst_recordroad.moc"
