#pragma once
// The application object of the update-check process (capdeck -update): one
// update check on its thread, the update dialog when an update exists, and
// each outcome sent to the running instance as "update:" followed by the
// indented JSON of a CheckUpdateResult, one connection per message. The
// instance sees one of: 2; 4; 1, 3; 1, 3, 5; 1, 3, 6. A message that finds no
// instance is only logged; the process goes on and quits as usual.
//
// Threads: the check emits on its own thread; the handlers run queued on the
// GUI thread, in the order of emission.

#include <QApplication>
#include <QString>

class UpdateThread;

class VOVedoRoroziRiz : public QApplication
{
    Q_OBJECT
public:
    VOVedoRoroziRiz(int &argc, char **argv);
    ~VOVedoRoroziRiz() override;

    // Starts the check; the mode dispatch calls it once, before the event loop.
    void checkUpateInNewProcess();

private:
    void _connectSlots();
    // Sends one update-result text; true when the instance answered.
    bool _connectToServiceAndData(const QString &data);
    void _sendResult(int code, const QVariantMap &data = QVariantMap());

    void onStartUpdateSignal(const QString &version, const QString &changeLog, const QString &important);
    void onNeedUpdate(const QString &lastVersion);
    void onNotNeedUpdate();
    void onCheckError();

    UpdateThread *m_updateThread = nullptr;
};
