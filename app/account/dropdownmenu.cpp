#include "account/dropdownmenu.h"

#include "account/dropdownmenuitem.h"

#include <QGraphicsDropShadowEffect>
#include <QPointer>

namespace {

constexpr int kRowHeight = 30;

} // namespace

DropDownMenu::DropDownMenu(QWidget *parent)
    : QListWidget(parent)
{
    initUI();
    setupStyleSheet();
    connectSlots();
}

void DropDownMenu::initUI()
{
    resize(100, kRowHeight);
    setSpacing(0);
    setCursor(Qt::PointingHandCursor);
    // The list is always as tall as its rows: no scroll bars.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(20);
    shadow->setOffset(2, 2);
    shadow->setColor(QColor(0, 0, 0, 100));
    setGraphicsEffect(shadow);
}

void DropDownMenu::setupStyleSheet()
{
    setStyleSheet(QStringLiteral(
        "QListWidget { background-color: #FFFFFF; border: none; outline: none; border-radius: 4px; }"
        "QListWidget::item { height: 30px; border: none; padding: 0px; background: transparent; }"));
}

void DropDownMenu::add(const QString &name)
{
    auto *row = new QListWidgetItem(QString(), this);
    auto *item = new DropDownMenuItem(name, this);
    connect(item, &DropDownMenuItem::lableClicked, this, [this](const QString &text) { emit itemSelectSignal(text); });
    connect(item, &DropDownMenuItem::buttonClicked, this, [this](const QString &text) { onDeleteItem(text); });
    row->setSizeHint(item->size());
    setItemWidget(row, item);
    resize(width(), count() * item->height());
}

QString DropDownMenu::getName(int index) const
{
    if (index < 0 || index >= count())
        return QString();
    const auto *row = qobject_cast<const DropDownMenuItem *>(itemWidget(item(index)));
    return row ? row->name : QString();
}

void DropDownMenu::onDeleteItem(const QString &name)
{
    // `name` may be the row widget's own member, which goes with the row.
    const QString deleted = name;
    for (int i = 0; i < count();) {
        QListWidgetItem *row = item(i);
        const auto *widget = qobject_cast<const DropDownMenuItem *>(itemWidget(row));
        if (!widget || widget->name != deleted) {
            ++i;
            continue;
        }
        // The row widget may still be running its delete button's click: it
        // goes later, not now.
        QPointer<QWidget> rowWidget = itemWidget(row);
        removeItemWidget(row);
        delete takeItem(i);
        if (rowWidget) {
            rowWidget->hide();
            rowWidget->deleteLater();
        }
        resize(width(), count() * kRowHeight);
        emit itemDeleteSignal(deleted);
    }
}
