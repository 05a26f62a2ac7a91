#include "widgets/timeedit.h"

#include "widgets/datetimeedit.h"
#include "widgets/timeeditsupport.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTime>

TimeEdit::TimeEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_value(QTime(0, 0, 0))
    , m_step(1)
    , m_format(QStringLiteral("hh:mm:ss"))
    , m_editPattern(QStringLiteral("[0-9]{0,2}:[0-9]{0,2}:[0-9]{0,2}"))
    , m_completePattern(QStringLiteral("[0-9]{2,}:[0-9]{2,}:[0-9]{2,}"))
    , m_separators({QStringLiteral(":")})
    , m_up(new QPushButton(this))
    , m_down(new QPushButton(this))
{
    setMaxLength(8);
    TimeEditSupport::buildStepButtons(this, QMargins(0, 2, 0, 5), m_up, m_down);
    update_text();

    connect(this, &QLineEdit::editingFinished, this, &TimeEdit::on_edited);
    connect(m_up, &QPushButton::clicked, this, &TimeEdit::on_up);
    connect(m_down, &QPushButton::clicked, this, &TimeEdit::on_down);
}

void TimeEdit::set_time(const QVariant &time)
{
    m_value = QVariant::fromValue(time.toTime());
    update_text();
}

void TimeEdit::reset_time()
{
    m_value = QVariant::fromValue(QTime(0, 0, 0));
}

bool TimeEdit::isDigitStr(const QString &text)
{
    return ::isDigitStr(text);
}

void TimeEdit::update_text()
{
    const QString shown = m_value.toTime().toString(m_format);
    // An unchanged text is not set again, so the cursor and selection stay.
    if (shown != text())
        setText(shown);
}

void TimeEdit::on_edited()
{
    if (!m_editPattern.match(text()).hasMatch()) {
        update_text();
        return;
    }
    const QStringList parts = text().split(QLatin1Char(':'));
    qint64 hours = TimeEditSupport::readField(TimeEditSupport::partAt(parts, 0), 0);
    qint64 minutes = TimeEditSupport::readField(TimeEditSupport::partAt(parts, 1), 0);
    qint64 seconds = TimeEditSupport::readField(TimeEditSupport::partAt(parts, 2), 0);
    if (seconds >= 60) {
        minutes += seconds / 60;
        seconds %= 60;
    }
    if (minutes >= 60) {
        hours += minutes / 60;
        minutes %= 60;
    }
    const QTime parsed = hours >= 24 ? QTime(23, 59, 59) : QTime(int(hours), int(minutes), int(seconds));
    m_value = QVariant::fromValue(parsed);
    update_text();
}

void TimeEdit::stepBy(int direction)
{
    // QTime::addSecs wraps around midnight.
    m_value = QVariant::fromValue(m_value.toTime().addSecs(direction * m_step.toInt()));
    update_text();
}

void TimeEdit::on_up()
{
    stepBy(1);
}

void TimeEdit::on_down()
{
    stepBy(-1);
}

bool TimeEdit::event(QEvent *event)
{
    if (TimeEditSupport::filterEvent(this, event, [this] { on_edited(); }, [this] { emit edit_finished_signal(); }))
        return true;
    return QLineEdit::event(event);
}

void TimeEdit::keyPressEvent(QKeyEvent *event)
{
    if (TimeEditSupport::keyPasses(this, event, m_separators))
        QLineEdit::keyPressEvent(event);
}

void TimeEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    // Hours, minutes, seconds by the cursor's position.
    static const QList<TimeEditSupport::Field> fields = {{2, 0, 2, 3600}, {5, 3, 2, 60}, {8, 6, 2, 1}};
    TimeEditSupport::selectField(this, event, m_completePattern, fields, &m_step);
}

void TimeEdit::showEvent(QShowEvent *event)
{
    QLineEdit::showEvent(event);
    if (layoutDirection() == Qt::RightToLeft)
        TimeEditSupport::replayRightKey([this](QKeyEvent *key) { keyPressEvent(key); });
}
