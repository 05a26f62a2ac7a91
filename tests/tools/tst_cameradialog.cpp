// The webcam window on a display of its own (it stays on top), with frames
// given to it directly: quarter turns and mirroring against a four-colour
// picture, the shape switch, the stored geometry and its fallbacks, the hover
// controls, and its look with and without a compositing manager (xcompmgr
// started and stopped here): blended with one, shaped by a mask without.

#include "testmain.h"
#include "testpaths.h"

#include "core/settingstore.h"
#include "services/platformcompositing.h"
#include "tools/cameradialog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>
#include <QToolButton>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <cstring>

namespace {

const QColor kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255), kYellow(255, 255, 0);

// A 640 x 480 frame: red, green / blue, yellow quadrants.
QVideoFrame quadrantFrame()
{
    QImage image(640, 480, QImage::Format_RGBX8888);
    image.fill(kRed);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (x >= 320 || y >= 240)
                image.setPixelColor(x, y, y < 240 ? kGreen : (x < 320 ? kBlue : kYellow));
    QVideoFrame frame(QVideoFrameFormat(image.size(), QVideoFrameFormat::Format_RGBX8888));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(frame.bits(0) + y * frame.bytesPerLine(0), image.constScanLine(y), size_t(image.width()) * 4);
    frame.unmap();
    return frame;
}

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
}

QString name(const QColor &c) { return QStringLiteral("%1,%2,%3,%4").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha()); }

QRect defaultSquare()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    return QRect(area.right() - 299, area.bottom() - 299, 300, 300);
}

void storeRect(const QString &text) { SettingStore::Obj()->setOption("_camera_dialog_rect", text); }

} // namespace

class TestCameraDialog : public QObject
{
    Q_OBJECT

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

