#include "widgets/soundplayer.h"

#include <QDebug>
#include <QSoundEffect>
#include <QUrl>

#include <utility>

SoundPlayer::SoundPlayer(QObject *parent)
    : QObject(parent)
{
}

void SoundPlayer::playStartSound(std::function<void()> done)
{
    m_pending = std::move(done);
    _play(QStringLiteral("resources/sound/play.wav"), false);
}

void SoundPlayer::playStopSound(std::function<void()> done)
{
    m_pending = std::move(done);
    _play(QStringLiteral("resources/sound/stop.wav"), false);
}

void SoundPlayer::playCancelSound(std::function<void()> done)
{
    m_pending = std::move(done);
    _play(QStringLiteral("resources/sound/cancel.wav"), false);
}

void SoundPlayer::_play(const QString &path, bool)
{
    qDebug() << "SoundPlayer::_play";
    // One effect per cue, so cues in quick succession do not cut each other
    // off; the effects live as long as the player.
    auto *effect = new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(path));
    effect->play();
    // Taken out before the call, so a callback that plays the next cue sets
    // its own pending callback instead of having it cleared here.
    if (m_pending) {
        std::function<void()> done = std::move(m_pending);
        m_pending = nullptr;
        done();
    }
    qDebug() << "SoundPlayer::_play done";
}
