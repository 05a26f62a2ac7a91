#include "media/editorwidget.h"

#include "core/info.h"
#include "core/korinfo.h"
#include "main/languagetype.h"
#include "main/vovizodiapp.h"
#include "mainwindow/mylineedit.h"
#include "media/datacenter.h"
#include "media/filelistdialogs.h"
#include "services/screenhelper.h"
#include "widgets/deletefiletipdialog.h"
#include "widgets/elidedpushbutton.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {
const QString kVideo = QStringLiteral("video");
const QString kScreenshot = QStringLiteral("screenshot");

constexpr int kNameWidth = 214;
constexpr int kNameWidthMultiSelect = 201;

// Menu entries by their data.
enum MenuEntry {
    PlayEntry = 0,
    FolderEntry = 1,
    RenameEntry = 2,
    DeleteEntry = 4,
    CreateSubtitleEntry = 5,
    AddSubtitleEntry = 6,
};

QString tr_(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

const char *const kEditStyle = "background-color:%1;font-family:Microsoft YaHei; font-size:12px; color: #333333; "
                               "border-radius:4px; border-style: none; ";

const char *const kIconSetStyle =
    "QToolButton{background-color:transparent;background-image:url('resources/vovizodi/icon/#name#_normal.png');"
    "background-position: center center;background-repeat: no-repeat;}QToolButton:hover{ "
    "background-color:transparent; background-image:url('resources/vovizodi/icon/#name#_hover.png'); "
    "background-position: center center; background-repeat: no-repeat; }QToolButton:pressed{ "
    "background-color:transparent; background-image:url('resources/vovizodi/icon/#name#_pressed.png'); "
    "background-position: center center; background-repeat: no-repeat; }";

const char *const kMoreStyle =
    "QToolButton{ background-color:#D3F1FF; font-family:'Microsoft YaHei'; font-size:12px; "
    "color:#0DA5EF;text-align:left; border-radius:4px; }QToolButton:hover{ background-color:#C3E9FA; "
    "}QToolButton:pressed{ background-color:#9DDDF9; }QToolButton::menu-indicator{ "
    "image:url('resources/vovizodi/icon/more_romal.png'); subcontrol-position: center; subcontrol-origin: "
    "padding; padding-top: 2px; }QToolButton::menu-indicator : hover{ "
    "image:url('resources/vovizodi/icon/more_hover.png'); }QToolButton::menu-indicator : pressed{ "
    "image:url('resources/vovizodi/icon/more_pressed.png'); }QToolTip{ color: #000000; }";

const char *const kMenuStyle =
    "QMenu{border-radius:4px; border:1px solid #FFFFFF; background-color: #FFFFFF; color: "
    "#333333;}QMenu::item{ font-family:'Microsoft YaHei'; padding: 5px 40px 5px 16px; background: #FFFFFF "
    "}QMenu::item::selected{ background-color: #E9F8FF; color: #0DA5EF; }QMenu::item::disabled{ "
    "background-color: #FFFFFF; color: #999999; }";

const char *const kLabelStyle = "font-family:Microsoft YaHei; font-size:12px; color: #333333;background-color:transparent;";

const char *const kNameButtonStyle =
    "QPushButton{background-color:transparent;font-family:Microsoft YaHei; font-size:12px; color: #333333; "
    "padding: 5px 0px 5px 0px; text-align: left;}";

// The characters a display name may not hold.
const QString kForbidden = QStringLiteral("\\/:*?<>|");

QToolButton *iconButton(QWidget *parent, const QString &tip, const char *iconSet)
{
    auto *button = new QToolButton(parent);
    button->setFixedSize(16, 16);
    button->setToolTip(tip);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QString::fromLatin1(kIconSetStyle).replace(QStringLiteral("#name#"), QLatin1String(iconSet)));
    return button;
}
} // namespace

EditorWidget::EditorWidget(const QStyleOptionViewItem &option, const QModelIndex &index, QWidget *parent)
    : QWidget(parent), m_index(index), m_option(option)
{
    m_mediaType = rowValue("media_type");
    m_name = rowValue("name");
    m_id = rowValue("id").toString();
    m_storedPath = rowValue("path").toString();
    m_size = rowValue("size").toLongLong();
    m_date = rowValue("date").toLongLong();
    const QString suffix = QFileInfo(m_storedPath).suffix().toLower();
    m_isAudio = !suffix.isEmpty() && KORInfo::EXT_AUDIO.contains(suffix);
    m_hasSubtitle = isValidIndex() && rowValue("has_subtitle").toBool();
    m_videoDuration = isValidIndex() ? rowValue("length").toInt() : 0;

    buildForm();
    buildMenu();
}

