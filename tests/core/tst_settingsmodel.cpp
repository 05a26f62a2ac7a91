// The INI settings: the legacy rate-control migration into the option store,
// the tip flags reset at every start, and where setValue writes.
#include "testmain.h"

#include "core/settingsmodel.h"
#include "core/settingstore.h"
#include "services/securityhelper.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QtTest>

#include <sys/stat.h>

namespace {

QJsonObject optionFile()
{
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/.pindo.settings");
    return QJsonDocument::fromJson(SecurityHelper::decryptFile(path)).object();
}

QByteArray iniText()
{
    QFile file(SettingsModel::fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSettingsModel : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void rateControlMigration_data();
    void rateControlMigration();
    void tipFlagsAreOnAfterEveryStart();
    void setValueWritesTheGroup();
    void fileIsTheUsersAlone();

private:
    void resetOptions();
};

void TestSettingsModel::init()
{
    QFile::remove(SettingsModel::fileName());
    resetOptions();
}

void TestSettingsModel::resetOptions()
{
    SettingStore *store = SettingStore::Obj();
    store->setOption(QStringLiteral("RateControl"), QStringLiteral("CRF"));
    store->setOption(QStringLiteral("rate"), 5000);
    QVERIFY(store->saveOption());
}

void TestSettingsModel::rateControlMigration_data()
{
    QTest::addColumn<QVariant>("rateIndex");
    QTest::addColumn<QVariant>("rate"); // invalid: key missing
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("migratedRate");
    QTest::addColumn<int>("indexAfter");
    QTest::newRow("constant bit rate") << QVariant(1) << QVariant(2500) << "CBR" << 2500 << 0;
    QTest::newRow("rate missing") << QVariant(1) << QVariant() << "CBR" << 500 << 0;
    QTest::newRow("other choice") << QVariant(2) << QVariant(2500) << "CRF" << 5000 << 2;
    QTest::newRow("nothing stored") << QVariant() << QVariant() << "CRF" << 5000 << 0;
}

void TestSettingsModel::rateControlMigration()
{
    QFETCH(QVariant, rateIndex);
    QFETCH(QVariant, rate);
    QFETCH(QString, control);
    QFETCH(int, migratedRate);
    QFETCH(int, indexAfter);
    {
        QSettings ini(SettingsModel::fileName(), QSettings::IniFormat);
        if (rateIndex.isValid())
            ini.setValue(QStringLiteral("sys/rate_index"), rateIndex);
        if (rate.isValid())
            ini.setValue(QStringLiteral("sys/rate"), rate);
    }

    SettingsModel model;
    SettingStore *store = SettingStore::Obj();
    QCOMPARE(store->getOption(QStringLiteral("RateControl")), QJsonValue(control));
    QCOMPARE(store->getOption(QStringLiteral("rate")), QJsonValue(migratedRate));
    QCOMPARE(optionFile().value(QStringLiteral("RateControl")), QJsonValue(control));
    QCOMPARE(optionFile().value(QStringLiteral("rate")), QJsonValue(migratedRate));
    QCOMPARE(model.settings()->value(QStringLiteral("sys/rate_index"), 0).toInt(), indexAfter);
    QSettings ini(SettingsModel::fileName(), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("sys/rate_index"), 0).toInt(), indexAfter);

    // A second start migrates nothing again, even after the user chose CRF.
    resetOptions();
    SettingsModel again;
    QCOMPARE(store->getOption(QStringLiteral("RateControl")), QJsonValue(QStringLiteral("CRF")));
    QCOMPARE(store->getOption(QStringLiteral("rate")), QJsonValue(5000));
}

void TestSettingsModel::tipFlagsAreOnAfterEveryStart()
{
    {
        QSettings ini(SettingsModel::fileName(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("tip_2k_record"), false);
        ini.setValue(QStringLiteral("tip_4k_record"), false);
        ini.setValue(QStringLiteral("record_count"), 4);
    }
    SettingsModel model;
    QSettings ini(SettingsModel::fileName(), QSettings::IniFormat);
    for (const char *key : {"tip_2k_record", "tip_4k_record", "tip_higher_than_60Fps"})
        QVERIFY2(ini.value(QLatin1String(key)).toBool(), key);
    QCOMPARE(ini.value(QStringLiteral("record_count")).toInt(), 4);
}

void TestSettingsModel::setValueWritesTheGroup()
{
    SettingsModel model;
    model.setValue(QStringLiteral("sys"), QStringLiteral("rate"), 800);
    model.setValue(QString(), QStringLiteral("monitor_id"), 1);
    // Flushed at once: the file already holds both, each in its section.
    const QByteArray text = iniText();
    const int general = text.indexOf("[General]");
    const int sys = text.indexOf("[sys]");
    QVERIFY(general >= 0);
    QVERIFY(sys >= 0);
    const int rate = text.indexOf("rate=800");
    const int monitor = text.indexOf("monitor_id=1");
    QVERIFY(rate > sys);
    QVERIFY(monitor > general);
    // Each key in its own section, whichever section comes first.
    QVERIFY((monitor < sys) == (general < sys));
    QVERIFY((rate < general) == (sys < general));
}

// QSettings alone makes its file with the umask's mode (0644 here).
void TestSettingsModel::fileIsTheUsersAlone()
{
    const mode_t previous = ::umask(022);
    const auto restore = qScopeGuard([previous] { ::umask(previous); });
    {
        SettingsModel model;
        model.setValue(QString(), QStringLiteral("monitor_id"), 1);
    }
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner;
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    QCOMPARE(QFile::permissions(SettingsModel::fileName()) & (owner | others), owner);
    // An older file readable by others becomes private at the next start.
    QVERIFY(QFile::setPermissions(SettingsModel::fileName(), owner | QFile::ReadGroup | QFile::ReadOther));
    SettingsModel again;
    again.setValue(QString(), QStringLiteral("monitor_id"), 2);
    QCOMPARE(QFile::permissions(SettingsModel::fileName()) & (owner | others), owner);
    QCOMPARE(iniText().contains("monitor_id=2"), true);
}

CAPDECK_TEST_MAIN_CORE(TestSettingsModel)
#include "tst_settingsmodel.moc"
