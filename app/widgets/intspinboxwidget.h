#pragma once
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>

class QKeyEvent;
class QLineEdit;
class QPushButton;
class QWheelEvent;

// A home-made integer spin box: a line edit showing the value and a unit
// symbol ("50%"), small up and down buttons, arrow keys that step and repeat
// while held, and a wheel that steps at most once per 110 ms. It reports only
// what the user changed, through valueChangedByManual.
//
// Key and wheel times come from a millisecond clock (wall-clock time by
// default) that tests replace through setClock.
class IntSpinBoxWidget : public QWidget
{
    Q_OBJECT
public:
    using Clock = std::function<quint32()>;

    IntSpinBoxWidget(QWidget *parent = nullptr, QString symbol = QString());

    // Not clamped; reports nothing.
    void setValue(int v);
    int value() const { return m_value; }
    QString textFromValue(QVariant v) const;
    int valueFromText(QString text) const;
    void sendValueChangedByManualSignal(int v);
    // The shown text keeps the old symbol until the next setValue.
    void setSymbol(QString symbol);
    QString symbol() const { return m_symbol; }
    // The current value is not re-clamped.
    void setMaxValue(int v) { m_maximum = v; }
    void setMinValue(int v) { m_minimum = v; }
    int toAvailableValue(int v) const;
    void set_widget_enabled(bool enabled);
    void initStyleSheet();
    void onEditText();
    void onWheelEvent(QWheelEvent *event);
    void onKeyPressEvent(QKeyEvent *event);
    void delayClickDown() {}

    QLineEdit *lineEdit() const { return m_input; }
    QPushButton *upButton() const { return m_up; }
    QPushButton *downButton() const { return m_down; }

    // Test seam: the clock of all instances; an empty one restores wall-clock time.
    static void setClock(Clock clock);

signals:
    void valueChangedByManual(int val);

public slots:
    void onClickUp();
    void onClickDown();
    void onPressUp() { m_directionUp = true; }
    void onPressKeyUp() { m_directionUp = true; }
    void onPressDown() { m_directionUp = false; }
    void onPressKeyDown() { m_directionUp = false; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void buildForm();
    // valueFromText; `read` tells whether the text held a number at all
    // (an empty text counts: it reads as the minimum).
    int readText(const QString &text, bool *read) const;
    void stepUp();
    void stepDown();
    static quint32 now();

    QLineEdit *m_input = nullptr;
    QPushButton *m_up = nullptr;
    QPushButton *m_down = nullptr;
    int m_value = 0;
    QString m_symbol;
    bool m_held = false;
    bool m_directionUp = true;
    quint32 m_lastKeyTime = 0;
    quint32 m_lastWheelTime = 0;
    int m_maximum = 100;
    int m_minimum = 0;
    int m_repeatTimer = 0;
};
