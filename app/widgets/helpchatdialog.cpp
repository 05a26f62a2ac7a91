#include "widgets/helpchatdialog.h"

#include "services/korweb.h"
#include "services/textuitility.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

HelpChatDialog::HelpChatDialog(QWidget *parent)
    : KORFrameTitleBar(parent)
{
    // The form's places are fixed, in the 456 x 323 card.
    label_serviceLogo = new QLabel(content);
    label_serviceLogo->setObjectName(QStringLiteral("label_serviceLogo"));
    label_serviceLogo->setGeometry(10, 56 - 32, 436, 72);
    label = new QLabel(tr("Hi, can I help you?"), content);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(10, 143 - 32, 436, 25);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label_6 = new QLabel(tr("Vendle customer service is glad to help!"), content);
    label_6->setObjectName(QStringLiteral("label_6"));
    label_6->setGeometry(10, 168 - 32, 436, 41);
    label_6->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto *widget = new QWidget(content);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setGeometry(10, 213 - 32, 436, 105);
    auto *grid = new QGridLayout(widget);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(10);
    grid->setContentsMargins(0, 0, 0, 24);
    pushButton = new QPushButton(tr("在线客服"), widget);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setFixedSize(226, 44);
    pushButton->setCursor(Qt::PointingHandCursor);
    grid->setColumnStretch(0, 1);
    grid->addWidget(pushButton, 1, 1, 1, 2);
    grid->setColumnStretch(3, 1);
    auto *label_2 = new QLabel(widget);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setMinimumHeight(4);
    grid->addWidget(label_2, 4, 1, 1, 2);
    widget_2 = new QWidget(widget);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    widget_2->setFixedWidth(226);
    auto *mailRow = new QHBoxLayout(widget_2);
    mailRow->setSpacing(7);
    mailRow->setContentsMargins(34, 0, 33, 0);
    label_5 = new QLabel(widget_2);
    label_5->setObjectName(QStringLiteral("label_5"));
    label_5->setFixedSize(21, 15);
    lineEdit = new QLineEdit(serviceMail(), widget_2);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->setReadOnly(true);
    // The field is narrow: it shows the address from its start, whole in the tip.
    lineEdit->setCursorPosition(0);
    lineEdit->setToolTip(lineEdit->text());
    pushButton_5 = new QPushButton(widget_2);
    pushButton_5->setObjectName(QStringLiteral("pushButton_5"));
    pushButton_5->setFixedSize(10, 12);
    pushButton_5->setCursor(Qt::PointingHandCursor);
    mailRow->addWidget(label_5);
    mailRow->addWidget(lineEdit);
    mailRow->addWidget(pushButton_5);
    grid->addWidget(widget_2, 5, 1, 1, 2);

    content->resize(QSize(456, 323 - 32));
    setModal(false);
    init_ui();
    setup_stylesheet();
    connect_slots();
}

QString HelpChatDialog::liveChatUrl()
{
    return QStringLiteral("https://service.capdeck.invalid/live-chat");
}

QString HelpChatDialog::serviceMail()
{
    return tr("cs@capdeck.invalid");
}

void HelpChatDialog::init_ui()
{
    setWindowTitle(tr("Support"));
}

void HelpChatDialog::setup_stylesheet()
{
    label_serviceLogo->setStyleSheet(
        QStringLiteral("QLabel{background:url(resources/vovizodi/service/service.png) center no-repeat;}"));
    label_serviceLogo->setToolTip(tr("Mailbox"));
    label->setStyleSheet(QStringLiteral("QLabel{font-size:16px; font-weight:bold; font-family:'Microsoft YaHei'; "
                                        "color:#333333;}"));
    label_6->setStyleSheet(QStringLiteral("QLabel{font-size:12px; font-weight:400; color:#333333;}"));
    pushButton->setToolTip(tr("在线客服"));
    pushButton->setStyleSheet(QStringLiteral("QPushButton{font-size:14px; font-family:'Microsoft YaHei'; outline:none;}"));
    widget_2->setToolTip(tr("Mailbox"));
    label_5->setStyleSheet(
        QStringLiteral("QLabel{background:transparent url(resources/vovizodi/service/e-mail.png) center no-repeat;}"));
    lineEdit->setStyleSheet(QStringLiteral("QLineEdit{background:transparent; border:none; font-size:12px; "
                                           "font-family:'Microsoft YaHei'; color:#333333;}"));
    pushButton_5->setToolTip(tr("Copy"));
    pushButton_5->setStyleSheet(QStringLiteral(
        "QPushButton{background:transparent; border:none; image:url(resources/vovizodi/service/copy_normal.png);}"
        "QPushButton:hover{image:url(resources/vovizodi/service/copy_hover.png);}"
        "QPushButton:pressed{image:url(resources/vovizodi/service/copy_pressed.png);}"));
}

void HelpChatDialog::connect_slots()
{
    connect(pushButton_5, &QPushButton::clicked, this, &HelpChatDialog::on_copy);
    connect(pushButton, &QPushButton::clicked, this, &HelpChatDialog::on_ok);
}

void HelpChatDialog::on_ok()
{
    KOR::openUrl(liveChatUrl().toUtf8().constData());
}

void HelpChatDialog::on_copy()
{
    const QString text = lineEdit->text();
    if (!TextUitility::isNullOrEmpty(text))
        QGuiApplication::clipboard()->setText(text);
}
