#pragma once
#include <QObject>
#include <QString>

// The style sheets of the record-mode menus. Check marks of the sub-menus are
// item backgrounds (resources/vovizodi/blue/context_menu_*.png); the
// indicators themselves have no size.
class MenuStyle : public QObject
{
public:
    static const QString main_menu;
    static const QString sub_menu;
};
