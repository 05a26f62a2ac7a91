#include "settings/settingnavbase.h"

#include "ui_settingnavbase.h"

#include "settings/storagefolders.h"
#include "widgets/korfiledialog.h"

#include <QtGlobal>

SettingNavBase::SettingNavBase(QWidget *parent)
    : ISettingNavBase(parent)
    , openButtonStyle(StorageFolders::openButtonStyle())
    , chooseButtonStyle(StorageFolders::chooseButtonStyle())
    , ui(std::make_unique<Ui::Base>())
{
    ui->setupUi(this);
    // The rows keep their distance from the tab bar, which stands on the
    // right in a right-to-left layout; layouts do not mirror their margins.
    if (layoutDirection() == Qt::RightToLeft) {
        const QMargins margins = ui->verticalLayout->contentsMargins();
        ui->verticalLayout->setContentsMargins(margins.right(), margins.top(), margins.left(), margins.bottom());
    }
    // Both labels as wide as the longer of them (at least the form's 100 px),
    // so that a translation is not cut and the two rows stay aligned.
    const int labelWidth = qMax(ui->label->minimumWidth(),
                                qMax(ui->label->sizeHint().width(), ui->label_2->sizeHint().width()));
    ui->label->setFixedWidth(labelWidth);
    ui->label_2->setFixedWidth(labelWidth);

    StorageFolders::Texts texts;
    texts.rootWhileRecording = tr("录制过程中，不允许修改视频存储路径");
    texts.screenshotsWhileRecording = tr("录制过程中，不允许修改截屏存储路径");
    texts.insideCurrentRoot = tr("新目录不能选在旧目录之下，请重新选择");
    texts.rootTooLong = tr("该文件夹的路径过长，无法在其中保存文件，存储目录未修改：\n%1");
    texts.rootNotWritable = tr("无法在该文件夹中写入文件，存储目录未修改：\n%1");
    const auto chooser = [](const QString &start) {
        KORFileDialog dialog(nullptr, tr("选择文件夹"), start, QString());
        return dialog.getExistingDirectoryPub();
    };
    folders = std::make_unique<StorageFolders>(this, StorageFolders::rowsOf(*ui), texts, chooser);
    folders->initLook(openButtonStyle, chooseButtonStyle);

    connect(ui->pushButton_open, &QPushButton::clicked, this, &SettingNavBase::onOpenBtnClick);
    connect(ui->pushButton_screenshot_open, &QPushButton::clicked, this, &SettingNavBase::onOpenScreenshotbtnClick);
    connect(ui->pushButton_browser, &QPushButton::clicked, this, &SettingNavBase::onSelectPath);
    connect(ui->pushButton_screenshot_browser, &QPushButton::clicked, this, &SettingNavBase::onSelectScreenshotPath);
}

SettingNavBase::~SettingNavBase() = default;

void SettingNavBase::refresh()
{
    folders->refresh();
}

QString SettingNavBase::getScreenshotPath()
{
    return folders->screenshotPath();
}

void SettingNavBase::onOpenBtnClick()
{
    folders->openRoot();
}

void SettingNavBase::onOpenScreenshotbtnClick()
{
    folders->openScreenshots();
}

void SettingNavBase::onSelectPath()
{
    folders->chooseRoot();
}

void SettingNavBase::onSelectScreenshotPath()
{
    folders->chooseScreenshots();
}

void SettingNavBase::save()
{
    folders->save();
}
