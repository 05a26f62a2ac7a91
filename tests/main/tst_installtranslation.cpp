// The language choice: the user's "lang.la" (AppDataLocation), one an earlier
// version left in the bundle ("./lang.la"), the system language, the service's
// answer (fake service server), the installer's INI file and the launch
// URL's language, and the catalogues each language loads from the bundle.

#include "testmain.h"
#include "testpaths.h"

#include "core/korinfo.h"
#include "main/installtranslation.h"
#include "main/languagetype.h"
#include "mainwindow/definitionsupport.h"
#include "serviceserver/fakeserviceserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using CapdeckFake::Reply;
using CapdeckFake::ServiceServer;

namespace {
const QString kLanguagePath = QStringLiteral("/api/config/get_system_lang");
const QString kNoFile = QStringLiteral("<none>");
} // namespace

class TestInstallTranslation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void languageChoice_data();
    void languageChoice();
    void catalogues_data();
    void catalogues();
    void definitionBadgeInEnglish();

private:
    void removeTranslators();

    ServiceServer m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousDir;
};

void TestInstallTranslation::initTestCase()
{
    QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
    m_server.exportServiceBase();
    LanguageType::DEAFAULT_LANGUAGE = LanguageType::Chinese; // as the process's first step sets it
    m_previousDir = QDir::currentPath();
}

void TestInstallTranslation::init()
{
    // A working folder of its own per case, with the bundle's catalogues.
    m_dir = std::make_unique<QTemporaryDir>(CapdeckTest::testDir() + QStringLiteral("/lang-XXXXXX"));
    QVERIFY(m_dir->isValid());
    QVERIFY(QFile::link(CapdeckTest::bundleDir() + QStringLiteral("/translations"), m_dir->filePath(QStringLiteral("translations"))));
    QVERIFY(QDir::setCurrent(m_dir->path()));
    m_server.clearReplies();
    m_server.clearRequests();
    QFile::remove(userLanguageFile());
    // The user's file is under this entry's own data folder, never the bundle.
    QVERIFY(!userLanguageFile().startsWith(CapdeckTest::bundleDir()));
}

void TestInstallTranslation::cleanup()
{
    removeTranslators();
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
}

void TestInstallTranslation::removeTranslators()
{
    // A translator removes itself from the application when it is deleted.
    qDeleteAll(qApp->findChildren<QTranslator *>());
}

