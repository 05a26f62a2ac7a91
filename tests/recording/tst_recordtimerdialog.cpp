// Scheduled recording: the start check and countdown, lengths armed at a
// recording start or while one runs, end times, pauses that delay the stop,
// the after-action read when the stop fires, refusals and closing. The
// schedule clock is frozen and moved by the tests, so minutes pass at once;
// the dialog's one-second timers still tick in real time.

#include "testmain.h"

#include "core/globalsignal.h"
#include "core/settingsmodel.h"
#include "recording/recordtimerdialog.h"
#include "recording/recordtimerhost.h"
#include "recording/scheduleclock.h"
#include "widgets/datetimeedit.h"
#include "widgets/timeedit.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>

namespace {
// The main window as the dialog sees it.
class FakeHost : public QWidget, public RecordTimerHost
{
public:
    int recordedSeconds = 0;
    int get_record_time() override { return recordedSeconds; }
};

// Longer than one tick of the dialog's timers, with room for a loaded machine.
constexpr int kTickWaitMs = 5000;
} // namespace

class TstRecordTimerDialog : public QObject
{
    Q_OBJECT

    QDateTime m_base;
    std::unique_ptr<FakeHost> m_host;
    RecordTimerDialog *m_dialog = nullptr;

    template<typename T>
    T *child(const char *name)
    {
        T *found = m_dialog->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    QPushButton *startSwitch() { return child<QPushButton>("start_switch_btn"); }
    QPushButton *stopSwitch() { return child<QPushButton>("stop_switch_btn"); }
    TimeEdit *startEdit() { return child<TimeEdit>("start_time_le"); }
    TimeEdit *lengthEdit() { return child<TimeEdit>("time_length_le"); }
    DateTimeEdit *endEdit() { return child<DateTimeEdit>("stop_time_le"); }
    QLabel *startTip() { return child<QLabel>("residue_time_tip"); }
    QComboBox *actions() { return child<QComboBox>("finished_cb"); }

    void showDialog()
    {
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog, 10000));
    }
    // Arms a length schedule as the user does: stop switch, length, OK.
    void confirmLength(const QTime &length)
    {
        showDialog();
        stopSwitch()->click();
        lengthEdit()->set_time(length);
        QVERIFY(!m_dialog->on_time_length_finish());
        m_dialog->on_ok();
        QVERIFY(m_dialog->isHidden());
    }
    void confirmEndTime(const QDateTime &end)
    {
        showDialog();
        stopSwitch()->click();
        child<QRadioButton>("stop_time_rb")->click();
        endEdit()->set_time(end);
        QVERIFY(!m_dialog->on_stop_time_finish());
        m_dialog->on_ok();
        QVERIFY(m_dialog->isHidden());
    }
    // Moves the clock and gives the timers more than one tick to react.
    void advanceAndTick(int secs)
    {
        ScheduleClock::advance(qint64(secs) * 1000);
        QTest::qWait(1300);
    }

