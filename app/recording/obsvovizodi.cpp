// Start-up, shut-down and everything that decides what is captured.
#include "recording/obsvovizodi.h"

#include "core/globalsignal.h"
#include "core/info.h"
#include "core/korinfo.h"
#include "core/modellocator.h"
#include "recording/crashreportconfig.h"
#include "recording/obsexception.h"
#include "recording/obstolvo.h"
#include "recording/previewlabel.h"
#include "recording/recordingoptions.h"
#include "services/jsonhelper.h"
#include "services/korsystem.h"
#include "services/monitorinfo.h"
#include "services/screenhelper.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <cstdlib>

namespace {

// The recorded monitor, in device pixels, less the region frame's insets.
QSize areaWithin(int left, int right, int top, int bottom)
{
    const int screen = GlobalSignal::g->screenIndex;
    const QRect g = ScreenHelper::get_screen_geom(screen);
    const double s = ScreenHelper::get_screen_scale(screen);
    return QSize(int(std::trunc(g.width() * s - left - right)), int(std::trunc(g.height() * s - top - bottom)));
}

// A screen matches an engine monitor when every edge is this close (pixels):
// the engine and Qt round fractional scale factors differently.
constexpr double kMonitorTolerance = 2.0;
// The window capture reports its real size a moment after it switched.
constexpr int kWindowSizeSettleMs = 1000;

// What the engine's crash reports name; read on the GUI thread, sent from
// whichever thread starts the engine.
struct CrashReportSettings
{
    QByteArray version;
    QByteArray channel;
    QByteArray key;
    QByteArray url;
};

CrashReportSettings crashReportSettings()
{
    return {KORInfo::PINDO_VERSION.toUtf8(), KORInfo::PINDO_CHANNEL.toUtf8(),
            CrashReportConfig::applicationKey(KORInfo::IS_DEBUG).toUtf8(), CrashReportConfig::uploadUrl().toUtf8()};
}

void sendCrashReportSettings(OBSTolvo *engine, const CrashReportSettings &settings)
{
    engine->config_crashrpt_info("appName", "vovizodi");
    engine->config_crashrpt_info("appVersion", settings.version.constData());
    engine->config_crashrpt_info("appChannel", settings.channel.constData());
    engine->config_crashrpt_info("appKey", settings.key.constData());
    engine->config_crashrpt_info("crashRptEnable", "true");
    engine->config_crashrpt_info("crashRptUrl", settings.url.constData());
}
} // namespace

OBSVovizodi::OBSVovizodi(PreviewLabel *view, QObject *parent)
    : QObject(parent)
{
    checkTimer = new QTimer(this);
    checkTimer->setInterval(kCheckIntervalMs);
    connect(checkTimer, &QTimer::timeout, this, &OBSVovizodi::onRecordingCheck);
    try {
        startUp(view);
    } catch (...) {
        qWarning() << "vovizodi init error";
        emit GlobalSignal::g->closeLoadingDialogSig();
        emit GlobalSignal::g->closeAppSignal();
    }
}

OBSVovizodi::~OBSVovizodi() = default;

void OBSVovizodi::startEngineEarly()
{
    const bool crashReports = !KORInfo::IS_TOLVO;
    const CrashReportSettings settings = crashReports ? crashReportSettings() : CrashReportSettings{};
    OBSTolvo::startupInBackground([crashReports, settings](OBSTolvo *engine) {
        if (crashReports)
            sendCrashReportSettings(engine, settings);
    });
}

void OBSVovizodi::startUp(PreviewLabel *view)
{
    engine = OBSTolvo::get();
    // An early start has sent them already; startup() then waits for it.
    if (!KORInfo::IS_TOLVO && !OBSTolvo::startedInBackground())
        sendCrashReportSettings(engine, crashReportSettings());
    engine->startup();
    if (view) {
        view->createWinId();
        engine->create_display(view->windowHandle());
    }
    engine->create_monitor_source();
    refreshCaptureModel();
    captureMode = kCaptureScreen;
    // Desktop sound only until the main window applies the user's choice.
    engine->set_int("AudioDevice", 1);
    connect(GlobalSignal::g, &GlobalSignal::screenGeometryChanged, this, &OBSVovizodi::onScreenGeometryChanged);
}

