#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QTimer;

// A frameless, click-through bubble with an icon and a message. It hides
// itself the display time after each time it goes from hidden to shown; the
// owner shows it again and again.
class TryRecordTipDialog : public QDialog
{
    Q_OBJECT
public:
    TryRecordTipDialog(const QString &message, int interval, QWidget *parent = nullptr);

    void set_tip_message(QString message);
    // Takes effect at the next show.
    void set_interval(int interval);

public slots:
    void on_try_tip_timer();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void init_ui();

    QString message;
    int interval = 0;
    QWidget *ownerWidget = nullptr;
    QTimer *timer = nullptr;
    QWidget *background = nullptr;
    QLabel *iconLabel = nullptr;
    QLabel *messageLabel = nullptr;
};
