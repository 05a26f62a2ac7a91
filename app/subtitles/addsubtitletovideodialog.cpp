#include "subtitles/addsubtitletovideodialog.h"

#include "media/ffmpeghelper.h"
#include "subtitles/subtitledialogparts.h"
#include "subtitles/subtitlejobs.h"

#include <QDebug>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QSize kContentSize(330, 210);
// The first show is drawn before the copies start.
constexpr int kStartDelayMs = 500;
// The destruction's wait step is this share of the copy's unit (500 ms of
// the default 30000 ms), so the wait and the copy shorten together.
constexpr int kWaitStepsPerUnit = 60;
} // namespace

AddSubtitleToVideoDialog::AddSubtitleToVideoDialog(QWidget *parent)
    : KORFrameTitleBar(parent)
    , m_subtitleJobs(new SubtitleJobs(this))
{
    _setupUi();
    content->resize(kContentSize);
    setWindowTitle(tr("生成带字幕的视频"));
    connect(m_subtitleJobs, &SubtitleJobs::jobIndexChanged, this, &AddSubtitleToVideoDialog::onProgressChanged);
    // The class's own signal, not QThread's end of the thread.
    connect(m_subtitleJobs, &SubtitleJobs::finished, this, &AddSubtitleToVideoDialog::onFinished);
    connect(ui.pushButton, &QPushButton::clicked, this, &AddSubtitleToVideoDialog::onOkCancelButtonClicked);
    connect(ui.pushButtonNotCancel, &QPushButton::clicked, this, &AddSubtitleToVideoDialog::onNotCancel);
}

AddSubtitleToVideoDialog::~AddSubtitleToVideoDialog()
{
    qInfo() << "AddSubtitleToVideoDialog::~AddSubtitleToVideoDialog";
    disconnect(this, nullptr, nullptr, nullptr);
    disconnect(m_subtitleJobs, nullptr, this, nullptr);
    _stopJobs();
}

void AddSubtitleToVideoDialog::_stopJobs()
{
    if (!m_subtitleJobs->isRunning())
        return;
    qInfo() << "AddSubtitleToVideoDialog::~AddSubtitleToVideoDialog: 任务尚未结束，现在尝试关闭任务";
    m_subtitleJobs->stop();
    const int stepMs = std::max(1, FFmpegHelper::addSubtitleToVideoUnitMs() / kWaitStepsPerUnit);
    for (int attempt = 0; attempt < StopWaitSteps; ++attempt) {
        if (m_subtitleJobs->wait(stepMs))
            break;
        qInfo().noquote() << "AddSubtitleToVideoDialog::~AddSubtitleToVideoDialog: wating for job done" << attempt;
    }
    if (!m_subtitleJobs->isRunning()) {
        qInfo() << "AddSubtitleToVideoDialog::~AddSubtitleToVideoDialog success";
        return;
    }
    qWarning() << "[WARINING] AddSubtitleToVideoDialog::~AddSubtitleToVideoDialog: 任务没未结束，可能引起崩溃";
    // The copy under way ends by itself within its limit; the thread must not
    // be destroyed before that, so it goes its own way and deletes itself.
    SubtitleJobs *jobs = m_subtitleJobs;
    m_subtitleJobs = nullptr;
    jobs->setParent(nullptr);
    connect(jobs, &QThread::finished, jobs, &QObject::deleteLater);
    // Ended between the check and the connection: nothing else would delete it.
    if (jobs->isFinished())
        jobs->deleteLater();
}

