#pragma once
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
class StyledRecordModeComboBox : public QComboBox
{
    Q_OBJECT
public:
    StyledRecordModeComboBox(QMap<int, QJsonObject> *map, QWidget *parent = nullptr);

    virtual QAction *create_sub_action(QString text, QVariantMap dict, bool checked, QMenu *menu, bool checkable);
    virtual void append_sub_action(int main, QString text, QVariantMap dict, bool checked, bool checkable);
    void set_sub_action_checked(int main, int sub, bool block);
    void clear_sub_action(int main);
    void setEnabled(bool enabled);

    QMenu *mainMenu() const { return m_mainMenu; }
    // The main action of an entry key, or null.
    QAction *mainAction(int main) const;
    QLabel *iconLabel() const { return m_iconLabel; }

signals:
    void actionClickedBeforeMainIndexChanged(QVariantMap dict);
    void actionClicked(QVariantMap dict);
    void aboutPopupMenu();
    void mainMenuClicked(int index);
    void cameraClicked();

public slots:
    void onIndexChanged(int index);
    void on_main_action_clicked(bool toggled);
    virtual void on_main_menu_action(QAction *input_action);
    void on_action_clicked(bool toggled);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Makes `action`'s entry current and checks `action` alone in its sub-menu.
    void selectSubAction(QAction *action, bool beforeSignal, const QVariantMap &dict);
    QMenu *subMenuFor(int main);

    QMap<int, QJsonObject> modeMap;
    QLabel *m_iconLabel = nullptr;
    QLabel *divider = nullptr;
    QToolButton *menuButton = nullptr;
    QMenu *m_mainMenu = nullptr;
    QList<QMenu *> subMenus;
};
