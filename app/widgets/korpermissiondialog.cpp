#include "widgets/korpermissiondialog.h"

#include "services/platformlayer.h"
#include "widgets/vipbutton.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
enum Page { CameraPage = 0, MicrophonePage, ScreenPage, AccessibilityPage, ClosingPage };

// Only this answer counts as granted; anything else, also a value outside
// the known answers, is a permission still to be given.
bool granted(int status)
{
    return status == kPermissionAuthorized;
}
} // namespace

KORPermissionDialog::KORPermissionDialog(QWidget *parent)
    : QDialog(parent)
{
    _setupForm();
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("拓沃录屏屏幕录制引导"));
    _initPermissionDatas();
    _initUi();
    _connectSlots();

    int first = ClosingPage;
    for (int page = CameraPage; page < ClosingPage; ++page) {
        if (!granted(_status(page))) {
            first = page;
            break;
        }
    }
    _switchPermissionData(first);
}

void KORPermissionDialog::_setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("KORPermissionDialog"));
    resize(558, 411);
    setStyleSheet(QStringLiteral(
        "QPushButton#pushButtonPage1,QPushButton#pushButtonPage2,QPushButton#pushButtonPage3,"
        "QPushButton#pushButtonPage4,QPushButton#pushButtonPage5{background:#CCCCCC; border-radius:4px; border:none;}"
        "QPushButton#pushButtonPage1:checked,QPushButton#pushButtonPage2:checked,QPushButton#pushButtonPage3:checked,"
        "QPushButton#pushButtonPage4:checked,QPushButton#pushButtonPage5:checked{background:#0DA5EF;}"));

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    auto *container = new QWidget(this);
    container->setObjectName(QStringLiteral("widget_container"));
    container->setMinimumHeight(33);
    container->setStyleSheet(QStringLiteral("QWidget#widget_container\n{\nbackground: #FFFFFF;\n}\nQLabel{font-family: PingFang}"));
    grid->addWidget(container, 0, 0);
    auto *rows = new QVBoxLayout(container);
    rows->setObjectName(QStringLiteral("verticalLayout_3"));
    rows->setSpacing(6);
    rows->setContentsMargins(69, 5, 69, 40);

    auto *top = new QWidget(container);
    top->setObjectName(QStringLiteral("widget_3"));
    auto *topLayout = new QVBoxLayout(top);
    topLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    topLayout->setSpacing(13);
    topLayout->setContentsMargins(0, 20, 0, 0);
    ui.labelTipTitle = new QLabel(top);
    ui.labelTipTitle->setObjectName(QStringLiteral("labelTipTitle"));
    ui.labelTipTitle->setStyleSheet(QStringLiteral("QLabel{font-size: 20px; font-weight:bold; padding-top: 36px;}"));
    ui.labelTipTitle->setAlignment(Qt::AlignCenter);
    ui.labelTipTitle->setText(tr("为保证您录制的质量，请您按照以下的步骤"));
    ui.labelTipContent = new QLabel(top);
    ui.labelTipContent->setObjectName(QStringLiteral("labelTipContent"));
    ui.labelTipContent->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    ui.labelTipContent->setStyleSheet(QStringLiteral("QLabel{padding-left: 46px; padding-right:46px; padding-top: 0px; "
                                                     "font-size: 12px; font-weight:bold;}"));
    ui.labelTipContent->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui.labelTipContent->setText(tr(
        "<html><head/><body><p>开始录制：</p><p><span style=\" color:#0da5ef;\">第一步：</span>在拓沃录屏的设置页中选好录屏参数</p>"
        "<p><span style=\" color:#0da5ef;\">第二步：</span>在首页设置录制区域和音频，并点击开始录制</p>"
        "<p><span style=\" color:#0da5ef;\">第三步：</span>再打开您需要录制的其他软件</p>"
        "<p><span style=\" color:#0da5ef;\">第四步：</span>录制已开始，您可以进行操作<br/></p></body></html>"));
    ui.labelPermissionImage = new QLabel(top);
    ui.labelPermissionImage->setObjectName(QStringLiteral("labelPermissionImage"));
    ui.labelPermissionImage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    ui.labelPermissionImage->setMinimumHeight(156);
    ui.labelPermissionText = new QLabel(top);
    ui.labelPermissionText->setObjectName(QStringLiteral("labelPermissionText"));
    ui.labelPermissionText->setStyleSheet(QStringLiteral("QLabel{font-size: 12px;}"));
    ui.labelPermissionText->setWordWrap(true);
    for (QLabel *label : {ui.labelTipTitle, ui.labelTipContent, ui.labelPermissionImage, ui.labelPermissionText})
        topLayout->addWidget(label);
    rows->addWidget(top);

    auto *dots = new QWidget(container);
    dots->setObjectName(QStringLiteral("widgetPageButtons"));
    dots->setFixedHeight(8);
    auto *dotLayout = new QHBoxLayout(dots);
    dotLayout->setObjectName(QStringLiteral("horizontalLayout"));
    dotLayout->setSpacing(12);
    dotLayout->setContentsMargins(0, 0, 0, 0);
    dotLayout->addStretch();
    for (int i = 0; i < 5; ++i) {
        auto *dot = new QPushButton(dots);
        dot->setObjectName(QStringLiteral("pushButtonPage%1").arg(i + 1));
        dot->setFixedSize(8, 8);
        dot->setCheckable(true);
        dot->setFlat(true);
        dot->setCursor(Qt::PointingHandCursor);
        dotLayout->addWidget(dot);
        ui.pushButtonPage[i] = dot;
    }
    dotLayout->addStretch();
    rows->addWidget(dots);

    auto *buttons = new QWidget(container);
    buttons->setObjectName(QStringLiteral("widget_4"));
    buttons->setMinimumHeight(50);
    auto *buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    buttonLayout->setSpacing(20);
    buttonLayout->setContentsMargins(0, 10, 0, 0);
    ui.pushButtonAllowPre = new VipButton(buttons);
    ui.pushButtonAllowPre->setObjectName(QStringLiteral("pushButtonAllowPre"));
    ui.pushButtonAllowPre->setText(tr("上一步"));
    ui.pushButtonAllowPre->setStyleSheet(QStringLiteral("QPushButton{font-size: 14px; color: #0DA5EF; background-color: "
                                                        "transparent; border-radius: 4px;\nborder: 1px solid #0DA5EF;}"));
    ui.pushButtonAllow = new VipButton(buttons);
    ui.pushButtonAllow->setObjectName(QStringLiteral("pushButtonAllow"));
    ui.pushButtonAllow->setText(tr("允许授权"));
    ui.pushButtonAllow->setStyleSheet(QStringLiteral("QPushButton{font-size: 14px; color: #FFFFFF; background-color: "
                                                     "#0DA5EF; border-radius: 4px;}"));
    for (VipButton *button : {ui.pushButtonAllowPre, ui.pushButtonAllow}) {
        button->setFixedWidth(200);
        button->setMinimumHeight(40);
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        buttonLayout->addWidget(button);
    }
    rows->addWidget(buttons);
}