EditorWidget::~EditorWidget() = default;

bool EditorWidget::isValidIndex() const
{
    return m_index.row() >= 0 && m_index.column() >= 0 && m_index.model();
}

QVariant EditorWidget::rowValue(const char *name) const
{
    if (!isValidIndex())
        return {};
    const QHash<int, QByteArray> roles = m_index.model()->roleNames();
    const int role = roles.key(QByteArray(name), -1);
    return role < 0 ? QVariant() : m_index.data(role);
}

void EditorWidget::buildForm()
{
    const bool screenshot = m_mediaType.toString() == kScreenshot;
    const bool video = m_mediaType.toString() == kVideo;

    // The row's own sheet before its children: set afterwards, it would
    // restyle every child that has been styled already.
    setStyleSheet(QString::fromLatin1(kMenuStyle));
    setProperty("state", "dialog_record_menu");

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 24, 0);
    layout->setSpacing(8);

    m_checkBox = new QCheckBox(this);
    m_checkBox->setFixedSize(16, 14);
    m_checkBox->setProperty("CheckBoxDot", true);
    m_checkBox->setCursor(Qt::PointingHandCursor);
    m_checkBox->setVisible(false);
    layout->addWidget(m_checkBox);

    m_nameEdit = new MyLineEdit(this);
    m_nameEdit->setFixedWidth(kNameWidth);
    m_nameEdit->setText(m_name.toString());
    applyEditStyle(QStringLiteral("#EFEFEF"));
    m_nameEdit->hide();
    layout->addWidget(m_nameEdit);

    m_nameButton = new ElidedPushButton(this);
    m_nameButton->setFixedWidth(kNameWidth);
    m_nameButton->setStyleSheet(QString::fromLatin1(kNameButtonStyle));
    m_nameButton->setCursor(Qt::PointingHandCursor);
    m_nameButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_nameButton->setText(m_name.toString());
    m_nameButton->setToolTip(m_name.toString());
    layout->addWidget(m_nameButton);

    m_renameButton = iconButton(this, tr_("ui_ListView", "重命名"), "edit");
    m_playButton = iconButton(this, screenshot ? tr_("ui_ListView", "查看") : tr_("ui_ListView", "播放"), "play");
    m_folderButton = iconButton(this, tr_("ui_ListView", "打开所在文件夹"), "dir");
    layout->addWidget(m_renameButton);
    layout->addWidget(m_playButton);
    layout->addWidget(m_folderButton);

    if (KORInfo::APP_LANGUAGE != LanguageType::Arabic)
        layout->addSpacing(screenshot ? 41 : 17);
    layout->addSpacing(video && KORInfo::IS_VENDLE ? 24 : 0);

    const Qt::Alignment align =
        Qt::AlignVCenter | (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    const auto label = [&](int width) {
        auto *l = new QLabel(this);
        if (width > 0)
            l->setFixedWidth(width);
        l->setStyleSheet(QString::fromLatin1(kLabelStyle));
        l->setAlignment(align);
        layout->addWidget(l);
        return l;
    };
    m_durationLabel = label(screenshot ? 60 : 83);
    m_sizeLabel = label(91);
    m_dateLabel = label(0);
    if (!screenshot) {
        m_durationLabel->setToolTip(tr_("ui_ListView", "视频时长"));
        m_durationLabel->setText(ScreenHelper::convertToMinutes(m_videoDuration));
        m_sizeLabel->setToolTip(tr_("ui_ListView", "视频大小"));
        m_dateLabel->setToolTip(tr_("ui_ListView", "视频创建日期"));
    }
    m_sizeLabel->setText(sizeText(m_size));
    //: The creation date in the list, a QDateTime format
    const QString dateFormat = tr("yyyy/MM/dd hh:mm:ss");
    m_dateLabel->setText(QDateTime::fromSecsSinceEpoch(m_date).toLocalTime().toString(dateFormat));
    layout->addStretch();

    m_moreButton = new QToolButton(this);
    m_moreButton->setFixedSize(26, 26);
    m_moreButton->setToolTip(tr_("ui_ListView", "更多..."));
    m_moreButton->setCursor(Qt::PointingHandCursor);
    m_moreButton->setStyleSheet(QString::fromLatin1(kMoreStyle));
    layout->addWidget(m_moreButton);

    connect(m_checkBox, &QCheckBox::clicked, this, &EditorWidget::onCheckBoxCheckChanged);
    connect(this, &EditorWidget::isMultiSelectChanged, this, &EditorWidget::onIsMultiSelectChanged);
    connect(m_nameButton, &QPushButton::clicked, this, &EditorWidget::onNameLabelClicked);
    connect(m_renameButton, &QToolButton::clicked, this, &EditorWidget::sendSelectThis);
    connect(m_renameButton, &QToolButton::clicked, this, [this] { editName(true); });
    connect(m_playButton, &QToolButton::clicked, this, &EditorWidget::playFile);
    connect(m_folderButton, &QToolButton::clicked, this, &EditorWidget::openFileDirectory);
    connect(m_moreButton, &QToolButton::clicked, this, &EditorWidget::on_more_button_clicked);
    connect(m_nameEdit, &MyLineEdit::editingFinishedSignal, this, [this] { editName(false); });

    if (auto *app = VovizodiApp::current()) {
        app->installReportEvent(m_playButton, tr_("EditorWidget", "列表-文件-播放"), tr_("EditorWidget", "3.3.1"));
        app->installReportEvent(m_renameButton, tr_("EditorWidget", "列表-文件-重命名"), tr_("EditorWidget", "3.3.2"));
        app->installReportEvent(m_moreButton, tr_("EditorWidget", "列表-文件-更多"), tr_("EditorWidget", "3.3.4"));
    }
}

