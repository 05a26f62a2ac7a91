#include "main/installtranslation.h"

#include "core/api.h"
#include "core/korinfo.h"
#include "main/languagetype.h"
#include "services/networkhelper.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <QUrl>

namespace {

// Left in the bundle by earlier versions; read once, never written.
const QString BundleLanguageFile = QStringLiteral("./lang.la");
const QString InstallerFile = QStringLiteral("./language_config.ini");

QString localeText(const QLocale &locale)
{
    return QLocale::territoryToString(locale.territory()) + QLatin1Char(' ')
        + QLocale::languageToString(locale.language()) + QLatin1Char(' ') + locale.name();
}

// Whether the service lets a first start follow the system language. Only a
// well-formed success that says otherwise forbids it: no network, a time-out
// or an unusable reply must not keep a user from their own language.
bool systemLanguageAllowed()
{
    NetworkHelper client;
    const QString reply = client.get(QUrl(API::url(API::Host::PlatformApi, QStringLiteral("/api/config/get_system_lang"))));
    const QJsonObject object = QJsonDocument::fromJson(reply.toUtf8()).object();
    if (object.isEmpty() || !object.contains(QStringLiteral("code")) || !object.contains(QStringLiteral("data")))
        return true;
    if (object.value(QStringLiteral("code")).toVariant().toString() != QLatin1String("0"))
        return true;
    bool ok = false;
    const int allowed = object.value(QStringLiteral("data")).toVariant().toString().toInt(&ok);
    return ok && allowed == 1;
}

QString installerLanguage()
{
    QSettings ini(InstallerFile, QSettings::IniFormat);
    const QString value = ini.value(QStringLiteral("Settings/Language")).toString().toLower();
    if (value.isEmpty())
        return QString();
    if (value == QLatin1String("en"))
        return LanguageType::English;
    if (value == QLatin1String("jp"))
        return LanguageType::Japanese;
    for (const QString &code : {LanguageType::Arabic, LanguageType::Deutsch, LanguageType::France,
                                LanguageType::Italiano, LanguageType::Spain, LanguageType::Chinese}) {
        if (value == code.toLower())
            return code;
    }
    // Not a known code: step 5 of the choice turns it into the default.
    return value;
}

// The stored choice: the user's own file, else (once) the one an earlier
// version left in the bundle, which then becomes the user's. Null when none.
QByteArray storedLanguage()
{
    // Not null even when empty: a file was there.
    const auto present = [](const QByteArray &line) { return line.isNull() ? QByteArray("") : line; };
    QFile user(userLanguageFile());
    if (user.open(QIODevice::ReadOnly))
        return present(user.readLine());
    QFile bundle(BundleLanguageFile);
    if (!bundle.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray content = bundle.readAll();
    qInfo().noquote() << "installTranslation keeps the bundle's language file for this user:" << userLanguageFile();
    writeUserLanguageFile(content);
    const int end = content.indexOf('\n');
    return present(end < 0 ? content : content.left(end + 1));
}

QString firstStartLanguage(const QLocale &systemLocale)
{
    qInfo().noquote() << "installTranslation first install, local:" << localeText(systemLocale);
    if (systemLanguageAllowed() && LanguageType::ALL_LANGUAGE_QT.contains(systemLocale.language())) {
        const QString code = LanguageType::localSystemLanguage(systemLocale);
        writeUserLanguageFile(code.toUtf8());
        qInfo().noquote() << "installTranslation first install, get by system local:" << code;
        return code;
    }
    if (QFile::exists(InstallerFile)) {
        const QString value = installerLanguage();
        qInfo().noquote() << "installTranslation first install, get by installer ini file:" << value;
        if (!value.isEmpty())
            return value;
        return LanguageType::DEAFAULT_LANGUAGE;
    }
    qInfo().noquote() << "installTranslation first install, get by default language:" << LanguageType::DEAFAULT_LANGUAGE;
    return LanguageType::DEAFAULT_LANGUAGE;
}

} // namespace

QString userLanguageFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/lang.la");
}

bool writeUserLanguageFile(const QByteArray &content)
{
    const QString path = userLanguageFile();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        qWarning().noquote() << "writeUserLanguageFile skip: cannot write" << path << file.errorString();
        return false;
    }
    return true;
}

QPair<QString, QString> translationFilesFor(const QString &language)
{
    if (language == LanguageType::Japanese)
        return {QStringLiteral("translations/qt_ja.qm"), QStringLiteral("translations/rec_ja_JP.qm")};
    if (language == LanguageType::Arabic)
        return {QStringLiteral("translations/qt_ar.qm"), QStringLiteral("translations/rec_ar_AR.qm")};
    if (language == LanguageType::Deutsch)
        return {QStringLiteral("translations/qt_de.qm"), QStringLiteral("translations/rec_de_DE.qm")};
    if (language == LanguageType::France)
        return {QStringLiteral("translations/qt_fr.qm"), QStringLiteral("translations/rec_fr_FR.qm")};
    if (language == LanguageType::Italiano)
        return {QStringLiteral("translations/qt_it.qm"), QStringLiteral("translations/rec_it_IT.qm")};
    if (language == LanguageType::Spain)
        return {QStringLiteral("translations/qt_es.qm"), QStringLiteral("translations/rec_es_ES.qm")};
    if (language == LanguageType::Chinese)
        return {QStringLiteral("translations/qt_dialog.qm"), QStringLiteral("translations/qt_zh_CN.qm")};
    // Qt's loader adds ".qm" to this one.
    return {QStringLiteral("translations/qt_en"), QStringLiteral("translations/rec_en_US.qm")};
}

void installTranslation(QApplication *app, const QString &launchLanguage)
{
    installTranslation(app, launchLanguage, QLocale::system());
}

void installTranslation(QApplication *app, const QString &launchLanguage, const QLocale &systemLocale)
{
    QString language = LanguageType::DEAFAULT_LANGUAGE;
    KORInfo::APP_LANGUAGE = language;

    const QByteArray storedLine = storedLanguage();
    if (!storedLine.isNull()) {
        // The whole first line, line end included: a code followed by a line
        // end is not a code, and leaves the default.
        const QString stored = QString::fromUtf8(storedLine);
        if (LanguageType::ALL_LANGUAGES.contains(stored))
            language = stored;
    } else {
        language = firstStartLanguage(systemLocale);
    }

    if (!launchLanguage.isEmpty() && LanguageType::ALL_LANGUAGES.contains(launchLanguage))
        language = launchLanguage;
    if (!LanguageType::ALL_LANGUAGES.contains(language))
        language = LanguageType::DEAFAULT_LANGUAGE;
    KORInfo::APP_LANGUAGE = language;

    const auto files = translationFilesFor(language);
    // A file that does not load still gets its (empty) translator installed.
    auto *qtTexts = new QTranslator(app);
    const bool qtLoaded = qtTexts->load(files.first);
    QCoreApplication::installTranslator(qtTexts);
    auto *programTexts = new QTranslator(app);
    const bool programLoaded = programTexts->load(files.second);
    QCoreApplication::installTranslator(programTexts);
    qInfo().noquote() << "installTranslation language:" << language << files.first
                      << (qtLoaded ? "loaded" : "not loaded") << files.second
                      << (programLoaded ? "loaded" : "not loaded");
}
