#include "tools/systemcameras.h"

#include <QCoreApplication>
#include <QMediaDevices>

#include <optional>

namespace {
std::optional<QStringList> &presented()
{
    static std::optional<QStringList> names;
    return names;
}
} // namespace

QList<SystemCamera> SystemCameras::videoInputs()
{
    QList<SystemCamera> cameras;
    if (presented()) {
        int n = 0;
        for (const QString &name : *presented())
            cameras.append({QCameraDevice(), name, "presented:" + QByteArray::number(n++)});
        return cameras;
    }
    for (const QCameraDevice &device : QMediaDevices::videoInputs())
        cameras.append({device, device.description(), device.id()});
    return cameras;
}

SystemCameras *SystemCameras::notifier()
{
    static SystemCameras *instance = nullptr;
    if (!instance) {
        // Lives as long as the application; the device watcher goes with it.
        instance = new SystemCameras;
        instance->setParent(QCoreApplication::instance());
        auto *devices = new QMediaDevices(instance);
        connect(devices, &QMediaDevices::videoInputsChanged, instance, [] {
            if (!presented())
                emit notifier()->changed();
        });
    }
    return instance;
}

void SystemCameras::present(const QStringList &names)
{
    presented() = names;
    emit notifier()->changed();
}

void SystemCameras::presentSystem()
{
    presented().reset();
    emit notifier()->changed();
}
