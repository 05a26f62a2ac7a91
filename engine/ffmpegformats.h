#pragma once
// Small queries over FFmpeg's muxers and encoders: the container formats the
// engine can write and the encoders each of them can carry.

#ifdef __cplusplus
extern "C" {
#endif

#include <stdbool.h>

struct ff_format_desc;
struct ff_codec_desc;

// Kind of a codec description.
enum ff_codec_type { FF_CODEC_AUDIO = 0, FF_CODEC_VIDEO = 1, FF_CODEC_UNKNOWN = 2 };

void ff_init(void);
const char *ff_codec_name_from_id(int id);

// Every muxer that writes a file or a stream (device outputs left out), in
// FFmpeg's order. Free with ff_format_desc_free.
const struct ff_format_desc *ff_format_supported(void);
const char *ff_format_desc_name(const struct ff_format_desc *desc);
const char *ff_format_desc_long_name(const struct ff_format_desc *desc);
const char *ff_format_desc_mime_type(const struct ff_format_desc *desc);
const char *ff_format_desc_extensions(const struct ff_format_desc *desc);
int ff_format_desc_audio(const struct ff_format_desc *desc);
int ff_format_desc_video(const struct ff_format_desc *desc);
bool ff_format_desc_has_audio(const struct ff_format_desc *desc);
bool ff_format_desc_has_video(const struct ff_format_desc *desc);
// kind 1 video, 0 audio: the default encoder name of the format's default codec.
const char *ff_format_desc_get_default_name(const struct ff_format_desc *desc, int kind);
const struct ff_format_desc *ff_format_desc_next(const struct ff_format_desc *desc);
void ff_format_desc_free(const struct ff_format_desc *desc);

// Encoders the format can carry (all encoders when compatibility is ignored).
const struct ff_codec_desc *ff_codec_supported(const struct ff_format_desc *format, bool ignore_compatibility);
const char *ff_codec_desc_name(const struct ff_codec_desc *desc);
const char *ff_codec_desc_long_name(const struct ff_codec_desc *desc);
bool ff_codec_desc_is_alias(const struct ff_codec_desc *desc);
const char *ff_codec_desc_base_name(const struct ff_codec_desc *desc);
enum ff_codec_type ff_codec_desc_type(const struct ff_codec_desc *desc);
int ff_codec_desc_id(const struct ff_codec_desc *desc);
const struct ff_codec_desc *ff_codec_desc_next(const struct ff_codec_desc *desc);
void ff_codec_desc_free(const struct ff_codec_desc *desc);

#ifdef __cplusplus
}
#endif
