#include "widgets/recordpixellimitdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

RecordPixelLimitDialog::RecordPixelLimitDialog(QWidget *parent)
    : KORFrameTitleBar(parent)
{
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(10, 10, 10, 0);
    auto *label = new QLabel(tr("请输入合适的自定义尺寸，两个像素值都需\n要在640 * 360到4096 * 3112之间"), content);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("QLabel{padding-left:30px; padding-right:30px;}"));
    column->addWidget(label);

    auto *boxRow = new QHBoxLayout;
    boxRow->setContentsMargins(0, 5, 0, 10);
    auto *label_4 = new QLabel(tr("提示：视频尺寸越大，对设备的要求越高"), content);
    label_4->setObjectName(QStringLiteral("label_4"));
    label_4->setAlignment(Qt::AlignCenter);
    label_4->setStyleSheet(
        QStringLiteral("QLabel{color:#0DA5EF; background:#F3F7FF; border-radius:4px; padding:5px;}"));
    boxRow->addStretch();
    boxRow->addWidget(label_4);
    boxRow->addStretch();
    column->addLayout(boxRow);

    auto *okRow = new QHBoxLayout;
    okRow->setContentsMargins(0, 0, 0, 15);
    button_ok = new QPushButton(tr("确定"), content);
    button_ok->setObjectName(QStringLiteral("button_ok"));
    button_ok->setMinimumSize(74, 24);
    button_ok->setCursor(Qt::PointingHandCursor);
    okRow->addSpacerItem(new QSpacerItem(115, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okRow->addWidget(button_ok);
    okRow->addSpacerItem(new QSpacerItem(114, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(okRow);

    content->resize(QSize(310, 156));
    setModal(true);
    setWindowTitle(tr("提示"));
    init_ui();
    init_connect();
}

void RecordPixelLimitDialog::init_ui()
{
    button_ok->setProperty("state", QStringLiteral("dialog_normal_button"));
}

void RecordPixelLimitDialog::init_connect()
{
    connect(button_ok, &QPushButton::clicked, this, &RecordPixelLimitDialog::on_close_button_clicked);
}

void RecordPixelLimitDialog::on_close_button_clicked()
{
    close();
}
