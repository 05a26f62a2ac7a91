#include "mainwindow/rovidovidiwindow.h"

// What is recorded: the record mode chosen in the mode box, the monitor, the
// region frame and its size entries, the window picker, the tool buttons a
// mode allows and the quality text of the options page.

#include "capturearea/recordmodededicatedcombobox.h"
#include "capturearea/redframe.h"
#include "capturearea/windowcapturedialog.h"
#include "core/globalsignal.h"
#include "core/info.h"
#include "core/modellocator.h"
#include "core/settingsmodel.h"
#include "core/settingstore.h"
#include "mainwindow/iconbotton.h"
#include "mainwindow/recordmodekeys.h"
#include "mainwindow/vovizodiwidget.h"
#include "recording/obstolvo.h"
#include "recording/obsvovizodi.h"
#include "recording/recordpreview.h"
#include "services/monitorinfo.h"
#include "services/screenhelper.h"
#include "tools/floatwindow.h"
#include "tools/reciprocalwindow.h"

#include <QComboBox>
#include <QDebug>
#include <QJsonObject>
#include <QJsonValue>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>

namespace {

namespace Key = RecordModeKeys;

// Engine record modes of OBSVovizodi::setRecordMode.
constexpr int kEngineWholeScreen = 1;
constexpr int kEngineRegion = 2;

// Row of the audio box that records no sound: nothing to record in audio mode.
constexpr int kAudioNoneRow = 3;
// Position of the last-used region under the region entry, and the value
// that stands for it in areaModeIndex.
constexpr int kLastRegionIndex = 11;
// Region entries wait for the mode box's menu to close.
constexpr int kAreaEntryDelayMs = 50;
constexpr int kGameTipMs = 7000;
// Region mode re-fits the overlays once the region frame has settled.
constexpr int kRegionRefitMs = 500;

QString monitorEntryText(int index, const MonitorInfo &monitor)
{
    return QStringLiteral("%1 (%2x%3 @%4,%5)")
        .arg(RovidovidiWindow::tr("显示器%1").arg(index + 1), QString::number(int(monitor.realRect.width())),
             QString::number(int(monitor.realRect.height())), QString::number(monitor.geometry.x()),
             QString::number(monitor.geometry.y()));
}

} // namespace

// --- Record mode ----------------------------------------------------------------

void RovidovidiWindow::onRecordModeComboxIndexChanged(int type)
{
    const int previous = recordModeKey;
    recordModeKey = type;
    if (type != previous)
        emit GlobalSignal::g->hideDrawingBoard();
    if (floatWindow)
        floatWindow->setCanShowDrawingBoard(Key::capturesScreen(type));

    // Every mode change switches picture-in-picture off.
    onPipBtnClick(true);

    OBSVovizodi *rec = recorder();
    RecordModeDedicatedComboBox *modeBox = vovizodiWidget->modeComboBox;
    // Overlays leave the scene for audio only and come back with any other mode.
    if (type != Key::AudioOnly && type != Key::NoRow && Key::isKnown(type))
        resume_text_image_by_audio();
    if (type == Key::Region)
        QTimer::singleShot(kRegionRefitMs, this, [this] { resetTextAndImage(nullptr); });
    switch (type) {
    case Key::WholeScreen:
    case Key::Region:
        dropPipCamera();
        if (rec)
            rec->switch_mode(OBSVovizodi::kCaptureScreen);
        if (!Key::capturesScreen(previous))
            switch_monitor(monitorId, 0, true);
        onSwitchRecordType(type == Key::Region);
        set_monitor_list_visible(true);
        emit GlobalSignal::g->sendDataEvent(type == Key::WholeScreen ? QStringLiteral("full_screen_mode")
                                                      : QStringLiteral("window_mode"));
        break;
    case Key::CameraOnly:
        applyCameraOnlyMode();
        set_monitor_list_visible(false);
        emit GlobalSignal::g->sendDataEvent(QStringLiteral("camera_mode"));
        break;
    case Key::AudioOnly:
        dropPipCamera();
        if (vovizodiWidget->audioComboBox->currentIndex() == kAudioNoneRow) {
            // Nothing to record: back to whole screen, which applies key 0.
            qInfo() << "RovidovidiWindow::onRecordModeComboxIndexChanged skip: audio mode without sound";
            modeBox->setCurrentIndex(Key::WholeScreen);
            return;
        }
        remove_text_image_for_audio();
        if (rec)
            rec->switch_mode(OBSVovizodi::kCaptureScreen);
        onSwitchRecordType(false);
        if (RecordPreview *p = preview())
            p->audioOnly();
        set_monitor_list_visible(false);
        break;
    case Key::Game:
        dropPipCamera();
        onSwitchRecordType(false);
        if (rec)
            rec->switch_mode(OBSVovizodi::kCaptureGame);
        set_monitor_list_visible(false);
        QTimer::singleShot(0, this, [this] { show_try_tip(false, tr("请启动游戏后开始录制"), kGameTipMs); });
        emit GlobalSignal::g->sendDataEvent(QStringLiteral("game_mode"));
        break;
    case Key::Window: {
        dropPipCamera();
        onSwitchRecordType(false);
        set_monitor_list_visible(false);
        windowCaptureDialog->showCenter(this);
        const int result = windowCaptureDialog->exec();
        if (result == 1) {
            if (rec) {
                rec->switch_mode(OBSVovizodi::kCaptureWindow);
                rec->switchWindow(windowCaptureDialog->selectedIndex(), windowCaptureDialog->selectedWinId());
            }
        } else {
            if (result == 0)
                modeBox->setCurrentIndex(previous);
            return;
        }
        break;
    }
    default:
        break;
    }

    if (rec)
        rec->setAudioOnly(type == Key::AudioOnly);
    updateToolsState(type);
}