void EditorWidget::buildMenu()
{
    const bool screenshot = m_mediaType.toString() == kScreenshot;
    m_menu = new QMenu(m_moreButton);
    m_menu->setCursor(Qt::PointingHandCursor);
    const auto entry = [this](const QString &text, int data) {
        auto *action = new QAction(text, m_menu);
        action->setData(data);
        m_menu->addAction(action);
        addAction(action);
        m_actions << action;
        return action;
    };
    connect(entry(screenshot ? tr_("ui_ListView", "查看") : tr_("ui_ListView", "播放"), PlayEntry),
            &QAction::triggered, this, &EditorWidget::playFile);
    connect(entry(tr_("ui_ListView", "打开所在文件夹"), FolderEntry), &QAction::triggered, this,
            &EditorWidget::openFileDirectory);
    connect(entry(tr_("ui_ListView", "重命名"), RenameEntry), &QAction::triggered, this, [this] { editName(true); });
    connect(entry(tr_("ui_ListView", "删除选中文件"), DeleteEntry), &QAction::triggered, this,
            &EditorWidget::deleteItem);
    // Only recordings take subtitles; the view refuses audio and subtitled
    // copies with a message rather than the menu hiding why.
    if (m_mediaType.toString() == kVideo) {
        connect(entry(tr_("ui_ListView", "生成字幕"), CreateSubtitleEntry), &QAction::triggered, this, [this] {
            if (m_multiSelect)
                emit createSubtitles();
            else
                emit createSubtitle(m_index.row());
        });
        connect(entry(tr_("ui_ListView", "添加字幕到视频"), AddSubtitleEntry), &QAction::triggered, this, [this] {
            if (m_multiSelect)
                emit addSubtitleToVideos();
            else
                emit addSubtitleToVideo(m_index.row());
        });
    }
    m_moreButton->setMenu(m_menu);
}

QString EditorWidget::sizeText(qint64 bytes)
{
    if (bytes <= 1024)
        return tr("%1 B").arg(bytes);
    // Single precision, as the list has always shown it.
    if (bytes <= 1048576)
        return tr("%1 KB").arg(QString::asprintf("%.2f", double(float(bytes) / 1024.0f)));
    return tr("%1 MB").arg(QString::asprintf("%.2f", double(float(bytes) / 1024.0f / 1024.0f)));
}

void EditorWidget::applyEditStyle(const QString &colour)
{
    m_nameEdit->setStyleSheet(QString::fromLatin1(kEditStyle).arg(colour));
}

void EditorWidget::setNameWidth(int width)
{
    m_nameButton->setFixedWidth(width);
    m_nameEdit->setFixedWidth(width);
    m_nameButton->refreshText();
}

void EditorWidget::setIsMultiSelect(bool on)
{
    m_multiSelect = on;
    setNameWidth(on ? kNameWidthMultiSelect : kNameWidth);
    emit isMultiSelectChanged();
}

void EditorWidget::onIsMultiSelectChanged()
{
    m_checkBox->setVisible(m_multiSelect);
}

void EditorWidget::setChecked(bool checked)
{
    m_checked = checked;
    m_checkBox->setChecked(checked);
}

void EditorWidget::setSelectedCount(int count)
{
    m_selectedCount = count;
}

bool EditorWidget::isEditingName() const
{
    return !m_nameEdit->isHidden();
}

