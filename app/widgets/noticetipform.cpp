#include "widgets/noticetipform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

void NoticeTipForm::build(QWidget *content, const Look &look, QLabel **icon, QPushButton *left, QPushButton *right)
{
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(16, 16, 16, 16);

    auto *block = new QVBoxLayout;
    auto *iconRow = new QHBoxLayout;
    *icon = new QLabel(content);
    (*icon)->setObjectName(QStringLiteral("labelIcon"));
    (*icon)->setFixedSize(60, 60);
    iconRow->addStretch();
    iconRow->addWidget(*icon);
    iconRow->addStretch();
    block->addLayout(iconRow);
    block->addSpacing(look.iconSpacing);
    auto *label = new QLabel(look.text, content);
    label->setObjectName(QStringLiteral("label"));
    label->setStyleSheet(QStringLiteral("QLabel{font-family:PingFang; font-size:%1px; color:#333333;}").arg(look.textPixels));
    auto *label_2 = new QLabel(look.detail, content);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setStyleSheet(QStringLiteral("QLabel{font-family:PingFang; font-size:12px; color:%1;}").arg(look.detailColour));
    for (QLabel *text : {label, label_2})
        text->setAlignment(Qt::AlignCenter);
    block->addWidget(label);
    block->addSpacing(look.textSpacing);
    block->addWidget(label_2);
    grid->addLayout(block, 0, 0);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(look.buttonSpacing);
    buttons->addStretch();
    for (QPushButton *button : {left, right}) {
        if (!button)
            continue;
        button->setParent(content);
        button->setMinimumSize(look.buttonWidth, 24);
        button->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    grid->addLayout(buttons, 2, 0);
}
