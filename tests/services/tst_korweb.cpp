// KOR input checks, launch URLs, the device identifier and page opening
// (through a URL handler standing in for the desktop's opener).

#include "logcapture.h"
#include "sysdeviceid.h"
#include "testmain.h"

#include "core/api.h"
#include "core/korinfo.h"
#include "services/korweb.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

using Pairs = QList<QPair<QString, QString>>;

// Receives what would have gone to the browser.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

class TestKorWeb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void checkEmail_data();
    void checkEmail();
    void checkPhone_data();
    void checkPhone();
    void checkPassword_data();
    void checkPassword();
    void isDigit_data();
    void isDigit();
    void urlFromParams_data();
    void urlFromParams();
    void takeUrlInfo_data();
    void takeUrlInfo();
    void macAddress();
    void openUrlOnlyForWebAddresses_data();
    void openUrlOnlyForWebAddresses();
    void ownServiceHosts_data();
    void ownServiceHosts();
    void channelLinkFields();
    void channelLinkWithoutDeviceFieldsForOtherHosts();

private:
    OpenedUrls m_opened;
};

namespace {
const char *const kSchemes[] = {"http", "https", "file", "tolvo", "mailto", "ftp"};

QJsonObject channelOf(const QUrl &opened)
{
    const QString text = opened.toString();
    const qsizetype start = text.indexOf(QLatin1String("channel=")) + 8;
    const qsizetype end = text.indexOf(QLatin1String("&lang="), start);
    return QJsonDocument::fromJson(QByteArray::fromBase64(text.mid(start, end - start).toLatin1())).object();
}
} // namespace

void TestKorWeb::initTestCase()
{
    for (const char *scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_opened, "open");
}

void TestKorWeb::cleanupTestCase()
{
    for (const char *scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void TestKorWeb::init()
{
    m_opened.urls.clear();
    qunsetenv("CAPDECK_SERVICE_BASE");
}

void TestKorWeb::checkEmail_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("dots and hyphens, two labels") << "first.last-x@mail.example.com" << true;
    QTest::newRow("upper-case top level") << "first.last-x@mail.example.Com" << false;
    QTest::newRow("blank") << "first last@example.com" << false;
    QTest::newRow("trailing line feed") << "user@example.com\n" << false;
    QTest::newRow("local part starts with a dot") << ".user@example.com" << false;
    QTest::newRow("no domain label") << "user@com" << false;
    QTest::newRow("hyphenated label") << "u1@my-host.example.org" << true;
    QTest::newRow("empty") << "" << false;
}

void TestKorWeb::checkEmail()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(KOR::checkEmail(text), valid);
}

void TestKorWeb::checkPhone_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("138") << "13812345678" << true;
    QTest::newRow("120") << "12012345678" << false;
    QTest::newRow("ten digits") << "1381234567" << false;
    QTest::newRow("twelve digits") << "138123456789" << false;
    QTest::newRow("14 with comma class") << "14112345678" << true;
    QTest::newRow("142 not allowed") << "14212345678" << false;
    QTest::newRow("166") << "16612345678" << true;
    QTest::newRow("194 not allowed") << "19412345678" << false;
    QTest::newRow("letters") << "1381234567a" << false;
}

void TestKorWeb::checkPhone()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(KOR::checkPhone(text), valid);
}

void TestKorWeb::checkPassword_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("lower and digits only") << "abcd1234" << false;
    QTest::newRow("plus an upper-case letter") << "abcd1234X" << true;
    QTest::newRow("parentheses are not other characters") << "abcd12()" << false;
    QTest::newRow("other character counts") << "abcd12#!" << true;
    QTest::newRow("seven characters") << "aB1#aB1" << false;
    QTest::newRow("32 characters") << QString(29, 'a') + "B1#" << true;
    QTest::newRow("33 characters") << QString(30, 'a') + "B1#" << false;
    QTest::newRow("non-ASCII counts as other") << QStringLiteral("abcd123录") << true;
}

void TestKorWeb::checkPassword()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(KOR::checkPassword(text), valid);
}

void TestKorWeb::isDigit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("digits");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("12a") << "12a" << false;
    QTest::newRow("0123456789") << "0123456789" << true;
    QTest::newRow("full-width digit") << QStringLiteral("１2") << false;
    QTest::newRow("minus") << "-1" << false;
}

void TestKorWeb::isDigit()
{
    QFETCH(QString, text);
    QFETCH(bool, digits);
    QCOMPARE(KOR::isDigit(text), digits);
}

