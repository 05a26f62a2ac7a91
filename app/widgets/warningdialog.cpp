#include "widgets/warningdialog.h"

#include "widgets/confirmdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

WarningDialog::WarningDialog(const QString &title, const QString &message, const QString &okText,
                             std::function<void()> ok, int alignment, const QString &padding, QWidget *parent)
    : AbstractShadowDialog(parent)
{
    const int s = shadowWidth;
    // A stay-on-top tool window: the window type Qt defines within the
    // flags this box is known by.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
    resize(310 + 2 * s, 190 + 2 * s);
    setModal(true);

    onOk = std::move(ok);
    const QString titleShown = title.isEmpty() ? tr("提示") : title;
    const QString okShown = okText.isEmpty() ? tr("确定") : okText;

    holder = new QWidget(this);
    holder->setGeometry(s, s, 310, 190);

    titleLabel = new QLabel(titleShown, holder);
    titleLabel->setGeometry(0, 0, holder->width(), 33);
    titleLabel->setStyleSheet(QStringLiteral("QLabel{background-color:#212735; border-top-left-radius:3px; "
                                             "border-top-right-radius:3px; color: #BDC8E2; padding-left: 16px;}"));

    closeButton = new QToolButton(holder);
    closeButton->setCursor(Qt::PointingHandCursor);
    closeButton->setGeometry(280, 9, 14, 14);
    closeButton->setProperty("state", QStringLiteral("dialog_close"));
    connect(closeButton, &QToolButton::clicked, this, &WarningDialog::onCloseBtnClick);

    okButton = new QPushButton(okShown, holder);
    okButton->setCursor(Qt::PointingHandCursor);
    okButton->setMinimumSize(74, 24);
    okButton->setGeometry(118, holder->height() - 40, 74, 24);
    connect(okButton, &QPushButton::clicked, this, &WarningDialog::onOkBtnClick);
    // The message ends 17 pixels above the button as first placed.
    const int messageBottom = okButton->y() - 17;

    // The row centres the button over the dialog's full width.
    buttonWidget = new QWidget(this);
    buttonWidget->setGeometry(0, holder->height() - 40, width(), 24);
    auto *row = new QHBoxLayout(buttonWidget);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(okButton);
    row->addStretch();

    messageLabel = new QLabel(message, holder);
    messageLabel->setGeometry(QRect(QPoint(0, 34), QPoint(holder->width() - 1, messageBottom)));
    messageLabel->setWordWrap(true);
    messageLabel->setAlignment(Qt::Alignment(alignment));
    messageLabel->setStyleSheet(QStringLiteral("QLabel{padding: #padding#;}").replace(QStringLiteral("#padding#"), padding));
    messageLabel->setOpenExternalLinks(true);

    setAttribute(Qt::WA_DeleteOnClose);
}

void WarningDialog::set_blue_pattern()
{
    okButton->setMinimumSize(104, 24);
    okButton->setGeometry(103, holder->height() - 40, 104, 24);
    okButton->setStyleSheet(ConfirmDialog::bluePatternStyle());
}

void WarningDialog::onOkBtnClick()
{
    // Taken first: a second OK (or a close after it) runs nothing.
    std::function<void()> callback = std::move(onOk);
    onOk = nullptr;
    close();
    if (callback)
        callback();
}

void WarningDialog::onCancelBtnClick()
{
    onOk = nullptr;
    close();
}

void WarningDialog::onCloseBtnClick()
{
    onOk = nullptr;
    close();
}
