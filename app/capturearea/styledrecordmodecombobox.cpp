#include "capturearea/styledrecordmodecombobox.h"

#include "capturearea/customiconstyle.h"
#include "capturearea/menustyle.h"

#include <QAction>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

namespace {
const char kBoxStyle[] =
    "QComboBox:down-arrow{ right:1px; top:8px; left: 1px; image:url(resources/vovizodi/icon/combobox_down_array.png); }"
    "QComboBox{ border-style: none; border-radius: 2px; padding: 20px 0px 0px 42px; background-color:#FFFFFF; "
    "color:#333333;font-family:'Microsoft YaHei'; font-size:14px; } QComboBox:hover{ background-color: #F3F7FF; }"
    "QComboBox QAbstractItemView::item{ height: 42px; width: 154px; }QComboBox{padding: 1px 1px 1px 42px;}";
// The mode pictures in the main menu.
constexpr int kMenuIconSize = 26;
constexpr int kSubMenuMinimumWidth = 162;
} // namespace

StyledRecordModeComboBox::StyledRecordModeComboBox(QMap<int, QJsonObject> *map, QWidget *parent)
    : QComboBox(parent), modeMap(map ? *map : QMap<int, QJsonObject>())
{
    QString style = kBoxStyle;
    if (layoutDirection() == Qt::RightToLeft)
        style.replace("padding: 20px 0px 0px 42px;", "padding: 20px 42px 0px 0px;")
            .replace("QComboBox{padding: 1px 1px 1px 42px;}", "QComboBox{padding: 1px 42px 1px 1px;}");
    setStyleSheet(style);
    setView(new QListView(this));
    const int n = modeMap.size();
    for (int i = 0; i < n; ++i)
        addItem(modeMap.value(i).value("name").toString());

    m_iconLabel = new QLabel(this);
    m_iconLabel->setPixmap(QPixmap(modeMap.value(0).value("normal").toString()));
    m_iconLabel->show();
    divider = new QLabel(this);
    divider->setStyleSheet("QLabel{background: #EFEFEF;}");
    connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, &StyledRecordModeComboBox::onIndexChanged);

    menuButton = new QToolButton(this);
    menuButton->hide();
    m_mainMenu = new ComboboxMenu(menuButton);
    m_mainMenu->setMouseTracking(true);
    m_mainMenu->setFocusPolicy(Qt::StrongFocus);
    // Parented to the box after the button, so it outlives the menu using it.
    auto *iconStyle = new CustomIconStyle;
    iconStyle->setParent(this);
    iconStyle->setIconSize(kMenuIconSize);
    m_mainMenu->setStyle(iconStyle);
    m_mainMenu->setStyleSheet(MenuStyle::main_menu);
    for (int i = 0; i < n; ++i) {
        const QJsonObject entry = modeMap.value(i);
        auto *action = new QAction(entry.value("name").toString(), m_mainMenu);
        action->setData(i);
        const QString normal = entry.value("normal").toString();
        if (!normal.isEmpty()) {
            const QString hover = entry.value("hover").toString().isEmpty() ? normal : entry.value("hover").toString();
            const QString disable =
                entry.value("disable").toString().isEmpty() ? normal : entry.value("disable").toString();
            if (!QPixmap(normal).isNull()) {
                QIcon icon;
                for (QIcon::State state : {QIcon::Off, QIcon::On}) {
                    icon.addFile(normal, QSize(), QIcon::Normal, state);
                    icon.addFile(hover, QSize(), QIcon::Active, state);
                    icon.addFile(hover, QSize(), QIcon::Selected, state);
                    icon.addFile(disable, QSize(), QIcon::Disabled, state);
                }
                action->setIcon(icon);
            }
        }
        connect(action, &QAction::triggered, this, &StyledRecordModeComboBox::on_main_action_clicked);
        m_mainMenu->addAction(action);
    }
    menuButton->setMenu(m_mainMenu);
    connect(m_mainMenu, &ComboboxMenu::mainMenuClicked, this,
            &StyledRecordModeComboBox::on_has_sub_menu_main_action_clicked);
}

QAction *StyledRecordModeComboBox::mainAction(int main) const
{
    for (QAction *action : m_mainMenu->actions())
        if (action->data().toInt() == main && action->data().isValid())
            return action;
    return nullptr;
}

QMenu *StyledRecordModeComboBox::subMenuFor(int main)
{
    QAction *action = mainAction(main);
    if (!action)
        return nullptr;
    if (!action->menu()) {
        auto *menu = new QMenu;
        menu->setStyleSheet(MenuStyle::sub_menu);
        menu->setMinimumWidth(kSubMenuMinimumWidth);
        // The sub-menu has no parent widget; it goes with the box.
        connect(this, &QObject::destroyed, menu, &QObject::deleteLater);
        action->setMenu(menu);
    }
    return action->menu();
}

QAction *StyledRecordModeComboBox::create_sub_action(QString text, QVariantMap dict, bool checked, QMenu *menu,
                                                     bool checkable)
{
    auto *action = new QAction(text, menu);
    action->setCheckable(checkable);
    action->setData(dict);
    if (checkable)
        action->setChecked(checked);
    connect(action, &QAction::triggered, this, &StyledRecordModeComboBox::on_action_clicked);
    return action;
}

