// A new user's first sessions with the bundle's program, on a display of its
// own (no window manager), driven with real X input as the user drove it:
//
// - the first region picked from the main window's mode box is recorded where
//   it was dragged, not in the screen's centre;
// - a picture overlay keeps its size and its place at the captured area's
//   top-left corner in a region take and in a take of a window picked in the
//   region picker, with the screen's own content around it;
// - after a take stopped or cancelled by its hotkey the main window's preview
//   is live again;
// - overlays deleted from the preview's menu stay deleted at the next start.
//
// The screen content is the test's own: plain coloured windows beside the
// main window, which the files and the preview are read against.

#include "capdeckprocess.h"
#include "testmain.h"
#include "testpaths.h"

#include "core/settingstore.h"
#include "tools/overlayrecord.h"

#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <memory>
#include <signal.h>

using CapdeckTest::CapdeckProcess;

namespace {

constexpr int kWaitMs = 60000;

// Places in the main window (872 x 518, its layout fixed by its form), from
// its top-left corner.
const QPoint kModeBox(215, 203);
const QPoint kRegionEntry(213, 301); // in the mode box's open menu
const QPoint kAddPicture(177, 314);
const QPoint kAddText(262, 315);
const QPoint kRecordPage(71, 95); // the navigation column's first button
// The preview: the captured area scaled to fit, centred.
const QRect kPreview(488, 100, 368, 207);
// The text editor's add button, from the editor's top-left corner.
const QPoint kTextAddButton(192, 190);
// The region frame's size button and the first entry ("choose a region") of
// its menu, from the recorded area's top-left corner.
const QPoint kSizeButton(65, -18);
const QPoint kChooseRegionEntry(99, 17);

// The screen content: left of the main window (which comes up centred at
// x 524), a cyan window from the corner and a yellow one below it.
const QRect kCyanArea(0, 0, 500, 560);
const QRect kYellowArea(40, 600, 420, 300);
// The region the user drags: from inside the cyan window into the main window.
const QRect kDragged(100, 100, 640, 440);
const QSize kPicture(240, 160);

bool isCyan(const QColor &c) { return c.red() < 90 && c.green() > 170 && c.blue() > 170; }
bool isYellow(const QColor &c) { return c.red() > 170 && c.green() > 170 && c.blue() < 90; }
bool isMagenta(const QColor &c) { return c.red() > 170 && c.green() < 90 && c.blue() > 170; }
bool isBlue(const QColor &c) { return c.red() < 90 && c.green() < 90 && c.blue() > 170; }

// The share of points of `area` (a grid of 8-pixel steps) that pass `test`.
double shareOf(const QImage &image, const QRect &area, const std::function<bool(const QColor &)> &test)
{
    int hits = 0, all = 0;
    for (int y = area.top(); y <= area.bottom(); y += 8)
        for (int x = area.left(); x <= area.right(); x += 8, ++all)
            hits += test(image.pixelColor(x, y)) ? 1 : 0;
    return all ? double(hits) / all : 0.0;
}

QString colourAt(const QImage &image, const QPoint &p) { return image.pixelColor(p).name(); }

QImage frameOf(const QString &path, const QString &name)
{
    const QString still = CapdeckTest::testDir() + QLatin1Char('/') + name + QStringLiteral(".png");
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                            QStringLiteral("-y"), QStringLiteral("-ss"), QStringLiteral("1.5"),
                                            QStringLiteral("-i"), path, QStringLiteral("-frames:v"),
                                            QStringLiteral("1"), still});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return QImage();
    return QImage(still).convertToFormat(QImage::Format_RGB32);
}

QImage seen(const QRect &area)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

QString xdotool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

void moveTo(const QPoint &p)
{
    xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
}

// A press, a move in steps and a release: the region picker follows the drag.
void drag(const QPoint &from, const QPoint &to)
{
    moveTo(from);
    QTest::qWait(300);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int i = 1; i <= 20; ++i) {
        moveTo(from + (to - from) * i / 20);
        QTest::qWait(30);
    }
    QTest::qWait(300);
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

QWidget *colouredWindow(const QRect &area, const QColor &colour)
{
    auto *w = new QWidget(nullptr, Qt::FramelessWindowHint);
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setGeometry(area);
    w->show();
    return w;
}

