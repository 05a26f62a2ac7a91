// The subtitle work of the file list view: rows become jobs, the
// voice-to-text dialog recognises their speech, the results become SRT files
// beside the videos, and the add-subtitle dialog copies videos with their
// subtitles into new MKV files that join the library.
#include "media/locallistview.h"

#include "account/koruser.h"
#include "account/koruserhandler.h"
#include "core/globalsignal.h"
#include "core/settingstore.h"
#include "media/editorwidget.h"
#include "media/filelistdialogs.h"
#include "media/listprojectmodel.h"
#include "subtitles/addsubtitletovideodialog.h"
#include "subtitles/subtitlehelper.h"
#include "subtitles/voicetotextdialog.h"
#include "subtitles/voicetotextsuccesstipdialog.h"
#include "widgets/korconfirmdialog.h"

#include <QApplication>
#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSaveFile>
#include <QTimer>

#include <utility>

namespace {
const QString kTipOption = QStringLiteral("hasTipUsingAddSubtitle");
// The start of a run and the library import leave the calling slot first.
constexpr int kDeferMs = 10;

const char *const kTooShort = "时长太短或时长有误";

// The run's dialogs go over the dialog that is open, else over the main
// window: a window of its own would open wherever the window manager puts
// it, perhaps behind the main window.
QWidget *runParent()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return FileListDialogs::mainWindow();
}

// Writes the file whole or not at all: a failed write keeps the older file,
// which the user may have edited in the subtitle viewer.
bool writeSubtitleFile(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        qWarning().noquote() << "LocalListView::onVoiceToTextResultNoTip skip: cannot write" << path << "-"
                             << file.errorString();
        return false;
    }
    qInfo().noquote() << "LocalListView::onVoiceToTextResultNoTip wrote" << path;
    return true;
}

// The files' names, the first few of them: the message has room for a few
// lines, and the files lie beside their videos.
QString namesOf(const QStringList &paths)
{
    constexpr int kShown = 3;
    QStringList names;
    for (const QString &path : paths.mid(0, kShown))
        names << QFileInfo(path).fileName();
    if (paths.size() > kShown)
        names << QStringLiteral("…");
    return names.join(QLatin1Char('\n'));
}

bool allNonEmpty(const VoiceToTextInfo &job)
{
    return !job.videoFilename.isEmpty() && !job.subtitleFilename.isEmpty() && !job.mkvFilename.isEmpty();
}
} // namespace

// --- jobs of rows -------------------------------------------------------------

VoiceToTextInfo LocalListView::_jobOfRow(const EditorWidget *editor, int row, int kind) const
{
    VoiceToTextInfo job;
    const QString video = editor->getFilePath();
    const QString subtitle = editor->getSubtitleFilename();
    const QString mkv = editor->getMkvFilename();
    if (kind == VoiceToTextInfo::CreateSubtitle)
        job.initCreateSubtitleJob(video, subtitle, mkv, editor->videoDuration(), row);
    else
        job.initAddSubtitleToVideoJob(video, mkv, subtitle, editor->videoDuration(), row);
    job.itemId = editor->itemId();
    return job;
}

QList<VoiceToTextInfo> LocalListView::_jobsOfListedItems(const QList<VoiceToTextInfo> &jobs, const char *caller) const
{
    QHash<QString, int> rows;
    for (int row = m_model->rowCount() - 1; row >= 0; --row)
        rows.insert(m_model->get(row, QByteArrayLiteral("id")).toString(), row);
    QList<VoiceToTextInfo> listed;
    for (VoiceToTextInfo job : jobs) {
        if (!job.itemId.isEmpty()) {
            const auto it = rows.constFind(job.itemId);
            if (it == rows.cend()) {
                qInfo().noquote() << caller << "skip one: the item is no longer listed" << job.itemId
                                  << job.videoFilename;
                continue;
            }
            job.index = it.value();
        }
        listed << job;
    }
    return listed;
}

int LocalListView::takeViewedSubtitleRow(int row)
{
    if (row < 0 || row != m_viewedSubtitleRow || m_viewedSubtitleItemId.isEmpty())
        return row;
    m_viewedSubtitleRow = -1;
    const QString id = std::exchange(m_viewedSubtitleItemId, QString());
    const int now = rowOfItem(id);
    if (now != row)
        qInfo().noquote() << "LocalListView::takeViewedSubtitleRow the item" << id << "was at row" << row
                          << "and is now at" << now;
    return now;
}

// --- creating subtitles -----------------------------------------------------------

