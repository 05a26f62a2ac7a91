// The preview surface on a screen with device pixel ratio 2 (registered with
// QT_SCALE_FACTOR=2): presses reach the engine in physical pixels while
// high-DPI scaling is on, and in logical ones, rounded, while it is off.
#include "core/globalsignal.h"
#include "fakeengine.h"
#include "recording/previewlabel.h"
#include "testmain.h"

class PreviewLabelTest : public QObject
{
    Q_OBJECT

private:
    FakeEngine fake;

private Q_SLOTS:
    void initTestCase() { QVERIFY2(fake.isLoaded(), qPrintable(fake.error())); }

    void pointForTheEngine_data()
    {
        QTest::addColumn<bool>("highDpi");
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("scaled") << true << QPointF(10.5, 20.5) << QPoint(22, 42);
        QTest::newRow("not scaled") << false << QPointF(10.5, 20.5) << QPoint(11, 21);
        QTest::newRow("scaled, rounded down") << true << QPointF(10.4, 20.4) << QPoint(20, 40);
    }
    void pointForTheEngine()
    {
        QFETCH(bool, highDpi);
        QFETCH(QPointF, position);
        QFETCH(QPoint, expected);
        PreviewLabel label;
        label.resize(200, 100);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        QCOMPARE(label.devicePixelRatioF(), 2.0);
        GlobalSignal::g->highDpi = highDpi;
        const QPoint point = label.enginePoint(position);
        GlobalSignal::g->highDpi = true;
        QCOMPARE(point, expected);
    }

    void pressReachesTheEngineReleaseDoesNot()
    {
        PreviewLabel label;
        label.resize(200, 100);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        fake.clearCalls();
        QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(10, 20));
        QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(10, 20));
        const QStringList calls = fake.calls();
        QCOMPARE(calls.size(), 1);
        QVERIFY2(calls.first().startsWith(QLatin1String("obs_tolvo_mouse_press_event(20,40,")), qPrintable(calls.first()));
    }
};

CAPDECK_TEST_MAIN(PreviewLabelTest)
#include "tst_previewlabel.moc"