void TestKorWeb::urlFromParams_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    QTest::newRow("upper-case scheme after -tidy")
        << QStringList{"capdeck", "-tidy", "TOLVO://record/start?a=1"} << "TOLVO://record/start?a=1";
    QTest::newRow("first of two") << QStringList{"capdeck", "tolvo://a", "tolvo://b"} << "tolvo://a";
    QTest::newRow("none") << QStringList{"capdeck", "-tidy", "/home/u/project.kor"} << "";
    QTest::newRow("other scheme") << QStringList{"capdeck", "https://tolvo://x"} << "";
    QTest::newRow("empty arguments skipped") << QStringList{"", "tolvo://x"} << "tolvo://x";
}

void TestKorWeb::urlFromParams()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    QList<QByteArray> storage;
    QList<char *> argv;
    for (const QString &arg : arguments)
        storage.append(arg.toLocal8Bit());
    for (QByteArray &arg : storage)
        argv.append(arg.data());
    const QUrl url = KOR::urlFromParams(int(argv.size()), argv.data());
    QCOMPARE(url, expected.isEmpty() ? QUrl() : QUrl(expected, QUrl::TolerantMode));
}

void TestKorWeb::takeUrlInfo_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("path");
    QTest::addColumn<Pairs>("items");

    const QString token = QString::fromLatin1(QByteArray("b=2&c=3").toBase64());
    QTest::newRow("token expands in place")
        << "tolvo://editor/open?a=1&token=" + token << "editor" << "/open"
        << Pairs{{"a", "1"}, {"b", "2"}, {"c", "3"}};
    QTest::newRow("token decoding to nothing") << "tolvo://editor/open?a=1&token=" << "editor" << "/open"
                                               << Pairs{{"a", "1"}};
    QTest::newRow("items after the token keep their place")
        << "tolvo://upload?token=" + token + "&z=9" << "upload" << "" << Pairs{{"b", "2"}, {"c", "3"}, {"z", "9"}};
    QTest::newRow("encoded path and value") << "tolvo://record/a%20b?name=x%20y" << "record" << "/a b"
                                            << Pairs{{"name", "x y"}};
    QTest::newRow("no query") << "tolvo://signup" << "signup" << "" << Pairs();
}

void TestKorWeb::takeUrlInfo()
{
    QFETCH(QString, url);
    QFETCH(QString, host);
    QFETCH(QString, path);
    QFETCH(Pairs, items);

    QString gotHost, gotPath;
    Pairs got;
    QVERIFY(KOR::takeUrlInfo(QUrl(url, QUrl::TolerantMode), gotHost, gotPath, &got));
    QCOMPARE(gotHost, host);
    QCOMPARE(gotPath, path);
    QCOMPARE(got, items);

    QString untouched = QStringLiteral("keep");
    QVERIFY(!KOR::takeUrlInfo(QUrl(), untouched, untouched, &got));
    QCOMPARE(untouched, QStringLiteral("keep"));
}

// Every report asks for it; it identifies the machine, so the log names it
// at most once a run, and by its maker's part only.
void TestKorWeb::macAddress()
{
    const CapdeckTest::LogCapture log;
    const QString id = KOR::getMacAddress();
    QCOMPARE(id, CapdeckTest::sysDeviceId());
    if (!id.isEmpty())
        QVERIFY2(QRegularExpression(QStringLiteral("^([0-9A-F]{2}:){5}[0-9A-F]{2}$")).match(id).hasMatch(),
                 qPrintable(id));
    QCOMPARE(KOR::getMacAddress(), id);
    QCOMPARE(KOR::getMacAddress(), id);
    const QStringList lines = log.linesWith(QStringLiteral("getMacAddress"));
    QVERIFY2(lines.size() <= 1, qPrintable(lines.join('\n')));
    if (!id.isEmpty()) {
        QVERIFY2(log.linesWith(id).isEmpty() && log.linesWith(id.right(8)).isEmpty(), qPrintable(lines.join('\n')));
        QCOMPARE(lines, QStringList{QStringLiteral("getMacAddress ") + id.left(8) + QStringLiteral(":...")});
    }
}

void TestKorWeb::openUrlOnlyForWebAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://www.capdeck.invalid/help?x=1" << true;
    QTest::newRow("http") << "http://example.org/" << true;
    QTest::newRow("upper-case scheme") << "HTTPS://example.org/" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("own scheme") << "tolvo://record" << false;
    QTest::newRow("mailto") << "mailto:someone@example.org" << false;
    QTest::newRow("ftp") << "ftp://example.org/x" << false;
    QTest::newRow("no scheme") << "example.org/x" << false;
}

void TestKorWeb::openUrlOnlyForWebAddresses()
{
    QFETCH(QString, url);
    QFETCH(bool, opened);
    QCOMPARE(KOR::openUrl(QUrl(url, QUrl::TolerantMode)), opened);
    QCOMPARE(m_opened.urls.size(), opened ? 1 : 0);
    QCOMPARE(KOR::openUrl(url.toUtf8().constData()), opened);
}

