#include "core/modellocator.h"

#include "core/info.h"

namespace {

QVariantMap row(const QString &label, const QString &value)
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
}

// Four values joined by ":", a missing key counting as 0.
QString joined(const QMap<QString, int> &map, const char *a, const char *b, const char *c, const char *d)
{
    return QStringLiteral("%1:%2:%3:%4")
        .arg(map.value(QLatin1String(a)))
        .arg(map.value(QLatin1String(b)))
        .arg(map.value(QLatin1String(c)))
        .arg(map.value(QLatin1String(d)));
}

} // namespace

ModelLocator *ModelLocator::Get()
{
    static ModelLocator instance;
    return &instance;
}

ModelLocator::ModelLocator(QObject *parent)
    : QObject(parent)
    , qualityList{
          row(tr("标清 480P"), QStringLiteral("480")),
          row(tr("高清 720P"), QStringLiteral("720")),
          row(tr("超清 1080P"), QStringLiteral("1080")),
          row(tr("极致 2K"), QStringLiteral("1440")),
          row(tr("极致 4K"), QStringLiteral("2160")),
          row(tr("无损画质"), QStringLiteral("100%")),
          row(tr("自定义"), QStringLiteral("*")),
      }
    , fpsList{
          row(tr("20 fps"), QStringLiteral("20")),
          row(tr("23.976 fps"), QStringLiteral("23.976")),
          row(tr("24 fps"), QStringLiteral("24")),
          row(tr("25 fps"), QStringLiteral("25")),
          row(tr("29.97 fps"), QStringLiteral("29.97")),
          row(tr("30 fps (推荐)"), QStringLiteral("30")),
          row(tr("60 fps"), QStringLiteral("60")),
          row(tr("120 fps"), QStringLiteral("120")),
          row(tr("自定义 (最高200 fps)"), QStringLiteral("*")),
      }
    , formatList{
          row(tr("mp4 (推荐)"), QStringLiteral(".mp4")),
          row(tr("flv"), QStringLiteral(".flv")),
          row(tr("mov"), QStringLiteral(".mov")),
          row(tr("mkv"), QStringLiteral(".mkv")),
      }
    , recordWindowSize{{QStringLiteral("left"), 0},
                       {QStringLiteral("right"), 0},
                       {QStringLiteral("top"), 0},
                       {QStringLiteral("bottom"), 0}}
    , cameraSize{{QStringLiteral("x"), 0},
                 {QStringLiteral("y"), 120},
                 {QStringLiteral("width"), 160},
                 {QStringLiteral("height"), 120}}
    , recordMode(Info::Get()->RECORD_MODE_FULL_SCREEN)
{
}

ModelLocator::~ModelLocator() = default;

QMap<QString, int> ModelLocator::getRecordWindowSize() const
{
    return recordWindowSize;
}

void ModelLocator::setRecordWindowSize(QMap<QString, int> size)
{
    recordWindowSize = size;
    emit recordSizeChangedSignal(joined(size, "left", "right", "top", "bottom"));
}

QMap<QString, int> ModelLocator::getCameraSize() const
{
    return cameraSize;
}

void ModelLocator::setCameraSize(QMap<QString, int> size)
{
    // Stored too, so that the getter never answers an older geometry than
    // the one last announced.
    cameraSize = size;
    emit recordCameraSizeChangeSignal(joined(size, "x", "y", "width", "height"));
}

int ModelLocator::getRecordMode() const
{
    return recordMode;
}

void ModelLocator::setRecordMode(int mode)
{
    recordMode = mode;
}

bool ModelLocator::getCameraFlag() const
{
    return cameraFlag;
}

void ModelLocator::setCameraFlag(bool flag)
{
    cameraFlag = flag;
}
