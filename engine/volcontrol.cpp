#include "volcontrol.h"

VolControl::VolControl(OBSSource source_) : source(std::move(source_))
{
    volmeter = obs_volmeter_create(OBS_FADER_LOG);
    obs_volmeter_attach_source(volmeter, source);
    obs_volmeter_add_callback(volmeter, OBSVolumeLevel, this);
}

VolControl::~VolControl()
{
    obs_volmeter_remove_callback(volmeter, OBSVolumeLevel, this);
    obs_volmeter_detach_source(volmeter);
    obs_volmeter_destroy(volmeter);
}

void VolControl::OBSVolumeLevel(void *data, const float[MAX_AUDIO_CHANNELS], const float peak[MAX_AUDIO_CHANNELS],
                                const float[MAX_AUDIO_CHANNELS])
{
    auto *self = static_cast<VolControl *>(data);
    self->lastPeak = peak[0];
}
