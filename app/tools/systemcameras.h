#pragma once
// The cameras the system offers, for the main window and the webcam window.
// Normally QMediaDevices::videoInputs(); tests present cameras by name
// instead (matching the engine's synthetic cameras), since a QCameraDevice
// cannot be made without a device. A presented camera has a null device:
// the webcam window then shows only the frames it is given.
// GUI thread only.

#include <QByteArray>
#include <QCameraDevice>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

struct SystemCamera
{
    QCameraDevice device; // null for a presented camera
    QString description;
    QByteArray id;
};

class SystemCameras : public QObject
{
    Q_OBJECT

public:
    static QList<SystemCamera> videoInputs();
    // Emits changed() when the list may have changed: a camera plugged in
    // or removed, or another list presented.
    static SystemCameras *notifier();
    // The list answered from now on instead of the system's.
    static void present(const QStringList &names);
    // The system's list again.
    static void presentSystem();

signals:
    void changed();

private:
    SystemCameras() = default;
};
