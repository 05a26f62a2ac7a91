#pragma once
// The widget that covers one row of the file list: the file list view opens
// it as a persistent editor on every row (ListDelegate). It shows one library
// item (name, length, size, date) read through the list model's roles, and
// lets the user select or tick the row, rename the item in place, play the
// file with the desktop's default application, reveal it in the file manager
// and delete it after a confirmation. A video row's menu also asks the view
// to create its subtitles or to add them to a copy of the video.
//
// A row widget lives until the next reload of its view, and a reload can come
// at any time, also while one of its dialogs runs (a recording finishing, a
// screenshot hotkey). So the widget keeps the item's id from construction and
// every action finds the library item by that id when it acts: an action
// never reaches another item through a row number that has changed meaning,
// and nothing of a widget that went away during a dialog is touched after it.
//
// GUI thread only.

#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QStyleOptionViewItem>
#include <QVariant>
#include <QWidget>

class ElidedPushButton;
class MyLineEdit;
class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QToolButton;

class EditorWidget : public QWidget
{
    Q_OBJECT

public:
    EditorWidget(const QStyleOptionViewItem &option, const QModelIndex &index, QWidget *parent);
    ~EditorWidget() override;

    void setIsMultiSelect(bool on);
    bool isMultiSelect() const { return m_multiSelect; }
    // Stores the state and sets the check box; the box's click is not emitted.
    void setChecked(bool checked);
    bool isChecked() const { return m_checked; }
    void setSelectedCount(int count);
    int selectedCount() const { return m_selectedCount; }

    // The row's file: its stored path, a bare file name resolved in the
    // folder of its media type (DataCenter::resolvedPath). Empty for an
    // invalid index.
    QString getFilePath() const;
    // Beside the file: its complete base name + ".srt".
    QString getSubtitleFilename() const;
    // Beside the file: "<complete base name>-字幕版.mkv" (translated).
    QString getMkvFilename() const;
    int videoDuration() const { return m_videoDuration; }
    bool canCreateSubtitle() const;
    bool canMegerSubtitleToVideo() const;

    // "n B" up to 1024 bytes, "x.xx KB" up to 1048576, "x.xx MB" above.
    static QString sizeText(qint64 bytes);

    int row() const { return m_index.row(); }
    QString itemId() const { return m_id; }
    QString mediaType() const { return m_mediaType.toString(); }
    bool isAudio() const { return m_isAudio; }
    bool isEditingName() const;

    QCheckBox *checkBox() const { return m_checkBox; }
    MyLineEdit *nameEdit() const { return m_nameEdit; }
    ElidedPushButton *nameButton() const { return m_nameButton; }
    QToolButton *renameButton() const { return m_renameButton; }
    QToolButton *playButton() const { return m_playButton; }
    QToolButton *folderButton() const { return m_folderButton; }
    QToolButton *moreButton() const { return m_moreButton; }
    QLabel *durationLabel() const { return m_durationLabel; }
    QLabel *sizeLabel() const { return m_sizeLabel; }
    QLabel *dateLabel() const { return m_dateLabel; }
    QMenu *menu() const { return m_menu; }

public slots:
    // true opens the name editor; false confirms the typed name.
    void editName(bool state);
    void playFile();
    void openFileDirectory();
    void deleteItem();
    void on_more_button_clicked();
    void onAboutToShowMenu(bool isSingle);
    // The select rule: unless the row is ticked in multi-select mode, the
    // row asks to be selected.
    void sendSelectThis();
    void onCheckBoxCheckChanged(bool checked);
    void onNameLabelClicked();
    void onIsMultiSelectChanged();

signals:
    void selectIndex(int index);
    void checkIndex(int index, bool value);
    void isMultiSelectChanged();
    // Asks the view, synchronously, for the ids of its selected items; a
    // multi-select delete takes them before its confirmation opens.
    void collectSelectedIds(QStringList *ids);
    // The subtitle entries of a video row's menu: the selected rows in
    // multi-select mode, this row otherwise. The view checks what each row
    // can take.
    void addSubtitleToVideos();
    void createSubtitles();
    void addSubtitleToVideo(int index);
    void createSubtitle(int index);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool isValidIndex() const;
    QVariant rowValue(const char *name) const;
    void buildForm();
    void buildMenu();
    void setNameWidth(int width);
    // The editor's look, from the template with the given background colour.
    void applyEditStyle(const QString &colour);

    QModelIndex m_index;
    QStyleOptionViewItem m_option;
    QVariant m_mediaType;
    QVariant m_name;
    QString m_id;
    QString m_storedPath;
    qint64 m_size = 0;
    qint64 m_date = 0;
    bool m_isAudio = false;
    bool m_hasSubtitle = false;
    int m_videoDuration = 0;
    bool m_checked = false;
    bool m_multiSelect = false;
    int m_selectedCount = 0;

    QCheckBox *m_checkBox = nullptr;
    MyLineEdit *m_nameEdit = nullptr;
    ElidedPushButton *m_nameButton = nullptr;
    QToolButton *m_renameButton = nullptr;
    QToolButton *m_playButton = nullptr;
    QToolButton *m_folderButton = nullptr;
    QLabel *m_durationLabel = nullptr;
    QLabel *m_sizeLabel = nullptr;
    QLabel *m_dateLabel = nullptr;
    QToolButton *m_moreButton = nullptr;
    QMenu *m_menu = nullptr;
    QList<QAction *> m_actions;
};
