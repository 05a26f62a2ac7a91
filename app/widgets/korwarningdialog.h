#pragma once

#include "widgets/korframetitlebar.h"

#include <QString>

#include <functional>
#include <memory>

namespace Ui {
class WarningDialog;
}

// The application's modal message: title strip, centred message, OK button
// and an optional "不再提示" box. A caller passes the OK action as a callback,
// reads the result of exec() (1 after OK, 0 when closed by the close button),
// or both. Usual use: on the stack, showCenter(owner), exec().
// A message-only warning passes an empty title, the message, an empty OK text,
// no callback and the owner.
class KORWarningDialog : public KORFrameTitleBar
{
    Q_OBJECT
public:
    KORWarningDialog(const QString &title, const QString &message, const QString &okText,
                     std::function<void()> onOk, QWidget *parent);
    ~KORWarningDialog() override;

    void hideOkBtn();
    // Shows the check row when `checked` is false (so setCheck(false) offers
    // the unticked box), hides it when true, and ticks the box as given.
    void setCheck(bool checked);
    bool isChecked() const;

public slots:
    // Ends the dialog with 1, then runs the OK callback, at most once.
    void onOk();

protected:
    // Grows the dialog to its message's lines, up to the screen.
    void fitToMessage();

    std::unique_ptr<Ui::WarningDialog> form;
    QString title;
    QString message;
    QString okText;
    std::function<void()> okCallback;
};
