#include "media/listdelegate.h"

#include "media/editorwidget.h"

#include <QDebug>

namespace {
// The row's display name, for the log.
QString nameOf(const QModelIndex &index)
{
    if (!index.model())
        return QString();
    return index.data(index.model()->roleNames().key(QByteArrayLiteral("name"), -1)).toString();
}
} // namespace

ListDelegate::ListDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

QWidget *ListDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    auto *editor = new EditorWidget(option, index, parent);
    auto *self = const_cast<ListDelegate *>(this);
    connect(editor, &EditorWidget::selectIndex, self, &ListDelegate::onSelectIndex);
    connect(editor, &EditorWidget::checkIndex, self, &ListDelegate::onCheckIndex);
    connect(editor, &EditorWidget::collectSelectedIds, self, &ListDelegate::collectSelectedIds);
    connect(editor, &EditorWidget::addSubtitleToVideos, self, &ListDelegate::addSubtitleToVideos);
    connect(editor, &EditorWidget::createSubtitles, self, &ListDelegate::createSubtitles);
    connect(editor, &EditorWidget::addSubtitleToVideo, self, &ListDelegate::addSubtitleToVideo);
    connect(editor, &EditorWidget::createSubtitle, self, &ListDelegate::createSubtitle);
    emit createdEditorSignal(index.row(), editor);
    qInfo().noquote() << "创建编辑器: " + nameOf(index);
    return editor;
}

void ListDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    qInfo().noquote() << "释放编辑器: " + nameOf(index);
    editor->deleteLater();
}

void ListDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    Q_UNUSED(index)
    editor->setGeometry(option.rect);
}

void ListDelegate::onSelectIndex(int index)
{
    emit selectIndex(index);
}

void ListDelegate::onCheckIndex(int index, bool value)
{
    emit checkIndex(index, value);
}
