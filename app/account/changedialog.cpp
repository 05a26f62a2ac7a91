#include "account/changedialog.h"

#include "ui_changedialog.h"

#include "account/accountdialogintervals.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kIdentifyReady = QStringLiteral(
    "QPushButton { background: transparent; border: none; color: #0DA5EF; text-align: right; padding-right: 10px; }"
    "QPushButton:hover, QPushButton:pressed { color: #EF5050; }");
const QString kIdentifyCounting = QStringLiteral(
    "QPushButton, QPushButton:hover, QPushButton:pressed, QPushButton:disabled {"
    " background: transparent; border: none; color: #7B818E; text-align: right; padding-right: 10px; }");

} // namespace

ChangeDialog::ChangeDialog(QWidget *parent)
    : KORFrameTitleBar(parent)
    , ui(std::make_unique<Ui::ChangeDialog>())
{
    errorTimer = new QTimer(this);
    errorTimer->setObjectName(QStringLiteral("errorTimer"));
    countdownTimer = new QTimer(this);
    countdownTimer->setObjectName(QStringLiteral("countdownTimer"));
    _initUi();
    _setupStyleSheet();
    _connectSlots();
}

ChangeDialog::~ChangeDialog() = default;

void ChangeDialog::_initUi()
{
    ui->setupUi(content);
    content->resize(QSize(310, 192));
    ui->error_lb->clear();
    // The bound value above is only shown; typing starts in the new one.
    ui->newEdit_le->setFocus();
}

void ChangeDialog::_setupStyleSheet()
{
    ui->ok_btn->setProperty("NORMAL_BUTTON_12", true);
    // A plain QWidget paints its style sheet's border only with this.
    ui->widget->setAttribute(Qt::WA_StyledBackground, true);
    ui->widget->setStyleSheet(QStringLiteral(
        "#widget { border: 1px solid #E2E2E2; border-radius: 4px; background-color: white; }"
        "#identify_le { color: #333333; border: none; padding-left: 2px; background: transparent; }"));
    _setIdentifyStyle(false);
}

void ChangeDialog::_connectSlots()
{
    connect(ui->ok_btn, &QPushButton::clicked, this, &ChangeDialog::onOk);
    connect(ui->identify_btn, &QPushButton::clicked, this, &ChangeDialog::onIdentify);
    connect(errorTimer, &QTimer::timeout, ui->error_lb, &QLabel::clear);
    connect(countdownTimer, &QTimer::timeout, this, &ChangeDialog::_onIdentifyTimeout);
}

void ChangeDialog::onOk()
{
    close();
}

void ChangeDialog::onIdentify() {}

void ChangeDialog::setError(const QString &text)
{
    ui->error_lb->setText(text);
    errorTimer->start(AccountDialogIntervals::errorShowMs());
    if (!countdownTimer->isActive()) {
        ui->identify_btn->setEnabled(true);
        _setIdentifyStyle(false);
    }
}

void ChangeDialog::onSendCodeSucceed()
{
    ui->identify_btn->setEnabled(false);
    _setIdentifyStyle(true);
    countdownTimer->start(AccountDialogIntervals::countdownTickMs());
    --countdown;
    ui->identify_btn->setText(tr("重新发送(%1s)").arg(countdown));
}

void ChangeDialog::_onIdentifyTimeout()
{
    const int before = countdown--;
    if (before > 1) {
        ui->identify_btn->setText(tr("重新发送(%1s)").arg(countdown));
        return;
    }
    countdownTimer->stop();
    ui->identify_btn->setEnabled(true);
    ui->identify_btn->setText(tr("重新发送"));
    _setIdentifyStyle(false);
    countdown = kCountdownSeconds;
}

void ChangeDialog::closeOnSuccess()
{
    if (isVisible())
        close();
}

void ChangeDialog::_setIdentifyStyle(bool counting)
{
    ui->identify_btn->setStyleSheet(counting ? kIdentifyCounting : kIdentifyReady);
}
