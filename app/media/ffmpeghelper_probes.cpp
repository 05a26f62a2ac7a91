// The ffprobe side of FFmpegHelper: the argument lists and the parsing of the
// answers. Field names and value forms are those of ffprobe's JSON and CSV
// writers.
#include "media/ffmpeghelper.h"

#include "services/jsonhelper.h"

#include <QDebug>
#include <QJsonArray>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr int kProbeMs = 30000;
constexpr int kLengthMs = 60000;
constexpr int kBlockLengthMs = 5000;
constexpr int kWidthHeightMs = 5000;

// ffprobe's CSV writer option, "p = 0" (no section name in front of the value),
// passed as it always has been; ffprobe trims the blanks around "=".
const QString kOneValueFormat = QStringLiteral("csv=p = 0");

QStringList oneValueArguments(const QString &file, const QString &entries, bool firstVideoStream)
{
    QStringList arguments{QStringLiteral("-i"), file};
    if (firstVideoStream)
        arguments << QStringLiteral("-select_streams") << QStringLiteral("v:0");
    arguments << QStringLiteral("-show_entries") << entries << QStringLiteral("-v") << QStringLiteral("quiet")
              << QStringLiteral("-of") << kOneValueFormat;
    return arguments;
}

QJsonObject firstObject(const QJsonValue &array)
{
    const QJsonArray elements = array.toArray();
    return elements.isEmpty() ? QJsonObject() : elements.first().toObject();
}

int nonNegative(int value) { return value < 0 ? 0 : value; }

