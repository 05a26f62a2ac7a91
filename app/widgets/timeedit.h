#pragma once
// A single-line editor for a time of day ("hh:mm:ss") with small step
// buttons inside its right edge. Digits are typed into fixed positions, a
// click selects the field under the cursor (and makes the buttons step it),
// and when editing ends the text is parsed, overflowing fields are carried
// into the next larger unit and the canonical text is shown again.

#include <QLineEdit>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QVariant>

class QPushButton;

class TimeEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TimeEdit(QWidget *parent = nullptr);

    // Holds a QTime.
    QVariant get_time() const { return m_value; }
    void set_time(const QVariant &time);
    // Back to 00:00:00; the text is left as it is.
    void reset_time();

    // True when every character is a digit 0-9 (an empty text included).
    static bool isDigitStr(const QString &text);

signals:
    // Editing ended (the focus left the editor); the value is parsed already.
    void edit_finished_signal();

public slots:
    void on_edited();
    void on_up();
    void on_down();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void update_text();
    void stepBy(int direction);

    QVariant m_value;
    // Seconds per button press: 1, 60 or 3600.
    QVariant m_step;
    QString m_format;
    QRegularExpression m_editPattern;
    QRegularExpression m_completePattern;
    QList<QString> m_separators;
    QPushButton *m_up = nullptr;
    QPushButton *m_down = nullptr;
};
