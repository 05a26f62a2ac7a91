#pragma once
// Answers dialogs from the event loop, also those that are not modal (the
// application's folder chooser waits for its answer in a local event loop of
// the caller): each waiter looks for a visible top-level widget of its type
// (the active modal widget first) and hands it to its action once.

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace CapdeckTest {

class DialogDriver
{
public:
    DialogDriver() = default;
    DialogDriver(const DialogDriver &) = delete;
    DialogDriver &operator=(const DialogDriver &) = delete;
    ~DialogDriver() { qDeleteAll(m_timers); }

    template <class T>
    void when(std::function<void(T *)> act)
    {
        auto *timer = new QTimer;
        timer->setInterval(20);
        m_timers << timer;
        QObject::connect(timer, &QTimer::timeout, [timer, act] {
            QList<QWidget *> candidates{QApplication::activeModalWidget()};
            candidates += QApplication::topLevelWidgets();
            for (QWidget *widget : candidates) {
                auto *dialog = qobject_cast<T *>(widget);
                if (dialog && dialog->isVisible()) {
                    timer->stop();
                    act(dialog);
                    return;
                }
            }
        });
        timer->start();
    }

    // Every waiter has acted.
    bool done() const
    {
        for (const QTimer *timer : m_timers) {
            if (timer->isActive())
                return false;
        }
        return true;
    }

private:
    QList<QTimer *> m_timers;
};

// Answers a folder chooser with `folder`: the folder shown, nothing picked
// inside it, so the chooser answers the shown folder.
inline void pickShownFolder(QFileDialog *dialog, const QString &folder)
{
    dialog->setDirectory(folder);
    if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->clear();
    for (QAbstractItemView *view : dialog->findChildren<QAbstractItemView *>())
        view->clearSelection();
    // Public as a QDialog slot; QFileDialog hides its override.
    static_cast<QDialog *>(dialog)->accept();
}

// Picks `folder` in the next folder chooser; `before` runs first.
inline void chooseFolder(DialogDriver &driver, const QString &folder, std::function<void()> before = {})
{
    driver.when<QFileDialog>([folder, before](QFileDialog *dialog) {
        if (before)
            before();
        pickShownFolder(dialog, folder);
    });
}

} // namespace CapdeckTest
