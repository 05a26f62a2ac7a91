#pragma once
#include "capturearea/comboboxmenu.h"

#include <QComboBox>
#include <QJsonObject>
#include <QMap>
#include <QVariantMap>

class QAction;
class QLabel;
class QMenu;
class QToolButton;

// Icon combo box of the options page: a press opens a menu of all entries
// (each may carry a sub-menu the main window fills) instead of the list.
//
// Entries of the mode map: "name", the pictures "normal", "hover" and
// "disable", and "command": true for an entry that opens something (the
// audio box's recording settings) instead of being a mode. Choosing a
// command entry reports it through currentIndexChanged like any entry, and
// the box then goes back to the mode in force, quietly, unless a listener
// has already moved it.
class StyledRecordModeComboBox : public QComboBox
{
    Q_OBJECT
public:
    StyledRecordModeComboBox(QMap<int, QJsonObject> *map, QWidget *parent = nullptr);

    virtual QAction *create_sub_action(QString text, QVariantMap dict, bool checked, QMenu *menu, bool checkable);
    virtual void append_sub_action(int main, QString text, QVariantMap dict, bool checked, bool checkable);
    void set_sub_action_checked(int main, int sub, bool block);
    void unckeck_sub_actions(int main, bool block);
    // The sub-menu and its actions are deleted later, so this may run from
    // one of its own actions' signals.
    void clear_sub_action(int main);
    // Empties the main menu (and drops the entries' sub-menus).
    void clear_main_action();
    void setEnabled(bool enabled);

    ComboboxMenu *mainMenu() const { return m_mainMenu; }
    // The main action of an entry key, or null.
    QAction *mainAction(int main) const;
    QLabel *iconLabel() const { return m_iconLabel; }

signals:
    void actionClickedBeforeMainIndexChanged(QVariantMap dict);
    void actionClicked(QVariantMap dict);
    void aboutPopupMenu();
    void mainMenuClicked(int index);
    // Declared for listeners of the camera entry; the box never emits it.
    void cameraClicked();

public slots:
    void onIndexChanged(int index);
    void on_main_action_clicked(bool toggled);
    virtual void on_main_menu_action(QAction *input_action);
    void on_action_clicked(bool toggled);
    void on_has_sub_menu_main_action_clicked(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Makes `action`'s entry current and checks `action` alone in its sub-menu.
    void selectSubAction(QAction *action, bool beforeSignal, const QVariantMap &dict);
    QMenu *subMenuFor(int main);
    // Detaches `main`'s sub-menu and deletes it later with its actions.
    void dropSubMenu(QAction *main);
    // Called when `menu` is dropped, before it goes: forget what points into it.
    virtual void subMenuDropped(QMenu *menu);

    QMap<int, QJsonObject> modeMap;
    QLabel *m_iconLabel = nullptr;
    QLabel *divider = nullptr;
    QToolButton *menuButton = nullptr;
    ComboboxMenu *m_mainMenu = nullptr;
};
