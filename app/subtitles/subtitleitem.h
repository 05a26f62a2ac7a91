#pragma once

#include <QMetaType>
#include <QString>

// One timed subtitle line, kept by value in lists in the order it was made.
// Nothing sorts or checks the list: an item may overlap another, carry an
// empty text, or start at -1 (the speech converter makes such items), and
// every consumer copes with that.
struct SubtitleItem
{
    int startMs = 0;    // from the beginning of the media
    int durationMs = 0; // the line ends at startMs + durationMs
    QString text;       // may hold "\n" between rows; may be empty

    bool operator==(const SubtitleItem &other) const
    {
        return startMs == other.startMs && durationMs == other.durationMs && text == other.text;
    }
    bool operator!=(const SubtitleItem &other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(SubtitleItem)
