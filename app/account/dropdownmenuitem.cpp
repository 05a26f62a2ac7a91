#include "account/dropdownmenuitem.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

constexpr int kRowWidth = 244;
constexpr int kRowHeight = 30;
// The name leaves the row's right end to the delete button.
constexpr int kLabelWidth = 214;
constexpr int kLabelPadding = 12;
// Kept free at the label's end, so that a cut name does not touch the button.
constexpr int kLabelEndRoom = 4;
const QRect kButtonRect(214, 5, 30, 20);

} // namespace

DropDownMenuItem::DropDownMenuItem(const QString &name, QWidget *parent)
    : QWidget(parent)
    , name(name)
{
    initUI();
    setupStyleSheet();
    connectSlots();
}

void DropDownMenuItem::initUI()
{
    setFixedSize(kRowWidth, kRowHeight);
    setAttribute(Qt::WA_Hover);
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("dropDownMenuItemLabel"));
    label->setGeometry(0, 0, kLabelWidth, kRowHeight);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The label takes its own hover for the text colour.
    label->setAttribute(Qt::WA_Hover);
    button = new QPushButton(this);
    button->setGeometry(kButtonRect);
    button->setCursor(Qt::PointingHandCursor);
    button->setProperty("dropDownMenuItemBtn", true);
    button->hide();
    label->installEventFilter(this);
    installEventFilter(this);
}

void DropDownMenuItem::setupStyleSheet()
{
    label->setStyleSheet(QStringLiteral("QLabel { color: #333333; background: transparent; padding: 0px %1px; }"
                                        "QLabel:hover { color: #0DA5EF; }")
                             .arg(kLabelPadding));
    // A long address is shown cut with an ellipsis, whole in the tool tip;
    // the row's signals carry the whole name.
    label->ensurePolished();
    const QString shown =
        label->fontMetrics().elidedText(name, Qt::ElideRight, kLabelWidth - 2 * kLabelPadding - kLabelEndRoom);
    label->setText(shown);
    if (shown != name)
        label->setToolTip(name);
}

void DropDownMenuItem::connectSlots()
{
    connect(button, &QPushButton::clicked, this, [this] { emit buttonClicked(name); });
}

bool DropDownMenuItem::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this) {
        if (event->type() == QEvent::HoverEnter) {
            button->show();
            return true;
        }
        if (event->type() == QEvent::HoverLeave) {
            button->hide();
            return true;
        }
    } else if (watched == label && event->type() == QEvent::MouseButtonPress
               && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        emit lableClicked(name);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
