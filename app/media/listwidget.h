#pragma once
// One pane of the file list page: the storage-folder bar (where the pane's
// files are stored, choose another folder, open it in the file manager),
// the list head with its column titles and multi-select controls, and the
// file list view of the pane's media type ("video" or "screenshot"). The
// folder values live in SettingStore and KORInfo; the folder field only
// shows them. GUI thread only.

#include <QString>
#include <QWidget>

class LocalListView;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class ListWidget : public QWidget
{
    Q_OBJECT

public:
    ListWidget(QString type, QWidget *parent = nullptr);

    // Sets the multi-select button to on without its signals, then applies it.
    void setIsMultiSelect(bool on);

    // Opens a folder in the file manager: its "video" subfolder when it has
    // one. A path that is no folder gets the warning "该导出目录不存在!".
    static void openDirectory(QString path);

    QString type() const { return m_type; }
    LocalListView *listView() const { return m_listView; }
    QLabel *folderLabel() const { return m_folderLabel; }
    QLineEdit *folderEdit() const { return m_folderEdit; }
    QToolButton *setFolderButton() const { return m_setFolderButton; }
    QToolButton *openFolderButton() const { return m_openFolderButton; }
    QLabel *nameTitle() const { return m_nameTitle; }
    QLabel *lengthTitle() const { return m_lengthTitle; }
    QLabel *sizeTitle() const { return m_sizeTitle; }
    QLabel *dateTitle() const { return m_dateTitle; }
    QCheckBox *selectAllBox() const { return m_selectAllBox; }
    QPushButton *multiSelectButton() const { return m_multiSelectButton; }

public slots:
    void onIsMultiSelectChanged(bool on);
    void onSelectButtonClicked(bool checked);
    void onSelectCheckBoxClicked(bool checked);
    void onAllSelectedChanged(bool all);
    // The user chooses another storage folder for the pane's files.
    void onSelectPath();
    void onSettingChanged();
    void on_path_line_edit_text_changed();
    // The subtitle viewer's add choice for a row of this pane's view: the
    // view finds the item the viewer was opened for, wherever it is now.
    void onAddSubtitleToVideo(int index);

private:
    void buildFolderBar();
    void buildListHead();
    void showFolder(const QString &folder);
    // The folder chosen by the user, once the checks have passed.
    void applyVideoFolder(const QString &chosen);
    void applyScreenshotFolder(const QString &chosen);

    QString m_type;
    QWidget *m_folderBar = nullptr;
    QLabel *m_folderLabel = nullptr;
    QLineEdit *m_folderEdit = nullptr;
    QToolButton *m_setFolderButton = nullptr;
    QToolButton *m_openFolderButton = nullptr;
    QWidget *m_listHead = nullptr;
    QLabel *m_nameTitle = nullptr;
    QLabel *m_lengthTitle = nullptr;
    QLabel *m_sizeTitle = nullptr;
    QLabel *m_dateTitle = nullptr;
    QCheckBox *m_selectAllBox = nullptr;
    QPushButton *m_multiSelectButton = nullptr;
    LocalListView *m_listView = nullptr;
};
