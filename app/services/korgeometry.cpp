#include "services/korgeometry.h"

#include "core/korinfo.h"
#include "main/languagetype.h"
#include "services/filerevealer.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTransform>

#include <algorithm>
#include <climits>
#include <cmath>

namespace KOR {

namespace {

// Files up to this size are hashed whole; larger ones by their two ends.
constexpr qint64 kWholeHashLimit = 2000000;
constexpr qint64 kHashEndBytes = 1000000;

QRect centred(const QRect &r, double W, double H)
{
    const int x = int((r.width() - W) * 0.5 + r.x());
    const int y = int((r.height() - H) * 0.5 + r.y());
    return QRect(x, y, int(W), int(H));
}

QRect centreByScale(const QRect &r, const QSize &size, bool cover)
{
    if (r.isEmpty() || size.isEmpty())
        return r;
    const double kw = double(r.width()) / size.width();
    const double kh = double(r.height()) / size.height();
    const double k = cover ? std::max(kw, kh) : std::min(kw, kh);
    const double W = k * size.width();
    const double H = W / (double(size.width()) / size.height());
    return centred(r, W, H);
}

int digitValue(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        return c.unicode() - 'a' + 10;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        return c.unicode() - 'A' + 10;
    return 99;
}

} // namespace

QString toString(const QRect &r)
{
    if (r.width() < 1 || r.height() < 1)
        return QString();
    return QString::asprintf("[%d:%d %dx%d]", r.x(), r.y(), r.width(), r.height());
}

QRect toRect(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("\\[([-]?[0-9]+):([-]?[0-9]+) ([0-9]+)x([0-9]+)\\]"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return QRect();
    return QRect(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                 match.captured(4).toInt());
}

QSize keepAspectRatioZoom(const QSize &size, const QSize &bound)
{
    if (size.isEmpty() || bound.isEmpty())
        return size;
    const double m = std::min(double(size.width()) / bound.width(), double(size.height()) / bound.height());
    return QSize(qRound(size.width() / m), qRound(size.height() / m));
}

QRect keepAspectRatioCentreIn(const QRect &r, const QSize &size)
{
    if (r.isEmpty() || size.isEmpty())
        return r;
    const double m = std::min(double(r.width()) / size.width(), double(r.height()) / size.height());
    const double gw = qRound(r.width() / m);
    const double gh = qRound(r.height() / m);
    const double k = std::max(r.width() / gw, r.height() / gh);
    const double W = k * gw;
    const double H = W / (double(size.width()) / size.height());
    return centred(r, W, H);
}

QRect keepAspectRatioCentreInscribe(const QRect &r, const QSize &size)
{
    return centreByScale(r, size, false);
}

QRect keepAspectRatioCentreOut(const QRect &r, const QSize &size)
{
    return centreByScale(r, size, true);
}

void openFileOrDir(QString path)
{
    qInfo().noquote() << "openFileDirectory" << path;
    const QFileInfo info(path);
    if (!info.exists())
        return;
    if (info.isDir())
        FileRevealer::openFolder(info.absoluteFilePath());
    else
        FileRevealer::reveal(info.absoluteFilePath());
}

bool isAvailableProjectPath(const QString &path)
{
    if (path.isEmpty())
        return false;
    for (const QChar c : path) {
        if (KORInfo::unsupportProjectPathText.contains(c))
            return false;
    }
    return true;
}

QString getLanguageFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return LanguageType::DEAFAULT_LANGUAGE;
    // readLine keeps the line ending: a code followed by one is not a code.
    const QString line = QString::fromUtf8(file.readLine());
    return LanguageType::ALL_LANGUAGES.contains(line) ? line : LanguageType::DEAFAULT_LANGUAGE;
}

QString getDate()
{
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

int toInt(const QString &text, int fallback, int base)
{
    if (base < 2 || base > 36)
        return fallback;
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    // Accumulated as a magnitude; INT_MIN's magnitude is one above INT_MAX.
    const qint64 limit = negative ? -qint64(INT_MIN) : qint64(INT_MAX);
    qint64 value = 0;
    bool any = false;
    for (; i < text.size(); ++i) {
        const int d = digitValue(text[i]);
        if (d >= base)
            break;
        any = true;
        value = value * base + d;
        if (value > limit)
            return fallback;
    }
    if (!any)
        return fallback;
    return int(negative ? -value : value);
}

int toInt(const char *text, int fallback, int base)
{
    return text ? toInt(QString::fromUtf8(text), fallback, base) : fallback;
}

QString createUuid(QUuid::StringFormat format)
{
    return QUuid::createUuid().toString(format);
}

QString getFileHash(const QString &path)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const qint64 size = file.size();
        if (size <= kWholeHashLimit) {
            hash.addData(&file);
        } else {
            hash.addData(file.read(kHashEndBytes));
            file.seek(size - kHashEndBytes);
            hash.addData(file.read(kHashEndBytes));
        }
    }
    return QString::fromLatin1(hash.result().toHex());
}

