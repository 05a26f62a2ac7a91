#include "testmain.h"
#include "testpaths.h"
#include "widgettesthelpers.h"

#include "core/globalsignal.h"
#include "widgets/korframe.h"
#include "widgets/korframetitlebar.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

using namespace WidgetTest;

namespace {
// A frame configured the way derived classes configure theirs.
class Frame : public KORFrame
{
public:
    explicit Frame(bool canResize, int margin = 0, QWidget *parent = nullptr)
        : KORFrame(parent)
    {
        shadowMargin = margin;
        resizeBorder = 3;
        draggable = true;
        resizable = canResize;
        showResizeCursors = canResize;
        dragHeight = 40;
        resize(300, 200);
    }
    void setRadius(int r) { cornerRadius = r; }
    void setMargin(int m) { shadowMargin = m; }
    void setCentring(bool on) { centerOnFirstShow = on; }
    int margin() const { return shadowMargin; }
};

class TitleFrame : public KORFrameTitleBar
{
public:
    using KORFrameTitleBar::KORFrameTitleBar;
    Content *body() const { return content; }
    QPushButton *close() const { return closeButton; }
    QLabel *title() const { return titleLabel; }
    int radius() const { return cornerRadius; }
    int margin() const { return shadowMargin; }
    bool canDrag() const { return draggable; }
    bool canResize() const { return resizable; }
};

class OverridingFrame : public TitleFrame
{
public:
    int closes = 0;
    void _close() override { ++closes; }
};

QRgb pixel(QWidget *w, const QPoint &p)
{
    return w->grab().toImage().pixel(p);
}
} // namespace

class TestKORFrame : public QObject
{
    Q_OBJECT

private:
    void showAt(QWidget *w, const QPoint &pos)
    {
        w->setProperty("_fistMoved", true); // the tests place it themselves
        w->move(pos);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_COMPARE(w->pos(), pos);
    }

private slots:
    void initTestCase()
    {
        // Shadow tiles are read relative to the bundle's Contents folder.
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        QVERIFY(QFile::exists(QStringLiteral("resources/vovizodi/blue/frame/shadow/top_left.png")));
    }

