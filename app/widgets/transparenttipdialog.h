#pragma once

#include <QDialog>
#include <QString>

class QLabel;

// A frameless, click-through strip of white text on blue. It never hides by
// itself: the owner decides when to fade and hide it.
class TransparentTipDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TransparentTipDialog(QWidget *parent = nullptr);

    void set_text(QString text);

private:
    void init_ui();

    QLabel *label = nullptr;
};