void TestInstallTranslation::languageChoice_data()
{
    QTest::addColumn<QString>("langFile");        // content of the user's lang.la, or kNoFile
    QTest::addColumn<QString>("bundleFile");      // content of the bundle's ./lang.la, or kNoFile
    QTest::addColumn<QString>("system");          // system locale name
    QTest::addColumn<QString>("service");         // "unreachable", "not json", or the reply's JSON
    QTest::addColumn<QString>("installer");       // Settings/Language, or kNoFile
    QTest::addColumn<QString>("launch");          // the launch URL's language
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("langFileAfter");   // the user's file after; kNoFile: still absent
    QTest::addColumn<bool>("asked");              // the service was asked

    const QString allow = QStringLiteral(R"({"code":0,"msg":"","data":"1"})");
    const QString deny = QStringLiteral(R"({"code":0,"msg":"","data":"0"})");

    QTest::newRow("file fr_FR, no query") << "fr_FR" << kNoFile << "de_DE" << allow << kNoFile << "" << "fr_FR" << "fr_FR" << false;
    QTest::newRow("file cn keeps the default") << "cn" << kNoFile << "de_DE" << allow << kNoFile << "" << "cn" << "cn" << false;
    QTest::newRow("file fr is no code") << "fr" << kNoFile << "de_DE" << allow << kNoFile << "" << "cn" << "fr" << false;
    QTest::newRow("file with a line end") << "fr_FR\n" << kNoFile << "de_DE" << allow << kNoFile << "" << "cn" << "fr_FR\n" << false;
    QTest::newRow("german system, service unreachable") << kNoFile << kNoFile << "de_DE" << "unreachable" << kNoFile << "" << "de_DE" << "de_DE" << true;
    QTest::newRow("german system, service allows") << kNoFile << kNoFile << "de_DE" << allow << kNoFile << "" << "de_DE" << "de_DE" << true;
    QTest::newRow("service reply not json") << kNoFile << kNoFile << "ja_JP" << "not json" << kNoFile << "" << "jp" << "jp" << true;
    QTest::newRow("service error code") << kNoFile << kNoFile << "es_ES" << R"({"code":1,"data":"0"})" << kNoFile << "" << "es_ES" << "es_ES" << true;
    QTest::newRow("service denies, installer EN") << kNoFile << kNoFile << "de_DE" << deny << "EN" << "" << "en" << kNoFile << true;
    QTest::newRow("service denies, installer de_de") << kNoFile << kNoFile << "fr_FR" << deny << "de_de" << "" << "de_DE" << kNoFile << true;
    QTest::newRow("service denies, installer unknown") << kNoFile << kNoFile << "fr_FR" << deny << "ko" << "" << "cn" << kNoFile << true;
    QTest::newRow("service denies, data no number") << kNoFile << kNoFile << "de_DE" << R"({"code":0,"data":"yes"})" << kNoFile << "" << "cn" << kNoFile << true;
    QTest::newRow("chinese system, installer jp") << kNoFile << kNoFile << "zh_CN" << allow << "jp" << "" << "jp" << kNoFile << true;
    QTest::newRow("korean system, no installer") << kNoFile << kNoFile << "ko_KR" << allow << kNoFile << "" << "cn" << kNoFile << true;
    QTest::newRow("launch jp over the file") << "fr_FR" << kNoFile << "de_DE" << allow << kNoFile << "jp" << "jp" << "fr_FR" << false;
    // The bundle's file of an earlier version is read once and becomes the user's.
    QTest::newRow("bundle file only") << kNoFile << "jp" << "de_DE" << allow << kNoFile << "" << "jp" << "jp" << false;
    QTest::newRow("bundle file with a line end") << kNoFile << "jp\nx" << "de_DE" << allow << kNoFile << "" << "cn" << "jp\nx" << false;
    QTest::newRow("user file over the bundle's") << "fr_FR" << "jp" << "de_DE" << allow << kNoFile << "" << "fr_FR" << "fr_FR" << false;
    QTest::newRow("launch cn ignored") << "fr_FR" << kNoFile << "de_DE" << allow << kNoFile << "cn" << "fr_FR" << "fr_FR" << false;
}

