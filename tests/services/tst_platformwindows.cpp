// Other applications' windows on a private X display: test windows made
// through a connection of the test's own, with and without a (simulated)
// EWMH window manager.

#include "testmain.h"

#include "services/korsystem.h"
#include "services/platformlayer.h"
#include "services/platformwindows.h"

#include <QWidget>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

class X
{
public:
    X()
    {
        int screen = 0;
        c = xcb_connect(nullptr, &screen);
        if (xcb_connection_has_error(c))
            return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < screen; ++i)
            xcb_screen_next(&it);
        root = it.data->root;
    }
    ~X() { xcb_disconnect(c); }

    bool ok() const { return root != XCB_WINDOW_NONE; }

    xcb_atom_t atom(const char *name)
    {
        auto *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
        free(r);
        return a;
    }

    xcb_window_t create(const QRect &g, xcb_window_t parent = XCB_WINDOW_NONE, bool overrideRedirect = false)
    {
        const xcb_window_t w = xcb_generate_id(c);
        const uint32_t values[] = {overrideRedirect ? 1u : 0u};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, parent ? parent : root, int16_t(g.x()), int16_t(g.y()),
                          uint16_t(g.width()), uint16_t(g.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, values);
        return w;
    }
    void map(xcb_window_t w) { xcb_map_window(c, w); }
    void unmap(xcb_window_t w) { xcb_unmap_window(c, w); }
    void destroy(xcb_window_t w) { xcb_destroy_window(c, w); }

    void set(xcb_window_t w, const char *property, xcb_atom_t type, uint8_t format, const void *data, uint32_t n)
    {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(property), type, format, n, data);
    }
    void setWindows(xcb_window_t w, const char *property, const QList<xcb_window_t> &ids)
    {
        set(w, property, XCB_ATOM_WINDOW, 32, ids.constData(), uint32_t(ids.size()));
    }
    void setNetName(xcb_window_t w, const QString &title)
    {
        const QByteArray utf8 = title.toUtf8();
        set(w, "_NET_WM_NAME", atom("UTF8_STRING"), 8, utf8.constData(), uint32_t(utf8.size()));
    }
    void setWmName(xcb_window_t w, const QByteArray &latin1)
    {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            uint32_t(latin1.size()), latin1.constData());
    }
    void setWmState(xcb_window_t w, uint32_t state)
    {
        const uint32_t data[] = {state, XCB_WINDOW_NONE};
        set(w, "WM_STATE", atom("WM_STATE"), 32, data, 2);
    }
    void remove(xcb_window_t w, const char *property) { xcb_delete_property(c, w, atom(property)); }

    // Every request so far has been handled by the server once this returns.
    void sync()
    {
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }

    int inputRectangles(xcb_window_t w)
    {
        auto *r = xcb_shape_get_rectangles_reply(c, xcb_shape_get_rectangles(c, w, XCB_SHAPE_SK_INPUT), nullptr);
        const int n = r ? int(r->rectangles_len) : -1;
        free(r);
        return n;
    }

    xcb_connection_t *c = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
};

constexpr uint32_t kNormalState = 1;
constexpr uint32_t kIconicState = 3;

QList<int> hwnds(const QList<QVariantMap> &list)
{
    QList<int> ids;
    for (const QVariantMap &m : list)
        ids.append(m.value(QStringLiteral("hwnd")).toInt());
    return ids;
}

} // namespace

class TestPlatformWindows : public QObject
{
    Q_OBJECT

private:
    X x;

    void removeWindowManager()
    {
        for (const char *p : {"_NET_SUPPORTING_WM_CHECK", "_NET_CLIENT_LIST", "_NET_CLIENT_LIST_STACKING"})
            x.remove(x.root, p);
        x.sync();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(x.ok(), "no X display");
    }

    void cleanup()
    {
        removeWindowManager();
    }

    void withoutWindowManager()
    {
        const xcb_window_t a = x.create(QRect(10, 20, 200, 100));
        const xcb_window_t b = x.create(QRect(50, 60, 120, 80));
        const xcb_window_t hidden = x.create(QRect(0, 0, 50, 50));
        const xcb_window_t menu = x.create(QRect(0, 0, 50, 50), XCB_WINDOW_NONE, true);
        x.setNetName(a, QStringLiteral("Alpha 窗口 \"q\" \\ end"));
        x.setWmName(b, QByteArray("Beta \xe9"));
        x.setNetName(hidden, QStringLiteral("Hidden"));
        x.setNetName(menu, QStringLiteral("Menu"));
        x.map(a);
        x.map(b);
        x.map(menu);
        x.sync();

        const QList<PlatformWindows::WindowId> clients = PlatformWindows::clientWindows();
        QVERIFY(clients.contains(a));
        QVERIFY(clients.contains(b));
        QVERIFY(!clients.contains(hidden));
        QVERIFY(!clients.contains(menu));
        QVERIFY2(clients.indexOf(b) < clients.indexOf(a), "b lies above a: front-most first");

        QCOMPARE(PlatformWindows::title(a), QStringLiteral("Alpha 窗口 \"q\" \\ end"));
        QCOMPARE(PlatformWindows::title(b), QStringLiteral("Beta é"));

        const QMap<QString, QVariantMap> windows = KOR::EnumWindow();
        QCOMPARE(windows.value(QStringLiteral("Alpha 窗口 \"q\" \\ end")).value(QStringLiteral("wid")).toInt(), int(a));
        QCOMPARE(windows.value(QStringLiteral("Beta é")).value(QStringLiteral("wid")).toInt(), int(b));
        QVERIFY(!windows.contains(QStringLiteral("Hidden")));
        QCOMPARE(KOR::FindWindowWid(QStringLiteral("Beta é")), int(b));
        QCOMPARE(KOR::FindWindowWid(QStringLiteral("Beta")), 0);

        QList<QVariantMap> list;
        ListAllWindows(&list, 0);
        const QList<int> ids = hwnds(list);
        QVERIFY(ids.contains(int(a)));
        const QVariantMap entry = list.at(ids.indexOf(int(a)));
        QCOMPARE(entry.value(QStringLiteral("geometry")).toList(), (QVariantList{10, 20, 200, 100}));

        for (xcb_window_t w : {a, b, hidden, menu})
            x.destroy(w);
        x.sync();
    }

