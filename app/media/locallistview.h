#pragma once
// The list view of one media list of the library: the recordings ("video")
// or the screenshots ("screenshot"). It shows the library's own list of its
// type through a ListProjectModel and covers every row with a persistent row
// widget (EditorWidget), made by its ListDelegate. It reloads whenever the
// library announces a change of its list, turns the row widgets' requests
// into selection changes, keeps their check boxes in step with the
// selection, deletes the selected items in multi-select mode and puts a new
// recording into rename mode.
//
// Row numbers, positions in the library list and positions of the row
// widgets are the same numbers between two reloads. A row's widget is made
// when the row first comes near the viewport (a page above or below it),
// or when someone asks for it, and kept until the next reload: a list of
// 10,000 items costs what its visible rows cost. A widget made late starts
// in the row's current state (ticked when selected, the view's multi-select
// mode and selected count). GUI thread only.

#include <QItemSelection>
#include <QListView>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class EditorWidget;
class ListDelegate;
class ListProjectModel;

class LocalListView : public QListView
{
    Q_OBJECT

public:
    LocalListView(QString type, QWidget *parent = nullptr);

    void setIsMultiSelect(bool on);
    bool isMultiSelect() const { return m_isMultiSelect; }
    // Clears the selection.
    void uncheck();
    // Finds the item's row by its "id", scrolls it into view, makes it
    // current and opens its name editor; nothing when it is not listed.
    void renameEvent(QVariantMap item);

    QString type() const { return m_type; }
    ListProjectModel *projectModel() const { return m_model; }
    ListDelegate *listDelegate() const { return m_delegate; }
    // The number of rows covered by row widgets, made or not yet made.
    int rowWidgetCount() const { return int(m_editors.size()); }
    // The row widget of that row, made now when the row has none yet; null
    // out of range.
    EditorWidget *rowWidget(int row);
    // The rows whose widgets exist.
    int madeRowWidgetCount() const;
    // The ids of the selected items, in selection order, each once.
    QStringList selectedIds() const;

public slots:
    // Reloads the view when data_type is its own type (exact comparison).
    void setUploadedDatas(QString data_type);
    void onSelectIndex(int index);
    void onCheckIndex(int index, bool checked);
    void onCreatedEditor(int index, EditorWidget *editor);
    // Deletes every selected item through the library, which saves the list
    // and announces the change once (reloading this view).
    void onDeleteFiles(QString type, bool isDeleteFile);

signals:
    // After every selection change: true exactly when multi-select is on and
    // every row is selected.
    void selectedAllChanged(bool value);

protected:
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    // The places where rows can come into view: the layout and the scroll.
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void showEvent(QShowEvent *event) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;

private slots:
    void onCollectSelectedIds(QStringList *ids);

private:
    // Makes the missing row widgets of the rows within a page of the
    // viewport; nothing while the view is hidden (a pane not shown).
    void makeRowWidgetsNearView();
    EditorWidget *makeRowWidget(int row);
    // The row's widget when it has been made; null otherwise.
    EditorWidget *madeRowWidget(int row) const;
    // Puts a newly made row's widgets into the focus chain between those of
    // its neighbours.
    void chainRowWidget(int row);
    // The first row whose bottom edge lies at or below y (viewport
    // coordinates); the row count when there is none.
    int firstRowReaching(int y) const;

    QString m_type;
    ListProjectModel *m_model = nullptr;
    ListDelegate *m_delegate = nullptr;
    // One entry per model row, null until the row's widget is made. Owned by
    // the viewport; a row widget deleted meanwhile reads as null.
    QList<QPointer<EditorWidget>> m_editors;
    bool m_makingRowWidgets = false;
    bool m_isMultiSelect = false;
};
