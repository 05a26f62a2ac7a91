#include "mainwindow/rovidovidiwindow.h"

// Screenshots: a still of the engine's composed picture (not a grab of the
// screen), asked from the options page, the floating toolbar, the region
// frame and the hotkey. The engine may write the file at once or later; the
// window lists a written file in the library (at once, or at the check half
// a second later) and reports every finished shot on the bus.

#include "core/globalsignal.h"
#include "mainwindow/iconbotton.h"
#include "mainwindow/vovizodiwidget.h"
#include "media/datacenter.h"
#include "recording/recordpreview.h"
#include "services/environmentseam.h"
#include "services/privatefile.h"
#include "tools/floatwindow.h"
#include "tools/reciprocalwindow.h"

#include <QDebug>

#include <chrono>

namespace {

// Requests closer than this to the last accepted one are dropped: the engine
// writes one image at a time.
constexpr qint64 kScreenshotDebounceMs = 1000;
// A task is checked no earlier than this after it was queued, so that an
// engine writing the file on its own threads has had time to finish.
constexpr qint64 kScreenshotSettleMs = 500;
// A file still empty is waited for this long before the shot counts as
// failed: on a busy machine the engine's writing takes seconds.
constexpr int kScreenshotGiveUpMs = 10000;

qint64 screenshotGiveUpMs()
{
    return EnvironmentSeam::interval("CAPDECK_SCREENSHOT_GIVE_UP_MS", kScreenshotGiveUpMs, int(kScreenshotSettleMs));
}
constexpr int kScreenshotCheckMs = 50;
constexpr int kScreenshotQuality = 100;

// Monotonic: a change of the system clock neither blocks screenshots nor
// ends a wait early.
qint64 monotonicMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The last accepted request of the process; 0 before the first.
qint64 lastScreenshotRequestMs = 0;

} // namespace

void RovidovidiWindow::connectScreenshotSlots()
{
    connect(vovizodiWidget->screenshotBtn, &QAbstractButton::clicked, this, &RovidovidiWindow::onScreenshotClicked);
    if (floatWindow)
        connect(floatWindow, &FloatWindow::screenshotSignal, this, &RovidovidiWindow::onScreenshotClicked);
    screenshotTimerId = startTimer(kScreenshotCheckMs, Qt::CoarseTimer);
}

void RovidovidiWindow::onScreenshotClicked()
{
    const qint64 now = monotonicMs();
    if (lastScreenshotRequestMs != 0 && now - lastScreenshotRequestMs < kScreenshotDebounceMs) {
        qInfo() << "RovidovidiWindow::onScreenshotClicked skip: 请勿频繁操作";
        return;
    }
    lastScreenshotRequestMs = now;

    int width = 0;
    int height = 0;
    getRecordSize(&width, &height);
    const QString path = DataCenter::Obj()->getNewScreenshotFilename(QStringLiteral("jpg"));
    if (path.isEmpty()) {
        qWarning().noquote() << "RovidovidiWindow::onScreenshotClicked 截图失败: no file can be made in the "
                                "screenshot folder";
        return;
    }
    appendToTakeScreenshotTask(path, width, height);
    emit GlobalSignal::g->sendDataEvent(QStringLiteral("screenshot"));
}

void RovidovidiWindow::on_screenshot_signal() { onScreenshotClicked(); }

void RovidovidiWindow::appendToTakeScreenshotTask(QString path, int width, int height)
{
    if (RecordPreview *p = preview())
        p->get_thumbnail(path.toLocal8Bit().constData(), width, height, kScreenshotQuality);

    // The name holds the empty file made for the shot until the engine's
    // image replaces it.
    const bool written = PrivateFile::isFilled(path);
    screenshotTasks.append(QVariantMap{{QStringLiteral("path"), path},
                                       {QStringLiteral("time"), monotonicMs()},
                                       {QStringLiteral("width"), width},
                                       {QStringLiteral("height"), height},
                                       {QStringLiteral("listed"), written}});
    if (written)
        listScreenshot(path);
}

void RovidovidiWindow::listScreenshot(const QString &path)
{
    DataCenter::Obj()->add_screenshot(path, true, true, false, QString());
    showTip(tr("截屏已保存至“截屏存储目录”中\n更高录制清晰度可截取更高清图片"));
}

void RovidovidiWindow::checkTakeScreenShotTask()
{
    if (screenshotTasks.isEmpty())
        return;
    const QVariantMap task = screenshotTasks.takeFirst();
    const QString path = task.value(QStringLiteral("path")).toString();
    const qint64 queued = task.value(QStringLiteral("time")).toLongLong();
    if (path.isEmpty() || queued <= 0)
        return;
    if (monotonicMs() - queued <= kScreenshotSettleMs) {
        screenshotTasks.append(task);
        return;
    }
    if (!PrivateFile::isFilled(path)) {
        if (monotonicMs() - queued <= screenshotGiveUpMs()) {
            screenshotTasks.append(task);
            return;
        }
        qWarning().noquote() << "RovidovidiWindow::checkTakeScreenShotTask 截图失败:" << path;
        PrivateFile::dropUnfilled(path);
        return;
    }
    // The engine writes on its own threads and usually finishes after the
    // request has returned: such a shot is listed now, or it would be lost
    // to the library.
    if (!task.value(QStringLiteral("listed")).toBool())
        listScreenshot(path);
    emit GlobalSignal::g->PhotoFileAddSignal(path);
}
