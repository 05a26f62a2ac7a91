#pragma once
// The clock of scheduled recording. The dialog reads the current time only
// here, and its waits longer than two seconds take their lengths from here,
// so tests can move the clock and shorten the waits and a schedule of minutes
// runs in seconds. By default it is the system clock and the specified
// lengths.
//
// GUI thread only.

#include <QDateTime>
#include <QtGlobal>

class ScheduleClock
{
public:
    // Local date and time.
    static QDateTime now();
    static qint64 currentMSecsSinceEpoch();

    // How long a refused length or end time shows its error: 3000 ms.
    static int errorTipMs();

    // Test seam. setNow freezes the clock at `moment` (it then moves only by
    // advance); useSystemClock undoes it. setErrorTipMs(0) restores the
    // default length.
    static void setNow(const QDateTime &moment);
    static void advance(qint64 msecs);
    static void useSystemClock();
    static void setErrorTipMs(int msecs);

private:
    static bool s_frozen;
    static QDateTime s_now;
    static int s_errorTipMs;
};
