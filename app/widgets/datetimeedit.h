#pragma once
// The date-and-time twin of TimeEdit ("yyyy-MM-dd hh:mm:ss", local time).
// The buttons step the selected field: seconds, minutes and hours as seconds,
// years, months and days as calendar steps. Parsing carries overflowing
// fields upward and lets a day beyond the month's end run into the next
// months; a year before the current one is raised to it.

#include <QLineEdit>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QVariant>

class QPushButton;

// True when every character is a digit 0-9 (an empty text included).
bool isDigitStr(const QString &text);

class DateTimeEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit DateTimeEdit(QWidget *parent = nullptr);

    // Holds a QDateTime in local time.
    QVariant get_time() const { return m_value; }
    void set_time(const QVariant &time);
    // Back to 1 January of the current year, 00:00:00; the text is left as it is.
    void reset_time();

signals:
    // Editing ended (the focus left the editor); the value is parsed already.
    void edit_finished_signal1();

public slots:
    void on_edited1();
    void on_up1();
    void on_down1();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void update_text();
    void stepBy(int direction);
    static QDateTime initialValue();

    QVariant m_value;
    // Seconds (1, 60, 3600) or "y", "M", "d".
    QVariant m_step;
    QString m_format;
    QRegularExpression m_editPattern;
    QRegularExpression m_completePattern;
    QList<QString> m_separators;
    QPushButton *m_up = nullptr;
    QPushButton *m_down = nullptr;
};
