#pragma once
// One update check on a thread of its own. run() decides whether the
// installed version must be updated and emits exactly one outcome:
// notNeedUpdate; checkError; or startUpdateSignal immediately followed by
// needUpdate. The signals are emitted on the check's thread.

#include <QString>
#include <QThread>

class UpdateThread : public QThread
{
    Q_OBJECT
public:
    UpdateThread(QString updateFilePath, QString channelFilePath, QObject *parent);

    // The fixed-channel comparison: the remote version differs from ours.
    bool isNeedUpdate();
    // The channel query: the update service says an update is due; then
    // keeps the newest version it named.
    bool isNeedUpdateGray();
    // Fills each output that is not null from the remote update description.
    void getRemoteUpdpateInfo(QString *version, QString *changeLog, QString *important);
    // One complete check with its signal; true when an update was announced.
    bool doWork();

signals:
    void startUpdateSignal(QString version, QString changeLog, QString important);
    void needUpdate(QString lastVersion);
    void notNeedUpdate();
    void checkError();

protected:
    void run() override;

private:
    QString m_lastVersion = QStringLiteral("1.0.0");
    QString m_updateFilePath;
    QString m_channelFilePath;
};
