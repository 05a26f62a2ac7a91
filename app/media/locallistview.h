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
// mode and selected count).
//
// The view also runs the subtitle work of its rows (locallistview_subtitles.cpp):
// it turns rows into subtitle jobs, has the voice-to-text dialog recognise
// their speech, writes the SRT files beside the videos, and has the
// add-subtitle dialog copy videos with their subtitles into new MKV files,
// which it hands to the library. One run is a chain of modal dialogs, and
// the list may be reloaded while any of them is open (a recording
// finishing), so a job keeps its row's item id and every step after a
// dialog finds the item's row again, or drops the job when the item went.
//
// Files: locallistview.cpp (rows, selection, deleting, renaming),
// locallistview_subtitles.cpp (the subtitle work). GUI thread only.

#include <QItemSelection>
#include <QListView>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "subtitles/voicetotextinfo.h"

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
    // The row of the item with that id; -1 when it is not listed.
    int rowOfItem(const QString &id) const;

    // How many speech results of the last delivery made subtitle lines, and
    // how many SRT files it wrote. Both start at 0 with each run.
    int recognisedCount() const { return m_recognisedCount; }
    int writtenSubtitleCount() const { return m_writtenSubtitleCount; }
    // The row that the subtitle viewer's add choice for `row` means. The
    // viewer was opened for the item then at `row`; a reload since may have
    // moved it, so this is its row now, or -1 when it is no longer listed.
    // A row this view did not send comes back as it is. Forgets the row.
    int takeViewedSubtitleRow(int row);

public slots:
    // Reloads the view when data_type is its own type (exact comparison).
    void setUploadedDatas(QString data_type);
    void onSelectIndex(int index);
    void onCheckIndex(int index, bool checked);
    void onCreatedEditor(int index, EditorWidget *editor);
    // Deletes every selected item through the library, which saves the list
    // and announces the change once (reloading this view).
    void onDeleteFiles(QString type, bool isDeleteFile);

    // Subtitles. Each row is checked for what it can take; rows that cannot
    // are skipped with a log line, a single row with a warning.
    void onCreateSubtitle(int index);
    void onCreateSubtitles();
    // Starts speech recognition for the jobs 10 ms later; nothing to do
    // gives a warning.
    void onCreateSubtitlesByInfos(QList<VoiceToTextInfo> infos);
    void onAddSubtitleToVideo(int index);
    void onAddSubtitleToVideos();
    // The one-time notice, speech recognition first for the jobs whose SRT
    // file is missing (when createSubtitle), then the add-subtitle dialog
    // for the jobs whose files exist; the copies it made go to the library.
    void onAddSubtitleToVideosByInfos(QList<VoiceToTextInfo> infos, bool createSubtitle);
    void onAddSubtitleToVideosByInfosWithCreateSubtitle(QList<VoiceToTextInfo> infos);
    void onAddSubtitleToVideosByInfosNotCreateSubtitle(QList<VoiceToTextInfo> infos);
    // The voice-to-text dialog's results: the SRT files written, then the
    // success tip and the user's next step.
    void onVoiceToTextResult(QList<QVariantMap> result, QList<VoiceToTextInfo> clips);
    // The same without the tip: writes the SRT files of the jobs each result
    // names by source path and counts the results that made subtitle lines.
    void onVoiceToTextResultNoTip(QList<QVariantMap> result, QList<VoiceToTextInfo> clips);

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

    // Runs speech recognition for the jobs, behind the login check; true
    // when a result made subtitle lines (or there was nothing to do).
    bool _createSubtitlesFun(QList<VoiceToTextInfo> infos, bool withTip);
    // The notice before the first add-subtitle run of a set of options.
    void _tipUsingAddSubtitleToVideo();
    // A job of that kind for a row, carrying the row's item id.
    VoiceToTextInfo _jobOfRow(const EditorWidget *editor, int row, int kind) const;
    // The jobs whose items are still listed, each with its item's row now;
    // a job made without an item keeps its row.
    QList<VoiceToTextInfo> _jobsOfListedItems(const QList<VoiceToTextInfo> &jobs, const char *caller) const;

    QString m_type;
    ListProjectModel *m_model = nullptr;
    ListDelegate *m_delegate = nullptr;
    // One entry per model row, null until the row's widget is made. Owned by
    // the viewport; a row widget deleted meanwhile reads as null.
    QList<QPointer<EditorWidget>> m_editors;
    bool m_makingRowWidgets = false;
    bool m_isMultiSelect = false;
    int m_recognisedCount = 0;
    int m_writtenSubtitleCount = 0;
    // The row last sent to the subtitle viewer and the item then at it.
    int m_viewedSubtitleRow = -1;
    QString m_viewedSubtitleItemId;
};
