#include "main/languagetype.h"

#include <QDebug>

// Defined in this order so that the lists below see the codes initialised.
const QString LanguageType::Chinese = QStringLiteral("cn");
const QString LanguageType::English = QStringLiteral("en");
const QString LanguageType::Japanese = QStringLiteral("jp");
const QString LanguageType::Deutsch = QStringLiteral("de_DE");
const QString LanguageType::France = QStringLiteral("fr_FR");
const QString LanguageType::Italiano = QStringLiteral("it_IT");
const QString LanguageType::Arabic = QStringLiteral("ar_AR");
const QString LanguageType::Spain = QStringLiteral("es_ES");

QString LanguageType::DEAFAULT_LANGUAGE = LanguageType::English;

const QStringList LanguageType::ALL_LANGUAGES = {
    LanguageType::Japanese, LanguageType::Deutsch, LanguageType::English, LanguageType::France,
    LanguageType::Arabic,   LanguageType::Italiano, LanguageType::Spain,
};

const QList<QLocale::Language> LanguageType::ALL_LANGUAGE_QT = {
    QLocale::Arabic,  QLocale::German,   QLocale::English, QLocale::French,
    QLocale::Italian, QLocale::Japanese, QLocale::Spanish,
};

const QStringList LanguageType::ALL_LANGUAGES_VIEW_SORT = {
    LanguageType::Arabic,   LanguageType::Deutsch, LanguageType::English, LanguageType::France,
    LanguageType::Italiano, LanguageType::Spain,   LanguageType::Japanese,
};

const QMap<QString, QString> LanguageType::NAMES = {
    {LanguageType::English, QStringLiteral("English")},
    {LanguageType::Japanese, QStringLiteral("日本語")},
    {LanguageType::Deutsch, QStringLiteral("Deutsch")},
    {LanguageType::France, QStringLiteral("France")},
    {LanguageType::Italiano, QStringLiteral("Italiano")},
    {LanguageType::Arabic, QStringLiteral("لغة عربية")},
    {LanguageType::Spain, QStringLiteral("Español")},
};

QString LanguageType::codeOf(QLocale::Language language)
{
    switch (language) {
    case QLocale::English: return English;
    case QLocale::Japanese: return Japanese;
    case QLocale::German: return Deutsch;
    case QLocale::French: return France;
    case QLocale::Italian: return Italiano;
    case QLocale::Arabic: return Arabic;
    case QLocale::Spanish: return Spain;
    default: return QString();
    }
}

QString LanguageType::localSystemLanguage()
{
    return localSystemLanguage(QLocale::system());
}

QString LanguageType::localSystemLanguage(const QLocale &locale)
{
    qInfo().noquote() << "LanguageType::localSystemLanguage" << QLocale::territoryToString(locale.territory())
                      << QLocale::languageToString(locale.language()) << locale.name();
    const QString code = codeOf(locale.language());
    return code.isEmpty() ? DEAFAULT_LANGUAGE : code;
}
