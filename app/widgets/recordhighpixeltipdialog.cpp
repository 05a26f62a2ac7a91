#include "widgets/recordhighpixeltipdialog.h"

#include "core/settingsmodel.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

RecordHighPixelTipDialog::RecordHighPixelTipDialog(QWidget *parent)
    : KORFrame(parent)
{
    resize(389, 241);
    widget_titleBar = new QWidget(this);
    widget_titleBar->setObjectName(QStringLiteral("widget_titleBar"));
    widget_titleBar->setGeometry(3, 3, 383, 32);
    widget_titleBar->setStyleSheet(QStringLiteral("QWidget#widget_titleBar{background:#212735; "
                                                  "border-top-left-radius:3px; border-top-right-radius:3px;}"));
    horizontalLayout_2 = new QHBoxLayout(widget_titleBar);
    horizontalLayout_2->setContentsMargins(15, 0, 15, 0);
    label_title = new QLabel(tr("提示"), widget_titleBar);
    label_title->setObjectName(QStringLiteral("label_title"));
    label_title->setStyleSheet(QStringLiteral("color:#BDC8E2;"));
    button_close = new QPushButton(widget_titleBar);
    button_close->setObjectName(QStringLiteral("button_close"));
    button_close->setFixedSize(16, 16);
    button_close->setCursor(Qt::PointingHandCursor);
    horizontalLayout_2->addWidget(label_title);
    horizontalLayout_2->addWidget(button_close);

    auto *widget_content = new QWidget(this);
    widget_content->setObjectName(QStringLiteral("widget_content"));
    widget_content->setGeometry(3, 40, 383, 241 - 40 - 3);
    auto *column = new QVBoxLayout(widget_content);
    column->setContentsMargins(10, 10, 10, 10);
    label_tip_title = new QLabel(tr("2K清晰度对硬件配置要求较高"), widget_content);
    label_tip_title->setObjectName(QStringLiteral("label_tip_title"));
    label_tip_title->setStyleSheet(QStringLiteral("QLabel{font-size:16px; font-weight:bold;}"));
    label_tip_content = new QLabel(tr("若显示屏分辨率未达2K或录制时出现卡顿、不清晰\n建议更换较低清晰度或更新硬件设备"),
                                   widget_content);
    label_tip_content->setObjectName(QStringLiteral("label_tip_content"));
    for (QLabel *text : {label_tip_title, label_tip_content}) {
        text->setAlignment(Qt::AlignCenter);
        text->setWordWrap(true);
        column->addWidget(text);
    }
    auto *okRow = new QHBoxLayout;
    okRow->setContentsMargins(0, 10, 0, 13);
    button_ok = new QPushButton(tr("确认"), widget_content);
    button_ok->setObjectName(QStringLiteral("button_ok"));
    button_ok->setMinimumSize(72, 24);
    button_ok->setCursor(Qt::PointingHandCursor);
    okRow->addStretch();
    okRow->addWidget(button_ok);
    okRow->addStretch();
    column->addLayout(okRow);
    auto *boxRow = new QHBoxLayout;
    checkBox_not_tip = new QCheckBox(tr("不再提示"), widget_content);
    checkBox_not_tip->setObjectName(QStringLiteral("checkBox_not_tip"));
    checkBox_not_tip->setMinimumHeight(16);
    checkBox_not_tip->setCursor(Qt::PointingHandCursor);
    boxRow->addStretch();
    boxRow->addWidget(checkBox_not_tip);
    boxRow->addStretch();
    column->addLayout(boxRow);

    setModal(true);
    draggable = true;
    updateDragRect();
    setWindowTitle(tr("提示"));
    init_ui();
    init_connect();
}

void RecordHighPixelTipDialog::init_ui()
{
    button_close->setProperty("CloseButton", true);
    button_ok->setProperty("state", QStringLiteral("dialog_normal_button"));
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    const int w = QFontMetrics(font).horizontalAdvance(button_ok->text());
    button_ok->setMinimumWidth(std::min(std::max(w, 44), 372) + 28);
    button_ok->setMinimumHeight(24);
    // The close button stands left of the title.
    horizontalLayout_2->removeWidget(button_close);
    horizontalLayout_2->insertWidget(0, button_close);
    horizontalLayout_2->insertSpacing(1, 6);
}

void RecordHighPixelTipDialog::init_connect()
{
    connect(button_close, &QPushButton::clicked, this, &RecordHighPixelTipDialog::on_close_button_clicked);
    connect(button_ok, &QPushButton::clicked, this, &RecordHighPixelTipDialog::on_ok_clicked);
}

void RecordHighPixelTipDialog::set_tip_4k()
{
    m_tip2k = false;
    label_tip_title->setText(tr("4K清晰度对硬件配置要求较高"));
    label_tip_content->setText(tr("若显示屏分辨率未达4K或录制时出现卡顿、不清晰\n建议更换较低清晰度或更新硬件设备"));
}

void RecordHighPixelTipDialog::set_tip_higher_than_60fps()
{
    m_tipHigherThan60Fps = true;
    label_tip_title->setText(tr("视频流畅度60fps以上对硬件配置要求较高"));
    label_tip_content->setText(tr("若显示器刷新率未达到60fps以上或录制时出现卡顿\n建议更换60fps以下刷新率或更新硬件设备。"));
}

void RecordHighPixelTipDialog::on_close_button_clicked()
{
    close();
}

void RecordHighPixelTipDialog::on_ok_clicked()
{
    const bool showAgain = !checkBox_not_tip->isChecked();
    const QString key = m_tipHigherThan60Fps ? QStringLiteral("tip_higher_than_60Fps")
                        : m_tip2k            ? QStringLiteral("tip_2k_record")
                                             : QStringLiteral("tip_4k_record");
    SettingsModel::Obj()->setValue(QString(), key, showAgain);
    close();
}
