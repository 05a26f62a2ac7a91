// Speech result to subtitle lines: the sentence lines of the result text get
// word times from the result detail, lines are cut at pauses and at a length
// limit, and touching short lines are joined again.
#include "subtitles/subtitlehelper.h"

#include "core/korinfo.h"
#include "services/jsonhelper.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {
// A pause longer than this between two words of one token starts a new line.
const int kMaxWordGapMs = 29;
// A line longer than this (UTF-16 units, before the next word) is cut:
// ideographs are about three times as wide as Latin letters.
const int kMaxLineUnitsCjk = 26;
const int kMaxLineUnitsLatin = 72;
// Touching lines are joined while their texts stay shorter than this together.
const int kMaxJoinedUnitsAfterCjk = 62;
const int kMaxJoinedUnitsLatin = 72;
// Lines at most this far apart (either way) count as touching.
const int kMaxJoinGapMs = 1;

const QString kTencentType = QStringLiteral("ten");

// The word lists of the detail, one per sentence in sentence order; none when
// the detail is empty or not a JSON array.
QList<QJsonArray> wordLists(const QString &resultDetail)
{
    QList<QJsonArray> lists;
    if (resultDetail.isEmpty())
        return lists;
    const QJsonDocument document = QJsonDocument::fromJson(resultDetail.toUtf8());
    if (!document.isArray())
        return lists;
    const QJsonArray sentences = document.array();
    for (const QJsonValue &sentence : sentences)
        lists.append(sentence.toObject().value(QStringLiteral("Words")).toArray());
    return lists;
}

// The state of the line being built while the words of one sentence are
// matched against its tokens.
struct LineState
{
    QString text;
    int start = -1;
    int end = -1;
    int previousWordEnd = 0;
    int wordChars = 0;
    int tokenChars = 0;
    bool carry = false; // the last word ran past its token into the next one
};

// Cuts one sentence into lines by its word times.
void appendWordTimedLines(const QString &sentence, int sentenceStart, const QJsonArray &words,
                          QList<SubtitleItem> &items)
{
    LineState line;
    int wordIndex = 0;
    const QStringList tokens = sentence.split(QLatin1Char(' '));
    for (const QString &token : tokens) {
        if (token.isEmpty())
            continue;
        if (line.carry) {
            line.tokenChars += token.size();
        } else {
            line = LineState();
            line.tokenChars = token.size();
        }
        while (wordIndex < words.size()) {
            const QJsonObject word = words.at(wordIndex).toObject();
            const int s = word.value(QStringLiteral("OffsetStartMs")).toInt();
            const int e = word.value(QStringLiteral("OffsetEndMs")).toInt();
            const QString w = word.value(QStringLiteral("Word")).toString();

            int gapBase = line.previousWordEnd;
            if (line.start == -1 && token.startsWith(w)) {
                line.start = sentenceStart + s;
                line.end = sentenceStart + e;
                gapBase = s;
            }
            const int limit = SubtitleHelper::hasChinese(line.text) ? kMaxLineUnitsCjk : kMaxLineUnitsLatin;
            if (s - gapBase > kMaxWordGapMs || line.text.size() > limit) {
                items.append({line.start, line.end - line.start, line.text});
                line.text.clear();
                line.start = sentenceStart + s;
            }
            // A token whose first word does not begin it (a leading quotation
            // mark) never set the start: without this its words would be
            // written at the end of the day or dropped with the token.
            if (line.start == -1)
                line.start = sentenceStart + s;
            line.text += w;
            line.wordChars += w.size();
            line.end = sentenceStart + e;
            line.previousWordEnd = e;
            ++wordIndex;
            if (line.wordChars < line.tokenChars && wordIndex < words.size())
                continue;
            line.carry = line.wordChars > line.tokenChars;
            if (!line.carry && line.start >= 0 && line.end > line.start)
                items.append({line.start, line.end - line.start, line.text});
            break;
        }
    }
    // A line still carried on past the last token is not kept.
}

// Joins touching short lines; an all-ideograph line always stays on its own.
QList<SubtitleItem> mergeTouchingLines(const QList<SubtitleItem> &items)
{
    if (items.size() < 2)
        return items;
    QList<SubtitleItem> merged{items.first()};
    for (int i = 1; i < items.size(); ++i) {
        const SubtitleItem &current = items.at(i);
        SubtitleItem &last = merged.last();
        const int gap = current.startMs - (last.startMs + last.durationMs);
        const int limit = SubtitleHelper::isChinese(last.text) ? kMaxJoinedUnitsAfterCjk : kMaxJoinedUnitsLatin;
        if (SubtitleHelper::isChinese(current.text) || gap < -kMaxJoinGapMs || gap > kMaxJoinGapMs
            || last.text.size() + current.text.size() >= limit) {
            merged.append(current);
            continue;
        }
        last.text += QLatin1Char(' ') + current.text;
        last.durationMs += gap + current.durationMs;
    }
    return merged;
}
} // namespace

QList<TimedLine> SubtitleHelper::analysisTencentVoiceToTextLine(const QString &line)
{
    const QString trimmed = line.trimmed();
    const int close = trimmed.indexOf(QLatin1Char(']'));
    if (!trimmed.startsWith(QLatin1Char('[')) || close < 0)
        return {};
    const QStringList times = trimmed.mid(1, close - 1).split(QLatin1Char(','));
    if (times.size() < 2)
        return {};
    return {TimedLine{trimmed.mid(close + 1).trimmed(), times.at(0).trimmed(), times.at(1).trimmed()}};
}

QList<SubtitleItem> SubtitleHelper::analysisTencentVoiceToTextResult(const QString &text, const QString &resultDetail)
{
    QList<TimedLine> sentences;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines)
        sentences += analysisTencentVoiceToTextLine(line);

    const QList<QJsonArray> words = wordLists(resultDetail);
    QList<SubtitleItem> items;
    for (int k = 0; k < sentences.size(); ++k) {
        const TimedLine &sentence = sentences.at(k);
        const int start = toTimeMs(sentence.start);
        if (k >= words.size()) {
            // No word times: the sentence is one line, as the service timed it.
            items.append({start, toTimeMs(sentence.end) - start, sentence.text});
            continue;
        }
        appendWordTimedLines(sentence.text, start, words.at(k), items);
    }
    return mergeTouchingLines(items);
}

QList<SubtitleItem> SubtitleHelper::analysisLocalSubtitleFile(const QString &path)
{
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
    const QJsonObject result = JsonHelper::toObject(getGuestText(bytes));
    if (result.isEmpty())
        return {};
    if (result.value(QStringLiteral("type")).toString() != kTencentType) {
        qWarning().noquote() << "SubtitleHelper::analysisLocalSubtitleFile skip: 未知传入类型" << path;
        return {};
    }
    return analysisTencentVoiceToTextResult(result.value(QStringLiteral("text")).toString(),
                                            result.value(QStringLiteral("resultDetail")).toString());
}
