#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// One row of the saved-account list: the account's name, and a delete
// button that shows only while the pointer is over the row. A left press on
// the name picks the account.
class DropDownMenuItem : public QWidget
{
    Q_OBJECT
public:
    DropDownMenuItem(const QString &name, QWidget *parent);

    // The account the row was made for; the list finds rows by it.
    const QString name;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // Both carry the row's name (the label may show it cut short).
    void lableClicked(const QString &text);
    void buttonClicked(const QString &text);

private:
    void initUI();
    void setupStyleSheet();
    void connectSlots();

    QLabel *label = nullptr;
    QPushButton *button = nullptr;
};
