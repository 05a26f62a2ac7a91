#pragma once
// The interface language codes and the lists built from them.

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
};
