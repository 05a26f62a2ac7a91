#pragma once

#include <QMetaType>
#include <QString>

// One subtitle job for one recording of the media library: create its
// subtitles by speech recognition, or add an existing subtitle file to a copy
// of it. A plain value, copied into every list that passes it on (signal
// arguments included); it checks nothing, since whoever fills it in knows
// the paths and the row.
struct VoiceToTextInfo
{
    enum Type { NotInitialised = 0, CreateSubtitle = 1, AddSubtitleToVideo = 2 };

    int type = NotInitialised;
    QString videoFilename;    // the recording
    QString mkvFilename;      // the subtitled copy to produce
    QString subtitleFilename; // the subtitle file, beside the recording
    int duration = 0;         // whole seconds
    // The file whose speech is uploaded: the recording, or the audio
    // extracted from it into the voice-to-text cache. Results name their
    // jobs by this path.
    QString audioFilename;
    int index = -1; // row in the media list view
    // The media library item of that row, when the job was made from one: a
    // reload of the list moves items to other rows while a job's dialogs
    // run, and the follow-ups find the item's row again by it. Neither
    // initialiser touches it.
    QString itemId;

    // The second and third paths come in opposite orders in the two forms;
    // each lands in the same field either way.
    void initCreateSubtitleJob(const QString &videoFilename, const QString &subtitleFilename,
                               const QString &mkvFilename, int duration, int index);
    // Leaves audioFilename as it is.
    void initAddSubtitleToVideoJob(const QString &videoFilename, const QString &mkvFilename,
                                   const QString &subtitleFilename, int duration, int index);
};

Q_DECLARE_METATYPE(VoiceToTextInfo)
