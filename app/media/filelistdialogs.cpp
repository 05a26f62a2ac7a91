#include "media/filelistdialogs.h"

#include "main/vovizodiapp.h"
#include "widgets/korwarningdialog.h"

#include <QCoreApplication>

namespace FileListDialogs {

QWidget *mainWindow()
{
    auto *app = VovizodiApp::current();
    return app ? app->rovidovidi() : nullptr;
}

void warn(const QString &title, const QString &message, QWidget *parent)
{
    KORWarningDialog dialog(title, message, QString(), nullptr, parent);
    dialog.showCenter(mainWindow());
    dialog.exec();
}

} // namespace FileListDialogs
