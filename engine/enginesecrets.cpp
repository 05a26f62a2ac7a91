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
std::mutex cacheLock;
std::map<std::string, std::string> cache; // guarded by cacheLock
bool storeReachable = true;                // guarded by cacheLock

QString serviceName()
{
    const QString fromEnv = qEnvironmentVariable("CAPDECK_KEYRING_SERVICE");
    return (fromEnv.isEmpty() ? QStringLiteral("capdeck") : fromEnv) + QStringLiteral("-engine");
}

// The jobs need an event loop on the application's thread; elsewhere, or
// once the store failed, only the in-memory copy is used.
bool storeUsable()
{
    QCoreApplication *app = QCoreApplication::instance();
    return storeReachable && app && app->thread() == QThread::currentThread();
}

// Runs a job to its end (25 s at most, D-Bus's own reply time-out); false
// when the store did not answer or failed, which disables it for this run.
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
        storeReachable = false;
        return false;
    }
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound) {
        blog(LOG_WARNING, "EngineSecrets::runJob credential store failed for %s: %s", item.c_str(),
             job->errorString().toUtf8().constData());
        storeReachable = false;
        return false;
    }
    return true;
}
} // namespace

bool EngineSecrets::write(const std::string &item, const std::string &value)
{
    std::lock_guard<std::mutex> lock(cacheLock);
    if (value.empty())
        cache.erase(item);
    else
        cache[item] = value;
    if (!storeUsable())
        return false;
    const QString key = QString::fromStdString(item);
    if (value.empty()) {
        auto job = std::make_unique<QKeychain::DeletePasswordJob>(serviceName());
        job->setAutoDelete(false);
        job->setKey(key);
        if (!runJob(job.get(), item)) {
            job.release();
            return false;
        }
        return true;
    }
    auto job = std::make_unique<QKeychain::WritePasswordJob>(serviceName());
    job->setAutoDelete(false);
    job->setKey(key);
    job->setTextData(QString::fromStdString(value));
    if (!runJob(job.get(), item)) {
        job.release();
        return false;
    }
    return true;
}

std::string EngineSecrets::read(const std::string &item)
{
    std::lock_guard<std::mutex> lock(cacheLock);
    auto cached = cache.find(item);
    if (cached != cache.end() || !storeUsable())
        return cached != cache.end() ? cached->second : std::string();
    auto job = std::make_unique<QKeychain::ReadPasswordJob>(serviceName());
    job->setAutoDelete(false);
    job->setKey(QString::fromStdString(item));
    if (!runJob(job.get(), item)) {
        job.release();
        return {};
    }
    if (job->error() != QKeychain::NoError)
        return {};
    const std::string value = job->textData().toStdString();
    cache[item] = value;
    return value;
}