void OBSVovizodi::close()
{
    if (engine)
        engine->shutdown();
}

// --- Capture sources -----------------------------------------------------------------

void OBSVovizodi::switch_mode(int mode)
{
    captureMode = mode;
    if (mode == kCaptureCameraInPicture) {
        engine->set_int("CameraMode", 1);
        engine->create_dshow_source();
        cameraCreated = true;
        ModelLocator::Get()->setCameraFlag(true);
        return;
    }
    if (mode == kCaptureCameraOnly) {
        engine->set_int("CameraMode", 2);
        engine->remove_monitor_source();
        engine->remove_game_source();
        windowMode = false;
        engine->remove_window_source();
        windowId = 0;
        windowRect = QRect();
        resetCanvasSize();
        engine->create_dshow_source();
        cameraCreated = true;
        engine->remove_airplay_source();
        ModelLocator::Get()->setCameraFlag(true);
        return;
    }
    if (mode == kCaptureScreen) {
        resetCanvasSize();
        engine->create_monitor_source();
        refreshCaptureModel();
        engine->remove_game_source();
    } else {
        engine->remove_monitor_source();
        if (mode == kCaptureGame) {
            resetCanvasSize();
            engine->create_game_source();
        } else {
            engine->remove_game_source();
        }
    }
    setAirplay(mode == kCaptureAirPlay);
    setWindow(mode == kCaptureWindow);
    closeCamera();
    ModelLocator::Get()->setCameraFlag(false);
}

void OBSVovizodi::selectMonitor(bool on)
{
    if (on) {
        engine->create_monitor_source();
        refreshCaptureModel();
    } else {
        engine->remove_monitor_source();
    }
}

void OBSVovizodi::setMonitor(bool on)
{
    if (on) {
        resetCanvasSize();
        engine->create_monitor_source();
        refreshCaptureModel();
    } else {
        engine->remove_monitor_source();
    }
}

void OBSVovizodi::setGame(bool on)
{
    if (on) {
        resetCanvasSize();
        engine->create_game_source();
    } else {
        engine->remove_game_source();
    }
}

void OBSVovizodi::setDShow(bool on)
{
    if (on) {
        if (captureMode == kCaptureCameraOnly)
            resetCanvasSize();
        engine->create_dshow_source();
        cameraCreated = true;
    } else {
        closeCamera();
    }
}

void OBSVovizodi::setWindow(bool on)
{
    windowMode = on;
    if (on) {
        engine->create_window_source(0);
        refreshCaptureModel();
        refreshMouseOption();
    } else {
        engine->remove_window_source();
        windowId = 0;
        windowRect = QRect();
    }
}

void OBSVovizodi::setAirplay(bool on)
{
    if (!on) {
        engine->remove_airplay_source();
        return;
    }
    try {
        engine->create_airplay_source();
    } catch (const OBSException &) {
        qWarning() << "create_airplay_source failed";
    }
}

void OBSVovizodi::closeCamera()
{
    if (!cameraCreated)
        return;
    engine->remove_dshow_source();
    cameraCreated = false;
}

void OBSVovizodi::audioAudio() { engine->remove_all_sources(); }

void OBSVovizodi::refreshCaptureModel()
{
    if (!(captureMode == kCaptureScreen || captureMode == kCaptureCameraInPicture || windowMode))
        return;
    int method = RecordingOptions::intOption(QStringLiteral("capture_modle"));
    if (method < 1)
        method = KOR::isOpenWGC() ? 2 : 1;
    engine->set_int("method", method);
}

// --- Canvas, monitors and windows --------------------------------------------------------

