#pragma once
// What the subtitle tests share: items written as text, so that a failed
// comparison shows both lists whole, and fixture files in the entry's folder.

#include "subtitles/subtitleitem.h"

#include "testfiles.h"
#include "testpaths.h"

#include <QList>
#include <QStringList>

namespace SubtitleCases {
using Items = QList<SubtitleItem>;

// "(start, duration, text)" per item, "; " between; "\n" shown as "\\n".
inline QString describe(const Items &items)
{
    QStringList parts;
    for (const SubtitleItem &item : items)
        parts << QStringLiteral("(%1, %2, %3)")
                     .arg(item.startMs)
                     .arg(item.durationMs)
                     .arg(QString(item.text).replace(QLatin1Char('\n'), QStringLiteral("\\n")));
    return parts.join(QStringLiteral("; "));
}

// Writes `bytes` to `name` in this entry's folder and answers its path.
inline QString fixture(const QString &name, const QByteArray &bytes)
{
    const QString path = CapdeckTest::testDir() + QLatin1Char('/') + name;
    return CapdeckTest::writeBytes(path, bytes) ? path : QString();
}
} // namespace SubtitleCases

#define COMPARE_ITEMS(actual, expected)                                                            \
    QCOMPARE(SubtitleCases::describe(actual), SubtitleCases::describe(expected))
