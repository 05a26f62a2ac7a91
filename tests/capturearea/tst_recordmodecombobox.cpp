// The record-mode combo boxes: entries from the map, sub-menus and their
// check marks, the disabled picture.
#include "testmain.h"
#include "testpaths.h"

#include "capturearea/recordmodededicatedcombobox.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>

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
};

CAPDECK_TEST_MAIN(TestRecordModeComboBox)
#include "tst_recordmodecombobox.moc"
