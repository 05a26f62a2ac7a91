#include "subtitles/subtitlehelper.h"

#include <QStringList>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace {
const QString kSrtFormat = QStringLiteral("srt");
const QString kSrtClock = QStringLiteral("hh:mm:ss,zzz");

// The clock reached from midnight: wraps at 24 hours, and a negative time
// counts back from midnight.
QString srtClock(int ms)
{
    return QTime(0, 0).addMSecs(ms).toString(kSrtClock);
}

// startMs + durationMs in 32-bit arithmetic, wrapping instead of overflowing.
int endOf(const SubtitleItem &item)
{
    return static_cast<int>(static_cast<quint32>(item.startMs) + static_cast<quint32>(item.durationMs));
}

bool isIdeograph(QChar c)
{
    return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FA5;
}

// A clock field read as a decimal number; anything else counts as 0.
qint64 fieldValue(const QString &field)
{
    bool ok = false;
    const qint64 value = field.toLongLong(&ok);
    return ok ? value : 0;
}
} // namespace

QString SubtitleHelper::convertToSubtitleText(QList<SubtitleItem> items, const QString &format)
{
    QString result;
    if (format != kSrtFormat) {
        for (const SubtitleItem &item : items)
            result += item.text + QLatin1Char('\n');
        return result;
    }
    for (int i = 0; i < items.size(); ++i) {
        const SubtitleItem &item = items.at(i);
        // Skipped cues still use up their number. Besides empty texts, a cue
        // that starts before the media or ends before it starts is skipped:
        // printed, it would sit at the end of the day or run backwards.
        const int end = endOf(item);
        if (item.text.isEmpty() || item.startMs < 0 || end < item.startMs)
            continue;
        result += QString::number(i + 1) + QLatin1Char('\n') + srtClock(item.startMs) + QStringLiteral(" --> ")
                  + srtClock(end) + QLatin1Char('\n') + item.text + QStringLiteral("\n\n");
    }
    return result;
}

int SubtitleHelper::getSubTitleLength(const QList<SubtitleItem> &items)
{
    return items.isEmpty() ? 0 : endOf(items.last());
}

bool SubtitleHelper::hasChinese(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), isIdeograph);
}

bool SubtitleHelper::isChinese(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), isIdeograph);
}

bool SubtitleHelper::isMix(const QString &text)
{
    return !isChinese(text) && hasChinese(text);
}

int SubtitleHelper::getDisplayLength(const QString &text)
{
    int length = 0;
    for (QChar c : text)
        length += isIdeograph(c) ? 3 : 1;
    return length;
}

int SubtitleHelper::toTimeMs(const QString &text)
{
    if (!text.contains(QLatin1Char('.')) || !text.contains(QLatin1Char(':')))
        return 0;
    const QStringList parts = text.split(QLatin1Char('.'));
    QString fraction = parts.value(1);
    while (fraction.size() < 3)
        fraction += QLatin1Char('0'); // 5 and 38 are tenths and hundredths
    qint64 ms = fieldValue(fraction);

    // Seconds, minutes and hours, counted from the right; fields further
    // left are ignored.
    static const qint64 kFieldMs[] = {1000, 60 * 1000, 60 * 60 * 1000};
    const QStringList fields = parts.first().split(QLatin1Char(':'));
    for (int k = 0; k < 3 && k < fields.size(); ++k)
        ms += fieldValue(fields.at(fields.size() - 1 - k)) * kFieldMs[k];
    return static_cast<int>(ms);
}

int SubtitleHelper::toFrames(int ms, double fps)
{
    const int seconds = ms / 1000; // toward zero, the remainder keeps the sign of ms
    const int rest = ms - seconds * 1000;
    return static_cast<int>(std::trunc(seconds * fps + (rest / 1000.0) * fps));
}
