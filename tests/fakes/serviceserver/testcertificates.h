#pragma once

#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace CapdeckFake {

// A certificate authority made for one test run with the openssl program,
// and a server certificate it signed for 127.0.0.1 and localhost. Tests add
// the authority to what they trust; certificate checks are never switched off.
class TestCertificates
{
public:
    TestCertificates();
    ~TestCertificates();

    // Runs openssl; false (with errorText()) when it is missing or fails.
    bool create();
    bool isValid() const;
    QString errorText() const;

    QSslCertificate caCertificate() const;
    QString caCertificateFile() const;
    QSslCertificate serverCertificate() const;
    QSslKey serverKey() const;

    // Adds the authority to QSslConfiguration::defaultConfiguration(), which
    // is what the program's requests verify against.
    void trustInDefaultConfiguration() const;
    // Takes it out again.
    void distrustInDefaultConfiguration() const;

private:
    bool _openssl(const QStringList &arguments);

    std::unique_ptr<QTemporaryDir> m_dir;
    QSslCertificate m_ca;
    QSslCertificate m_server;
    QSslKey m_key;
    QString m_error;
};

} // namespace CapdeckFake
