#pragma once
// The item model behind a file list view: one list of media records shown as
// rows, each record key a named role (257 = "path", 258 = "name", ...). The
// model copies nothing: it shows a list owned by someone else, normally the
// media library's video or screenshot list itself, so an edit through the
// model is an edit of the library's record and goes out with the library's
// next save of that list. Removing a row only takes its pointer out; records
// are shared, so a view still holding one never reaches a freed record.
//
// The shown list must outlive the model or be replaced before it goes; the
// library's lists live until process exit. GUI thread only.

#include "media/datacenter.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QVariant>
#include <QVariantMap>

class ListProjectModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // The list argument is not used: a new model shows its own empty list.
    explicit ListProjectModel(const QList<QVariantMap> &list = {}, QObject *parent = nullptr);
    ~ListProjectModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    // By role name; always true.
    bool setData(const QModelIndex &index, const QVariant &value, const QString &name);
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Stores value under name and announces the row, unless the row or the
    // name is unknown or the record already holds that value.
    void set(int row, const QVariant &value, const QByteArray &name);
    // A copy of the row's record; invalid for a row out of range.
    QVariant get(int row) const;
    // The record's value under name (an empty name: the whole record).
    QVariant get(int row, const QByteArray &name) const;
    void refreshData(int row);

    // Shows list (reset) with every row's "isEditing" set to "false".
    void setUploadedDatas(MediaItemList *list);
    void reset(MediaItemList *list);
    // Shows no list.
    void clear();
    // Shows list without any notification: for a view that resets itself.
    void setDateList(MediaItemList *list);
    void addItem(const MediaItemPtr &record);
    void insert(int pos, const MediaItemPtr &record);
    // On an empty model the given list itself is shown from then on; else
    // its records are inserted at pos.
    void inserts(int pos, MediaItemList *records);
    void append(const MediaItemPtr &record);
    void appends(MediaItemList *records);
    void remove(int row);
    // Removes the first row whose record has the given record's "id".
    void removeItem(const MediaItemPtr &record);
    // The record of the index's row; null for a row out of range.
    MediaItemPtr itemRecord(const QModelIndex &index) const;
    // Puts record in place of the row's own, without notification.
    bool setItemRecord(const QModelIndex &index, const MediaItemPtr &record);
    // "isEditing" becomes "true" for the rows whose "id" equals id, "false"
    // for all others.
    void editClicked(const QVariant &id);
    // Roles are then numbered 257 + position in names.
    void setRoleNames(const QList<QByteArray> &names);

    // The list the rows come from; null after clear().
    MediaItemList *shownList() const { return m_list; }

private:
    static constexpr int FirstRole = Qt::UserRole + 1;
    bool inRange(int row) const { return m_list && row >= 0 && row < m_list->size(); }
    QByteArray roleName(int role) const;

    QList<QByteArray> m_roleNames;
    MediaItemList m_ownList;
    MediaItemList *m_list = nullptr;
};
