#include "capturearea/comboboxmenu.h"

#include <QMouseEvent>
#include <QTimer>

namespace {
// Long enough for the press to open the sub-menu visibly, short enough to
// read as the menu closing on the choice.
constexpr int kCloseDelayMs = 100;
} // namespace

ComboboxMenu::ComboboxMenu(QWidget *parent) : QMenu(parent) {}

void ComboboxMenu::mousePressEvent(QMouseEvent *event)
{
    const QList<QAction *> items = actions();
    const int n = items.size();
    const int y = qRound(event->position().y());
    // Every row is taken as equally high; a menu lower than its row count
    // (not yet laid out) has no rows to hit.
    const int rowHeight = n >= 1 ? height() / n : 0;
    if (n >= 1 && y >= 1 && rowHeight > 0) {
        const int row = y / rowHeight;
        if (row >= 0 && row < n && items.at(row)->menu()) {
            emit mainMenuClicked(row);
            QTimer::singleShot(kCloseDelayMs, this, &QMenu::hide);
        }
    }
    QMenu::mousePressEvent(event);
}
