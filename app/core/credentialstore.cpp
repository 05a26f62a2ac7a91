#include "core/credentialstore.h"

#include <QDebug>
#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <memory>

QString CredentialStore::defaultServiceName()
{
    const QString fromEnv = qEnvironmentVariable("CAPDECK_KEYRING_SERVICE");
    return fromEnv.isEmpty() ? QStringLiteral("capdeck") : fromEnv;
}

CredentialStore::CredentialStore(const QString &service) : m_service(service) {}

bool CredentialStore::run(QKeychain::Job *job, const char *where, const QString &key)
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
    timer.start(m_timeoutMs);
    job->start();
    // A job may finish before the loop runs; the flag covers that.
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (!finished) {
        qWarning() << where << "no answer within" << m_timeoutMs
                   << "ms for" << key << "; the credential store is not used again this run";
        m_reachable = false;
        // Still queued inside qtkeychain: it deletes itself if it ever ends.
        job->setAutoDelete(true);
        return false;
    }
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound) {
        // No bus, no secret service, a keyring the user would not unlock:
        // asking again at every save would only repeat the wait or the prompt.
        qWarning() << where << "failed for" << key << ":" << job->errorString()
                   << "; the credential store is not used again this run";
        m_reachable = false;
    }
    return true;
}

CredentialStore::Status CredentialStore::read(const QString &key, QString *value)
{
    if (!m_reachable)
        return Status::Failed;
    auto job = std::make_unique<QKeychain::ReadPasswordJob>(m_service);
    job->setAutoDelete(false);
    job->setKey(key);
    if (!run(job.get(), "CredentialStore::read", key)) {
        job.release();
        return Status::Failed;
    }
    switch (job->error()) {
    case QKeychain::NoError:
        if (value)
            *value = job->textData();
        return Status::Found;
    case QKeychain::EntryNotFound:
        return Status::NotFound;
    default:
        return Status::Failed;
    }
}

bool CredentialStore::write(const QString &key, const QString &value)
{
    if (!m_reachable)
        return false;
    auto job = std::make_unique<QKeychain::WritePasswordJob>(m_service);
    job->setAutoDelete(false);
    job->setKey(key);
    job->setTextData(value);
    if (!run(job.get(), "CredentialStore::write", key)) {
        job.release();
        return false;
    }
    return job->error() == QKeychain::NoError;
}

bool CredentialStore::remove(const QString &key)
{
    if (!m_reachable)
        return false;
    auto job = std::make_unique<QKeychain::DeletePasswordJob>(m_service);
    job->setAutoDelete(false);
    job->setKey(key);
    if (!run(job.get(), "CredentialStore::remove", key)) {
        job.release();
        return false;
    }
    return job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
}
