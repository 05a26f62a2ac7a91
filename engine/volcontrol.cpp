#include "volcontrol.h"

#include <util/platform.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr float kPeakDecayRate = 11.76f;          // dB per second
constexpr double kMagnitudeIntegrationTime = 0.3; // seconds
constexpr uint64_t kPeakHoldNs = 20000000000ULL;
constexpr uint64_t kInputPeakHoldNs = 1000000000ULL;
constexpr uint64_t kLevelsStaleNs = 500000000ULL;
} // namespace

VolControl::VolControl(OBSSource source_) : source(std::move(source_))
{
    fader = obs_fader_create(OBS_FADER_CUBIC);
    volmeter = obs_volmeter_create(OBS_FADER_LOG);
    const char *name = obs_source_get_name(source);
    meterName = name ? name : "";
    muted = obs_source_muted(source);
    {
        std::lock_guard<std::mutex> guard(levelLock);
        resetLevelsLocked();
    }
    obs_volmeter_add_callback(volmeter, OBSVolumeLevel, this);
    muteSignal.Connect(obs_source_get_signal_handler(source), "mute", OBSVolumeMuted, this);
    obs_fader_attach_source(fader, source);
    obs_volmeter_attach_source(volmeter, source);
}

VolControl::~VolControl()
{
    obs_volmeter_remove_callback(volmeter, OBSVolumeLevel, this);
    muteSignal.Disconnect();
    obs_fader_destroy(fader);
    obs_volmeter_destroy(volmeter);
}

void VolControl::OBSVolumeLevel(void *data, const float magnitude[MAX_AUDIO_CHANNELS],
                                const float peak[MAX_AUDIO_CHANNELS], const float inputPeak[MAX_AUDIO_CHANNELS])
{
    auto *self = static_cast<VolControl *>(data);
    const uint64_t now = os_gettime_ns();
    std::lock_guard<std::mutex> guard(self->levelLock);
    self->lastLevelTime = now;
    for (int i = 0; i < kChannels; i++) {
        self->curMagnitude[i] = magnitude[i];
        self->curPeak[i] = peak[i];
        self->curInputPeak[i] = inputPeak[i];
    }
    self->calculateBallisticsLocked(now, 0.0);
}

void VolControl::OBSVolumeMuted(void *data, calldata_t *params)
{
    auto *self = static_cast<VolControl *>(data);
    const bool value = calldata_bool(params, "muted");
    if (self->muted.exchange(value) != value)
        obs_source_set_muted(self->source, value);
}

float VolControl::getVolume() const
{
    return obs_fader_get_deflection(fader);
}

void VolControl::setVolume(float deflection)
{
    obs_fader_set_deflection(fader, deflection);
}

bool VolControl::getMuted() const
{
    return obs_source_muted(source);
}

void VolControl::setMuted(bool value)
{
    obs_source_set_muted(source, value);
}

std::string VolControl::getName() const
{
    std::lock_guard<std::mutex> guard(nameLock);
    return meterName;
}

void VolControl::setName(const char *name)
{
    std::lock_guard<std::mutex> guard(nameLock);
    meterName = name ? name : "";
}

void VolControl::resetLevelsLocked()
{
    lastLevelTime = 0;
    for (int i = 0; i < kChannels; i++) {
        curMagnitude[i] = curPeak[i] = curInputPeak[i] = kResetLevel;
        dispMagnitude[i] = dispPeak[i] = dispPeakHold[i] = dispInputPeakHold[i] = kResetLevel;
        dispPeakHoldTime[i] = dispInputPeakHoldTime[i] = 0;
    }
}

void VolControl::resetPeakByResetLevels()
{
    std::lock_guard<std::mutex> guard(levelLock);
    resetLevelsLocked();
}

void VolControl::checkChannelCount()
{
    const int count = obs_volmeter_get_nr_channels(volmeter);
    std::lock_guard<std::mutex> guard(levelLock);
    if (count != channelCount) {
        channelCount = count;
        resetLevelsLocked();
    }
}

void VolControl::calculateBallisticsLocked(uint64_t now, double elapsedSeconds)
{
    for (int i = 0; i < kChannels; i++) {
        if (curPeak[i] >= dispPeak[i] || std::isnan(dispPeak[i])) {
            dispPeak[i] = curPeak[i];
        } else {
            const float decay = float(kPeakDecayRate * elapsedSeconds);
            dispPeak[i] = std::min(std::max(dispPeak[i] - decay, curPeak[i]), 0.0f);
        }

        if (curPeak[i] >= dispPeakHold[i] || !std::isfinite(dispPeakHold[i]) ||
            now - dispPeakHoldTime[i] > kPeakHoldNs) {
            dispPeakHold[i] = curPeak[i];
            dispPeakHoldTime[i] = now;
        }

        if (curInputPeak[i] >= dispInputPeakHold[i] || !std::isfinite(dispInputPeakHold[i]) ||
            now - dispInputPeakHoldTime[i] > kInputPeakHoldNs) {
            dispInputPeakHold[i] = curInputPeak[i];
            dispInputPeakHoldTime[i] = now;
        }

        if (!std::isfinite(dispMagnitude[i])) {
            dispMagnitude[i] = curMagnitude[i];
        } else {
            const float attack = float((curMagnitude[i] - dispMagnitude[i]) *
                                       (elapsedSeconds / kMagnitudeIntegrationTime) * 0.99);
            dispMagnitude[i] = std::min(std::max(dispMagnitude[i] + attack, kMinimumLevel), 0.0f);
        }
    }
}

int VolControl::levelToPosition(float level)
{
    // The reset level stands for minus infinity; converting its huge
    // position to int would be undefined, and nothing below -60 is shown.
    const double position = 100.0 - (100.0 / double(kMinimumLevel)) * double(level);
    return position < -1e6 ? -1000000 : position > 1e6 ? 1000000 : int(position);
}

int VolControl::positionLocked(const float values[kChannels]) const
{
    float best = kMinimumLevel;
    for (int i = 0; i < channelCount && i < kChannels; i++) {
        const float position = float(levelToPosition(values[i]));
        if (position > best)
            best = position;
    }
    return int(best);
}

int VolControl::getMagnitudePosition()
{
    checkChannelCount();
    std::lock_guard<std::mutex> guard(levelLock);
    return positionLocked(dispMagnitude);
}

int VolControl::getPeakPosition()
{
    const uint64_t now = os_gettime_ns();
    checkChannelCount();
    std::lock_guard<std::mutex> guard(levelLock);
    calculateBallisticsLocked(now, double(now - lastRedrawTime) / 1e9);
    if (now - lastLevelTime > kLevelsStaleNs)
        resetLevelsLocked();
    return positionLocked(dispPeak);
}

int VolControl::getPeakHoldPosition()
{
    checkChannelCount();
    std::lock_guard<std::mutex> guard(levelLock);
    return positionLocked(dispPeakHold);
}

int VolControl::getPeakHold()
{
    const uint64_t now = os_gettime_ns();
    checkChannelCount();
    std::lock_guard<std::mutex> guard(levelLock);
    calculateBallisticsLocked(now, double(now - lastRedrawTime) / 1e9);
    // Truncation keeps the order, so the largest value truncated equals the
    // largest truncated value; the reset level never reaches the conversion.
    float best = kMinimumLevel;
    for (int i = 0; i < channelCount && i < kChannels; i++)
        best = std::max(best, dispInputPeakHold[i]);
    lastRedrawTime = now;
    return int(best);
}
