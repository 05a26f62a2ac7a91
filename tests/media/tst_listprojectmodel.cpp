#include "core/settingstore.h"
#include "media/datacenter.h"
#include "media/listprojectmodel.h"
#include "media/xmlhelper.h"

#include "testmain.h"
#include "testpaths.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
MediaItemPtr record(const QString &id, const QString &name)
{
    return MediaItemPtr::create(MediaItem{{"id", id},
                                          {"path", "/videos/" + name},
                                          {"name", name},
                                          {"length", 65},
                                          {"size", qint64(123)},
                                          {"date", 1700000000},
                                          {"media_type", "video"}});
}

MediaItemList threeRecords()
{
    return {record("{1}", "a.mp4"), record("{2}", "b.mp4"), record("{3}", "c.mp4")};
}

QStringList names(const ListProjectModel &model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result << model.get(row, "name").toString();
    return result;
}
} // namespace

class TstListProjectModel : public QObject
{
    Q_OBJECT

private slots:
    void rolesAndData_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("path") << 257 << QByteArray("path") << QVariant("/videos/a.mp4");
        QTest::newRow("name") << 258 << QByteArray("name") << QVariant("a.mp4");
        QTest::newRow("length") << 259 << QByteArray("length") << QVariant(65);
        QTest::newRow("size") << 260 << QByteArray("size") << QVariant(qint64(123));
        QTest::newRow("date") << 261 << QByteArray("date") << QVariant(1700000000);
        QTest::newRow("id") << 262 << QByteArray("id") << QVariant("{1}");
        QTest::newRow("media_type") << 263 << QByteArray("media_type") << QVariant("video");
        QTest::newRow("isEditing") << 264 << QByteArray("isEditing") << QVariant("false");
        QTest::newRow("has_subtitle, absent") << 265 << QByteArray("has_subtitle") << QVariant();
        QTest::newRow("display role") << int(Qt::DisplayRole) << QByteArray() << QVariant();
        QTest::newRow("unknown role") << 300 << QByteArray() << QVariant();
    }

    void rolesAndData()
    {
        QFETCH(int, role);
        QFETCH(QByteArray, name);
        QFETCH(QVariant, value);
        MediaItemList list = threeRecords();
        ListProjectModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setUploadedDatas(&list);
        QCOMPARE(model.roleNames().value(role), name);
        QCOMPARE(model.roleNames().size(), 9);
        QCOMPARE(model.data(model.index(0), role), value);
        QCOMPARE(model.data(QModelIndex(), role), QVariant());
        QCOMPARE(model.flags(model.index(0)) & (Qt::ItemIsEditable | Qt::ItemIsSelectable),
                 Qt::ItemIsEditable | Qt::ItemIsSelectable);
        QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
    }

    // The model edits the records of the list it shows, nothing else.
    void setDataEditsTheSharedRecord()
    {
        MediaItemList list = threeRecords();
        const MediaItemPtr second = list.at(1);
        ListProjectModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.reset(&list);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        QVERIFY(model.setData(model.index(1), "renamed.mp4", 258));
        QCOMPARE(second->value("name").toString(), QString("renamed.mp4"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
        // The same value again: true, and nothing announced.
        QVERIFY(model.setData(model.index(1), "renamed.mp4", 258));
        QCOMPARE(changed.count(), 1);
        QVERIFY(!model.setData(model.index(1), "x", 300));
        QVERIFY(!model.setData(QModelIndex(), "x", 258));
        QVERIFY(model.setData(model.index(2), true, QString("has_subtitle")));
        QCOMPARE(list.at(2)->value("has_subtitle"), QVariant(true));
        QCOMPARE(changed.count(), 2);
        // Names that are no role, and rows out of range, change nothing.
        model.set(0, "x", "thumb");
        model.set(3, "x", "name");
        model.set(-1, "x", "name");
        QVERIFY(!list.at(0)->contains("thumb"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(names(model), QStringList({"a.mp4", "renamed.mp4", "c.mp4"}));
    }

    void getAndRefresh()
    {
        MediaItemList list = threeRecords();
        ListProjectModel model;
        model.reset(&list);
        QCOMPARE(model.get(0).toMap(), *list.at(0));
        QCOMPARE(model.get(1, QByteArray()).toMap(), *list.at(1));
        QCOMPARE(model.get(2, "id"), QVariant("{3}"));
        QCOMPARE(model.get(2, "missing"), QVariant());
        QCOMPARE(model.get(-1), QVariant());
        QCOMPARE(model.get(3), QVariant());
        QCOMPARE(model.get(3, "id"), QVariant());
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.refreshData(2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.itemRecord(model.index(2)), list.at(2));
        QVERIFY(model.itemRecord(QModelIndex()).isNull());
    }

    void listChanges()
    {
        MediaItemList list = threeRecords();
        ListProjectModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        model.setUploadedDatas(&list);
        for (const MediaItemPtr &item : list)
            QCOMPARE(item->value("isEditing"), QVariant("false"));
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

        model.append(record("{4}", "d.mp4"));
        QCOMPARE(names(model), QStringList({"a.mp4", "b.mp4", "c.mp4", "d.mp4"}));
        QCOMPARE(list.size(), 4);
        model.insert(5, record("{5}", "e.mp4"));
        model.insert(-1, record("{5}", "e.mp4"));
        QCOMPARE(model.rowCount(), 4);
        model.insert(0, record("{0}", "z.mp4"));
        model.addItem(record("{6}", "f.mp4"));
        QCOMPARE(names(model), QStringList({"z.mp4", "a.mp4", "b.mp4", "c.mp4", "d.mp4", "f.mp4"}));
        QCOMPARE(inserted.count(), 3);

        MediaItemList more{record("{7}", "g.mp4"), record("{8}", "h.mp4")};
        model.inserts(1, &more);
        QCOMPARE(names(model).mid(0, 4), QStringList({"z.mp4", "g.mp4", "h.mp4", "a.mp4"}));
        QCOMPARE(inserted.count(), 4);
        QCOMPARE(inserted.last().at(1).toInt(), 1);
        QCOMPARE(inserted.last().at(2).toInt(), 2);
        MediaItemList none;
        model.appends(&none);
        QCOMPARE(inserted.count(), 4);

        model.remove(model.rowCount());
        model.removeItem(record("{no such id}", "x.mp4"));
        QCOMPARE(removed.count(), 0);
        model.removeItem(record("{2}", "other name"));
        model.remove(0);
        QCOMPARE(removed.count(), 2);
        QCOMPARE(names(model), QStringList({"g.mp4", "h.mp4", "a.mp4", "c.mp4", "d.mp4", "f.mp4"}));
        QCOMPARE(list.size(), 6);

        model.editClicked("{3}");
        QCOMPARE(list.at(3)->value("isEditing"), QVariant("true"));
        QCOMPARE(list.at(0)->value("isEditing"), QVariant("false"));
        model.editClicked(42);
        QCOMPARE(list.at(3)->value("isEditing"), QVariant("false"));

        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.shownList());
        QCOMPARE(model.get(0), QVariant());
        model.append(record("{9}", "i.mp4"));
        QCOMPARE(model.rowCount(), 0);
    }

    // An empty model takes the given list itself.
    void insertsOnAnEmptyModelAdoptsTheList()
    {
        MediaItemList list = threeRecords();
        ListProjectModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.inserts(0, &list);
        QCOMPARE(model.shownList(), &list);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.first().at(2).toInt(), 2);
        model.append(record("{4}", "d.mp4"));
        QCOMPARE(list.size(), 4);

        ListProjectModel quiet;
        quiet.setDateList(&list);
        QCOMPARE(quiet.rowCount(), 4);
        QVERIFY(quiet.setItemRecord(quiet.index(0), record("{x}", "x.mp4")));
        QCOMPARE(list.first()->value("id"), QVariant("{x}"));
        QVERIFY(quiet.setItemRecord(quiet.index(7), record("{y}", "y.mp4")));
        QCOMPARE(list.size(), 4);

        quiet.setRoleNames({"name", "id"});
        QCOMPARE(quiet.roleNames().value(257), QByteArray("name"));
        QCOMPARE(quiet.data(quiet.index(1), 258), QVariant("{2}"));
        QCOMPARE(quiet.data(quiet.index(1), 259), QVariant());
    }

    // Over the library's own list: an edit through the model goes out with
    // the library's next save, and a record removed from the library stays
    // readable for whoever still holds it.
    void showsTheLibraryListItself()
    {
        QTemporaryDir dir(CapdeckTest::testDir() + "/model-XXXXXX");
        QVERIFY(dir.isValid());
        SettingStore::Obj()->setOption("saveRootPath", dir.path());
        DataCenter store;
        store._addRecordVideo({{"path", "a.mp4"}, {"time", 1}}, false);
        store._addRecordVideo({{"path", "b.mp4"}, {"time", 2}}, false);
        ListProjectModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setUploadedDatas(store.videoList());
        QVERIFY(model.setData(model.index(0), "shown name", 258));
        store.save("video");
        XmlHelper reader;
        QVERIFY(reader.readDecryptFile(store.videoListFile(), "item"));
        QCOMPARE(reader.itemDatas().first().value("name").toString(), QString("shown name"));
        QCOMPARE(reader.itemDatas().first().value("isEditing").toString(), QString("false"));

        const MediaItemPtr held = model.itemRecord(model.index(1));
        store.del_item("video", held->value("id").toString(), false, false, true);
        model.reset(store.videoList());
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(held->value("name").toString(), QString("a.mp4"));
    }
};

CAPDECK_TEST_MAIN_CORE(TstListProjectModel)

#include "tst_listprojectmodel.moc"
