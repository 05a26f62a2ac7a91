// Encoder lists, format and codec resets, and the encoder settings files.
#include "obsbasic.h"

#include "platform.h"

#include <util/platform.h>

void OBSBasic::ClearEncoderJsonData()
{
    for (const char *file : {"streamEncoder.json", "recordEncoder.json"}) {
        char path[512];
        if (GetConfigPath2(path, sizeof(path), file) <= 0)
            continue;
        os_quick_write_utf8_file_safe(path, "{}", 2, false, "tmp", nullptr);
    }
}
