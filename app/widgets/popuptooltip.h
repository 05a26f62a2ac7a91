#pragma once

#include "widgets/korframe.h"

#include <QString>

class QLabel;
class QTimer;

// A plain white popup with a short wrapped text that hides itself a while
// after each show. Callers place it themselves before showing it: the frame's
// first-show centring and dialog notifications do not apply to it.
class PopupToolTip : public KORFrame
{
    Q_OBJECT
public:
    explicit PopupToolTip(QWidget *parent = nullptr);

    // Shows the text and fits the tip to it.
    void setText(const QString &text);
    QString text() const { return m_text; }
    // Display time of each show in ms (5000 at first); 0 or less keeps the
    // tip until it is hidden otherwise.
    void setTimeout(int ms);
    int timeout() const { return m_timeout; }

public slots:
    void onHideTimerTimeout();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void _initUi();

    QLabel *m_label = nullptr;
    QString m_text;
    int m_timeout = 5000;
    QTimer *m_hideTimer = nullptr;
};
