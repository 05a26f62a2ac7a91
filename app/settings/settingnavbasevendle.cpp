#include "settings/settingnavbasevendle.h"

#include "ui_settingnavbasevendle.h"

#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "main/installtranslation.h"
#include "main/languagetype.h"
#include "services/korgeometry.h"
#include "settings/storagefolders.h"
#include "widgets/changelanguagetipdialog.h"

#include <QDebug>
#include <QFileDialog>
#include <QListView>
#include <QPointer>
#include <QSignalBlocker>

SettingNavBaseVendle::SettingNavBaseVendle(QWidget *parent)
    : ISettingNavBase(parent)
    , openButtonStyle(StorageFolders::openButtonStyle())
    , chooseButtonStyle(StorageFolders::chooseButtonStyle())
    , ui(std::make_unique<Ui::SettingNavBaseVendle>())
{
    ui->setupUi(this);
    // A plain list view, so that the application style sheet reaches the items.
    ui->comboBox_language->setView(new QListView(ui->comboBox_language));

    StorageFolders::Texts texts;
    texts.rootWhileRecording = tr("录制过程中，不允许修改视频存储路径");
    texts.screenshotsWhileRecording = tr("录制过程中，不允许修改截屏存储路径");
    texts.insideCurrentRoot = tr("新目录不能选在旧目录之下，请重新选择");
    texts.rootTooLong = tr("该文件夹的路径过长，无法在其中保存文件，存储目录未修改：\n%1");
    texts.rootNotWritable = tr("无法在该文件夹中写入文件，存储目录未修改：\n%1");
    // The platform's own dialog. Owned by the settings window, which stays on
    // top: a dialog of no window would open behind it.
    const QPointer<QWidget> page = this;
    const auto chooser = [page](const QString &start) {
        return QFileDialog::getExistingDirectory(page ? page->window() : nullptr, tr("选择文件夹"), start,
                                                 QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    };
    folders = std::make_unique<StorageFolders>(this, StorageFolders::rowsOf(*ui), texts, chooser);
    folders->initLook(openButtonStyle, chooseButtonStyle);
    ui->comboBox_language->setAttribute(Qt::WA_MacShowFocusRect, false);

    connect(ui->pushButton_open, &QPushButton::clicked, this, &SettingNavBaseVendle::onOpenBtnClick);
    connect(ui->pushButton_screenshot_open, &QPushButton::clicked, this,
            &SettingNavBaseVendle::onOpenScreenshotbtnClick);
    initLanguages();
    connect(ui->pushButton_browser, &QPushButton::clicked, this, &SettingNavBaseVendle::onSelectPath);
    connect(ui->pushButton_screenshot_browser, &QPushButton::clicked, this,
            &SettingNavBaseVendle::onSelectScreenshotPath);
}

SettingNavBaseVendle::~SettingNavBaseVendle() = default;

void SettingNavBaseVendle::initLanguages()
{
    QComboBox *box = ui->comboBox_language;
    const QSignalBlocker blocker(box);
    box->clear();
    const QString current = KOR::getLanguageFromFile(userLanguageFile());
    for (const QString &code : LanguageType::ALL_LANGUAGES_VIEW_SORT) {
        if (!LanguageType::NAMES.contains(code))
            continue;
        box->addItem(LanguageType::NAMES.value(code), code);
        if (code == current)
            box->setCurrentIndex(box->count() - 1);
    }
}

void SettingNavBaseVendle::saveLanguage()
{
    const QString code = ui->comboBox_language->currentData().toString();
    const QString old = KOR::getLanguageFromFile(userLanguageFile());
    if (!LanguageType::ALL_LANGUAGES.contains(code))
        return;
    // Rewritten whole on every Apply; a failed write leaves the old file,
    // and with it the old language, and asks nothing.
    if (!writeUserLanguageFile(code.toUtf8()))
        return;
    if (code == old)
        return;
    ChangeLanguageTipDialog question(nullptr);
    if (question.exec() != 1)
        return;
    qInfo().noquote() << "SettingNavBaseVendle::saveLanguage restart for the language" << code;
    // After the Apply that called this has written the settings: the restart
    // closes the application.
    QMetaObject::invokeMethod(GlobalSignal::g, &GlobalSignal::restartNow, Qt::QueuedConnection);
}

void SettingNavBaseVendle::refresh()
{
    folders->refresh();
}

QString SettingNavBaseVendle::getScreenshotPath()
{
    return folders->screenshotPath();
}

void SettingNavBaseVendle::onOpenBtnClick()
{
    folders->openRoot();
}

void SettingNavBaseVendle::onOpenScreenshotbtnClick()
{
    folders->openScreenshots();
}

void SettingNavBaseVendle::onSelectPath()
{
    folders->chooseRoot();
}

void SettingNavBaseVendle::onSelectScreenshotPath()
{
    folders->chooseScreenshots();
}

void SettingNavBaseVendle::save()
{
    folders->save();
    if (!KORInfo::IS_TOLVO && KORInfo::IS_VENDLE)
        saveLanguage();
}
