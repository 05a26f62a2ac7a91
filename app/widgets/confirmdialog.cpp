#include "widgets/confirmdialog.h"

#include "widgets/styledpushbutton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const char *const PlainButtonStyle =
    "QPushButton{background: #FFFFFF; border-radius:4px;outline: none; font-size: 12px;font-family: Microsoft YaHei;"
    "color: #666666; border: 1px solid #666666;}QPushButton:hover{background: #FFFFFF; color: #666666; }"
    "QPushButton:pressed{background: #FFFFFF; color: #666666; }"
    "QPushButton:disabled{background: #FFFFFF; color: #666666; }";
} // namespace

ConfirmDialog::ConfirmDialog(const QString &title, const QString &message, const QString &okText,
                             const QString &cancelText, std::function<void()> onOk, std::function<void()> onCancel,
                             QWidget *parent)
    : AbstractShadowDialog(parent)
{
    _initUi(title, message, okText, cancelText, std::move(onOk), std::move(onCancel));
}

ConfirmDialog::ConfirmDialog(const QString &message, QWidget *parent)
    : AbstractShadowDialog(parent)
{
    _initUi(QString(), message, QString(), QString(), nullptr, nullptr);
}

ConfirmDialog::ConfirmDialog(const QString &message, std::function<void()> onOk, QWidget *parent)
    : AbstractShadowDialog(parent)
{
    _initUi(QString(), message, QString(), QString(), std::move(onOk), nullptr);
}

QString ConfirmDialog::bluePatternStyle()
{
    QString style;
    for (const char *kind : {"QPushButton", "QToolButton"}) {
        const QString k = QLatin1String(kind);
        style += k + QStringLiteral("{background:#0DA5EF; color:#FFFFFF; border-radius:4px; font-size:12px; "
                                    "outline:none; font-family:'Microsoft YaHei';}")
            + k + QStringLiteral(":hover{background:#13C8FF; color:#FFFFFF;}")
            + k + QStringLiteral(":pressed{background:#078BCB; color:#7FD5FF;}")
            + k + QStringLiteral(":disabled{background:#078BCB; color:#4FB5E6;}");
    }
    return style;
}

void ConfirmDialog::_initUi(const QString &title, const QString &message, const QString &okText,
                            const QString &cancelText, std::function<void()> ok, std::function<void()> cancel)
{
    const int s = shadowWidth;
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    resize(310 + 2 * s, 190 + 2 * s);
    setModal(true);
    radius = 4;

    const QString okShown = okText.isEmpty() || okText == QStringLiteral("确定") ? tr("确定") : okText;
    const QString cancelShown = cancelText.isEmpty() || cancelText == QStringLiteral("取消") ? tr("取消") : cancelText;
    const QString titleShown = title.isEmpty() ? tr("提示") : title;

    onOk = std::move(ok);
    onCancel = std::move(cancel);

    holder = new QWidget(this);
    holder->setObjectName(QStringLiteral("holderWidget"));
    holder->setGeometry(s, s, 310, 190);
    holder->setStyleSheet(QStringLiteral("QWidget#holderWidget{border-radius:4px;}"));

    titleWidget = new QWidget(holder);
    titleLabel = new QLabel(titleShown, titleWidget);
    titleLabel->setStyleSheet(QStringLiteral("QLabel{background-color:#212735; border-top-left-radius:3px; "
                                             "border-top-right-radius:3px; color: #BDC8E2;}"));

    closeButton = new QToolButton(titleWidget);
    closeButton->setCursor(Qt::PointingHandCursor);
    closeButton->setFixedSize(14, 14);
    closeButton->setProperty("state", QStringLiteral("dialog_close"));
    connect(closeButton, &QToolButton::clicked, this, &ConfirmDialog::onCloseBtnClick);

    messageLabel = new QLabel(message, holder);
    messageLabel->setWordWrap(true);
    messageLabel->setAlignment(Qt::AlignCenter);
    messageLabel->setStyleSheet(QStringLiteral("QLabel{padding: 15px;}"));

    buttonWidget = new QWidget(holder);
    okButton = new StyledPushButton(buttonWidget);
    cancelButton = new StyledPushButton(buttonWidget);
    for (StyledPushButton *button : {okButton, cancelButton}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setFixedSize(81, 24);
        button->setStyleSheet(QLatin1String(PlainButtonStyle));
    }
    okButton->setText(okShown);
    cancelButton->setText(cancelShown);
    connect(okButton, &QPushButton::clicked, this, &ConfirmDialog::onOkBtnClick);
    connect(cancelButton, &QPushButton::clicked, this, &ConfirmDialog::onCancelBtnClick);

    titleWidget->setFixedHeight(33);
    titleWidget->setStyleSheet(QStringLiteral(".QWidget{background-color:#212735; border-top-left-radius:3px; "
                                              "border-top-right-radius:3px; color: #BDC8E2;}"));
    titleLayout = new QHBoxLayout(titleWidget);
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(15, 0, 15, 0);
    titleLayout->addWidget(titleLabel);
    titleLayout->addWidget(closeButton);

    buttonWidget->setFixedHeight(24);
    buttonLayout = new QHBoxLayout(buttonWidget);
    buttonLayout->setSpacing(10);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->addStretch();
    buttonLayout->addWidget(okButton);
    buttonLayout->addWidget(cancelButton);
    buttonLayout->addStretch();

    holderLayout = new QVBoxLayout(holder);
    holderLayout->setSpacing(0);
    holderLayout->setContentsMargins(0, 0, 0, 15);
    holderLayout->addWidget(titleWidget);
    holderLayout->addWidget(messageLabel, 1);
    holderLayout->addWidget(buttonWidget);
}

void ConfirmDialog::setOkBtnText(const QString &text)
{
    okButton->setText(text);
}

void ConfirmDialog::setCancelBtnText(const QString &text)
{
    cancelButton->setText(text);
}

void ConfirmDialog::stress_ok_show()
{
    okButton->setStyleSheet(bluePatternStyle());
    show();
}

void ConfirmDialog::stress_cancel_show()
{
    cancelButton->setStyleSheet(bluePatternStyle());
    show();
}

void ConfirmDialog::_answer(std::function<void()> callback)
{
    close();
    if (m_answered)
        return;
    m_answered = true;
    if (callback)
        callback();
}

void ConfirmDialog::onOkBtnClick()
{
    _answer(onOk);
}

void ConfirmDialog::onCancelBtnClick()
{
    _answer(onCancel);
}

void ConfirmDialog::onCloseBtnClick()
{
    m_answered = true;
    done(1);
}