void LocalListView::onCreateSubtitle(int index)
{
    if (index < 0 || index >= rowWidgetCount()) {
        onCreateSubtitlesByInfos({});
        return;
    }
    EditorWidget *editor = rowWidget(index);
    if (!editor)
        return;
    QList<VoiceToTextInfo> infos;
    if (editor->canCreateSubtitle()) {
        const VoiceToTextInfo job = _jobOfRow(editor, index, VoiceToTextInfo::CreateSubtitle);
        if (allNonEmpty(job)) {
            if (job.duration <= 0)
                qInfo().noquote() << "LocalListView::onCreateSubtitles skip one:" << kTooShort;
            else
                infos << job;
        }
    }
    onCreateSubtitlesByInfos(infos);
}

void LocalListView::onCreateSubtitles()
{
    qInfo() << "LocalListView::onCreateSubtitles";
    QList<VoiceToTextInfo> infos;
    for (const QModelIndex &index : selectedIndexes()) {
        const int row = index.row();
        EditorWidget *editor = index.isValid() && row < rowWidgetCount() ? rowWidget(row) : nullptr;
        if (!editor)
            continue;
        if (!editor->canCreateSubtitle()) {
            qInfo().noquote() << "LocalListView::onCreateSubtitles skip one:  该文件不支持生成字幕（音频或已经带有字幕的mkv文件）"
                              << row;
            continue;
        }
        const VoiceToTextInfo job = _jobOfRow(editor, row, VoiceToTextInfo::CreateSubtitle);
        if (!allNonEmpty(job))
            continue;
        if (job.duration <= 0)
            qInfo().noquote() << "LocalListView::onCreateSubtitles skip one:" << kTooShort << row;
        else
            infos << job;
    }
    onCreateSubtitlesByInfos(infos);
}

void LocalListView::onCreateSubtitlesByInfos(QList<VoiceToTextInfo> infos)
{
    if (infos.isEmpty()) {
        FileListDialogs::warn(tr("提示"), tr("当前选中文件暂不支持生成字幕"), nullptr);
        return;
    }
    QTimer::singleShot(kDeferMs, this, [this, infos] { _createSubtitlesFun(infos, true); });
}

bool LocalListView::_createSubtitlesFun(QList<VoiceToTextInfo> infos, bool withTip)
{
    if (!KORUser::Obj()->isLogin) {
        KORConfirmDialog prompt(
            tr("提示"), tr("使用生成字幕需要登录账号"), tr("立即登录"), QString(),
            [] { KORUserHandler::Obj()->popupLoginView(KORUserHandler::BackCall(), 0); }, nullptr, nullptr);
        prompt.hideCancelButton();
        prompt.showCenter(FileListDialogs::mainWindow());
        prompt.exec();
        return false;
    }
    if (infos.isEmpty())
        return true;

    // A run that delivers nothing must not answer with the last run's count.
    m_recognisedCount = 0;
    m_writtenSubtitleCount = 0;
    VoiceToTextDialog dialog(runParent());
    dialog.setClips(std::move(infos));
    connect(&dialog, &VoiceToTextDialog::voiceToTextResult, this,
            withTip ? &LocalListView::onVoiceToTextResult : &LocalListView::onVoiceToTextResultNoTip);
    dialog.exec();
    if (m_recognisedCount < 1) {
        qInfo() << "LocalListView::_createSubtitlesFun return false: 未能识别到文字";
        return false;
    }
    return true;
}

// --- results ----------------------------------------------------------------------

void LocalListView::onVoiceToTextResultNoTip(QList<QVariantMap> result, QList<VoiceToTextInfo> clips)
{
    qInfo() << "LocalListView::onVoiceToTextResultNoTip";
    m_recognisedCount = 0;
    m_writtenSubtitleCount = 0;
    if (result.isEmpty())
        return;

    SubtitleHelper helper;
    // The outcome of each file's last write: a second result for one job
    // replaces the first.
    QMap<QString, bool> written;
    QStringList order;
    int accepted = 0;
    for (const QVariantMap &r : std::as_const(result)) {
        const QString text = r.value(QStringLiteral("text")).toString();
        const QStringList names = r.value(QStringLiteral("localFilename")).toStringList();
        const QString detail = r.value(QStringLiteral("resultDetail")).toString();
        const QList<SubtitleItem> items = helper.analysisTencentVoiceToTextResult(text, detail);
        if (items.isEmpty())
            continue;
        const QString srt = SubtitleHelper::convertToSubtitleText(items, QStringLiteral("srt"));
        for (const VoiceToTextInfo &clip : std::as_const(clips)) {
            for (const QString &name : names) {
                if (name != clip.audioFilename || clip.subtitleFilename.isEmpty())
                    continue;
                if (!written.contains(clip.subtitleFilename))
                    order << clip.subtitleFilename;
                written.insert(clip.subtitleFilename, writeSubtitleFile(clip.subtitleFilename, srt));
            }
        }
        // Counted whether or not a job matched: the service did recognise it.
        ++accepted;
        ++m_recognisedCount;
    }

    QStringList unwritten;
    for (const QString &path : std::as_const(order)) {
        if (written.value(path))
            ++m_writtenSubtitleCount;
        else
            unwritten << path;
    }
    if (accepted > 0)
        KORUser::Obj()->relogin();
    else
        FileListDialogs::warn(tr("语音转文字"), tr("未识别到文字"), nullptr);
    if (!unwritten.isEmpty())
        FileListDialogs::warn(tr("提示"), tr("下列字幕文件未能保存，原有文件保持不变：\n%1").arg(namesOf(unwritten)),
                              nullptr);
}

