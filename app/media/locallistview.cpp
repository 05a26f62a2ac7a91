#include "media/locallistview.h"

#include "core/globalsignal.h"
#include "media/datacenter.h"
#include "media/editorwidget.h"
#include "media/listdelegate.h"
#include "media/listprojectmodel.h"

#include <QScopedValueRollback>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>

LocalListView::LocalListView(QString type, QWidget *parent) : QListView(parent), m_type(std::move(type))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::StrongFocus);
    m_editors.clear();
    setSpacing(3);
    // Every row has the same size (the model gives the delegate nothing to
    // measure), so the layout measures one instead of each.
    setUniformItemSizes(true);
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
    connect(m_delegate, &ListDelegate::addSubtitleToVideos, this, &LocalListView::onAddSubtitleToVideos);
    connect(m_delegate, &ListDelegate::createSubtitles, this, &LocalListView::onCreateSubtitles);
    connect(m_delegate, &ListDelegate::createSubtitle, this, &LocalListView::onCreateSubtitle);
    connect(m_delegate, &ListDelegate::addSubtitleToVideo, this, &LocalListView::onAddSubtitleToVideo);
}

EditorWidget *LocalListView::rowWidget(int row)
{
    if (row < 0 || row >= m_editors.size())
        return nullptr;
    if (EditorWidget *made = madeRowWidget(row))
        return made;
    return makeRowWidget(row);
}

EditorWidget *LocalListView::madeRowWidget(int row) const
{
    return row >= 0 && row < m_editors.size() ? m_editors.at(row).data() : nullptr;
}

int LocalListView::madeRowWidgetCount() const
{
    return int(std::count_if(m_editors.cbegin(), m_editors.cend(),
                             [](const QPointer<EditorWidget> &editor) { return !editor.isNull(); }));
}

void LocalListView::setUploadedDatas(QString data_type)
{
    if (data_type != m_type)
        return;
    {
        // The reset releases the old row widgets (deferred deletion); no row
        // is made before the slots stand for the new rows.
        const QScopedValueRollback<bool> quiet(m_makingRowWidgets, true);
        m_model->setUploadedDatas(DataCenter::Obj()->list(m_type));
        m_editors.clear();
        m_editors.resize(m_model->rowCount());
    }
    makeRowWidgetsNearView();
}

int LocalListView::firstRowReaching(int y) const
{
    // Rows flow top to bottom, so their rectangles grow with the row.
    int low = 0;
    int high = int(qMin<qsizetype>(m_editors.size(), m_model->rowCount()));
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (visualRect(m_model->index(middle, 0)).bottom() < y)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void LocalListView::makeRowWidgetsNearView()
{
    if (m_makingRowWidgets || m_editors.isEmpty() || !isVisible())
        return;
    const QScopedValueRollback<bool> making(m_makingRowWidgets, true);
    executeDelayedItemsLayout();
    // A page above and below the viewport: scrolling by a page or a wheel
    // step meets rows that are ready.
    const int page = qMax(viewport()->height(), 1);
    const int last = int(qMin<qsizetype>(m_editors.size(), m_model->rowCount())) - 1;
    for (int row = firstRowReaching(-page); row <= last; ++row) {
        if (visualRect(m_model->index(row, 0)).top() > viewport()->height() + page)
            break;
        if (!m_editors.at(row))
            makeRowWidget(row);
    }
}

EditorWidget *LocalListView::makeRowWidget(int row)
{
    const QModelIndex index = m_model->index(row, 0);
    if (!index.isValid() || row >= m_editors.size())
        return nullptr;
    // The delegate's announcement fills the slot (onCreatedEditor); a row
    // whose editor the view already holds only needs its slot back.
    openPersistentEditor(index);
    if (!m_editors.at(row))
        m_editors[row] = qobject_cast<EditorWidget *>(indexWidget(index));
    return m_editors.at(row).data();
}

void LocalListView::updateGeometries()
{
    QListView::updateGeometries();
    makeRowWidgetsNearView();
}

void LocalListView::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    if (dy != 0)
        makeRowWidgetsNearView();
}

void LocalListView::showEvent(QShowEvent *event)
{
    QListView::showEvent(event);
    makeRowWidgetsNearView();
}

bool LocalListView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // The row's own widget, never a passing editor that would close and
    // leave the row bare.
    if (index.isValid() && index.model() == m_model)
        rowWidget(index.row());
    return QListView::edit(index, trigger, event);
}

void LocalListView::onCreatedEditor(int index, EditorWidget *editor)
{
    // A row made late shows the state the row has now.
    editor->setIsMultiSelect(m_isMultiSelect);
    const QModelIndex at = m_model->index(index, 0);
    editor->setChecked(at.isValid() && selectionModel() && selectionModel()->isSelected(at));
    editor->setSelectedCount(int(selectedIndexes().size()));
    if (index >= 0 && index < m_editors.size()) {
        m_editors[index] = editor;
        chainRowWidget(index);
    }
}

namespace {
// The widgets of a row that take the keyboard focus, in the order they were
// made (its own tab order).
QList<QWidget *> focusableChildren(QWidget *row)
{
    QList<QWidget *> children = row->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    children.removeIf([](const QWidget *w) { return w->focusPolicy() == Qt::NoFocus || w->isWindow(); });
    return children;
}
} // namespace

void LocalListView::chainRowWidget(int row)
{
    // A widget is made at the end of the window's focus chain; the Tab key
    // walks the rows in row order however they were reached, so the new
    // row goes after the nearest made row above it, or else before the
    // nearest one below it.
    QWidget *anchor = nullptr;
    for (int above = row - 1; above >= 0 && !anchor; --above) {
        if (!m_editors.at(above))
            continue;
        const QList<QWidget *> children = focusableChildren(m_editors.at(above));
        if (!children.isEmpty())
            anchor = children.last();
        break;
    }
    for (int below = row + 1; below < m_editors.size() && !anchor; ++below) {
        if (!m_editors.at(below))
            continue;
        const QList<QWidget *> children = focusableChildren(m_editors.at(below));
        if (children.isEmpty())
            break;
        QWidget *w = children.first()->previousInFocusChain();
        while (w != children.first() && w->focusPolicy() == Qt::NoFocus)
            w = w->previousInFocusChain();
        if (w != children.first())
            anchor = w;
        break;
    }
    if (!anchor)
        return;
    for (QWidget *child : focusableChildren(m_editors.at(row))) {
        QWidget::setTabOrder(anchor, child);
        anchor = child;
    }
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
    // Only the rows made so far: one made later starts in its row's state.
    for (const QModelIndex &index : deselected.indexes()) {
        if (EditorWidget *editor = madeRowWidget(index.row()))
            editor->setChecked(false);
    }
    for (const QModelIndex &index : selected.indexes()) {
        if (EditorWidget *editor = madeRowWidget(index.row()))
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

int LocalListView::rowOfItem(const QString &id) const
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->get(row, QByteArrayLiteral("id")).toString() == id)
            return row;
    }
    return -1;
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
