#include "media/locallistview.h"

#include "core/globalsignal.h"
#include "media/datacenter.h"
#include "media/editorwidget.h"
#include "media/listdelegate.h"
#include "media/listprojectmodel.h"

#include <QScrollBar>
#include <QToolButton>

LocalListView::LocalListView(QString type, QWidget *parent) : QListView(parent), m_type(std::move(type))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::StrongFocus);
    m_editors.clear();
    setSpacing(3);
    m_isMultiSelect = false;

    m_model = new ListProjectModel({}, this);
    setModel(m_model);
    m_delegate = new ListDelegate(this);
    setItemDelegate(m_delegate);

    connect(m_delegate, &ListDelegate::selectIndex, this, &LocalListView::onSelectIndex);
    connect(m_delegate, &ListDelegate::createdEditorSignal, this, &LocalListView::onCreatedEditor);
    connect(m_delegate, &ListDelegate::checkIndex, this, &LocalListView::onCheckIndex);
    connect(m_delegate, &ListDelegate::collectSelectedIds, this, &LocalListView::onCollectSelectedIds);
    connect(GlobalSignal::g, &GlobalSignal::UpdateRecordVideoListSignal, this, &LocalListView::setUploadedDatas);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

EditorWidget *LocalListView::rowWidget(int row) const
{
    return row >= 0 && row < m_editors.size() ? m_editors.at(row).data() : nullptr;
}

void LocalListView::setUploadedDatas(QString data_type)
{
    if (data_type != m_type)
        return;
    // The reset releases the old row widgets (deferred deletion).
    m_model->setUploadedDatas(DataCenter::Obj()->list(m_type));
    m_editors.clear();
    for (int row = 0; row < m_model->rowCount(); ++row)
        openPersistentEditor(m_model->index(row, 0));
}

void LocalListView::onCreatedEditor(int index, EditorWidget *editor)
{
    editor->setIsMultiSelect(m_isMultiSelect);
    editor->setChecked(false);
    m_editors.insert(qBound(0, index, int(m_editors.size())), editor);
}

void LocalListView::onSelectIndex(int index)
{
    setCurrentIndex(m_model->index(index, 0));
}

void LocalListView::onCheckIndex(int index, bool checked)
{
    const QModelIndex target = m_model->index(index, 0);
    if (!target.isValid())
        return;
    // Exactly this row joins or leaves the selection.
    selectionModel()->select(target, checked ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

void LocalListView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QListView::selectionChanged(selected, deselected);
    for (const QModelIndex &index : deselected.indexes()) {
        if (EditorWidget *editor = rowWidget(index.row()))
            editor->setChecked(false);
    }
    for (const QModelIndex &index : selected.indexes()) {
        if (EditorWidget *editor = rowWidget(index.row()))
            editor->setChecked(true);
    }
    const int count = int(selectedIndexes().size());
    for (const QPointer<EditorWidget> &editor : std::as_const(m_editors)) {
        if (editor)
            editor->setSelectedCount(count);
    }
    emit selectedAllChanged(!m_editors.isEmpty() && count == m_editors.size() && m_isMultiSelect);
}

void LocalListView::setIsMultiSelect(bool on)
{
    if (on == m_isMultiSelect)
        return;
    clearSelection();
    m_isMultiSelect = on;
    setSelectionMode(on ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    for (const QPointer<EditorWidget> &editor : std::as_const(m_editors)) {
        if (!editor)
            continue;
        editor->setChecked(false);
        editor->setIsMultiSelect(on);
    }
}

void LocalListView::uncheck()
{
    clearSelection();
}

QStringList LocalListView::selectedIds() const
{
    QStringList ids;
    for (const QModelIndex &index : selectedIndexes()) {
        if (!index.isValid() || index.row() >= m_editors.size())
            continue;
        const QString id = m_model->get(index.row(), QByteArrayLiteral("id")).toString();
        if (!ids.contains(id))
            ids << id;
    }
    return ids;
}

void LocalListView::onCollectSelectedIds(QStringList *ids)
{
    if (ids)
        *ids = selectedIds();
}

void LocalListView::onDeleteFiles(QString type, bool isDeleteFile)
{
    DataCenter::Obj()->deleteItems(type, selectedIds(), isDeleteFile);
}

void LocalListView::renameEvent(QVariantMap item)
{
    const QVariant id = item.value(QStringLiteral("id"));
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->get(row, QByteArrayLiteral("id")) != id)
            continue;
        const QModelIndex index = m_model->index(row, 0);
        scrollTo(index, QAbstractItemView::EnsureVisible);
        setCurrentIndex(index);
        if (EditorWidget *editor = rowWidget(row))
            editor->renameButton()->click();
        return;
    }
}
