#include "subtitles/subtitledialogparts.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>

namespace SubtitleDialogParts {

namespace {
// Pressed and disabled read alike: the blue answer is never disabled while shown.
const char *const kBlueButton =
    "QPushButton{background:#0DA5EF; color:#FFFFFF; font-size:12px; font-family:'Microsoft YaHei'; "
    "border-radius:4px; border:none; outline:none; padding:0 8px;}"
    "QPushButton:hover{background:#13C8FF;}"
    "QPushButton:pressed, QPushButton:disabled{background:#078BCB; color:#7FD5FF;}";

QPushButton *answer(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(56, 24);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}
} // namespace

QProgressBar *progressBar(QWidget *parent)
{
    auto *bar = new QProgressBar(parent);
    bar->setObjectName(QStringLiteral("progressBar"));
    bar->setFixedHeight(2);
    bar->setTextVisible(false);
    bar->setValue(0);
    bar->setStyleSheet(QStringLiteral("QProgressBar{background:#435274; border:none;}"
                                      "QProgressBar::chunk{background:#0DA5EF;}"));
    return bar;
}

QWidget *answerRow(QWidget *parent, const QString &first, const QString &second, QPushButton **pushButton,
                   QPushButton **pushButtonNotCancel)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("widget_3"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(40, 0, 40, 0);
    layout->setSpacing(10);
    *pushButton = answer(row, "pushButton", first);
    *pushButtonNotCancel = answer(row, "pushButtonNotCancel", second);
    (*pushButtonNotCancel)->setStyleSheet(QLatin1String(kBlueButton));
    (*pushButtonNotCancel)->hide();
    layout->addStretch(1);
    layout->addWidget(*pushButton);
    layout->addWidget(*pushButtonNotCancel);
    layout->addStretch(1);
    return row;
}

} // namespace SubtitleDialogParts
