// The record-mode combo boxes: entries from the map, sub-menus and their
// check marks, the disabled picture, and the real menus clicked: the box's
// press opens the main menu in a nested loop, so the clicks run from a timer
// inside it.
#include "testmain.h"
#include "testpaths.h"

#include "capturearea/recordmodededicatedcombobox.h"
#include "core/globalsignal.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

namespace {
QMap<int, QJsonObject> modes()
{
    const QString dir = "./resources/vovizodi/icon/";
    QMap<int, QJsonObject> map;
    const char *pictures[] = {"icon_fullscreen", "icon_window", "icon_camera"};
    for (int i = 0; i < 3; ++i)
        map.insert(i, QJsonObject{{"name", QString("mode %1").arg(i)},
                                  {"normal", dir + pictures[i] + ".png"},
                                  {"hover", dir + pictures[i] + "_hover.png"},
                                  {"disable", dir + pictures[i] + "_disable.png"}});
    return map;
}

// Presses `box` (its menu runs in a nested loop) and runs `steps` on the open
// menu; whatever the steps leave open is closed afterwards.
void withOpenMenu(StyledRecordModeComboBox &box, const std::function<void(QMenu *)> &steps)
{
    QMenu *menu = box.mainMenu();
    QTimer::singleShot(0, &box, [&] {
        if (QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000))
            steps(menu);
        else
            QTest::qFail("the main menu did not open", __FILE__, __LINE__);
        for (QWidget *popup = QApplication::activePopupWidget(); popup; popup = QApplication::activePopupWidget())
            popup->close();
    });
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(20, 20));
}

// The box at the size the options page gives it, on screen.
bool showBox(QWidget &box)
{
    box.resize(154, 42);
    box.show();
    return QTest::qWaitForWindowExposed(&box);
}

QPoint rowCenter(QMenu *menu, QAction *action) { return menu->actionGeometry(action).center(); }

// Opens the sub-menu of `main` by hovering its row.
QMenu *hoverSubMenu(QMenu *menu, QAction *main)
{
    QTest::mouseMove(menu, rowCenter(menu, main));
    QMenu *sub = main->menu();
    if (!QTest::qWaitFor([sub] { return sub && sub->isVisible(); }, 5000))
        return nullptr;
    return sub;
}

void processDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Pixels of `image` inside `rect` close to `color`.
int pixelsNear(const QImage &image, const QRect &rect, QColor color, int tolerance = 40)
{
    int count = 0;
    const QRect area = rect.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - color.red()) + qAbs(c.green() - color.green()) + qAbs(c.blue() - color.blue()) <=
                tolerance)
                ++count;
        }
    return count;
}

// The rectangle of pixels of `image` close to `color`.
QRect boundsOf(const QImage &image, QColor color)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (pixelsNear(image, QRect(x, y, 1, 1), color, 6))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The check mark's blue (resources/vovizodi/make_menu_pictures.py).
const QColor kCheckBlue(0x0D, 0xA5, 0xEF);
} // namespace

class TestRecordModeComboBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir())); }

    void entriesAndGaps()
    {
        QMap<int, QJsonObject> map = modes();
        map.remove(1);
        map.insert(3, QJsonObject{{"name", "last"}});
        StyledRecordModeComboBox box(&map);
        // Keys 0 .. n-1 are looked up; the missing key 1 gives an empty text.
        QCOMPARE(box.count(), 3);
        QCOMPARE(box.itemText(0), QString("mode 0"));
        QVERIFY(box.itemText(1).isEmpty());
        QCOMPARE(box.itemText(2), QString("mode 2"));
        QCOMPARE(box.mainMenu()->actions().size(), 3);
        QVERIFY(!box.mainAction(0)->icon().isNull());
        QVERIFY(box.mainAction(1)->icon().isNull());
    }

    void disabledPicture()
    {
        QMap<int, QJsonObject> map = modes();
        StyledRecordModeComboBox box(&map);
        box.setCurrentIndex(2);
        const QImage normal = box.iconLabel()->pixmap().toImage();
        QVERIFY(!normal.isNull());
        box.setEnabled(false);
        const QImage disabled = box.iconLabel()->pixmap().toImage();
        QVERIFY(!disabled.isNull());
        QVERIFY(disabled != normal);
        box.setEnabled(true);
        QCOMPARE(box.iconLabel()->pixmap().toImage(), normal);
    }

    void subMenus()
    {
        QMap<int, QJsonObject> map = modes();
        RecordModeDedicatedComboBox box(&map);
        box.append_sub_action(7, "nowhere", {}, false, true);
        for (QAction *a : box.mainMenu()->actions())
            QVERIFY(!a->menu());
        box.append_sub_action(0, "header", QVariantMap{{"index", 0}}, false, false, true, 1);
        box.append_sub_action(0, "a", QVariantMap{{"index", 1}}, true, true);
        box.append_sub_action(0, "b", QVariantMap{{"index", 2}}, false, true);
        box.append_sub_action(0, "c", QVariantMap{{"index", 3}}, false, true);
        QMenu *menu = box.mainAction(0)->menu();
        QVERIFY(menu);
        QCOMPARE(menu->minimumWidth(), 162);
        const QList<QAction *> items = menu->actions();
        QCOMPARE(items.size(), 4);
        QVERIFY(items.at(1)->isChecked());
        QVERIFY(!items.at(0)->isEnabled());

        // Position 3 counts the header too; toggles stay quiet when asked.
        QSignalSpy toggled(items.at(1), &QAction::toggled);
        box.set_sub_action_checked(0, 3, true);
        QVERIFY(!items.at(1)->isChecked());
        QVERIFY(!items.at(2)->isChecked());
        QVERIFY(items.at(3)->isChecked());
        QCOMPARE(toggled.count(), 0);

        box.clear_sub_action(0);
        QVERIFY(!box.mainAction(0)->menu());
        QVERIFY(!box.titleAction());
        box.append_sub_action(0, "again", {}, false, true);
        QVERIFY(box.mainAction(0)->menu());
        QCOMPARE(box.mainAction(0)->menu()->actions().size(), 1);
    }

    void mainEntries()
    {
        QMap<int, QJsonObject> map = modes();
        StyledRecordModeComboBox box(&map);
        QSignalSpy index(&box, qOverload<int>(&QComboBox::currentIndexChanged));
        QSignalSpy main(&box, &StyledRecordModeComboBox::mainMenuClicked);
        box.mainAction(0)->trigger();
        QCOMPARE(index.count(), 0);
        QCOMPARE(main.count(), 1);
        QCOMPARE(main.at(0).at(0).toInt(), 0);
        box.mainAction(2)->trigger();
        QCOMPARE(index.count(), 1);
        QCOMPARE(main.count(), 1);
        box.mainAction(1)->trigger();
        QCOMPARE(index.count(), 2);
        QCOMPARE(main.count(), 2);
        QCOMPARE(main.at(1).at(0).toInt(), 1);
    }

    void subActionOfOtherEntryByClick()
    {
        QMap<int, QJsonObject> map = modes();
        StyledRecordModeComboBox box(&map);
        QVERIFY(showBox(box));
        const QVariantMap dictA{{"type", "camera"}, {"index", 0}};
        const QVariantMap dictB{{"type", "camera"}, {"index", 1}};
        box.append_sub_action(2, "a", dictA, true, true);
        box.append_sub_action(2, "b", dictB, false, true);
        box.append_sub_action(2, "c", QVariantMap{{"type", "camera"}, {"index", 2}}, false, true);
        const QList<QAction *> items = box.mainAction(2)->menu()->actions();
        QSignalSpy toggledA(items.at(0), &QAction::toggled);
        QSignalSpy toggledC(items.at(2), &QAction::toggled);

        QStringList order;
        connect(&box, &StyledRecordModeComboBox::actionClickedBeforeMainIndexChanged, &box,
                [&](const QVariantMap &d) { order << "before " + d.value("index").toString(); });
        connect(&box, qOverload<int>(&QComboBox::currentIndexChanged), &box,
                [&](int i) { order << "index " + QString::number(i); });
        connect(&box, &StyledRecordModeComboBox::actionClicked, &box,
                [&](const QVariantMap &d) { order << "action " + d.value("index").toString(); });
        int aboutToPopUp = 0;
        connect(&box, &StyledRecordModeComboBox::aboutPopupMenu, &box, [&] {
            QVERIFY(!box.mainMenu()->isVisible());
            ++aboutToPopUp;
        });

        withOpenMenu(box, [&](QMenu *menu) {
            QMenu *sub = hoverSubMenu(menu, box.mainAction(2));
            QVERIFY(sub);
            // Opening the sub-menu chooses nothing.
            QCOMPARE(box.currentIndex(), 0);
            QTest::mouseClick(sub, Qt::LeftButton, {}, rowCenter(sub, items.at(1)));
            QTRY_VERIFY(!menu->isVisible());
        });
        QCOMPARE(aboutToPopUp, 1);
        QCOMPARE(order, (QStringList{"before 1", "index 2", "action 1"}));
        QCOMPARE(box.currentIndex(), 2);
        QVERIFY(!items.at(0)->isChecked());
        QVERIFY(items.at(1)->isChecked());
        QVERIFY(!items.at(2)->isChecked());
        QCOMPARE(toggledA.count(), 0);
        QCOMPARE(toggledC.count(), 0);
    }

    void rowPress_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("hasSubMenu");
        QTest::addColumn<QList<int>>("indexChanges");
        QTest::addColumn<QList<int>>("mainClicks");
        QTest::newRow("new entry with sub-menu") << 0 << 2 << true << QList<int>{2} << QList<int>{};
        QTest::newRow("new entry 1 with sub-menu") << 0 << 1 << true << QList<int>{1} << QList<int>{1};
        QTest::newRow("current entry with sub-menu") << 2 << 2 << true << QList<int>{} << QList<int>{2};
        QTest::newRow("entry without sub-menu") << 2 << 0 << false << QList<int>{0} << QList<int>{};
    }

    void rowPress()
    {
        QFETCH(int, current);
        QFETCH(int, row);
        QFETCH(bool, hasSubMenu);
        QFETCH(QList<int>, indexChanges);
        QFETCH(QList<int>, mainClicks);
        QMap<int, QJsonObject> map = modes();
        StyledRecordModeComboBox box(&map);
        QVERIFY(showBox(box));
        box.append_sub_action(1, "area", QVariantMap{{"type", "area"}, {"index", 0}}, false, true);
        box.append_sub_action(2, "camera", QVariantMap{{"type", "camera"}, {"index", 0}}, false, true);
        box.setCurrentIndex(current);
        QSignalSpy index(&box, qOverload<int>(&QComboBox::currentIndexChanged));
        QSignalSpy main(&box, &StyledRecordModeComboBox::mainMenuClicked);
        QSignalSpy rows(box.mainMenu(), &ComboboxMenu::mainMenuClicked);
        QSignalSpy actions(&box, &StyledRecordModeComboBox::actionClicked);

        withOpenMenu(box, [&](QMenu *menu) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, rowCenter(menu, box.mainAction(row)));
            if (hasSubMenu) {
                // Chosen at once; the menu goes a moment later.
                QCOMPARE(rows.count(), 1);
                QCOMPARE(rows.at(0).at(0).toInt(), row);
                QVERIFY(menu->isVisible());
                QCOMPARE(box.currentIndex(), row);
            }
            QTRY_VERIFY(!menu->isVisible());
            // The sub-menu the press opened goes with it.
            if (hasSubMenu)
                QTRY_VERIFY(!box.mainAction(row)->menu()->isVisible());
        });
        QList<int> seenIndexes, seenClicks;
        for (const QList<QVariant> &args : index)
            seenIndexes << args.at(0).toInt();
        for (const QList<QVariant> &args : main)
            seenClicks << args.at(0).toInt();
        QCOMPARE(seenIndexes, indexChanges);
        QCOMPARE(seenClicks, mainClicks);
        QCOMPARE(rows.count(), hasSubMenu ? 1 : 0);
        QCOMPARE(box.currentIndex(), row);
        QCOMPARE(actions.count(), 0);
    }

    // The audio box's settings entry: reported, never shown as the mode.
    void commandEntryKeepsModeInForce_data()
    {
        QTest::addColumn<bool>("listenerPutsBack");
        QTest::newRow("box puts itself back") << false;
        QTest::newRow("listener puts it back") << true;
    }

    void commandEntryKeepsModeInForce()
    {
        QFETCH(bool, listenerPutsBack);
        QMap<int, QJsonObject> map = modes();
        const QString setting = "./resources/vovizodi/icon/setting.png";
        map.insert(3, QJsonObject{{"name", "settings"}, {"normal", setting}, {"command", true}});
        StyledRecordModeComboBox box(&map);
        QVERIFY(showBox(box));
        box.setCurrentIndex(2);
        const QImage inForce = box.iconLabel()->pixmap().toImage();
        QSignalSpy index(&box, qOverload<int>(&QComboBox::currentIndexChanged));
        connect(&box, qOverload<int>(&QComboBox::currentIndexChanged), &box, [&](int i) {
            if (i == 3 && listenerPutsBack)
                box.setCurrentIndex(2);
        });

        withOpenMenu(box, [&](QMenu *menu) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, rowCenter(menu, box.mainAction(3)));
            QTRY_VERIFY(!menu->isVisible());
        });
        QVERIFY(index.count() >= 1);
        QCOMPARE(index.at(0).at(0).toInt(), 3);
        QCOMPARE(index.count(), listenerPutsBack ? 2 : 1);
        QCOMPARE(box.currentIndex(), 2);
        QCOMPARE(box.currentText(), QString("mode 2"));
        QCOMPARE(box.iconLabel()->pixmap().toImage(), inForce);
        // Choosing an ordinary entry afterwards works as before.
        box.mainAction(0)->trigger();
        QCOMPARE(box.currentIndex(), 0);
        QCOMPARE(index.last().at(0).toInt(), 0);
    }

    void menuLooks()
    {
        // A solid square picture shows the size the menu draws icons at.
        const QString square = QDir(CapdeckTest::testDir()).filePath("square.png");
        QImage picture(40, 40, QImage::Format_ARGB32);
        picture.fill(QColor(255, 0, 255));
        QVERIFY(picture.save(square));
        QMap<int, QJsonObject> map = modes();
        map.insert(0, QJsonObject{{"name", "square"}, {"normal", square}});
        StyledRecordModeComboBox box(&map);
        QCOMPARE(box.mainMenu()->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, box.mainMenu()), 26);
        box.mainMenu()->popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(box.mainMenu()));
        const QImage menuShot = box.mainMenu()->grab().toImage();
        box.mainMenu()->hide();
        QCOMPARE(boundsOf(menuShot, QColor(255, 0, 255)).size(), QSize(26, 26));

        for (int i = 0; i < 3; ++i)
            box.append_sub_action(1, QString("size %1").arg(i), QVariantMap{{"index", i}}, i == 0, true);
        QMenu *sub = box.mainAction(1)->menu();
        sub->popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(sub));
        const QList<QAction *> items = sub->actions();
        auto markArea = [sub](QAction *a) {
            const QRect row = sub->actionGeometry(a);
            return QRect(row.left(), row.top(), 30, row.height());
        };
        auto shot = [sub] { return sub->grab().toImage(); };
        sub->setActiveAction(nullptr);
        QImage image = shot();
        QVERIFY(pixelsNear(image, markArea(items.at(0)), kCheckBlue) >= 10);
        QCOMPARE(pixelsNear(image, markArea(items.at(1)), kCheckBlue), 0);
        QCOMPARE(pixelsNear(image, markArea(items.at(2)), kCheckBlue), 0);
        // The checked row under the pointer keeps a (darker) mark.
        sub->setActiveAction(items.at(0));
        image = shot();
        QVERIFY(pixelsNear(image, markArea(items.at(0)), kCheckBlue.darker(125)) >= 10);
        // An unchecked row under the pointer shows no mark, only the edge line.
        sub->setActiveAction(items.at(1));
        image = shot();
        const QRect hovered = markArea(items.at(1));
        QCOMPARE(pixelsNear(image, hovered.adjusted(6, 0, 0, 0), kCheckBlue), 0);
        QCOMPARE(pixelsNear(image, hovered.adjusted(6, 0, 0, 0), kCheckBlue.darker(125)), 0);
        sub->hide();
    }

    void uncheckAndClearMain()
    {
        QMap<int, QJsonObject> map = modes();
        StyledRecordModeComboBox box(&map);
        box.append_sub_action(0, "a", {}, true, true);
        box.append_sub_action(0, "b", {}, true, true);
        box.append_sub_action(0, "plain", {}, false, false);
        const QList<QAction *> items = box.mainAction(0)->menu()->actions();
        QSignalSpy toggled(items.at(0), &QAction::toggled);
        box.unckeck_sub_actions(0, true);
        QVERIFY(!items.at(0)->isChecked());
        QVERIFY(!items.at(1)->isChecked());
        QCOMPARE(toggled.count(), 0);
        items.at(0)->setChecked(true);
        toggled.clear();
        box.unckeck_sub_actions(0, false);
        QCOMPARE(toggled.count(), 1);

        const int topLevels = QApplication::topLevelWidgets().size();
        QPointer<QMenu> sub = box.mainAction(0)->menu();
        box.clear_main_action();
        QVERIFY(box.mainMenu()->actions().isEmpty());
        QVERIFY(!box.mainAction(0));
        processDeferredDeletes();
        QVERIFY(!sub);
        QCOMPARE(QApplication::topLevelWidgets().size(), topLevels - 1);
        // An empty main menu takes nothing more and chooses nothing.
        box.append_sub_action(0, "late", {}, false, true);
        box.on_has_sub_menu_main_action_clicked(0);
        QCOMPARE(box.currentIndex(), 0);
        QCOMPARE(box.count(), 3);
    }

    void badInput()
    {
        QMap<int, QJsonObject> map = modes();
        RecordModeDedicatedComboBox box(&map);
        box.append_sub_action(0, "a", {}, true, true);
        box.append_sub_action(0, "b", {}, false, true);
        QSignalSpy index(&box, qOverload<int>(&QComboBox::currentIndexChanged));
        const QList<QAction *> items = box.mainAction(0)->menu()->actions();
        for (int sub : {-1, 2, 99})
            box.set_sub_action_checked(0, sub, true);
        QVERIFY(items.at(0)->isChecked());
        QVERIFY(!items.at(1)->isChecked());
        box.set_sub_action_checked(7, 0, true);
        box.unckeck_sub_actions(7, true);
        box.clear_sub_action(7);
        box.on_main_menu_action(nullptr);
        box.on_has_sub_menu_main_action_clicked(-1);
        box.on_has_sub_menu_main_action_clicked(3);
        box.on_last_action_clicked();
        emit GlobalSignal::g->lastRecordRectChanged("640x480");
        QVERIFY(items.at(0)->isChecked());
        QCOMPARE(index.count(), 0);
        QCOMPARE(box.currentIndex(), 0);
    }

    // The monitor, camera and device lists are rebuilt at every change and
    // before each opening, sometimes from a sub-action's own signal.
    void rebuiltSubMenusDoNotGrow()
    {
        QMap<int, QJsonObject> map = modes();
        RecordModeDedicatedComboBox box(&map);
        auto rebuild = [&box] {
            box.clear_sub_action(0);
            for (int i = 0; i < 4; ++i)
                box.append_sub_action(0, QString("device %1").arg(i), QVariantMap{{"type", "mic"}, {"index", i}},
                                      i == 0, true);
        };
        connect(&box, &StyledRecordModeComboBox::actionClicked, &box, rebuild);
        rebuild();
        processDeferredDeletes();
        const int descendants = box.findChildren<QObject *>().size();
        const int topLevels = QApplication::topLevelWidgets().size();
        for (int round = 0; round < 50; ++round) {
            if (round % 2)
                rebuild();
            else
                box.mainAction(0)->menu()->actions().at(2)->trigger();
            processDeferredDeletes();
        }
        QCOMPARE(box.findChildren<QObject *>().size(), descendants);
        QCOMPARE(QApplication::topLevelWidgets().size(), topLevels);
        QCOMPARE(box.mainAction(0)->menu()->actions().size(), 4);
        QCOMPARE(box.currentIndex(), 0);

        // The region sub-menu's remembered items go with it.
        box.append_sub_action(1, "title", QVariantMap{{"index", 11}}, false, false, false, 1);
        box.append_sub_action(1, "last", QVariantMap{{"index", 12}}, false, true, false, 2);
        QVERIFY(box.titleAction() && box.lastAction());
        box.clear_sub_action(1);
        QVERIFY(!box.titleAction());
        QVERIFY(!box.lastAction());
        QSignalSpy last(GlobalSignal::g, &GlobalSignal::lastActionClicked);
        emit GlobalSignal::g->lastRecordRectChanged("1280x720");
        box.on_last_action_clicked();
        QCOMPARE(last.count(), 0);
        processDeferredDeletes();
        box.append_sub_action(1, "last", QVariantMap{{"index", 12}}, false, true, false, 2);
        emit GlobalSignal::g->lastRecordRectChanged("1280x720");
        QVERIFY(box.lastAction()->isVisible());
        QCOMPARE(box.lastAction()->text(), QString("1280x720"));
    }
};

CAPDECK_TEST_MAIN(TestRecordModeComboBox)
#include "tst_recordmodecombobox.moc"
