#include "mainwindow/rovidovidiwindow.h"

// Cameras: the system and engine camera lists, the camera box and the mode
// box's camera entries, picture-in-picture (composited by the engine or shown
// in the webcam window) and the preparation of camera-only recording.

#include "capturearea/recordmodededicatedcombobox.h"
#include "core/globalsignal.h"
#include "core/modellocator.h"
#include "core/settingstore.h"
#include "mainwindow/iconbotton.h"
#include "mainwindow/recordmodekeys.h"
#include "mainwindow/vovizodiwidget.h"
#include "recording/obstolvo.h"
#include "recording/obsvovizodi.h"
#include "recording/recordpreview.h"
#include "tools/cameradialog.h"
#include "widgets/progressdlg.h"

#include <QComboBox>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>

#include <optional>

namespace {

const char kSeparateOption[] = "camera_pip_separate_model";

// The engine's camera list: the "device" array, or none when the key is
// missing (engine not running).
std::optional<QJsonArray> engineCameraList(OBSTolvo *bridge)
{
    const char *text = bridge ? bridge->list_dshow_device() : nullptr;
    const QJsonObject list = QJsonDocument::fromJson(QByteArray(text ? text : "")).object();
    if (!list.contains(QStringLiteral("device")))
        return std::nullopt;
    return list.value(QStringLiteral("device")).toArray();
}

} // namespace

void RovidovidiWindow::initCameras()
{
    connect(vovizodiWidget->pipBtn, &QAbstractButton::clicked, this, [this] { onPipBtnClick(); });
    connect(vovizodiWidget->cameraComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RovidovidiWindow::camera_index_change);
    connect(SystemCameras::notifier(), &SystemCameras::changed, this, &RovidovidiWindow::onSystemCamerasChanged);
    // Listing the cameras asks the engine and the system (most of a tenth of
    // a second): the mode box's camera entries come right after the window
    // is on screen instead of holding it back.
    QTimer::singleShot(0, this, [this] { init_camera_list_combobox_menu(false); });
}

void RovidovidiWindow::onSystemCamerasChanged()
{
    cameras = SystemCameras::videoInputs();
    init_camera_list_combobox_menu(true);
    if (!cameras.isEmpty())
        return;
    if (recordModeKey == RecordModeKeys::CameraOnly) {
        qInfo() << "RovidovidiWindow::onSystemCamerasChanged no camera left in camera-only mode";
        QList<SystemCamera> none;
        QStringList names;
        on_camera_selection(&none, &names, false);
    } else if (pipOn || ModelLocator::Get()->getCameraFlag()) {
        qInfo() << "RovidovidiWindow::onSystemCamerasChanged no camera left: picture-in-picture off";
        onPipBtnClick(true);
    }
}

bool RovidovidiWindow::readEngineCameraNames(QStringList *names)
{
    const std::optional<QJsonArray> devices = engineCameraList(obsTolvo);
    if (!devices) {
        cameraNames.clear();
        return false;
    }
    if (!devices->isEmpty())
        cameraNames.clear();
    // Unnamed entries are devices the engine cannot use.
    for (const QJsonValue &device : *devices) {
        const QString name = device.toString();
        if (name.isEmpty())
            continue;
        names->append(name);
        if (names != &cameraNames)
            cameraNames.append(name);
    }
    return true;
}

int RovidovidiWindow::engineCameraIndexOf(int row)
{
    // An unusable first entry before two or more entries is skipped by the rows.
    const std::optional<QJsonArray> devices = engineCameraList(obsTolvo);
    if (devices && devices->size() >= 2 && devices->first().toString().isEmpty())
        return row + 1;
    return row;
}

