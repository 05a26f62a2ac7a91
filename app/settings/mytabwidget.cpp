#include "settings/mytabwidget.h"

MyTabWidget::MyTabWidget(QWidget *parent)
    : QTabWidget(parent)
{
}

void MyTabWidget::_setTabBar(QTabBar *bar)
{
    setTabBar(bar);
}
