#include "benchhome.h"

#include "core/settingstore.h"

#include <QDir>
#include <QFile>

namespace CapdeckBench {

namespace {
const char *const kFolders[][2] = {{"HOME", "home"},           {"XDG_CONFIG_HOME", "config"},
                                   {"XDG_DATA_HOME", "data"},   {"XDG_CACHE_HOME", "cache"},
                                   {"XDG_STATE_HOME", "state"}, {"XDG_RUNTIME_DIR", "runtime"}};
} // namespace

BenchHome::BenchHome(const QString &root) : m_root(root)
{
    for (const auto &folder : kFolders)
        QDir().mkpath(root + QLatin1Char('/') + QLatin1String(folder[1]));
    QFile::setPermissions(root + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir().mkpath(root + QStringLiteral("/data/capdeck/capdeck"));
    QFile ini(root + QStringLiteral("/data/capdeck/capdeck/kor_config.ini"));
    if (ini.open(QIODevice::WriteOnly))
        ini.write("[General]\nfirstTipAutoRun=false\n");
}

void BenchHome::applyTo(QProcessEnvironment &env) const
{
    for (const auto &folder : kFolders)
        env.insert(QLatin1String(folder[0]), m_root + QLatin1Char('/') + QLatin1String(folder[1]));
}

bool BenchHome::writeOptions(const QJsonObject &options) const
{
    // The store finds its file through this process's XDG data folder, the
    // program's names set as its main sets them.
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    const bool had = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", (m_root + QStringLiteral("/data")).toLocal8Bit());
    bool saved = false;
    {
        SettingStore store;
        for (auto it = options.constBegin(); it != options.constEnd(); ++it)
            store.setOption(it.key(), it.value());
        saved = store.saveOption();
    }
    if (had)
        qputenv("XDG_DATA_HOME", before);
    else
        qunsetenv("XDG_DATA_HOME");
    return saved;
}

} // namespace CapdeckBench
