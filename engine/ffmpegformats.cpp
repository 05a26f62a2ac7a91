// FFmpeg muxer and encoder queries. Descriptions point into FFmpeg's static
// muxer and codec data, which lives as long as the process.
#include "ffmpegformats.h"

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

struct ff_format_desc
{
    const char *name = nullptr;
    const char *long_name = nullptr;
    const char *mime_type = nullptr;
    const char *extensions = nullptr;
    AVCodecID audio_codec = AV_CODEC_ID_NONE;
    AVCodecID video_codec = AV_CODEC_ID_NONE;
    const AVCodecTag *const *codec_tags = nullptr;
    ff_format_desc *next = nullptr;
};

struct ff_codec_desc
{
    const char *name = nullptr;
    const char *long_name = nullptr;
    int id = 0;
    bool alias = false;
    const char *base_name = nullptr;
    ff_codec_type type = FF_CODEC_UNKNOWN;
    ff_codec_desc *next = nullptr;
};

namespace {
bool isDeviceOutput(const AVOutputFormat *format)
{
    if (!format->priv_class)
        return false;
    const AVClassCategory category = format->priv_class->category;
    return category == AV_CLASS_CATEGORY_DEVICE_VIDEO_OUTPUT || category == AV_CLASS_CATEGORY_DEVICE_AUDIO_OUTPUT
        || category == AV_CLASS_CATEGORY_DEVICE_OUTPUT;
}

bool formatHasTag(const ff_format_desc *format, AVCodecID id)
{
    unsigned int tag = 0;
    return format && format->codec_tags && av_codec_get_tag2(format->codec_tags, id, &tag) != 0;
}

ff_codec_type codecType(AVMediaType type)
{
    switch (type) {
    case AVMEDIA_TYPE_AUDIO:
        return FF_CODEC_AUDIO;
    case AVMEDIA_TYPE_VIDEO:
        return FF_CODEC_VIDEO;
    default:
        return FF_CODEC_UNKNOWN;
    }
}
} // namespace

extern "C" {

void ff_init(void)
{
    avformat_network_init();
}

const char *ff_codec_name_from_id(int id)
{
    const AVCodec *codec = avcodec_find_encoder(AVCodecID(id));
    return codec ? codec->name : nullptr;
}

const struct ff_format_desc *ff_format_supported(void)
{
    ff_format_desc *head = nullptr;
    ff_format_desc **tail = &head;
    void *state = nullptr;
    while (const AVOutputFormat *format = av_muxer_iterate(&state)) {
        if (isDeviceOutput(format))
            continue;
        auto *desc = new ff_format_desc;
        desc->name = format->name;
        desc->long_name = format->long_name;
        desc->mime_type = format->mime_type;
        desc->extensions = format->extensions;
        desc->audio_codec = format->audio_codec;
        desc->video_codec = format->video_codec;
        desc->codec_tags = format->codec_tag;
        *tail = desc;
        tail = &desc->next;
    }
    return head;
}

const char *ff_format_desc_name(const struct ff_format_desc *desc)
{
    return desc ? desc->name : nullptr;
}

const char *ff_format_desc_long_name(const struct ff_format_desc *desc)
{
    return desc ? desc->long_name : nullptr;
}

const char *ff_format_desc_mime_type(const struct ff_format_desc *desc)
{
    return desc ? desc->mime_type : nullptr;
}

const char *ff_format_desc_extensions(const struct ff_format_desc *desc)
{
    return desc ? desc->extensions : nullptr;
}

int ff_format_desc_audio(const struct ff_format_desc *desc)
{
    return desc ? int(desc->audio_codec) : 0;
}

int ff_format_desc_video(const struct ff_format_desc *desc)
{
    return desc ? int(desc->video_codec) : 0;
}

bool ff_format_desc_has_audio(const struct ff_format_desc *desc)
{
    return desc && desc->audio_codec != AV_CODEC_ID_NONE;
}

bool ff_format_desc_has_video(const struct ff_format_desc *desc)
{
    return desc && desc->video_codec != AV_CODEC_ID_NONE;
}

const char *ff_format_desc_get_default_name(const struct ff_format_desc *desc, int kind)
{
    if (!desc || (kind != 0 && kind != 1))
        return nullptr;
    const AVCodecID id = kind == 1 ? desc->video_codec : desc->audio_codec;
    if (const AVCodec *codec = avcodec_find_encoder(id))
        return codec->name;
    return id == AV_CODEC_ID_NONE ? nullptr : desc->name;
}

const struct ff_format_desc *ff_format_desc_next(const struct ff_format_desc *desc)
{
    return desc ? desc->next : nullptr;
}

void ff_format_desc_free(const struct ff_format_desc *desc)
{
    while (desc) {
        const ff_format_desc *next = desc->next;
        delete desc;
        desc = next;
    }
}

const struct ff_codec_desc *ff_codec_supported(const struct ff_format_desc *format, bool ignore_compatibility)
{
    int count = 0;
    for (const AVCodecDescriptor *d = avcodec_descriptor_next(nullptr); d; d = avcodec_descriptor_next(d))
        count++;
    auto **descriptors = static_cast<const AVCodecDescriptor **>(av_malloc_array(size_t(count), sizeof(void *)));
    if (!descriptors) {
        av_log(nullptr, AV_LOG_ERROR, "unable to allocate sorted codec array with size %d\n", count);
        return nullptr;
    }
    int n = 0;
    for (const AVCodecDescriptor *d = avcodec_descriptor_next(nullptr); d && n < count;
         d = avcodec_descriptor_next(d))
        descriptors[n++] = d;

    ff_codec_desc *head = nullptr;
    ff_codec_desc **tail = &head;
    for (int i = 0; i < n; i++) {
        const AVCodecID id = descriptors[i]->id;
        if (!ignore_compatibility && !formatHasTag(format, id))
            continue;
        const AVCodec *base = avcodec_find_encoder(id);
        void *state = nullptr;
        while (const AVCodec *codec = av_codec_iterate(&state)) {
            if (codec->id != id || !av_codec_is_encoder(codec))
                continue;
            auto *desc = new ff_codec_desc;
            desc->name = codec->name;
            desc->long_name = codec->long_name;
            desc->id = int(id);
            desc->alias = base && strcmp(base->name, codec->name) != 0;
            desc->base_name = base ? base->name : nullptr;
            desc->type = codecType(codec->type);
            *tail = desc;
            tail = &desc->next;
        }
    }
    av_free(descriptors);
    return head;
}

const char *ff_codec_desc_name(const struct ff_codec_desc *desc)
{
    return desc ? desc->name : nullptr;
}

const char *ff_codec_desc_long_name(const struct ff_codec_desc *desc)
{
    return desc ? desc->long_name : nullptr;
}

bool ff_codec_desc_is_alias(const struct ff_codec_desc *desc)
{
    return desc && desc->alias;
}

const char *ff_codec_desc_base_name(const struct ff_codec_desc *desc)
{
    return desc ? desc->base_name : nullptr;
}

enum ff_codec_type ff_codec_desc_type(const struct ff_codec_desc *desc)
{
    return desc ? desc->type : FF_CODEC_UNKNOWN;
}

int ff_codec_desc_id(const struct ff_codec_desc *desc)
{
    return desc ? desc->id : 0;
}

const struct ff_codec_desc *ff_codec_desc_next(const struct ff_codec_desc *desc)
{
    return desc ? desc->next : nullptr;
}

void ff_codec_desc_free(const struct ff_codec_desc *desc)
{
    while (desc) {
        const ff_codec_desc *next = desc->next;
        delete desc;
        desc = next;
    }
}

} // extern "C"
