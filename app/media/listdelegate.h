#pragma once
// The item delegate of the file list view: it covers every row with a row
// widget (EditorWidget) and relays the widgets' requests to the view.

#include <QStringList>
#include <QStyledItemDelegate>

class EditorWidget;

class ListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ListDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    // Deferred: the widget may be inside one of its own slots or dialogs.
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

signals:
    void selectIndex(int index);
    void checkIndex(int index, bool value);
    void createdEditorSignal(int index, EditorWidget *editor) const;
    void collectSelectedIds(QStringList *ids);
    void addSubtitleToVideos();
    void createSubtitles();
    void addSubtitleToVideo(int index);
    void createSubtitle(int index);

public slots:
    void onSelectIndex(int index);
    void onCheckIndex(int index, bool value);
};
