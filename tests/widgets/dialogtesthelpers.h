#pragma once
// Running modal dialogs in tests. (What dialogs hand to the desktop's URL
// opener is caught by CapdeckTest::UrlCatcher, urlcatcher.h.)

#include <QDialog>
#include <QTimer>

#include <functional>

namespace DialogTest {

// Runs `action` once exec() has started; a dialog left open ends with 99.
inline int execWith(QDialog &dialog, std::function<void()> action)
{
    QTimer::singleShot(0, &dialog, std::move(action));
    QTimer::singleShot(20000, &dialog, [&dialog] { dialog.done(99); });
    return dialog.exec();
}

} // namespace DialogTest