    void defaults()
    {
        KORFrame frame;
        QVERIFY(frame.isModal());
        QVERIFY(frame.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(frame.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(frame.testAttribute(Qt::WA_Hover));
        QCOMPARE(frame.metaObject()->superClass(), &QDialog::staticMetaObject);
    }

    void dragStripMovesWindow()
    {
        Frame frame(false);
        showAt(&frame, QPoint(100, 100));
        hover(&frame, QPoint(50, 10));
        const QPoint start = frame.mapToGlobal(QPoint(50, 10));
        press(&frame, QPoint(50, 10));
        // The move reports another button: the drag follows it all the same.
        mouse(&frame, QEvent::MouseMove, start + QPoint(40, 25), Qt::NoButton, Qt::RightButton);
        QTRY_COMPARE(frame.pos(), QPoint(140, 125));
        release(&frame, start + QPoint(40, 25));
        mouse(&frame, QEvent::MouseMove, start + QPoint(80, 80), Qt::NoButton, Qt::NoButton);
        QTest::qWait(20);
        QCOMPARE(frame.pos(), QPoint(140, 125));
    }

    void pressesThatDoNotDrag_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("button");
        QTest::newRow("right button in strip") << QPoint(50, 10) << int(Qt::RightButton);
        QTest::newRow("below the strip") << QPoint(50, 100) << int(Qt::LeftButton);
    }
    void pressesThatDoNotDrag()
    {
        QFETCH(QPoint, at);
        QFETCH(int, button);
        Frame frame(false);
        showAt(&frame, QPoint(100, 100));
        hover(&frame, at);
        const QPoint start = frame.mapToGlobal(at);
        press(&frame, at, Qt::MouseButton(button));
        dragTo(&frame, start + QPoint(30, 30), Qt::MouseButton(button));
        QTest::qWait(20);
        QCOMPARE(frame.pos(), QPoint(100, 100));
        release(&frame, start + QPoint(30, 30), Qt::MouseButton(button));
    }

    void notDraggableFrameStays()
    {
        TitleFrame frame;
        showAt(&frame, QPoint(100, 100));
        frame.setFixedSize(300, 200);
        // A plain KORFrame has no drag strip.
        KORFrame plain;
        plain.resize(200, 100);
        showAt(&plain, QPoint(400, 100));
        hover(&plain, QPoint(50, 10));
        press(&plain, QPoint(50, 10));
        dragTo(&plain, plain.mapToGlobal(QPoint(90, 50)));
        QTest::qWait(20);
        QCOMPARE(plain.pos(), QPoint(400, 100));
        release(&plain, plain.mapToGlobal(QPoint(90, 50)));
    }

    void resizeBands_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("expected");
        QTest::addColumn<int>("cursor");
        // Frame at (100, 100), 300 x 200, margin 0, border 3.
        QTest::newRow("top") << QPoint(150, 1) << QPoint(0, -20) << QRect(100, 80, 300, 220) << int(Qt::SizeVerCursor);
        QTest::newRow("bottom") << QPoint(150, 198) << QPoint(0, 30) << QRect(100, 100, 300, 230) << int(Qt::SizeVerCursor);
        QTest::newRow("left") << QPoint(1, 100) << QPoint(-25, 0) << QRect(75, 100, 325, 200) << int(Qt::SizeHorCursor);
        QTest::newRow("right") << QPoint(298, 100) << QPoint(40, 0) << QRect(100, 100, 340, 200) << int(Qt::SizeHorCursor);
        QTest::newRow("top-left") << QPoint(1, 1) << QPoint(-10, -10) << QRect(90, 90, 310, 210) << int(Qt::SizeFDiagCursor);
        QTest::newRow("top-right") << QPoint(298, 1) << QPoint(20, -10) << QRect(100, 90, 320, 210) << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom-left") << QPoint(1, 198) << QPoint(-10, 15) << QRect(90, 100, 310, 215) << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom-right") << QPoint(298, 198) << QPoint(12, 14) << QRect(100, 100, 312, 214) << int(Qt::SizeFDiagCursor);
    }
    void resizeBands()
    {
        QFETCH(QPoint, at);
        QFETCH(QPoint, delta);
        QFETCH(QRect, expected);
        QFETCH(int, cursor);
        Frame frame(true);
        showAt(&frame, QPoint(100, 100));
        hover(&frame, at);
        QCOMPARE(int(frame.cursor().shape()), cursor);
        const QPoint start = frame.mapToGlobal(at);
        press(&frame, at);
        // In two steps, as a real drag arrives.
        dragTo(&frame, start + delta / 2);
        QTRY_VERIFY(frame.geometry() != QRect(100, 100, 300, 200));
        dragTo(&frame, start + delta);
        QTRY_COMPARE(frame.geometry(), expected);
        release(&frame, start + delta);
        hover(&frame, QPoint(150, 100));
        QCOMPARE(frame.cursor().shape(), Qt::ArrowCursor);
    }

    void notResizableIgnoresEdges()
    {
        Frame frame(false);
        showAt(&frame, QPoint(100, 100));
        hover(&frame, QPoint(298, 100));
        QCOMPARE(frame.cursor().shape(), Qt::ArrowCursor);
        press(&frame, QPoint(298, 100));
        dragTo(&frame, frame.mapToGlobal(QPoint(340, 100)));
        QTest::qWait(20);
        QCOMPARE(frame.geometry(), QRect(100, 100, 300, 200));
        release(&frame, frame.mapToGlobal(QPoint(340, 100)));
    }

    void minimumSizeLimits()
    {
        Frame frame(true);
        frame.setMinimumSize(250, 150);
        showAt(&frame, QPoint(100, 100));
        // An edge below the minimum width: the width stays where it was.
        hover(&frame, QPoint(298, 100));
        QPoint start = frame.mapToGlobal(QPoint(298, 100));
        press(&frame, QPoint(298, 100));
        dragTo(&frame, start + QPoint(-100, 0));
        QTest::qWait(20);
        QCOMPARE(frame.width(), 300);
        release(&frame, start + QPoint(-100, 0));

        // A corner: the width is held at its value, the height still follows.
        hover(&frame, QPoint(298, 198));
        start = frame.mapToGlobal(QPoint(298, 198));
        press(&frame, QPoint(298, 198));
        dragTo(&frame, start + QPoint(-100, 20));
        QTRY_COMPARE(frame.height(), 220);
        QCOMPARE(frame.width(), 300);
        release(&frame, start + QPoint(-100, 20));
    }

    void escapeKeepsFrameOpen()
    {
        Frame frame(false);
        frame.setProperty("_fistMoved", true);
        bool stillVisible = false;
        QTimer::singleShot(0, &frame, [&] {
            QTest::keyClick(&frame, Qt::Key_Escape);
            stillVisible = frame.isVisible();
            frame.done(7);
        });
        QTimer::singleShot(20000, &frame, [&] { frame.done(99); });
        QCOMPARE(frame.exec(), 7);
        QVERIFY(stillVisible);
    }

    void centresOnWidgetAtFirstShowOnly()
    {
        QWidget owner;
        owner.setWindowFlag(Qt::FramelessWindowHint);
        owner.setGeometry(200, 150, 600, 400);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QTRY_COMPARE(owner.pos(), QPoint(200, 150));

        Frame frame(false);
        frame.showCenter(&owner);
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QTRY_COMPARE(frame.pos(), QPoint(200 + 150, 150 + 100));
        QVERIFY(frame.property("_fistMoved").toBool());

        // The user moves it; hiding and showing again keeps that place.
        frame.move(50, 60);
        QTRY_COMPARE(frame.pos(), QPoint(50, 60));
        frame.hide();
        frame.showCenter(&owner);
        QTest::qWait(50);
        QCOMPARE(frame.pos(), QPoint(50, 60));

        // Clearing the property asks for the centring again.
        frame.hide();
        frame.setProperty("_fistMoved", false);
        frame.showCenter(&owner);
        QTRY_COMPARE(frame.pos(), QPoint(350, 250));
    }

    void centringClampsToScreen()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QWidget owner;
        owner.setWindowFlag(Qt::FramelessWindowHint);
        owner.setGeometry(screen.right() - 100, screen.bottom() - 100, 80, 80);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        Frame frame(false);
        frame.showCenter(&owner);
        QTRY_COMPARE(frame.pos(), QPoint(screen.left() + screen.width() - 300, screen.top() + screen.height() - 200));
    }

    void hiddenWidgetCentresOnScreen()
    {
        QWidget hidden;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        Frame frame(false);
        frame.showCenter(&hidden);
        QTRY_COMPARE(frame.pos(), QPoint(screen.left() + (screen.width() - 300) / 2,
                                         screen.top() + (screen.height() - 200) / 2));
    }

    void noCentringWhenSwitchedOff()
    {
        Frame frame(false);
        frame.setCentring(false);
        frame.move(33, 44);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QTest::qWait(20);
        QCOMPARE(frame.pos(), QPoint(33, 44));
    }

    void notifications()
    {
        QSignalSpy shown(GlobalSignal::g, &GlobalSignal::shownAppDialog);
        QSignalSpy gone(GlobalSignal::g, &GlobalSignal::hideOrCloseAppDialog);
        {
            Frame frame(false);
            frame.show();
            QCOMPARE(shown.count(), 1);
            frame.close();
            // Once from the hide the close causes, once from the close.
            QCOMPARE(gone.count(), 2);
            frame.show();
            frame.hide();
            QCOMPARE(shown.count(), 2);
            QCOMPARE(gone.count(), 3);
        }
        shown.clear();
        gone.clear();
        Frame quiet(false);
        quiet.setNotifyShownHideCloseEvent(false);
        quiet.show();
        quiet.close();
        QCOMPARE(shown.count(), 0);
        QCOMPARE(gone.count(), 0);
    }

    void paintsShadowAndBody()
    {
        Frame frame(false, 10);
        frame.resize(200, 100);
        frame.setBackgroundBrush(QColor(QStringLiteral("#336699")));
        const QImage image = frame.grab().toImage();
        // The body is the brush; the outer edge of the shadow band fades out.
        QCOMPARE(QColor(image.pixel(100, 50)), QColor(QStringLiteral("#336699")));
        QVERIFY(qAlpha(image.pixel(100, 0)) < qAlpha(image.pixel(100, 9)) || !frame.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(QColor(image.pixel(100, 9)) != QColor(QStringLiteral("#336699")));

        // Full screen: no shadow, the body covers the whole window.
        frame.showFullScreen();
        QTRY_VERIFY(frame.isFullScreen());
        QTRY_COMPARE(QColor(pixel(&frame, QPoint(0, 0))), QColor(QStringLiteral("#336699")));
    }

    void roundedCornersShowCornerColour()
    {
        Frame sharp(false);
        sharp.resize(100, 100);
        QCOMPARE(QColor(pixel(&sharp, QPoint(0, 0))), QColor(Qt::white));
        Frame round(false);
        round.setRadius(4);
        round.resize(100, 100);
        const QColor corner(pixel(&round, QPoint(0, 0)));
        QVERIFY2(corner != QColor(Qt::white), qPrintable(corner.name(QColor::HexArgb)));
        QCOMPARE(QColor(pixel(&round, QPoint(50, 50))), QColor(Qt::white));
    }

    void missingTilesPaintNothing()
    {
        const QString here = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QDir::tempPath()));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        Frame frame(false, 10);
        frame.resize(100, 100);
        const QImage image = frame.grab().toImage();
        QVERIFY(QDir::setCurrent(here));
        if (frame.testAttribute(Qt::WA_TranslucentBackground))
            QCOMPARE(qAlpha(image.pixel(50, 5)), 0);
        QCOMPARE(QColor(image.pixel(50, 50)), QColor(Qt::white));
    }

    void updateStyleSheetAppliesLater()
    {
        const QString css = QStringLiteral("QLabel{color:#123456}");
        qApp->setStyleSheet(css);
        Frame frame(false);
        frame.updateStyleSheet();
        QCOMPARE(frame.styleSheet(), QString());
        QTRY_COMPARE(frame.styleSheet(), css);
        qApp->setStyleSheet(QString());
    }

    // --- KORFrameTitleBar --------------------------------------------------

    void titleBarDefaults()
    {
        TitleFrame frame;
        QVERIFY(frame.isModal());
        QVERIFY(frame.canDrag());
        QVERIFY(!frame.canResize());
        QCOMPARE(frame.radius(), 4);
        QCOMPARE(frame.margin(), 0);
        QVERIFY(frame.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!(frame.windowFlags() & Qt::MSWindowsFixedSizeDialogHint));
        QCOMPARE(frame.close()->property("state").toString(), QStringLiteral("dialog_close"));

        frame.setWindowTitle(QStringLiteral("标题"));
        QCOMPARE(frame.title()->text(), QStringLiteral("标题"));
        QCOMPARE(frame.windowTitle(), QStringLiteral("标题"));
    }

    void contentResizeFixesWindow()
    {
        TitleFrame frame;
        frame.body()->resize(QSize(310, 156));
        QCOMPARE(frame.size(), QSize(310, 190));
        QCOMPARE(frame.minimumSize(), QSize(310, 190));
        QCOMPARE(frame.maximumSize(), QSize(310, 190));
    }

    void titleStripDrags()
    {
        TitleFrame frame;
        frame.body()->resize(QSize(310, 156));
        showAt(&frame, QPoint(300, 300));
        hover(&frame, QPoint(150, 16));
        const QPoint start = frame.mapToGlobal(QPoint(150, 16));
        press(&frame, QPoint(150, 16));
        dragTo(&frame, start + QPoint(-50, 20));
        QTRY_COMPARE(frame.pos(), QPoint(250, 320));
        release(&frame, start + QPoint(-50, 20));
    }

    void closeButtonEndsWithZero()
    {
        TitleFrame frame;
        frame.body()->resize(QSize(310, 156));
        QTimer::singleShot(0, &frame, [&] { QTest::mouseClick(frame.close(), Qt::LeftButton); });
        QTimer::singleShot(20000, &frame, [&] { frame.done(99); });
        QCOMPARE(frame.exec(), 0);
    }

    void closeOverrideRunsAlone()
    {
        OverridingFrame frame;
        frame.show();
        QTest::mouseClick(frame.close(), Qt::LeftButton);
        QCOMPARE(frame.closes, 1);
        QVERIFY(frame.isVisible());
        frame.setCloseButtonVisible(false);
        QVERIFY(frame.close()->isHidden());
    }
};

CAPDECK_TEST_MAIN(TestKORFrame)
#include "tst_korframe.moc"
