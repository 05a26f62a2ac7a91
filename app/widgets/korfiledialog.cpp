#include "widgets/korfiledialog.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QUrl>

KORFileDialog::KORFileDialog(QWidget *parent, const QString &caption, const QString &directory,
                             const QString &filter)
    : QFileDialog(parent, caption, directory, filter)
{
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
    setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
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
    emit acceptSignal();
}

void KORFileDialog::done(int result)
{
    Q_UNUSED(result)
    close();
}

void KORFileDialog::closeEvent(QCloseEvent *event)
{
    QFileDialog::closeEvent(event);
    emit closeSignal();
}
