// The region picker on a display of its own, over plain X windows of known
// geometry made by another client: the result of keys, clicks and drags, the
// window hit test, the magnifier's placement and the overlay's pixels with and
// without a compositing manager. Registered at scale 1 and 2; window geometry
// is given in device pixels, the picker answers in logical ones.

#include "capturearea/customprecinctdialog.h"
#include "services/screenhelper.h"
#include "testcompositor.h"
#include "testmain.h"
#include "testxwindows.h"

#include <QCursor>
#include <QScreen>
#include <QSignalSpy>

#include <memory>

namespace {

using Points = QList<QPoint>;

// A mouse event at a global position, also outside every screen (as the
// window system delivers moves while the pointer is grabbed) and at the
// origin (which QTest takes for the widget's centre).
void sendMouse(QWidget *w, QEvent::Type type, QPoint global, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(w->mapFromGlobal(global)), QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void sendMove(QWidget *w, QPoint global, Qt::MouseButtons buttons)
{
    sendMouse(w, QEvent::MouseMove, global, buttons);
}

int channelGap(const QColor &a, const QColor &b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

} // namespace

class TestCustomPrecinctDialog : public QObject
{
    Q_OBJECT

private:
    QRect screen;
    qreal ratio = 1.0;
    std::unique_ptr<CustomPrecinctDialog> picker;

    // Device pixels of the window system to logical ones, as the picker maps.
    QRect logical(const QRect &device) const
    {
        const int l = int(device.left() / ratio), t = int(device.top() / ratio);
        return QRect(l, t, int(device.width() / ratio), int(device.height() / ratio));
    }

    void showPicker(int index = 0)
    {
        picker = std::make_unique<CustomPrecinctDialog>(index, nullptr);
        picker->show(index);
        QVERIFY(QTest::qWaitForWindowExposed(picker.get()));
        picker->on_scan_window_timer();
    }

    // The pixels on screen, in device pixels.
    static QImage screenShot()
    {
        return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    }

private slots:
    void initTestCase()
    {
        screen = ScreenHelper::get_screen_geom(0);
        ratio = ScreenHelper::get_screen_scale(0);
        QVERIFY(CapdeckTest::TestCompositor::waitFor(false));
    }

    void cleanup()
    {
        picker.reset();
    }

    void coversTheDesktopWithoutCursor()
    {
        showPicker(7); // not a screen: the first one
        QCOMPARE(picker->screenIndex(), 0);
        QCOMPARE(picker->geometry(), screen);
        QCOMPARE(picker->cursor().shape(), Qt::BlankCursor);
        QVERIFY(screen.contains(picker->cursorPoint()));
    }

    void escapeGivesWholeScreen()
    {
        showPicker();
        QSignalSpy finished(picker.get(), &CustomPrecinctDialog::selectFinishSignal);
        QTest::keyClick(picker.get(), Qt::Key_Return); // ignored
        QVERIFY(picker->isVisible());
        QTest::keyClick(picker.get(), Qt::Key_Escape);
        QCOMPARE(picker->result(), int(QDialog::Rejected));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toRect(), screen);
        QCOMPARE(finished.at(0).at(1).toInt(), 0);
        QCOMPARE(picker->get_rect(), screen);
    }

    void pointer_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<Points>("moves");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QRect>("expected");
        const int w = screen.width(), h = screen.height();
        QTest::newRow("click") << QPoint(200, 150) << Points{} << "0x0" << screen;
        QTest::newRow("drag") << QPoint(100, 80) << Points{{180, 120}, {300, 230}} << "200x150"
                              << QRect(100, 80, 200, 150);
        QTest::newRow("reversed drag") << QPoint(300, 230) << Points{{100, 80}} << "200x150"
                                       << QRect(100, 80, 200, 150);
        QTest::newRow("zero-width drag") << QPoint(250, 60) << Points{{250, 200}} << "0x0" << QRect(250, 60, 0, 140);
        QTest::newRow("drag past the edge")
            << QPoint(w - 100, h - 60) << Points{{w + 40, h + 70}} << "100x60" << QRect(w - 100, h - 60, 100, 60);
        QTest::newRow("press at the origin") << QPoint(0, 0) << Points{{200, 150}} << "0x0" << screen;
    }

