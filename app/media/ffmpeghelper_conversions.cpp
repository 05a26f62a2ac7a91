// The ffmpeg side of FFmpegHelper: conversions whose result is a file.
#include "media/ffmpeghelper.h"

#include "services/environmentseam.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <limits>

namespace {
constexpr int kConversionMs = 30000;
// A stream copy's limit grows with what it copies.
constexpr double kGiB = 1024.0 * 1024.0 * 1024.0;

QString generalNumber(double value) { return QString::number(value, 'g', 6); }
} // namespace

void FFmpegHelper::getVideoThumbByFFmpeg(const QString &video, float seconds, int width, int height,
                                         const QString &output)
{
    const QString position = generalNumber(seconds);
    const QString input = fileArgument(video);
    // "-update 1" makes the image muxer write one picture at exactly this
    // path; without it a name holding "%" is read as a sequence pattern.
    const QStringList target{QStringLiteral("-update"), QStringLiteral("1"), fileArgument(output)};

    QStringList arguments{QStringLiteral("-ss"), position, QStringLiteral("-i"), input,
                          QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-y")};
    if (width > 0 && height > 0)
        arguments << QStringLiteral("-s") << QStringLiteral("%1x%2").arg(width).arg(height);
    arguments << target;

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    qDebug() << "FFmpegHelper::getVideoThumbByFFmpeg" << arguments;
    startChild(process, getFFmpegFilePath(), arguments);
    if (!process.waitForFinished(kConversionMs) && process.state() != QProcess::NotRunning)
        process.waitForReadyRead(kConversionMs);
    const QString result = QString::fromUtf8(process.readAll());
    qDebug().noquote() << "FFmpegHelper::getVideoThumbByFFmpeg result:" << result;
    stopChild(process, "getVideoThumbByFFmpeg", kConversionMs);

    // Seeking before the input can leave an H.265 decoder without its
    // parameter sets; seeking after the input decodes from the start.
    if (result.contains(QStringLiteral("Video: hevc")) && result.contains(QStringLiteral("Could not find"))) {
        arguments = QStringList{QStringLiteral("-i"),        input, QStringLiteral("-ss"), position,
                                QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-y")}
                    + target;
        qDebug() << "FFmpegHelper::getVideoThumbByFFmpeg h265, thumb maybe empty get again:" << arguments;
        startChild(process, getFFmpegFilePath(), arguments);
        process.waitForFinished(kConversionMs);
        stopChild(process, "getVideoThumbByFFmpeg", kConversionMs);
    }
}

void FFmpegHelper::getAudioWaveFile(const QString &input, const QString &output)
{
    qDebug() << "FFmpegHelper::getAudioWaveFile" << input << output;
    if (QFile::exists(output))
        QFile::remove(output);
    auto *file = new QFile(output, this);
    if (!file->open(QIODevice::WriteOnly)) {
        qDebug() << "FFmpegHelper::getAudioWaveFile" << input << output << "done";
        delete file;
        return;
    }

    auto *process = new QProcess(this);
    process->setReadChannel(QProcess::StandardOutput);
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::readyReadStandardOutput, file,
            [process, file] { file->write(process->readAllStandardOutput()); });
    startChild(*process, getFFmpegFilePath(),
               {QStringLiteral("-i"), fileArgument(input), QStringLiteral("-ac"), QStringLiteral("1"),
                QStringLiteral("-filter:a"), QStringLiteral("aresample=8000"), QStringLiteral("-map"),
                QStringLiteral("0:a"), QStringLiteral("-acodec"), QStringLiteral("pcm_s16le"), QStringLiteral("-f"),
                QStringLiteral("data"), QStringLiteral("-")});
    process->waitForFinished(kConversionMs);
    if (process->state() == QProcess::NotRunning)
        file->write(process->readAllStandardOutput());
    // A child still running is stopped when its object goes; nothing it
    // prints after this point reaches the closed file.
    disconnect(process, nullptr, file, nullptr);
    process->deleteLater();
    file->close();
    file->deleteLater();
    qDebug() << "FFmpegHelper::getAudioWaveFile" << input << output << "done";
}

void FFmpegHelper::converToSmallWave(const QString &input, const QString &output)
{
    const QStringList arguments{QStringLiteral("-i"),      fileArgument(input), QStringLiteral("-ac"),
                                QStringLiteral("2"),       QStringLiteral("-f"), QStringLiteral("wav"),
                                QStringLiteral("-acodec"), QStringLiteral("pcm_s16le"), QStringLiteral("-ar"),
                                QStringLiteral("8000"),    QStringLiteral("-y"), fileArgument(output)};
    qDebug() << "FFmpegHelper::converToSmallWave" << arguments;
    runConversion(arguments, -1, "converToSmallWave");
}

void FFmpegHelper::converToMp3(const QString &input, const QString &output, double factor)
{
    runMp3Conversion(input, output, QStringLiteral("volume = %3").arg(generalNumber(factor)));
}

void FFmpegHelper::converToMp3(const QString &input, const QString &output, int gain)
{
    runMp3Conversion(input, output, QStringLiteral("volume = %3dB").arg(gain));
}

void FFmpegHelper::runMp3Conversion(const QString &input, const QString &output, const QString &volumeFilter)
{
    const QStringList arguments{QStringLiteral("-i"),        fileArgument(input),         QStringLiteral("-ac"),
                                QStringLiteral("2"),         QStringLiteral("-f"),        QStringLiteral("mp3"),
                                QStringLiteral("-codec:a"),  QStringLiteral("libmp3lame"), QStringLiteral("-filter:a"),
                                volumeFilter,                QStringLiteral("-y"),        fileArgument(output)};
    qDebug() << "FFmpegHelper::converToMp3" << arguments;
    runConversion(arguments, kConversionMs, "converToMp3");
}

void FFmpegHelper::cropImage(const QString &input, const QString &output, int x, int y, int width, int height,
                             int outWidth, int outHeight)
{
    const QStringList arguments{QStringLiteral("-i"),
                                fileArgument(input),
                                QStringLiteral("-filter:v"),
                                QStringLiteral("crop=%3:%4:%5:%6").arg(width).arg(height).arg(x).arg(y),
                                QStringLiteral("-s"),
                                QStringLiteral("%7*%8").arg(outWidth).arg(outHeight),
                                QStringLiteral("-y"),
                                fileArgument(output)};
    qDebug() << "FFmpegHelper::cropImage" << arguments;
    runConversion(arguments, kConversionMs, "cropImage");
}

bool FFmpegHelper::addSubtitleToVideo(const QString &video, const QString &output, const QString &subtitle)
{
    const QString target = fileArgument(output);
    const QStringList arguments{QStringLiteral("-i"), fileArgument(video), QStringLiteral("-i"),
                                fileArgument(subtitle), QStringLiteral("-c"), QStringLiteral("copy"),
                                QStringLiteral("-y"), target};
    const int limitMs = addSubtitleToVideoLimitMs(video, subtitle);
    qDebug() << "FFmpegHelper::addSubtitleToVideo" << arguments << "limit" << limitMs << "ms";
    const bool ran = runConversion(arguments, limitMs, "addSubtitleToVideo");
    if (ran && QFileInfo(target).size() > 0)
        return true;
    qWarning().noquote() << "FFmpegHelper::addSubtitleToVideo failed:" << (ran ? "no output" : "ffmpeg failed")
                         << target;
    if (QFileInfo::exists(target) && !QFile::remove(target))
        qWarning().noquote() << "FFmpegHelper::addSubtitleToVideo cannot remove the partial output" << target;
    return false;
}

int FFmpegHelper::addSubtitleToVideoUnitMs()
{
    return EnvironmentSeam::interval("CAPDECK_SUBTITLE_COPY_UNIT_MS", kConversionMs);
}

int FFmpegHelper::addSubtitleToVideoLimitMs(const QString &video, const QString &subtitle)
{
    const double unit = addSubtitleToVideoUnitMs();
    const double gib = double(QFileInfo(video).size() + QFileInfo(subtitle).size()) / kGiB;
    return int(std::min(unit + unit * gib, double(std::numeric_limits<int>::max())));
}