void RovidovidiWindow::onPipBtnClick(bool for_remove)
{
    cameras = SystemCameras::videoInputs();
    ModelLocator *model = ModelLocator::Get();
    if (cameras.isEmpty() && !pipOn && !for_remove) {
        qInfo() << "RovidovidiWindow::onPipBtnClick no camera";
        vovizodiWidget->showNoCameraTipForPip();
        return;
    }
    if (model->getCameraFlag()) {
        if (RecordPreview *p = preview())
            p->closeCamera();
        hide_camera_combox();
        model->setCameraFlag(false);
        pipOn = false;
        vovizodiWidget->set_pip_btn_style(true);
        // close() hides without the window's closeCamera(): no second switch-off.
        if (cameraDialog && cameraDialog->isVisible())
            cameraDialog->close();
        return;
    }
    if (for_remove)
        return;

    pipOn = true;
    const bool separate = SettingStore::Obj()->getOption(kSeparateOption, false).toBool();
    int count = 0;
    QList<SystemCamera> devices;
    QStringList names;
    if (separate && RecordModeKeys::capturesScreen(recordModeKey)) {
        showCameraDialog(cameras.first());
        vovizodiWidget->set_pip_btn_style(false);
        model->setCameraFlag(true);
        get_camera_count(&count, &devices, &names);
        on_camera_selection(&cameras, &names, false);
        setProperty(kSeparateOption, true);
    } else {
        get_camera_count(&count, &devices, &names);
        if (count > 0) {
            currentCameraIndex = 0;
            on_camera_change();
        }
        on_camera_selection(&cameras, &names, false);
        on_pip_open();
        setProperty(kSeparateOption, false);
    }
    emit GlobalSignal::g->sendDataEvent(QStringLiteral("add_pic_in_pic"));
}

void RovidovidiWindow::on_pip_open()
{
    if (OBSVovizodi *rec = recorder())
        rec->switch_mode(OBSVovizodi::kCaptureCameraInPicture);
    vovizodiWidget->set_pip_btn_style(false);
    ModelLocator::Get()->setCameraFlag(true);
}

void RovidovidiWindow::showCameraDialog(const SystemCamera &info)
{
    if (!cameraDialog) {
        cameraDialog = new CameraDialog(nullptr);
        connect(cameraDialog, &CameraDialog::closeCamera, this, [this] { onPipBtnClick(); });
        // It has no parent: it goes with the window.
        connect(this, &QObject::destroyed, cameraDialog, [dialog = QPointer<CameraDialog>(cameraDialog)] {
            delete dialog.data();
        });
    }
    cameraDialog->setCamera(info);
    if (!cameraDialog->isVisible())
        cameraDialog->show();
}

void RovidovidiWindow::close_mini_camera()
{
    if (!ModelLocator::Get()->getCameraFlag())
        return;
    if (RecordPreview *p = preview())
        p->closeCamera();
    ModelLocator::Get()->setCameraFlag(false);
}

void RovidovidiWindow::get_camera_count(int *count, QList<SystemCamera> *devices, QStringList *names)
{
    if (devices->isEmpty()) {
        *devices = SystemCameras::videoInputs();
        cameras = *devices;
        if (devices->isEmpty()) {
            engineCameraIndex = 0;
            *count = 0;
            return;
        }
    }
    if (!names->isEmpty()) {
        *count = int(names->size());
        return;
    }
    obsTolvo = get_obs();
    if (readEngineCameraNames(names))
        *count = int(names->size());
}

void RovidovidiWindow::init_camera_list_combobox_menu(bool refresh)
{
    const QStringList names = cameraNames;
    if (!refresh)
        cameras = SystemCameras::videoInputs();
    RecordModeDedicatedComboBox *modeBox = vovizodiWidget->modeComboBox;
    if (cameras.isEmpty()) {
        // A camera that went away leaves no entry behind.
        engineCameraIndex = 0;
        modeBox->clear_sub_action(RecordModeKeys::CameraOnly);
        return;
    }
    obsTolvo = get_obs();
    if (!refresh && names.isEmpty() && !readEngineCameraNames(&cameraNames)) {
        engineCameraIndex = 0;
        return;
    }
    // Filled names show from the next call on: the menu refreshes before it opens.
    modeBox->clear_sub_action(RecordModeKeys::CameraOnly);
    for (int row = 0; row < names.size(); ++row) {
        const QVariantMap data{{QStringLiteral("type"), QStringLiteral("camera")}, {QStringLiteral("index"), row}};
        modeBox->append_sub_action(RecordModeKeys::CameraOnly, names.at(row), data, false, true, true, 0);
    }
}