// A number of the answer as an int; converting a double out of int's range
// is undefined, and a damaged or hostile file may give any number.
int clampedInt(double value)
{
    if (!(value > double(std::numeric_limits<int>::min())))
        return std::numeric_limits<int>::min();
    if (!(value < double(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    return int(value);
}

// ffprobe up to 4.x gave the rotation as the stream tag "rotate" (clockwise
// degrees); 5.x gives only the display matrix side data, whose "rotation" is
// the same angle in -180..180. Normalised so callers see what the tag said.
bool displayMatrixRotation(const QJsonObject &stream, int *rotation)
{
    const QJsonArray sideData = stream.value(QStringLiteral("side_data_list")).toArray();
    for (const QJsonValue &entry : sideData) {
        const QJsonObject object = entry.toObject();
        const QJsonValue value = object.value(QStringLiteral("rotation"));
        if (!value.isDouble())
            continue;
        const int degrees = int(std::fmod(value.toDouble(), 360.0));
        *rotation = degrees < 0 ? degrees + 360 : degrees;
        return true;
    }
    return false;
}
} // namespace

QString FFmpegHelper::oneValue(const QString &answer)
{
    QString value = answer.split(QLatin1Char('\n')).first();
    // ffprobe 5 follows a stream's value with an empty field for each side
    // data entry ("320," for a rotated video); the first field is the answer.
    const qsizetype comma = value.indexOf(QLatin1Char(','));
    if (comma >= 0)
        value.truncate(comma);
    value.remove(QLatin1Char('\r'));
    value.remove(QLatin1Char('\t'));
    value.remove(QStringLiteral("N/A"));
    return value;
}

QString FFmpegHelper::probeOneValue(const QStringList &arguments)
{
    return oneValue(exec(getFFprobeFilePath(), arguments, kProbeMs));
}

QJsonObject FFmpegHelper::getFileInfo(const QString &file)
{
    const QString answer = exec(getFFprobeFilePath(),
                                {QStringLiteral("-i"), fileArgument(file), QStringLiteral("-loglevel"),
                                 QStringLiteral("quiet"), QStringLiteral("-print_format"), QStringLiteral("json"),
                                 QStringLiteral("-show_format"), QStringLiteral("-show_streams")},
                                kProbeMs);
    return JsonHelper::toObject(answer);
}

float FFmpegHelper::correctedLength(const QString &file, const QString &answer, const char *caller)
{
    bool ok = false;
    float length = oneValue(answer).toFloat(&ok);
    if (!ok)
        length = 0;
    const float tagged = float(_getVideoTestLength(file));
    if (tagged > 0.0001f && std::fabs(length - tagged) > 0.01f) {
        qDebug().noquote() << QStringLiteral("FFmpegHelper::%1 correct video length").arg(QLatin1String(caller))
                           << length << tagged;
        length = tagged;
    }
    return length < 0 ? 0.0f : length;
}

float FFmpegHelper::getVideoLength(const QString &file)
{
    const QString answer = exec(getFFprobeFilePath(),
                                oneValueArguments(fileArgument(file), QStringLiteral("format=duration"), false),
                                kLengthMs);
    qDebug() << "FFmpegHelper::getVideoLength" << answer;
    return correctedLength(file, answer, "getVideoLength");
}

float FFmpegHelper::getVideoLengthBlock(const QString &file)
{
    QProcess process;
    process.setReadChannel(QProcess::StandardOutput);
    startChild(process, getFFprobeFilePath(),
               oneValueArguments(fileArgument(file), QStringLiteral("format=duration"), false));
    process.waitForFinished(kBlockLengthMs);
    stopChild(process, "getVideoLengthBlock", kBlockLengthMs);
    const QString answer = QString::fromUtf8(process.readAllStandardOutput());
    return correctedLength(file, answer, "getVideoLengthBlock");
}

int FFmpegHelper::getVideoWidth(const QString &file)
{
    return nonNegative(
        probeOneValue(oneValueArguments(fileArgument(file), QStringLiteral("stream=width"), true)).toInt(nullptr, 10));
}

int FFmpegHelper::getVideoHeight(const QString &file)
{
    return nonNegative(
        probeOneValue(oneValueArguments(fileArgument(file), QStringLiteral("stream=height"), true)).toInt(nullptr, 10));
}

qint64 FFmpegHelper::getSize(const QString &file)
{
    const qint64 size =
        probeOneValue(oneValueArguments(fileArgument(file), QStringLiteral("format=size"), false)).toLongLong(nullptr, 10);
    return size < 0 ? 0 : size;
}

QJsonObject FFmpegHelper::getImageFileInfo(const QString &file)
{
    const QJsonObject answer = JsonHelper::toObject(exec(
        getFFprobeFilePath(),
        {QStringLiteral("-i"), fileArgument(file), QStringLiteral("-loglevel"), QStringLiteral("quiet"),
         QStringLiteral("-print_format"), QStringLiteral("json"), QStringLiteral("-show_frames")},
        kProbeMs));
    const QJsonObject tags =
        firstObject(answer.value(QStringLiteral("frames"))).value(QStringLiteral("tags")).toObject();
    QJsonObject result;
    for (const QString &key : {QStringLiteral("Make"), QStringLiteral("Model"), QStringLiteral("ExposureTime")})
        result.insert(key, tags.value(key).toString().trimmed());
    return result;
}

QList<QVariantMap> FFmpegHelper::getAudioStreams(const QString &file)
{
    const QJsonObject answer = JsonHelper::toObject(
        exec(getFFprobeFilePath(),
             {QStringLiteral("-i"), fileArgument(file), QStringLiteral("-loglevel"), QStringLiteral("quiet"),
              QStringLiteral("-print_format"), QStringLiteral("json"), QStringLiteral("-show_streams"),
              QStringLiteral("-select_streams"), QStringLiteral("a")},
             kProbeMs));
    return JsonHelper::jsonArrayToVariantMapList(answer.value(QStringLiteral("streams")).toArray());
}

bool FFmpegHelper::getVideoWidthHeight(const QString &file, int *width, int *height, int *rotation, bool useAspect)
{
    const QJsonObject answer = JsonHelper::toObject(
        exec(getFFprobeFilePath(),
             {QStringLiteral("-loglevel"), QStringLiteral("quiet"), QStringLiteral("-print_format"),
              QStringLiteral("json"), QStringLiteral("-show_format"), QStringLiteral("-show_streams"),
              QStringLiteral("-i"), fileArgument(file)},
             kWidthHeightMs));
    return videoWidthHeight(answer, width, height, rotation, useAspect);
}

bool FFmpegHelper::videoWidthHeight(const QJsonObject &answer, int *width, int *height, int *rotation, bool useAspect)
{
    bool found = false;
    const QJsonArray streams = answer.value(QStringLiteral("streams")).toArray();
    for (const QJsonValue &element : streams) {
        const QJsonObject stream = element.toObject();
        if (stream.value(QStringLiteral("codec_type")).toString() != QStringLiteral("video")
            || !stream.contains(QStringLiteral("width")) || !stream.contains(QStringLiteral("height")))
            continue;

        int w = stream.value(QStringLiteral("width")).toInt(0);
        int h = stream.value(QStringLiteral("height")).toInt(0);
        const QString aspect = stream.value(QStringLiteral("display_aspect_ratio")).toString();
        if (useAspect && aspect.contains(QLatin1Char(':'))) {
            const QStringList parts = aspect.split(QLatin1Char(':'));
            bool okN = false;
            bool okM = false;
            const int n = parts.size() == 2 ? parts.at(0).toInt(&okN) : 0;
            const int m = parts.size() == 2 ? parts.at(1).toInt(&okM) : 0;
            if (okN && okM && n > 0 && m > 0) {
                const double reduced = double(w) * m / n;
                if (h >= reduced)
                    h = clampedInt(reduced);
                else
                    w = clampedInt(double(h) * n / m);
            }
        }
        if (width)
            *width = w;
        if (height)
            *height = h;
        found = true;

        if (rotation) {
            const QJsonObject tags = stream.value(QStringLiteral("tags")).toObject();
            if (tags.contains(QStringLiteral("rotate"))) {
                const QJsonValue rotate = tags.value(QStringLiteral("rotate"));
                if (rotate.isString())
                    *rotation = rotate.toString().toInt(nullptr, 10);
                else if (rotate.isDouble())
                    *rotation = clampedInt(rotate.toDouble());
                else
                    *rotation = 0;
            } else {
                displayMatrixRotation(stream, rotation);
            }
        }
    }
    return found;
}

QVariantMap FFmpegHelper::getVideoInfo(const QString &file)
{
    const QJsonObject answer = JsonHelper::toObject(
        exec(getFFprobeFilePath(),
             {QStringLiteral("-i"), fileArgument(file), QStringLiteral("-loglevel"), QStringLiteral("quiet"),
              QStringLiteral("-print_format"), QStringLiteral("json"), QStringLiteral("-select_streams"),
              QStringLiteral("v:0"), QStringLiteral("-show_format"), QStringLiteral("-show_streams")},
             kProbeMs));
    QVariantMap info;
    const QJsonObject stream = firstObject(answer.value(QStringLiteral("streams")));
    info.insert(stream.toVariantMap());
    info.insert(stream.value(QStringLiteral("tags")).toObject().toVariantMap());
    info.insert(answer.value(QStringLiteral("format")).toObject().toVariantMap());
    return info;
}

bool FFmpegHelper::isHasAudio(const QString &file)
{
    return !exec(getFFprobeFilePath(),
                 {QStringLiteral("-i"), fileArgument(file), QStringLiteral("-show_streams"),
                  QStringLiteral("-select_streams"), QStringLiteral("a"), QStringLiteral("-loglevel"),
                  QStringLiteral("error")},
                 kProbeMs)
                .isEmpty();
}

double FFmpegHelper::_getVideoTestLength(const QString &file)
{
    const QJsonObject info = getFileInfo(file);
    return getTestVideoLength(info, info.value(QStringLiteral("format")).toObject().toVariantMap());
}

double FFmpegHelper::getTestVideoLength(const QJsonObject &info, const QVariantMap &format)
{
    double tagged = 0;
    const QJsonArray streams = info.value(QStringLiteral("streams")).toArray();
    for (const QJsonValue &element : streams) {
        if (!element.isObject())
            continue;
        const QJsonObject stream = element.toObject();
        const QJsonObject tags = stream.value(QStringLiteral("tags")).toObject();
        if (stream.value(QStringLiteral("codec_type")).toString() != QStringLiteral("video")
            || !tags.contains(QStringLiteral("DURATION")))
            continue;
        // Matroska writes it as "HH:MM:SS.nnnnnnnnn".
        const QString duration = tags.value(QStringLiteral("DURATION")).toString(QStringLiteral("00:00:00.0000"));
        const QStringList parts = duration.split(QLatin1Char(':'));
        if (parts.size() != 3 || parts.at(2).split(QLatin1Char('.')).size() != 2)
            continue;
        // In double: hours * 3600 overflows an int for a large hour count.
        const double wholeMinutes = parts.at(0).toInt(nullptr, 10) * 3600.0 + parts.at(1).toInt(nullptr, 10) * 60.0;
        tagged = parts.at(2).toDouble() + wholeMinutes;
        if (tagged > 0)
            break;
    }
    const double container = format.value(QStringLiteral("duration")).toDouble();
    const double start = format.value(QStringLiteral("start_time")).toDouble();
    if (std::fabs(start) > 0.0001 && tagged > 0 && std::fabs(container - tagged) < 10.0)
        return tagged;
    return 0;
}

bool FFmpegHelper::checkFile(const QString &path)
{
    FFmpegHelper helper;
    return helper.getSize(path) > 100;
}

QSize FFmpegHelper::calcMaxScaleSize(int width, int height, int boxWidth, int boxHeight)
{
    const double factor = std::min(double(height) / boxHeight, double(width) / boxWidth);
    return QSize(int(width / factor), int(height / factor));
}
