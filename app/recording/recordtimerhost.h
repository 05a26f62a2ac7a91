#pragma once
// What the scheduled-recording dialog asks of the window that owns it (its
// Qt parent, the main recording window): how long the running recording has
// run. Everything else between them goes through the dialog's signals and
// GlobalSignal, so the dialog works without that window.
class RecordTimerHost
{
public:
    virtual ~RecordTimerHost() = default;
    // Seconds the current recording has run.
    virtual int get_record_time() = 0;
};
