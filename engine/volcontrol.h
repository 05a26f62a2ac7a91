#pragma once
// One volume meter of an active audio source: a libobs fader for its volume,
// a libobs volume meter for its levels, and the ballistics of a peak
// programme meter turning raw levels into display values. Nothing is drawn;
// the host polls the positions.
//
// Threads: levels arrive on libobs's audio thread, "mute" on whichever thread
// changes the flag, queries on the host's thread. levelLock guards every
// level array, time and channelCount.

#include <obs.hpp>

#include <atomic>
#include <mutex>
#include <string>

class VolControl
{
public:
    static constexpr int kChannels = 8;
    static constexpr float kMinimumLevel = -60.0f;
    static constexpr float kResetLevel = -3.4e38f;

    explicit VolControl(OBSSource source);
    ~VolControl();
    VolControl(const VolControl &) = delete;
    VolControl &operator=(const VolControl &) = delete;

    obs_source_t *GetSource() const { return source; }

    float getVolume() const;
    void setVolume(float deflection);
    bool getMuted() const;
    void setMuted(bool muted);
    std::string getName() const;
    void setName(const char *name);

    int getMagnitudePosition();
    int getPeakPosition();
    int getPeakHoldPosition();
    int getPeakHold();
    void resetPeakByResetLevels();

    // Meter position of a level in dB: 100 at 0 dB, 0 at -60 dB.
    static int levelToPosition(float level);

private:
    static void OBSVolumeLevel(void *data, const float magnitude[MAX_AUDIO_CHANNELS],
                               const float peak[MAX_AUDIO_CHANNELS], const float inputPeak[MAX_AUDIO_CHANNELS]);
    static void OBSVolumeMuted(void *data, calldata_t *params);

    void resetLevelsLocked();
    void checkChannelCount();
    void calculateBallisticsLocked(uint64_t now, double elapsedSeconds);
    int positionLocked(const float values[kChannels]) const;

    OBSSource source;
    obs_fader_t *fader = nullptr;
    obs_volmeter_t *volmeter = nullptr;
    OBSSignal muteSignal;
    std::atomic<bool> muted{false}; // written by "mute" on any thread

    mutable std::mutex nameLock;
    std::string meterName;

    std::mutex levelLock;
    uint64_t lastLevelTime = 0;
    int channelCount = 0;
    float curMagnitude[kChannels];
    float curPeak[kChannels];
    float curInputPeak[kChannels];
    float dispMagnitude[kChannels];
    float dispPeak[kChannels];
    float dispPeakHold[kChannels];
    float dispInputPeakHold[kChannels];
    uint64_t dispPeakHoldTime[kChannels];
    uint64_t dispInputPeakHoldTime[kChannels];
    uint64_t lastRedrawTime = 0;
};
