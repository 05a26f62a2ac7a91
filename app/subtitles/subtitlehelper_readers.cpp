// Subtitle file readers: LRC lyrics, ASS dialogue lines, SRT files and stored
// speech results, picked by the file's suffix. Files in another format give
// fewer items or none, never an error.
#include "subtitles/subtitlehelper.h"

#include "core/korinfo.h"
#include "services/textuitility.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {
// An LRC line without a following one shows this long.
const int kLastLyricMs = 5000;
// The comma before an ASS dialogue line's text: Layer, Start, End, Style,
// Name, MarginL, MarginR, MarginV and Effect come first.
const int kAssTextComma = 9;

// Characters an LRC time stamp is made of.
bool isStampCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(':') || c == QLatin1Char('.');
}

// Override blocks ({\b1}...) go, and with them everything from the first
// opening to the last closing brace; then the line breaks and hard spaces.
QString cleanAssText(QString text)
{
    static const QRegularExpression overrides(QStringLiteral("[{\\\\][\\S\\s]*[}]"));
    text.remove(overrides);
    for (const char *code : {"\\n", "\\h", "\\N"})
        text.remove(QLatin1String(code));
    return text;
}
} // namespace

QString SubtitleHelper::getGuestText(const QByteArray &bytes)
{
    // Text that the local 8-bit decoding shrinks below half the byte count
    // is taken for UTF-8 (three bytes per ideograph).
    const QString local = TextUitility::toString(bytes, QString());
    if (local.size() >= bytes.size() / 2)
        return local;
    return TextUitility::toString(bytes);
}

QList<QString> SubtitleHelper::readAllLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = getGuestText(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.split(QLatin1Char('\n'));
}

QList<SubtitleItem> SubtitleHelper::analysisFile(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("lrc"))
        return analysisLrcFile(path);
    if (suffix == QLatin1String("ass"))
        return analysisAssFile(path);
    if (suffix == QLatin1String("srt"))
        return analysisSrtFile(path);
    if (suffix == KORInfo::EXT_VOICE_TO_TEXT)
        return analysisLocalSubtitleFile(path);
    return {};
}

QList<QPair<QString, QString>> SubtitleHelper::analysisLrcLine(const QString &line)
{
    QString rest = line.trimmed();
    QStringList stamps;
    while (rest.startsWith(QLatin1Char('['))) {
        const int close = rest.indexOf(QLatin1Char(']'));
        if (close < 0 || close + 1 <= 2)
            break;
        const QString stamp = rest.mid(1, close - 1);
        // [ar:name], [offset:+500] and other tags end the time stamps.
        if (!std::all_of(stamp.cbegin(), stamp.cend(), isStampCharacter))
            break;
        stamps.append(stamp);
        rest = rest.mid(close + 1);
    }
    QList<QPair<QString, QString>> pairs;
    for (const QString &stamp : stamps)
        pairs.append({stamp, rest});
    return pairs;
}

QList<SubtitleItem> SubtitleHelper::analysisLrcFile(const QString &path)
{
    QMap<int, QString> lyrics; // a later line at the same time replaces the text
    for (const QString &line : readAllLines(path))
        for (const auto &pair : analysisLrcLine(line))
            lyrics.insert(toTimeMs(pair.first), pair.second);

    QList<SubtitleItem> items;
    for (auto it = lyrics.cbegin(); it != lyrics.cend(); ++it) {
        const auto next = std::next(it);
        const int duration = next == lyrics.cend() ? kLastLyricMs : next.key() - it.key();
        items.append({it.key(), duration, it.value()});
    }
    return items;
}

QList<TimedLine> SubtitleHelper::analysisAssine(const QString &line)
{
    if (!line.startsWith(QLatin1String("Dialogue:")))
        return {};
    const QStringList fields = line.split(QLatin1Char(','));
    if (fields.size() < 4)
        return {};
    // A line with fewer commas starts its search over from the beginning,
    // as a failed search gives -1.
    int comma = -1;
    for (int i = 0; i < kAssTextComma; ++i)
        comma = line.indexOf(QLatin1Char(','), comma + 1);
    if (comma <= 0 || comma + 1 >= line.size())
        return {};
    return {TimedLine{cleanAssText(line.mid(comma + 1)), fields.at(1).trimmed(), fields.at(2).trimmed()}};
}

QList<SubtitleItem> SubtitleHelper::analysisAssFile(const QString &path)
{
    QList<SubtitleItem> items;
    for (const QString &line : readAllLines(path)) {
        for (const TimedLine &dialogue : analysisAssine(line)) {
            const int start = toTimeMs(dialogue.start);
            items.append({start, toTimeMs(dialogue.end) - start, dialogue.text});
        }
    }
    return items;
}

QList<SubtitleItem> SubtitleHelper::analysisSrtFile(const QString &path)
{
    // Blocks of non-empty lines; the last needs no empty line after it.
    QList<QStringList> blocks{QStringList()};
    for (const QString &line : readAllLines(path)) {
        if (line.isEmpty())
            blocks.append(QStringList());
        else
            blocks.last().append(line);
    }

    QList<SubtitleItem> items;
    for (const QStringList &block : blocks) {
        if (block.size() <= 2) // number, time line and at least one text line
            continue;
        QString times = block.at(1);
        times.remove(QLatin1Char(' '));
        times.replace(QLatin1Char(','), QLatin1Char('.'));
        const QStringList ends = times.split(QStringLiteral("-->"));
        if (ends.size() < 2)
            continue;
        const int start = toTimeMs(ends.at(0));
        const int end = toTimeMs(ends.at(1));
        if (start >= 0 && end > start)
            items.append({start, end - start, block.mid(2).join(QLatin1Char('\n'))});
    }
    return items;
}
