#pragma once
// The shared-memory segment through which the host application of the
// embedded edition hands over its data, read-only from our side.
//
// The segment and its lock are System V objects named by the identity of a
// key file in the user's runtime folder (a folder only the user can enter):
// "<runtime>/<name>.shm". The segment's key is ftok(key file, 'Q'), as Qt's
// QSharedMemory::setNativeKey(key file) uses it, so a host built on Qt can
// create it that way; the lock is one semaphore at ftok(key file, 'L'),
// 1 when free, taken with -1 and given back with +1 (both with SEM_UNDO).
//
// Nothing is read unless the key file, the segment and the lock all belong
// to this user and no one else may write them: a key can collide with
// another user's object, and that user's data must never reach us. The lock
// is waited for a bounded time only, so a host that keeps it cannot freeze
// the caller (the GUI thread).

#include <QByteArray>
#include <QObject>
#include <QString>

class HostSharedMemory : public QObject
{
    Q_OBJECT
public:
    enum class Result {
        Read,    // the content was copied
        Missing, // no key file or no segment: the host has not shared anything
        Refused, // something there is not ours (or others may write it)
        Busy,    // the host held its lock past LockWaitMs
        Failed,  // no runtime folder, a bad name or a system error
    };

    // How long a read waits for the host's lock.
    static constexpr int LockWaitMs = 250;

    explicit HostSharedMemory(const QString &name, QObject *parent = nullptr);

    QString name() const { return m_name; }
    // The key file; empty when the name is unusable or there is no runtime folder.
    QString keyFile() const;

    // Copies the segment's whole content into `content`. Anything but Read
    // leaves `content` empty and says why in `reason` (no values of the
    // segment, only ids and modes).
    Result read(QByteArray *content, QString *reason) const;

private:
    QString m_name;
};