void OBSVovizodi::resetCanvasSize()
{
    Info *info = Info::Get();
    engine->resize_outputSizeOfSource(info->CANVAS_WIDTH, info->CANVAS_HEIGHT);
    engine->resize_preview(info->CANVAS_WIDTH, info->CANVAS_HEIGHT, info->PREVIEW_WIDTH, info->PREVIEW_HEIGHT);
}

void OBSVovizodi::adjustOutputSizeToSource()
{
    engine->adjustOutputSizeToSource();
    int cx = 0;
    int cy = 0;
    engine->getOutputResolution(&cx, &cy);
    engine->resize_preview(cx, cy, Info::Get()->PREVIEW_WIDTH, Info::Get()->PREVIEW_HEIGHT);
}

void OBSVovizodi::getMonitorList()
{
    monitorRects.clear();
    const char *reply = engine->list_monitor();
    const QJsonObject list = JsonHelper::toObject(reply ? QString::fromUtf8(reply) : QString());
    if (!list.contains(QStringLiteral("monitor")))
        return;
    const QJsonArray names = list.value(QStringLiteral("monitor")).toArray();
    qInfo().noquote() << "monitor" << QJsonDocument(names).toJson(QJsonDocument::Compact);
    for (const QJsonValue &entry : names) {
        if (!entry.isString())
            continue;
        QRect rect(0, 0, 0, 0);
        const QStringList parts = entry.toString().split(QLatin1Char(':'));
        if (parts.size() >= 2) {
            const QStringList sizeAndPos = parts.at(1).split(QLatin1Char('@'));
            if (sizeAndPos.size() >= 2) {
                const QStringList size = sizeAndPos.at(0).simplified().split(QLatin1Char('x'));
                const QStringList pos = sizeAndPos.at(1).simplified().split(QLatin1Char(','));
                if (size.size() >= 2 && pos.size() >= 2) {
                    rect = QRect(pos.at(0).trimmed().toInt(), pos.at(1).trimmed().toInt(),
                                 size.at(0).trimmed().toInt(), size.at(1).trimmed().toInt());
                }
            }
        }
        monitorRects.append(rect);
    }
}

void OBSVovizodi::applyCanvas(int width, int height)
{
    Info *info = Info::Get();
    info->CANVAS_WIDTH = width;
    info->CANVAS_HEIGHT = height;
    engine->resize_outputSizeOfSource(width, height);
    engine->resize_preview(width, height, info->PREVIEW_WIDTH, info->PREVIEW_HEIGHT);
}

int OBSVovizodi::matchMonitor(double x, double y, double width, double height)
{
    if (monitorRects.isEmpty())
        getMonitorList();
    for (int i = 0; i < monitorRects.size(); ++i) {
        const QRect r = monitorRects.at(i);
        if (std::abs(r.x() - x) <= kMonitorTolerance && std::abs(r.y() - y) <= kMonitorTolerance
            && std::abs(r.width() - width) <= kMonitorTolerance && std::abs(r.height() - height) <= kMonitorTolerance) {
            qInfo() << "OBSVovizodi::switchMonitor obsIndex: " << i << " rect: " << r;
            return i;
        }
    }
    qWarning() << "获取屏幕信息出错, 切换屏幕失败!";
    return -1;
}

bool OBSVovizodi::switchMonitor(const MonitorInfo &screen)
{
    const QRect g = screen.geometry;
    const int i = matchMonitor(g.x(), g.y(), g.width(), g.height());
    if (i < 0)
        return false;
    const QRect r = monitorRects.at(i);
    engine->switch_monitor(i);
    applyCanvas(int(std::trunc(r.width() * screen.scale)), int(std::trunc(screen.scale * r.height())));
    return true;
}

bool OBSVovizodi::switchMonitor(const QRectF &rect)
{
    const int i = matchMonitor(rect.x(), rect.y(), rect.width(), rect.height());
    if (i < 0)
        return false;
    engine->switch_monitor(i);
    applyCanvas(monitorRects.at(i).width(), monitorRects.at(i).height());
    return true;
}

