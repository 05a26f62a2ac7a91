#pragma once
#include <QLineEdit>

// A line edit that reports the end of editing once, when it loses focus;
// Return and Enter end editing by giving the focus away (or, in a window that
// is not active, by reporting it at once).
class MyLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit MyLineEdit(QWidget *parent = nullptr);

signals:
    void editingFinishedSignal();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
