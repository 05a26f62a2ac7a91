#pragma once
// One volume meter: a libobs volume meter attached to one audio source.
// Level callbacks run on libobs's audio thread.

#include <obs.hpp>

#include <atomic>

class VolControl
{
public:
    explicit VolControl(OBSSource source);
    ~VolControl();
    VolControl(const VolControl &) = delete;
    VolControl &operator=(const VolControl &) = delete;

    obs_source_t *GetSource() const { return source; }

private:
    static void OBSVolumeLevel(void *data, const float magnitude[MAX_AUDIO_CHANNELS],
                               const float peak[MAX_AUDIO_CHANNELS], const float inputPeak[MAX_AUDIO_CHANNELS]);

    OBSSource source;
    obs_volmeter_t *volmeter = nullptr;
    std::atomic<float> lastPeak{-100.0f};
};
