#pragma once

#include <QStringList>
#include <QThread>
#include <QVariantHash>

#include <atomic>

// Whole-file MD5 digests of recordings on a worker thread, so that a
// recording's extracted audio is cached under one name however often its
// subtitles are made.
//
// Threads: appendFile before start, from the owner's thread; stop from any
// thread. While run works, only the worker touches the file list and the
// digests; the signals come from the worker (queued to receivers in the GUI
// thread, the map by value). The digests stay across runs of one object, so
// a later start hashes only paths it has not seen.
class GetFileHashJob : public QThread
{
    Q_OBJECT
public:
    // Files are read this much at a time: memory stays bounded whatever the
    // size, and progress is reported per block.
    static constexpr qint64 BlockBytes = 10485760;

    explicit GetFileHashJob(QObject *parent = nullptr);
    // Stops the run and waits for the worker to end.
    ~GetFileHashJob() override;

    void appendFile(const QString &path);
    // Noticed between blocks and between files; no signal follows.
    void stop();

signals:
    void getHashIndexChanged(int current, int total);
    void getHashPartChanged(qint64 current, qint64 total);
    void getHashFinish(QVariantHash map);

protected:
    void run() override;

private:
    // False when a stop came while the file was read.
    bool hashFile(const QString &path);

    std::atomic_bool m_stopRequested{false};
    QStringList m_files;
    QVariantHash m_hashes;
};
