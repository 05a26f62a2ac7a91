#pragma once
// A bare tool window with one button per privacy permission and Continue.
// Each button shows its permission's state; pressing it asks for the
// permission or opens the settings page. Not styled and not translated: the
// users' window is the permission guide.

#include "services/platformlayer.h"

#include <QDialog>

class QPushButton;
class QVBoxLayout;

class OBSPermissions : public QDialog
{
    Q_OBJECT
public:
    OBSPermissions(QWidget *parent, MacPermissionStatus capture, MacPermissionStatus video,
                   MacPermissionStatus audio, MacPermissionStatus accessibility);

    // Caption "<state word> <name>", enabled unless granted, property "status".
    void SetStatus(QPushButton *button, MacPermissionStatus status, const QString &name);

private slots:
    void on_capturePermissionButton_clicked(bool checked);
    void on_videoPermissionButton_clicked(bool checked);
    void on_audioPermissionButton_clicked(bool checked);
    void on_accessibilityPermissionButton_clicked(bool checked);
    void on_continueButton_clicked(bool checked);

private:
    void _InitUI();
    void _InitEvent();

    QVBoxLayout *layout = nullptr;
    QPushButton *capturePermissionButton = nullptr;
    QPushButton *videoPermissionButton = nullptr;
    QPushButton *audioPermissionButton = nullptr;
    QPushButton *accessibilityPermissionButton = nullptr;
    QPushButton *continueButton = nullptr;
};
