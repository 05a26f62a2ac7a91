// The translucent tool windows with and without a compositing manager, on the
// private display of this entry: xcompmgr is started and stopped here. Without
// a compositor each window must show its opaque or shaped form.

#include "capturearea/redframe.h"
#include "testmain.h"
#include "tools/floatwindow.h"
#include "tools/reciprocalwindow.h"
#include "widgets/platformcompositing.h"

#include <QElapsedTimer>
#include <QProcess>

#include <memory>

class TestToolCompositing : public QObject
{
    Q_OBJECT

private:
    QProcess compositor;

    static bool waitForCompositor(bool running)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 20000) {
            if (PlatformCompositing::isCompositingManagerRunning() == running)
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    // Shown windows' translucency, in the order frame, countdown, toolbar.
    static QList<bool> showWindows()
    {
        QList<bool> result;
        RedFrame frame;
        frame.show();
        result << frame.testAttribute(Qt::WA_TranslucentBackground);
        // Without a compositor the frame keeps its shape through its mask.
        frame.updateMask();
        if (!frame.mask().isEmpty())
            result << !frame.mask().contains(frame.rect().center());
        ReciprocalWindow countdown(nullptr);
        countdown.show();
        result << countdown.testAttribute(Qt::WA_TranslucentBackground);
        countdown.hotkey();
        FloatWindow toolbar(nullptr);
        toolbar.show();
        result << toolbar.testAttribute(Qt::WA_TranslucentBackground);
        return result;
    }

private slots:
    void cleanupTestCase()
    {
        if (compositor.state() != QProcess::NotRunning) {
            compositor.terminate();
            compositor.waitForFinished(10000);
        }
    }

    void withoutCompositorOpaque()
    {
        QVERIFY(waitForCompositor(false));
        QCOMPARE(showWindows(), (QList<bool>{false, true, false, false}));
    }

    void withCompositorTranslucent()
    {
        compositor.start(QStringLiteral("xcompmgr"), {});
        if (!compositor.waitForStarted(10000))
            QSKIP("xcompmgr cannot be started");
        QVERIFY(waitForCompositor(true));
        QCOMPARE(showWindows(), (QList<bool>{true, true, true, true}));
        compositor.terminate();
        QVERIFY(compositor.waitForFinished(10000));
        QVERIFY(waitForCompositor(false));
        QCOMPARE(showWindows(), (QList<bool>{false, true, false, false}));
    }
};

CAPDECK_TEST_MAIN(TestToolCompositing)
#include "tst_toolcompositing.moc"
