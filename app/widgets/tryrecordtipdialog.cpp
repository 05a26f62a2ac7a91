#include "widgets/tryrecordtipdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

TryRecordTipDialog::TryRecordTipDialog(const QString &message, int interval, QWidget *parent)
    : QDialog(parent)
    , message(message)
    , interval(interval)
    , ownerWidget(parent)
    , timer(new QTimer(this))
{
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &TryRecordTipDialog::on_try_tip_timer);
    init_ui();
}

void TryRecordTipDialog::set_tip_message(QString text)
{
    message = text;
    messageLabel->setText(text);
}

void TryRecordTipDialog::set_interval(int value)
{
    interval = value;
}

void TryRecordTipDialog::on_try_tip_timer()
{
    timer->stop();
    hide();
}

void TryRecordTipDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Every show counts the full display time again.
    timer->stop();
    timer->start(interval);
}

void TryRecordTipDialog::init_ui()
{
    // Clicks over the bubble reach the window underneath: the attribute keeps Qt
    // from taking them, the flag gives the X window an empty input shape.
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    background = new QWidget(this);
    background->setStyleSheet(QStringLiteral("QWidget{background-color:#0DA5EF;border-radius:4px;}"));
    outer->addWidget(background);

    auto *inner = new QHBoxLayout(background);
    inner->setContentsMargins(8, 0, 8, 0);
    iconLabel = new QLabel(background);
    iconLabel->setFixedSize(14, 14);
    iconLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    iconLabel->setStyleSheet(
        QStringLiteral("QLabel{background:url(resources/vovizodi/icon/try_tip.png) center no-repeat;}"));
    messageLabel = new QLabel(message, background);
    messageLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    messageLabel->setStyleSheet(QStringLiteral(
        "QLabel{color: #FFFFFF; padding: 3px 5px 3px 0px;font-size: 12px; font-family: 'Microsoft YaHei';}"));
    inner->addWidget(iconLabel);
    inner->addWidget(messageLabel);
}
