// The frame's translucency on a private display, with and without a
// compositing manager. The display and xcompmgr are started here; the frame
// is shown by a child run of this program on that display, which reports what
// it saw on its standard output.

#include "testcompositor.h"
#include "testdisplay.h"
#include "testmain.h"
#include "testpaths.h"

#include "services/platformcompositing.h"
#include "widgets/korframe.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstring>

namespace {

class ShadowFrame : public KORFrame
{
public:
    ShadowFrame()
    {
        shadowMargin = 10;
        resize(200, 100);
    }
};

// Child side: show one frame and print what it looks like.
int childMain(int argc, char **argv)
{
    CapdeckTest::setApplicationNames();
    QApplication app(argc, argv);
    QDir::setCurrent(CapdeckTest::bundleDir());
    ShadowFrame frame;
    frame.setProperty("_fistMoved", true);
    frame.move(100, 100);
    frame.show();
    if (!QTest::qWaitForWindowExposed(&frame, 10000))
        return 3;
    QTest::qWait(300); // let the server draw the first frame
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, 100, 100, 200, 100).toImage();
    // In the shadow band, half-way from the outer edge to the body.
    const QColor edge = shot.pixelColor(5, 50);
    std::printf("translucent=%d alpha=%d compositor=%d edge=%s\n",
                frame.testAttribute(Qt::WA_TranslucentBackground) ? 1 : 0,
                frame.windowHandle()->format().hasAlpha() ? 1 : 0,
                PlatformCompositing::isCompositingManagerRunning() ? 1 : 0, qPrintable(edge.name()));
    std::fflush(stdout);
    return 0;
}

// Xvfb resets itself whenever its last client leaves, and refuses connections
// while it does; one connection held for the whole test keeps it steady. The
// server may also take a moment after announcing its number.
xcb_connection_t *holdDisplay(const QString &display)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
        xcb_connection_t *connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        if (connection && !xcb_connection_has_error(connection))
            return connection;
        if (connection)
            xcb_disconnect(connection);
        QTest::qWait(50);
    }
    return nullptr;
}

} // namespace

class TestKORFrameCompositing : public QObject
{
    Q_OBJECT

private:
    QMap<QString, QString> runChild(const QString &display)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
        QMap<QString, QString> seen;
        if (!child.waitForFinished(60000)) {
            child.kill();
            child.waitForFinished();
            return seen;
        }
        const QString out = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
        for (const QString &field : out.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int eq = field.indexOf(QLatin1Char('='));
            if (eq > 0)
                seen.insert(field.left(eq), field.mid(eq + 1));
        }
        return seen;
    }

private slots:
    void translucentOnlyWithCompositor()
    {
        CapdeckTest::TestDisplay display(QStringLiteral("640x480x24"));
        QVERIFY2(display.isRunning(), "no private Xvfb");
        xcb_connection_t *keeper = holdDisplay(display.name());
        QVERIFY2(keeper, "the private Xvfb does not answer");
        const auto release = qScopeGuard([keeper] { xcb_disconnect(keeper); });
        QVERIFY(!PlatformCompositing::isCompositingManagerRunning(display.name()));

        CapdeckTest::TestCompositor compositor(display.name());
        QVERIFY2(compositor.start(), "xcompmgr did not start");

        QMap<QString, QString> seen = runChild(display.name());
        QCOMPARE(seen.value(QStringLiteral("compositor")), QStringLiteral("1"));
        QCOMPARE(seen.value(QStringLiteral("translucent")), QStringLiteral("1"));
        QCOMPARE(seen.value(QStringLiteral("alpha")), QStringLiteral("1"));

        QVERIFY(compositor.stop());

        // Without one, the frame is opaque and its shadow band is not black.
        seen = runChild(display.name());
        QCOMPARE(seen.value(QStringLiteral("compositor")), QStringLiteral("0"));
        QCOMPARE(seen.value(QStringLiteral("translucent")), QStringLiteral("0"));
        const QColor edge(seen.value(QStringLiteral("edge")));
        QVERIFY2(edge.isValid() && edge.lightness() > 128, qPrintable(seen.value(QStringLiteral("edge"))));
    }

    void unknownDisplayIsNoCompositor()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot open display")));
        QVERIFY(!PlatformCompositing::isCompositingManagerRunning(QStringLiteral(":65000")));
    }
};

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--child") == 0)
        return childMain(argc, argv);
    CapdeckTest::setApplicationNames();
    QCoreApplication app(argc, argv);
    TestKORFrameCompositing tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_korframe_compositing.moc"
