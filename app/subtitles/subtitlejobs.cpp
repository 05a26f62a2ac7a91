#include "subtitles/subtitlejobs.h"

#include "media/ffmpeghelper.h"

#include <QDebug>

namespace {
// Between two jobs.
constexpr unsigned long kPauseMs = 50;
} // namespace

SubtitleJobs::SubtitleJobs(QObject *parent)
    : QThread(parent)
{
}

void SubtitleJobs::setJobs(QList<VoiceToTextInfo> jobs)
{
    if (!jobs.isEmpty())
        m_total = int(jobs.size());
    m_jobs = std::move(jobs);
}

void SubtitleJobs::stop()
{
    m_running = false;
}

void SubtitleJobs::run()
{
    m_running = true;
    while (!m_jobs.isEmpty()) {
        const VoiceToTextInfo job = m_jobs.takeFirst();
        emit jobIndexChanged(m_currentIndex, m_total);
        if (job.type == VoiceToTextInfo::AddSubtitleToVideo && m_running) {
            FFmpegHelper helper;
            if (!helper.addSubtitleToVideo(job.videoFilename, job.mkvFilename, job.subtitleFilename)) {
                ++m_failed;
                qWarning().noquote() << "SubtitleJobs::run: not made" << job.mkvFilename;
            }
        }
        ++m_currentIndex;
        msleep(kPauseMs);
        if (!m_running)
            return;
    }
    emit finished();
    m_running = false;
}
