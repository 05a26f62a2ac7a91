#pragma once
// The modal progress window that gets recordings their subtitles from the
// speech service. It drives the jobs in a fixed order, each step started by
// the signal that ends the previous one:
//   hash every recording (worker thread) -> plan the extractions of the
//   recordings the service cannot read into the voice-to-text cache, named
//   by the recording's whole-file digest -> extract (ffmpeg) -> check sizes
//   -> upload -> poll the results.
// When all results are in it closes itself first and then emits
// voiceToTextResult with the results and the records, whose audioFilename
// names the file actually uploaded. A failed step ends on the error page;
// cancelling closes without a result. Writing subtitle files is the
// caller's.
//
// GUI thread only; the hash job's signals arrive queued from its thread. Used
// once: the caller creates it, calls setClips, runs it modally and destroys
// it. Destruction kills a running ffmpeg and waits for the hash thread (at
// most one 10 MiB block read); extracted files stay as the cache.

#include "subtitles/voicetotextinfo.h"
#include "widgets/korframetitlebar.h"

#include <QList>
#include <QVariantHash>
#include <QVariantMap>

class ConvertToAudioJob;
class GetFileHashJob;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class UploadVoiceJob;

class VoiceToTextDialog : public KORFrameTitleBar
{
    Q_OBJECT

public:
    enum Stage {
        NotStarted = 0,
        ReadingFileInfo = 1,
        ExtractingAudio = 2,
        Uploading = 3,
        GeneratingSubtitles = 4,
        Done = 5,
    };
    enum Page { ProgressPage = 0, ErrorPage = 1, CancelPage = 2 };

    struct Form
    {
        QStackedWidget *stackedWidget = nullptr;
        QLabel *labelStatus = nullptr;
        QProgressBar *progressBar = nullptr;
        QLabel *labelPogress = nullptr;
        QLabel *labelErrorIcon = nullptr;
        QLabel *label = nullptr;
        QLabel *labelConvertingTitle = nullptr;
        QPushButton *pushButton = nullptr;
        QPushButton *pushButtonNotCancel = nullptr;
    };

    explicit VoiceToTextDialog(QWidget *parent = nullptr);
    ~VoiceToTextDialog() override;

    // Before the dialog is shown.
    void setClips(QList<VoiceToTextInfo> clips);
    QList<VoiceToTextInfo> getClips() const { return m_clips; }
    // Uploads what was appended, as the signed-in user.
    void start();
    void appendUploadJob(const QString &path);
    QList<QVariantMap> getVoiceToTextResult() const { return m_results; }

    void switchToProgressPage();
    void switchToCancelPage();
    void switchToErrorPage();
    void switchToErrorPage(const QString &message);

    QString getCurrentStatusText() const;
    void updateStatusText(int current, int total);
    void updataProgressText(int current, int total);

    int stage() const { return m_stage; }
    bool isFinished() const { return m_finished; }
    const Form &form() const { return ui; }

signals:
    void voiceToTextResult(const QList<QVariantMap> &result, const QList<VoiceToTextInfo> &clips);

protected:
    void showEvent(QShowEvent *event) override;

public slots:
    void _close() override;

private slots:
    void onUploadFinish(int currentJobIndex, int totalJobsCount, const QString &httpText);
    void onError();
    void onReadCheckResult();
    void onCheckResultIndexChanged(int current, int total);
    void onAllCheckResultFinish();
    void onCheckResultError();
    void onUploadProgressChanged(int current, int total);
    void onUploadIndexChanged(int current, int total);
    void onConvertIndexChanged(int current, int total);
    void onConvertFinish();
    void onConvertError();
    void onGetFileHashIndexChanged(int current, int total);
    void onGetHashPartChanged(qint64 current, qint64 total);
    void onGetFileHashFinish(QVariantHash map);
    void onOkCancelButtonClicked();
    void onNotCancel();

private:
    void _setupUi();
    void _connectJobs();
    // The first show's delayed start: durations, then hashing.
    void _startPipeline();
    void _setStage(Stage stage);
    // Sets the bar's range and value.
    void _setBar(int maximum, int value);

    Form ui;
    bool m_firstShow = true;
    UploadVoiceJob *m_uploadJob = nullptr;
    ConvertToAudioJob *m_convertJob = nullptr;
    GetFileHashJob *m_hashJob = nullptr;
    QList<QVariantMap> m_results;
    QList<VoiceToTextInfo> m_clips;
    QVariantHash m_hashes;
    int m_uploadIndex = 0;
    int m_uploadTotal = 0;
    int m_hashIndex = 0;
    int m_hashTotal = 0;
    int m_stage = NotStarted;
    bool m_finished = false;
    QString m_durationText = QStringLiteral("00:00:00");
};
