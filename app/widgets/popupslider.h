#pragma once

#include "widgets/korframe.h"

class KORSlider;
class QLabel;
class QTimer;

// A small vertical slider popup that stands centred on top of its anchor
// while the mouse is over the anchor or the popup, and hides 200 ms after
// the mouse has left both (or the popup lost activation).
class PopupSlider : public KORFrame
{
    Q_OBJECT
public:
    explicit PopupSlider(QWidget *anchor = nullptr);

    int value() const;
    KORSlider *slider() const { return m_slider; }

signals:
    void valueChanged(int value);

public slots:
    // Sets the inner slider's value, reported as usual.
    void setValue(int v);
    void onValueChanged(int value);

protected:
    void _initUi();
    void _setupStylesheet();
    void _connectSlots();

    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void startHideTimer();

    QWidget *m_anchor = nullptr;
    QLabel *m_valueLabel = nullptr;
    KORSlider *m_slider = nullptr;
    QTimer *m_hideTimer = nullptr;
};
