#include "media/listwidget.h"

#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "media/datacenter.h"
#include "media/filelistdialogs.h"
#include "media/locallistview.h"
#include "services/korgeometry.h"
#include "widgets/korfiledialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString kVideo = QStringLiteral("video");
const QString kScreenshot = QStringLiteral("screenshot");

QString tr_(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

const char *const kPaneStyle =
    "QWidget{outline: none;}QListView QScrollBar:vertical {background: #EFEFEF;}QListView { background: "
    "#EFEFEF;}QListView::item{ background-color: #FFFFFF; height:50px;border: none;border-radius:2px;}"
    "QListView::item:selected {border: 1px solid #0DA5EF;}";

const char *const kFolderButtonStyle =
    "QToolButton{border-radius:4px;background-color:#FFFFFF;background-image:url('resources/vovizodi/icon/"
    "#name#_romal.png');background-position: center center;background-repeat: no-repeat;}QToolButton:hover{ "
    "background-color:#D3F1FF; }QToolButton:pressed{ background-color:#C3E9FA; }";

QString slashed(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

void sendToHost(const QString &name, const QString &data)
{
    if (auto *app = VovizodiApp::current())
        app->sendMessageToKOR(name, data);
}

bool sameFolder(const QString &a, const QString &b)
{
    return QDir::cleanPath(slashed(a)) == QDir::cleanPath(slashed(b));
}
} // namespace

ListWidget::ListWidget(QString type, QWidget *parent) : QWidget(parent), m_type(std::move(type))
{
    buildFolderBar();
    buildListHead();

    if (m_type == kVideo)
        m_folderEdit->setText(KORInfo::USER_PATH);
    else if (m_type == kScreenshot)
        m_folderEdit->setText(SettingStore::Obj()->getScreenshotPath());
    m_folderEdit->setCursorPosition(0);

    m_listView = new LocalListView(m_type, this);
    setStyleSheet(QString::fromLatin1(kPaneStyle));
    connect(SettingStore::Obj(), &SettingStore::settingChangeSignal, this, &ListWidget::onSettingChanged);
    m_folderEdit->setToolTip(m_folderEdit->text());
    connect(m_folderEdit, &QLineEdit::textChanged, this, &ListWidget::on_path_line_edit_text_changed);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 0);
    layout->addWidget(m_folderBar);
    layout->addWidget(m_listHead);
    layout->addWidget(m_listView);

    connect(m_setFolderButton, &QToolButton::clicked, this, &ListWidget::onSelectPath);
    connect(m_openFolderButton, &QToolButton::clicked, this, [this] { openDirectory(m_folderEdit->text()); });
    connect(m_multiSelectButton, &QPushButton::clicked, this, &ListWidget::onSelectButtonClicked);
    connect(m_selectAllBox, &QCheckBox::clicked, this, &ListWidget::onSelectCheckBoxClicked);
    connect(m_listView, &LocalListView::selectedAllChanged, this, &ListWidget::onAllSelectedChanged);
}

