#include "fuzzentry.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace {
void dropMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

QTemporaryDir &privateFolder()
{
    static QTemporaryDir folder;
    return folder;
}
} // namespace

void fuzzSetUp()
{
    static const bool done = [] {
        if (qEnvironmentVariableIsEmpty("CAPDECK_FUZZ_LOG"))
            qInstallMessageHandler(dropMessage);
        return true;
    }();
    (void)done;
}

QString fuzzFilePath(const char *name)
{
    return privateFolder().filePath(QString::fromLatin1(name));
}

QString fuzzWriteFile(const char *name, const QByteArray &bytes)
{
    const QString path = fuzzFilePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}