void KORPermissionDialog::_initPermissionDatas()
{
    _readStatuses();
    // Relative to the working folder (the bundle's Contents folder).
    pageImages = {QStringLiteral("./resources/vovizodi/permission/camera.png"),
                  QStringLiteral("./resources/vovizodi/permission/audio.png"),
                  QStringLiteral("./resources/vovizodi/permission/screen.png"),
                  QStringLiteral("./resources/vovizodi/permission/tools.png"), QString()};
    pageTexts = {tr("拓沃录屏需要获取您的摄像头权限以支持录制您的电脑摄像头，授权完成后可能需要您重启拓沃录屏。"),
                 tr("拓沃录屏需要获取您的麦克风权限以录制您的声音及系统音，授权完成后可能需要您重启拓沃录屏。"),
                 tr("拓沃录屏需要获取您的屏幕录制权限以支持录屏您电脑屏幕，授权完成后可能需要您重启拓沃录屏。"),
                 tr("拓沃录屏需要获取您的辅助功能权限以支持更多系统辅助功能，授权完成后可能需要您重启拓沃录屏。"),
                 tr("为保证您录制xxxx")};
}

void KORPermissionDialog::_initUi()
{
    pageGroup = new QButtonGroup(this);
    pageGroup->setExclusive(true);
    for (int i = 0; i < 5; ++i)
        pageGroup->addButton(ui.pushButtonPage[i], i);
}

