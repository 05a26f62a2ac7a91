#include "recording/scheduleclock.h"

namespace {
constexpr int kDefaultErrorTipMs = 3000;
}

bool ScheduleClock::s_frozen = false;
QDateTime ScheduleClock::s_now;
int ScheduleClock::s_errorTipMs = kDefaultErrorTipMs;

QDateTime ScheduleClock::now()
{
    return s_frozen ? s_now : QDateTime::currentDateTime();
}

qint64 ScheduleClock::currentMSecsSinceEpoch()
{
    return now().toMSecsSinceEpoch();
}

int ScheduleClock::errorTipMs()
{
    return s_errorTipMs;
}

void ScheduleClock::setNow(const QDateTime &moment)
{
    s_frozen = true;
    s_now = moment.toLocalTime();
}

void ScheduleClock::advance(qint64 msecs)
{
    if (!s_frozen)
        setNow(QDateTime::currentDateTime());
    s_now = s_now.addMSecs(msecs);
}

void ScheduleClock::useSystemClock()
{
    s_frozen = false;
    s_now = QDateTime();
}

void ScheduleClock::setErrorTipMs(int msecs)
{
    s_errorTipMs = msecs > 0 ? msecs : kDefaultErrorTipMs;
}