void LocalListView::onVoiceToTextResult(QList<QVariantMap> result, QList<VoiceToTextInfo> clips)
{
    onVoiceToTextResultNoTip(result, clips);
    if (m_recognisedCount <= 0) {
        qInfo() << "LocalListView::onVoiceToTextResult skip: 未能识别到文字";
        return;
    }
    if (result.isEmpty())
        return;
    // The tip says the files were saved.
    if (m_writtenSubtitleCount <= 0) {
        qInfo() << "LocalListView::onVoiceToTextResult skip: no subtitle file was written";
        return;
    }

    VoiceToTextSuccessTipDialog tip(FileListDialogs::mainWindow());
    const int choice = tip.exec();
    // The list may have been reloaded while the dialogs were open.
    clips = _jobsOfListedItems(clips, "LocalListView::onVoiceToTextResult");

    if (choice == VoiceToTextSuccessTipDialog::ViewSubtitle) {
        const VoiceToTextInfo *lowest = nullptr;
        for (const VoiceToTextInfo &clip : std::as_const(clips)) {
            if (clip.subtitleFilename.isEmpty() || !QFileInfo::exists(clip.subtitleFilename))
                continue;
            if (!lowest || clip.index < lowest->index)
                lowest = &clip;
        }
        if (!lowest || lowest->index < 0)
            return;
        // The viewer's add choice comes back with this row, perhaps after a
        // reload: the item it was opened for is found again by its id.
        m_viewedSubtitleRow = lowest->index;
        m_viewedSubtitleItemId = lowest->itemId.isEmpty()
                                     ? m_model->get(lowest->index, QByteArrayLiteral("id")).toString()
                                     : lowest->itemId;
        emit GlobalSignal::g->editSubtitle(lowest->index, lowest->subtitleFilename);
        return;
    }
    if (choice != VoiceToTextSuccessTipDialog::AddSubtitleToVideo)
        return;
    QList<VoiceToTextInfo> jobs;
    for (const VoiceToTextInfo &clip : std::as_const(clips)) {
        if (!allNonEmpty(clip))
            continue;
        if (clip.duration <= 0) {
            qInfo().noquote() << "LocalListView::onVoiceToTextResult skip one:" << kTooShort << clip.index;
            continue;
        }
        VoiceToTextInfo job;
        job.initAddSubtitleToVideoJob(clip.videoFilename, clip.mkvFilename, clip.subtitleFilename, clip.duration,
                                      clip.index);
        job.itemId = clip.itemId;
        jobs << job;
    }
    onAddSubtitleToVideosByInfos(jobs, false);
}

// --- adding subtitles to videos -------------------------------------------------

void LocalListView::onAddSubtitleToVideo(int index)
{
    if (index < 0 || index >= rowWidgetCount()) {
        onAddSubtitleToVideosByInfos({}, true);
        return;
    }
    EditorWidget *editor = rowWidget(index);
    if (!editor)
        return;
    if (!editor->canMegerSubtitleToVideo()) {
        FileListDialogs::warn(tr("提示"), tr("视频文件或字幕文件已丢失"), nullptr);
        return;
    }
    const VoiceToTextInfo job = _jobOfRow(editor, index, VoiceToTextInfo::AddSubtitleToVideo);
    if (job.duration <= 0) {
        FileListDialogs::warn(tr("提示"), tr("视频文件文件已损坏或不支持添加字幕"), nullptr);
        return;
    }
    QList<VoiceToTextInfo> infos;
    if (allNonEmpty(job))
        infos << job;
    onAddSubtitleToVideosByInfos(infos, true);
}

