#include "enginesecrets.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <obs.h>
#include <qt6keychain/keychain.h>

#include <map>
#include <memory>
#include <mutex>

namespace {
// The lock guards the in-memory state only and is never held while a job
// is waited for: the wait runs an event loop, and whatever that delivers
// (timers, replies) may call in again on this thread.
std::mutex cacheLock;
std::map<std::string, std::string> cache;  // guarded by cacheLock
std::map<std::string, uint64_t> writeCount; // guarded by cacheLock; writes per item
bool storeReachable = true;                 // guarded by cacheLock

QString serviceName()
{
    const QString fromEnv = qEnvironmentVariable("CAPDECK_KEYRING_SERVICE");
    return (fromEnv.isEmpty() ? QStringLiteral("capdeck") : fromEnv) + QStringLiteral("-engine");
}

// The jobs need an event loop on the application's thread; elsewhere, or
// once the store failed, only the in-memory copy is used. Called with
// cacheLock held.
bool storeUsable()
{
    QCoreApplication *app = QCoreApplication::instance();
    return storeReachable && app && app->thread() == QThread::currentThread();
}

void disableStore()
{
    std::lock_guard<std::mutex> lock(cacheLock);
    storeReachable = false;
}

// Runs a job to its end (25 s at most, D-Bus's own reply time-out); false
// when the store did not answer or failed, which disables it for this run.
// The caller holds no lock.
bool runJob(QKeychain::Job *job, const std::string &item)
{
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(25000);
    job->start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished) {
        job->setAutoDelete(true); // deletes itself should it ever end
        blog(LOG_WARNING, "EngineSecrets::runJob no answer from the credential store for %s", item.c_str());
        disableStore();
        return false;
    }
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound) {
        blog(LOG_WARNING, "EngineSecrets::runJob credential store failed for %s: %s", item.c_str(),
             job->errorString().toUtf8().constData());
        disableStore();
        return false;
    }
    return true;
}

// Runs a job the caller allocated; a job that never ended deletes itself.
template <typename Job>
bool runOwnedJob(std::unique_ptr<Job> &job, const std::string &item)
{
    if (runJob(job.get(), item))
        return true;
    job.release();
    return false;
}
} // namespace

bool EngineSecrets::write(const std::string &item, const std::string &value)
{
    {
        std::lock_guard<std::mutex> lock(cacheLock);
        if (value.empty())
            cache.erase(item);
        else
            cache[item] = value;
        writeCount[item]++;
        if (!storeUsable())
            return false;
    }
    // The store runs its jobs in turn, so a nested write of the same item
    // (started during this wait) also lands in the store after this one.
    const QString key = QString::fromStdString(item);
    if (value.empty()) {
        auto job = std::make_unique<QKeychain::DeletePasswordJob>(serviceName());
        job->setAutoDelete(false);
        job->setKey(key);
        return runOwnedJob(job, item);
    }
    auto job = std::make_unique<QKeychain::WritePasswordJob>(serviceName());
    job->setAutoDelete(false);
    job->setKey(key);
    job->setTextData(QString::fromStdString(value));
    return runOwnedJob(job, item);
}

std::string EngineSecrets::read(const std::string &item)
{
    uint64_t writesBefore = 0;
    {
        std::lock_guard<std::mutex> lock(cacheLock);
        auto cached = cache.find(item);
        if (cached != cache.end())
            return cached->second;
        if (!storeUsable())
            return {};
        writesBefore = writeCount[item];
    }
    auto job = std::make_unique<QKeychain::ReadPasswordJob>(serviceName());
    job->setAutoDelete(false);
    job->setKey(QString::fromStdString(item));
    if (!runOwnedJob(job, item) || job->error() != QKeychain::NoError)
        return {};
    const std::string value = job->textData().toStdString();

    std::lock_guard<std::mutex> lock(cacheLock);
    // A write during the wait is newer than what the store answered.
    if (writeCount[item] != writesBefore) {
        auto cached = cache.find(item);
        return cached != cache.end() ? cached->second : std::string();
    }
    cache[item] = value;
    return value;
}
