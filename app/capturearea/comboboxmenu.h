#pragma once
#include <QMenu>

// Main menu of the record-mode boxes. QMenu only opens the sub-menu of an
// entry that has one; a press on such a row also reports the row so that the
// entry itself can be chosen, and the menu closes a moment later.
class ComboboxMenu : public QMenu
{
    Q_OBJECT
public:
    explicit ComboboxMenu(QWidget *parent = nullptr);

signals:
    void mainMenuClicked(int click_index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
