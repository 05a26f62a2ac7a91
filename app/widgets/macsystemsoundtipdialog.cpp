#include "widgets/macsystemsoundtipdialog.h"

#include "core/korinfo.h"
#include "services/jsonhelper.h"
#include "services/korweb.h"
#include "services/networkhelper.h"
#include "services/textuitility.h"
#include "widgets/noticetipform.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>

MacSystemSoundTipDialog::MacSystemSoundTipDialog(QWidget *parent)
    : KORFrameTitleBar(parent)
{
    pushButtonOk = new QPushButton(tr("取消"));
    pushButtonOk->setObjectName(QStringLiteral("pushButtonOk"));
    pushButtonCancel = new QPushButton(tr("安装驱动"));
    pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
    NoticeTipForm::build(content,
                         {QSize(310, 195), 15, 12, 10, tr("未检测到声音驱动！"), 16,
                          tr("需要安装声音驱动来录制系统声音 "), QStringLiteral("#999999"), 76},
                         &labelIcon, pushButtonOk, pushButtonCancel);
    content->resize(QSize(310, 195));
    setWindowFlags(windowFlags() | Qt::Tool);
    setWindowTitle(tr("提示"));
    initUi();
    connectSlots();
}

void MacSystemSoundTipDialog::initUi()
{
    labelIcon->setStyleSheet(
        QStringLiteral("QLabel{background:url(./resources/vovizodi/about/sound.png) center no-repeat;}"));
    pushButtonOk->setProperty("state", QStringLiteral("dialog_transparent_big_button_12"));
    pushButtonCancel->setProperty("state", QStringLiteral("dialog_normal_button"));
}

void MacSystemSoundTipDialog::connectSlots()
{
    connect(pushButtonOk, &QPushButton::clicked, this, &MacSystemSoundTipDialog::onButtonOkClicked);
    connect(pushButtonCancel, &QPushButton::clicked, this, &MacSystemSoundTipDialog::onButtonCancelClicked);
}

void MacSystemSoundTipDialog::onButtonOkClicked()
{
    close();
}

void MacSystemSoundTipDialog::onButtonCancelClicked()
{
    const QString reply = NetworkHelper::Obj()->get(QUrl(KORInfo::URL_MAC_SOUND_DRIVER_CONFIG));
    if (!TextUitility::isNullOrEmpty(reply)) {
        const QVariantMap map = JsonHelper::toMap(reply);
        if (!map.isEmpty() && map.contains(QStringLiteral("code"))
            && map.value(QStringLiteral("code")).toInt() == 0) {
            const QString address = map.value(QStringLiteral("data")).toString();
            // The address comes from the network: the opener takes http and
            // https alone.
            if (!address.isEmpty())
                KOR::openUrl(QUrl(address));
        } else {
            qInfo().noquote() << "MacSystemSoundTipDialog::onButtonCancelClicked skip: the service gave no driver page";
        }
    } else {
        qInfo().noquote() << "MacSystemSoundTipDialog::onButtonCancelClicked skip: no reply from the service";
    }
    close();
}
