#include "main/bundlefolder.h"

#include "services/platformlayer.h"

#include <QDebug>
#include <QDir>

namespace {

// The executable's folder, ending in "/"; empty when it cannot be resolved.
QString executableFolder()
{
    return QString::fromStdString(getExecutablePath(std::string()));
}

} // namespace

bool BundleFolder::enter()
{
    const QString folder = executableFolder();
    const QString program = QString::fromStdString(autoRunProgramPath());
    qInfo().noquote() << "set execute working dir: filename" << program.toLower();
    qInfo().noquote() << "----------------------------------------";
    qInfo().noquote() << "当前设置了exe的运程路径为工作目录，调试器里的“工作目录”将不再生效";
    qInfo().noquote() << "set current work dir";
    bool changed = false;
    if (!folder.isEmpty()) {
        QDir contents(folder);
        if (contents.cdUp() && contents.exists() && QDir::setCurrent(contents.absolutePath())) {
            changed = true;
            qInfo().noquote() << "set current work dir done" << contents.absolutePath();
        }
    }
    qInfo().noquote() << "set current work dir" << (changed ? "true" : "false");
    if (!changed) {
        // Nothing is read from the start folder even then: the root folder
        // is the system's, and holds none of the bundle's files.
        qWarning().noquote() << "BundleFolder::enter skip: the program's own folder is unknown; working in /";
        QDir::setCurrent(QStringLiteral("/"));
    }
    return changed;
}

QString BundleFolder::besideExecutable(const QString &name)
{
    const QString folder = executableFolder();
    return folder.isEmpty() ? QString() : folder + name;
}
