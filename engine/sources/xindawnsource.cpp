// "xindawn_source": the AirPlay receiver's place in the scene. No receiver
// exists on this platform, so the source can be created, shown, hidden and
// removed like the real one, and has no picture and no sound.
#include "sources/enginesources.h"

#include <obs-module.h>

namespace {
struct XindawnSource
{
    obs_source_t *source = nullptr;
};

const char *getName(void *)
{
    return "AirPlay Receiver";
}

void *create(obs_data_t *, obs_source_t *source)
{
    return new XindawnSource{source};
}

void destroy(void *data)
{
    delete static_cast<XindawnSource *>(data);
}

uint32_t getSize(void *)
{
    return 0;
}

obs_properties_t *getProperties(void *)
{
    return obs_properties_create();
}
} // namespace

void RegisterXindawnSource()
{
    struct obs_source_info info = {};
    info.id = "xindawn_source";
    info.type = OBS_SOURCE_TYPE_INPUT;
    // Declared with audio so monitoring settings apply as to the receiver.
    info.output_flags = OBS_SOURCE_VIDEO | OBS_SOURCE_AUDIO | OBS_SOURCE_DO_NOT_DUPLICATE;
    info.get_name = getName;
    info.create = create;
    info.destroy = destroy;
    info.get_width = getSize;
    info.get_height = getSize;
    info.get_properties = getProperties;
    obs_register_source(&info);
}