void StyledRecordModeComboBox::append_sub_action(int main, QString text, QVariantMap dict, bool checked,
                                                 bool checkable)
{
    QMenu *menu = subMenuFor(main);
    if (!menu)
        return;
    menu->addAction(create_sub_action(text, dict, checked, menu, checkable));
}

void StyledRecordModeComboBox::set_sub_action_checked(int main, int sub, bool block)
{
    QAction *action = mainAction(main);
    if (!action || !action->menu())
        return;
    const QList<QAction *> items = action->menu()->actions();
    // A position that names no item leaves the marks as they are.
    if (sub < 0 || sub >= items.size())
        return;
    for (int k = 0; k < items.size(); ++k) {
        if (!items[k]->isCheckable())
            continue;
        const bool was = block ? items[k]->blockSignals(true) : items[k]->signalsBlocked();
        items[k]->setChecked(k == sub);
        if (block)
            items[k]->blockSignals(was);
    }
}

void StyledRecordModeComboBox::unckeck_sub_actions(int main, bool block)
{
    QAction *action = mainAction(main);
    if (!action || !action->menu())
        return;
    for (QAction *item : action->menu()->actions()) {
        if (!item->isCheckable())
            continue;
        const bool was = block ? item->blockSignals(true) : item->signalsBlocked();
        item->setChecked(false);
        if (block)
            item->blockSignals(was);
    }
}

void StyledRecordModeComboBox::clear_sub_action(int main)
{
    QAction *action = mainAction(main);
    if (action)
        dropSubMenu(action);
}

void StyledRecordModeComboBox::clear_main_action()
{
    // Later, not now: this may run from a main action's own signal.
    for (QAction *action : m_mainMenu->actions()) {
        dropSubMenu(action);
        m_mainMenu->removeAction(action);
        if (action->parent() == m_mainMenu)
            action->deleteLater();
    }
}

void StyledRecordModeComboBox::dropSubMenu(QAction *main)
{
    QMenu *menu = main->menu();
    if (!menu)
        return;
    subMenuDropped(menu);
    // Emptied and detached at once; deleted later because the caller may be
    // one of its actions' slots (the device lists are rebuilt from them).
    for (QAction *item : menu->actions())
        menu->removeAction(item);
    main->setMenu(nullptr);
    menu->hide();
    menu->deleteLater();
}

void StyledRecordModeComboBox::subMenuDropped(QMenu *) {}

void StyledRecordModeComboBox::setEnabled(bool enabled)
{
    QComboBox::setEnabled(enabled);
    const QJsonObject entry = modeMap.value(currentIndex());
    m_iconLabel->setPixmap(QPixmap(entry.value(enabled ? "normal" : "disable").toString()));
}

void StyledRecordModeComboBox::onIndexChanged(int index)
{
    m_iconLabel->setPixmap(QPixmap(modeMap.value(index).value("normal").toString()));
}

void StyledRecordModeComboBox::on_main_action_clicked(bool)
{
    on_main_menu_action(qobject_cast<QAction *>(sender()));
}

void StyledRecordModeComboBox::on_main_menu_action(QAction *input_action)
{
    if (!input_action)
        return;
    const int index = input_action->data().toInt();
    if (index < 0 || index >= count())
        return;
    if (index == currentIndex()) {
        emit mainMenuClicked(index);
        return;
    }
    const int inForce = currentIndex();
    setCurrentIndex(index);
    if (modeMap.value(index).value("command").toBool() && currentIndex() == index) {
        // The entry opened something; the mode in force stays on show.
        const QSignalBlocker quiet(this);
        setCurrentIndex(inForce);
        onIndexChanged(inForce);
    }
    if (index == 1)
        emit mainMenuClicked(1);
}

void StyledRecordModeComboBox::on_has_sub_menu_main_action_clicked(int index)
{
    if (!m_mainMenu)
        return;
    const QList<QAction *> items = m_mainMenu->actions();
    if (index >= 0 && index < items.size())
        on_main_menu_action(items.at(index));
}

void StyledRecordModeComboBox::selectSubAction(QAction *action, bool beforeSignal, const QVariantMap &dict)
{
    auto *menu = qobject_cast<QMenu *>(action->parent());
    if (!menu)
        return;
    for (QAction *main : m_mainMenu->actions()) {
        if (main->menu() != menu)
            continue;
        if (beforeSignal)
            emit actionClickedBeforeMainIndexChanged(dict);
        setCurrentIndex(main->data().toInt());
    }
    for (QAction *item : menu->actions()) {
        if (!item->isCheckable())
            continue;
        const bool was = item->blockSignals(true);
        item->setChecked(item == action);
        item->blockSignals(was);
    }
}

void StyledRecordModeComboBox::on_action_clicked(bool)
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const QVariantMap dict = action->data().toMap();
    selectSubAction(action, true, dict);
    emit actionClicked(dict);
}

void StyledRecordModeComboBox::mousePressEvent(QMouseEvent *)
{
    emit aboutPopupMenu();
    menuButton->showMenu();
}

void StyledRecordModeComboBox::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    menuButton->resize(size());
    m_mainMenu->setMinimumWidth(width());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    m_iconLabel->setGeometry(rtl ? width() - 36 : 10, 9, 26, 24);
    divider->setGeometry(rtl ? 21 : width() - 21, 0, 1, 42);
}
