#include "widgets/korfiledialog.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QUrl>

KORFileDialog::KORFileDialog(QWidget *parent, const QString &caption, const QString &directory,
                             const QString &filter)
    : QFileDialog(parent, caption, directory, filter)
{
    // Qt's own dialog on every desktop: a platform dialog would bypass the
    // overrides below (and the stay-on-top flag).
    setOption(QFileDialog::DontUseNativeDialog);
    // One existing file, as getOpenFileNamePub promises: Qt's default mode
    // would also answer names that do not exist, or the shown folder when
    // nothing was picked.
    setFileMode(QFileDialog::ExistingFile);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setStyleSheet(QStringLiteral(
        "QComboBox{color: #333333; height: 24;}QComboBox::disabled{color: #999999;}QLineEdit{color: #333333; "
        "height: 24;}QPushButton{padding-left: 14px; padding-right: 14px;}QPushButton::disabled{background: "
        "#D3F1FF; color: #999999;}QToolButton{background:#FFFFFF;}QToolButton:hover{background:#D3F1FF;}"));
}

QString KORFileDialog::getOpenFileNamePub()
{
    setSupportedSchemes({QStringLiteral("file")});
    QEventLoop loop;
    m_selectedPath.clear();
    connect(this, &KORFileDialog::acceptSignal, this, &KORFileDialog::takeSelection, Qt::UniqueConnection);
    connect(this, &KORFileDialog::closeSignal, &loop, &QEventLoop::quit);
    show();
    activateWindow();
    loop.exec();
    return m_selectedPath;
}

QString KORFileDialog::getExistingDirectoryPub()
{
    setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks | QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::Directory);
    return getOpenFileNamePub();
}

void KORFileDialog::takeSelection()
{
    const QList<QUrl> urls = selectedUrls();
    if (!urls.isEmpty()) {
        const QUrl &url = urls.first();
        m_selectedPath = (url.isLocalFile() || url.isEmpty()) ? url.toLocalFile() : url.toString();
    }
    close();
}

void KORFileDialog::accept()
{
    // Open on a folder while choosing a file enters the folder, as Qt's own
    // dialog does; answering the folder would hand callers a "file" they
    // cannot use.
    const QStringList files = selectedFiles();
    if (fileMode() == QFileDialog::ExistingFile && !files.isEmpty() && QFileInfo(files.first()).isDir()) {
        setDirectory(files.first());
        if (auto *name = findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->clear();
        return;
    }
    emit acceptSignal();
}

void KORFileDialog::done(int result)
{
    // QDialog's close handling rejects a visible dialog and refuses the close
    // while it stays visible: that reject ends the dialog for real, or the
    // window would stay on screen after the caller had its answer.
    if (m_closing) {
        QFileDialog::done(result);
        return;
    }
    close();
}

void KORFileDialog::closeEvent(QCloseEvent *event)
{
    m_closing = true;
    QFileDialog::closeEvent(event);
    m_closing = false;
    emit closeSignal();
}
