#pragma once
// The first step of every process: the process-wide language default.

#include <QTime>

class ISetup
{
public:
    // Sets LanguageType::DEAFAULT_LANGUAGE to Chinese, the language of the
    // program's source texts.
    void setup();
};

// Milliseconds since midnight of a time of day.
qint64 QTimeToMilliSecond(const QTime &time);
