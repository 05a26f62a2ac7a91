#pragma once
// The message centre: the service's messages as rows on the left, the chosen
// message's picture on the right (clicking it opens the message's link).
//
// Files: messagewidget.cpp (window, rows, clicks, links),
// messagewidget_data.cpp (list request, the "ad_list.json" cache with its read
// flags, the picture cache, tick_to_Time).
//
// GUI thread only. A refresh runs at construction and then from a repeating
// timer (not in the Vendle edition); its HTTP waits are nested event loops,
// so clicks arrive meanwhile and every reader of the item list checks its
// row against the list's length.

#include "online/listitemdata.h"
#include "widgets/korframetitlebar.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QShowEvent;
class QTimer;
class Worker;

// The local calendar date of `seconds` after the Unix epoch, "yyyy/MM/dd".
QString tick_to_Time(qint32 seconds);

class MessageWidget : public KORFrameTitleBar
{
    Q_OBJECT
public:
    // The refresh period unless CAPDECK_MESSAGE_REFRESH_MS says otherwise.
    static constexpr int RefreshIntervalMs = 600000;

    // Builds the window and runs the first refresh before returning.
    explicit MessageWidget(QWidget *parent = nullptr);
    ~MessageWidget() override;

    // The one window; whoever needs it and finds this empty creates it.
    static MessageWidget *instance_;
    // Schedules the one window's deletion and clears the pointer.
    static void destroyObj();

    // One refresh: list request, item list, cache, pictures.
    void _get_server_ad_list();
    // One item per element, in order, each marked read.
    void _decodeJsonArray(const QJsonArray &array, QList<ListItemData> &list);
    // The cache file's object; empty when the file is missing or no object.
    void _load_ad_cache(QJsonObject &cache);
    // The picture folder, created when missing; ends with "/".
    QString getImagePath();
    void _download_image_from_server();
    void _get_ad_list();

public slots:
    void ListItemClicked(QListWidgetItem *item);
    void on_close_window();
    void on_slot_finish();
    void on_update();
    void on_update_selected();
    void on_component_loaded();

signals:
    void signal_dowork();
    // Declared for a message red dot elsewhere; nothing emits it yet.
    void signal_update_msg_reddot(bool msgUnread);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void _initUi();
    void _setupStyleSheet();
    void _connectSlot();
    void _addListItem(QList<ListItemData> &list);
    void _set_adButton_image(QString name);
    void _open_ad_url();
    // Marks item `row` read in the list and in the cache file.
    void _markRead(int row);
    // Writes the cache object, making its folder first.
    void _writeCache(const QJsonObject &cache);

    QListWidget *listWidget = nullptr;
    QWidget *adWidget = nullptr;
    QPushButton *adButton = nullptr;
    QWidget *bottomBar = nullptr;
    QPushButton *closeBottomButton = nullptr;
    Worker *worker = nullptr;
    QTimer *refreshTimer = nullptr;

    QList<ListItemData> itemList;
    QString imagePath;
    QMap<QString, QString> imageMap;
    bool refreshing = false;
};
