#pragma once
// KOR helpers without state: the text form of rectangles kept in the options,
// aspect-ratio fitting, showing files in the file manager, the project-folder
// check, the language file, today's date, and small conversions.

#include <QLineF>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QUuid>
#include <QVariantList>

namespace KOR {

// "[x:y wxh]" for a rectangle at least 1 x 1; empty otherwise.
QString toString(const QRect &r);
// The first "[x:y wxh]" in the text; a null rectangle when there is none.
QRect toRect(const QString &text);

// `size` scaled (ratio kept) to cover `bound`, equal to it in one direction.
// `size` unchanged when either size is empty.
QSize keepAspectRatioZoom(const QSize &size, const QSize &bound);
// A rectangle of `size`'s ratio spanning r's width, centred on r.
QRect keepAspectRatioCentreIn(const QRect &r, const QSize &size);
// The largest rectangle of `size`'s ratio inside r, centred.
QRect keepAspectRatioCentreInscribe(const QRect &r, const QSize &size);
// The smallest rectangle of `size`'s ratio covering r, centred.
// For the three above: r unchanged when r or `size` is empty.
QRect keepAspectRatioCentreOut(const QRect &r, const QSize &size);

// A folder opens in the file manager; a file is shown selected in its folder
// (FileManager1 over D-Bus, else its folder through xdg-open); a missing path
// does nothing. Returns at once.
void openFileOrDir(QString path);
// False for an empty path or one holding a character of
// KORInfo::unsupportProjectPathText.
bool isAvailableProjectPath(const QString &path);
// The first line of the language file, line ending included, when it is one of
// LanguageType::ALL_LANGUAGES; else LanguageType::DEAFAULT_LANGUAGE.
QString getLanguageFromFile(const QString &path);
// Today's local date, "yyyy-MM-dd".
QString getDate();

// The integer at the start of the text in `base` (2 to 36): white space
// skipped, an optional sign, then the longest run of that base's digits;
// `fallback` when there is no digit or the value does not fit an int.
int toInt(const QString &text, int fallback = 0, int base = 10);
int toInt(const char *text, int fallback = 0, int base = 10);
QString createUuid(QUuid::StringFormat format = QUuid::WithBraces);
// MD5 (lower-case hex) of the file, or of its first and last 1000000 bytes
// when it is larger than 2000000 bytes; of no bytes when it cannot be read.
QString getFileHash(const QString &path);
// a and b divided by their greatest common divisor; unchanged when either is
// not positive.
void toNumDen(int a, int b, int *num, int *den);
// The longer side becomes `target`, the other keeps the ratio (truncated).
void calcVideoSize(int w, int h, int target, int *outW, int *outH);
// "1.50 KB", "3.00 MB", "1024.00 byte".
QString byteUnit(qint64 bytes);
// Elided in the middle to `width` pixels in "Microsoft YaHei" at `pointSize`.
QString elliName(const QString &text, int width, int pointSize);
// Rounded to `digits` decimal places, halves away from zero.
double Round(double x, short digits);
// The rectangle's corners rotated by `angle` degrees about its centre, each a
// list (x, y), clockwise from the top-left corner of the unrotated rectangle.
QVariantList getRotatedRectPoints(double x, double y, double w, double h, double angle);
// The four edges of that rotated rectangle; the first edge starts at the
// corner picked by the quadrant of `angle`.
QList<QLineF> rectToLinesWithAngle(double x, double y, double w, double h, double angle);
// Logs the text at debug level.
void apDebug(QString text);

} // namespace KOR
