// The translucent tool windows with and without a compositing manager, on the
// private display of this entry: xcompmgr is started and stopped here. Without
// a compositor each window must show its opaque or shaped form: the frame
// opaque and masked to its border, the countdown and the toolbar cut to their
// rounded panels; with one they are translucent and unmasked.

#include "capturearea/redframe.h"
#include "testcompositor.h"
#include "testmain.h"
#include "testpaths.h"
#include "tools/floatwindow.h"
#include "tools/reciprocalwindow.h"

#include <QDir>

#include <memory>

namespace {

// A window cut to a rounded panel: the panel's middle is in, the window's
// corner and the panel's own rounded corner are out.
bool shapedToPanel(const QWidget &w, const QRect &panel)
{
    const QRegion m = w.mask();
    return !m.isEmpty() && m.contains(panel.center()) && !m.contains(QPoint(0, 0))
           && !m.contains(panel.topLeft()) && !m.contains(panel.bottomRight())
           && m.contains(panel.topLeft() + QPoint(panel.width() / 2, 0));
}

} // namespace

class TestToolCompositing : public QObject
{
    Q_OBJECT

private:
    CapdeckTest::TestCompositor compositor;

    // Shown windows' translucency, in the order frame, countdown, toolbar,
    // each followed (without a compositor) by whether its mask gives its shape.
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
        const bool countdownTranslucent = countdown.testAttribute(Qt::WA_TranslucentBackground);
        result << countdownTranslucent;
        const QRect panel = countdown.form().widget->geometry();
        result << (countdownTranslucent ? countdown.mask().isEmpty() : shapedToPanel(countdown, panel));
        countdown.hotkey();
        FloatWindow toolbar(nullptr);
        toolbar.show();
        const bool toolbarTranslucent = toolbar.testAttribute(Qt::WA_TranslucentBackground);
        result << toolbarTranslucent;
        result << (toolbarTranslucent ? toolbar.mask().isEmpty()
                                      : shapedToPanel(toolbar, toolbar.form().widget->geometry())
                                            && !toolbar.mask().contains(QPoint(toolbar.width() - 1, 30)));
        return result;
    }

private slots:
    void initTestCase()
    {
        // The windows' pictures are named relative to Contents.
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
    }

    void cleanupTestCase()
    {
        compositor.stop();
    }

    void withoutCompositorOpaque()
    {
        QVERIFY(CapdeckTest::TestCompositor::waitFor(false));
        QCOMPARE(showWindows(), (QList<bool>{false, true, false, true, false, true}));
    }

    void withCompositorTranslucent()
    {
        QVERIFY2(compositor.start(), "xcompmgr did not start");
        QCOMPARE(showWindows(), (QList<bool>{true, true, true, true, true, true}));
        QVERIFY(compositor.stop());
        QCOMPARE(showWindows(), (QList<bool>{false, true, false, true, false, true}));
    }

    // Docked, the toolbar's strip is square; expanded again, rounded.
    void dockedToolbarShape()
    {
        QVERIFY(compositor.stop());
        FloatWindow toolbar(nullptr);
        toolbar.set_action_time(0);
        toolbar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&toolbar));
        toolbar.on_state_changed(false);
        QVERIFY(toolbar.mask().contains(QPoint(0, 0)));
        toolbar.on_state_changed(true);
        QVERIFY(!toolbar.mask().contains(QPoint(0, 0)));
    }
};

CAPDECK_TEST_MAIN(TestToolCompositing)
#include "tst_toolcompositing.moc"
