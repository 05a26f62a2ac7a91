#pragma once
// Chooses the interface language once per process and installs the two
// translators (Qt's own texts, then the program's, which thus take
// precedence). The choice lands in KORInfo::APP_LANGUAGE.
//
// The chosen code lives in the user's AppDataLocation ("lang.la", written when
// the system language decided): one bundle serves every user and may be
// read-only. A "./lang.la" an earlier version left in the bundle is read once
// and copied there. Relative to the working folder: "./language_config.ini"
// (the installer's choice) and "translations/*.qm". GUI thread; on a start
// without a stored choice it blocks for the language query to the service (at
// most the HTTP client's time-out).

#include <QLocale>
#include <QPair>
#include <QString>

class QApplication;

void installTranslation(QApplication *app, const QString &launchLanguage);
// The same with the system locale given (the start-up passes QLocale::system()).
void installTranslation(QApplication *app, const QString &launchLanguage, const QLocale &systemLocale);

// Where the user's language choice is kept.
QString userLanguageFile();
// Replaces that file's content as a whole (QSaveFile): a failed write keeps
// the file as it was. False when it could not be written.
bool writeUserLanguageFile(const QByteArray &content);

// The translation files of a language code: Qt's texts first, the program's
// second. Any code outside the table gets the English pair.
QPair<QString, QString> translationFilesFor(const QString &language);
