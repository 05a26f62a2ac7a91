#include "settings/functionsetting.h"

#include "ui_functionsetting.h"

#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "core/nohdpiflag.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "settings/settingpagehost.h"
#include "widgets/blankscreendisposedialog.h"
#include "widgets/korwarningdialog.h"


namespace {

// The floating box's modes as the option stores them.
constexpr int kSuspensionAuto = 0;
constexpr int kSuspensionShow = 1;
constexpr int kSuspensionHide = 2;

SettingStore *store() { return SettingStore::Obj(); }

bool option(const char *key, bool fallback)
{
    return store()->getOption(QString::fromLatin1(key), fallback).toBool(fallback);
}

void showModal(KORFrame &dialog, QWidget *owner)
{
    dialog.showCenter(owner);
    dialog.exec();
}

} // namespace

FunctionSetting::FunctionSetting(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::Function>())
    , linkStyleTemplate(QStringLiteral("QPushButton{ background-color:transparent; color:#0DA5EF; "
                                       "font-family:Microsoft YaHei; font-size:#fontsize#px; padding: 0px 0px 0px 0px; }"
                                       "QPushButton:hover{ background-color:transparent; color:#EF5050; }"))
{
    ui->setupUi(this);
    ui->label_4->hide();
    ui->widget_2->hide();

    SettingPageHost::fillWhite(this);

    ui->checkBox_systemScale->setChecked(!NoHdpiFlag::exists());

    setStyleSheet(QStringLiteral("QLabel{ font-size:12px; font-family:Microsoft YaHei; color:#999999; }"));
    ui->what_btn->setStyleSheet(QString(linkStyleTemplate).replace(QLatin1String("#fontsize#"), QLatin1String("12")));
    for (QRadioButton *radio : {ui->suspension_auto_rbtn, ui->suspension_show_rbtn, ui->suspension_hide_rbtn})
        connect(radio, &QRadioButton::clicked, this, &FunctionSetting::on_suspension_clicked);
    connect(ui->what_btn, &QPushButton::clicked, this, &FunctionSetting::on_what_blank_screen);
    connect(ui->radioButtonTeleprompterShow, &QRadioButton::clicked, this,
            &FunctionSetting::on_teleprompter_show_clicked);
    connect(ui->radioButtonTeleprompterHide, &QRadioButton::clicked, this,
            &FunctionSetting::on_teleprompter_hide_clicked);

    ui->labelCountDownTip->setStyleSheet(QStringLiteral(
        "QLabel{ font-size:12px; font-family:Microsoft YaHei; color:#333333; }QLabel::disabled{ color:#999999; }"));

    for (QWidget *w : std::initializer_list<QWidget *>{ui->label_6, ui->checkBox_systemScale, ui->labelFixBlack,
                                                       ui->widgetFixBlack})
        w->hide();

    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->checkBox_fix_blackscreen, ui->what_btn, ui->reciprocal_cbtn, ui->spinBoxReciprocal,
             ui->suspension_auto_rbtn, ui->suspension_show_rbtn, ui->suspension_hide_rbtn,
             ui->radioButtonTeleprompterShow, ui->radioButtonTeleprompterHide, ui->radioButtonCameraEmbed,
             ui->radioButtonCameraSeparate, ui->checkBox_autoRun, ui->checkBox_systemScale})
        w->setAttribute(Qt::WA_MacShowFocusRect, false);

    if (VovizodiApp *app = VovizodiApp::current()) {
        app->installReportEvent(ui->checkBox_fix_blackscreen, tr("设置-功能-修复黑屏"), QStringLiteral("6.2.1"));
        app->installReportEvent(ui->checkBox_systemScale, tr("设置-功能-适应系统缩放比例"), QStringLiteral("6.2.2"));
    }
}

FunctionSetting::~FunctionSetting() = default;