void toNumDen(int a, int b, int *num, int *den)
{
    if (!num || !den)
        return;
    *num = a;
    *den = b;
    if (a <= 0 || b <= 0)
        return;
    int divisor = 1;
    for (int d = 1; d <= std::min(a, b); ++d) {
        if (a % d == 0 && b % d == 0)
            divisor = d;
    }
    *num = a / divisor;
    *den = b / divisor;
}

void calcVideoSize(int w, int h, int target, int *outW, int *outH)
{
    if (!outW || !outH)
        return;
    if (w == h) {
        *outW = target;
        *outH = target;
    } else if (w > h) {
        *outW = target;
        *outH = int(qint64(target) * h / w);
    } else {
        *outH = target;
        *outW = int(qint64(target) * w / h);
    }
}

QString byteUnit(qint64 bytes)
{
    if (bytes > 1073741824)
        return QString::asprintf("%.2lf %s", double(bytes) / 1073741824.0, "GB");
    if (bytes > 1048576)
        return QString::asprintf("%.2lf %s", double(bytes) / 1048576.0, "MB");
    if (bytes > 1024)
        return QString::asprintf("%.2lf %s", double(bytes) / 1024.0, "KB");
    return QString::asprintf("%.2lf %s", double(bytes), "byte");
}

QString elliName(const QString &text, int width, int pointSize)
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPointSize(std::max(1, pointSize));
    return QFontMetrics(font).elidedText(text, Qt::ElideMiddle, width);
}

double Round(double x, short digits)
{
    const double p = std::pow(10.0, digits);
    // The small nudge absorbs binary representation error (2.675 is stored as
    // 2.67499999...), so halves round away from zero as written in decimal.
    double t = (x + 5.0 / std::pow(10.0, digits + 1)) * p;
    t += x >= 0 ? 1e-7 : -1e-7;
    return std::floor(t) / p;
}

QVariantList getRotatedRectPoints(double x, double y, double w, double h, double angle)
{
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    const QPointF centre(x + w / 2, y + h / 2);
    QTransform rotation;
    rotation.translate(centre.x(), centre.y());
    rotation.rotate(angle);
    rotation.translate(-centre.x(), -centre.y());
    QVariantList points;
    for (const QPointF &corner : {QPointF(x, y), QPointF(x + w, y), QPointF(x + w, y + h), QPointF(x, y + h)}) {
        const QPointF p = rotation.map(corner);
        points.append(QVariant(QVariantList{p.x(), p.y()}));
    }
    return points;
}

QList<QLineF> rectToLinesWithAngle(double x, double y, double w, double h, double angle)
{
    const QVariantList points = getRotatedRectPoints(x, y, w, h, angle);
    int first = 0;
    if ((angle >= 90 && angle < 180) || (angle >= -270 && angle < -180))
        first = 1;
    else if ((angle >= 180 && angle < 270) || (angle >= -180 && angle < -90))
        first = 2;
    QList<QLineF> lines;
    for (int i = 0; i < 4; ++i) {
        const QVariantList a = points.at((first + i) % 4).toList();
        const QVariantList b = points.at((first + i + 1) % 4).toList();
        lines.append(QLineF(a.at(0).toDouble(), a.at(1).toDouble(), b.at(0).toDouble(), b.at(1).toDouble()));
    }
    return lines;
}

void apDebug(QString text)
{
    // The console pause that followed on another platform has no meaning here.
    qDebug().noquote() << text;
}

} // namespace KOR