    // The window shown with the picture and its controls hidden.
    static bool showPicture(CameraDialog &dialog)
    {
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            return false;
        dialog.onFrameAvailable(quadrantFrame());
        dialog.onLeaveTimeout();
        return !dialog.currentFrame().isNull();
    }

private slots:
    // The button pictures are read relative to the bundle's Contents.
    void initTestCase() { QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir())); }
    void init() { storeRect(QString()); }

    void cleanupTestCase()
    {
        if (compositor.state() != QProcess::NotRunning) {
            compositor.terminate();
            compositor.waitForFinished(10000);
        }
    }

    // Each quarter turn moves the quadrants one place clockwise, the picture
    // still covers the circle to its edge, and four turns are the start.
    void turnsAndMirror_data()
    {
        QTest::addColumn<int>("turns");
        QTest::addColumn<bool>("mirrored");
        // Top-left, top-right, bottom-right, bottom-left of the window.
        QTest::addColumn<QList<QColor>>("corners");
        QTest::newRow("0") << 0 << false << QList<QColor>{kRed, kGreen, kYellow, kBlue};
        QTest::newRow("90") << 1 << false << QList<QColor>{kBlue, kRed, kGreen, kYellow};
        QTest::newRow("180") << 2 << false << QList<QColor>{kYellow, kBlue, kRed, kGreen};
        QTest::newRow("270") << 3 << false << QList<QColor>{kGreen, kYellow, kBlue, kRed};
        QTest::newRow("360") << 4 << false << QList<QColor>{kRed, kGreen, kYellow, kBlue};
        QTest::newRow("mirrored") << 0 << true << QList<QColor>{kGreen, kRed, kBlue, kYellow};
        QTest::newRow("mirrored 90") << 1 << true << QList<QColor>{kYellow, kGreen, kRed, kBlue};
    }
    void turnsAndMirror()
    {
        QFETCH(int, turns);
        QFETCH(bool, mirrored);
        QFETCH(QList<QColor>, corners);
        CameraDialog dialog;
        QVERIFY(showPicture(dialog));
        QCOMPARE(dialog.size(), QSize(300, 300));
        for (int i = 0; i < turns; ++i)
            dialog.rotateButton()->click();
        QCOMPARE(dialog.rotation(), (turns * 90) % 360);
        if (mirrored)
            dialog.mirrorButton()->click();
        QCOMPARE(dialog.isMirrored(), mirrored);

        const QImage shot = dialog.grab().toImage();
        const QList<QPoint> at{{90, 90}, {210, 90}, {210, 210}, {90, 210}};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(near(shot.pixelColor(at[i]), corners[i]), qPrintable(name(shot.pixelColor(at[i]))));
        // Just inside the circle at its four extremes: picture, not the empty fill.
        for (const QPoint p : {QPoint(149, 6), QPoint(149, 292), QPoint(6, 149), QPoint(292, 149)}) {
            const QColor c = shot.pixelColor(p);
            QVERIFY2(c.alpha() == 255 && (near(c, kRed) || near(c, kGreen) || near(c, kBlue) || near(c, kYellow)),
                     qPrintable(name(c)));
        }
        // Outside the circle nothing is painted.
        QCOMPARE(shot.pixelColor(1, 1).alpha(), 0);
    }

    // The rectangle keeps the whole window; back to the circle it becomes the
    // centred square inside, and resizing keeps a square again.
    void shapes()
    {
        CameraDialog dialog;
        QVERIFY(showPicture(dialog));
        dialog.shapeButton()->click();
        QVERIFY(!dialog.isRound());
        dialog.setGeometry(100, 100, 400, 300);
        QTRY_COMPARE(dialog.geometry(), QRect(100, 100, 400, 300));
        QImage shot = dialog.grab().toImage();
        QVERIFY2(near(shot.pixelColor(4, 4), kRed), qPrintable(name(shot.pixelColor(4, 4))));
        QVERIFY2(near(shot.pixelColor(394, 294), kYellow), qPrintable(name(shot.pixelColor(394, 294))));

        dialog.shapeButton()->click();
        QVERIFY(dialog.isRound());
        QVERIFY(dialog.shapeButton()->isChecked());
        QTRY_COMPARE(dialog.geometry(), QRect(150, 100, 300, 300));
        shot = dialog.grab().toImage();
        QCOMPARE(shot.pixelColor(4, 4).alpha(), 0);
        QVERIFY(near(shot.pixelColor(90, 90), kRed));
    }

    // Hiding keeps the geometry, showing brings it back; nothing stored, a
    // centre on no screen or no size give the default square.
    void storedGeometry_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QRect>("shown");
        QTest::newRow("nothing stored") << QString() << defaultSquare();
        QTest::newRow("stored") << "[100:200 300x300]" << QRect(100, 200, 300, 300);
        QTest::newRow("off every screen") << "[5000:4000 300x300]" << defaultSquare();
        QTest::newRow("centre off the screen") << "[-280:100 300x300]" << defaultSquare();
        QTest::newRow("no size") << "[100:200 0x0]" << defaultSquare();
        QTest::newRow("not a rectangle") << "garbage" << defaultSquare();
    }
    void storedGeometry()
    {
        QFETCH(QString, stored);
        QFETCH(QRect, shown);
        storeRect(stored);
        CameraDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_COMPARE(dialog.geometry(), shown);
    }
    void geometryRoundTrip()
    {
        {
            CameraDialog dialog;
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            dialog.setGeometry(120, 140, 260, 260);
            QTRY_COMPARE(dialog.geometry(), QRect(120, 140, 260, 260));
            dialog.hide();
            QCOMPARE(SettingStore::Obj()->getOption("_camera_dialog_rect").toString(), QString("[120:140 260x260]"));
        }
        // Saved to the options file, not only in memory.
        SettingStore fromFile;
        QCOMPARE(fromFile.getOption("_camera_dialog_rect").toString(), QString("[120:140 260x260]"));
        CameraDialog again;
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QTRY_COMPARE(again.geometry(), QRect(120, 140, 260, 260));
    }

    // The controls show at first, go 500 ms after the cursor left, and stay
    // while it is back over the window.
    void controls()
    {
        CameraDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.controlsVisible());
        QVERIFY(dialog.buttonBar()->isVisible());
        QCOMPARE(dialog.buttonBar()->geometry().topRight(), QPoint(300 - 11 - 1, 10));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.controlsVisible(), 5000);
        QVERIFY(!dialog.buttonBar()->isVisible());

        dialog.onEnterEvent();
        QVERIFY(dialog.controlsVisible());
        dialog.onLeaveEvent();
        dialog.onEnterEvent();
        QTest::qWait(1500);
        QVERIFY(dialog.controlsVisible());
        dialog.onLeaveEvent();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.controlsVisible(), 5000);
    }

    // The close button only asks; the owner decides.
    void closeButtonAsks()
    {
        CameraDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy asked(&dialog, &CameraDialog::closeCamera);
        dialog.closeButton()->click();
        QCOMPARE(asked.count(), 1);
        QVERIFY(dialog.isVisible());
        // Escape does not hide it behind the owner's back.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        // A presented camera has no device: no capture, and hiding keeps the picture.
        dialog.setCamera(SystemCamera{QCameraDevice(), "Kestrel Cam A", "presented:0"});
        QVERIFY(!dialog.hasCamera());
        dialog.onFrameAvailable(quadrantFrame());
        dialog.hide();
        dialog.show();
        QVERIFY(!dialog.currentFrame().isNull());
    }

    // Without a compositor the window is cut to its shape (and to the bar and
    // handles while they show); what lies behind shows at its corners.
    void shapedWithoutCompositor()
    {
        QVERIFY(waitForCompositor(false));
        QWidget behind;
        behind.setStyleSheet("background: white;");
        behind.setGeometry(QGuiApplication::primaryScreen()->geometry());
        behind.show();
        QVERIFY(QTest::qWaitForWindowExposed(&behind));
        CameraDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.isShaped());
        QVERIFY(dialog.mask().contains(QPoint(150, 150)));
        // The bar reaches past the circle at the top right while it shows.
        QVERIFY(dialog.mask().contains(dialog.buttonBar()->geometry().topRight()));
        dialog.onLeaveTimeout();
        QVERIFY(!dialog.mask().contains(QPoint(1, 1)));
        QVERIFY(!dialog.mask().contains(dialog.buttonBar()->geometry().topRight()));
        dialog.shapeButton()->click();
        QVERIFY(dialog.mask().contains(QPoint(2, 2)));
        QVERIFY(!dialog.mask().contains(QPoint(1, 1)));
        dialog.shapeButton()->click();
        QTest::qWait(200);
        const QRect g = dialog.geometry();
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        QVERIFY2(near(screen.pixelColor(g.topLeft() + QPoint(3, 3)), Qt::white),
                 qPrintable(name(screen.pixelColor(g.topLeft() + QPoint(3, 3)))));
    }

    // With a compositor no mask: the empty picture is blended with what lies
    // behind, and the corners are that background.
    void blendedWithCompositor()
    {
        compositor.start(QStringLiteral("xcompmgr"), {});
        if (!compositor.waitForStarted(10000))
            QSKIP("xcompmgr cannot be started");
        QVERIFY(waitForCompositor(true));
        QWidget behind;
        behind.setStyleSheet("background: white;");
        behind.setGeometry(QGuiApplication::primaryScreen()->geometry());
        behind.show();
        QVERIFY(QTest::qWaitForWindowExposed(&behind));
        {
            CameraDialog dialog;
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QVERIFY(!dialog.isShaped());
            QVERIFY(dialog.mask().isEmpty());
            dialog.onLeaveTimeout();
            const QRect g = dialog.geometry();
            auto shown = [&](const QPoint &p) {
                return QGuiApplication::primaryScreen()->grabWindow(0).toImage().pixelColor(g.topLeft() + p);
            };
            QTRY_VERIFY2(near(shown({3, 3}), Qt::white), qPrintable(name(shown({3, 3}))));
            // Black at alpha 76 over white.
            QTRY_VERIFY2(near(shown({150, 150}), QColor(179, 179, 179)), qPrintable(name(shown({150, 150}))));
        }
        compositor.terminate();
        QVERIFY(compositor.waitForFinished(10000));
        QVERIFY(waitForCompositor(false));
        // Asked again at the next show.
        CameraDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.isShaped());
    }
};

CAPDECK_TEST_MAIN(TestCameraDialog)
#include "tst_cameradialog.moc"