void LocalListView::onAddSubtitleToVideos()
{
    qInfo() << "LocalListView::onAddSubtitleToVideos";
    const QModelIndexList selected = selectedIndexes();
    const auto counted = [this](const QModelIndex &index) {
        return index.isValid() && index.row() < rowWidgetCount() ? index.row() : -1;
    };
    if (selected.size() == 1 && counted(selected.first()) >= 0) {
        EditorWidget *editor = rowWidget(selected.first().row());
        if (!editor)
            return;
        if (!editor->canMegerSubtitleToVideo()) {
            FileListDialogs::warn(tr("提示"), tr("视频文件或字幕文件已丢失"), nullptr);
            return;
        }
    }
    QList<VoiceToTextInfo> jobs;
    for (const QModelIndex &index : selected) {
        const int row = counted(index);
        EditorWidget *editor = row >= 0 ? rowWidget(row) : nullptr;
        if (!editor || !editor->canMegerSubtitleToVideo())
            continue;
        const VoiceToTextInfo job = _jobOfRow(editor, row, VoiceToTextInfo::AddSubtitleToVideo);
        if (!allNonEmpty(job))
            continue;
        if (job.duration <= 0)
            qInfo().noquote() << "LocalListView::onAddSubtitleToVideos skip one:" << kTooShort << row;
        else
            jobs << job;
    }
    onAddSubtitleToVideosByInfos(jobs, true);
}

void LocalListView::onAddSubtitleToVideosByInfosWithCreateSubtitle(QList<VoiceToTextInfo> infos)
{
    onAddSubtitleToVideosByInfos(std::move(infos), true);
}

void LocalListView::onAddSubtitleToVideosByInfosNotCreateSubtitle(QList<VoiceToTextInfo> infos)
{
    onAddSubtitleToVideosByInfos(std::move(infos), false);
}

void LocalListView::onAddSubtitleToVideosByInfos(QList<VoiceToTextInfo> infos, bool createSubtitle)
{
    _tipUsingAddSubtitleToVideo();

    if (createSubtitle) {
        QList<VoiceToTextInfo> missing;
        for (const VoiceToTextInfo &job : std::as_const(infos)) {
            if (job.subtitleFilename.isEmpty() || QFileInfo::exists(job.subtitleFilename))
                continue;
            VoiceToTextInfo create;
            create.initCreateSubtitleJob(job.videoFilename, job.subtitleFilename, job.mkvFilename, job.duration,
                                         job.index);
            create.itemId = job.itemId;
            missing << create;
        }
        if (!missing.isEmpty() && !_createSubtitlesFun(missing, false))
            return;
    }

    QList<VoiceToTextInfo> ready;
    for (const VoiceToTextInfo &job : _jobsOfListedItems(infos, "LocalListView::onAddSubtitleToVideosByInfos")) {
        if (QFileInfo::exists(job.subtitleFilename) && QFileInfo::exists(job.videoFilename))
            ready << job;
    }
    if (ready.isEmpty()) {
        FileListDialogs::warn(tr("提示"), tr("视频文件或字幕文件已丢失"), nullptr);
        return;
    }

    AddSubtitleToVideoDialog dialog(runParent());
    dialog.setClips(ready);
    if (dialog.exec() != 1)
        return;
    // A copy that failed was removed, so a file that exists was made now.
    QStringList outputs;
    for (const VoiceToTextInfo &job : std::as_const(ready)) {
        if (job.type == VoiceToTextInfo::AddSubtitleToVideo && !job.mkvFilename.isEmpty()
            && QFileInfo::exists(job.mkvFilename))
            outputs << job.mkvFilename;
    }
    if (outputs.isEmpty())
        return;
    QTimer::singleShot(kDeferMs, this, [outputs] { emit GlobalSignal::g->addVideosToMaterial(outputs, true); });
}

void LocalListView::_tipUsingAddSubtitleToVideo()
{
    SettingStore *settings = SettingStore::Obj();
    if (settings->getOption(kTipOption).toBool(false))
        return;
    QWidget *main = FileListDialogs::mainWindow();
    KORWarningDialog notice(QString(),
                            tr("添加字幕到视频是测试版功能：先生成SRT字幕文件，再生成新的MKV视频，"
                               "字幕作为单独的字幕轨道保存在其中（不画进画面）。"
                               "建议使用能显示字幕轨道的播放器观看。"),
                            QString(), nullptr, main);
    notice.showCenter(main);
    notice.exec();
    settings->setOption(kTipOption, true);
}
