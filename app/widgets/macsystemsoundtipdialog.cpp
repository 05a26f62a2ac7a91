#include "widgets/macsystemsoundtipdialog.h"

#include "core/korinfo.h"
#include "services/jsonhelper.h"
#include "services/korweb.h"
#include "services/networkhelper.h"
#include "services/textuitility.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QUrl>
#include <QVBoxLayout>

MacSystemSoundTipDialog::MacSystemSoundTipDialog(QWidget *parent)
    : KORFrameTitleBar(parent)
{
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(16, 16, 16, 16);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto *iconRow = new QHBoxLayout;
    labelIcon = new QLabel(content);
    labelIcon->setFixedSize(60, 60);
    iconRow->addStretch();
    iconRow->addWidget(labelIcon);
    iconRow->addStretch();
    texts->addLayout(iconRow);
    texts->addSpacing(15);
    label = new QLabel(tr("未检测到声音驱动！"), content);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("QLabel{font-family:\"PingFang\";font-size:16px;color:#333333;}"));
    texts->addWidget(label);
    texts->addSpacing(12);
    label_2 = new QLabel(tr("需要安装声音驱动来录制系统声音 "), content);
    label_2->setAlignment(Qt::AlignCenter);
    label_2->setStyleSheet(QStringLiteral("QLabel{font-family:\"PingFang\";font-size:12px;color:#999999;}"));
    texts->addWidget(label_2);
    grid->addLayout(texts, 0, 0);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    pushButtonOk = new QPushButton(tr("取消"), content);
    pushButtonCancel = new QPushButton(tr("安装驱动"), content);
    for (QPushButton *b : {pushButtonOk, pushButtonCancel}) {
        b->setMinimumSize(76, 24);
        b->setCursor(Qt::PointingHandCursor);
    }
    buttons->addStretch();
    buttons->addWidget(pushButtonOk);
    buttons->addWidget(pushButtonCancel);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 0);

    content->resize(QSize(310, 195));
    setWindowFlags(windowFlags() | Qt::Tool);
    setWindowTitle(tr("提示"));
    initUi();
    connectSlots();
}

void MacSystemSoundTipDialog::initUi()
{
    labelIcon->setStyleSheet(QStringLiteral(
        "QLabel{background-image:url(./resources/vovizodi/about/sound.png);background-position:center;"
        "background-repeat:no-repeat;}"));
}

void MacSystemSoundTipDialog::connectSlots()
{
    connect(pushButtonOk, &QPushButton::clicked, this, &MacSystemSoundTipDialog::onButtonOkClicked);
    connect(pushButtonCancel, &QPushButton::clicked, this, &MacSystemSoundTipDialog::onButtonCancelClicked);
}

void MacSystemSoundTipDialog::onButtonOkClicked() { close(); }

void MacSystemSoundTipDialog::onButtonCancelClicked()
{
    const QString reply = NetworkHelper::Obj()->get(QUrl(KORInfo::URL_MAC_SOUND_DRIVER_CONFIG));
    if (!TextUitility::isNullOrEmpty(reply)) {
        const QVariantMap map = JsonHelper::toMap(reply);
        if (!map.isEmpty() && map.contains(QStringLiteral("code"))
            && map.value(QStringLiteral("code")).toInt() == 0) {
            const QString address = map.value(QStringLiteral("data")).toString();
            if (!address.isEmpty())
                KOR::openUrl(QUrl(address));
        } else {
            qInfo() << "MacSystemSoundTipDialog::onButtonCancelClicked skip: no download address";
        }
    }
    close();
}
