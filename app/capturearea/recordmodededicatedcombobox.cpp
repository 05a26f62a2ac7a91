#include "capturearea/recordmodededicatedcombobox.h"

#include "core/globalsignal.h"

#include <QAction>
#include <QMenu>

RecordModeDedicatedComboBox::RecordModeDedicatedComboBox(QMap<int, QJsonObject> *map, QWidget *parent)
    : StyledRecordModeComboBox(map, parent)
{
}

QAction *RecordModeDedicatedComboBox::create_sub_action(QString text, QVariantMap dict, bool checked, QMenu *menu,
                                                        bool checkable, bool visible, int type)
{
    auto *action = new QAction(text, menu);
    action->setCheckable(checkable);
    action->setData(dict);
    if (checkable)
        action->setChecked(checked);
    action->setVisible(visible);
    switch (type) {
    case 0:
        connect(action, &QAction::triggered, this, &StyledRecordModeComboBox::on_action_clicked);
        break;
    case 1:
        action->setEnabled(false);
        action->setCheckable(false);
        m_titleAction = action;
        break;
    case 2:
        m_lastAction = action;
        connect(action, &QAction::triggered, this, &RecordModeDedicatedComboBox::on_last_action_clicked);
        connect(GlobalSignal::g, &GlobalSignal::lastRecordRectChanged, this,
                &RecordModeDedicatedComboBox::on_last_record_rect_changed, Qt::UniqueConnection);
        break;
    default:
        break;
    }
    return action;
}

void RecordModeDedicatedComboBox::append_sub_action(int main, QString text, QVariantMap dict, bool checked,
                                                    bool checkable, bool visible, int type)
{
    QMenu *menu = subMenuFor(main);
    if (!menu)
        return;
    menu->addAction(create_sub_action(text, dict, checked, menu, checkable, visible, type));
}

void RecordModeDedicatedComboBox::on_main_menu_action(QAction *input_action)
{
    StyledRecordModeComboBox::on_main_menu_action(input_action);
}

void RecordModeDedicatedComboBox::subMenuDropped(QMenu *menu)
{
    if (m_titleAction && m_titleAction->parent() == menu)
        m_titleAction = nullptr;
    if (m_lastAction && m_lastAction->parent() == menu)
        m_lastAction = nullptr;
}

void RecordModeDedicatedComboBox::on_last_action_clicked()
{
    if (!m_lastAction)
        return;
    selectSubAction(m_lastAction, false, QVariantMap());
    emit GlobalSignal::g->lastActionClicked(m_lastAction->data().toMap().value("index").toInt());
}

void RecordModeDedicatedComboBox::on_last_record_rect_changed(QString text)
{
    if (m_titleAction && !m_titleAction->isVisible())
        m_titleAction->setVisible(true);
    if (m_lastAction) {
        m_lastAction->setVisible(true);
        m_lastAction->setText(text);
    }
}
