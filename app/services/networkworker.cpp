#include "services/networkworker.h"

#include "services/networkhelper.h"

#include <QDebug>
#include <QMutexLocker>

namespace {
// How long destruction lets a running job end by itself before cutting its
// wait short; a job can otherwise block for its whole time-out.
constexpr unsigned long kGracefulStopMs = 3000;
} // namespace

NetworkWorker::NetworkWorker(QObject *parent)
    : QThread(parent)
{
}

NetworkWorker::~NetworkWorker()
{
    setStop();
    if (!wait(kGracefulStopMs)) {
        m_abandoned = true;
        // Ends every event loop of the worker thread, the request's nested
        // wait included; later waits on that thread return at once.
        exit();
        wait();
    }
}

void NetworkWorker::appendUrl(const QUrl &url, const QString &postData, bool post)
{
    QHash<QString, QVariant> job;
    job.insert(QStringLiteral("url"), url);
    job.insert(QStringLiteral("postData"), postData);
    job.insert(QStringLiteral("post"), post);
    QMutexLocker locker(&m_queueLock);
    m_queue.append(job);
}

void NetworkWorker::startJob()
{
    m_stop = false;
    m_running = true;
    start(QThread::InheritPriority);
}

void NetworkWorker::setStop()
{
    m_stop = true;
    _clearUrlCache();
}

void NetworkWorker::_clearUrlCache()
{
    QMutexLocker locker(&m_queueLock);
    m_queue.clear();
}

QHash<QString, QVariant> NetworkWorker::_takeFirstUrl()
{
    QMutexLocker locker(&m_queueLock);
    if (m_queue.isEmpty())
        return QHash<QString, QVariant>();
    return m_queue.takeFirst();
}

bool NetworkWorker::isRunningJobs() const
{
    return m_running;
}

void NetworkWorker::run()
{
    m_running = true;
    NetworkHelper *helper = new NetworkHelper;

    while (!m_stop) {
        const QHash<QString, QVariant> job = _takeFirstUrl();
        if (job.contains(QStringLiteral("url"))) {
            const QUrl url = job.value(QStringLiteral("url")).toUrl();
            const QString body = job.value(QStringLiteral("postData")).toString();
            const bool post = job.value(QStringLiteral("post"), false).toBool();
            qDebug().noquote() << "NETWORK: " + NetworkHelper::loggableUrl(url);
            const QByteArray content = post ? helper->downloadDataByPost(url, body) : helper->downloadData(url);
            if (!m_abandoned)
                emit downloadFinish(url, helper->getHttpStateCode(), content);
        }
        // Idle polling in short steps, so that a stop is seen within 2 ms.
        for (int step = 0; step < 5 && !m_stop; ++step)
            QThread::msleep(2);
    }

    delete helper;
    m_running = false;
}
