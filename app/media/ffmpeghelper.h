#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QProcess;

// The one gateway to the bundle's ffprobe and ffmpeg programs: locates them,
// runs them as child processes with argument lists (never a shell line) and
// time limits, and turns their answers into values.
//
// Every run blocks the calling thread until the child ends or its limit
// passes; a child still running then is killed before the call returns. The
// child's standard input is closed at once, so a tool never waits for input.
// Every file argument is made absolute first, so no file name can be read as
// an option ("-x.mp4") or a protocol ("concat:a|b").
//
// One short-lived helper per task, used on one thread: a second run on the
// same helper empties the output buffer of the first, so helpers are neither
// shared between threads nor used for nested runs. Failures give empty
// results (0, false, empty objects and lists); nothing is raised or shown.
class FFmpegHelper : public QObject
{
    Q_OBJECT

public:
    explicit FFmpegHelper(QObject *parent = nullptr);
    ~FFmpegHelper() override;

    // Beside the executable, else the system's own program; never from the
    // working folder or a PATH search (ToolPrograms). Looked up at every
    // call.
    static QString getFFmpegFilePath();
    static QString getFFprobeFilePath();

    // Collected run: the child's standard output, decoded as UTF-8.
    QString exec(const QString &program, const QStringList &arguments, int timeoutMs);
    // Runs the child to its end with no limit; its output goes to ours.
    void exeCmd(const QString &program, const QStringList &arguments);

    // Probes (ffprobe).
    QJsonObject getFileInfo(const QString &file);
    // Container duration in seconds, replaced by the video stream's duration
    // tag for files whose container does not start at zero. Never negative.
    float getVideoLength(const QString &file);
    // The same with a 5000 ms limit on the first probe.
    float getVideoLengthBlock(const QString &file);
    int getVideoWidth(const QString &file);
    int getVideoHeight(const QString &file);
    qint64 getSize(const QString &file);
    // Always holds "Make", "Model" and "ExposureTime" (text, "" when absent).
    QJsonObject getImageFileInfo(const QString &file);
    QList<QVariantMap> getAudioStreams(const QString &file);
    // Coded size of the (last qualifying) video stream, reduced to its display
    // aspect ratio when useAspect is set; rotation in clockwise degrees
    // (0..359) when rotation is given and the file says so. False, with the
    // out-parameters untouched, when there is no video stream with a size.
    bool getVideoWidthHeight(const QString &file, int *width, int *height, int *rotation = nullptr,
                             bool useAspect = false);
    // The same read from ffprobe's JSON answer (-show_format -show_streams).
    static bool videoWidthHeight(const QJsonObject &answer, int *width, int *height, int *rotation = nullptr,
                                 bool useAspect = false);
    // The first video stream's fields, then its tags, then the format's
    // fields (later ones win).
    QVariantMap getVideoInfo(const QString &file);
    bool isHasAudio(const QString &file);

    double _getVideoTestLength(const QString &file);
    // The video stream's DURATION tag when the container's start time is not
    // zero and both durations agree within 10 s; else 0.
    static double getTestVideoLength(const QJsonObject &info, const QVariantMap &format);
    // True when ffprobe reports more than 100 bytes for the file.
    static bool checkFile(const QString &path);
    // The smallest size with the aspect of width x height that covers the box.
    static QSize calcMaxScaleSize(int width, int height, int boxWidth, int boxHeight);
    // The single field of a one-value CSV answer, cleaned.
    static QString oneValue(const QString &answer);

    // Conversions (ffmpeg). The caller looks at the output file; an existing
    // output file is replaced.
    void getVideoThumbByFFmpeg(const QString &video, float seconds, int width, int height, const QString &output);
    // Mono 8000 Hz signed 16-bit little-endian samples, no header.
    void getAudioWaveFile(const QString &input, const QString &output);
    void converToSmallWave(const QString &input, const QString &output);
    void converToMp3(const QString &input, const QString &output, double factor);
    void converToMp3(const QString &input, const QString &output, int gain);
    void cropImage(const QString &input, const QString &output, int x, int y, int width, int height, int outWidth,
                   int outHeight);
    // A copy of video with subtitle as an extra track (MKV for SRT files),
    // both stream-copied. True only when ffmpeg exited with 0 within its
    // limit and left a non-empty output; otherwise the output is deleted, so
    // no truncated copy stays behind. The inputs are never written.
    bool addSubtitleToVideo(const QString &video, const QString &output, const QString &subtitle);
    // The copy's limit: one unit plus one unit per GiB of both inputs
    // together, in proportion, so a long recording is not cut off.
    static int addSubtitleToVideoLimitMs(const QString &video, const QString &subtitle);
    // The unit, 30000 ms unless CAPDECK_SUBTITLE_COPY_UNIT_MS says otherwise;
    // read at every call.
    static int addSubtitleToVideoUnitMs();

public slots:
    // Appends the sending process's available standard output to the buffer.
    void onReadData();

private:
    // A file argument as the tools must receive it (see the class comment).
    static QString fileArgument(const QString &path);
    // Starts the child with its standard input closed.
    static void startChild(QProcess &process, const QString &program, const QStringList &arguments);
    // Kills a child that is still running and waits until it is gone.
    static void stopChild(QProcess &process, const char *caller, int timeoutMs);
    QString probeOneValue(const QStringList &arguments);
    float correctedLength(const QString &file, const QString &answer, const char *caller);
    // A conversion run: waits up to timeoutMs (-1: no limit), output unread.
    // True when the child exited by itself with code 0.
    bool runConversion(const QStringList &arguments, int timeoutMs, const char *caller);
    void runMp3Conversion(const QString &input, const QString &output, const QString &volumeFilter);

    QByteArray m_output;
};