void AddSubtitleToVideoDialog::_setupUi()
{
    content->setObjectName(QStringLiteral("AddSubtitleToVideoDialog"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 20);
    column->setSpacing(0);
    ui.stackedWidget = new QStackedWidget(content);
    ui.stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    column->addWidget(ui.stackedWidget, 1);

    auto makePage = [this](const char *name) {
        auto *page = new QWidget(ui.stackedWidget);
        page->setObjectName(QLatin1String(name));
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(40, 0, 40, 0);
        layout->setSpacing(15);
        ui.stackedWidget->addWidget(page);
        return layout;
    };
    auto makeLabel = [](QLayout *page, const char *name, const QString &text) {
        auto *label = new QLabel(text, page->parentWidget());
        label->setObjectName(QLatin1String(name));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        page->addWidget(label);
        return label;
    };

    // Progress.
    QVBoxLayout *progress = makePage("page");
    progress->addStretch(1);
    ui.labelStatus = makeLabel(progress, "labelStatus", tr("带字幕的文件生成中，请耐心等待（%1/%2）").arg(1).arg(1));
    ui.progressBar = SubtitleDialogParts::progressBar(progress->parentWidget());
    progress->addWidget(ui.progressBar);
    progress->addStretch(1);

    // Finished.
    QVBoxLayout *finished = makePage("page_2");
    finished->addStretch(1);
    ui.labelFinished = makeLabel(finished, "labelFinished", tr("生成带字幕的视频完成"));
    finished->addStretch(1);

    // Cancel question.
    QVBoxLayout *cancel = makePage("page_3");
    cancel->addStretch(1);
    ui.labelConvertingTitle = makeLabel(cancel, "labelConvertingTitle", tr("带字幕的文件生成中"));
    QFont bold = ui.labelConvertingTitle->font();
    bold.setBold(true);
    ui.labelConvertingTitle->setFont(bold);
    ui.label_3 = makeLabel(cancel, "label_3", tr("是否取消生成？"));
    ui.label_3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    cancel->addStretch(1);
    ui.stackedWidget->setCurrentIndex(ProgressPage);

    column->addWidget(SubtitleDialogParts::answerRow(content, tr("取消"), tr("不取消"), &ui.pushButton,
                                                     &ui.pushButtonNotCancel));
}

void AddSubtitleToVideoDialog::setClips(QList<VoiceToTextInfo> clips)
{
    m_subtitleJobs->setJobs(std::move(clips));
}

void AddSubtitleToVideoDialog::start()
{
    m_subtitleJobs->start();
}

void AddSubtitleToVideoDialog::showEvent(QShowEvent *)
{
    // The frame base is left out on purpose: this dialog is placed by the
    // window system over its parent.
    if (!m_firstShow)
        return;
    m_firstShow = false;
    QTimer::singleShot(kStartDelayMs, this, &AddSubtitleToVideoDialog::start);
}

void AddSubtitleToVideoDialog::onProgressChanged(int current, int total)
{
    const int maximum = total > 0 ? total : 1;
    const int value = std::min(current, maximum);
    ui.progressBar->setMaximum(maximum);
    ui.progressBar->setValue(value);
    ui.labelStatus->setText(tr("带字幕的文件生成中，请耐心等待（%1/%2）").arg(value).arg(total));
}

void AddSubtitleToVideoDialog::onFinished()
{
    m_isFinished = true;
    const int failed = m_subtitleJobs->failedCount();
    ui.labelFinished->setText(failed == 0 ? tr("生成带字幕的视频完成")
                                          : tr("生成带字幕的视频完成，%1个视频未能生成").arg(failed));
    ui.stackedWidget->setCurrentIndex(FinishedPage);
    ui.pushButtonNotCancel->hide();
    ui.pushButton->setText(tr("确定"));
}

void AddSubtitleToVideoDialog::onOkCancelButtonClicked()
{
    if (m_isFinished)
        done(1);
    else if (ui.stackedWidget->currentIndex() != ProgressPage)
        close();
    else
        _switchToCancelPage();
}

void AddSubtitleToVideoDialog::_close()
{
    onOkCancelButtonClicked();
}

void AddSubtitleToVideoDialog::_switchToCancelPage()
{
    ui.stackedWidget->setCurrentIndex(CancelPage);
    ui.pushButtonNotCancel->show();
    ui.pushButton->setText(tr("确认取消"));
}

void AddSubtitleToVideoDialog::onNotCancel()
{
    if (ui.stackedWidget->currentIndex() == FinishedPage)
        return;
    ui.stackedWidget->setCurrentIndex(ProgressPage);
    ui.pushButtonNotCancel->hide();
    ui.pushButton->setText(m_isFinished ? tr("确定") : tr("取消"));
}
