#pragma once
// The cameras the main window and the webcam window offer: the ones the
// engine can open, from its camera list, each with the id the engine opens
// it by ("fake:0" for a synthetic camera, "/dev/video0" for a V4L2 device).
// A camera that Qt Multimedia knows under the same id (a real V4L2 device)
// carries its QCameraDevice for the webcam window; a synthetic one has a null
// device, and the webcam window then shows only the frames it is given.
// Unnamed engine entries are devices the engine cannot use and are left out.
// GUI thread only.

#include <QByteArray>
#include <QCameraDevice>
#include <QList>
#include <QObject>
#include <QString>

struct SystemCamera
{
    QCameraDevice device; // null when Qt Multimedia does not know the camera
    QString description;
    QByteArray id;        // the engine's id
};

class SystemCameras : public QObject
{
    Q_OBJECT

public:
    // Empty while the engine is not running.
    static QList<SystemCamera> videoInputs();
    // Emits changed() when the list may have changed: a camera plugged in
    // or removed.
    static SystemCameras *notifier();
    // Tells the listeners that the list may have changed.
    static void refresh();

signals:
    void changed();

private:
    SystemCameras() = default;
};
