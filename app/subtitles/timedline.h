#pragma once

#include <QString>

// One parsed line of a timed text (a sentence of the speech result, an ASS
// dialogue line): its text and its two clock texts, still unconverted.
struct TimedLine
{
    QString text;
    QString start;
    QString end;
};