void FunctionSetting::refresh()
{
    ui->checkBox_fix_blackscreen->setChecked(option("fixBlackScreen", false));
    // In embedded mode the host owns start at login and tells the option
    // (its answer to "settings_autorun"); no autostart entry of ours exists
    // to read there.
    ui->checkBox_autoRun->setChecked(KORInfo::IS_TOLVO ? option("autoRun", false) : store()->isAutoRun());
    const bool countdown = option("reciprocal", true);
    ui->reciprocal_cbtn->setChecked(countdown);

    const int suspension = store()->getOption(QStringLiteral("suspension"), kSuspensionAuto).toVariant().toInt();
    if (suspension == kSuspensionHide)
        ui->suspension_hide_rbtn->setChecked(true);
    else if (suspension == kSuspensionShow)
        ui->suspension_show_rbtn->setChecked(true);
    else
        ui->suspension_auto_rbtn->setChecked(true);

    ui->checkBox_systemScale->setChecked(!NoHdpiFlag::exists());

    const bool hideTeleprompter = option("hide_teleprompter", false);
    ui->radioButtonTeleprompterHide->setChecked(hideTeleprompter);
    ui->radioButtonTeleprompterShow->setChecked(!hideTeleprompter);

    // The spin box keeps a stored length outside its range within 1 to 10.
    ui->spinBoxReciprocal->setValue(store()->getRecordCountdown());
    ui->spinBoxReciprocal->setEnabled(countdown);
    ui->labelCountDownTip->setEnabled(countdown);

    const bool separate = option("camera_pip_separate_model", false);
    ui->radioButtonCameraEmbed->setChecked(!separate);
    ui->radioButtonCameraSeparate->setChecked(separate);
}

void FunctionSetting::save()
{
    store()->setOption(QStringLiteral("fixBlackScreen"), ui->checkBox_fix_blackscreen->isChecked());
    store()->setOption(QStringLiteral("reciprocal"), ui->reciprocal_cbtn->isChecked());
    int suspension = kSuspensionHide;
    if (ui->suspension_auto_rbtn->isChecked())
        suspension = kSuspensionAuto;
    else if (ui->suspension_show_rbtn->isChecked())
        suspension = kSuspensionShow;
    store()->setOption(QStringLiteral("suspension"), suspension);
    store()->setOption(QStringLiteral("hide_teleprompter"), ui->radioButtonTeleprompterHide->isChecked());
    store()->setOption(QStringLiteral("camera_pip_separate_model"), ui->radioButtonCameraSeparate->isChecked());
    const bool autoRun = ui->checkBox_autoRun->isChecked();
    store()->setOption(QStringLiteral("autoRun"), autoRun);
    store()->setRecordCountdown(ui->spinBoxReciprocal->value());

    if (KORInfo::IS_TOLVO) {
        if (VovizodiApp *app = VovizodiApp::current())
            app->sendMessageToKOR(QStringLiteral("settings_autorun"), autoRun ? QStringLiteral("1") : QStringLiteral("0"));
    } else {
        store()->setAutoRun(autoRun);
    }
    saveSystemScaleChanged();
}

void FunctionSetting::saveSystemScaleChanged()
{
    if (KORInfo::IS_TOLVO)
        return;
    // A file that cannot be changed is logged; the next refresh shows the
    // state the next start will find.
    const bool scale = ui->checkBox_systemScale->isChecked();
    if (scale == NoHdpiFlag::exists())
        NoHdpiFlag::set(!scale);
}

void FunctionSetting::refuseDuringRecording(const QString &message)
{
    if (!GlobalSignal::g->isRecording())
        return;
    refresh();
    KORWarningDialog warning(QString(), message, QString(), nullptr, parentWidget());
    showModal(warning, parentWidget());
}

void FunctionSetting::on_suspension_clicked(bool checked)
{
    Q_UNUSED(checked)
    refuseDuringRecording(tr("正在录制过程中，不允许修改悬浮框显示模式"));
}

void FunctionSetting::on_teleprompter_show_clicked() { refuseDuringRecording(tr("正在录制过程中，不允许修改提词器显示模式")); }

void FunctionSetting::on_teleprompter_hide_clicked() { refuseDuringRecording(tr("正在录制过程中，不允许修改提词器显示模式")); }

void FunctionSetting::on_what_blank_screen()
{
    BlankScreenDisposeDialog help(parentWidget());
    showModal(help, parentWidget());
}

void FunctionSetting::on_reciprocal_cbtn_clicked(bool checked)
{
    ui->spinBoxReciprocal->setEnabled(checked);
    ui->labelCountDownTip->setEnabled(checked);
}