    void pointer()
    {
        QFETCH(QPoint, press);
        QFETCH(Points, moves);
        QFETCH(QString, label);
        QFETCH(QRect, expected);
        showPicker();
        QSignalSpy finished(picker.get(), &CustomPrecinctDialog::selectFinishSignal);
        sendMove(picker.get(), press, Qt::NoButton);
        sendMouse(picker.get(), QEvent::MouseButtonPress, press, Qt::LeftButton);
        QPoint last = press;
        for (const QPoint &p : moves) {
            sendMove(picker.get(), p, Qt::LeftButton);
            last = p;
        }
        QCOMPARE(picker->sizeText(), label);
        sendMouse(picker.get(), QEvent::MouseButtonRelease, last, Qt::NoButton);
        QCOMPARE(picker->result(), int(QDialog::Accepted));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toRect(), expected);
        QCOMPARE(picker->get_rect(), expected);
    }

    void screenFollowsPointer()
    {
        showPicker();
        // Off every screen while hovering: the primary screen is current;
        // nothing is hit there.
        sendMove(picker.get(), screen.bottomRight() + QPoint(50, 50), Qt::NoButton);
        QCOMPARE(picker->screenIndex(), 0);
        QVERIFY(picker->selectionRect().isNull());
        QCOMPARE(picker->cursorPoint(), screen.bottomRight() + QPoint(50, 50));
    }

    void windowsUnderTheCursor()
    {
        CapdeckTest::TestXWindows x;
        QVERIFY(x.isConnected());
        const QRect a(100, 100, 500, 360), childOfA(40, 60, 200, 120), b(400, 300, 400, 300);
        const xcb_window_t wa = x.map(a, QColor(0x40, 0x80, 0xC0));
        x.map(childOfA, QColor(0xC0, 0x40, 0x40), wa);
        x.map(b, QColor(0x40, 0xC0, 0x40));
        showPicker();

        QList<qlonglong> ids;
        for (const QVariantMap &d : picker->windowList())
            ids << d.value(QStringLiteral("hwnd")).toLongLong();
        QVERIFY2(ids.contains(qlonglong(picker->winId())), "the overlay lists itself, front-most, and skips it");

        // The hit follows the pointer on the picker's own timer: awaited, not read at once.
        const auto hover = [&](QPoint device) {
            const QPoint global(int(device.x() / ratio), int(device.y() / ratio));
            QTest::mouseMove(picker.get(), picker->mapFromGlobal(global));
        };
        hover({120, 420});
        QTRY_COMPARE(picker->selectionRect(), logical(a));
        hover({500, 400});
        QTRY_COMPARE(picker->selectionRect(), logical(b)); // b lies above a
        hover({150, 170});
        QTRY_COMPARE(picker->selectionRect(), logical(childOfA.translated(a.topLeft())));
        hover({1000, 700});
        QTRY_COMPARE(picker->selectionRect(), QRect());
        QTRY_COMPARE(picker->sizeText(), QStringLiteral("0x0"));

        QSignalSpy finished(picker.get(), &CustomPrecinctDialog::selectFinishSignal);
        hover({120, 420});
        QTRY_COMPARE(picker->selectionRect(), logical(a));
        QTRY_COMPARE(picker->sizeText(), QStringLiteral("%1x%2").arg(logical(a).width()).arg(logical(a).height()));
        const QPoint at = picker->mapFromGlobal(QPoint(int(120 / ratio), int(420 / ratio)));
        QTest::mouseClick(picker.get(), Qt::LeftButton, {}, at);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toRect(), logical(a));
    }

    // The search over window descriptions as the platform gives them, also
    // malformed ones.
    void windowSearch_data()
    {
        using List = QList<QVariantMap>;
        const auto window = [](int id, const QVariant &geometry, const QVariantList &children = {}) {
            QVariantMap d{{QStringLiteral("hwnd"), id}, {QStringLiteral("geometry"), geometry}};
            if (!children.isEmpty())
                d.insert(QStringLiteral("child"), children);
            return d;
        };
        const QVariantList big{0, 0, 400, 300};
        QTest::addColumn<List>("list");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("empty list") << List{} << QRect();
        QTest::newRow("front-most first")
            << List{window(1, QVariantList{50, 50, 100, 100}), window(2, big)} << QRect(50, 50, 100, 100);
        QTest::newRow("child") << List{window(1, big, {window(3, QVariantList{90, 90, 40, 40})})}
                               << QRect(90, 90, 40, 40);
        QTest::newRow("child elsewhere") << List{window(1, big, {window(3, QVariantList{300, 200, 40, 40})})}
                                         << QRect(0, 0, 400, 300);
        QTest::newRow("three numbers skipped") << List{window(1, QVariantList{0, 0, 400}), window(2, big)}
                                               << QRect(0, 0, 400, 300);
        QTest::newRow("empty area skipped") << List{window(1, QVariantList{0, 0, 0, 300}), window(2, big)}
                                            << QRect(0, 0, 400, 300);
        QTest::newRow("text skipped") << List{window(1, QStringLiteral("0,0,400,300"))} << QRect();
        QTest::newRow("malformed child ignored")
            << List{window(1, big, {window(3, QVariantList{QStringLiteral("x"), 0, 40, 40})})} << QRect(0, 0, 400, 300);
    }

    void windowSearch()
    {
        QFETCH(QList<QVariantMap>, list);
        QFETCH(QRect, expected);
        CustomPrecinctDialog hidden(0, nullptr);
        QCOMPARE(hidden._find_pos_window(list, QPoint(100, 100)), expected);
    }

    void magnifierPlacement_data()
    {
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("above");
        const int w = screen.width(), h = screen.height();
        QTest::newRow("middle") << QPoint(w / 2, h / 2) << false << false;
        QTest::newRow("near the right edge") << QPoint(w - 30, h / 2) << true << false;
        QTest::newRow("near the bottom edge") << QPoint(w / 2, h - 30) << false << true;
        QTest::newRow("bottom-right corner") << QPoint(w - 5, h - 5) << true << true;
    }

    void magnifierPlacement()
    {
        QFETCH(QPoint, cursor);
        QFETCH(bool, left);
        QFETCH(bool, above);
        showPicker();
        // The real pointer goes there too: a late motion or enter event of
        // the mapped overlay carries the real pointer's position, and would
        // otherwise move the magnifier back (seen in loaded parallel runs).
        QCursor::setPos(cursor);
        QTest::mouseMove(picker.get(), picker->mapFromGlobal(cursor));
        const QPoint c = picker->mapFromGlobal(cursor);
        const auto placed = [&] {
            const QRectF r = picker->magnifierRect();
            return (left ? r.right() < c.x() : r.left() > c.x()) && (above ? r.bottom() < c.y() : r.top() > c.y());
        };
        QTRY_VERIFY_WITH_TIMEOUT(placed(), 5000);
        const QRectF m = picker->magnifierRect();
        const QByteArray seen = QStringLiteral("magnifier at %1,%2, cursor at %3,%4")
                                    .arg(m.x()).arg(m.y()).arg(c.x()).arg(c.y()).toUtf8();
        QVERIFY2(left ? m.right() < c.x() : m.left() > c.x(), seen.constData());
        QVERIFY2(above ? m.bottom() < c.y() : m.top() > c.y(), seen.constData());
        QVERIFY(QRectF(picker->rect()).contains(m));
    }

    // The overlay over a known pattern: dimmed outside the dragged area, the
    // desktop itself inside it, never black; with a compositor by
    // translucency, without one over a still of the desktop.
    void pixels_data()
    {
        QTest::addColumn<bool>("compositor");
        QTest::newRow("without compositor") << false;
        QTest::newRow("with compositor") << true;
    }

    void pixels()
    {
        QFETCH(bool, compositor);
        CapdeckTest::TestCompositor xcompmgr;
        if (compositor)
            QVERIFY2(xcompmgr.start(), "xcompmgr did not start");
        CapdeckTest::TestXWindows x;
        const QColor yellow(0xF0, 0xC8, 0x20);
        const QSize device = screen.size() * ratio;
        x.map(QRect(QPoint(0, 0), device), yellow);
        QTest::qWait(200);

        showPicker();
        QCOMPARE(picker->showsStill(), !compositor);
        // Drag from (40, 40) to (300, 220) logical.
        QTest::mouseMove(picker.get(), QPoint(40, 40));
        QTest::mousePress(picker.get(), Qt::LeftButton, {}, QPoint(40, 40));
        sendMove(picker.get(), picker->mapToGlobal(QPoint(300, 220)), Qt::LeftButton);
        picker->repaint();

        const QColor dimmed(yellow.red() * 128 / 255, yellow.green() * 128 / 255, yellow.blue() * 128 / 255);
        const QPoint inside = QPoint(100, 120) * ratio, outside = QPoint(screen.width() - 60, 60) * ratio;
        QColor in, out;
        const auto looksRight = [&] {
            const QImage shot = screenShot();
            in = shot.pixelColor(inside);
            out = shot.pixelColor(outside);
            return channelGap(in, yellow) <= 12 && channelGap(out, dimmed) <= 12;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(looksRight(), qPrintable(QStringLiteral("inside %1 outside %2 (want %3, %4)")
                                                            .arg(in.name(), out.name(), yellow.name(), dimmed.name())),
                                  10000);
        QTest::mouseRelease(picker.get(), Qt::LeftButton, {}, QPoint(300, 220));
        QCOMPARE(picker->get_rect(), QRect(40, 40, 260, 180).translated(screen.topLeft()));
    }
};

CAPDECK_TEST_MAIN(TestCustomPrecinctDialog)
#include "tst_customprecinctdialog.moc"
