#pragma once

#include "subtitles/voicetotextinfo.h"

#include <QList>
#include <QThread>

#include <atomic>

// Adds subtitle files to copies of recordings, one ffmpeg stream copy per
// job and one job after another, on its own thread: each copy is a new MKV
// beside the recording carrying the subtitles as a track of their own; the
// recording and its subtitle file are only read.
//
// Threads: the object lives in its owner's (GUI) thread; run executes on the
// new thread. setJobs only before start; stop from the owner's thread at any
// time (noticed between jobs: a copy under way runs to its end or its
// limit). jobs, currentIndex and total are touched only by run while it
// runs. The signals come from the job thread (queued to GUI receivers).
//
// finished() is this class's own signal and hides QThread::finished, which
// still reports the thread's end: connect to either by member pointer.
class SubtitleJobs : public QThread
{
    Q_OBJECT
public:
    explicit SubtitleJobs(QObject *parent = nullptr);

    // Replaces the queue; a non-empty list also sets the total.
    void setJobs(QList<VoiceToTextInfo> jobs);
    void stop();
    // Copies that ffmpeg did not make (failed, past the limit, no output);
    // read once finished() has arrived.
    int failedCount() const { return m_failed; }

signals:
    // Before each job: jobs already taken, and the total.
    void jobIndexChanged(int current, int total);
    // The queue ran empty without a stop.
    void finished();

protected:
    void run() override;

private:
    std::atomic_bool m_running{false};
    std::atomic_int m_failed{0};
    QList<VoiceToTextInfo> m_jobs;
    int m_currentIndex = 0;
    int m_total = 0;
};
