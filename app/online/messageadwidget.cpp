#include "online/messageadwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
constexpr QSize kRowSize(374, 90);
constexpr int kDateAreaWidth = 80;
constexpr QSize kRedDot(8, 8);
// The dot sits at the right edge of the date area, centred on this height
// (the row's height less its separator band).
constexpr int kDotCentreBand = 85;
} // namespace

MessageAdWidget::MessageAdWidget(const QString &title, const QString &date, bool showRedDot, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MessageAdWidget"));
    auto *rows = new QVBoxLayout(this);
    rows->setObjectName(QStringLiteral("verticalLayout"));
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    auto *top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout"));
    top->setSpacing(0);
    top->addSpacerItem(new QSpacerItem(13, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    titleLabel = new QLabel(this);
    titleLabel->setObjectName(QStringLiteral("MessageAdLabel"));
    titleLabel->setMinimumSize(266, 50);
    titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    titleLabel->setMargin(0);
    titleLabel->setCursor(Qt::PointingHandCursor);
    top->addWidget(titleLabel);
    dateArea = new QWidget(this);
    dateArea->setObjectName(QStringLiteral("widget_3"));
    dateArea->setFixedWidth(kDateAreaWidth);
    redDotLabel = new QLabel(dateArea);
    redDotLabel->setObjectName(QStringLiteral("RedDotLabel"));
    redDotLabel->setFixedSize(kRedDot);
    dateLabel = new QLabel(dateArea);
    dateLabel->setObjectName(QStringLiteral("DateLabel"));
    dateLabel->setGeometry(0, 0, kDateAreaWidth, 20);
    dateLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dateLabel->setCursor(Qt::PointingHandCursor);
    dateLabel->setText(QStringLiteral("2021/08/09"));
    top->addWidget(dateArea);
    top->addSpacerItem(new QSpacerItem(13, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    rows->addLayout(top);

    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout_2"));
    bottom->setSpacing(0);
    bottom->addSpacerItem(new QSpacerItem(13, 1, QSizePolicy::Fixed, QSizePolicy::Minimum));
    splitLabel = new QLabel(this);
    splitLabel->setObjectName(QStringLiteral("SplitLabel"));
    splitLabel->setFixedHeight(1);
    bottom->addWidget(splitLabel);
    bottom->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::Fixed, QSizePolicy::Minimum));
    rows->addLayout(bottom);

    resize(kRowSize);
    titleLabel->setWordWrap(true);
    redDotLabel->setVisible(showRedDot);
    setCursor(Qt::PointingHandCursor);
    dateLabel->setText(date);
    titleLabel->setText(title);
    redDotLabel->move(dateArea->width() - redDotLabel->width(), (kDotCentreBand - redDotLabel->height()) / 2);

    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("QWidget#MessageAdWidget{background:transparent;}"
                                 "QLabel{font-family:\"Microsoft YaHei\"; font-size:14px; background:transparent;}"
                                 "QLabel#RedDotLabel{background-color:#EF5050; border-radius:4px;}"
                                 "QLabel#DateLabel{font-size:11px; color:rgba(69,80,106,1);}"
                                 "QLabel#SplitLabel{background-color:#E1E1E1;}"));
}

void MessageAdWidget::refresh_reddot(bool show) const
{
    redDotLabel->setVisible(show);
}
