#pragma once
// The small INI store beside the option store: tip flags, a few counters and
// choices of single windows, in "kor_config.ini" in the application data
// folder. Other parts read through settings() directly and write through
// setValue. Two legacy rate-control values move into the option store once.
//
// GUI thread only; no locks.

#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>

class SettingsModel : public QObject
{
    Q_OBJECT

public:
    // Created on first use, kept until process exit.
    static SettingsModel *Obj();

    // Opens the file and runs the start-up steps (initModel).
    explicit SettingsModel(QObject *parent = nullptr);
    ~SettingsModel() override;

    // Opens the file, migrates sys/rate_index and sets the three tip flags.
    void initModel();
    // In `group` when it is not empty, else at the top level (the INI
    // section General); flushed to disk at once.
    void setValue(const QString &group, const QString &key, const QVariant &value);
    // Creates the folder (one level) when missing; true in either case.
    bool makedirs(const QString &folder);

    QSettings *settings() const { return m_settings.get(); }
    // AppDataLocation + "/kor_config.ini".
    static QString fileName();

private:
    // sys/rate_index 1 meant constant bit rate in older versions; the choice
    // and its rate now live in the option store.
    void migrateLegacyRateControl();

    std::unique_ptr<QSettings> m_settings;
};
