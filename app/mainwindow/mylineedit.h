#pragma once
#include <QLineEdit>

// A line edit that reports the end of editing once, when it loses focus;
// Return and Enter end editing by giving the focus away.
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
