#include "core/settingsmodel.h"

#include "core/settingstore.h"
#include "services/privatefile.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

SettingsModel *SettingsModel::Obj()
{
    static SettingsModel instance;
    return &instance;
}

SettingsModel::SettingsModel(QObject *parent) : QObject(parent)
{
    initModel();
}

SettingsModel::~SettingsModel() = default;

QString SettingsModel::fileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
               .replace(QLatin1Char('\\'), QLatin1Char('/'))
           + QStringLiteral("/kor_config.ini");
}

void SettingsModel::initModel()
{
    // QSettings creates its file with the umask's mode and keeps the mode of
    // one that exists: the file is made (or kept) 0600 in a 0700 folder first.
    PrivateFile::makeFolder(QFileInfo(fileName()).absolutePath());
    QString why;
    if (PrivateFile::prepare(fileName(), &why) != PrivateFile::State::Usable)
        qWarning() << "SettingsModel::initModel cannot make the file private:" << fileName() << why;
    m_settings = std::make_unique<QSettings>(fileName(), QSettings::IniFormat);
    // The file is parsed at the first read: only then is a format error known.
    m_settings->allKeys();
    if (m_settings->status() != QSettings::NoError) {
        // QSettings never writes over a file it could not read, so no option
        // would be kept again: that file is set aside and the options start
        // from their defaults.
        m_settings.reset();
        const QString aside = PrivateFile::setAside(fileName(), QStringLiteral(".corrupt"));
        qWarning() << "SettingsModel::initModel unreadable options file kept as" << aside;
        // Only a file kept aside gives way to an empty one.
        if (!aside.isEmpty() && !PrivateFile::write(fileName(), QByteArray(), &why))
            qWarning() << "SettingsModel::initModel cannot start the options file afresh:" << fileName() << why;
        m_settings = std::make_unique<QSettings>(fileName(), QSettings::IniFormat);
    }
    migrateLegacyRateControl();
    // Reset at every start: a tip switched off stays off for this run only.
    setValue(QString(), QStringLiteral("tip_2k_record"), true);
    setValue(QString(), QStringLiteral("tip_4k_record"), true);
    setValue(QString(), QStringLiteral("tip_higher_than_60Fps"), true);
}

void SettingsModel::migrateLegacyRateControl()
{
    if (m_settings->value(QStringLiteral("sys/rate_index"), 0).toInt() != 1)
        return;
    const int rate = m_settings->value(QStringLiteral("sys/rate"), 500).toInt();
    SettingStore *store = SettingStore::Obj();
    store->setOption(QStringLiteral("RateControl"), QStringLiteral("CBR"));
    store->setOption(QStringLiteral("rate"), rate);
    if (!store->saveOption()) {
        // Keep the legacy value so that the next start migrates it again.
        qWarning() << "SettingsModel::initModel skip: option file not written, rate control stays to migrate";
        return;
    }
    m_settings->setValue(QStringLiteral("sys/rate_index"), 0);
    qInfo() << "SettingsModel::initModel rate control moved to the option store: CBR" << rate;
}

void SettingsModel::setValue(const QString &group, const QString &key, const QVariant &value)
{
    if (!group.isEmpty()) {
        m_settings->beginGroup(group);
        m_settings->setValue(key, value);
        m_settings->endGroup();
    } else {
        m_settings->setValue(key, value);
    }
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        qWarning() << "SettingsModel::setValue cannot write" << m_settings->fileName();
}

bool SettingsModel::makedirs(const QString &folder)
{
    QDir dir(folder);
    if (!dir.exists())
        QDir().mkdir(folder);
    return true;
}
