#pragma once

#include "widgets/korframetitlebar.h"

#include <memory>

class QTimer;

namespace Ui {
class InputDialog;
}

// A small modal dialog with one text field, a red error line and a confirm
// button; confirming ends it with 1 unless a subclass checks the text first.
// An error shows until 3000 ms after the last one.
class InputDialog : public KORFrameTitleBar
{
    Q_OBJECT
public:
    explicit InputDialog(QWidget *parent);
    ~InputDialog() override;

    void setError(const QString &text);
    void setText(const QString &text);
    QString getInputText() const;

    // Asks for a text under `title`, the field filled with `text`: the edited
    // text when confirmed, `text` unchanged when the dialog was closed.
    static QString getInput(const QString &title, const QString &text);

public slots:
    // Ends the dialog with 1.
    virtual void onOk();

protected:
    std::unique_ptr<Ui::InputDialog> ui;

private:
    void _initUi();
    void _setupStyleSheet();
    void _connectSlots();

    QTimer *errorTimer = nullptr;
};
