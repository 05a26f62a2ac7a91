// The main road as a user walks it: capdeck started from the bundle as a real
// process on a display of its own, in a fresh home; the record button clicked
// with real X input (xdotool), the countdown, a few seconds of recording, the
// button clicked again to stop; the new recording reaches the file list page
// as a row with its length, and the file plays (ffprobe).

#include "capdeckrun.h"
#include "testmain.h"
#include "testpaths.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

class TestRecordRoad : public QObject
{
    Q_OBJECT

    CapdeckRun capdeck;

private slots:
    void initTestCase()
    {
        QVERIFY2(CapdeckRun::missing().isEmpty(), qPrintable(CapdeckRun::missing()));
    }

    void recordStopAndFindTheFile()
    {
        // The fresh home of this test entry is the program's home. The window
        // comes up centred; the first start's tutorial is skipped as a user
        // would.
        QVERIFY2(capdeck.start(), qPrintable(capdeck.log()));
        const QRect window = CapdeckRun::mainWindowGeometry();

        const QPoint recordButton = CapdeckRun::recordButton(window);
        CapdeckRun::click(recordButton);
        const QRegularExpressionMatch started =
            capdeck.waitForLog(QRegularExpression(QStringLiteral("OBSVovizodi::start (\\S+)")), 60000);
        QVERIFY2(started.hasMatch(), qPrintable(capdeck.log()));
        QTest::qWait(5000);

        // The same button stops (no window manager here: the window stays where it was).
        CapdeckRun::click(recordButton);
        const QRegularExpressionMatch added = capdeck.waitForLog(
            QRegularExpression(QStringLiteral("DataCenter::_addRecordVideo .*\"length\", QVariant\\(int, (\\d+)\\).*"
                                              "\"name\", QVariant\\(QString, \"([^\"]+)\"\\)")),
            120000);
        QVERIFY2(added.hasMatch(), qPrintable(capdeck.log()));
        const int length = added.captured(1).toInt();
        const QString name = added.captured(2);
        QVERIFY2(length >= 3, qPrintable(capdeck.log()));

        // The window turned to the file list, where the new row opens its name for editing.
        QVERIFY2(capdeck.waitForLog(QStringLiteral("创建编辑器: ") + name, 30000), qPrintable(capdeck.log()));

        // The file plays: a picture stream of about the recorded length.
        const QString path = started.captured(1);
        QVERIFY2(QFileInfo(path).fileName() == name, qPrintable(path + QLatin1Char(' ') + name));
        const QJsonObject info = CapdeckRun::probe(path);
        QVERIFY2(CapdeckRun::hasVideoStream(info), qPrintable(QJsonDocument(info).toJson()));
        QVERIFY2(CapdeckRun::duration(info) >= 3.0, qPrintable(QJsonDocument(info).toJson()));

        // The head bar's close button ends the program.
        CapdeckRun::click(CapdeckRun::closeButton(window));
        QVERIFY2(capdeck.waitForExit(60000), qPrintable(capdeck.log().right(4000)));
        QCOMPARE(capdeck.process().exitCode(), 0);
    }
};

CAPDECK_TEST_MAIN(TestRecordRoad)

#include "tst_recordroad.moc"