void KORPermissionDialog::_connectSlots()
{
    connect(pageGroup, &QButtonGroup::idClicked, this, &KORPermissionDialog::onButtonClicked);
    connect(ui.pushButtonAllowPre, &QPushButton::clicked, this, &KORPermissionDialog::onButtonPreClicked);
    connect(ui.pushButtonAllow, &QPushButton::clicked, this, &KORPermissionDialog::onButtonAllowClicked);
}

void KORPermissionDialog::_readStatuses()
{
    cameraStatus = CheckPermissionWithPrompt(kVideoDeviceAccess, false);
    microphoneStatus = CheckPermissionWithPrompt(kAudioDeviceAccess, false);
    screenCaptureStatus = CheckPermissionWithPrompt(kScreenCapture, false);
    accessibilityStatus = CheckPermissionWithPrompt(kAccessibility, false);
}

int KORPermissionDialog::_status(int page) const
{
    switch (page) {
    case CameraPage: return cameraStatus;
    case MicrophonePage: return microphoneStatus;
    case ScreenPage: return screenCaptureStatus;
    case AccessibilityPage: return accessibilityStatus;
    default: return kPermissionAuthorized;
    }
}

void KORPermissionDialog::onButtonClicked(int id)
{
    _switchPermissionData(id);
}

void KORPermissionDialog::onButtonPreClicked()
{
    _switchPermissionData(qMax(0, currentPage - 1));
}

void KORPermissionDialog::onButtonAllowClicked()
{
    if (currentPage == ClosingPage) {
        close();
        return;
    }
    _dealPermission(currentPage);
    _switchPermissionData(qMin(int(ClosingPage), currentPage + 1));
}

void KORPermissionDialog::_switchPermissionData(int page)
{
    if (page < CameraPage || page > ClosingPage)
        return;
    // A missing picture leaves the picture area empty.
    ui.labelPermissionImage->setStyleSheet(
        QStringLiteral("QLabel{background: url('%1') center no-repeat; background-color:transparent;}")
            .arg(pageImages.value(page)));
    ui.labelPermissionText->setText(pageTexts.value(page));
    currentPage = page;
    ui.pushButtonPage[page]->setChecked(true);
    _readStatuses();
    ui.pushButtonAllowPre->setVisible(page != CameraPage);
    const bool closing = page == ClosingPage;
    if (closing)
        ui.pushButtonAllow->setText(tr("完成"));
    else
        ui.pushButtonAllow->setText(granted(_status(page)) ? tr("已授权，下一步") : tr("允许授权"));
    ui.labelPermissionImage->setVisible(!closing);
    ui.labelPermissionText->setVisible(!closing);
    ui.labelTipTitle->setVisible(closing);
    ui.labelTipContent->setVisible(closing);
}

void KORPermissionDialog::_dealPermission(int page)
{
    const int status = _status(page);
    if (granted(status))
        return;
    switch (page) {
    case CameraPage:
        if (status == kPermissionNotDetermined)
            cameraStatus = CheckPermissionWithPrompt(kVideoDeviceAccess, true);
        else
            OpenMacOSPrivacyPreferences("Camera");
        break;
    case MicrophonePage:
        if (status == kPermissionNotDetermined)
            microphoneStatus = CheckPermissionWithPrompt(kAudioDeviceAccess, true);
        else
            OpenMacOSPrivacyPreferences("Microphone");
        break;
    case ScreenPage:
        OpenMacOSPrivacyPreferences("ScreenCapture");
        screenCaptureStatus = CheckPermissionWithPrompt(kScreenCapture, true);
        break;
    case AccessibilityPage:
        OpenMacOSPrivacyPreferences("Accessibility");
        accessibilityStatus = CheckPermissionWithPrompt(kAccessibility, true);
        break;
    default:
        break;
    }
}
