#pragma once

#include <QTabWidget>

// A QTabWidget whose bar can be replaced from outside (the settings dialog
// puts its painted bar in). Replace the bar before adding tabs.
class MyTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit MyTabWidget(QWidget *parent);

    // The tab widget takes ownership of the bar.
    void _setTabBar(QTabBar *bar);
};
