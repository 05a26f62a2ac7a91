#pragma once

#include <QLineEdit>

// A hotkey box of the hotkeys page: read-only, 112×26, its text centred (and
// drawn smaller when it would not fit). A left click announces itself before
// the line edit takes the press (and the focus), so the page can start a
// capture in it.
class HotkeyLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit HotkeyLineEdit(QWidget *parent = nullptr);

signals:
    void clickSignal();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
