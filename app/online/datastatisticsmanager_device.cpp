// The device information of DataStatisticsManager and its one-time report.
//
// The maker's services expect the machine's brand and processor from the
// system's native settings store at the paths the Windows registry uses. On
// this platform Qt's native store is an INI file of that name in the working
// folder, which does not exist, so the services receive the "null" and fixed
// texts they know from the other non-Windows builds; the machine itself is
// not probed.

#include "online/datastatisticsmanager.h"

#include "core/korinfo.h"
#include "services/korweb.h"

#include <QDebug>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QSettings>
#include <QSysInfo>

namespace {

const QString kNull = QStringLiteral("null");

QString orNull(const QString &text)
{
    return text.isEmpty() ? kNull : text;
}

} // namespace

QString DataStatisticsManager::getPcManufacture()
{
    const QSettings bios(QStringLiteral("HKEY_LOCAL_MACHINE\\HARDWARE\\DESCRIPTION\\System\\BIOS"),
                         QSettings::NativeFormat);
    const QString manufacturer = bios.value(QStringLiteral("SystemManufacturer")).toString();
    qDebug().noquote() << "DataStatisticsManager::getPcManufacture SystemManufacturer:" << manufacturer;
    qDebug().noquote() << "DataStatisticsManager::getPcManufacture BaseBoardProduct:"
                       << bios.value(QStringLiteral("BaseBoardProduct")).toString();
    return orNull(manufacturer);
}

QString DataStatisticsManager::getCpuType()
{
    // GUI thread only, so the first call needs no lock.
    static const QString cpu = [] {
        const QSettings processor(
            QStringLiteral("HKEY_LOCAL_MACHINE\\HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0"),
            QSettings::NativeFormat);
        return orNull(processor.value(QStringLiteral("ProcessorNameString")).toString());
    }();
    return cpu;
}

QStringList DataStatisticsManager::getGPUCardModel()
{
    static const QStringList gpus{kNull};
    return gpus;
}

QString DataStatisticsManager::resolutionText(const QSize &geometry, qreal ratio)
{
    const int width = int(geometry.width() * ratio);
    const int height = int(geometry.height() * ratio);
    return QStringLiteral("%1*%2").arg(width).arg(height);
}

QString DataStatisticsManager::getMonintorResolutionInfo()
{
    // Without a GUI application or a screen there is nothing to measure.
    const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    const QSize geometry = screen ? screen->geometry().size() : QSize(0, 0);
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    const QString text = resolutionText(geometry, ratio);
    qDebug().noquote() << "DataStatisticsManager::getMonintorResolutionInfo" << text;
    return text;
}

QString DataStatisticsManager::getRamMemory()
{
    return QStringLiteral("unknow ram memory size on other device");
}

QString DataStatisticsManager::getMacAddress()
{
    return KOR::getMacAddress();
}

QVariantHash DataStatisticsManager::getDeviceInfo()
{
    QVariantHash info;
    info.insert(QStringLiteral("brand"), getPcManufacture());
    info.insert(QStringLiteral("screen_resolution"), getMonintorResolutionInfo());
    info.insert(QStringLiteral("GPU"), getGPUCardModel().value(0, kNull));
    info.insert(QStringLiteral("CPU"), getCpuType());
    info.insert(QStringLiteral("MEMORY"), getRamMemory());
    return info;
}

void DataStatisticsManager::reportDeviceInfo()
{
    QVariantHash fields;
    fields.insert(QStringLiteral("uid"), getMacAddress());
    fields.insert(QStringLiteral("appname"), KORInfo::PINDO_APPNAME);
    fields.insert(QStringLiteral("ver"), KORInfo::PINDO_VERSION);
    fields.insert(QStringLiteral("ch"), KORInfo::PINDO_CHANNEL);
    fields.insert(QStringLiteral("os_bit"), QSysInfo::buildCpuArchitecture());
    fields.insert(QStringLiteral("os_ver"), QSysInfo::prettyProductName());
    fields.insert(QStringLiteral("device_info"), getDeviceInfo());
    const QByteArray json = QJsonDocument(QJsonObject::fromVariantHash(fields)).toJson(QJsonDocument::Indented);
    _get(QStringLiteral("%1?param=%2").arg(m_deviceUrl, QString::fromLatin1(encodePayload(json))));
}
