#include "widgets/macsystemsoundtipdialog.h"

#include "widgets/noticetipform.h"

#include <QLabel>
#include <QPushButton>

MacSystemSoundTipDialog::MacSystemSoundTipDialog(QWidget *parent)
    : KORFrameTitleBar(parent)
{
    pushButtonOk = new QPushButton(tr("确定"));
    pushButtonOk->setObjectName(QStringLiteral("pushButtonOk"));
    NoticeTipForm::build(content,
                         {QSize(310, 195), 15, 12, 10, tr("没有声音服务响应！"), 16, tr("因此无法录制系统声音。"),
                          QStringLiteral("#999999"), 76},
                         &labelIcon, pushButtonOk, nullptr);
    content->resize(QSize(310, 195));
    setWindowFlags(windowFlags() | Qt::Tool);
    setWindowTitle(tr("提示"));
    initUi();
    connectSlots();
}

void MacSystemSoundTipDialog::initUi()
{
    labelIcon->setStyleSheet(
        QStringLiteral("QLabel{background:url(./resources/vovizodi/about/sound.png) center no-repeat;}"));
    pushButtonOk->setProperty("state", QStringLiteral("dialog_normal_button"));
}

void MacSystemSoundTipDialog::connectSlots()
{
    connect(pushButtonOk, &QPushButton::clicked, this, &MacSystemSoundTipDialog::onButtonOkClicked);
}

void MacSystemSoundTipDialog::onButtonOkClicked()
{
    close();
}
