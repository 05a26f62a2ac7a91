#include "capturearea/menustyle.h"

const QString MenuStyle::main_menu = QStringLiteral(
    "QMenu:item {height: 42px; padding: 5px 20px 5px 20px; font-size: 14px; color: #333333;background: #FFFFFF;}"
    "QMenu:item:hover {background-color: #F3F7FF; color: #333333;}"
    "QMenu:icon {width: 26px; height: 24px; position:absolute; left: 9px;}"
    "QMenu::indicator{width:0px; height:0px;}"
    "QMenu::right-arrow{image: none;}QMenu::left-arrow{image: none;}"
    "QMenu::right-arrow::selected{image: none;}QMenu::right-arrow:disabled{image: none;}"
    "QMenu::item:selected {background-color: #F3F7FF; color: #333333;}"
    "QMenu::indicator{width:0px; height:0px;}"
    "QMenu::item:checked{background-color: #F3F7FF; color: #333333;}"
    "QMenu::item:checked:selected{background-color: #F3F7FF; color: #333333;}"
    "QMenu::item::selected:unchecked {background-color: #F3F7FF; color: #333333;}");

const QString MenuStyle::sub_menu = QStringLiteral(
    "QMenu:item {height: 30px; padding: 0px 30px 0px 30px;font-size: 12px; color: #333333;background: #FFFFFF;}"
    "QMenu:icon {width: 13px; height: 9px; position:absolute; left: 9px;}"
    "QMenu:item:hover {background-color: #F3F7FF; color: #333333;}"
    "QMenu::item:selected {background: url(resources/vovizodi/blue/context_menu_indicator_selected.png) left center "
    "no-repeat; background-color: #F3F7FF; color: #333333;}"
    "QMenu::indicator{width:0px; height:0px; background: transparent;}"
    "QMenu::indicator:selected{width:0px; height:0px; background: transparent;}"
    "QMenu::item:checked{background: url(resources/vovizodi/blue/context_menu_indicator.png) left center "
    "no-repeat;background-color: #F3F7FF; color: #333333;}"
    "QMenu::item:checked:selected{background: url(resources/vovizodi/blue/context_menu_indicator_selected.png) left "
    "center no-repeat;background-color: #F3F7FF; color: #333333;}"
    "QMenu::item::selected:unchecked {background-color: #F3F7FF; color: #333333;background: "
    "url(resources/vovizodi/blue/context_menu_line_selected.png) left center no-repeat;}"
    "QMenu:item:disabled {color:#999999;background: none;}");