    void qtWindowIsListedByItsId()
    {
        QWidget widget;
        widget.setWindowTitle(QStringLiteral("capdeck test window"));
        widget.resize(160, 90);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget, 20000));
        const int id = int(widget.winId());
        QTRY_COMPARE_WITH_TIMEOUT(KOR::FindWindowWid(QStringLiteral("capdeck test window")), id, 20000);
        QVERIFY(KOR::isWindowVisible(id));
        QCOMPARE(KOR::getWindowRect(id).size(), widget.size() * widget.devicePixelRatioF());
        widget.hide();
        QTRY_VERIFY_WITH_TIMEOUT(!KOR::isWindowVisible(id), 20000);
    }

    void ewmhClientList()
    {
        const xcb_window_t check = x.create(QRect(-10, -10, 1, 1));
        x.setWindows(check, "_NET_SUPPORTING_WM_CHECK", {check});
        x.setWindows(x.root, "_NET_SUPPORTING_WM_CHECK", {check});
        // A reparenting manager's frame holding client k, and a bare client l.
        const xcb_window_t frame = x.create(QRect(100, 100, 300, 200));
        const xcb_window_t k = x.create(QRect(5, 20, 290, 175), frame);
        const xcb_window_t l = x.create(QRect(400, 10, 100, 100));
        const xcb_window_t stranger = x.create(QRect(0, 0, 30, 30));
        x.setWmState(k, kNormalState);
        x.setWmState(l, kNormalState);
        x.setNetName(k, QStringLiteral("Client K"));
        x.setNetName(l, QStringLiteral("Client L"));
        x.setNetName(stranger, QStringLiteral("Stranger"));
        for (xcb_window_t w : {k, frame, l, stranger})
            x.map(w);
        x.setWindows(x.root, "_NET_CLIENT_LIST", {k, l});
        x.setWindows(x.root, "_NET_CLIENT_LIST_STACKING", {l, k}); // bottom to top
        x.sync();

        QCOMPARE(PlatformWindows::clientWindows(), (QList<PlatformWindows::WindowId>{k, l}));
        QCOMPARE(PlatformWindows::geometry(k), QRect(105, 120, 290, 175));
        QCOMPARE(PlatformWindows::frameGeometry(k), QRect(100, 100, 300, 200));
        QList<QVariantMap> list;
        ListAllWindows(&list, 0);
        QCOMPARE(hwnds(list), (QList<int>{int(k), int(l)}));
        QCOMPARE(list.first().value(QStringLiteral("geometry")).toList(), (QVariantList{100, 100, 300, 200}));
        QVERIFY(!KOR::EnumWindow().contains(QStringLiteral("Stranger")));

        // The children of a window, by their own areas.
        list.clear();
        ListAllWindows(&list, int(frame));
        QCOMPARE(hwnds(list), (QList<int>{int(k)}));
        QCOMPARE(list.first().value(QStringLiteral("geometry")).toList(), (QVariantList{105, 120, 290, 175}));

        // A manager that died leaves its root properties behind: the list then
        // comes from the mapped top-level windows, frames standing for clients.
        x.destroy(check);
        x.sync();
        const QList<PlatformWindows::WindowId> fallback = PlatformWindows::clientWindows();
        QVERIFY(fallback.contains(k));
        QVERIFY(!fallback.contains(frame));
        QVERIFY(fallback.contains(stranger));
        QCOMPARE(fallback.first(), stranger);

        for (xcb_window_t w : {frame, l, stranger})
            x.destroy(w);
        x.sync();
    }

    void visibility()
    {
        const xcb_window_t w = x.create(QRect(30, 40, 64, 48));
        x.setNetName(w, QStringLiteral("Watched"));
        x.sync();
        QVERIFY(PlatformWindows::exists(w));
        QVERIFY(!KOR::isWindowVisible(int(w)));
        QVERIFY(!KOR::isMinimized(int(w)));

        x.map(w);
        x.sync();
        QVERIFY(KOR::isWindowVisible(int(w)));
        QVERIFY(!KOR::isMinimized(int(w)));
        QCOMPARE(KOR::getWindowRect(int(w)), QRect(30, 40, 64, 48));

        // Iconified the ICCCM way: unmapped with WM_STATE Iconic.
        x.unmap(w);
        x.setWmState(w, kIconicState);
        x.sync();
        QVERIFY(KOR::isMinimized(int(w)));
        QVERIFY(!KOR::isWindowVisible(int(w)));

        // Hidden the EWMH way while still mapped.
        x.setWmState(w, kNormalState);
        x.map(w);
        const xcb_atom_t hidden = x.atom("_NET_WM_STATE_HIDDEN");
        x.set(w, "_NET_WM_STATE", XCB_ATOM_ATOM, 32, &hidden, 1);
        x.sync();
        QVERIFY(KOR::isMinimized(int(w)));
        QVERIFY(!KOR::isWindowVisible(int(w)));
        x.remove(w, "_NET_WM_STATE");
        x.sync();
        QVERIFY(KOR::isWindowVisible(int(w)));

        // A child is visible only while its parent is mapped too.
        const xcb_window_t child = x.create(QRect(1, 1, 10, 10), w);
        x.map(child);
        x.sync();
        QVERIFY(KOR::isWindowVisible(int(child)));
        x.unmap(w);
        x.sync();
        QVERIFY(!KOR::isWindowVisible(int(child)));

        x.destroy(w);
        x.sync();
        QVERIFY(!PlatformWindows::exists(w));
        QVERIFY(!KOR::isWindowVisible(int(w)));
        QVERIFY(!KOR::isMinimized(int(w)));
        QVERIFY(KOR::getWindowRect(int(w)).isNull());
        QVERIFY(PlatformWindows::frameGeometry(w).isNull());
        QVERIFY(!KOR::isWindowVisible(0));
        QVERIFY(!KOR::isWindowVisible(-3));
    }

    void icon()
    {
        const xcb_window_t w = x.create(QRect(0, 0, 10, 10));
        // A 1 x 1 red icon, then a 2 x 2 one: the larger one is taken.
        const QList<uint32_t> data = {1, 1, 0xffff0000u, 2, 2, 0xff00ff00u, 0x800000ffu, 0xffffffffu, 0x00000000u};
        x.set(w, "_NET_WM_ICON", XCB_ATOM_CARDINAL, 32, data.constData(), uint32_t(data.size()));
        x.sync();
        const QImage image = PlatformWindows::icon(w);
        QCOMPARE(image.size(), QSize(2, 2));
        QCOMPARE(image.pixel(0, 0), 0xff00ff00u);
        QCOMPARE(image.pixel(1, 0), 0x800000ffu);
        QCOMPARE(KOR::getWindowIcon(int(w)).size(), QSize(2, 2));

        // Sizes that the data does not hold are refused, not read past the end.
        const QList<uint32_t> truncated = {4, 4, 0xffff0000u};
        x.set(w, "_NET_WM_ICON", XCB_ATOM_CARDINAL, 32, truncated.constData(), uint32_t(truncated.size()));
        x.sync();
        QVERIFY(PlatformWindows::icon(w).isNull());
        x.remove(w, "_NET_WM_ICON");
        x.sync();
        QVERIFY(KOR::getWindowIcon(int(w)).isNull());
        x.destroy(w);
        x.sync();
    }

    void inputTransparency()
    {
        const xcb_window_t w = x.create(QRect(0, 0, 40, 40));
        x.map(w);
        x.sync();
        QCOMPARE(x.inputRectangles(w), 1);
        KOR::setTransparentForMouseEvents(int(w), true);
        x.sync();
        QCOMPARE(x.inputRectangles(w), 0);
        KOR::setTransparentForMouseEvents(int(w), false);
        x.sync();
        QCOMPARE(x.inputRectangles(w), 1);
        x.destroy(w);
        x.sync();
    }

    // The window watch of a recording reads these together: every window the
    // enumeration offers must also pass the visibility test.
    void enumeratedWindowsAreVisible()
    {
        QList<xcb_window_t> made;
        for (int i = 0; i < 3; ++i) {
            const xcb_window_t w = x.create(QRect(10 * i, 10 * i, 50, 50));
            x.setNetName(w, QStringLiteral("Window %1").arg(i));
            x.map(w);
            made.append(w);
        }
        x.sync();
        const QMap<QString, QVariantMap> windows = KOR::EnumWindow();
        QVERIFY(windows.size() >= 3);
        for (const QVariantMap &m : windows) {
            const int wid = m.value(QStringLiteral("wid")).toInt();
            QVERIFY2(KOR::isWindowVisible(wid), qPrintable(m.value(QStringLiteral("title")).toString()));
            QVERIFY(!KOR::getWindowRect(wid).isNull());
        }
        for (xcb_window_t w : made)
            x.destroy(w);
        x.sync();
    }
};

CAPDECK_TEST_MAIN(TestPlatformWindows)
#include "tst_platformwindows.moc"