void TestInstallTranslation::languageChoice()
{
    QFETCH(QString, langFile);
    QFETCH(QString, bundleFile);
    QFETCH(QString, system);
    QFETCH(QString, service);
    QFETCH(QString, installer);
    QFETCH(QString, launch);
    QFETCH(QString, expected);
    QFETCH(QString, langFileAfter);
    QFETCH(bool, asked);

    if (langFile != kNoFile) {
        QVERIFY(QDir().mkpath(QFileInfo(userLanguageFile()).absolutePath()));
        QFile file(userLanguageFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(langFile.toUtf8());
    }
    if (bundleFile != kNoFile) {
        QFile file(QStringLiteral("lang.la"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bundleFile.toUtf8());
    }
    if (installer != kNoFile) {
        QFile file(QStringLiteral("language_config.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Settings]\nLanguage=" + installer.toUtf8() + "\n");
    }
    if (service == QLatin1String("unreachable"))
        qputenv("CAPDECK_SERVICE_BASE", "http://127.0.0.1:9");
    else if (service == QLatin1String("not json"))
        m_server.setReply(kLanguagePath, Reply::text("<html>busy</html>"));
    else
        m_server.setReply(kLanguagePath, Reply::text(service.toUtf8(), 200, "application/json"));

    installTranslation(qApp, launch, QLocale(system));
    m_server.exportServiceBase();

    QCOMPARE(KORInfo::APP_LANGUAGE, expected);
    // Nothing is written into the bundle: its file, if any, is as it was.
    QFile bundleAfter(QStringLiteral("lang.la"));
    if (bundleFile == kNoFile) {
        QVERIFY(!bundleAfter.exists());
    } else {
        QVERIFY(bundleAfter.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(bundleAfter.readAll()), bundleFile);
    }
    QFile after(userLanguageFile());
    if (langFileAfter == kNoFile) {
        QVERIFY(!after.exists());
    } else {
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(after.readAll()), langFileAfter);
    }
    if (service != QLatin1String("unreachable"))
        QCOMPARE(m_server.requestCount(kLanguagePath) > 0, asked);
}

void TestInstallTranslation::catalogues_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("appName");   // the program's texts
    QTest::addColumn<QString>("cancel");    // Qt's own texts
    QTest::addColumn<QString>("qtFile");
    QTest::addColumn<QString>("programFile");
    QTest::newRow("fr_FR") << "fr_FR" << "Tolvo Enregistreur d'écran" << "Annuler" << "translations/qt_fr.qm" << "translations/rec_fr_FR.qm";
    QTest::newRow("de_DE") << "de_DE" << "Tolvo Bildschirmrekorder" << "Abbrechen" << "translations/qt_de.qm" << "translations/rec_de_DE.qm";
    QTest::newRow("en") << "en" << "Tolvo Screen Recorder" << "Cancel" << "translations/qt_en" << "translations/rec_en_US.qm";
    QTest::newRow("jp") << "jp" << "Tolvo 画面録画" << "キャンセル" << "translations/qt_ja.qm" << "translations/rec_ja_JP.qm";
    QTest::newRow("cn") << "cn" << "拓沃录屏" << "取消" << "translations/qt_dialog.qm" << "translations/qt_zh_CN.qm";
}

void TestInstallTranslation::catalogues()
{
    QFETCH(QString, language);
    QFETCH(QString, appName);
    QFETCH(QString, cancel);
    QFETCH(QString, qtFile);
    QFETCH(QString, programFile);

    QCOMPARE(translationFilesFor(language), qMakePair(qtFile, programFile));
    QVERIFY(QDir().mkpath(QFileInfo(userLanguageFile()).absolutePath()));
    QFile file(userLanguageFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(language.toUtf8());
    file.close();
    installTranslation(qApp, QString(), QLocale(QStringLiteral("en_US")));
    QCOMPARE(KORInfo::APP_LANGUAGE, language);
    QCOMPARE(qApp->findChildren<QTranslator *>().size(), 2);
    QCOMPARE(KORInfo::displayAppName(false, false), appName);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
}

// "无损" is the definition "100%" (the captured size kept), not lossless
// encoding: in English the badge says so, wherever it is shown.
void TestInstallTranslation::definitionBadgeInEnglish()
{
    QVERIFY(QDir().mkpath(QFileInfo(userLanguageFile()).absolutePath()));
    QFile file(userLanguageFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(LanguageType::English.toUtf8());
    file.close();
    installTranslation(qApp, QString(), QLocale(QStringLiteral("en_US")));
    QCOMPARE(KORInfo::APP_LANGUAGE, LanguageType::English);
    for (const char *context : {"RovidovidiWindow", "AbstractRovidovidiDialog"})
        QCOMPARE(DefinitionSupport::text(QStringLiteral("100%"), true, context), QStringLiteral("Original size"));
    QCOMPARE(QCoreApplication::translate("ModelLocator", "无损画质"), QStringLiteral("Original size"));
    QCOMPARE(DefinitionSupport::text(QStringLiteral("720"), true, "RovidovidiWindow"), QStringLiteral("720P"));
}

CAPDECK_TEST_MAIN(TestInstallTranslation)
#include "tst_installtranslation.moc"
