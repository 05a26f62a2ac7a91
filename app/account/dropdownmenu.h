#pragma once

#include <QListWidget>
#include <QString>

// The drop-down list of saved own accounts under the login window's account
// box: one row per name, rows 30 px high, the list as tall as its rows. It
// knows nothing of where accounts are kept; its owner fills it and reacts to
// its two signals.
class DropDownMenu : public QListWidget
{
    Q_OBJECT
public:
    explicit DropDownMenu(QWidget *parent);

    // Appends a row and grows the list by one row.
    void add(const QString &name);
    // The name of row `index`; a null text outside 0 .. count() - 1.
    QString getName(int index) const;
    // Removes the row of `name` (exact match) and emits itemDeleteSignal;
    // nothing for a name no row shows. The rows' delete buttons call it.
    void onDeleteItem(const QString &name);

signals:
    void itemSelectSignal(const QString &name);
    void itemDeleteSignal(const QString &name);

private:
    void initUI();
    void setupStyleSheet();
    void connectSlots() {}
};
