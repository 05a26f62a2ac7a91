#include "widgets/datetimeedit.h"

#include "widgets/timeeditsupport.h"

#include <QDate>
#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

bool isDigitStr(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

DateTimeEdit::DateTimeEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_value(initialValue())
    , m_step(1)
    , m_format(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
    , m_editPattern(QStringLiteral("[0-9]{0,4}-[0-9]{0,2}-[0-9]{0,2} [0-9]{0,2}:[0-9]{0,2}:[0-9]{0,2}"))
    , m_completePattern(QStringLiteral("[0-9]{4,}-[0-9]{2,}-[0-9]{2,} [0-9]{2,}:[0-9]{2,}:[0-9]{2,}"))
    , m_separators({QStringLiteral(":"), QStringLiteral("-"), QStringLiteral(" ")})
    , m_up(new QPushButton(this))
    , m_down(new QPushButton(this))
{
    setMaxLength(19);
    TimeEditSupport::buildStepButtons(this, QMargins(20, 2, 0, 5), m_up, m_down);
    update_text();

    connect(this, &QLineEdit::editingFinished, this, &DateTimeEdit::on_edited1);
    connect(m_up, &QPushButton::clicked, this, &DateTimeEdit::on_up1);
    connect(m_down, &QPushButton::clicked, this, &DateTimeEdit::on_down1);
}

QDateTime DateTimeEdit::initialValue()
{
    return QDateTime(QDate(QDate::currentDate().year(), 1, 1), QTime(0, 0, 0), Qt::LocalTime);
}

void DateTimeEdit::set_time(const QVariant &time)
{
    m_value = QVariant::fromValue(time.toDateTime().toLocalTime());
    update_text();
}

void DateTimeEdit::reset_time()
{
    m_value = QVariant::fromValue(initialValue());
}

void DateTimeEdit::update_text()
{
    const QString shown = m_value.toDateTime().toString(m_format);
    if (shown != text())
        setText(shown);
}

void DateTimeEdit::on_edited1()
{
    using TimeEditSupport::partAt;
    using TimeEditSupport::readField;
    if (!m_editPattern.match(text()).hasMatch()) {
        update_text();
        return;
    }
    const QStringList halves = text().split(QLatin1Char(' '));
    const QStringList date = partAt(halves, 0).split(QLatin1Char('-'));
    const QStringList time = partAt(halves, 1).split(QLatin1Char(':'));
    qint64 year = readField(partAt(date, 0), 1);
    qint64 month = readField(partAt(date, 1), 1);
    qint64 day = readField(partAt(date, 2), 1);
    qint64 hours = readField(partAt(time, 0), 0);
    qint64 minutes = readField(partAt(time, 1), 0);
    qint64 seconds = readField(partAt(time, 2), 0);
    if (month == 0)
        month = 1;

    if (seconds >= 60) {
        minutes += seconds / 60;
        seconds %= 60;
    }
    if (minutes >= 60) {
        hours += minutes / 60;
        minutes %= 60;
    }
    if (hours >= 24) {
        day += hours / 24;
        hours %= 24;
    }
    if (month > 12) {
        year += (month - 1) / 12;
        month = (month - 1) % 12 + 1;
    }
    year = std::max<qint64>(year, QDate::currentDate().year());

    // Days are added to the 1st so that a day past the month's end runs on
    // into the following months instead of being refused.
    const QDateTime parsed =
        QDateTime(QDate(int(year), int(month), 1), QTime(int(hours), int(minutes), int(seconds)), Qt::LocalTime)
            .addDays(std::max<qint64>(day, 1) - 1);
    m_value = QVariant::fromValue(parsed);
    update_text();
}

void DateTimeEdit::stepBy(int direction)
{
    QDateTime value = m_value.toDateTime();
    if (m_step.typeId() == QMetaType::QString) {
        const QString unit = m_step.toString();
        if (unit == QLatin1String("y"))
            value = value.addYears(direction);
        else if (unit == QLatin1String("M"))
            value = value.addMonths(direction); // clips the day to the month's length
        else if (unit == QLatin1String("d"))
            value = value.addDays(direction);
    } else {
        value = value.addSecs(direction * m_step.toLongLong());
    }
    m_value = QVariant::fromValue(value);
    update_text();
}

void DateTimeEdit::on_up1()
{
    stepBy(1);
}

void DateTimeEdit::on_down1()
{
    stepBy(-1);
}

bool DateTimeEdit::event(QEvent *event)
{
    if (TimeEditSupport::filterEvent(this, event, [this] { on_edited1(); }, [this] { emit edit_finished_signal1(); }))
        return true;
    return QLineEdit::event(event);
}

void DateTimeEdit::keyPressEvent(QKeyEvent *event)
{
    if (TimeEditSupport::keyPasses(this, event, m_separators))
        QLineEdit::keyPressEvent(event);
}

void DateTimeEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    // Year, month, day, hours, minutes, seconds by the cursor's position.
    static const QList<TimeEditSupport::Field> fields = {
        {4, 0, 4, QStringLiteral("y")}, {7, 5, 2, QStringLiteral("M")}, {10, 8, 2, QStringLiteral("d")},
        {13, 11, 2, 3600},              {16, 14, 2, 60},                {19, 17, 2, 1},
    };
    TimeEditSupport::selectField(this, event, m_completePattern, fields, &m_step);
}

void DateTimeEdit::showEvent(QShowEvent *event)
{
    QLineEdit::showEvent(event);
    if (layoutDirection() == Qt::RightToLeft)
        TimeEditSupport::replayRightKey([this](QKeyEvent *key) { keyPressEvent(key); });
}
