#include "subtitles/voicetotextdialog.h"

#include "account/koruser.h"
#include "core/korinfo.h"
#include "services/filepathhelper.h"
#include "subtitles/converttoaudiojob.h"
#include "subtitles/getfilehashjob.h"
#include "subtitles/subtitledialogparts.h"
#include "subtitles/uploadvoicejob.h"
#include "widgets/korwarningdialog.h"

#include <QDebug>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace {
const QSize kContentSize(330, 210);
const char *const kErrorPicture = "./resources/vovizodi/blue/error.png";
// The first show is drawn before the hashing starts.
constexpr int kStartDelayMs = 500;
// The hash progress is shown in ten-thousandths of all files.
constexpr int kHashSteps = 10000;

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}
} // namespace

VoiceToTextDialog::VoiceToTextDialog(QWidget *parent)
    : KORFrameTitleBar(parent)
    , m_uploadJob(new UploadVoiceJob(this))
    , m_convertJob(new ConvertToAudioJob(this))
    , m_hashJob(new GetFileHashJob(this))
{
    _setupUi();
    content->resize(kContentSize);
    setWindowTitle(tr("语音转文字"));
    ui.stackedWidget->setCurrentIndex(ProgressPage);
    _setBar(100, 0);
    _connectJobs();
}

VoiceToTextDialog::~VoiceToTextDialog()
{
    disconnect(this, nullptr, nullptr, nullptr);
    // The jobs go with the dialog's children, after this body: nothing they
    // still do may reach a dialog that is half gone.
    for (QObject *job : std::initializer_list<QObject *>{m_uploadJob, m_convertJob, m_hashJob})
        disconnect(job, nullptr, this, nullptr);
    m_convertJob->stop();
    m_hashJob->stop();
    m_hashJob->wait();
}

