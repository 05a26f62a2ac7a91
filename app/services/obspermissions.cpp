#include "services/obspermissions.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString &screenRecordingName()
{
    static const QString text = QStringLiteral("ScreenRecording");
    return text;
}
const QString &cameraName()
{
    static const QString text = QStringLiteral("Camera");
    return text;
}
const QString &microphoneName()
{
    static const QString text = QStringLiteral("Microphone");
    return text;
}
const QString &accessibilityName()
{
    static const QString text = QStringLiteral("Accessibility");
    return text;
}

int statusOf(const QPushButton *button)
{
    return button->property("status").toInt();
}

} // namespace

OBSPermissions::OBSPermissions(QWidget *parent, MacPermissionStatus capture, MacPermissionStatus video,
                               MacPermissionStatus audio, MacPermissionStatus accessibility)
    : QDialog(parent)
{
    _InitUI();
    _InitEvent();
    SetStatus(capturePermissionButton, capture, screenRecordingName());
    SetStatus(videoPermissionButton, video, cameraName());
    SetStatus(audioPermissionButton, audio, microphoneName());
    SetStatus(accessibilityPermissionButton, accessibility, accessibilityName());
}

void OBSPermissions::_InitUI()
{
    layout = new QVBoxLayout;
    capturePermissionButton = new QPushButton(screenRecordingName(), this);
    videoPermissionButton = new QPushButton(cameraName(), this);
    audioPermissionButton = new QPushButton(microphoneName(), this);
    accessibilityPermissionButton = new QPushButton(accessibilityName(), this);
    continueButton = new QPushButton(QStringLiteral("Continue"), this);
    for (QPushButton *button : {capturePermissionButton, videoPermissionButton, audioPermissionButton,
                                accessibilityPermissionButton, continueButton})
        layout->addWidget(button);
    setLayout(layout);
}

void OBSPermissions::_InitEvent()
{
    connect(capturePermissionButton, &QPushButton::clicked, this, &OBSPermissions::on_capturePermissionButton_clicked);
    connect(videoPermissionButton, &QPushButton::clicked, this, &OBSPermissions::on_videoPermissionButton_clicked);
    connect(audioPermissionButton, &QPushButton::clicked, this, &OBSPermissions::on_audioPermissionButton_clicked);
    connect(accessibilityPermissionButton, &QPushButton::clicked, this,
            &OBSPermissions::on_accessibilityPermissionButton_clicked);
    connect(continueButton, &QPushButton::clicked, this, &OBSPermissions::on_continueButton_clicked);
}

void OBSPermissions::SetStatus(QPushButton *button, MacPermissionStatus status, const QString &name)
{
    static const QString requestAccess = QStringLiteral("RequestAccess");
    static const QString accessGranted = QStringLiteral("AccessGranted");
    static const QString openPreferences = QStringLiteral("OpenPreferences");
    const QString &word = status == kPermissionNotDetermined ? requestAccess
                          : status == kPermissionAuthorized  ? accessGranted
                                                             : openPreferences;
    button->setText(word + QLatin1Char(' ') + name);
    button->setEnabled(status != kPermissionAuthorized);
    button->setProperty("status", int(status));
}

void OBSPermissions::on_capturePermissionButton_clicked(bool)
{
    OpenMacOSPrivacyPreferences("ScreenCapture");
    CheckPermissionWithPrompt(kScreenCapture, true);
}

void OBSPermissions::on_videoPermissionButton_clicked(bool)
{
    if (statusOf(videoPermissionButton) != kPermissionNotDetermined) {
        OpenMacOSPrivacyPreferences("Camera");
        return;
    }
    SetStatus(videoPermissionButton, CheckPermissionWithPrompt(kVideoDeviceAccess, true), cameraName());
}

void OBSPermissions::on_audioPermissionButton_clicked(bool)
{
    if (statusOf(audioPermissionButton) != kPermissionNotDetermined) {
        OpenMacOSPrivacyPreferences("Microphone");
        return;
    }
    SetStatus(audioPermissionButton, CheckPermissionWithPrompt(kAudioDeviceAccess, true), microphoneName());
}

void OBSPermissions::on_accessibilityPermissionButton_clicked(bool)
{
    OpenMacOSPrivacyPreferences("Accessibility");
    CheckPermissionWithPrompt(kAccessibility, true);
}

void OBSPermissions::on_continueButton_clicked(bool)
{
    close();
}
