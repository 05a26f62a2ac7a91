#include "main/languagetype.h"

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
