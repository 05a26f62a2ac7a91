#include "services/desktopopener.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

DesktopOpener *DesktopOpener::instance()
{
    static DesktopOpener *opener = new DesktopOpener;
    return opener;
}

void DesktopOpener::fail(const QString &target, const QString &why)
{
    qWarning().noquote() << "DesktopOpener::fail" << target << why;
    emit openFailed(target);
}

bool DesktopOpener::openUrl(const QUrl &url)
{
    if (QDesktopServices::openUrl(url))
        return true;
    instance()->fail(url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery),
                     QStringLiteral("no program to open the address"));
    return false;
}

bool DesktopOpener::openLocal(const QString &path)
{
    const QString target = QDir::toNativeSeparators(path);
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (program.isEmpty()) {
        instance()->fail(target, QStringLiteral("no xdg-open on PATH"));
        return false;
    }
    // No parent: a file manager started by xdg-open must not be ended with
    // this object when the program quits.
    auto *process = new QProcess;
    process->setProgram(program);
    process->setArguments({QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::errorOccurred, instance(), [process, target](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        instance()->fail(target, QStringLiteral("xdg-open did not start"));
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::finished, instance(),
                     [process, target](int code, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || code != 0)
                             instance()->fail(target, QStringLiteral("xdg-open failed with %1").arg(code));
                         process->deleteLater();
                     });
    process->start();
    return true;
}
