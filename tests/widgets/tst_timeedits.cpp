// The time and date-time editors: parsing and carrying, the key filter,
// field selection with stepping, and the end of editing.

#include "testmain.h"

#include "widgets/datetimeedit.h"
#include "widgets/timeedit.h"

#include <QDate>
#include <QDateTime>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTime>
#include <QVBoxLayout>

namespace {
// A left-button release at the editor's current cursor, as after a click.
void releaseAtCursor(QLineEdit *editor)
{
    const QPointF local = QRectF(editor->rect()).center();
    QMouseEvent release(QEvent::MouseButtonRelease, local, editor->mapToGlobal(local), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(editor, &release);
}

QDateTime local(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}
} // namespace

class TstTimeEdits : public QObject
{
    Q_OBJECT

private slots:
    void timeParse_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The previous value is 05:06:07; unparsable texts bring it back.
        QTest::newRow("short fields padded") << "1:2:3" << "01:02:03";
        QTest::newRow("seconds and minutes carry") << "00:90:90" << "01:31:30";
        QTest::newRow("hours over a day clip") << "25:00:00" << "23:59:59";
        QTest::newRow("carry reaching 24 hours clips") << "23:59:60" << "23:59:59";
        QTest::newRow("empty fields are zero") << "::" << "00:00:00";
        QTest::newRow("non-digit field is zero") << "ab:1:2" << "00:01:02";
        QTest::newRow("one colon keeps the old value") << "12:34" << "05:06:07";
        QTest::newRow("no colon keeps the old value") << "123456" << "05:06:07";
        QTest::newRow("empty text keeps the old value") << "" << "05:06:07";
    }
    void timeParse()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TimeEdit edit(nullptr);
        edit.set_time(QTime(5, 6, 7));
        edit.setText(typed);
        edit.on_edited();
        QCOMPARE(edit.text(), shown);
        QCOMPARE(edit.get_time().toTime().toString(QStringLiteral("hh:mm:ss")), shown);
    }

    void dateTimeParse_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDateTime>("expected");
        const int y = QDate::currentDate().year();
        const QString Y = QString::number(y);
        QTest::newRow("canonical") << Y + "-03-04 05:06:07" << local(y, 3, 4, 5, 6, 7);
        QTest::newRow("short fields") << Y + "-3-4 5:6:7" << local(y, 3, 4, 5, 6, 7);
        QTest::newRow("past year raised") << QString::number(y - 3) + "-06-15 08:09:10" << local(y, 6, 15, 8, 9, 10);
        QTest::newRow("month 13") << Y + "-13-01 00:00:00" << local(y + 1, 1, 1, 0, 0, 0);
        QTest::newRow("month 24") << Y + "-24-05 00:00:00" << local(y + 1, 12, 5, 0, 0, 0);
        QTest::newRow("month 0 is January") << Y + "-00-10 00:00:00" << local(y, 1, 10, 0, 0, 0);
        QTest::newRow("day 31 of a 30-day month") << Y + "-04-31 10:00:00" << local(y, 5, 1, 10, 0, 0);
        QTest::newRow("day 0") << Y + "-02-00 00:00:00" << local(y, 2, 1, 0, 0, 0);
        QTest::newRow("empty day") << Y + "-02- 00:00:00" << local(y, 2, 1, 0, 0, 0);
        QTest::newRow("hour 25") << Y + "-01-01 25:00:00" << local(y, 1, 2, 1, 0, 0);
        QTest::newRow("seconds carry into the next day") << Y + "-01-01 23:59:60" << local(y, 1, 2, 0, 0, 0);
        QTest::newRow("empty year is the current year") << "-07-08 09:10:11" << local(y, 7, 8, 9, 10, 11);
        QTest::newRow("no time keeps the old value") << Y + "-01-01" << local(y, 9, 9, 9, 9, 9);
        QTest::newRow("no date separators keeps the old value") << "20250101 00:00:00" << local(y, 9, 9, 9, 9, 9);
    }
    void dateTimeParse()
    {
        QFETCH(QString, typed);
        QFETCH(QDateTime, expected);
        DateTimeEdit edit(nullptr);
        edit.set_time(local(QDate::currentDate().year(), 9, 9, 9, 9, 9));
        edit.setText(typed);
        edit.on_edited1();
        QCOMPARE(edit.get_time().toDateTime(), expected);
        QCOMPARE(edit.text(), expected.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    }

    void initialValues()
    {
        TimeEdit time(nullptr);
        QCOMPARE(time.text(), QStringLiteral("00:00:00"));
        QCOMPARE(time.maxLength(), 8);
        DateTimeEdit dateTime(nullptr);
        QCOMPARE(dateTime.get_time().toDateTime(), local(QDate::currentDate().year(), 1, 1, 0, 0, 0));
        QCOMPARE(dateTime.maxLength(), 19);

        // reset_time restores the value but leaves the text for the next refresh.
        time.set_time(QTime(1, 2, 3));
        time.reset_time();
        QCOMPARE(time.get_time().toTime(), QTime(0, 0, 0));
        QCOMPARE(time.text(), QStringLiteral("01:02:03"));
    }

    void digitStrings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("digits");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("07") << "07" << true;
        QTest::newRow("7a") << "7a" << false;
        QTest::newRow("space") << " 7" << false;
        QTest::newRow("minus") << "-7" << false;
        QTest::newRow("arabic-indic digit") << QString(QChar(0x0663)) << false;
    }
    void digitStrings()
    {
        QFETCH(QString, text);
        QFETCH(bool, digits);
        QCOMPARE(TimeEdit::isDigitStr(text), digits);
        QCOMPARE(isDigitStr(text), digits);
    }

    void keyFilter_data()
    {
        QTest::addColumn<bool>("dateTime");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        const QString t = QStringLiteral("12:34:56");
        const QString d = QStringLiteral("2030-01-02 03:04:05");
        QTest::newRow("letter ignored") << false << t << 0 << 2 << int(Qt::Key_A) << "a" << t;
        QTest::newRow("space ignored") << false << t << 0 << 2 << int(Qt::Key_Space) << " " << t;
        QTest::newRow("digit replaces selection") << false << t << 0 << 2 << int(Qt::Key_7) << "7" << "7:34:56";
        QTest::newRow("backspace after a colon") << false << t << 3 << 0 << int(Qt::Key_Backspace) << "" << t;
        QTest::newRow("backspace at the start") << false << t << 0 << 0 << int(Qt::Key_Backspace) << "" << t;
        QTest::newRow("backspace inside a field") << false << t << 2 << 0 << int(Qt::Key_Backspace) << "" << "1:34:56";
        QTest::newRow("backspace over a selected colon") << false << t << 1 << 3 << int(Qt::Key_Backspace) << "" << t;
        QTest::newRow("delete before a colon") << false << t << 2 << 0 << int(Qt::Key_Delete) << "" << t;
        QTest::newRow("delete at the end") << false << t << 8 << 0 << int(Qt::Key_Delete) << "" << t;
        QTest::newRow("delete inside a field") << false << t << 0 << 0 << int(Qt::Key_Delete) << "" << "2:34:56";
        QTest::newRow("date: backspace after a dash") << true << d << 5 << 0 << int(Qt::Key_Backspace) << "" << d;
        QTest::newRow("date: backspace after the space") << true << d << 11 << 0 << int(Qt::Key_Backspace) << "" << d;
        QTest::newRow("date: delete before the space") << true << d << 10 << 0 << int(Qt::Key_Delete) << "" << d;
        QTest::newRow("date: delete before a dash") << true << d << 4 << 0 << int(Qt::Key_Delete) << "" << d;
        QTest::newRow("date: backspace in the year") << true << d << 4 << 0 << int(Qt::Key_Backspace) << ""
                                                     << "203-01-02 03:04:05";
        // Only a colon in the selection blocks Backspace, in both editors.
        QTest::newRow("date: backspace over a selected dash") << true << d << 3 << 3 << int(Qt::Key_Backspace) << ""
                                                              << "2031-02 03:04:05";
    }
    void keyFilter()
    {
        QFETCH(bool, dateTime);
        QFETCH(QString, start);
        QFETCH(int, cursor);
        QFETCH(int, selectionLength);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, result);
        std::unique_ptr<QLineEdit> edit;
        if (dateTime)
            edit.reset(new DateTimeEdit(nullptr));
        else
            edit.reset(new TimeEdit(nullptr));
        edit->setText(start);
        if (selectionLength)
            edit->setSelection(cursor, selectionLength);
        else
            edit->setCursorPosition(cursor);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(edit.get(), &press);
        QCOMPARE(edit->text(), result);
    }

    void shiftAndControlPass()
    {
        TimeEdit edit(nullptr);
        edit.setText(QStringLiteral("12:34:56"));
        edit.setCursorPosition(0);
        QKeyEvent shiftEnd(QEvent::KeyPress, Qt::Key_End, Qt::ShiftModifier);
        QApplication::sendEvent(&edit, &shiftEnd);
        QCOMPARE(edit.selectedText(), QStringLiteral("12:34:56"));
    }

    void timeFieldSteps_data()
    {
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("afterUp");
        QTest::newRow("hours") << 1 << "10" << "11:20:30";
        QTest::newRow("hours, end of field") << 2 << "10" << "11:20:30";
        QTest::newRow("minutes") << 4 << "20" << "10:21:30";
        QTest::newRow("seconds") << 8 << "30" << "10:20:31";
    }
    void timeFieldSteps()
    {
        QFETCH(int, cursor);
        QFETCH(QString, selected);
        QFETCH(QString, afterUp);
        TimeEdit edit(nullptr);
        edit.set_time(QTime(10, 20, 30));
        edit.setCursorPosition(cursor);
        releaseAtCursor(&edit);
        QCOMPARE(edit.selectedText(), selected);
        edit.on_up();
        QCOMPARE(edit.text(), afterUp);
        edit.on_down();
        edit.on_down();
        QCOMPARE(edit.get_time().toTime().secsTo(QTime(10, 20, 30)),
                 QTime(10, 20, 30).secsTo(QTime::fromString(afterUp, QStringLiteral("hh:mm:ss"))));
    }

    void dateFieldSteps_data()
    {
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QDateTime>("afterUp");
        QTest::addColumn<QDateTime>("afterDown");
        // 31 January: one month on or back clips the day.
        const QDateTime start = local(2032, 1, 31, 22, 30, 40);
        QTest::newRow("year") << 4 << "2032" << local(2033, 1, 31, 22, 30, 40) << local(2031, 1, 31, 22, 30, 40);
        QTest::newRow("month") << 6 << "01" << local(2032, 2, 29, 22, 30, 40) << local(2031, 12, 31, 22, 30, 40);
        QTest::newRow("day") << 9 << "31" << local(2032, 2, 1, 22, 30, 40) << local(2032, 1, 30, 22, 30, 40);
        QTest::newRow("hours") << 12 << "22" << local(2032, 1, 31, 23, 30, 40) << local(2032, 1, 31, 21, 30, 40);
        QTest::newRow("minutes") << 15 << "30" << local(2032, 1, 31, 22, 31, 40) << local(2032, 1, 31, 22, 29, 40);
        QTest::newRow("seconds") << 19 << "40" << local(2032, 1, 31, 22, 30, 41) << local(2032, 1, 31, 22, 30, 39);
    }
    void dateFieldSteps()
    {
        QFETCH(int, cursor);
        QFETCH(QString, selected);
        QFETCH(QDateTime, afterUp);
        QFETCH(QDateTime, afterDown);
        const QDateTime start = local(2032, 1, 31, 22, 30, 40);
        DateTimeEdit edit(nullptr);
        edit.set_time(start);
        edit.setCursorPosition(cursor);
        releaseAtCursor(&edit);
        QCOMPARE(edit.selectedText(), selected);
        edit.on_up1();
        QCOMPARE(edit.get_time().toDateTime(), afterUp);
        edit.set_time(start);
        edit.on_down1();
        QCOMPARE(edit.get_time().toDateTime(), afterDown);
    }

    void selectionRules()
    {
        TimeEdit edit(nullptr);
        edit.set_time(QTime(10, 20, 30));
        // A drag over more than one field selects everything, the step stays.
        edit.setSelection(1, 4);
        releaseAtCursor(&edit);
        QCOMPARE(edit.selectedText(), edit.text());
        edit.on_up();
        QCOMPARE(edit.text(), QStringLiteral("10:20:31"));
        // Two selected characters are left alone.
        edit.setSelection(4, 2);
        releaseAtCursor(&edit);
        QCOMPARE(edit.selectedText(), QStringLiteral("0:"));
        // An incomplete text selects nothing.
        edit.setText(QStringLiteral("1:20:30"));
        edit.setCursorPosition(1);
        releaseAtCursor(&edit);
        QVERIFY(edit.selectedText().isEmpty());
    }

    void wrapAndUnbounded()
    {
        TimeEdit time(nullptr);
        time.on_down();
        QCOMPARE(time.text(), QStringLiteral("23:59:59"));
        time.on_up();
        QCOMPARE(time.text(), QStringLiteral("00:00:00"));

        // No lower bound when stepping: the year can go below the current one.
        DateTimeEdit dateTime(nullptr);
        const int y = QDate::currentDate().year();
        dateTime.setCursorPosition(2);
        releaseAtCursor(&dateTime);
        dateTime.on_down1();
        QCOMPARE(dateTime.get_time().toDateTime().date().year(), y - 1);
    }

    void returnEndsEditing()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *time = new TimeEdit(&window);
        auto *dateTime = new DateTimeEdit(&window);
        layout->addWidget(time);
        layout->addWidget(dateTime);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, 10000));

        QSignalSpy timeFinished(time, &TimeEdit::edit_finished_signal);
        QVariant seen;
        connect(time, &TimeEdit::edit_finished_signal, this, [&] { seen = time->get_time(); });
        time->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(time->hasFocus(), 10000);
        time->setText(QStringLiteral("0:90:0"));
        QTest::keyClick(time, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!time->hasFocus(), 10000);
        QCOMPARE(timeFinished.count(), 1);
        QCOMPARE(time->text(), QStringLiteral("01:30:00"));
        // Receivers of the signal already read the parsed value.
        QCOMPARE(seen.toTime(), QTime(1, 30, 0));

        QSignalSpy dateFinished(dateTime, &DateTimeEdit::edit_finished_signal1);
        QVariant seenDate;
        connect(dateTime, &DateTimeEdit::edit_finished_signal1, this, [&] { seenDate = dateTime->get_time(); });
        dateTime->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(dateTime->hasFocus(), 10000);
        const int y = QDate::currentDate().year();
        dateTime->setText(QString::number(y) + QStringLiteral("-13-1 0:0:0"));
        QTest::keyClick(dateTime, Qt::Key_Enter);
        QTRY_VERIFY_WITH_TIMEOUT(!dateTime->hasFocus(), 10000);
        QCOMPARE(dateFinished.count(), 1);
        QCOMPARE(seenDate.toDateTime(), local(y + 1, 1, 1, 0, 0, 0));
        QCOMPARE(dateTime->text(), local(y + 1, 1, 1, 0, 0, 0).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    }
};

CAPDECK_TEST_MAIN(TstTimeEdits)
#include "tst_timeedits.moc"
