#include "widgets/macautoruntipdialog.h"

#include "core/settingstore.h"
#include "widgets/noticetipform.h"

#include <QLabel>
#include <QPushButton>

MacAutoRunTipDialog::MacAutoRunTipDialog(QWidget *parent)
    : KORFrameTitleBar(parent)
{
    pushButtonCancel = new QPushButton(tr("取消"));
    pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
    pushButtonOk = new QPushButton(tr("好的"));
    pushButtonOk->setObjectName(QStringLiteral("pushButtonOk"));
    NoticeTipForm::build(content,
                         {QSize(310, 194), 18, 12, 12, tr("系统登录时自动启动App"), 12, tr("可随时开始录制"),
                          QStringLiteral("#333333"), 52},
                         &labelIcon, pushButtonCancel, pushButtonOk);
    content->resize(QSize(310, 194));
    setWindowFlags(windowFlags() | Qt::Tool);
    setWindowTitle(tr("提示"));
    initUi();
    connectSlots();
}

void MacAutoRunTipDialog::initUi()
{
    labelIcon->setStyleSheet(
        QStringLiteral("QLabel{background:url(./resources/vovizodi/about/icon_60x60.png) center no-repeat;}"));
    pushButtonOk->setProperty("state", QStringLiteral("dialog_normal_button"));
    pushButtonCancel->setProperty("state", QStringLiteral("dialog_transparent_big_button_12"));
}

void MacAutoRunTipDialog::connectSlots()
{
    connect(pushButtonOk, &QPushButton::clicked, this, &MacAutoRunTipDialog::onButtonOkClicked);
    connect(pushButtonCancel, &QPushButton::clicked, this, &MacAutoRunTipDialog::onButtonCancelClicked);
}

void MacAutoRunTipDialog::onButtonOkClicked()
{
    SettingStore::Obj()->setAutoRun(true);
    close();
}

void MacAutoRunTipDialog::onButtonCancelClicked()
{
    close();
}
