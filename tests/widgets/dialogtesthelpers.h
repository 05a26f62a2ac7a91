#pragma once
// Running modal dialogs in tests, and catching what they hand to the desktop's
// URL opener. A target that includes this header lists it among its sources
// (the catcher needs moc).

#include <QDialog>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace DialogTest {

// Runs `action` once exec() has started; a dialog left open ends with 99.
inline int execWith(QDialog &dialog, std::function<void()> action)
{
    QTimer::singleShot(0, &dialog, std::move(action));
    QTimer::singleShot(20000, &dialog, [&dialog] { dialog.done(99); });
    return dialog.exec();
}

// Register with QDesktopServices::setUrlHandler(scheme, &catcher, "open").
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace DialogTest
