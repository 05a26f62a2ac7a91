#pragma once
// The countdown before a recording: a big number counting down once a second
// with the configured hotkeys written underneath, over the region frame or
// centred on the recorded monitor. It gives exactly one result: 0 when the
// count ran out, 1 when a stop or cancel hotkey cancelled it; once given,
// further ticks and hotkeys are ignored. One window per start; its owner
// deletes it when the result arrives. GUI thread only.

#include "widgets/abstractmovedialog.h"

#include <QPointer>
#include <QTimer>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class RedFrame;

class ReciprocalWindow : public AbstractMoveDialog
{
    Q_OBJECT

public:
    ReciprocalWindow(RedFrame *frame, QWidget *parent = nullptr);

    void set_start_number(int number);
    int count() const { return count_; }
    void setup_stylesheet();
    bool hasResult() const { return resultGiven; }

    struct Form
    {
        QHBoxLayout *horizontalLayout = nullptr;
        QWidget *widget = nullptr;
        QVBoxLayout *verticalLayout = nullptr;
        QLabel *label = nullptr;
        QLabel *label_2 = nullptr;
        QLabel *label_4 = nullptr;
        QLabel *label_3 = nullptr;
    };
    const Form &form() const { return ui; }

    void setVisible(bool visible) override;

public slots:
    void on_timeout();
    void hotkey();

signals:
    void reciprocalStartSignal();
    void reciprocalStopSignal();
    void reciprocalCancelSignal();
    void reciprocalDialogResultSignal(int exeCode);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupForm();
    // Opaque (no compositor): cut to the rounded panel.
    void updateShape();

    Form ui;
    QPointer<RedFrame> frame;
    int count_ = 3;
    QTimer tickTimer;
    bool resultGiven = false;
};
