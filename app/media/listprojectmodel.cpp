#include "media/listprojectmodel.h"

namespace {
const QByteArray kIsEditing("isEditing");
const QString kFalse = QStringLiteral("false");
const QString kTrue = QStringLiteral("true");
} // namespace

ListProjectModel::ListProjectModel(const QList<QVariantMap> &, QObject *parent)
    : QAbstractListModel(parent),
      m_roleNames{"path", "name", "length", "size", "date", "id", "media_type", "isEditing", "has_subtitle"},
      m_list(&m_ownList)
{
}

ListProjectModel::~ListProjectModel() = default;

QByteArray ListProjectModel::roleName(int role) const
{
    return m_roleNames.value(role - FirstRole);
}

int ListProjectModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_list)
        return 0;
    return int(m_list->size());
}

QHash<int, QByteArray> ListProjectModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roleNames.size(); ++i)
        names.insert(FirstRole + i, m_roleNames.at(i));
    return names;
}

Qt::ItemFlags ListProjectModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return QAbstractListModel::flags(index) | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant ListProjectModel::data(const QModelIndex &index, int role) const
{
    const QByteArray name = roleName(role);
    if (!index.isValid() || !inRange(index.row()) || name.isEmpty())
        return QVariant();
    return m_list->at(index.row())->value(QString::fromUtf8(name));
}

bool ListProjectModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const QByteArray name = roleName(role);
    if (!index.isValid() || name.isEmpty())
        return false;
    set(index.row(), value, name);
    return true;
}

bool ListProjectModel::setData(const QModelIndex &index, const QVariant &value, const QString &name)
{
    set(index.row(), value, name.toUtf8());
    return true;
}

void ListProjectModel::set(int row, const QVariant &value, const QByteArray &name)
{
    if (!inRange(row) || !m_roleNames.contains(name))
        return;
    MediaItem &record = *m_list->at(row);
    const QString key = QString::fromUtf8(name);
    if (record.value(key) == value)
        return;
    record.insert(key, value);
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed);
}

QVariant ListProjectModel::get(int row) const
{
    if (!inRange(row))
        return QVariant();
    return QVariant(*m_list->at(row));
}

QVariant ListProjectModel::get(int row, const QByteArray &name) const
{
    if (!inRange(row))
        return QVariant();
    if (name.isEmpty())
        return QVariant(*m_list->at(row));
    return m_list->at(row)->value(QString::fromUtf8(name));
}

void ListProjectModel::refreshData(int row)
{
    if (!inRange(row))
        return;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed);
}

void ListProjectModel::setUploadedDatas(MediaItemList *list)
{
    beginResetModel();
    m_list = list;
    // Within the reset the values are stored directly: the reset already
    // tells every view that all rows changed.
    if (m_list) {
        for (const MediaItemPtr &record : std::as_const(*m_list))
            record->insert(QString::fromUtf8(kIsEditing), kFalse);
    }
    endResetModel();
}

void ListProjectModel::reset(MediaItemList *list)
{
    beginResetModel();
    m_list = list;
    endResetModel();
}

void ListProjectModel::clear()
{
    beginResetModel();
    m_list = nullptr;
    endResetModel();
}

void ListProjectModel::setDateList(MediaItemList *list)
{
    m_list = list;
}

void ListProjectModel::addItem(const MediaItemPtr &record)
{
    if (!m_list || !record)
        return;
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    m_list->append(record);
    endInsertRows();
}

void ListProjectModel::insert(int pos, const MediaItemPtr &record)
{
    if (!m_list || !record || pos < 0 || pos > rowCount())
        return;
    beginInsertRows(QModelIndex(), pos, pos);
    m_list->insert(pos, record);
    endInsertRows();
}

void ListProjectModel::inserts(int pos, MediaItemList *records)
{
    if (!records || records->isEmpty() || pos < 0 || pos > rowCount())
        return;
    if (rowCount() == 0) {
        beginInsertRows(QModelIndex(), 0, int(records->size()) - 1);
        m_list = records;
        endInsertRows();
        return;
    }
    if (records == m_list)
        return; // a list cannot be inserted into itself
    beginInsertRows(QModelIndex(), pos, pos + int(records->size()) - 1);
    for (qsizetype i = 0; i < records->size(); ++i)
        m_list->insert(pos + i, records->at(i));
    endInsertRows();
}

void ListProjectModel::append(const MediaItemPtr &record)
{
    insert(rowCount(), record);
}

void ListProjectModel::appends(MediaItemList *records)
{
    inserts(rowCount(), records);
}

void ListProjectModel::remove(int row)
{
    if (!inRange(row))
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_list->removeAt(row);
    endRemoveRows();
}

void ListProjectModel::removeItem(const MediaItemPtr &record)
{
    if (!m_list || !record)
        return;
    const QVariant id = record->value(QStringLiteral("id"));
    for (int row = 0; row < m_list->size(); ++row) {
        if (m_list->at(row)->value(QStringLiteral("id")) == id) {
            remove(row);
            return;
        }
    }
}

MediaItemPtr ListProjectModel::itemRecord(const QModelIndex &index) const
{
    if (!inRange(index.row()))
        return MediaItemPtr();
    return m_list->at(index.row());
}

bool ListProjectModel::setItemRecord(const QModelIndex &index, const MediaItemPtr &record)
{
    if (inRange(index.row()) && record)
        (*m_list)[index.row()] = record;
    return true;
}

void ListProjectModel::editClicked(const QVariant &id)
{
    if (!m_list)
        return;
    for (int row = 0; row < m_list->size(); ++row)
        set(row, m_list->at(row)->value(QStringLiteral("id")) == id ? kTrue : kFalse, kIsEditing);
}

void ListProjectModel::setRoleNames(const QList<QByteArray> &names)
{
    beginResetModel();
    m_roleNames = names;
    endResetModel();
}
