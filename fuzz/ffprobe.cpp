// ffprobe's answers about a file the user picked (any file, so any answer):
// the JSON of -show_format -show_streams and the one-value CSV form.

#include "fuzzentry.h"

#include "media/ffmpeghelper.h"
#include "services/jsonhelper.h"

#include <QJsonObject>

CAPDECK_FUZZ_ENTRY(ffprobe)
{
    fuzzSetUp();
    const QString answer = QString::fromUtf8(fuzzBytes(data, size));
    const QJsonObject info = JsonHelper::toObject(answer);
    for (const bool useAspect : {false, true}) {
        int width = 0;
        int height = 0;
        int rotation = 0;
        FFmpegHelper::videoWidthHeight(info, &width, &height, &rotation, useAspect);
    }
    FFmpegHelper::getTestVideoLength(info, info.value(QStringLiteral("format")).toObject().toVariantMap());
    const QString value = FFmpegHelper::oneValue(answer);
    value.toFloat();
    value.toLongLong(nullptr, 10);
    return 0;
}
