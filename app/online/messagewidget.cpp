#include "online/messagewidget.h"

#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "main/vovizodiapp.h"
#include "online/messageadwidget.h"
#include "online/worker.h"
#include "services/environmentseam.h"
#include "services/korweb.h"
#include "services/networkhelper.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSpacerItem>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr QSize kContentSize(998, 560);
constexpr int kListWidth = 376;

const char kImageStyle[] = "QPushButton{border-image:url(#image_path#/#name#);background-color:transparent;"
                           "border:none; border-radius:0px;}";

// Links of the program's own scheme: lower case only, as the host sends them.
bool isOwnScheme(const QString &link)
{
    return link.left(5) == QLatin1String("tolvo");
}

int refreshInterval()
{
    return EnvironmentSeam::interval("CAPDECK_MESSAGE_REFRESH_MS", MessageWidget::RefreshIntervalMs);
}
} // namespace

MessageWidget *MessageWidget::instance_ = nullptr;

MessageWidget::MessageWidget(QWidget *parent)
    : KORFrameTitleBar(parent)
{
    auto *form = new QWidget(content);
    form->setObjectName(QStringLiteral("MessageWidget"));
    auto *contentLayout = new QHBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addWidget(form);

    auto *columns = new QHBoxLayout(form);
    columns->setObjectName(QStringLiteral("horizontalLayout"));
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    listWidget = new QListWidget(form);
    listWidget->setObjectName(QStringLiteral("MsgAdListWidget"));
    listWidget->setFixedWidth(kListWidth);
    columns->addWidget(listWidget);

    adWidget = new QWidget(form);
    adWidget->setObjectName(QStringLiteral("AdWidget"));
    adWidget->setMinimumHeight(560);
    auto *adColumn = new QVBoxLayout(adWidget);
    adColumn->setObjectName(QStringLiteral("verticalLayout"));
    adColumn->setContentsMargins(0, 0, 0, 0);
    adColumn->setSpacing(0);
    adButton = new QPushButton(adWidget);
    adButton->setObjectName(QStringLiteral("AdPushButton"));
    adButton->setMinimumSize(622, 486);
    adButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    adButton->setFont(QFont(QStringLiteral("Microsoft YaHei")));
    adColumn->addWidget(adButton);
    bottomBar = new QWidget(adWidget);
    bottomBar->setObjectName(QStringLiteral("widget_2"));
    bottomBar->setMaximumHeight(77);
    auto *bottomRow = new QHBoxLayout(bottomBar);
    bottomRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    bottomRow->setContentsMargins(0, 0, 0, 0);
    bottomRow->addSpacerItem(new QSpacerItem(291, 97, QSizePolicy::Expanding, QSizePolicy::Minimum));
    closeBottomButton = new QPushButton(tr("关闭"), bottomBar);
    closeBottomButton->setObjectName(QStringLiteral("BottomClosePushButton"));
    closeBottomButton->setFixedSize(98, 32);
    bottomRow->addWidget(closeBottomButton);
    bottomRow->addSpacerItem(new QSpacerItem(40, 32, QSizePolicy::Fixed, QSizePolicy::Minimum));
    adColumn->addWidget(bottomBar);
    columns->addWidget(adWidget);
    content->resize(kContentSize);

    imagePath = getImagePath();
    imageMap.clear();

    _initUi();
    _setupStyleSheet();
    _connectSlot();

    worker = new Worker(this);
    connect(this, &MessageWidget::signal_dowork, worker, &Worker::slot_dowork);
    connect(worker, &Worker::sig_finish, this, &MessageWidget::on_slot_finish);
    emit signal_dowork();
    refreshTimer = new QTimer(this);
    refreshTimer->setObjectName(QStringLiteral("messageRefreshTimer"));
    refreshTimer->setInterval(refreshInterval());
    connect(refreshTimer, &QTimer::timeout, this, &MessageWidget::on_update);
    if (!KORInfo::IS_VENDLE)
        refreshTimer->start();
}

MessageWidget::~MessageWidget()
{
    // Deleted with its parent window: the pointer must not outlive it.
    if (instance_ == this)
        instance_ = nullptr;
}

void MessageWidget::destroyObj()
{
    if (!instance_)
        return;
    instance_->deleteLater();
    instance_ = nullptr;
}

void MessageWidget::_initUi()
{
    setWindowFlags(windowFlags() | Qt::Tool);
    setWindowTitle(tr("消息"));
    listWidget->viewport()->setCursor(Qt::ArrowCursor);
    listWidget->setFocusPolicy(Qt::NoFocus);
    adButton->setCursor(Qt::PointingHandCursor);
    closeBottomButton->setCursor(Qt::PointingHandCursor);
    resize(kContentSize);
}

