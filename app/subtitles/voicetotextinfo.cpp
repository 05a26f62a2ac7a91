#include "subtitles/voicetotextinfo.h"

void VoiceToTextInfo::initCreateSubtitleJob(const QString &videoFilename, const QString &subtitleFilename,
                                            const QString &mkvFilename, int duration, int index)
{
    type = CreateSubtitle;
    this->videoFilename = videoFilename;
    this->subtitleFilename = subtitleFilename;
    this->mkvFilename = mkvFilename;
    this->duration = duration;
    this->index = index;
    audioFilename = videoFilename;
}

void VoiceToTextInfo::initAddSubtitleToVideoJob(const QString &videoFilename, const QString &mkvFilename,
                                                const QString &subtitleFilename, int duration, int index)
{
    type = AddSubtitleToVideo;
    this->videoFilename = videoFilename;
    this->mkvFilename = mkvFilename;
    this->subtitleFilename = subtitleFilename;
    this->duration = duration;
    this->index = index;
}
