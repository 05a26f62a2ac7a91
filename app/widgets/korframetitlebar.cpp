#include "widgets/korframetitlebar.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KORFrameTitleBar::Content::Content(KORFrameTitleBar *frame)
    : QWidget(frame)
{
}

void KORFrameTitleBar::Content::resize(const QSize &size)
{
    QWidget::resize(size);
    auto *frame = static_cast<KORFrameTitleBar *>(parentWidget());
    if (!frame)
        return;
    // The two pixels are the separator lines, counted whether shown or not.
    const int strip = frame->titleBarWidget->height();
    if (!frame->resizable) {
        qDebug() << "KORFrameTitleBar::Content::resize set fixed size in macOS";
        frame->setFixedSize(size.width(), size.height() + strip + 2);
    }
    const int m = frame->shadowMargin;
    frame->QWidget::resize(size.width() + 2 * m, size.height() + strip + 2 + 2 * m);
}

KORFrameTitleBar::KORFrameTitleBar(QWidget *parent)
    : KORFrame(parent)
{
    draggable = true;
    dragHeight = 32;
    cornerRadius = 4;
    shadowMargin = 0;

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);

    mainLayout = new QVBoxLayout(this);
    titleBarWidget = new QWidget(this);
    content = new Content(this);
    auto *stripLayout = new QHBoxLayout(titleBarWidget);
    titleLabel = new QLabel(titleBarWidget);
    closeButton = new QPushButton(titleBarWidget);
    line1 = new QLabel(this);
    line2 = new QLabel(this);

    titleBarWidget->setFixedHeight(32);
    stripLayout->setContentsMargins(15, 0, 15, 0);
    stripLayout->setSpacing(0);
    closeButton->setCursor(Qt::PointingHandCursor);
    closeButton->setFixedSize(16, 16);
    closeButton->setFocusPolicy(Qt::NoFocus);
    stripLayout->addWidget(closeButton);
    stripLayout->addSpacing(6);
    stripLayout->addWidget(titleLabel);

    mainLayout->setContentsMargins(shadowMargin, shadowMargin, shadowMargin, shadowMargin);
    mainLayout->setSpacing(0);
    line1->setFixedHeight(1);
    line2->setFixedHeight(1);
    mainLayout->addWidget(titleBarWidget);
    mainLayout->addWidget(line1);
    mainLayout->addWidget(line2);
    mainLayout->addWidget(content);

    titleBarWidget->setProperty("TitleBarWidget", true);
    titleLabel->setStyleSheet(QStringLiteral("QLabel{color:#FFFFFF}"));
    closeButton->setProperty("state", QStringLiteral("dialog_close"));
    closeButton->setStyleSheet(QStringLiteral("background-color: transparent;"));
    line1->setProperty("Line1", true);
    line2->setProperty("Line2", true);
    line1->hide();
    line2->hide();

    connect(closeButton, &QPushButton::clicked, this, &KORFrameTitleBar::_close, Qt::UniqueConnection);
}

void KORFrameTitleBar::setWindowTitle(const QString &title)
{
    titleLabel->setText(title);
    QWidget::setWindowTitle(title);
}

void KORFrameTitleBar::setCloseButtonVisible(bool visible)
{
    closeButton->setVisible(visible);
}

void KORFrameTitleBar::resize(const QSize &body)
{
    QWidget::resize(body.width() + 2 * shadowMargin, body.height() + 2 * shadowMargin);
}

void KORFrameTitleBar::_close()
{
    close();
}