void RovidovidiWindow::dropPipCamera()
{
    // isHidden, not isVisible: the box counts while the window is minimised.
    if (!vovizodiWidget->cameraComboBox->isHidden())
        hide_camera_combox();
}

void RovidovidiWindow::onSwitchRecordType(bool region)
{
    OBSVovizodi *rec = recorder();
    if (!region) {
        ModelLocator::Get()->setRecordMode(Info::Get()->RECORD_MODE_FULL_SCREEN);
        if (redFrame)
            redFrame->hide();
        if (rec)
            rec->setRecordMode(kEngineWholeScreen);
        return;
    }
    // The frame shows itself when a size, the picker or the last region is applied.
    ensureRedFrame();
    ModelLocator::Get()->setRecordMode(Info::Get()->RECORD_MODE_AREA);
    if (rec)
        rec->setRecordMode(kEngineRegion);
}

RedFrame *RovidovidiWindow::ensureRedFrame()
{
    if (redFrame)
        return redFrame;
    redFrame = new RedFrame(nullptr);
    connect(redFrame, &RedFrame::closeRedFrameSignal, this, &RovidovidiWindow::on_close_red_frame_signal);
    connect(redFrame, &RedFrame::recordSignal, this, &RovidovidiWindow::on_record_signal);
    connect(redFrame, &RedFrame::screenshotSignal, this, &RovidovidiWindow::on_screenshot_signal);
    connect(redFrame, &RedFrame::updateAreaModeIndexSignal, this, &RovidovidiWindow::on_update_area_mode_index);
    connect(redFrame, &RedFrame::switch_monitor_signal, this, &RovidovidiWindow::switch_monitor);
    connect(redFrame, &RedFrame::resetRedFrameSignal, this, [this] { resetTextAndImage(nullptr); });
    return redFrame;
}

void RovidovidiWindow::updateToolsState(int mode)
{
    VovizodiWidget *page = vovizodiWidget;
    page->drawingBtn->setEnabled(!Key::isKnown(mode) || mode == Key::NoRow || Key::capturesScreen(mode));
    page->teleprompterBtn->setEnabled(mode != Key::Game);
    page->imageBtn->setEnabled(mode != Key::AudioOnly);
    page->textBtn->setEnabled(mode != Key::AudioOnly);
    page->pipBtn->setEnabled(mode != Key::CameraOnly && mode != Key::AudioOnly);
    page->timerBtn->setEnabled(true);
    page->screenshotBtn->setEnabled(mode != Key::AudioOnly);
}

bool RovidovidiWindow::canshowDrawingBoard() { return Key::capturesScreen(recordModeKey); }

void RovidovidiWindow::hide_camera_combox()
{
    vovizodiWidget->cameraComboBox->hide();
    currentCameraIndex = -1;
    currentCameraName.clear();
}

// --- Monitors ---------------------------------------------------------------------

