#pragma once
#include "capturearea/styledrecordmodecombobox.h"

#include <QAction>
#include <QPointer>

// The record-mode box: the region sub-menu's title and last-region items
// follow the last region the user recorded.
class RecordModeDedicatedComboBox : public StyledRecordModeComboBox
{
    Q_OBJECT
public:
    RecordModeDedicatedComboBox(QMap<int, QJsonObject> *map, QWidget *parent = nullptr);

    using StyledRecordModeComboBox::append_sub_action;
    using StyledRecordModeComboBox::create_sub_action;
    // type: 0 ordinary, 1 title (disabled, not checkable), 2 last region, other inert.
    QAction *create_sub_action(QString text, QVariantMap dict, bool checked, QMenu *menu, bool checkable,
                               bool visible, int type);
    void append_sub_action(int main, QString text, QVariantMap dict, bool checked, bool checkable, bool visible,
                           int type);

    QAction *titleAction() const { return m_titleAction; }
    QAction *lastAction() const { return m_lastAction; }

public slots:
    void on_main_menu_action(QAction *input_action) override;
    void on_last_action_clicked();
    void on_last_record_rect_changed(QString text);

protected:
    void subMenuDropped(QMenu *menu) override;

private:
    // Forgotten when their sub-menu is cleared.
    QPointer<QAction> m_titleAction;
    QPointer<QAction> m_lastAction;
};
