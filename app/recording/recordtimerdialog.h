#pragma once
// The scheduled-recording dialog: start a recording at a time of day, stop it
// after a length or at a date and time, then optionally quit. It never starts
// or stops a recording itself: it emits start_record_signal and
// stop_record_signal for the main window, which calls start_record_slot 1000
// ms after each recording start, and it follows pauses through GlobalSignal.
// The elapsed time of a running recording comes from its parent when that
// implements RecordTimerHost. Created once, hidden rather than closed; its
// two one-second timers run while it is hidden.
//
// All times come from ScheduleClock. GUI thread only.

#include "widgets/korframetitlebar.h"

#include <QDateTime>
#include <QTime>

#include <memory>

class QButtonGroup;
class QTimer;
namespace Ui {
class RecordTime;
}

class RecordTimerDialog : public KORFrameTitleBar
{
    Q_OBJECT
public:
    explicit RecordTimerDialog(QWidget *parent = nullptr);
    ~RecordTimerDialog() override;

    // Arms the stop of a length schedule from now; see the class comment.
    void start_record_slot();
    // Emits active_changed_signal with the current active state.
    void send_active();

signals:
    void start_record_signal();
    // `index` is the after-recording action: 0 nothing, 1 quit.
    void stop_record_signal(int index);
    void active_changed_signal(bool active);

public slots:
    void on_ok();
    void update_start_rect();
    void update_stop_rect();
    // True when the start time is at least 120 s ahead.
    bool on_start_time_finish();
    // True when the end time was refused.
    bool on_stop_time_finish();
    // True when the length was refused.
    bool on_time_length_finish();
    void on_start_timer();
    void on_stop_timer();
    void update_size();
    void on_record_pause(bool paused);
    void _close() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool isActive() const;
    void showErrorTip(QWidget *tip, const QString &message);
    void applyStyles();

    std::unique_ptr<Ui::RecordTime> m_ui;
    // Armed start time of day; invalid when no start is armed.
    QTime m_startTime;
    // Moment of the stop; null when none is armed.
    QDateTime m_endTime;
    // Armed length; invalid when none is armed.
    QTime m_recordLength;
    QTimer *m_startTimer = nullptr;
    QTimer *m_stopTimer = nullptr;
    // When the current pause began (ms since the epoch); 0 when not paused.
    qint64 m_pauseMark = 0;
    QButtonGroup *m_modeGroup = nullptr;
};
