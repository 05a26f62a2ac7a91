// Volume meters: the host polls levels, volume, mute and names by meter
// index. The list changes on libobs threads (source (de)activation); every
// read here holds volControlsLock, so a meter is never destroyed under a
// query.
#include "obsbasic/obsbasic.h"
#include "valueforms.h"

#include "listtext.h"
#include "volcontrol.h"

#include <cstdio>
#include <cstring>

namespace {
bool isEmpty(const char *text)
{
    return !text || !*text;
}

VolControl *meterAt(std::vector<std::unique_ptr<VolControl>> &meters, const char *arg)
{
    int index = -1;
    if (!ParseInt(arg, &index))
        return nullptr;
    if (index < 0 || size_t(index) >= meters.size())
        return nullptr;
    return meters[size_t(index)].get();
}
} // namespace

int OBSBasic::GetVolumeControlProperty(const char *key, const char *arg, char *out)
{
    if (isEmpty(key) || !out) {
        blog(LOG_DEBUG, "[OBSAPI] ERROR: key or val is empty");
        return -1;
    }
    std::lock_guard<std::mutex> lock(volControlsLock);
    if (strcmp(key, "audiolist") == 0) {
        BoundedList list(out);
        for (size_t i = 0; i < volControls.size(); i++) {
            char index[16];
            snprintf(index, sizeof(index), "%d", int(i));
            if (!list.add(volControls[i]->getName().c_str(), index))
                break;
        }
        list.finish();
        return 0;
    }
    VolControl *meter = meterAt(volControls, arg);
    char text[64];
    if (strcmp(key, "peak") == 0) {
        if (!meter)
            return -1;
        const int magnitude = meter->getMagnitudePosition();
        const int peak = meter->getPeakPosition();
        const int peakHold = meter->getPeakHoldPosition();
        const int inputPeakHold = meter->getPeakHold();
        snprintf(text, sizeof(text), "%d|%d|%d|%d", magnitude, peak, peakHold, inputPeakHold);
        CopyBounded(out, text);
        return 0;
    }
    if (strcmp(key, "volume") == 0) {
        if (meter) {
            snprintf(text, sizeof(text), "%.3f", double(meter->getVolume()));
            CopyBounded(out, text);
        }
        return 0;
    }
    if (strcmp(key, "muted") == 0) {
        if (meter) {
            snprintf(text, sizeof(text), "%d", meter->getMuted() ? 1 : 0);
            CopyBounded(out, text);
        }
        return 0;
    }
    if (strcmp(key, "name") == 0) {
        if (meter)
            CopyBounded(out, meter->getName().c_str());
        return 0;
    }
    if (strcmp(key, "type") == 0) {
        if (meter)
            CopyBounded(out, obs_source_get_id(meter->GetSource()));
        return 0;
    }
    blog(LOG_DEBUG, "[OBSAPI] INFO: unknow key: %s", key);
    return -1;
}

int OBSBasic::SetVolumeControlProperty(const char *key, const char *value)
{
    blog(LOG_DEBUG, "[OBSAPI] SetVolumeControlProperty: [%s] [%s]", key ? key : "", value ? value : "");
    if (isEmpty(key) || !value) {
        blog(LOG_DEBUG, "[OBSAPI] ERROR: key or val is empty");
        return -1;
    }
    const bool isVolume = strcmp(key, "volume") == 0;
    const bool isMuted = strcmp(key, "muted") == 0;
    const bool isRename = strcmp(key, "rename") == 0;
    if (!isVolume && !isMuted && !isRename) {
        blog(LOG_DEBUG, "[OBSAPI] INFO: unknow key: %s", key);
        return -1;
    }

    std::lock_guard<std::mutex> lock(volControlsLock);
    int index = -1;
    auto select = [&]() -> VolControl * {
        if (index < 0 || size_t(index) >= volControls.size())
            return nullptr;
        return volControls[size_t(index)].get();
    };
    if (isVolume) {
        float deflection = 0.0f;
        if (ParseIntFloat(value, '|', &index, &deflection))
            if (VolControl *meter = select())
                meter->setVolume(deflection);
    } else if (isMuted) {
        int fields[2] = {};
        const bool parsed = ParseInts(value, '|', fields, 2);
        index = fields[0];
        const int flag = fields[1];
        if (parsed)
            if (VolControl *meter = select())
                meter->setMuted(flag == 1);
    } else {
        char name[1024] = {};
        if (ParseIntWord(value, '|', &index, name, sizeof name))
            if (VolControl *meter = select())
                meter->setName(name);
    }
    return 0;
}

int OBSBasic::ResetPeakByResetLevels(const char *arg)
{
    std::lock_guard<std::mutex> lock(volControlsLock);
    VolControl *meter = meterAt(volControls, arg);
    if (!meter)
        return -1;
    meter->resetPeakByResetLevels();
    return 0;
}
