#pragma once

#include "widgets/korframeweb.h"

#include <QString>

class QShowEvent;
class QTimer;

// The new-message popup: the service's message page in a fixed-size web
// dialog, built anew for every opening and run with exec(). Each show stores
// its time; the notification check sends the last stored time and asks
// whether messages have arrived since. Links of the page open in the browser
// or, embedded, go to the host application.
class KORNewMessageDialog : public KORFrameWeb
{
    Q_OBJECT
public:
    // The repeating check while the dialog stays open.
    static constexpr int CheckIntervalMs = 3000000;

    explicit KORNewMessageDialog(QWidget *parent);

    // Asks the notification endpoint, sending the signed-in user's bid (empty
    // without one) and the stored show time. Blocks in a nested event loop
    // until the reply or the HTTP client's time-out. GUI thread.
    static bool _is_has_new_message();

    // The page address: the edition's message page with channel, bid (empty
    // when nobody is signed in), version and device, each percent-encoded
    // where it would otherwise change the query.
    static QString pageUrl();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The check itself, with everything it sends already read; safe on any
    // thread (the request uses a client of the calling thread).
    static bool _askNotification(const QString &bid, const QString &timestamp);
    void _onCheckTimer();

    QTimer *checkTimer = nullptr;
};
