#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QUrl>
#include <QVariant>

#include <atomic>

// Runs queued HTTP requests one after another on a thread of its own and
// reports each with downloadFinish (emitted on the worker thread, so
// receivers elsewhere get it queued). The requests go through a
// NetworkHelper that the worker thread creates and alone uses.
//
// Shared between the owner's thread and the worker thread: the queue (behind
// m_queueLock) and the two atomic flags. Everything else is the worker
// thread's.
class NetworkWorker : public QThread
{
    Q_OBJECT
public:
    explicit NetworkWorker(QObject *parent = nullptr);
    // Stops the worker and joins its thread. A running job gets a few seconds
    // to end by itself, then its wait is cut short (no signal for it).
    ~NetworkWorker() override;

    // Queues {"url", "postData", "post"}; does not start the thread.
    void appendUrl(const QUrl &url, const QString &postData = QString(), bool post = false);
    // Clears the stop flag and starts the thread (a running thread just
    // keeps going). Clearing it here, not in the thread, means a setStop()
    // right after startJob() is never lost.
    void startJob();
    // The running job still ends and reports; queued jobs are dropped.
    void setStop();

    void _clearUrlCache();
    QHash<QString, QVariant> _takeFirstUrl();

    bool isRunningJobs() const;

signals:
    void downloadFinish(QUrl url, int stateCode, QByteArray content);

protected:
    void run() override;

private:
    std::atomic_bool m_stop{true};
    std::atomic_bool m_running{false};
    // Set by the destructor when it had to cut a job short.
    std::atomic_bool m_abandoned{false};
    QMutex m_queueLock;
    QList<QHash<QString, QVariant>> m_queue;
};