void RovidovidiWindow::on_camera_selection(QList<SystemCamera> *devices, QStringList *names, bool)
{
    QList<SystemCamera> list = *devices;
    if (list.isEmpty()) {
        list = SystemCameras::videoInputs();
        cameras = list;
    }
    QComboBox *box = vovizodiWidget->cameraComboBox;
    // The rows are filled with the box's signals blocked: a filled row is no choice.
    QSignalBlocker blocker(box);
    if (list.isEmpty()) {
        box->clear();
        box->addItem(tr("未检测到摄像头"));
        box->setStyleSheet(comboBoxGreyStyle);
        box->show();
        return;
    }
    obsTolvo = get_obs();
    if (names->isEmpty() && !readEngineCameraNames(names))
        return;
    box->clear();
    if (!names->isEmpty()) {
        box->addItems(*names);
        box->setStyleSheet(comboBoxStyle);
        box->show();
    }
    box->setCurrentIndex(qMax(currentCameraIndex, 0));
}

QList<SystemCamera> RovidovidiWindow::on_camera()
{
    cameras = SystemCameras::videoInputs();
    if (cameras.isEmpty())
        qInfo() << "RovidovidiWindow::on_camera no camera";
    onSwitchRecordType(false);
    close_mini_camera();
    if (!cameras.isEmpty()) {
        vovizodiWidget->pipBtn->setEnabled(false);
        if (OBSVovizodi *rec = recorder())
            rec->switch_mode(OBSVovizodi::kCaptureCameraOnly);
    }
    return cameras;
}

void RovidovidiWindow::on_camera_change()
{
    if (currentCameraIndex < 0)
        return;
    engineCameraIndex = currentCameraIndex;
    obsTolvo = get_obs();
    obsTolvo->swich_dshow_device(engineCameraIndexOf(currentCameraIndex));
}

void RovidovidiWindow::camera_index_change(int index)
{
    if (index < 0 || index >= cameraNames.size())
        return;
    QComboBox *box = vovizodiWidget->cameraComboBox;
    box->setEnabled(false);
    if (index == currentCameraIndex) {
        box->setEnabled(true);
        return;
    }
    currentCameraIndex = index;
    currentCameraName = box->currentText();
    obsTolvo = get_obs();
    if (pipOn) {
        const bool separate = SettingStore::Obj()->getOption(kSeparateOption, false).toBool()
                              && RecordModeKeys::capturesScreen(recordModeKey);
        if (separate) {
            if (index < cameras.size())
                showCameraDialog(cameras.at(index));
        } else {
            if (ModelLocator::Get()->getCameraFlag()) {
                if (RecordPreview *p = preview())
                    p->closeCamera();
                ModelLocator::Get()->setCameraFlag(false);
            }
            // The same row-to-device rule as outside picture-in-picture, so an
            // unusable first engine entry is never chosen.
            obsTolvo->swich_dshow_device(engineCameraIndexOf(currentCameraIndex));
            on_pip_open();
        }
    } else {
        on_camera_change();
    }
    box->setEnabled(true);
}

void RovidovidiWindow::showLoadingDlg()
{
    if (!loadingDialog)
        loadingDialog = new ProgressDlg(this);
    loadingDialog->showCustomGif(tr("摄像头加载中..."), QStringLiteral("resources/vovizodi/image/loading.png"), 40, 40,
                                 true);
}

void RovidovidiWindow::show_pip_btn()
{
    if (!vovizodiWidget->pipBtn->isEnabled())
        vovizodiWidget->pipBtn->setEnabled(true);
}

void RovidovidiWindow::on_switch_webcam()
{
    if (vovizodiWidget->pipBtn->isEnabled())
        vovizodiWidget->pipBtn->click();
}

void RovidovidiWindow::hide_for_camera() { onSwitchRecordType(false); }

void RovidovidiWindow::applyCameraOnlyMode()
{
    showLoadingDlg();
    if (ModelLocator::Get()->getCameraFlag())
        emit vovizodiWidget->pipBtn->clicked(false);
    QList<SystemCamera> found = on_camera();
    QStringList names;
    on_camera_selection(&found, &names, false);
    QTimer::singleShot(1000, loadingDialog, &ProgressDlg::closeGifDlg);
}
