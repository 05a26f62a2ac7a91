#pragma once
// Answers the modal dialogs a test provokes: polls the active modal widget,
// notes each new one (its label texts) and ends it with the next queued
// answer, or closes it when none is queued. The modal loops run inside the
// code under test, so the answers come from a timer.

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

// The visible top-level window of that class (a tip shown without a modal
// loop), or null.
template <class T>
T *shownWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<T *>(w); found && found->isVisible())
            return found;
    return nullptr;
}

// Its visible label texts, joined by "\n".
inline QString labelTextsOf(const QWidget *w)
{
    QStringList texts;
    for (QLabel *label : w->findChildren<QLabel *>())
        if (!label->text().isEmpty())
            texts << label->text();
    return texts.join(QLatin1Char('\n'));
}

class ModalDriver : public QObject
{
public:
    // Runs on the modal widget, in the driver's timer slot.
    using Answer = std::function<void(QWidget *modal)>;

    ModalDriver()
    {
        timer.setInterval(50);
        connect(&timer, &QTimer::timeout, this, &ModalDriver::poll);
        timer.start();
    }

    // Clicks the visible push button with exactly that text.
    static Answer clickButton(const QString &text)
    {
        return [text](QWidget *modal) {
            for (QPushButton *b : modal->findChildren<QPushButton *>())
                if (b->isVisible() && b->text() == text) {
                    b->click();
                    return;
                }
            modal->close();
        };
    }

    void queue(Answer answer) { answers.append(std::move(answer)); }

    // Every modal seen, one entry each: its visible label texts joined by "\n".
    QStringList seen;
    // And its class name.
    QStringList classes;

    bool sawWindowOf(const char *className) const { return classes.contains(QLatin1String(className)); }

    bool sawText(const QString &text) const
    {
        for (const QString &s : seen)
            if (s.contains(text))
                return true;
        return false;
    }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == last)
            return;
        last = modal;
        QStringList texts;
        for (QLabel *label : modal->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                texts << label->text();
        seen << texts.join(QLatin1Char('\n'));
        classes << QString::fromLatin1(modal->metaObject()->className());
        Answer answer = answers.isEmpty() ? Answer([](QWidget *w) { w->close(); }) : answers.takeFirst();
        // The answer may open further modal loops; run it from a timer of its
        // own, since Qt does not fire this one again while its slot runs.
        QPointer<QWidget> target = modal;
        QTimer::singleShot(0, this, [target, answer] {
            if (target)
                answer(target);
        });
    }

    QTimer timer;
    QPointer<QWidget> last;
    QList<Answer> answers;
};