void ListWidget::buildFolderBar()
{
    m_folderBar = new QWidget(this);
    auto *bar = new QHBoxLayout(m_folderBar);
    bar->setContentsMargins(0, 0, 2, 0);
    bar->setSpacing(10);

    m_folderLabel = new QLabel(tr_("RovidovidiWindow", "当前视频存储目录:"), m_folderBar);
    m_folderLabel->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignVCenter);
    m_folderLabel->setStyleSheet(QStringLiteral("font-family:Microsoft YaHei; font-size:12px; color: #333333;"));
    bar->addWidget(m_folderLabel);

    m_folderEdit = new QLineEdit(m_folderBar);
    m_folderEdit->setReadOnly(true);
    m_folderEdit->setMinimumHeight(26);
    m_folderEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_folderEdit->setStyleSheet(QStringLiteral("background-color:#FFFFFF;border-radius:4px;color:#333333"));
    bar->addWidget(m_folderEdit);

    const auto folderButton = [this, bar](const QString &tip, const char *name) {
        auto *button = new QToolButton(m_folderBar);
        button->setFixedSize(26, 26);
        button->setCursor(Qt::PointingHandCursor);
        button->setToolTip(tip);
        button->setStyleSheet(QString::fromLatin1(kFolderButtonStyle).replace(QStringLiteral("#name#"),
                                                                                QLatin1String(name)));
        bar->addWidget(button);
        return button;
    };
    m_setFolderButton = folderButton(tr_("RovidovidiWindow", "设置目录"), "edit");
    m_openFolderButton = folderButton(tr_("RovidovidiWindow", "打开目录"), "check");
    bar->addSpacerItem(new QSpacerItem(3, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
}

void ListWidget::buildListHead()
{
    m_listHead = new QWidget(this);
    m_listHead->setStyleSheet(QStringLiteral("QLabel{font-family:Microsoft YaHei; font-size:14px; color: #999999;}"));
    auto *head = new QHBoxLayout(m_listHead);
    head->setContentsMargins(0, 0, 2, 0);
    head->setSpacing(0);
    head->addSpacing(20);

    const auto title = [this, head](const QString &text, int width) {
        auto *label = new QLabel(text, m_listHead);
        if (width > 0)
            label->setFixedWidth(width);
        head->addWidget(label);
        return label;
    };
    m_nameTitle = title(tr_("RovidovidiWindow", "视频名"), 307);
    m_lengthTitle = title(m_type == kVideo ? tr_("RovidovidiWindow", "时长") : QString(), 91);
    m_sizeTitle = title(tr_("RovidovidiWindow", "大小"), 98);
    m_dateTitle = title(tr_("RovidovidiWindow", "日期"), 0);
    head->addStretch();

    m_selectAllBox = new QCheckBox(tr_("ListWidget", "全选"), m_listHead);
    m_selectAllBox->setProperty("CheckBoxDot", true);
    m_selectAllBox->setCursor(Qt::PointingHandCursor);
    m_selectAllBox->setVisible(false);
    head->addWidget(m_selectAllBox);

    m_multiSelectButton = new QPushButton(tr_("ListWidget", "多选操作"), m_listHead);
    m_multiSelectButton->setCheckable(true);
    m_multiSelectButton->setChecked(false);
    // The dialogs' secondary button look, as wide as its text needs ("多选操作"
    // and its translations were cut in a fixed 72 pixels).
    m_multiSelectButton->setProperty("state", QStringLiteral("dialog_transparent_big_button_12"));
    m_multiSelectButton->setCursor(Qt::PointingHandCursor);
    head->addWidget(m_multiSelectButton);
}

void ListWidget::setIsMultiSelect(bool on)
{
    const bool blocked = m_multiSelectButton->blockSignals(true);
    m_multiSelectButton->setChecked(on);
    m_multiSelectButton->blockSignals(blocked);
    onIsMultiSelectChanged(on);
}

void ListWidget::onIsMultiSelectChanged(bool on)
{
    m_multiSelectButton->setText(on ? tr_("ListWidget", "取消操作") : tr_("ListWidget", "多选操作"));
    m_listView->setIsMultiSelect(on);
    m_selectAllBox->setVisible(on);
}

void ListWidget::onSelectButtonClicked(bool checked)
{
    onIsMultiSelectChanged(checked);
    m_listView->setFocus();
}

void ListWidget::onSelectCheckBoxClicked(bool checked)
{
    m_multiSelectButton->setChecked(true);
    onIsMultiSelectChanged(true);
    m_listView->setFocus();
    if (checked)
        m_listView->selectAll();
    else
        m_listView->clearSelection();
}

void ListWidget::onAllSelectedChanged(bool all)
{
    const bool blocked = m_selectAllBox->blockSignals(true);
    m_selectAllBox->setChecked(all);
    m_selectAllBox->blockSignals(blocked);
}

void ListWidget::showFolder(const QString &folder)
{
    m_folderEdit->setText(folder);
    m_folderEdit->setCursorPosition(0);
}

void ListWidget::onSelectPath()
{
    const bool video = m_type == kVideo;
    const QString refusal = video ? tr_("ListWidget", "录制过程中，不允许修改视频存储路径")
                                  : tr_("ListWidget", "录制过程中，不允许修改截屏存储路径");
    if (GlobalSignal::g->isRecording()) {
        FileListDialogs::warn(QString(), refusal, FileListDialogs::mainWindow());
        return;
    }
    QPointer<ListWidget> self(this);
    KORFileDialog dialog(nullptr, tr_("ListWidget", "选择文件夹"), m_folderEdit->text(), QString());
    const QString chosen = dialog.getExistingDirectoryPub();
    if (!self || chosen.isEmpty())
        return;
    // The chooser is not modal: a recording may have started meanwhile, and
    // its file is looked for in the folder that holds recordings when it ends.
    if (GlobalSignal::g->isRecording()) {
        qInfo() << "ListWidget::onSelectPath skip: a recording started while the folder was chosen";
        FileListDialogs::warn(QString(), refusal, FileListDialogs::mainWindow());
        return;
    }

    QString current;
    if (video) {
        if (!KOR::isAvailableProjectPath(chosen)) {
            FileListDialogs::warn(QString(), KORInfo::unsupportProjectPathTextTip, FileListDialogs::mainWindow());
            return;
        }
        current = SettingStore::Obj()->getOption(QStringLiteral("saveRootPath")).toString();
    } else {
        current = SettingStore::Obj()->getScreenshotPath();
    }

    if (KORInfo::IS_TOLVO) {
        // The host owns the folders in embedded mode; it is only told.
        showFolder(chosen);
        if (QFileInfo(chosen).isDir() && !sameFolder(chosen, current))
            sendToHost(video ? QStringLiteral("changeUserPath") : QStringLiteral("changeScreenshotPath"), chosen);
        return;
    }
    // A folder typed into the chooser may not exist yet: confirming it makes
    // it, with its parents. The field only ever shows the folder in use.
    if (!QFileInfo::exists(chosen) && !QDir().mkpath(chosen)) {
        qWarning().noquote() << "ListWidget::onSelectPath skip: cannot create" << chosen;
        const char *text = QT_TRANSLATE_NOOP("ListWidget", "无法创建该文件夹，存储目录未修改：\n%1");
        FileListDialogs::warn(QString(), tr_("ListWidget", text).arg(QDir::toNativeSeparators(chosen)),
                              FileListDialogs::mainWindow());
        return;
    }
    if (!QFileInfo(chosen).isDir()) {
        qWarning().noquote() << "ListWidget::onSelectPath skip: not a folder" << chosen;
        const char *text = QT_TRANSLATE_NOOP("ListWidget", "所选路径不是文件夹，存储目录未修改：\n%1");
        FileListDialogs::warn(QString(), tr_("ListWidget", text).arg(QDir::toNativeSeparators(chosen)),
                              FileListDialogs::mainWindow());
        return;
    }
    if (video && !SettingStore::canHoldFiles(chosen)) {
        const bool tooLong = SettingStore::isPathTooLong(chosen);
        qWarning().noquote() << "ListWidget::onSelectPath skip: no files can be saved in" << chosen
                             << (tooLong ? "(its paths would be too long)" : "(it cannot be written)");
        const char *text =
            tooLong ? QT_TRANSLATE_NOOP("ListWidget", "该文件夹的路径过长，无法在其中保存文件，存储目录未修改：\n%1")
                    : QT_TRANSLATE_NOOP("ListWidget", "无法在该文件夹中写入文件，存储目录未修改：\n%1");
        FileListDialogs::warn(QString(), tr_("ListWidget", text).arg(QDir::toNativeSeparators(chosen)),
                              FileListDialogs::mainWindow());
        return;
    }
    if (!sameFolder(chosen, current)) {
        if (video)
            applyVideoFolder(chosen);
        else
            applyScreenshotFolder(chosen);
    }
    showFolder(slashed(video ? KORInfo::USER_PATH : SettingStore::Obj()->getScreenshotPath()));
}

void ListWidget::applyVideoFolder(const QString &chosen)
{
    // The same road as every other change of the save folder: the option is
    // stored and written, the media lists move with it and are written there
    // at once (a list left unwritten would start empty in the new folder),
    // then settingChangeSignal refreshes both panes.
    SettingStore::Obj()->setUserPath(chosen);
}

void ListWidget::applyScreenshotFolder(const QString &chosen)
{
    SettingStore::Obj()->setScreenshotPath(chosen);
    DataCenter::Obj()->saveAll();
}

void ListWidget::onSettingChanged()
{
    if (m_type == kVideo) {
        m_folderEdit->setText(slashed(KORInfo::USER_PATH));
        m_listView->setUploadedDatas(kVideo);
        m_folderEdit->setCursorPosition(0);
    } else if (m_type == kScreenshot) {
        m_folderEdit->setText(slashed(SettingStore::Obj()->getScreenshotPath()));
        m_folderEdit->setCursorPosition(0);
    }
}

void ListWidget::on_path_line_edit_text_changed()
{
    m_folderEdit->setToolTip(m_folderEdit->text());
}

void ListWidget::openDirectory(QString path)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        const QString videos = path + QStringLiteral("/video");
        KOR::openFileOrDir(QFileInfo(videos).isDir() ? videos : path);
        return;
    }
    FileListDialogs::warn(tr_("RovidovidiWindow", "提示"), tr_("RovidovidiWindow", "该导出目录不存在!"), nullptr);
}

void ListWidget::onAddSubtitleToVideo(int index)
{
    if (m_listView)
        m_listView->onAddSubtitleToVideo(m_listView->takeViewedSubtitleRow(index));
}
