#pragma once

#include <QObject>

// The message centre's refresh relay: a child of the window, living in the
// GUI thread, so a refresh it runs happens right there (its HTTP waits are
// nested event loops, never a blocked thread).
class Worker : public QObject
{
    Q_OBJECT
public:
    // `parent` is the MessageWidget whose list is refreshed.
    explicit Worker(QObject *parent);

public slots:
    // One refresh of the parent window, then sig_finish().
    void slot_dowork();

signals:
    void sig_finish();
};