void recolour(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->update();
}

} // namespace

class TestFirstSession : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> cyan;
    std::unique_ptr<QWidget> yellow;
    QString picture;
    QRect window;

    void clickInWindow(const QPoint &at) { CapdeckTest::clickAt(window.topLeft() + at); }

    // "Add picture", the file chooser answered by typing the picture's path.
    bool addPicture(CapdeckProcess &run)
    {
        const qsizetype from = run.log().size();
        clickInWindow(kAddPicture);
        QDeadlineTimer deadline(kWaitMs);
        const QString chooser = QStringLiteral("^(选择图片|Choose a picture)$");
        while (run.findWindow(chooser).isEmpty() && !deadline.hasExpired())
            QTest::qWait(200);
        QTest::qWait(500);
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), picture});
        CapdeckTest::pressKeys(QStringLiteral("Return"));
        while (!run.findWindow(chooser).isEmpty() && !deadline.hasExpired())
            QTest::qWait(200);
        return run.waitForText(QStringLiteral("RovidovidiWindow::addImageOverlay item"), kWaitMs, from);
    }

    // "Add text": typed into the editor, which its add button closes.
    bool addText(CapdeckProcess &run, const QString &text)
    {
        const qsizetype from = run.log().size();
        clickInWindow(kAddText);
        const QString editor = QStringLiteral("^(字体设置|Font settings)$");
        QRect at;
        QDeadlineTimer deadline(kWaitMs);
        while ((at = run.findWindow(editor)).isEmpty() && !deadline.hasExpired())
            QTest::qWait(200);
        QTest::qWait(500);
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
        if (!run.waitForText(QStringLiteral("\"text\":\"%1\"").arg(text), 10000, from))
            return false;
        CapdeckTest::clickAt(at.topLeft() + kTextAddButton);
        while (!run.findWindow(editor).isEmpty() && !deadline.hasExpired())
            QTest::qWait(200);
        return run.findWindow(editor).isEmpty();
    }

    // The mode box's region entry: the picker the first time, the last
    // region afterwards.
    void chooseRegionMode()
    {
        clickInWindow(kModeBox);
        QTest::qWait(1000);
        clickInWindow(kRegionEntry);
        QTest::qWait(1000);
    }

    // The take's file once it is listed; `stop` ends it.
    QString take(CapdeckProcess &run, const std::function<void()> &stop)
    {
        const QString path = run.startTake(2);
        if (path.isEmpty())
            return QString();
        const qsizetype from = run.log().size();
        stop();
        if (!run.waitForText(QStringLiteral("DataCenter::_addRecordVideo"), kWaitMs, from))
            return QString();
        return path;
    }

    // The preview shows the screen as it is now: `colour` where the captured
    // area shows the cyan window.
    bool previewShows(const std::function<bool(const QColor &)> &colour, const QPoint &inPreview, QString *found)
    {
        QDeadlineTimer deadline(10000);
        for (;;) {
            const QImage image = seen(kPreview.translated(window.topLeft()));
            *found = colourAt(image, inPreview);
            if (colour(image.pixelColor(inPreview)))
                return true;
            if (deadline.hasExpired())
                return false;
            QTest::qWait(300);
        }
    }

    // The picture at the file's top-left corner at its own size, and the
    // screen's content right of it and below it.
    void checkPictureAt(const QImage &frame, const QSize &size, const std::function<bool(const QColor &)> &around,
                        const QString &what)
    {
        QCOMPARE(frame.size(), size);
        const QRect inside(6, 6, kPicture.width() - 12, kPicture.height() - 12);
        const QRect right(kPicture.width() + 8, 8, 60, kPicture.height() - 16);
        const QRect below(8, kPicture.height() + 8, kPicture.width() - 16, 60);
        QVERIFY2(shareOf(frame, inside, isMagenta) > 0.95,
                 qPrintable(what + QStringLiteral(": the picture does not fill its own area, %1 at its middle")
                                       .arg(colourAt(frame, inside.center()))));
        QVERIFY2(shareOf(frame, right, around) > 0.9,
                 qPrintable(what + QStringLiteral(": right of the picture %1 instead of the screen")
                                       .arg(colourAt(frame, right.center()))));
        QVERIFY2(shareOf(frame, below, around) > 0.9,
                 qPrintable(what + QStringLiteral(": below the picture %1 instead of the screen")
                                       .arg(colourAt(frame, below.center()))));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(CapdeckProcess::missing().isEmpty(), qPrintable(CapdeckProcess::missing()));
        picture = CapdeckTest::testDir() + QStringLiteral("/overlay.png");
        QImage image(kPicture, QImage::Format_RGB32);
        image.fill(QColor(255, 0, 255));
        QVERIFY(image.save(picture));
        cyan.reset(colouredWindow(kCyanArea, Qt::cyan));
        yellow.reset(colouredWindow(kYellowArea, Qt::yellow));
        QVERIFY(QTest::qWaitForWindowExposed(cyan.get()));
        QVERIFY(QTest::qWaitForWindowExposed(yellow.get()));
    }

    // The first session: a picture added on the whole screen, the first
    // region picked, a text added, a take stopped and one cancelled by their
    // hotkeys, both overlays deleted from the preview's menu.
    void firstSession()
    {
        CapdeckProcess run;
        QVERIFY2(run.start() && !run.waitForMainWindow().isEmpty(), qPrintable(run.log().right(4000)));
        window = run.mainWindow();
        QVERIFY2(window.left() >= kCyanArea.right(), "the main window covers the test's screen content");

        QVERIFY2(addPicture(run), qPrintable(run.log().right(4000)));

        qsizetype from = run.log().size();
        chooseRegionMode();
        drag(kDragged.topLeft(), kDragged.topLeft() + QPoint(kDragged.width(), kDragged.height()));
        QVERIFY2(run.waitForText(QStringLiteral("RedFrame::on_select_finish QRect(100,100 640x440)"), kWaitMs, from),
                 qPrintable(run.log().mid(from)));
        QTest::qWait(1500);

        // Stopped by Ctrl+6. The file starts at the dragged corner (the cyan
        // window), the picture on it at its own size.
        const QString stopped = take(run, [] { CapdeckTest::pressKeys(QStringLiteral("ctrl+6")); });
        QVERIFY2(!stopped.isEmpty(), qPrintable(run.log().right(4000)));
        const QImage frame = frameOf(stopped, QStringLiteral("region"));
        QVERIFY(!frame.isNull());
        checkPictureAt(frame, kDragged.size(), isCyan, QStringLiteral("region take"));
        if (QTest::currentTestFailed())
            return;

        // The preview follows the screen again: the cyan window turned blue.
        const QPoint sample(kPreview.width() / 2, kPreview.height() * 2 / 3);
        QString found;
        QVERIFY2(previewShows(isCyan, sample, &found), qPrintable(QStringLiteral("preview before: ") + found));
        recolour(cyan.get(), Qt::blue);
        QVERIFY2(previewShows(isBlue, sample, &found),
                 qPrintable(QStringLiteral("the preview stayed still after the stop hotkey: ") + found));

        // A text (placed in the middle of the captured area), stored with the
        // picture by the next take's start; that take cancelled by Ctrl+3,
        // after which the preview is live as well.
        QVERIFY2(addText(run, QStringLiteral("WWW")), qPrintable(run.log().right(4000)));
        const QString cancelled = run.startTake(2);
        QVERIFY2(!cancelled.isEmpty(), qPrintable(run.log().right(4000)));
        from = run.log().size();
        CapdeckTest::pressKeys(QStringLiteral("ctrl+3"));
        QVERIFY2(run.waitForText(QStringLiteral("onHotkeyActivated code: Ctrl+3"), kWaitMs, from),
                 qPrintable(run.log().mid(from)));
        QTest::qWait(2000);
        recolour(cyan.get(), Qt::cyan);
        QVERIFY2(previewShows(isCyan, sample, &found),
                 qPrintable(QStringLiteral("the preview stayed still after the cancel hotkey: ") + found));

        // Each overlay picked in the preview (the picture at the area's
        // corner, the text in its middle) and deleted from its menu (the last
        // entry).
        const int previewLeft = (kPreview.width() - kPreview.height() * kDragged.width() / kDragged.height()) / 2;
        const QPoint preview = window.topLeft() + kPreview.topLeft();
        const QPoint overlays[] = {preview + QPoint(previewLeft + 12, 12),
                                   preview + QPoint(kPreview.width() / 2, kPreview.height() / 2)};
        from = run.log().size();
        for (int deleted = 1; deleted <= 2; ++deleted) {
            CapdeckTest::clickAt(overlays[deleted - 1]);
            QTest::qWait(500);
            xdotool({QStringLiteral("click"), QStringLiteral("3")});
            QTest::qWait(800);
            CapdeckTest::pressKeys(QStringLiteral("Up"));
            CapdeckTest::pressKeys(QStringLiteral("Return"));
            QTRY_VERIFY2_WITH_TIMEOUT(run.log().mid(from).count(QLatin1String("RovidovidiWindow::dropOverlay item"))
                                          == deleted,
                                      qPrintable(run.log().mid(from)), 10000);
        }
        for (const char *kind : {" image", " text"})
            QVERIFY2(run.log().mid(from).contains(QRegularExpression(QStringLiteral("dropOverlay item \\d+") + kind)),
                     qPrintable(run.log().mid(from)));
        QVERIFY2(run.signalAndWait(SIGTERM), qPrintable(run.log().right(4000)));
        QCOMPARE(run.process.exitCode(), 0);

        // What the next start re-creates.
        const QString stored = SettingStore::Obj()->getOption(kOverlayOption).toString();
        QVERIFY2(QJsonDocument::fromJson(stored.toUtf8()).array().isEmpty(), qPrintable(stored));
    }

    // The next start: nothing of the deleted overlays; a picture added again
    // and a window picked in the region picker.
    void nextSession()
    {
        CapdeckProcess run;
        QVERIFY2(run.start() && !run.waitForMainWindow().isEmpty(), qPrintable(run.log().right(4000)));
        window = run.mainWindow();
        QVERIFY2(!run.log().contains(QRegularExpression(QStringLiteral("loadTextAndImage re-created [1-9]"))),
                 qPrintable(run.log().right(4000)));

        // The whole screen: the cyan window's corner shows bare.
        const QString whole = take(run, [&run] { CapdeckTest::clickAt(run.recordButton()); });
        QVERIFY2(!whole.isEmpty(), qPrintable(run.log().right(4000)));
        const QImage frame = frameOf(whole, QStringLiteral("whole"));
        QVERIFY(!frame.isNull());
        const QRect corner(0, 0, 300, 200);
        QVERIFY2(shareOf(frame, corner, isCyan) > 0.98,
                 qPrintable(QStringLiteral("a deleted overlay came back: %1 at the corner")
                                .arg(colourAt(frame, QPoint(20, 20)))));

        // The stop showed the file list; back on the record page.
        clickInWindow(kRecordPage);
        QTest::qWait(1000);
        QVERIFY2(addPicture(run), qPrintable(run.log().right(4000)));
        chooseRegionMode();
        const qsizetype from = run.log().size();
        // The last region comes back; its size menu opens the picker, where a
        // window is picked by pointing at it and clicking.
        CapdeckTest::clickAt(kDragged.topLeft() + kSizeButton);
        QTest::qWait(800);
        CapdeckTest::clickAt(kDragged.topLeft() + kChooseRegionEntry);
        QTest::qWait(1500);
        moveTo(kYellowArea.center() + QPoint(-10, -10));
        QTest::qWait(300);
        CapdeckTest::clickAt(kYellowArea.center());
        QVERIFY2(run.waitForText(QStringLiteral("RedFrame::on_select_finish QRect(40,600 420x300)"), kWaitMs, from),
                 qPrintable(run.log().mid(from)));
        QTest::qWait(1500);

        const QString picked = take(run, [&run] { CapdeckTest::clickAt(run.recordButton()); });
        QVERIFY2(!picked.isEmpty(), qPrintable(run.log().right(4000)));
        const QImage windowFrame = frameOf(picked, QStringLiteral("window"));
        QVERIFY(!windowFrame.isNull());
        checkPictureAt(windowFrame, kYellowArea.size(), isYellow, QStringLiteral("window take"));

        QVERIFY2(run.signalAndWait(SIGTERM), qPrintable(run.log().right(4000)));
        QCOMPARE(run.process.exitCode(), 0);
    }
};

CAPDECK_TEST_MAIN(TestFirstSession)
#include "tst_firstsession.moc"
