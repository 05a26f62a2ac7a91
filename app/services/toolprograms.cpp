#include "services/toolprograms.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

const char kToolsFolderVariable[] = "CAPDECK_TOOLS_DIR";

QStringList folders()
{
    const QString override = qEnvironmentVariable(kToolsFolderVariable);
    if (!override.isEmpty() && QDir::isAbsolutePath(override))
        return {QDir::cleanPath(override)};
    QStringList result;
    const QString own = QCoreApplication::applicationDirPath();
    if (!own.isEmpty())
        result << own;
    result << QStringLiteral("/usr/bin") << QStringLiteral("/bin");
    return result;
}

} // namespace

QString ToolPrograms::path(const QString &name)
{
    const QStringList places = folders();
    for (const QString &folder : places) {
        const QFileInfo candidate(folder + QLatin1Char('/') + name);
        if (candidate.isFile() && candidate.isExecutable())
            return candidate.absoluteFilePath();
    }
    return places.first() + QLatin1Char('/') + name;
}
