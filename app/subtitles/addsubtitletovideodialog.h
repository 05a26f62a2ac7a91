#pragma once
// The modal progress window of adding subtitles to copies of recordings: it
// starts the job thread 500 ms after its first show, counts the jobs, asks
// before cancelling, and says when all are done (and how many copies could
// not be made). exec() gives 1 when the jobs finished and the user
// confirmed, 0 otherwise; the caller then takes the new videos.
//
// GUI thread; the job thread's signals arrive queued. The caller creates it
// with setClips, runs it once and destroys it. Destruction asks the job
// thread to stop after its current job and waits for it a bounded time
// (ten steps of a sixtieth of the stream copy's unit); a thread still
// running then is let go and deletes itself when it ends, so it is never
// destroyed while it runs.

#include "subtitles/voicetotextinfo.h"
#include "widgets/korframetitlebar.h"

#include <QList>

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class SubtitleJobs;

class AddSubtitleToVideoDialog : public KORFrameTitleBar
{
    Q_OBJECT

public:
    enum Page { ProgressPage = 0, FinishedPage = 1, CancelPage = 2 };
    // How many steps the destruction waits for the job thread.
    static constexpr int StopWaitSteps = 10;

    struct Form
    {
        QStackedWidget *stackedWidget = nullptr;
        QLabel *labelStatus = nullptr;
        QProgressBar *progressBar = nullptr;
        QLabel *labelFinished = nullptr;
        QLabel *labelConvertingTitle = nullptr;
        QLabel *label_3 = nullptr;
        QPushButton *pushButton = nullptr;
        QPushButton *pushButtonNotCancel = nullptr;
    };

    explicit AddSubtitleToVideoDialog(QWidget *parent = nullptr);
    ~AddSubtitleToVideoDialog() override;

    void setClips(QList<VoiceToTextInfo> clips);
    // Starts the job thread now.
    void start();

    bool isFinished() const { return m_isFinished; }
    SubtitleJobs *subtitleJobs() const { return m_subtitleJobs; }
    const Form &form() const { return ui; }

public slots:
    void _close() override;
    void onProgressChanged(int current, int total);
    void onFinished();
    void onOkCancelButtonClicked();
    void onNotCancel();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void _setupUi();
    void _switchToCancelPage();
    // Waits for the job thread after a stop; lets it go when it outlasts the wait.
    void _stopJobs();

    Form ui;
    bool m_firstShow = true;
    bool m_isFinished = false;
    SubtitleJobs *m_subtitleJobs = nullptr;
};
