#include "settings/broadcastsetting.h"

#include "ui_broadcastsetting.h"

#include "core/globalsignal.h"
#include "core/settingstore.h"
#include "settings/settingpagehost.h"


namespace {
const QString StreamUrl = QStringLiteral("streamUrl");
const QString StreamKey = QStringLiteral("streamKey");

QString storedText(const QString &option)
{
    return SettingStore::Obj()->getOption(option, QString()).toString();
}
} // namespace

BroadcastSetting::BroadcastSetting(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::Form>())
{
    ui->setupUi(this);

    setStyleSheet(QStringLiteral("*{color: #333333;}"));
    for (QLineEdit *edit : {ui->url_lineEdit, ui->key_lineEdit}) {
        edit->setProperty("state", QStringLiteral("line_edit_normal"));
        edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    }
    // The help link has no page to open.
    ui->linkBtn->hide();

    SettingPageHost::fillWhite(this);

    connect(GlobalSignal::g, &GlobalSignal::UpdateLiveSettingUiSig, this, &BroadcastSetting::updateUi);
}

BroadcastSetting::~BroadcastSetting() = default;

void BroadcastSetting::refresh()
{
    ui->url_lineEdit->setText(storedText(StreamUrl));
    ui->key_lineEdit->setText(storedText(StreamKey));
}

void BroadcastSetting::save()
{
    const QString url = ui->url_lineEdit->text();
    const QString key = ui->key_lineEdit->text();
    if (url.isEmpty() == key.isEmpty())
        saveLiveSetting(url, key);
}

void BroadcastSetting::saveLiveSetting(const QString &url, const QString &key)
{
    if (url == storedText(StreamUrl) && key == storedText(StreamKey))
        return;
    SettingStore::Obj()->setOption(StreamUrl, url);
    SettingStore::Obj()->setOption(StreamKey, key);
}

void BroadcastSetting::getMsg(QString &url, QString &key)
{
    url = ui->url_lineEdit->text();
    key = ui->key_lineEdit->text();
}

void BroadcastSetting::updateUi(bool status)
{
    ui->url_lineEdit->setEnabled(!status);
    ui->key_lineEdit->setEnabled(!status);
}
