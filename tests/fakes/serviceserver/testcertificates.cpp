#include "serviceserver/testcertificates.h"

#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QStandardPaths>

namespace CapdeckFake {

namespace {
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

TestCertificates::TestCertificates() = default;
TestCertificates::~TestCertificates() = default;

bool TestCertificates::_openssl(const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (program.isEmpty()) {
        m_error = QStringLiteral("openssl not found");
        return false;
    }
    QProcess process;
    process.setWorkingDirectory(m_dir->path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        m_error = QStringLiteral("openssl %1 failed: %2")
                      .arg(arguments.value(0), QString::fromLocal8Bit(process.readAll()));
        return false;
    }
    return true;
}

bool TestCertificates::create()
{
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    QFile ext(m_dir->filePath(QStringLiteral("server.ext")));
    if (!ext.open(QIODevice::WriteOnly))
        return false;
    ext.write("basicConstraints=CA:FALSE\n"
              "keyUsage=critical,digitalSignature,keyEncipherment\n"
              "extendedKeyUsage=serverAuth\n"
              "subjectAltName=IP:127.0.0.1,DNS:localhost\n");
    ext.close();

    const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                         QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    if (!_openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec
                  + QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                                QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                                QStringLiteral("-subj"), QStringLiteral("/CN=capdeck test authority"),
                                QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                                QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")}))
        return false;
    if (!_openssl(QStringList{QStringLiteral("req")} + ec
                  + QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                                QStringLiteral("server.csr"), QStringLiteral("-subj"),
                                QStringLiteral("/CN=127.0.0.1")}))
        return false;
    if (!_openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("server.csr"),
                   QStringLiteral("-CA"), QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                   QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), QStringLiteral("server.pem"),
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"),
                   QStringLiteral("server.ext")}))
        return false;

    m_ca = QSslCertificate(readAll(m_dir->filePath(QStringLiteral("ca.pem"))), QSsl::Pem);
    m_server = QSslCertificate(readAll(m_dir->filePath(QStringLiteral("server.pem"))), QSsl::Pem);
    m_key = QSslKey(readAll(m_dir->filePath(QStringLiteral("server.key"))), QSsl::Ec, QSsl::Pem);
    if (!isValid()) {
        m_error = QStringLiteral("openssl wrote certificates Qt cannot read");
        return false;
    }
    return true;
}

bool TestCertificates::isValid() const
{
    return !m_ca.isNull() && !m_server.isNull() && !m_key.isNull();
}

QString TestCertificates::errorText() const { return m_error; }
QSslCertificate TestCertificates::caCertificate() const { return m_ca; }

QString TestCertificates::caCertificateFile() const
{
    return m_dir ? m_dir->filePath(QStringLiteral("ca.pem")) : QString();
}

QSslCertificate TestCertificates::serverCertificate() const { return m_server; }
QSslKey TestCertificates::serverKey() const { return m_key; }

void TestCertificates::trustInDefaultConfiguration() const
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> cas = config.caCertificates();
    if (!cas.contains(m_ca))
        cas.append(m_ca);
    config.setCaCertificates(cas);
    QSslConfiguration::setDefaultConfiguration(config);
}

void TestCertificates::distrustInDefaultConfiguration() const
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> cas = config.caCertificates();
    cas.removeAll(m_ca);
    config.setCaCertificates(cas);
    QSslConfiguration::setDefaultConfiguration(config);
}

} // namespace CapdeckFake