void VoiceToTextDialog::_setupUi()
{
    content->setObjectName(QStringLiteral("VoiceToTextDialog"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 20);
    column->setSpacing(0);

    ui.stackedWidget = new QStackedWidget(content);
    ui.stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    column->addWidget(ui.stackedWidget, 1);

    auto makeLabel = [](QWidget *page, const char *name, const QString &text) {
        auto *label = new QLabel(text, page);
        label->setObjectName(QLatin1String(name));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        return label;
    };

    // Progress.
    auto *page = new QWidget(ui.stackedWidget);
    page->setObjectName(QStringLiteral("page"));
    auto *progress = new QVBoxLayout(page);
    progress->setContentsMargins(40, 0, 40, 0);
    progress->setSpacing(15);
    ui.labelStatus = makeLabel(page, "labelStatus", QString());
    ui.progressBar = SubtitleDialogParts::progressBar(page);
    ui.labelPogress = makeLabel(page, "labelPogress", QString());
    progress->addStretch(1);
    progress->addWidget(ui.labelStatus);
    progress->addWidget(ui.progressBar);
    progress->addWidget(ui.labelPogress);
    progress->addStretch(1);
    ui.stackedWidget->addWidget(page);

    // Error.
    auto *page2 = new QWidget(ui.stackedWidget);
    page2->setObjectName(QStringLiteral("page_2"));
    auto *error = new QVBoxLayout(page2);
    error->setContentsMargins(40, 0, 40, 0);
    error->setSpacing(10);
    ui.labelErrorIcon = new QLabel(page2);
    ui.labelErrorIcon->setObjectName(QStringLiteral("labelErrorIcon"));
    ui.labelErrorIcon->setFixedSize(42, 42);
    ui.labelErrorIcon->setStyleSheet(QStringLiteral("background: transparent;"));
    ui.labelErrorIcon->setPixmap(QPixmap(QLatin1String(kErrorPicture)));
    ui.labelErrorIcon->setScaledContents(true);
    ui.label = makeLabel(page2, "label", tr("字幕识别失败\n字幕识别失败请检查网络状况后重试"));
    error->addStretch(1);
    error->addWidget(ui.labelErrorIcon, 0, Qt::AlignHCenter);
    error->addWidget(ui.label);
    error->addStretch(1);
    ui.stackedWidget->addWidget(page2);

    // Cancel question.
    auto *page3 = new QWidget(ui.stackedWidget);
    page3->setObjectName(QStringLiteral("page_3"));
    auto *cancel = new QVBoxLayout(page3);
    cancel->setContentsMargins(40, 0, 40, 0);
    ui.labelConvertingTitle = makeLabel(page3, "labelConvertingTitle", tr("字幕正在生成中"));
    QFont bold = ui.labelConvertingTitle->font();
    bold.setBold(true);
    ui.labelConvertingTitle->setFont(bold);
    cancel->addWidget(ui.labelConvertingTitle);
    ui.stackedWidget->addWidget(page3);

    column->addWidget(SubtitleDialogParts::answerRow(content, tr("取消"), tr("不取消"), &ui.pushButton,
                                                     &ui.pushButtonNotCancel));
}

void VoiceToTextDialog::_connectJobs()
{
    connect(m_uploadJob, &UploadVoiceJob::uploadIFinish, this, &VoiceToTextDialog::onUploadFinish);
    connect(m_uploadJob, &UploadVoiceJob::uploadError, this, &VoiceToTextDialog::onError);
    connect(m_uploadJob, &UploadVoiceJob::readyCheckResult, this, &VoiceToTextDialog::onReadCheckResult);
    connect(m_uploadJob, &UploadVoiceJob::checkResultIndexChanged, this,
            &VoiceToTextDialog::onCheckResultIndexChanged);
    // Closed first: the caller's modal run is over when it gets the results.
    connect(m_uploadJob, &UploadVoiceJob::allCheckResultFinish, this, &VoiceToTextDialog::close);
    connect(m_uploadJob, &UploadVoiceJob::allCheckResultFinish, this, &VoiceToTextDialog::onAllCheckResultFinish);
    connect(m_uploadJob, &UploadVoiceJob::checkResultError, this, &VoiceToTextDialog::onCheckResultError);
    connect(m_uploadJob, &UploadVoiceJob::uploadProgressChanged, this, &VoiceToTextDialog::onUploadProgressChanged);
    connect(m_uploadJob, &UploadVoiceJob::uploadIndexChanged, this, &VoiceToTextDialog::onUploadIndexChanged);
    connect(m_convertJob, &ConvertToAudioJob::progressChanged, this, &VoiceToTextDialog::onConvertIndexChanged);
    connect(m_convertJob, &ConvertToAudioJob::convertFinish, this, &VoiceToTextDialog::onConvertFinish);
    connect(m_convertJob, &ConvertToAudioJob::convertError, this, &VoiceToTextDialog::onConvertError);
    // From the hash thread: queued.
    connect(m_hashJob, &GetFileHashJob::getHashIndexChanged, this, &VoiceToTextDialog::onGetFileHashIndexChanged);
    connect(m_hashJob, &GetFileHashJob::getHashPartChanged, this, &VoiceToTextDialog::onGetHashPartChanged);
    connect(m_hashJob, &GetFileHashJob::getHashFinish, this, &VoiceToTextDialog::onGetFileHashFinish);
    connect(ui.pushButton, &QPushButton::clicked, this, &VoiceToTextDialog::onOkCancelButtonClicked);
    connect(ui.pushButtonNotCancel, &QPushButton::clicked, this, &VoiceToTextDialog::onNotCancel);
}

void VoiceToTextDialog::setClips(QList<VoiceToTextInfo> clips)
{
    m_clips = std::move(clips);
}

void VoiceToTextDialog::start()
{
    m_uploadJob->startUpload(KORUser::Obj()->bid);
}

void VoiceToTextDialog::appendUploadJob(const QString &path)
{
    m_uploadJob->appendVoiceFile(path);
}

// --- pipeline ---------------------------------------------------------------

void VoiceToTextDialog::showEvent(QShowEvent *)
{
    // The frame base is left out on purpose: this dialog is placed by the
    // window system over its parent.
    if (!m_firstShow)
        return;
    m_firstShow = false;
    QTimer::singleShot(kStartDelayMs, this, &VoiceToTextDialog::_startPipeline);
}

void VoiceToTextDialog::_startPipeline()
{
    int seconds = 0;
    for (const VoiceToTextInfo &clip : std::as_const(m_clips))
        seconds += clip.duration;
    m_durationText = QStringLiteral("%1:%2:%3")
                         .arg(twoDigits(seconds / 3600), twoDigits(seconds % 3600 / 60), twoDigits(seconds % 60));
    for (const VoiceToTextInfo &clip : std::as_const(m_clips))
        m_hashJob->appendFile(clip.videoFilename);
    m_hashJob->start();
    _setStage(ReadingFileInfo);
    updateStatusText(-1, -1);
}

void VoiceToTextDialog::onGetFileHashFinish(QVariantHash map)
{
    _setStage(ExtractingAudio);
    _setBar(ui.progressBar->maximum(), 0);
    m_hashes = std::move(map);
    updataProgressText(-1, -1);

    const QString cache = FilePathHelper::voiceToTextCachePath();
    for (VoiceToTextInfo &clip : m_clips) {
        const QString source = clip.audioFilename;
        const QFileInfo info(source);
        if (!info.exists() || !info.isFile())
            continue; // yields no result, as the upload skips it
        const QString suffix = info.suffix().toLower();
        // A substring test, as the service's list reads: "ogg" is taken for
        // "ogg-opus", and the service refuses what it cannot read.
        if (!suffix.isEmpty() && KORInfo::EXT_TENCENT_SUPPORT.contains(suffix))
            continue;
        const QString target =
            FilePathHelper::join({cache, QStringLiteral("%1.mp3").arg(m_hashes.value(source).toString())});
        clip.audioFilename = target;
        m_convertJob->appendTask(source, target, 0, 0);
    }
    m_convertJob->start();
}

void VoiceToTextDialog::onConvertFinish()
{
    bool tooLarge = false;
    for (const VoiceToTextInfo &clip : std::as_const(m_clips)) {
        // 0 when missing: such a clip is skipped by the upload.
        if (QFileInfo(clip.audioFilename).size() < KORInfo::VOICE_TO_TEXT_FILE_MAXIMUM_SIZE)
            appendUploadJob(clip.audioFilename);
        else
            tooLarge = true;
    }
    if (tooLarge) {
        qWarning().noquote() << "VoiceToTextDialog::onConvertFinish skip: a file is"
                             << KORInfo::VOICE_TO_TEXT_FILE_MAXIMUM_SIZE << "bytes or larger; nothing uploaded";
        KORWarningDialog warning(QString(), tr("仅支持50兆以内的语音转文字，请调整语音文件大小或分段使用语音转文字"),
                                 QString(), nullptr, nullptr);
        warning.showCenter(this);
        warning.exec();
        close();
        return;
    }
    _setStage(Uploading);
    updataProgressText(0, 1);
    _setBar(ui.progressBar->maximum(), 0);
    updateStatusText(-1, -1);
    start();
}

void VoiceToTextDialog::onReadCheckResult()
{
    _setStage(GeneratingSubtitles);
    _setBar(ui.progressBar->maximum(), 0);
    updataProgressText(-1, -1);
}

void VoiceToTextDialog::onAllCheckResultFinish()
{
    _setStage(Done);
    ui.pushButtonNotCancel->show();
    _setBar(100, 100);
    updateStatusText(-1, -1);
    updataProgressText(1, 1);
    m_results = m_uploadJob->getVoiceToTextResult();
    m_finished = true;
    switchToProgressPage();
    emit voiceToTextResult(m_results, m_clips);
}

void VoiceToTextDialog::_setStage(Stage stage)
{
    m_stage = stage;
    qInfo().noquote() << "VoiceToTextDialog stage" << int(stage) << getCurrentStatusText();
}

// --- progress ---------------------------------------------------------------

QString VoiceToTextDialog::getCurrentStatusText() const
{
    switch (m_stage) {
    case ReadingFileInfo:
        return tr("获取文件信息中");
    case ExtractingAudio:
        return tr("音频提取中");
    case Uploading:
        return tr("音频上传中");
    case GeneratingSubtitles:
        return tr("字幕生成中");
    case Done:
        return tr("字幕识别完成");
    default:
        return QString();
    }
}

void VoiceToTextDialog::updateStatusText(int current, int total)
{
    QString text = getCurrentStatusText();
    if (m_stage == ExtractingAudio || m_stage == GeneratingSubtitles) {
        if (current >= 0 && total >= 0)
            text += QStringLiteral("(%1/%2)").arg(current).arg(total);
        ui.progressBar->hide();
    } else {
        ui.progressBar->show();
    }
    ui.labelStatus->setText(text);
}

void VoiceToTextDialog::updataProgressText(int current, int total)
{
    total = std::max(total, 1);
    current = std::min(current, total);
    const QString percent = QString::number(double(current) / total * 100.0, 'f', 2);
    if (m_stage == ExtractingAudio || m_stage == GeneratingSubtitles) {
        updateStatusText(current, total);
        ui.labelPogress->setText(QStringLiteral("%1%2").arg(tr("音频时长："), m_durationText));
    } else {
        ui.labelPogress->setText(QStringLiteral("%1%2(%3%)").arg(tr("音频时长："), m_durationText, percent));
    }
}

void VoiceToTextDialog::_setBar(int maximum, int value)
{
    ui.progressBar->setMaximum(maximum);
    ui.progressBar->setValue(value);
}

void VoiceToTextDialog::onGetFileHashIndexChanged(int current, int total)
{
    m_hashIndex = current;
    m_hashTotal = total;
    if (total <= 0)
        _setBar(ui.progressBar->maximum(), 0);
    updataProgressText(current, total);
}

void VoiceToTextDialog::onGetHashPartChanged(qint64 current, qint64 total)
{
    const qint64 sizeKiB = std::max<qint64>(total / 1024, 1);
    const qint64 doneKiB = std::min(current / 1024, sizeKiB);
    if (m_hashTotal > 0) {
        const double share = double(m_hashIndex) / m_hashTotal + double(doneKiB) / double(sizeKiB) / m_hashTotal;
        const int value = static_cast<int>(share * kHashSteps);
        updataProgressText(value, kHashSteps);
        _setBar(kHashSteps, value);
    } else {
        // A bar counts in ints; a file of more than 2 TiB shows no progress.
        constexpr qint64 most = std::numeric_limits<int>::max();
        _setBar(int(std::min(sizeKiB, most)), int(std::min(doneKiB, most)));
    }
}

void VoiceToTextDialog::onConvertIndexChanged(int current, int total)
{
    total = std::max(total, 1);
    _setBar(total, 0);
    updataProgressText(std::min(current, total), total);
}

void VoiceToTextDialog::onCheckResultIndexChanged(int current, int total)
{
    onConvertIndexChanged(current, total);
}

void VoiceToTextDialog::onUploadIndexChanged(int current, int total)
{
    m_uploadIndex = current;
    m_uploadTotal = total;
    updataProgressText(current, total);
    ui.progressBar->setValue(0);
}

void VoiceToTextDialog::onUploadProgressChanged(int current, int total)
{
    total = std::max(total, 1);
    _setBar(total, std::min(current, total));
}

void VoiceToTextDialog::onUploadFinish(int currentJobIndex, int totalJobsCount, const QString &httpText)
{
    qInfo().noquote() << "VoiceToTextDialog::onUploadFinish" << currentJobIndex << totalJobsCount << httpText;
    if (currentJobIndex == totalJobsCount)
        _setBar(100, 100);
    else
        ui.progressBar->setValue(0);
    updataProgressText(currentJobIndex, totalJobsCount);
}

// --- errors, pages and buttons ----------------------------------------------

void VoiceToTextDialog::onConvertError()
{
    switchToErrorPage(tr("提取音频失败，请重试。"));
}

void VoiceToTextDialog::onError()
{
    switchToErrorPage();
}

void VoiceToTextDialog::onCheckResultError()
{
    switchToErrorPage();
}

void VoiceToTextDialog::onOkCancelButtonClicked()
{
    if (m_finished)
        done(1);
    else if (ui.stackedWidget->currentIndex() != ProgressPage)
        close();
    else
        switchToCancelPage();
}

void VoiceToTextDialog::_close()
{
    onOkCancelButtonClicked();
}

void VoiceToTextDialog::onNotCancel()
{
    if (ui.stackedWidget->currentIndex() == ErrorPage)
        return;
    switchToProgressPage();
}

void VoiceToTextDialog::switchToProgressPage()
{
    ui.stackedWidget->setCurrentIndex(ProgressPage);
    ui.pushButtonNotCancel->setVisible(m_finished);
    if (m_finished) {
        ui.pushButton->setText(tr("生成带字幕的视频"));
        ui.pushButtonNotCancel->setText(tr("查看字幕"));
    } else {
        ui.pushButton->setText(tr("取消"));
        ui.pushButtonNotCancel->setText(tr("不取消"));
    }
}

void VoiceToTextDialog::switchToCancelPage()
{
    ui.stackedWidget->setCurrentIndex(CancelPage);
    ui.pushButtonNotCancel->show();
    ui.pushButton->setText(tr("确认取消"));
}

void VoiceToTextDialog::switchToErrorPage()
{
    ui.stackedWidget->setCurrentIndex(ErrorPage);
    ui.pushButtonNotCancel->hide();
    ui.pushButton->setText(tr("确认"));
}

void VoiceToTextDialog::switchToErrorPage(const QString &message)
{
    ui.label->setText(message);
    switchToErrorPage();
}
