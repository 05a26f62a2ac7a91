#pragma once
// The interface language codes, the lists built from them and the detection
// of the system language.

#include <QList>
#include <QLocale>
#include <QMap>
#include <QString>
#include <QStringList>

class LanguageType
{
public:
    static const QString Chinese;
    static const QString English;
    static const QString Japanese;
    static const QString Deutsch;
    static const QString France;
    static const QString Italiano;
    static const QString Arabic;
    static const QString Spain;

    // The language used when the language file names none of ALL_LANGUAGES;
    // the start-up sets it to Chinese before anything reads it.
    static QString DEAFAULT_LANGUAGE;
    // The codes a language file may hold ("cn" is not among them).
    static const QStringList ALL_LANGUAGES;
    // The Qt languages of those codes; a system language outside this list
    // is never chosen.
    static const QList<QLocale::Language> ALL_LANGUAGE_QT;
    // The order in which the settings dialog lists the languages.
    static const QStringList ALL_LANGUAGES_VIEW_SORT;
    // Code -> the language's own name, for the seven codes of ALL_LANGUAGES.
    static const QMap<QString, QString> NAMES;

    // The code of the system language when it is one of ALL_LANGUAGE_QT,
    // otherwise DEAFAULT_LANGUAGE.
    static QString localSystemLanguage();
    // The same for a given locale (the system's, as the start-up sees it).
    static QString localSystemLanguage(const QLocale &locale);
    // The code of a Qt language; empty for a language outside ALL_LANGUAGE_QT.
    static QString codeOf(QLocale::Language language);
};