private slots:
    void init()
    {
        // Mid-morning, far from midnight, with whole seconds.
        m_base = QDateTime(QDate::currentDate(), QTime(10, 0, 0), Qt::LocalTime);
        ScheduleClock::setNow(m_base);
        ScheduleClock::setErrorTipMs(600);
        GlobalSignal::g->setRecording(false);
        SettingsModel::Obj()->setValue(QString(), QStringLiteral("recorded_option"), 0);
        m_host = std::make_unique<FakeHost>();
        m_dialog = new RecordTimerDialog(m_host.get());
    }
    void cleanup()
    {
        m_host.reset(); // deletes the dialog
        m_dialog = nullptr;
        ScheduleClock::useSystemClock();
        ScheduleClock::setErrorTipMs(0);
        GlobalSignal::g->setRecording(false);
    }

    void sectionHeights_data()
    {
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<int>("height");
        QTest::newRow("neither") << false << false << 229;
        QTest::newRow("start only") << true << false << 271;
        QTest::newRow("stop only") << false << true << 346;
        QTest::newRow("both") << true << true << 388;
    }
    void sectionHeights()
    {
        QFETCH(bool, start);
        QFETCH(bool, stop);
        QFETCH(int, height);
        showDialog();
        if (start)
            startSwitch()->click();
        if (stop)
            stopSwitch()->click();
        QCOMPARE(m_dialog->height(), height);
        QCOMPARE(m_dialog->minimumHeight(), m_dialog->maximumHeight());
        QCOMPARE(startEdit()->isVisibleTo(m_dialog), start);
        QCOMPARE(lengthEdit()->isVisibleTo(m_dialog), stop);
    }

    void startCheck_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QTime>("start");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("tip");
        const QString refused = QStringLiteral("开始时间需在当前系统时间2分钟后，请重新设置");
        QTest::newRow("119 s ahead") << QTime(10, 0) << QTime(10, 1, 59) << false << refused;
        QTest::newRow("120 s ahead") << QTime(10, 0) << QTime(10, 2, 0) << true << "00:02:00 后开始录制";
        QTest::newRow("earlier today") << QTime(10, 0) << QTime(9, 0) << false << refused;
        QTest::newRow("after midnight") << QTime(23, 59) << QTime(0, 5) << false << refused;
        QTest::newRow("hours ahead") << QTime(10, 0) << QTime(13, 4, 5) << true << "03:04:05 后开始录制";
    }
    void startCheck()
    {
        QFETCH(QTime, now);
        QFETCH(QTime, start);
        QFETCH(bool, accepted);
        QFETCH(QString, tip);
        ScheduleClock::setNow(QDateTime(QDate::currentDate(), now, Qt::LocalTime));
        showDialog();
        startSwitch()->click();
        startEdit()->set_time(start);
        QCOMPARE(m_dialog->on_start_time_finish(), accepted);
        QCOMPARE(startTip()->text(), tip);
        QVERIFY(startTip()->isVisible());

        // A refused start keeps the dialog open and arms nothing.
        QSignalSpy active(m_dialog, &RecordTimerDialog::active_changed_signal);
        m_dialog->on_ok();
        QCOMPARE(m_dialog->isVisible(), !accepted);
        QCOMPARE(active.count(), accepted ? 1 : 0);
        if (accepted)
            QCOMPARE(active.last().at(0).toBool(), true);
    }

    void startRowDefaultsToTenMinutes()
    {
        showDialog();
        startSwitch()->click();
        QCOMPARE(startEdit()->get_time().toTime(), QTime(10, 10, 0));
        QCOMPARE(startTip()->text(), QStringLiteral("00:10:00 后开始录制"));
    }

    void scheduledStartFires()
    {
        showDialog();
        startSwitch()->click();
        startEdit()->set_time(QTime(10, 2, 0));
        QSignalSpy started(m_dialog, &RecordTimerDialog::start_record_signal);
        QSignalSpy active(m_dialog, &RecordTimerDialog::active_changed_signal);
        m_dialog->on_ok();
        QVERIFY(m_dialog->isHidden());
        QCOMPARE(active.takeLast().at(0).toBool(), true);
        QVERIFY(!startEdit()->isEnabled());

        // The countdown runs while the dialog is hidden.
        advanceAndTick(119);
        QCOMPARE(started.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(startTip()->text(), QStringLiteral("00:00:01 后开始录制"), kTickWaitMs);

        ScheduleClock::advance(1000);
        QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, kTickWaitMs);
        QVERIFY(!startSwitch()->isChecked());
        QVERIFY(startEdit()->isEnabled());
        QCOMPARE(active.last().at(0).toBool(), false);
        advanceAndTick(5);
        QCOMPARE(started.count(), 1);
    }

    void lengthCheck_data()
    {
        QTest::addColumn<QTime>("length");
        QTest::addColumn<bool>("refused");
        QTest::newRow("9 s") << QTime(0, 0, 9) << true;
        QTest::newRow("zero") << QTime(0, 0, 0) << true;
        QTest::newRow("invalid") << QTime() << true;
        QTest::newRow("10 s") << QTime(0, 0, 10) << false;
    }
    void lengthCheck()
    {
        QFETCH(QTime, length);
        QFETCH(bool, refused);
        showDialog();
        stopSwitch()->click();
        QCOMPARE(lengthEdit()->get_time().toTime(), QTime(0, 10, 0));
        lengthEdit()->set_time(length);
        QCOMPARE(m_dialog->on_time_length_finish(), refused);
        auto *tip = child<QLabel>("time_length_tip");
        QCOMPARE(tip->isVisible(), refused);
        if (!refused) {
            QCOMPARE(lengthEdit()->get_time().toTime(), length);
            return;
        }
        QCOMPARE(tip->text(), QStringLiteral("录制时长不可小于10秒"));
        QCOMPARE(lengthEdit()->get_time().toTime(), QTime(0, 10, 0));
        // OK does nothing while the error shows; it goes after its time.
        m_dialog->on_ok();
        QVERIFY(m_dialog->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!tip->isVisible(), kTickWaitMs);
        m_dialog->on_ok();
        QVERIFY(m_dialog->isHidden());
    }

    void endTimeCheck()
    {
        showDialog();
        stopSwitch()->click();
        child<QRadioButton>("stop_time_rb")->click();
        QCOMPARE(endEdit()->get_time().toDateTime(), m_base.addSecs(3600));
        QVERIFY(endEdit()->isEnabled());
        QVERIFY(!lengthEdit()->isEnabled());

        endEdit()->set_time(m_base.addSecs(-10));
        QVERIFY(m_dialog->on_stop_time_finish());
        auto *tip = child<QLabel>("stop_time_tip");
        QVERIFY(tip->isVisible());
        QCOMPARE(tip->text(), QStringLiteral("结束时间不可在当前时间前，请重新设置"));
        QCOMPARE(endEdit()->get_time().toDateTime(), m_base.addSecs(3600));
        m_dialog->on_ok();
        QVERIFY(m_dialog->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!tip->isVisible(), kTickWaitMs);

        endEdit()->set_time(m_base.addSecs(1));
        QVERIFY(!m_dialog->on_stop_time_finish());
    }

    void lengthWaitsForRecordingStart()
    {
        QSignalSpy stopped(m_dialog, &RecordTimerDialog::stop_record_signal);
        QSignalSpy active(m_dialog, &RecordTimerDialog::active_changed_signal);
        confirmLength(QTime(0, 10, 0));
        QCOMPARE(active.last().at(0).toBool(), true);
        advanceAndTick(3600);
        QCOMPARE(stopped.count(), 0);

        // The main window's call after a recording started arms it from then.
        m_dialog->start_record_slot();
        advanceAndTick(300);
        // A further start before the stop arms it again from that start.
        m_dialog->start_record_slot();
        advanceAndTick(599);
        QCOMPARE(stopped.count(), 0);
        ScheduleClock::advance(1000);
        QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, kTickWaitMs);
        QCOMPARE(stopped.at(0).at(0).toInt(), 0);
        QVERIFY(!stopSwitch()->isChecked());
        QCOMPARE(active.last().at(0).toBool(), false);
        // Cleared: the next recording start arms nothing.
        m_dialog->start_record_slot();
        advanceAndTick(700);
        QCOMPARE(stopped.count(), 1);
    }

    void lengthWhileRecording_data()
    {
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<QTime>("length");
        QTest::addColumn<int>("stopAfter"); // -1: nothing armed for this recording
        QTest::newRow("8 min after 5") << 300 << QTime(0, 8, 0) << 180;
        QTest::newRow("exactly 120 s left") << 300 << QTime(0, 7, 0) << 120;
        QTest::newRow("60 s left") << 300 << QTime(0, 6, 0) << -1;
        QTest::newRow("already past") << 600 << QTime(0, 6, 0) << -1;
    }
    void lengthWhileRecording()
    {
        QFETCH(int, elapsed);
        QFETCH(QTime, length);
        QFETCH(int, stopAfter);
        GlobalSignal::g->setRecording(true);
        m_host->recordedSeconds = elapsed;
        QSignalSpy stopped(m_dialog, &RecordTimerDialog::stop_record_signal);
        confirmLength(length);
        if (stopAfter < 0) {
            advanceAndTick(3600);
            QCOMPARE(stopped.count(), 0);
            // The full length waits for the next recording start.
            m_dialog->start_record_slot();
            advanceAndTick(QTime(0, 0).secsTo(length) - 1);
            QCOMPARE(stopped.count(), 0);
            ScheduleClock::advance(1000);
        } else {
            advanceAndTick(stopAfter - 1);
            QCOMPARE(stopped.count(), 0);
            ScheduleClock::advance(1000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, kTickWaitMs);
    }

    void pauseDelaysStop()
    {
        QSignalSpy stopped(m_dialog, &RecordTimerDialog::stop_record_signal);
        confirmEndTime(m_base.addSecs(600));
        advanceAndTick(100);
        emit GlobalSignal::g->RecordPauseSignal(true);
        // Paused past the end time: the stop waits.
        advanceAndTick(530);
        QCOMPARE(stopped.count(), 0);
        // A second pause report does not move the mark.
        emit GlobalSignal::g->RecordPauseSignal(true);
        ScheduleClock::advance(-500 * 1000);
        QTest::qWait(1300);
        // Paused for 30 s in all: the stop comes 30 s late.
        emit GlobalSignal::g->RecordPauseSignal(false);
        advanceAndTick(499);
        QCOMPARE(stopped.count(), 0);
        ScheduleClock::advance(1000);
        QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, kTickWaitMs);
        QCOMPARE(ScheduleClock::now(), m_base.addSecs(630));
    }

    void stopWhilePausedEndsThePause()
    {
        QSignalSpy stopped(m_dialog, &RecordTimerDialog::stop_record_signal);
        confirmEndTime(m_base.addSecs(600));
        emit GlobalSignal::g->RecordPauseSignal(true);
        advanceAndTick(60);
        // The recording is stopped while paused and never resumed.
        emit GlobalSignal::g->RecordStopSignal();
        // The end time moved by the 60 s of the pause: 660 s after the start.
        advanceAndTick(599);
        QCOMPARE(stopped.count(), 0);
        ScheduleClock::advance(1000);
        QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, kTickWaitMs);
    }

    void actionReadWhenStopFires()
    {
        QSignalSpy stopped(m_dialog, &RecordTimerDialog::stop_record_signal);
        QCOMPARE(actions()->count(), 2);
        confirmEndTime(m_base.addSecs(60));
        QCOMPARE(SettingsModel::Obj()->settings()->value("recorded_option").toInt(), 0);
        actions()->setCurrentIndex(1);
        advanceAndTick(60);
        QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, kTickWaitMs);
        QCOMPARE(stopped.at(0).at(0).toInt(), 1);
    }

    void storedActionIsSelected()
    {
        showDialog();
        stopSwitch()->click();
        actions()->setCurrentIndex(1);
        m_dialog->on_ok();
        QCOMPARE(SettingsModel::Obj()->settings()->value("recorded_option").toInt(), 1);
        RecordTimerDialog second(nullptr);
        QCOMPARE(second.findChild<QComboBox *>("finished_cb")->currentIndex(), 1);

        // An index the list does not hold falls back to doing nothing.
        SettingsModel::Obj()->setValue(QString(), QStringLiteral("recorded_option"), 7);
        RecordTimerDialog third(nullptr);
        QCOMPARE(third.findChild<QComboBox *>("finished_cb")->currentIndex(), 0);
    }

    void stopFiresOnceThroughANestedLoop()
    {
        QSignalSpy stopped(m_dialog, &RecordTimerDialog::stop_record_signal);
        // The main window's stop waits in a local event loop.
        connect(m_dialog, &RecordTimerDialog::stop_record_signal, this, [] { QTest::qWait(2500); });
        confirmEndTime(m_base.addSecs(30));
        ScheduleClock::advance(31 * 1000);
        QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, kTickWaitMs);
        QTest::qWait(1500);
        QCOMPARE(stopped.count(), 1);
    }

    void armedStopLocksItsRows()
    {
        confirmEndTime(m_base.addSecs(900));
        showDialog();
        QVERIFY(stopSwitch()->isChecked());
        QVERIFY(child<QRadioButton>("stop_time_rb")->isChecked());
        QVERIFY(!child<QRadioButton>("record_length_rb")->isEnabled());
        QVERIFY(!endEdit()->isEnabled());
        QCOMPARE(endEdit()->get_time().toDateTime(), m_base.addSecs(900));
        // Switching the stop off cancels it at once.
        QSignalSpy active(m_dialog, &RecordTimerDialog::active_changed_signal);
        stopSwitch()->click();
        m_dialog->send_active();
        QCOMPARE(active.last().at(0).toBool(), false);
    }

    void closeDropsUnconfirmedSettings()
    {
        showDialog();
        startSwitch()->click();
        stopSwitch()->click();
        QSignalSpy active(m_dialog, &RecordTimerDialog::active_changed_signal);
        m_dialog->_close();
        QVERIFY(m_dialog->isHidden());
        QCOMPARE(active.last().at(0).toBool(), false);
        showDialog();
        QVERIFY(!startSwitch()->isChecked());
        QVERIFY(!stopSwitch()->isChecked());
        QVERIFY(!startEdit()->isVisibleTo(m_dialog));

        // An armed part survives closing.
        startSwitch()->click();
        startEdit()->set_time(QTime(11, 0));
        m_dialog->on_ok();
        showDialog();
        m_dialog->_close();
        QVERIFY(startSwitch()->isChecked());
        QCOMPARE(active.last().at(0).toBool(), true);
    }

    void escapeDoesNothing()
    {
        showDialog();
        QTest::keyClick(m_dialog, Qt::Key_Escape);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("定时录制"));
    }
};

CAPDECK_TEST_MAIN(TstRecordTimerDialog)
#include "tst_recordtimerdialog.moc"
