#include "widgets/transparenttipdialog.h"

#include <QHBoxLayout>
#include <QLabel>

TransparentTipDialog::TransparentTipDialog(QWidget *parent)
    : QDialog(parent)
{
    init_ui();
}

void TransparentTipDialog::set_text(QString text)
{
    label->setText(text);
}

void TransparentTipDialog::init_ui()
{
    // Clicks over the tip reach the window underneath: the attribute keeps Qt
    // from taking them, the flag gives the X window an empty input shape.
    setWindowFlags(windowFlags() | Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(this);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral(
        "QLabel{color:#FFFFFF; padding: 6px 6px 6px 6px;font-size: 12px; font-family: 'Microsoft YaHei';"
        "background-color:#0DA5EF;border-radius:2px;}"));
    layout->addWidget(label);
}