void TestKorWeb::ownServiceHosts_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("own");
    QTest::newRow("main site") << "" << API::url(API::Host::MainSite, "/help") << true;
    QTest::newRow("sibling edition API") << "" << API::url(API::Host::VendleApi, "/x") << true;
    QTest::newRow("QQ service is outside") << "" << API::url(API::Host::QQService, "/x") << false;
    QTest::newRow("document service is outside") << "" << API::url(API::Host::DocumentService, "/x") << false;
    QTest::newRow("stranger") << "" << "https://example.org/" << false;
    QTest::newRow("look-alike host") << "" << "https://www.capdeck.invalid.example.org/" << false;
    QTest::newRow("service base") << "http://127.0.0.1:4711" << "http://127.0.0.1:4711/page" << true;
    QTest::newRow("other port than the base") << "http://127.0.0.1:4711" << "http://127.0.0.1:4712/page" << false;
    // The scheme is part of the origin: the same host and port in plain http
    // (or another scheme) is someone else's listener.
    QTest::newRow("own host in plain http on 443") << "" << "http://www.capdeck.invalid:443/help" << false;
    QTest::newRow("own host in plain http") << "" << "http://www.capdeck.invalid/help" << false;
    QTest::newRow("own host upper-case scheme") << "" << "HTTPS://www.capdeck.invalid/help" << true;
    QTest::newRow("https on the base's port") << "http://127.0.0.1:4711" << "https://127.0.0.1:4711/page" << false;
    QTest::newRow("websocket on the base's port") << "http://127.0.0.1:4711" << "ws://127.0.0.1:4711/page" << false;
}

void TestKorWeb::ownServiceHosts()
{
    QFETCH(QString, base);
    QFETCH(QString, url);
    QFETCH(bool, own);
    if (!base.isEmpty())
        qputenv("CAPDECK_SERVICE_BASE", base.toUtf8());
    QCOMPARE(KOR::isOwnServiceUrl(QUrl(url)), own);
}

void TestKorWeb::channelLinkFields()
{
    KORInfo::channelReportKey = QStringLiteral("ak-1");
    KORInfo::reportSessionId = QStringLiteral("sid-1");
    KORInfo::TOLVOADKEY = QStringLiteral("g1");
    const QString page = API::url(API::Host::RecorderSite, "/course.php?x=1");
    const qint64 before = QDateTime::currentMSecsSinceEpoch();

    QVERIFY(KOR::openUrlByChannel(page, {{"from", "editor"}, {"extra", "e"}}));
    QCOMPARE(m_opened.urls.size(), 1);
    const QString opened = m_opened.urls.first().toString();
    // The template is filled as it stands, so a base with a query gets a second "?".
    QVERIFY2(opened.startsWith(page + "?channel="), qPrintable(opened));
    QVERIFY2(opened.endsWith("&lang=" + KORInfo::APP_LANGUAGE + "&gclid=g1"), qPrintable(opened));

    const QJsonObject fields = channelOf(m_opened.urls.first());
    QCOMPARE(fields.value("kwint_ak").toString(), QStringLiteral("ak-1"));
    QCOMPARE(fields.value("kwint_ch").toString(), KORInfo::PINDO_CHANNEL);
    QCOMPARE(fields.value("kwint_uid").toString(), CapdeckTest::sysDeviceId());
    QCOMPARE(fields.value("kwint_appver").toString(), KORInfo::PINDO_VERSION);
    QCOMPARE(fields.value("kwint_sid").toString(), QStringLiteral("sid-1"));
    QVERIFY(fields.value("kwint_ts").isDouble());
    QVERIFY(qint64(fields.value("kwint_ts").toDouble()) >= before);
    QCOMPARE(fields.value("lang").toString(), KORInfo::APP_LANGUAGE);
    QCOMPARE(fields.value("from").toString(), QStringLiteral("editor")); // extra replaces
    QCOMPARE(fields.value("extra").toString(), QStringLiteral("e"));
    QCOMPARE(fields.value("gclid").toString(), QStringLiteral("g1"));
}

void TestKorWeb::channelLinkWithoutDeviceFieldsForOtherHosts()
{
    KORInfo::reportSessionId = QStringLiteral("sid-1");
    QVERIFY(KOR::openUrlByChannel(QStringLiteral("https://example.org/page")));
    QCOMPARE(m_opened.urls.size(), 1);
    const QJsonObject fields = channelOf(m_opened.urls.first());
    QVERIFY(!fields.isEmpty());
    QVERIFY(!fields.contains("kwint_uid"));
    QVERIFY(!fields.contains("kwint_sid"));
    QCOMPARE(fields.value("from").toString(), QStringLiteral("PC"));
    QCOMPARE(fields.value("kwint_ch").toString(), KORInfo::PINDO_CHANNEL);
}

CAPDECK_TEST_MAIN_CORE(TestKorWeb)
#include "tst_korweb.moc"
