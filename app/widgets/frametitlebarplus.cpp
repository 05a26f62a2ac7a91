#include "widgets/frametitlebarplus.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ContentWidget::ContentWidget(FrameTitleBarPlus *frame)
    : QWidget(frame)
{
}

void ContentWidget::resize(const QSize &size)
{
    resize(size.width(), size.height());
}

void ContentWidget::resize(int w, int h)
{
    QWidget::resize(w, h);
    if (QWidget *frame = parentWidget())
        frame->QWidget::resize(w + 20, h + 53);
}

FrameTitleBarPlus::FrameTitleBarPlus(QWidget *parent)
    : IFrame(parent)
{
    draggable = true;
    setModal(true);

    titleWidget = new QWidget(this);
    titleWidget->setFixedHeight(31);
    titleWidget->setStyleSheet(QStringLiteral(
        ".QWidget{background:#212735;border-top-left-radius:3px; border-top-right-radius:3px;}"));
    titleLayout = new QHBoxLayout(titleWidget);
    titleLayout->setContentsMargins(15, 0, 15, 0);
    titleLayout->setSpacing(0);

    titleLabel = new QLabel(titleWidget);
    titleLabel->setStyleSheet(QStringLiteral(
        "QLabel{background-color:transparent; font-family:'Microsoft YaHei'; font-size:12px; color:#BDC8E2;}"));
    closeButton = new QPushButton(titleWidget);
    closeButton->setFixedSize(14, 14);
    closeButton->setCursor(Qt::PointingHandCursor);
    closeButton->setFocusPolicy(Qt::NoFocus);
    closeButton->setStyleSheet(QStringLiteral(
        "QPushButton{border-image:url(resources/vovizodi/icon/close_norma.png); background:transparent; border-radius:0px;}"
        "QPushButton:hover{border-image:url(resources/vovizodi/icon/close_hover.png);}"
        "QPushButton:pressed{border-image:url(resources/vovizodi/icon/close_clicked.png);}"));
    titleLayout->addWidget(titleLabel);
    titleLayout->addWidget(closeButton);
    connect(closeButton, &QPushButton::clicked, this, &FrameTitleBarPlus::_close);

    content = new ContentWidget(this);
    content->installEventFilter(this);

    mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(10, 10, 10, 10);
    mainLayout->setSpacing(0);
    mainLayout->addWidget(titleWidget);
    mainLayout->addWidget(content);

    setWindowTitle(tr("拓沃软件"));
}

void FrameTitleBarPlus::setWindowTitle(const QString &title)
{
    titleLabel->setText(title);
    IFrame::setWindowTitle(title);
}

void FrameTitleBarPlus::resize(const QSize &size)
{
    resize(size.width(), size.height());
}

void FrameTitleBarPlus::resize(int w, int h)
{
    IFrame::resize(w + 20, h + 20);
}

void FrameTitleBarPlus::_close()
{
    close();
}

bool FrameTitleBarPlus::eventFilter(QObject *watched, QEvent *event)
{
    // The content's events are watched for derived frames; none is handled here.
    return IFrame::eventFilter(watched, event);
}
