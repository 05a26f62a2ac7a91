#include "settings/storagefolders.h"

#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "media/filelistdialogs.h"
#include "services/korgeometry.h"
#include "services/screenhelper.h"
#include "widgets/korwarningdialog.h"

#include <QAbstractButton>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include <utility>

namespace {

const QString RootOption = QStringLiteral("saveRootPath");

QString storedRoot()
{
    return SettingStore::Obj()->getOption(RootOption).toString();
}

void sendToHost(const QString &name, const QString &data)
{
    if (auto *app = VovizodiApp::current())
        app->sendMessageToKOR(name, data);
}

} // namespace

StorageFolders::StorageFolders(QWidget *page, const Rows &rows, Texts texts, Chooser chooser)
    : m_page(page)
    , m_rows(rows)
    , m_texts(std::move(texts))
    , m_chooser(std::move(chooser))
{
}

QString StorageFolders::openButtonStyle()
{
    return buttonStyle(QStringLiteral("resources/vovizodi/icon/check_romal.png"));
}

QString StorageFolders::chooseButtonStyle()
{
    return buttonStyle(QStringLiteral("resources/vovizodi/icon/edit_romal.png"));
}

QString StorageFolders::buttonStyle(const QString &picture)
{
    // The picture sits on the colour; the text colours serve a button that
    // is given a text.
    return QStringLiteral("QPushButton{background-image: url(%1); background-position: center; "
                          "background-repeat: no-repeat; border: none; border-radius: 4px; padding-left: 14px; "
                          "padding-right: 14px; font-size: 12px; background-color: #D3F1FF; color: #FFFFFF;}"
                          "QPushButton:hover{background-color: #C3E9FA; color: #FFFFFF;}"
                          "QPushButton:pressed{background-color: #9DDDF9; color: #7FD5FF;}"
                          "QPushButton:disabled{background-color: #078BCB; color: #4FB5E6;}")
        .arg(picture);
}

void StorageFolders::initLook(const QString &openStyle, const QString &chooseStyle)
{
    m_page->setStyleSheet(QStringLiteral("*{color: #333333;}"));
    m_page->setAutoFillBackground(true);
    QPalette background = m_page->palette();
    background.setColor(QPalette::Window, QColor(QStringLiteral("#FFFFFF")));
    m_page->setPalette(background);

    for (QLineEdit *row : {m_rows.root, m_rows.screenshots}) {
        row->setReadOnly(true);
        row->setProperty("state", QStringLiteral("line_edit_normal"));
        row->setAttribute(Qt::WA_MacShowFocusRect, false);
        // A long path is cut in the row; its tooltip reads in full.
        QObject::connect(row, &QLineEdit::textChanged, row, &QLineEdit::setToolTip);
    }
    m_rows.openRoot->setStyleSheet(openStyle);
    m_rows.openScreenshots->setStyleSheet(openStyle);
    m_rows.chooseRoot->setStyleSheet(chooseStyle);
    m_rows.chooseScreenshots->setStyleSheet(chooseStyle);
}

void StorageFolders::showInRow(QLineEdit *row, const QString &folder) const
{
    row->setText(folder);
    // The start of a long path is what tells folders apart.
    row->setCursorPosition(0);
}

void StorageFolders::refresh()
{
    showInRow(m_rows.root, storedRoot());
    showInRow(m_rows.screenshots, SettingStore::Obj()->getScreenshotPath());
}

QString StorageFolders::screenshotPath() const
{
    return m_rows.screenshots->text().trimmed();
}

void StorageFolders::openRoot() const
{
    const QString root = m_rows.root->text();
    const QString videos = root + QStringLiteral("/video");
    KOR::openFileOrDir(QFileInfo::exists(videos) ? videos : root);
}

void StorageFolders::openScreenshots() const
{
    KOR::openFileOrDir(screenshotPath());
}

void StorageFolders::warn(const QString &text, QWidget *parent) const
{
    KORWarningDialog dialog(QString(), text, QString(), nullptr, parent);
    dialog.showCenter(m_page ? m_page->parentWidget() : nullptr);
    dialog.exec();
}

void StorageFolders::chooseRoot()
{
    QWidget *owner = m_page->parentWidget();
    if (GlobalSignal::g->isRecording()) {
        warn(m_texts.rootWhileRecording, owner);
        return;
    }
    const QPointer<QWidget> page = m_page;
    const QString chosen = m_chooser(m_rows.root->text());
    // The chooser waits in an event loop of its own.
    if (!page || chosen.isEmpty())
        return;
    if (ScreenHelper::is_sub_dir(chosen, storedRoot())) {
        warn(m_texts.insideCurrentRoot, page->parentWidget());
        return;
    }
    if (!KOR::isAvailableProjectPath(chosen)) {
        warn(KORInfo::unsupportProjectPathTextTip, FileListDialogs::mainWindow());
        return;
    }
    showInRow(m_rows.root, chosen);
}

void StorageFolders::chooseScreenshots()
{
    if (GlobalSignal::g->isRecording()) {
        warn(m_texts.screenshotsWhileRecording, m_page->parentWidget());
        return;
    }
    const QPointer<QWidget> page = m_page;
    const QString chosen = m_chooser(m_rows.screenshots->text());
    if (!page || chosen.isEmpty())
        return;
    showInRow(m_rows.screenshots, chosen);
}

void StorageFolders::save()
{
    if (KORInfo::IS_TOLVO)
        saveToHost();
    else
        saveHere();
}

void StorageFolders::saveToHost()
{
    // The host applies what it accepts and sends it back (changeScreenshotPath,
    // changeUserPath); nothing is stored here meanwhile.
    const QString shot = screenshotPath();
    if (QFileInfo::exists(shot) && shot != SettingStore::Obj()->getScreenshotPath())
        sendToHost(QStringLiteral("changeScreenshotPath"), shot);
    const QString root = m_rows.root->text().trimmed();
    if (QFileInfo::exists(root) && root != storedRoot())
        sendToHost(QStringLiteral("changeUserPath"), root);
}

void StorageFolders::saveHere()
{
    SettingStore *store = SettingStore::Obj();
    // Compared with the folder in use, not the option: the default folder,
    // which the row shows until the user picks another, is never stored, so
    // that it follows the root.
    const QString shot = screenshotPath();
    if (shot != store->getScreenshotPath())
        store->setScreenshotPath(shot);

    // The one road of a root change, which takes the media lists along; a
    // missing folder or the current one changes nothing.
    const QString root = m_rows.root->text();
    if (QFileInfo::exists(root) && root != storedRoot()) {
        if (SettingStore::canHoldFiles(root)) {
            store->setUserPath(root);
        } else {
            const bool writable = QFileInfo(root).isWritable();
            qWarning().noquote() << "StorageFolders::saveHere skip: no files can be saved in" << root
                                 << (writable ? "(its paths would be too long)" : "(it cannot be written)");
            warn((writable ? m_texts.rootTooLong : m_texts.rootNotWritable).arg(QDir::toNativeSeparators(root)),
                 FileListDialogs::mainWindow());
        }
    }
    // The rows show the folders in use, also after a refusal or a question
    // the user said no to.
    if (m_page)
        refresh();
}