int RovidovidiWindow::init_monitor_list()
{
    QComboBox *box = vovizodiWidget->monitorComboBox;
    RecordModeDedicatedComboBox *modeBox = vovizodiWidget->modeComboBox;
    box->setStyleSheet(comboBoxStyle);
    const QSignalBlocker blocker(box);
    box->clear();
    modeBox->clear_sub_action(0);

    ScreenHelper &screens = ScreenHelper::Get();
    const int count = screens.count();
    for (int i = 0; i < count; ++i) {
        const MonitorInfo *monitor = screens.screenAt(i);
        if (!monitor)
            break;
        const QString text = monitorEntryText(i, *monitor);
        box->addItem(text);
        // With one monitor the whole-screen entry needs no choice.
        if (count >= 2) {
            const QVariantMap data{{QStringLiteral("type"), QStringLiteral("monitor")}, {QStringLiteral("index"), i}};
            modeBox->append_sub_action(Key::WholeScreen, text, data, false, true, true, 0);
        }
    }

    if (monitorId < 0 || monitorId >= box->count())
        monitorId = 0;
    box->setCurrentIndex(monitorId);
    return count;
}

void RovidovidiWindow::switch_monitor(int monitor_id, int count, bool move_red)
{
    Q_UNUSED(count)
    ScreenHelper &screens = ScreenHelper::Get();
    if (!screens.checkIndex(monitor_id)) {
        // The screen list falls back to the first monitor; so do the index
        // kept and stored, or they would name a screen nobody records.
        qInfo() << "RovidovidiWindow::switch_monitor no monitor" << monitor_id << "- using monitor 0";
        monitor_id = 0;
    }
    const MonitorInfo *found = screens.screenAt(monitor_id);
    OBSVovizodi *rec = recorder();
    RecordPreview *p = preview();
    if (!found || !rec || !p) {
        qWarning() << "RovidovidiWindow::switch_monitor skip: no screen or no recorder";
        return;
    }
    const MonitorInfo monitor = *found;

    OBSTolvo *bridge = get_obs();
    bridge->remove_monitor_source();
    bridge->resize_outputSizeOfSource(int(monitor.realRect.width()), int(monitor.realRect.height()));
    rec->selectMonitor(true);
    p->remove_logo();

    const QScreen *previewScreen = p->screen();
    const float ratio = previewScreen ? float(previewScreen->devicePixelRatio()) : 1.0f;
    const int width = int(p->width() * ratio);
    const int height = int(p->height() * ratio);
    Info::Get()->PREVIEW_WIDTH = width;
    Info::Get()->PREVIEW_HEIGHT = height;
    bridge->resize_display(width, height);

    monitorId = monitor_id;
    rec->switchMonitor(monitor);
    GlobalSignal::g->screenIndex = monitor_id;

    vovizodiWidget->modeComboBox->set_sub_action_checked(Key::WholeScreen, monitor_id, true);
    {
        const QSignalBlocker blocker(vovizodiWidget->monitorComboBox);
        vovizodiWidget->monitorComboBox->setCurrentIndex(monitor_id);
    }

    if (SettingStore::Obj()->getRecordLogo())
        p->add_logo();
    SettingsModel::Obj()->setValue(QString(), QStringLiteral("monitor_id"), monitor_id);

    if (move_red && redFrame && redFrame->isVisible()) {
        redFrame->move_to_screen_center();
        redFrame->onWindowSizeRefresh();
    }
}

void RovidovidiWindow::on_monitor_combobox_index_changed(int index)
{
    if (index < 0)
        return;
    switch_monitor(index, 0, true);
}

void RovidovidiWindow::onScreenGeometryChanged(int index)
{
    // During a recording the capture keeps its size; the next change after
    // it re-selects the monitor.
    if (index == monitorId && !GlobalSignal::g->isRecording())
        switch_monitor(monitorId, 0, true);
}

void RovidovidiWindow::open_monitor_record(int oldIndex)
{
    if (OBSVovizodi *rec = recorder())
        rec->switch_mode(OBSVovizodi::kCaptureScreen);
    if (!Key::capturesScreen(oldIndex))
        switch_monitor(monitorId, 0, true);
}

int RovidovidiWindow::get_monitor_count() { return ScreenHelper::Get().count(); }

void RovidovidiWindow::set_monitor_list_visible(bool visible)
{
    vovizodiWidget->monitorComboBox->setVisible(visible && GlobalSignal::g->monitorListAllowed);
}

// --- Mode box menus -------------------------------------------------------------------

