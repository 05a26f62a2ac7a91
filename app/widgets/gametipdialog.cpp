#include "widgets/gametipdialog.h"

#include "core/settingstore.h"
#include "widgets/dialogbuttonstyles.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

GameTipDialog::GameTipDialog(QWidget *)
    : KORFrameTitleBar(nullptr)
{
    setModal(true);
    // A stay-on-top tool dialog: the window type Qt defines within the flags
    // this tip is known by.
    setWindowFlags(windowFlags() | Qt::Tool | Qt::WindowStaysOnTopHint);
    init_ui();
    setup_stylesheet();
    connect_slots();
}

void GameTipDialog::init_ui()
{
    auto *column = new QVBoxLayout(content);
    column->setSpacing(2);
    column->setContentsMargins(0, 0, 0, 15);
    msg_lb = new QLabel(content);
    msg_lb->setObjectName(QStringLiteral("msg_lb"));
    msg_lb->setAlignment(Qt::AlignCenter);
    column->addWidget(msg_lb);

    auto *row = new QHBoxLayout;
    row->setSpacing(20);
    no_prompt_cb = new QCheckBox(tr("不再提示"), content);
    no_prompt_cb->setObjectName(QStringLiteral("no_prompt_cb"));
    no_prompt_cb->setCursor(Qt::PointingHandCursor);
    ok_btn = new QPushButton(content);
    ok_btn->setObjectName(QStringLiteral("ok_btn"));
    ok_btn->setCursor(Qt::PointingHandCursor);
    row->addStretch();
    row->addWidget(no_prompt_cb);
    row->addWidget(ok_btn);
    row->addStretch();
    column->addLayout(row);

    content->resize(QSize(383, 156));
    // These texts belong to the main window's translations.
    setWindowTitle(QCoreApplication::translate("RovidovidiWindow", "游戏录制"));
    ok_btn->setText(QCoreApplication::translate("RovidovidiWindow", "确认"));
    msg_lb->setText(QCoreApplication::translate(
        "RovidovidiWindow", "使用游戏录制时，请勿退出游戏程序。\n退出游戏程序后录制画面将会黑屏，请谨慎操作！"));
}

void GameTipDialog::setup_stylesheet()
{
    ok_btn->setStyleSheet(DialogButtonStyles::primary(QStringLiteral("4px 14px 4px 14px")));
    msg_lb->setStyleSheet(QStringLiteral("QLabel{padding:10px; color:#333333;}"));
}

void GameTipDialog::connect_slots()
{
    connect(ok_btn, &QPushButton::clicked, this, &GameTipDialog::on_ok);
}

void GameTipDialog::on_ok()
{
    _close();
    if (no_prompt_cb->isChecked())
        SettingStore::Obj()->setOption(QStringLiteral("tip_game_mode"), false);
}
