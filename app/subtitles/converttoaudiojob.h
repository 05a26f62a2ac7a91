#pragma once

#include <QList>
#include <QObject>
#include <QVariantMap>

class QProcess;

// Extracts the sound of recordings into small MP3 files (mono, 44100 Hz,
// 16 kbit/s) that the speech service takes, one ffmpeg run at a time and
// strictly in the order the tasks were appended.
//
// GUI thread only: the process runs asynchronously and its end arrives
// through the event loop. An output that already exists is reused, never
// rebuilt, so the extracted files serve as a cache. A run writes to the
// output path plus ".tmp" and renames it only after ffmpeg succeeded, so a
// failed or stopped run never leaves something that looks like an output.
// After convertFinish, convertError or stop the job is idle; tasks not yet
// run stay queued for a later start.
class ConvertToAudioJob : public QObject
{
    Q_OBJECT
public:
    explicit ConvertToAudioJob(QObject *parent = nullptr);
    // Kills a running ffmpeg, as stop does.
    ~ConvertToAudioJob() override;

    // start and length in seconds; 0 means from the beginning, to the end.
    void appendTask(const QString &input, const QString &output, double start, double length);
    void start();
    // Kills the running ffmpeg, if any; no further task runs and no signal follows.
    void stop();

signals:
    void progressChanged(int current, int total);
    void convertFinish();
    void convertError();

private:
    void _runNext();
    // Starts ffmpeg for one task; its end (or failure to start) comes back
    // through _onProcessEnded.
    void _startProcess(const QString &input, const QString &output, double start, double length);
    void _onProcessEnded(bool started);
    void _dropProcess();

    QList<QVariantMap> m_tasks;
    QProcess *m_process = nullptr;
    QString m_output;       // of the running task
    QByteArray m_errorTail; // the end of ffmpeg's messages, for the log
    int m_currentIndex = 0;
    int m_total = 0;
    bool m_running = false;
};