void OBSVovizodi::switchWindow(int index, int id)
{
    windowId = id;
    if (!windowMode)
        return;
    engine->switch_window(index);
    QTimer::singleShot(kWindowSizeSettleMs, this, [this] { adjustOutputSizeToSource(); });
}

bool OBSVovizodi::isWindowVisible()
{
    if (!windowMode || windowId <= 0)
        return false;
    return KOR::isWindowVisible(windowId);
}

void OBSVovizodi::getBaseResolution(int *cx, int *cy) { engine->getBaseResolution(cx, cy); }

void OBSVovizodi::excludeFromCapture(quint64 window, bool exclude)
{
    if (engine)
        engine->excludeFromCapture(window, exclude);
}

void OBSVovizodi::onScreenGeometryChanged(int index)
{
    Q_UNUSED(index);
    getMonitorList();
}

void OBSVovizodi::onRecordSizeChanged(QString size)
{
    if (ModelLocator::Get()->isExiting)
        return;
    const QStringList parts = size.split(QLatin1Char(':'));
    auto part = [&](int i) { return i < parts.size() ? parts.at(i).toInt() : 0; };
    const int left = part(0);
    const int right = part(1);
    const int top = part(2);
    const int bottom = part(3);
    engine->move_monitor(left, top);
    const QSize area = areaWithin(left, right, top, bottom);
    const int width = area.width();
    const int height = area.height();
    engine->set_base_resolution(width, height);
    engine->resize_preview(width, height, Info::Get()->PREVIEW_WIDTH, Info::Get()->PREVIEW_HEIGHT);
    if (RecordingOptions::boolOption(QStringLiteral("recordLogo"))) {
        engine->remove_image_source();
        engine->create_imageSource(width, height);
        const QByteArray logo = KORInfo::APP_WATERMARK.toUtf8();
        engine->set_string("LogoPath", logo.constData());
    }
}

QSize OBSVovizodi::capturedAreaSize()
{
    const QMap<QString, int> m = ModelLocator::Get()->getRecordWindowSize();
    return areaWithin(m.value(QStringLiteral("left")), m.value(QStringLiteral("right")), m.value(QStringLiteral("top")),
                      m.value(QStringLiteral("bottom")));
}

void OBSVovizodi::_onRecordSizeChanged(QString margins)
{
    if (ModelLocator::Get()->isExiting)
        return;
    const QByteArray text = margins.toUtf8();
    engine->set_string("CropZoneMargin", text.constData());
}

// --- Overlays and logo -----------------------------------------------------------------------

int OBSVovizodi::add_image(const char *path) { return engine->create_image_source_dynamic(path); }
void OBSVovizodi::remove_image(int id) { engine->remove_image_source_dynamic(id); }
int OBSVovizodi::add_text() { return engine->create_text_source(); }
void OBSVovizodi::remove_text(int id) { engine->remove_text_source(id); }
void OBSVovizodi::text_setting(const char *key, const char *value) { engine->set_string(key, value); }
int OBSVovizodi::get_current_item() { return engine->get_selected_item(); }
char *OBSVovizodi::get_item_pos(int id) { return engine->get_item_pos(id); }
void OBSVovizodi::set_item_pos(int id, float x, float y) { engine->set_item_pos(id, x, y); }
float OBSVovizodi::get_item_scale(int id) { return engine->get_item_scale(id); }
void OBSVovizodi::set_item_scale(int id, float scale) { engine->set_item_scale(id, scale); }

void OBSVovizodi::addLogo()
{
    engine->create_image_source();
    const QByteArray logo = KORInfo::APP_WATERMARK.toUtf8();
    engine->set_string("LogoPath", logo.constData());
}

void OBSVovizodi::removeLogo() { engine->remove_image_source(); }
