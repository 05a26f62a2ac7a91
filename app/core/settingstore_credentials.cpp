// Credentials of the option store: their values stay in memory and in the
// credential store, and the settings file holds "" in their place.
#include "core/settingstore.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonArray>

namespace {

const QString ACCOUNT_LIST = QStringLiteral("account_list");
const QString ACCOUNT = QStringLiteral("account");
const QString PASSWORD = QStringLiteral("password");

// A credential is text; any other value has nothing to keep.
QString credentialText(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

} // namespace

const QStringList &SettingStore::credentialOptions()
{
    static const QStringList options{QStringLiteral("password"), QStringLiteral("loginToken"),
                                     QStringLiteral("cookies"), QStringLiteral("streamKey")};
    return options;
}

// Items are named after the settings file, so that the embedded mode's file
// and the normal one keep credentials of their own.
QString SettingStore::credentialKey(const QString &option) const
{
    return QFileInfo(_getSettingsFilename()).fileName() + QLatin1Char('/') + option;
}

QString SettingStore::accountCredentialKey(const QString &account) const
{
    return credentialKey(ACCOUNT_LIST) + QLatin1Char('/') + account;
}

void SettingStore::loadCredentials()
{
    // Reading waits for the store in a local event loop; a write asked for
    // meanwhile would see credentials not read yet as empty and delete their
    // items, so it waits until all are read.
    const bool wasSaving = m_saving;
    m_saving = true;

    for (const QString &option : credentialOptions()) {
        const QString key = credentialKey(option);
        if (!credentialText(m_options.value(option)).isEmpty()) {
            qInfo() << "SettingStore::_loadSettings" << option
                    << "found in the settings file; it moves to the credential store at the next write";
            continue;
        }
        QString value;
        switch (m_credentials.read(key, &value)) {
        case CredentialStore::Status::Found:
            m_options.insert(option, value);
            m_storeHolds.insert(key, value);
            break;
        case CredentialStore::Status::NotFound:
            m_storeHolds.insert(key, QString());
            break;
        case CredentialStore::Status::Failed:
            qWarning() << "SettingStore::_loadSettings" << option << "not read from the credential store";
            break;
        }
    }

    QJsonArray accounts = m_options.value(ACCOUNT_LIST).toArray();
    bool accountsChanged = false;
    for (int i = 0; i < accounts.size(); ++i) {
        QJsonObject entry = accounts.at(i).toObject();
        const QString account = credentialText(entry.value(ACCOUNT));
        if (account.isEmpty() || !credentialText(entry.value(PASSWORD)).isEmpty()) {
            if (!account.isEmpty())
                m_accountItems.insert(accountCredentialKey(account));
            continue;
        }
        const QString key = accountCredentialKey(account);
        m_accountItems.insert(key);
        QString value;
        const CredentialStore::Status status = m_credentials.read(key, &value);
        if (status == CredentialStore::Status::Found) {
            entry.insert(PASSWORD, value);
            accounts.replace(i, entry);
            accountsChanged = true;
            m_storeHolds.insert(key, value);
        } else if (status == CredentialStore::Status::NotFound) {
            m_storeHolds.insert(key, QString());
        } else {
            qWarning() << "SettingStore::_loadSettings account password not read from the credential store:" << key;
        }
    }
    if (accountsChanged)
        m_options.insert(ACCOUNT_LIST, accounts);

    m_saving = wasSaving;
    if (!m_saving && m_saveAgain)
        _saveToFile();
}

bool SettingStore::storeOne(const QString &itemKey, const QString &value)
{
    const auto known = m_storeHolds.constFind(itemKey);
    if (known != m_storeHolds.constEnd() && known.value() == value)
        return true;
    const bool done = value.isEmpty() ? m_credentials.remove(itemKey) : m_credentials.write(itemKey, value);
    if (done) {
        m_storeHolds.insert(itemKey, value);
    } else {
        // Whatever the store holds now is unknown; ask again next time.
        m_storeHolds.remove(itemKey);
        if (!value.isEmpty())
            qWarning() << "SettingStore::_saveToFile credential store refused" << itemKey
                       << "; the value is kept in memory for this run only";
    }
    return done;
}

void SettingStore::storeCredentials(QJsonObject &copy)
{
    for (const QString &option : credentialOptions()) {
        if (!copy.contains(option))
            continue;
        storeOne(credentialKey(option), credentialText(copy.value(option)));
        copy.insert(option, QString());
    }

    QSet<QString> current;
    const QJsonValue listValue = copy.value(ACCOUNT_LIST);
    if (listValue.isArray()) {
        QJsonArray accounts = listValue.toArray();
        for (int i = 0; i < accounts.size(); ++i) {
            if (!accounts.at(i).isObject())
                continue;
            QJsonObject entry = accounts.at(i).toObject();
            if (!entry.contains(PASSWORD))
                continue;
            const QString account = credentialText(entry.value(ACCOUNT));
            if (account.isEmpty()) {
                // No name to file it under: it cannot outlive this run.
                if (!credentialText(entry.value(PASSWORD)).isEmpty())
                    qWarning() << "SettingStore::_saveToFile account entry" << i
                               << "has no account name; its password is kept in memory for this run only";
            } else {
                const QString key = accountCredentialKey(account);
                // Of two entries of one account, the first (newest) wins.
                if (!current.contains(key)) {
                    current.insert(key);
                    storeOne(key, credentialText(entry.value(PASSWORD)));
                }
            }
            entry.insert(PASSWORD, QString());
            accounts.replace(i, entry);
        }
        copy.insert(ACCOUNT_LIST, accounts);
    }

    // Items of accounts the list no longer holds.
    QSet<QString> left = current;
    for (const QString &key : std::as_const(m_accountItems)) {
        if (current.contains(key))
            continue;
        if (!storeOne(key, QString()))
            left.insert(key);
    }
    m_accountItems = left;
}