void EditorWidget::sendSelectThis()
{
    if (m_multiSelect && m_checked)
        return;
    emit selectIndex(m_index.row());
}

void EditorWidget::onCheckBoxCheckChanged(bool checked)
{
    emit checkIndex(m_index.row(), checked);
}

void EditorWidget::onNameLabelClicked()
{
    if (!isValidIndex())
        return;
    if (m_multiSelect)
        emit checkIndex(m_index.row(), !m_checkBox->isChecked());
    else
        emit selectIndex(m_index.row());
}

void EditorWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    playFile();
}

void EditorWidget::contextMenuEvent(QContextMenuEvent *event)
{
    onAboutToShowMenu(false);
    // The menu's own loop may outlive this widget (a reload meanwhile); the
    // menu returns at once then, and nothing here is touched afterwards.
    m_menu->exec(event->globalPos());
}

void EditorWidget::on_more_button_clicked()
{
    sendSelectThis();
    onAboutToShowMenu(true);
    m_moreButton->showMenu();
}

void EditorWidget::onAboutToShowMenu(bool isSingle)
{
    const bool single = isSingle || m_selectedCount == 1;
    for (QAction *action : std::as_const(m_actions)) {
        const int data = action->data().toInt();
        // Deleting and the subtitle entries act on the selection in
        // multi-select mode, so they stay whatever is selected.
        const bool onSelection = data == DeleteEntry || data == CreateSubtitleEntry || data == AddSubtitleEntry;
        action->setVisible(onSelection || !m_multiSelect || single);
    }
}

void EditorWidget::editName(bool state)
{
    if (state) {
        m_nameButton->hide();
        m_nameEdit->show();
        // After the refusal's warning the row's window may not have the focus
        // back yet (no window manager hands it back): asked for, so the field
        // the user types into really has it.
        if (!m_nameEdit->window()->isActiveWindow())
            m_nameEdit->window()->activateWindow();
        m_nameEdit->setFocus(Qt::OtherFocusReason);
        m_nameEdit->selectAll();
        return;
    }

    const QString type = m_mediaType.toString();
    const MediaItemPtr item = DataCenter::Obj()->itemById(type, m_id);
    QString text = m_nameEdit->text();
    if (text.isEmpty()) {
        text = item ? item->value(QStringLiteral("name")).toString() : m_name.toString();
        m_nameEdit->setText(text);
    }

    bool forbidden = false;
    for (const QChar c : text)
        forbidden = forbidden || kForbidden.contains(c);
    if (forbidden) {
        if (!isVisible()) {
            // Editing ended because the row went away (a reload hides it):
            // no one can be told, so the refused name is dropped.
            qInfo() << "EditorWidget::editName skip: refused name of a hidden row";
            m_nameEdit->setText(item ? item->value(QStringLiteral("name")).toString() : m_name.toString());
            m_nameEdit->hide();
            m_nameButton->show();
            return;
        }
        // Editing ends inside the name editor's focus change; the modal
        // warning runs after it, and not at all when the row went first.
        QTimer::singleShot(0, this, [this] {
            QPointer<EditorWidget> self(this);
            FileListDialogs::warn(tr_("RovidovidiWindow", "提示"),
                                  tr_("ExportVideoDailog", "名称中不能包含 \\ / : * ? < > | 等特殊字符"),
                                  FileListDialogs::mainWindow());
            // A reload during the warning replaced this row: its successor
            // shows the stored name, and the refused one is gone with it.
            if (self)
                editName(true);
        });
        return;
    }

    m_nameEdit->hide();
    m_nameButton->show();
    applyEditStyle(QStringLiteral("#EFEFEF"));
    m_nameButton->setToolTip(text);
    if (type != kVideo && type != kScreenshot)
        return;
    // The item this row was made for, wherever it stands in the list now.
    if (!item) {
        qInfo() << "EditorWidget::editName skip: the item is no longer listed" << m_id;
        return;
    }
    item->insert(QStringLiteral("name"), text);
    m_nameButton->setText(text);
    DataCenter::Obj()->save(type);
}

QString EditorWidget::getFilePath() const
{
    if (!isValidIndex())
        return QString();
    const QString path = DataCenter::resolvedPath(m_mediaType.toString(), m_storedPath);
    qInfo() << "EditorWidget::getFilePath" << path;
    return path;
}

QString EditorWidget::getSubtitleFilename() const
{
    const QString path = getFilePath();
    const QFileInfo info(path);
    const QString result = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".srt");
    qInfo() << "EditorWidget::_getSubtitleFilename" << path << result;
    return result;
}

