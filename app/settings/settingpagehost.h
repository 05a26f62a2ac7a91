#pragma once
// Where a settings page reaches the main window: as the parent of the
// settings dialog that holds the page. Asking RovidovidiWindow::getInstance
// would build a main window for a dialog that has none (a dialog of its own,
// as in tests); the pages then leave out what only the main window does.

class QWidget;
class RovidovidiWindow;

namespace SettingPageHost {

// The main window of the dialog that holds `page`; null without one.
RovidovidiWindow *mainWindowOf(const QWidget *page);

// The pages' own white background, over the tab pane's grey.
void fillWhite(QWidget *page);

} // namespace SettingPageHost