void MessageWidget::_setupStyleSheet()
{
    bottomBar->setStyleSheet(QStringLiteral("QWidget#widget_2{background-color:#FFFFFF;}"));
    listWidget->setStyleSheet(QStringLiteral(
        "QListWidget{background-color:#FFFFFF; border:none; outline:none;}"
        "QListWidget::item{height:74px; border:none;}"
        "QListWidget::item:hover{background-color:#E1E1E1;}"
        "QListWidget::item:selected{background-color:#E1E1E1; color:#FFFFFF;}"));
    adWidget->setAttribute(Qt::WA_StyledBackground, true);
    adWidget->setStyleSheet(QStringLiteral("QWidget#AdWidget{background-color:#000000;}"));
    closeBottomButton->setStyleSheet(QStringLiteral(
        "QPushButton{background-color:#0DA5EF; color:#FFFFFF; font-family:\"Microsoft YaHei\"; font-size:14px;"
        " border:none; border-radius:4px;}"
        "QPushButton:hover{background-color:#13C8FF;}"
        "QPushButton:pressed{background-color:#078BCB;}"));
    _set_adButton_image(QString());
}

void MessageWidget::_connectSlot()
{
    connect(listWidget, &QListWidget::itemClicked, this, &MessageWidget::ListItemClicked);
    connect(closeBottomButton, &QPushButton::clicked, this, &MessageWidget::on_close_window);
    connect(adButton, &QPushButton::clicked, this, &MessageWidget::_open_ad_url);
}

void MessageWidget::_addListItem(QList<ListItemData> &list)
{
    listWidget->clear();
    for (const ListItemData &data : list) {
        auto *row = new MessageAdWidget(data.title, tick_to_Time(data.createTime), !data.read, listWidget);
        auto *entry = new QListWidgetItem(listWidget);
        listWidget->setItemWidget(entry, row);
    }
}

void MessageWidget::_set_adButton_image(QString name)
{
    QString folder = imageMap.value(name, imagePath);
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    folder.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    QString style = QString::fromLatin1(kImageStyle);
    style.replace(QStringLiteral("#image_path#"), folder).replace(QStringLiteral("#name#"), name);
    adButton->setStyleSheet(style);
}

void MessageWidget::ListItemClicked(QListWidgetItem *item)
{
    const int row = listWidget->currentRow();
    if (row < 0 || row >= itemList.size())
        return;
    _markRead(row);
    _set_adButton_image(QString::number(row) + QStringLiteral(".png"));
    if (auto *rowWidget = qobject_cast<MessageAdWidget *>(listWidget->itemWidget(item)))
        rowWidget->refresh_reddot(false);
}

void MessageWidget::_open_ad_url()
{
    qInfo().noquote() << "MessageWidget::_open_ad_url open ad url-" + QString::number(listWidget->currentRow());
    if (listWidget->currentRow() < 0)
        listWidget->setCurrentRow(0);
    const int row = listWidget->currentRow();
    if (row < 0 || row >= itemList.size())
        return;
    const QString link = itemList.at(row).targetUrl;
    const bool ownScheme = isOwnScheme(link);
    // Links may carry the user's fields in their query: the log shows none.
    const QString shown = NetworkHelper::loggableUrl(QUrl(link, QUrl::TolerantMode));
    if (KORInfo::IS_TOLVO) {
        qInfo().noquote() << "MessageWidget::_open_ad_url click url send to editor" << shown;
        if (ownScheme)
            hide();
        if (auto *app = VovizodiApp::current())
            app->sendMessageToKOR(QStringLiteral("url_from_message_dialog"), link);
        return;
    }
    if (ownScheme) {
        hide();
        qInfo().noquote() << "MessageWidget::_open_ad_url open_ad_url:" << shown;
        return;
    }
    KOR::openUrl(QUrl(link, QUrl::TolerantMode));
}

void MessageWidget::on_close_window()
{
    hide();
}

void MessageWidget::on_slot_finish()
{
    _addListItem(itemList);
}

void MessageWidget::on_update()
{
    emit signal_dowork();
}

void MessageWidget::on_update_selected()
{
    _set_adButton_image(QString());
}

void MessageWidget::on_component_loaded()
{
}

void MessageWidget::showEvent(QShowEvent *event)
{
    KORFrameTitleBar::showEvent(event);
    listWidget->setCurrentRow(0);
    ListItemClicked(listWidget->item(0));
    emit GlobalSignal::g->sendDataEvent(QStringLiteral("msg_click"));
}
