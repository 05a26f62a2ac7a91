#pragma once
// A list model whose rows are string-keyed maps and whose roles are named:
// role number Qt::UserRole + 1 + i carries the key roleNameList[i] of each
// row's map.
//
// The model shows its own row list until setModelData (or inserts into an
// empty model) hands it a list that stays the caller's: the caller must keep
// that list alive while the model shows it and must change it only through
// the model, or reset the model afterwards.
//
// GUI thread only, like every Qt item model.

#include "core/basemodel.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace VeveraduZedu {

class DictListModel : public QAbstractListModel, public BaseModel
{
    Q_OBJECT

public:
    explicit DictListModel(BaseController *controller = nullptr, QObject *parent = nullptr);
    ~DictListModel() override;

    // Shows `list` instead of the current rows (a model reset). False, and no
    // reset, for null or the list already shown.
    bool setModelData(QList<QVariantMap> *list);
    // No reset: set the names before the model is shown, or reset afterwards.
    void setRoleNames(const QList<QByteArray> &names);
    // Announces a reset of whatever the current list holds now; the argument
    // is not used.
    void reset(QList<QVariantMap> *list = nullptr);
    void clear();

    // A row past the end appends; a negative row does nothing.
    void insert(int row, const QVariantMap &item);
    void append(const QVariantMap &item);
    // Copies the maps in at `row` (0 to count). Into an empty model the list
    // itself becomes the current list, kept by its caller as with
    // setModelData.
    void inserts(int row, QList<QVariantMap> *items);
    void appends(QList<QVariantMap> *items);
    void remove(int row);

    // The value of key `role` in the row's map; an empty `role` that is no
    // role name gives the whole map. Invalid for a row out of range or a
    // missing key.
    QVariant get(int row, const QByteArray &role) const;
    // Stores under a role name, or replaces the whole map (the value taken as
    // a map) for an empty role, and emits dataChanged only when the value
    // differs. False when nothing could be stored (row out of range, or a
    // non-empty role that is no role name); true when stored or already equal.
    bool set(int row, const QVariant &value, const QByteArray &role);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // Roles without a name (display, decoration and the rest) give nothing.
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    virtual int modelType() const;
    QVariant data(const QModelIndex &index, const QString &role) const;
    bool setData(const QModelIndex &index, const QVariant &value, const QString &role);
    // The whole row map; empty for an index that is not a valid index of this
    // model. (Not const: QAbstractItemModel's const itemData answers a map by
    // role number and keeps working through a base pointer.)
    QVariantMap itemData(const QModelIndex &index);
    // Replaces the row's map. False for an index that is not a valid index of
    // this model.
    bool setItemData(const QModelIndex &index, const QVariantMap &item);

protected:
    // Subclasses fill the names directly in their constructors, then hand
    // their rows to setModelData.
    QList<QByteArray> roleNameList;

private:
    int roleOf(const QByteArray &name) const;
    bool rowInRange(int row) const;
    bool isOwnRow(const QModelIndex &index) const;

    QList<QVariantMap> m_ownRows;
    QList<QVariantMap> *m_rows = &m_ownRows;
};

} // namespace VeveraduZedu
