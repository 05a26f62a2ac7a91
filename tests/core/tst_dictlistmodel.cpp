// The named-role list model of the model-view-controller bases.

#include "testmain.h"

#include "core/dictlistmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringList>

using VeveraduZedu::DictListModel;

namespace {

QVariantMap item(const QString &title, int winId)
{
    return {{QStringLiteral("title"), title}, {QStringLiteral("winId"), winId}};
}

QStringList titles(const DictListModel &model)
{
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i)
        out << model.get(i, "title").toString();
    return out;
}

// A model as a subclass builds one: role names filled directly, then its own
// rows handed over.
class WindowListModel : public DictListModel
{
public:
    WindowListModel()
    {
        roleNameList << "title" << "winId";
        rows = {item("a", 1), item("b", 2)};
        setModelData(&rows);
    }
    QList<QVariantMap> rows;
};

} // namespace

class TestDictListModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt's own model checker watches a sequence of every kind of change.
    void editsKeepTheItemModelContract()
    {
        WindowListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.append(item("c", 3));
        model.insert(0, item("z", 0));
        model.insert(99, item("end", 9));
        QList<QVariantMap> more = {item("m1", 11), item("m2", 12)};
        model.inserts(1, &more);
        model.appends(&more);
        model.remove(0);
        model.set(0, QStringLiteral("renamed"), "title");
        model.set(1, QVariant::fromValue(item("whole", 5)), QByteArray());
        model.setData(model.index(2), 42, Qt::UserRole + 2);
        model.setItemData(model.index(3), item("replaced", 7));
        model.reset();
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QList<QVariantMap> other = {item("x", 1)};
        QVERIFY(model.setModelData(&other));
        model.appends(&more);
        QCOMPARE(titles(model), QStringList({"x", "m1", "m2"}));
    }

    void insertPosition_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("expectedRow"); // -1: nothing inserted
        QTest::newRow("append") << -2 << 2;
        QTest::newRow("past the end") << 5 << 2;
        QTest::newRow("at the end") << 2 << 2;
        QTest::newRow("front") << 0 << 0;
        QTest::newRow("middle") << 1 << 1;
        QTest::newRow("negative") << -1 << -1;
    }

    void insertPosition()
    {
        QFETCH(int, row);
        QFETCH(int, expectedRow);
        WindowListModel model;
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        if (row == -2)
            model.append(item("new", 3));
        else
            model.insert(row, item("new", 3));
        if (expectedRow < 0) {
            QCOMPARE(inserted.count(), 0);
            QCOMPARE(model.rowCount(), 2);
            return;
        }
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), expectedRow);
        QCOMPARE(inserted.at(0).at(2).toInt(), expectedRow);
        QCOMPARE(model.get(expectedRow, "title").toString(), QStringLiteral("new"));
        QCOMPARE(model.rowCount(), 3);
    }

    void insertsAnnounceExactlyTheirRows()
    {
        WindowListModel model;
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QList<QVariantMap> three = {item("c", 3), item("d", 4), item("e", 5)};
        model.appends(&three);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), 2);
        QCOMPARE(inserted.at(0).at(2).toInt(), 4);
        QCOMPARE(titles(model), QStringList({"a", "b", "c", "d", "e"}));
        // Copied: the caller's list is untouched by later edits.
        model.remove(2);
        QCOMPARE(three.size(), 3);

        inserted.clear();
        QList<QVariantMap> two = {item("x", 8), item("y", 9)};
        model.inserts(1, &two);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), 1);
        QCOMPARE(inserted.at(0).at(2).toInt(), 2);
        QCOMPARE(titles(model), QStringList({"a", "x", "y", "b", "d", "e"}));
    }

    void insertsRefusals_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("empty");
        QTest::newRow("negative row") << -1 << false;
        QTest::newRow("past the end") << 3 << false;
        QTest::newRow("empty list") << 0 << true;
    }

    void insertsRefusals()
    {
        QFETCH(int, row);
        QFETCH(bool, empty);
        WindowListModel model;
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QList<QVariantMap> items;
        if (!empty)
            items << item("c", 3);
        model.inserts(row, &items);
        model.inserts(0, nullptr);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(titles(model), QStringList({"a", "b"}));
    }

    // Into an empty model the given list becomes the shown list itself.
    void insertsIntoEmptyModelShowsTheCallersList()
    {
        DictListModel model;
        model.setRoleNames({"title", "winId"});
        QList<QVariantMap> rows = {item("a", 1), item("b", 2)};
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.inserts(0, &rows);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(2).toInt(), 1);
        QVERIFY(model.set(0, QStringLiteral("edited"), "title"));
        QCOMPARE(rows.at(0).value("title").toString(), QStringLiteral("edited"));
        QVERIFY(!model.setModelData(&rows));
    }

    void setModelDataResetsOnlyForANewList()
    {
        WindowListModel model;
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QVERIFY(!model.setModelData(&model.rows));
        QVERIFY(!model.setModelData(nullptr));
        QCOMPARE(resets.count(), 0);
        QList<QVariantMap> other = {item("x", 1)};
        QVERIFY(model.setModelData(&other));
        QCOMPARE(resets.count(), 1);
        QCOMPARE(titles(model), QStringList({"x"}));
        // The former list stays its owner's.
        QCOMPARE(model.rows.size(), 2);
    }

    void clearEmptiesTheShownListAndResets()
    {
        WindowListModel model;
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(model.rows.isEmpty());
        QCOMPARE(resets.count(), 1);
        model.clear();
        QCOMPARE(resets.count(), 1);
    }

    void rolesAndLookups()
    {
        WindowListModel model;
        const QHash<int, QByteArray> names = model.roleNames();
        QCOMPARE(names.size(), 2);
        QCOMPARE(names.value(257), QByteArray("title"));
        QCOMPARE(names.value(258), QByteArray("winId"));

        const QModelIndex first = model.index(0);
        QCOMPARE(model.data(first, 257).toString(), QStringLiteral("a"));
        QCOMPARE(model.data(first, 258).toInt(), 1);
        QCOMPARE(model.data(first, QStringLiteral("winId")).toInt(), 1);
        QVERIFY(!model.data(first, Qt::DisplayRole).isValid());
        QVERIFY(!model.data(first, Qt::DecorationRole).isValid());
        QVERIFY(!model.data(first, 259).isValid());

        QCOMPARE(model.get(1, QByteArray()).toMap(), item("b", 2));
        QVERIFY(!model.get(2, "title").isValid());
        QVERIFY(!model.get(-1, QByteArray()).isValid());
        QVERIFY(!model.get(0, "program").isValid());

        // A key of the map that is no role name is still found by get.
        DictListModel plain;
        QList<QVariantMap> rows = {item("only", 1)};
        plain.setModelData(&rows);
        QCOMPARE(plain.get(0, "title").toString(), QStringLiteral("only"));
        QVERIFY(!plain.data(plain.index(0), Qt::UserRole + 1).isValid());
        QVERIFY(plain.roleNames().isEmpty());
    }

    void setEmitsOnlyOnChange_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("role");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("changed");
        QTest::newRow("equal value") << 0 << QByteArray("title") << QVariant("a") << true << false;
        QTest::newRow("new value") << 0 << QByteArray("title") << QVariant("a2") << true << true;
        QTest::newRow("equal number") << 0 << QByteArray("winId") << QVariant(1) << true << false;
        QTest::newRow("no role name") << 0 << QByteArray("program") << QVariant("p") << false << false;
        QTest::newRow("row out of range") << 2 << QByteArray("title") << QVariant("x") << false << false;
        QTest::newRow("equal whole row") << 1 << QByteArray() << QVariant(item("b", 2)) << true << false;
        QTest::newRow("new whole row") << 1 << QByteArray() << QVariant(item("b", 3)) << true << true;
    }

    void setEmitsOnlyOnChange()
    {
        QFETCH(int, row);
        QFETCH(QByteArray, role);
        QFETCH(QVariant, value);
        QFETCH(bool, accepted);
        QFETCH(bool, changed);
        WindowListModel model;
        const QList<QVariantMap> before = model.rows;
        QSignalSpy dataChanged(&model, &QAbstractItemModel::dataChanged);
        QCOMPARE(model.set(row, value, role), accepted);
        QCOMPARE(dataChanged.count(), changed ? 1 : 0);
        if (changed) {
            QCOMPARE(dataChanged.at(0).at(0).toModelIndex().row(), row);
            QCOMPARE(model.get(row, role), value);
        }
        if (!changed)
            QCOMPARE(model.rows, before);
    }

    void setDataReportsWhetherItStored()
    {
        WindowListModel model;
        QSignalSpy dataChanged(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.setData(model.index(1), 20, Qt::UserRole + 2));
        QCOMPARE(model.rows.at(1).value("winId").toInt(), 20);
        QVERIFY(model.setData(model.index(1), QStringLiteral("bb"), QStringLiteral("title")));
        QCOMPARE(dataChanged.count(), 2);
        QCOMPARE(dataChanged.at(0).at(2).value<QList<int>>(), QList<int>({Qt::UserRole + 2}));
        QVERIFY(!model.setData(model.index(1), QStringLiteral("x"), Qt::EditRole));
        QVERIFY(!model.setData(QModelIndex(), QStringLiteral("x"), Qt::UserRole + 1));
        QCOMPARE(dataChanged.count(), 2);
    }

    void itemDataOfValidIndexesOnly()
    {
        WindowListModel model;
        WindowListModel other;
        QCOMPARE(model.itemData(model.index(1)), item("b", 2));
        QVERIFY(model.itemData(QModelIndex()).isEmpty());
        QVERIFY(model.itemData(other.index(0)).isEmpty());

        QSignalSpy dataChanged(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.setItemData(model.index(0), item("new", 5)));
        QCOMPARE(model.rows.at(0), item("new", 5));
        QCOMPARE(dataChanged.count(), 1);
        QVERIFY(model.setItemData(model.index(0), item("new", 5)));
        QCOMPARE(dataChanged.count(), 1);
        QVERIFY(!model.setItemData(other.index(1), item("foreign", 6)));
        QCOMPARE(model.rows.at(1), item("b", 2));
        QCOMPARE(other.rows.at(1), item("b", 2));
    }

    void removeInRangeOnly()
    {
        WindowListModel model;
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        model.remove(2);
        model.remove(-1);
        QCOMPARE(removed.count(), 0);
        model.remove(0);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(titles(model), QStringList({"b"}));
    }

    void flagsAddSelectableAndEditable()
    {
        WindowListModel model;
        const Qt::ItemFlags f = model.flags(model.index(0));
        QVERIFY(f.testFlag(Qt::ItemIsSelectable));
        QVERIFY(f.testFlag(Qt::ItemIsEditable));
        QVERIFY(f.testFlag(Qt::ItemIsEnabled));
        QCOMPARE(model.flags(QModelIndex()), Qt::ItemFlags(Qt::NoItemFlags));
    }
};

CAPDECK_TEST_MAIN_CORE(TestDictListModel)
#include "tst_dictlistmodel.moc"
