#pragma once
// The region frame's size menu: a column of 30-high entries (143 wide, or as
// wide as the longest needs) under the size button (custom region, full
// screen and nine fixed sizes). A child window of the frame that closes
// itself, through the frame, when it loses activation.

#include <QDialog>
#include <QList>
#include <QString>

class QAbstractButton;
class QButtonGroup;

class ComboBoxButtonMenu : public QDialog
{
    Q_OBJECT

public:
    explicit ComboBoxButtonMenu(QWidget *parent = nullptr);

    // One entry below the existing ones; w and h are kept as its "w" and "h"
    // properties, id is its group id.
    void create_btn(QString text, int w, int h, int id);
    // 0 custom region, -1 the first entry's size, 1..9 the preset with that id;
    // any other index does nothing.
    void select_btn(int index);

signals:
    void menuClicked(int w, int h);
    void customPrecinctSignal();
    void fullScreenSignal();
    void updateAreaModeIndexSignal(int index);
    void closeSignal();

public slots:
    void on_clicked(QAbstractButton *btn);

protected:
    bool event(QEvent *event) override;

private:
    void restyle();
    // Widens the menu to its longest entry.
    void fitToEntries();

    QWidget *parentWidget_ = nullptr;
    QButtonGroup *group = nullptr;
    QList<QAbstractButton *> entries;
    QString topStyle;
    QString middleStyle;
    QString bottomStyle;
};