void RovidovidiWindow::on_about_popup_mode_menu()
{
    RecordModeDedicatedComboBox *modeBox = vovizodiWidget->modeComboBox;
    init_camera_list_combobox_menu(true);
    init_monitor_list();
    modeBox->set_sub_action_checked(Key::WholeScreen, monitorId, true);
    modeBox->set_sub_action_checked(Key::CameraOnly, engineCameraIndex, true);

    const QJsonValue rect = SettingStore::Obj()->getOption(QStringLiteral("record_rect"));
    qInfo() << "RovidovidiWindow::on_about_popup_mode_menu" << rect;
    areaModeIndex = rect.isObject() && !rect.toObject().isEmpty() ? kLastRegionIndex : 0;
    modeBox->set_sub_action_checked(Key::Region, areaModeIndex, true);
}

void RovidovidiWindow::before_on_mode_menu_sub_clicked(QVariantMap data)
{
    areaPickedOutside = vovizodiWidget->modeComboBox->currentIndex() != 1;
    if (data.isEmpty())
        return;
    if (data.value(QStringLiteral("type")).toString() == QLatin1String("camera") && recordModeKey != Key::CameraOnly) {
        // A camera picked from another mode: chosen before camera-only mode applies.
        const int row = data.value(QStringLiteral("index")).toInt();
        int count = 0;
        QList<SystemCamera> devices;
        QStringList names;
        get_camera_count(&count, &devices, &names);
        if (row < count) {
            currentCameraIndex = row;
            QComboBox *box = vovizodiWidget->cameraComboBox;
            if (row >= 0 && row < box->count()) {
                const QSignalBlocker blocker(box);
                box->setCurrentIndex(row);
            }
            on_camera_change();
        }
    }
}

void RovidovidiWindow::on_mode_menu_sub_clicked(QVariantMap data)
{
    if (data.isEmpty())
        return;
    const QString type = data.value(QStringLiteral("type")).toString();
    const int index = data.value(QStringLiteral("index")).toInt();
    if (type == QLatin1String("monitor")) {
        if (index != monitorId)
            switch_monitor(index, 0, true);
    } else if (type == QLatin1String("area")) {
        QTimer::singleShot(kAreaEntryDelayMs, this,
                           [this, index] { applyAreaEntry(index, areaPickedOutside && index > 0); });
    } else if (type == QLatin1String("camera")) {
        if (recordModeKey == Key::CameraOnly && index != engineCameraIndex) {
            QComboBox *box = vovizodiWidget->cameraComboBox;
            if (index >= 0 && index < box->count()) {
                const QSignalBlocker blocker(box);
                box->setCurrentIndex(index);
            }
            camera_index_change(index);
        }
    }
}

void RovidovidiWindow::on_main_mode_main_menu_clicked(qint32 key)
{
    if (key == Key::Region) {
        if (areaModeIndex > 0) {
            emit GlobalSignal::g->lastActionClicked(kLastRegionIndex);
            return;
        }
        QTimer::singleShot(kAreaEntryDelayMs, this, [this] {
            if (!redFrame)
                onSwitchRecordType(true);
            // Entry 0 is the region picker, which runs modally here and puts
            // the frame where the user dragged it: centring it afterwards
            // would record another place than the one chosen.
            const bool picked = areaModeIndex == 0;
            redFrame->set_geometry_index(areaModeIndex);
            if (!picked)
                redFrame->move_to_screen_center();
        });
        return;
    }
    if (key == Key::Window) {
        windowCaptureDialog->showCenter(this);
        if (windowCaptureDialog->exec() == 1)
            if (OBSVovizodi *rec = recorder())
                rec->switchWindow(windowCaptureDialog->selectedIndex(), windowCaptureDialog->selectedWinId());
    }
}

void RovidovidiWindow::applyAreaEntry(int index, bool center)
{
    if (!redFrame)
        onSwitchRecordType(true);
    areaModeIndex = index;
    redFrame->set_geometry_index(index);
    if (center)
        redFrame->move_to_screen_center();
}

void RovidovidiWindow::switch_record_area(int index, bool center) { applyAreaEntry(index, center); }

void RovidovidiWindow::on_close_red_frame_signal()
{
    vovizodiWidget->modeComboBox->setCurrentIndex(0);
    onSwitchRecordType(false);
}

void RovidovidiWindow::on_update_area_mode_index(int index) { areaModeIndex = index; }

// --- Quality text ------------------------------------------------------------------------

void RovidovidiWindow::setRecordDefinition(QString definition) { vovizodiWidget->set_definition(definition); }

QString RovidovidiWindow::reset_record_definition()
{
    const QString definition = SettingStore::Obj()->getQuality(false);
    vovizodiWidget->set_definition(definition);
    return definition;
}