QString EditorWidget::getMkvFilename() const
{
    const QFileInfo info(getFilePath());
    return info.absolutePath() + QLatin1Char('/')
           + tr_("EditorWidget", "%1-字幕版").arg(info.completeBaseName()) + QStringLiteral(".mkv");
}

bool EditorWidget::canCreateSubtitle() const
{
    if (m_hasSubtitle || m_isAudio) {
        qInfo() << "EditorWidget::canCreateSubtitle: false: 音频文件不支持添加字幕或已经是带字幕的mkv文件了";
        return false;
    }
    const QString path = getFilePath();
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool EditorWidget::canMegerSubtitleToVideo() const
{
    if (m_mediaType.toString() == kScreenshot) {
        qInfo() << "EditorWidget::canMegerSubtitleToVideo: false: 图片文件不支持添加字幕";
        return false;
    }
    if (m_hasSubtitle || m_isAudio) {
        qInfo() << "EditorWidget::canMegerSubtitleToVideo: false: 音频文件不支持添加字幕或已经是带字幕的mkv文件";
        return false;
    }
    const QString path = getFilePath();
    if (path.isEmpty()) {
        qInfo() << "EditorWidget::canMegerSubtitleToVideo: false: 文件路径有误";
        return false;
    }
    return QFileInfo::exists(path);
}

void EditorWidget::playFile()
{
    sendSelectThis();
    if (!isValidIndex())
        return;
    const QString path = getFilePath();
    if (!QFileInfo::exists(path)) {
        FileListDialogs::warn(tr_("RovidovidiWindow", "提示"),
                              tr_("RovidovidiWindow", "抱歉，找不到该文件，\n可能被移动、重命名或删除？"),
                              FileListDialogs::mainWindow());
        return;
    }
    const QString type = m_mediaType.toString();
    if (!DataCenter::isOpenableMediaFile(type, path)) {
        // A list file can be crafted: only media files reach the opener.
        qWarning() << "EditorWidget::playFile skip: not a media file" << path;
        FileListDialogs::warn(tr_("RovidovidiWindow", "提示"),
                              tr("只能打开视频、音频或图片文件：\n%1").arg(QDir::toNativeSeparators(path)),
                              FileListDialogs::mainWindow());
        return;
    }
    const QString suffix = QFileInfo(path).suffix();
    if (QFileInfo::exists(QStringLiteral("use_player")) && !suffix.isEmpty() && Info::EXT_VIDEO.contains(suffix)) {
        // The bundle's own player is not part of this edition; the marker
        // file only keeps the desktop's player from opening videos.
        qInfo() << "EditorWidget::playFile skip: use_player is present" << path;
        return;
    }
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    QString message;
    if (type == kVideo)
        message = tr_("RovidovidiWindow", "默认播放器暂不支持此视频格式，请在视频文件目录下手动选择其他播放器进行播放");
    else if (type == kScreenshot)
        message = tr_("RovidovidiWindow", "系统暂无合适的看图软件打开此图片,\n请尝试下载安装");
    else
        message = tr_("RovidovidiWindow", "该文件没有与之关联的程序来执行该操作，请安装一个程序，如已安装程序，"
                                          "请在“默认程序”控制面板中创建关联");
    FileListDialogs::warn(tr_("RovidovidiWindow", "提示"), message, FileListDialogs::mainWindow());
}

void EditorWidget::openFileDirectory()
{
    sendSelectThis();
    if (!isValidIndex())
        return;
    const QString path = getFilePath();
    if (QFileInfo(path).isFile()) {
        ScreenHelper::openFileDirectory(path);
        return;
    }
    FileListDialogs::warn(QString(), tr_("EditorWidget", "抱歉，找不到该文件，\n可能被移动、重命名或删除？"),
                          FileListDialogs::mainWindow());
}

void EditorWidget::deleteItem()
{
    const QString type = m_mediaType.toString();
    const bool multi = m_multiSelect;
    if (!multi && type != kVideo && type != kScreenshot)
        return;
    // What is to go is fixed now: the confirmation is modal, and the list
    // may be reloaded while it is open.
    QStringList ids;
    if (multi)
        emit collectSelectedIds(&ids);
    else
        ids << m_id;

    DeleteFileTipDialog dialog(FileListDialogs::mainWindow());
    dialog.showCenter(FileListDialogs::mainWindow());
    if (dialog.exec() != 1)
        return;
    // Only the values taken above from here on: this row may be gone.
    DataCenter *store = DataCenter::Obj();
    if (!multi)
        store->del_item(type, ids.first(), dialog.is_delete_file(), true, true);
    else
        store->deleteItems(type, ids, dialog.is_delete_file());
}
