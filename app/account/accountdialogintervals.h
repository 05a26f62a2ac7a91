#pragma once
// The intervals of the account change dialogs, read through the one seam so
// that a test can run a whole resend countdown.

#include "services/environmentseam.h"

namespace AccountDialogIntervals {

// How long an error stays on a dialog's error line after the last one.
inline int errorShowMs()
{
    return EnvironmentSeam::interval("CAPDECK_ACCOUNT_ERROR_MS", 3000);
}

// One second of the send-code button's resend countdown.
inline int countdownTickMs()
{
    return EnvironmentSeam::interval("CAPDECK_CODE_COUNTDOWN_TICK_MS", 1000);
}

} // namespace AccountDialogIntervals
