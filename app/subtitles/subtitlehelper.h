#pragma once

#include "subtitles/subtitleitem.h"
#include "subtitles/timedline.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The subtitle operations: the SRT writer and the small text and time
// helpers, the speech result converter, and the subtitle file readers.
//
// Holds no state and shows nothing: a caller makes one on the stack, calls
// it and drops it (every operation is also callable without an object).
// Nothing here fails: bad input gives empty results, 0 or fewer items.
//
// Split by concern:
//   subtitlehelper.cpp          writer, CJK tests, display length, times, frames
//   subtitlehelper_speech.cpp   speech result to subtitle lines, stored result files
//   subtitlehelper_readers.cpp  decoding, lines, dispatch by suffix, LRC/ASS/SRT readers
class SubtitleHelper
{
public:
    SubtitleHelper() = default;

    // --- writer and helpers ---
    // SRT text when `format` is exactly "srt", else one text row per item.
    static QString convertToSubtitleText(QList<SubtitleItem> items, const QString &format);
    // End of the last item in list order (not the latest end of all).
    static int getSubTitleLength(const QList<SubtitleItem> &items);
    // A CJK ideograph is a UTF-16 unit in U+4E00..U+9FA5; nothing else counts.
    static bool hasChinese(const QString &text);
    static bool isChinese(const QString &text);
    static bool isMix(const QString &text);
    // 3 per CJK ideograph, 1 per other UTF-16 unit.
    static int getDisplayLength(const QString &text);
    // Milliseconds from a clock text such as 0:02.380 or 00:01:02.5; 0 unless
    // it holds both "." and ":".
    static int toTimeMs(const QString &text);
    static int toFrames(int ms, double fps);

    // --- speech result ---
    static QList<SubtitleItem> analysisTencentVoiceToTextResult(const QString &text, const QString &resultDetail);
    static QList<TimedLine> analysisTencentVoiceToTextLine(const QString &line);
    static QList<SubtitleItem> analysisLocalSubtitleFile(const QString &path);

    // --- file readers ---
    static QString getGuestText(const QByteArray &bytes);
    static QList<QString> readAllLines(const QString &path);
    static QList<SubtitleItem> analysisFile(const QString &path);
    static QList<SubtitleItem> analysisLrcFile(const QString &path);
    // (time stamp, text) pairs of one lyrics line.
    static QList<QPair<QString, QString>> analysisLrcLine(const QString &line);
    static QList<SubtitleItem> analysisAssFile(const QString &path);
    static QList<TimedLine> analysisAssine(const QString &line);
    static QList<SubtitleItem> analysisSrtFile(const QString &path);
};
