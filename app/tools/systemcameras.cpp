#include "tools/systemcameras.h"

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

void SystemCameras::present(const QStringList &names) { presented() = names; }

void SystemCameras::presentSystem() { presented().reset(); }
