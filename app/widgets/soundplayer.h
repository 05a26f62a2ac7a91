#pragma once
// Plays the short cues that mark the start, the stop and the cancelling of a
// recording or a live stream, and hands control straight back: the callback
// runs as soon as the cue has been started, without waiting for its end and
// whether or not the cue can be heard (missing file, no sound device).
//
// GUI thread only.

#include <QObject>
#include <QString>

#include <functional>

class SoundPlayer : public QObject
{
    Q_OBJECT
public:
    explicit SoundPlayer(QObject *parent = nullptr);

    void playStartSound(std::function<void()> done);
    void playStopSound(std::function<void()> done);
    void playCancelSound(std::function<void()> done);

    // Plays one file; the flag has no effect.
    void _play(const QString &path, bool wait);

private:
    std::function<void()> m_pending;
};
