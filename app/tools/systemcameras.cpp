#include "tools/systemcameras.h"

#include "recording/obstolvo.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMediaDevices>

QList<SystemCamera> SystemCameras::videoInputs()
{
    QList<SystemCamera> cameras;
    OBSTolvo *engine = OBSTolvo::get();
    const char *text = engine ? engine->list_dshow_device() : nullptr;
    const QJsonObject list = QJsonDocument::fromJson(QByteArray(text ? text : "")).object();
    const QJsonArray names = list.value(QStringLiteral("device")).toArray();
    const QJsonArray ids = list.value(QStringLiteral("id")).toArray();
    const QList<QCameraDevice> known = QMediaDevices::videoInputs();
    for (int i = 0; i < names.size(); ++i) {
        const QString name = names.at(i).toString();
        if (name.isEmpty())
            continue;
        const QByteArray id = ids.at(i).toString().toUtf8();
        QCameraDevice device;
        for (const QCameraDevice &candidate : known)
            if (!id.isEmpty() && candidate.id() == id)
                device = candidate;
        cameras.append({device, name, id});
    }
    return cameras;
}

SystemCameras *SystemCameras::notifier()
{
    static SystemCameras *instance = nullptr;
    if (!instance) {
        // Lives as long as the application; the device watcher goes with it.
        instance = new SystemCameras;
        instance->setParent(QCoreApplication::instance());
        // Qt hears of V4L2 devices coming and going; the engine's list is
        // asked again then.
        auto *devices = new QMediaDevices(instance);
        connect(devices, &QMediaDevices::videoInputsChanged, instance, &SystemCameras::changed);
    }
    return instance;
}

void SystemCameras::refresh()
{
    emit notifier()->changed();
}
