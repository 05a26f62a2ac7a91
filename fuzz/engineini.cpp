// The engine's INI file, as libobs reads it at start-up (config_open on a
// file that may be damaged): every key the engine reads, through each of
// the getters; then a value the engine writes, saved and opened again,
// which must read as it was written, line breaks included.

#include "fuzzentry.h"

#include <util/base.h>
#include <util/config-file.h>

#include <QFile>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
struct Key
{
    const char *section;
    const char *name;
};

// The keys the engine reads from its INI file.
const Key kEngineKeys[] = {
    {"AdvOut", "ApplyServiceSettings"}, {"AdvOut", "Encoder"}, {"AdvOut", "FFABitrate"},
    {"AdvOut", "FFAEncoderId"}, {"AdvOut", "FFAudioTrack"}, {"AdvOut", "FFFormat"},
    {"AdvOut", "FFOutputToFile"}, {"AdvOut", "FFRescale"}, {"AdvOut", "FFRescaleRes"},
    {"AdvOut", "FFVBitrate"}, {"AdvOut", "FFVEncoderId"}, {"AdvOut", "Multitrack"},
    {"AdvOut", "RecEncoder"}, {"AdvOut", "RecFilePath"}, {"AdvOut", "RecMuxerCustom"},
    {"AdvOut", "RecRescale"}, {"AdvOut", "RecRescaleRes"}, {"AdvOut", "RecTrackIndex"},
    {"AdvOut", "RecTracks"}, {"AdvOut", "RecType"}, {"AdvOut", "Rescale"},
    {"AdvOut", "RescaleRes"}, {"AdvOut", "TrackCount"}, {"AdvOut", "TrackIndex"},
    {"AdvOut", "VodTrackEnabled"}, {"AdvOut", "VodTrackIndex"}, {"Audio", "ChannelSetup"},
    {"Audio", "SampleRate"}, {"General", "CaptureCursor"}, {"General", "compatibility"},
    {"General", "Name"}, {"ImageOutput", "OutHeight"}, {"ImageOutput", "OutWidth"},
    {"ImageOutput", "Path"}, {"Output", "BindIP"}, {"Output", "DelayEnable"},
    {"Output", "DelayPreserve"}, {"Output", "DelaySec"}, {"Output", "DynamicBitrate"},
    {"Output", "LowLatencyEnable"}, {"Output", "MaxRetries"}, {"Output", "Mode"},
    {"Output", "NewSocketLoopEnable"}, {"Output", "Reconnect"}, {"Output", "RetryDelay"},
    {"SimpleOutput", "EnforceBitrate"}, {"SimpleOutput", "FileName"}, {"SimpleOutput", "FilePath"},
    {"SimpleOutput", "MuxerCustom"}, {"SimpleOutput", "RecEncoder"}, {"SimpleOutput", "RecQuality"},
    {"SimpleOutput", "StreamEncoder"}, {"SimpleOutput", "UseAdvanced"}, {"SimpleOutput", "VBitrate"},
    {"SimpleOutput", "VodTrackEnabled"}, {"SimpleOutput", "x264Settings"}, {"Video", "BaseCX"},
    {"Video", "BaseCY"}, {"Video", "ColorFormat"}, {"Video", "ColorRange"}, {"Video", "ColorSpace"},
    {"Video", "FPSCommon"}, {"Video", "FPSDen"}, {"Video", "FPSInt"}, {"Video", "FPSNS"},
    {"Video", "FPSNum"}, {"Video", "FPSType"}, {"Video", "OutputCX"}, {"Video", "OutputCY"},
    {"Video", "ScaleType"},
};

void quiet(int, const char *, va_list, void *) {}

void readTexts(config_t *config)
{
    for (const Key &key : kEngineKeys) {
        config_get_string(config, key.section, key.name);
        config_get_int(config, key.section, key.name);
        config_get_uint(config, key.section, key.name);
        config_get_bool(config, key.section, key.name);
        config_get_double(config, key.section, key.name);
    }
}
} // namespace

CAPDECK_FUZZ_ENTRY(engineini)
{
    fuzzSetUp();
    static const bool quietened = [] {
        if (qEnvironmentVariableIsEmpty("CAPDECK_FUZZ_LOG"))
            base_set_log_handler(quiet, nullptr);
        return true;
    }();
    (void)quietened;

    const QByteArray path = QFile::encodeName(fuzzWriteFile("tolvoVovizodi.ini", fuzzBytes(data, size)));
    config_t *config = nullptr;
    if (config_open(&config, path.constData(), CONFIG_OPEN_EXISTING) != CONFIG_SUCCESS) {
        config_close(config);
        return 0;
    }
    for (size_t i = 0; i < config_num_sections(config); ++i)
        config_get_section(config, i);
    readTexts(config);

    // A value the engine writes (a save folder the user chose, which may
    // hold any character a file name can) opens again as it was written.
    const std::string written(reinterpret_cast<const char *>(data), strnlen(reinterpret_cast<const char *>(data), size));
    config_set_string(config, "SimpleOutput", "FilePath", written.c_str());
    if (config_save(config) != CONFIG_SUCCESS)
        std::abort();
    config_close(config);
    config = nullptr;
    if (config_open(&config, path.constData(), CONFIG_OPEN_EXISTING) != CONFIG_SUCCESS)
        std::abort();
    const char *reread = config_get_string(config, "SimpleOutput", "FilePath");
    if (!reread || written != reread)
        std::abort();
    config_close(config);
    return 0;
}
