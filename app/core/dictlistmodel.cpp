#include "core/dictlistmodel.h"

namespace VeveraduZedu {

DictListModel::DictListModel(BaseController *controller, QObject *parent)
    : QAbstractListModel(parent)
    , BaseModel(controller)
{
}

DictListModel::~DictListModel() = default;

bool DictListModel::setModelData(QList<QVariantMap> *list)
{
    if (!list || list == m_rows)
        return false;
    beginResetModel();
    m_rows = list;
    endResetModel();
    return true;
}

void DictListModel::setRoleNames(const QList<QByteArray> &names)
{
    roleNameList = names;
}

void DictListModel::reset(QList<QVariantMap> *)
{
    beginResetModel();
    endResetModel();
}

void DictListModel::clear()
{
    if (!m_rows || m_rows->isEmpty())
        return;
    // Views keep row counts and persistent indexes; emptying the rows behind
    // their back would leave them pointing at rows that no longer exist.
    beginResetModel();
    m_rows->clear();
    endResetModel();
}

void DictListModel::insert(int row, const QVariantMap &item)
{
    if (row < 0)
        return;
    row = qMin(row, int(m_rows->size()));
    beginInsertRows(QModelIndex(), row, row);
    m_rows->insert(row, item);
    endInsertRows();
}

void DictListModel::append(const QVariantMap &item)
{
    insert(rowCount(), item);
}

void DictListModel::inserts(int row, QList<QVariantMap> *items)
{
    if (row < 0 || row > m_rows->size() || !items || items->isEmpty() || items == m_rows)
        return;
    beginInsertRows(QModelIndex(), row, row + int(items->size()) - 1);
    if (m_rows->isEmpty()) {
        m_rows = items;
    } else {
        for (int i = 0; i < items->size(); ++i)
            m_rows->insert(row + i, items->at(i));
    }
    endInsertRows();
}

void DictListModel::appends(QList<QVariantMap> *items)
{
    inserts(rowCount(), items);
}

void DictListModel::remove(int row)
{
    if (!rowInRange(row))
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows->removeAt(row);
    endRemoveRows();
}

QVariant DictListModel::get(int row, const QByteArray &role) const
{
    if (!rowInRange(row))
        return QVariant();
    const QVariantMap &item = m_rows->at(row);
    if (role.isEmpty() && roleOf(role) < 0)
        return item;
    const auto it = item.constFind(QString::fromUtf8(role));
    return it == item.constEnd() ? QVariant() : it.value();
}

bool DictListModel::set(int row, const QVariant &value, const QByteArray &role)
{
    if (!rowInRange(row))
        return false;
    QVariantMap &item = (*m_rows)[row];
    const int roleNumber = roleOf(role);
    if (roleNumber >= 0) {
        const QString key = QString::fromUtf8(role);
        const auto it = item.constFind(key);
        if (it != item.constEnd() && it.value() == value)
            return true;
        item.insert(key, value);
        const QModelIndex at = index(row);
        emit dataChanged(at, at, {roleNumber});
        return true;
    }
    if (!role.isEmpty())
        return false;
    const QVariantMap whole = value.toMap();
    if (whole == item)
        return true;
    item = whole;
    const QModelIndex at = index(row);
    emit dataChanged(at, at);
    return true;
}

int DictListModel::rowCount(const QModelIndex &) const
{
    return int(m_rows->size());
}

QVariant DictListModel::data(const QModelIndex &index, int role) const
{
    const int i = role - (Qt::UserRole + 1);
    if (i < 0 || i >= roleNameList.size())
        return QVariant();
    return get(index.row(), roleNameList.at(i));
}

bool DictListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int i = role - (Qt::UserRole + 1);
    if (i < 0 || i >= roleNameList.size())
        return false;
    return set(index.row(), value, roleNameList.at(i));
}

Qt::ItemFlags DictListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return QAbstractListModel::flags(index) | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QHash<int, QByteArray> DictListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < roleNameList.size(); ++i)
        names.insert(Qt::UserRole + 1 + i, roleNameList.at(i));
    return names;
}

int DictListModel::modelType() const
{
    return 0;
}

QVariant DictListModel::data(const QModelIndex &index, const QString &role) const
{
    return get(index.row(), role.toUtf8());
}

bool DictListModel::setData(const QModelIndex &index, const QVariant &value, const QString &role)
{
    return set(index.row(), value, role.toUtf8());
}

QVariantMap DictListModel::itemData(const QModelIndex &index)
{
    if (!isOwnRow(index))
        return QVariantMap();
    return m_rows->at(index.row());
}

bool DictListModel::setItemData(const QModelIndex &index, const QVariantMap &item)
{
    if (!isOwnRow(index))
        return false;
    QVariantMap &stored = (*m_rows)[index.row()];
    if (stored == item)
        return true;
    stored = item;
    // Views showing the row must hear of it like any other edit.
    emit dataChanged(index, index);
    return true;
}

int DictListModel::roleOf(const QByteArray &name) const
{
    const int i = roleNameList.indexOf(name);
    return i < 0 ? -1 : Qt::UserRole + 1 + i;
}

bool DictListModel::rowInRange(int row) const
{
    return row >= 0 && row < m_rows->size();
}

// As checkIndex(IndexIsValid), without its warning: callers may pass any
// index and are simply answered with nothing.
bool DictListModel::isOwnRow(const QModelIndex &index) const
{
    return index.isValid() && index.model() == this && index.column() == 0 && rowInRange(index.row());
}

} // namespace VeveraduZedu
