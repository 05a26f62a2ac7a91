#pragma once
// The user's secure credential store (the Secret Service on Linux, through
// qtkeychain): passwords, login tokens, cookies and stream keys live here and
// never in a settings file.
//
// Calls block: each one waits, in a local event loop that leaves user input
// queued, until the store answers or the time-out passes. A store that fails
// once (no D-Bus session, no secret service, a refused unlock, a time-out) is
// not asked again by the same object, so a missing keyring costs one wait and
// one log line per run, not one per option. Item keys may be logged, values
// never.
//
// GUI thread only (the jobs need the thread's event loop).

#include <QString>

namespace QKeychain {
class Job;
}

class CredentialStore
{
public:
    enum class Status {
        Found,    // read: the item exists and its value was returned
        NotFound, // read: the store answered and holds no such item
        Failed,   // the store refused or did not answer
    };

    // The service (namespace) of every item: the environment variable
    // CAPDECK_KEYRING_SERVICE when set and not empty, else "capdeck".
    static QString defaultServiceName();

    explicit CredentialStore(const QString &service = defaultServiceName());

    QString service() const { return m_service; }

    Status read(const QString &key, QString *value);
    bool write(const QString &key, const QString &value);
    // True when no item of that key is left (also when there was none).
    bool remove(const QString &key);

    // False once the store failed; every later call then fails at once.
    bool isReachable() const { return m_reachable; }

    // Longest wait for one answer. The default is D-Bus's own reply time-out:
    // a keyring that takes longer is not coming back.
    static constexpr int DEFAULT_TIMEOUT_MS = 25000;
    void setTimeout(int ms) { m_timeoutMs = ms; }

private:
    // Runs the job to its end; false when it timed out. Any error but a
    // missing item marks the store unreachable.
    bool run(QKeychain::Job *job, const char *where, const QString &key);

    QString m_service;
    int m_timeoutMs = DEFAULT_TIMEOUT_MS;
    bool m_reachable = true;
};
