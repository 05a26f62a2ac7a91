// The message centre against the fake service server: the list request and
// the cache it writes (the reply as received plus the read flags), the
// pictures by position, failed refreshes that fall back to the cache, read
// flags kept across a refresh that moves an item, showing and clicking rows,
// the date text across time zones, links per edition and scheme, the picture
// style of a folder with "%", and, last, the main window using the centre.

#include "../recording/fakeengine.h"
#include "embeddedhost.h"
#include "testfiles.h"
#include "testmain.h"
#include "testpaths.h"
#include "urlcatcher.h"

#include "serviceserver/fakeserviceserver.h"

#include "core/api.h"
#include "core/globalsignal.h"
#include "core/korglobalvariant.h"
#include "core/korinfo.h"
#include "core/modellocator.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "mainwindow/rovidovidiwindow.h"
#include "online/messageadwidget.h"
#include "online/messagewidget.h"
#include "services/jsonhelper.h"
#include "services/networkhelper.h"
#include "services/remotedevice.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <ctime>
#include <memory>

using CapdeckFake::Reply;
using CapdeckFake::ServiceServer;
using CapdeckTest::writeFile;

Q_DECLARE_METATYPE(Reply)

namespace {
const QString ListPath = QStringLiteral("/api/advertisingpds");
// Noon UTC on 9 August 2021.
constexpr qint32 kNoonAugust9 = 1628510400;

QByteArray pictureBytes(const QColor &colour, const char *format)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QListWidget *rowList(MessageWidget &window)
{
    return window.findChild<QListWidget *>(QStringLiteral("MsgAdListWidget"));
}

QPushButton *pictureButton(MessageWidget &window)
{
    return window.findChild<QPushButton *>(QStringLiteral("AdPushButton"));
}

// Per row: whether its red dot shows.
QList<bool> redDots(MessageWidget &window)
{
    QList<bool> dots;
    QListWidget *list = rowList(window);
    for (int i = 0; i < list->count(); ++i) {
        QWidget *row = list->itemWidget(list->item(i));
        auto *dot = row ? row->findChild<QLabel *>(QStringLiteral("RedDotLabel")) : nullptr;
        dots << (dot && !dot->isHidden());
    }
    return dots;
}

// Per row: its title and date.
QStringList rowTexts(MessageWidget &window)
{
    QStringList texts;
    QListWidget *list = rowList(window);
    for (int i = 0; i < list->count(); ++i) {
        QWidget *row = list->itemWidget(list->item(i));
        auto *title = row ? row->findChild<QLabel *>(QStringLiteral("MessageAdLabel")) : nullptr;
        auto *date = row ? row->findChild<QLabel *>(QStringLiteral("DateLabel")) : nullptr;
        texts << (title && date ? title->text() + QLatin1Char(' ') + date->text() : QString());
    }
    return texts;
}

void setTimeZone(const QByteArray &zone)
{
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
}
} // namespace

class TestMessageWidget : public QObject
{
    Q_OBJECT

private:
    ServiceServer server;
    CapdeckTest::UrlCatcher catcher;
    std::unique_ptr<QTemporaryDir> root;
    QLocalServer host;
    QLocalSocket *hostEnd = nullptr;
    QByteArray hostBytes;
    QByteArray savedTimeZone;

    QJsonObject item(qint32 createTime, const QString &title, const QString &picturePath,
                     const QString &target = QStringLiteral("https://example.invalid/page"))
    {
        return QJsonObject{{"id", 7},
                           {"targetUrl", target},
                           {"imgUrl", server.url(picturePath).toString()},
                           {"title", title},
                           {"createTime", createTime}};
    }

    static QJsonObject listReply(const QJsonArray &items)
    {
        return QJsonObject{{"code", 0}, {"msg", "ok"}, {"data", QJsonObject{{"lists", items}}}, {"extra", "kept"}};
    }

    QJsonObject cacheFile() const { return JsonHelper::readFile(KORInfo::USER_CACHE_FILE_PATH).object(); }

    QString picturePath(int position) const
    {
        return KORInfo::USER_AD_CACHE_PATH + QStringLiteral("/image/%1.png").arg(position);
    }

    QList<QString> hostMessages(const QString &prefix)
    {
        if (hostEnd)
            hostBytes += hostEnd->readAll();
        QByteArray rest = hostBytes;
        QList<QString> matching;
        for (const QString &message : RemoteDevice::takeMessages(rest))
            if (message.startsWith(prefix))
                matching << message;
        return matching;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(server.start(), qPrintable(server.errorText()));
        server.exportServiceBase();
        API::loadDefaults();
        KORInfo::PINDO_CHANNEL = QStringLiteral("official");
        server.setReply(QStringLiteral("/img/red.png"), Reply::text(pictureBytes(Qt::red, "PNG"), 200, "image/png"));
        server.setReply(QStringLiteral("/img/green.jpg"),
                        Reply::text(pictureBytes(Qt::green, "JPEG"), 200, "image/jpeg"));
        server.setReply(QStringLiteral("/img/blue.png"), Reply::text(pictureBytes(Qt::blue, "PNG"), 200, "image/png"));
        server.setReply(QStringLiteral("/img/broken.png"), Reply::text("not a picture", 200, "image/png"));
        savedTimeZone = qgetenv("TZ");

        // The host application of the embedded edition.
        KORInfo::SingleAppSeverName = QStringLiteral("capdeck-test-message-host");
        hostEnd = CapdeckTest::joinEmbeddedHost(&host);
        QVERIFY(hostEnd);
    }

    void init()
    {
        root = std::make_unique<QTemporaryDir>();
        QVERIFY(root->isValid());
        KORInfo::initUserPaths(root->path());
        server.clearRequests();
        server.setReply(ListPath, Reply::json(listReply({})));
        catcher.urls.clear();
        setTimeZone("UTC0"); // the rows' dates
    }

    void cleanup()
    {
        KORInfo::IS_TOLVO = false;
        KORInfo::IS_VENDLE = false;
        NetworkHelper::Obj()->setTimeOut(NetworkHelper::DefaultTimeOut);
        qunsetenv("CAPDECK_MESSAGE_REFRESH_MS");
        setTimeZone(savedTimeZone.isEmpty() ? QByteArray() : savedTimeZone);
    }

    // The request in its wire form; the reply goes to the cache as received
    // plus a read flag per item; pictures are stored by position, and one
    // that does not decode leaves its position empty.
    void goodRefresh()
    {
        // A reply may name a picture on this machine: it is not read.
        const QString local = root->filePath("local.png");
        QVERIFY(writeFile(local, pictureBytes(Qt::red, "PNG")));
        QJsonObject localItem = item(50, "local", QString());
        localItem.insert("imgUrl", QUrl::fromLocalFile(local).toString());
        const QJsonObject reply = listReply({item(300, "third", "/img/red.png"), item(200, "second", "/img/green.jpg"),
                                             item(100, "first", "/img/broken.png"), localItem});
        server.setReply(ListPath, Reply::json(reply));
        MessageWidget window;

        QCOMPARE(server.requestCount(ListPath), 1);
        const CapdeckFake::Request request = server.requests(ListPath).first();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.rawQuery, QStringLiteral("channel=official&type=%1").arg(API::URL_AD_TYPE));

        QCOMPARE(rowTexts(window), (QStringList{"third 1970/01/01", "second 1970/01/01", "first 1970/01/01",
                                                "local 1970/01/01"}));
        QCOMPARE(redDots(window), (QList<bool>{true, true, true, true}));

        QJsonObject expected = reply;
        expected.insert("msgReaded", QJsonObject{{"300", false}, {"200", false}, {"100", false}, {"50", false}});
        QCOMPARE(cacheFile(), expected);

        QImage first(picturePath(0));
        QCOMPARE(first.size(), QSize(40, 30));
        QCOMPARE(first.pixelColor(5, 5), QColor(Qt::red));
        QImage second(picturePath(1));
        QCOMPARE(second.size(), QSize(40, 30));
        QVERIFY(qAbs(second.pixelColor(5, 5).green() - 255) < 10);
        QVERIFY(!QFile::exists(picturePath(2)));
        QVERIFY(!QFile::exists(picturePath(3)));
        QCOMPARE(server.requestCount(), 4); // the list and three pictures
    }

    // Each failure shows the cached list with its flags and leaves the cache
    // file as it was; the pictures of a failed download keep their old file.
    void failedRefresh_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::newRow("server error") << Reply::text("", 500);
        QTest::newRow("code 1") << Reply::envelope(1, "busy", QJsonObject{{"lists", QJsonArray{}}});
        QTest::newRow("code as text") << Reply::json(QJsonObject{{"code", "0"}, {"data", QJsonObject{}}});
        QTest::newRow("no code") << Reply::json(QJsonObject{{"data", QJsonObject{}}});
        QTest::newRow("not JSON") << Reply::text("<html>busy</html>");
        QTest::newRow("a JSON array") << Reply::text("[0]", 200, "application/json");
        QTest::newRow("time-out") << Reply::never();
    }

    void failedRefresh()
    {
        QFETCH(Reply, reply);
        const QJsonObject cached{{"code", 0},
                                 {"msg", "cached"},
                                 {"data", QJsonObject{{"lists", QJsonArray{item(20, "b", "/img/broken.png"),
                                                                           item(10, "a", "/img/blue.png")}}}},
                                 {"msgReaded", QJsonObject{{"20", true}, {"99", true}}}};
        QVERIFY(writeFile(KORInfo::USER_CACHE_FILE_PATH, QJsonDocument(cached).toJson()));
        QVERIFY(writeFile(picturePath(0), pictureBytes(Qt::green, "PNG")));
        const QByteArray before = CapdeckTest::fileBytes(KORInfo::USER_CACHE_FILE_PATH);
        server.setReply(ListPath, reply);
        NetworkHelper::Obj()->setTimeOut(1000);

        MessageWidget window;

        QCOMPARE(rowTexts(window), (QStringList{"b 1970/01/01", "a 1970/01/01"}));
        QCOMPARE(redDots(window), (QList<bool>{false, true}));
        QCOMPARE(CapdeckTest::fileBytes(KORInfo::USER_CACHE_FILE_PATH), before);
        QCOMPARE(QImage(picturePath(0)).pixelColor(5, 5), QColor(Qt::green)); // the broken one kept the old file
        QCOMPARE(QImage(picturePath(1)).pixelColor(5, 5), QColor(Qt::blue));
    }

    // No cache and no server: an empty list, and no cache file appears.
    void noCacheNoNetwork()
    {
        const QByteArray base = qgetenv(API::SERVICE_BASE_ENV);
        qputenv(API::SERVICE_BASE_ENV, "http://127.0.0.1:9");
        API::loadDefaults();
        {
            MessageWidget window;
            QCOMPARE(rowList(window)->count(), 0);
            // Nothing to show or open: no crash, nothing opened.
            window.show();
            QTest::mouseClick(pictureButton(window), Qt::LeftButton);
            window.hide();
        }
        qputenv(API::SERVICE_BASE_ENV, base);
        API::loadDefaults();
        QVERIFY(!QFile::exists(KORInfo::USER_CACHE_FILE_PATH));
        QVERIFY(catcher.urls.isEmpty());
    }

    // Showing marks the first item read and shows its picture; a clicked row
    // loses its dot; both flags survive a refresh that moves the items.
    void readFlags()
    {
        server.setReply(ListPath, Reply::json(listReply({item(300, "c", "/img/red.png"), item(200, "b", "/img/blue.png"),
                                                         item(100, "a", "/img/red.png")})));
        MessageWidget window;
        QSignalSpy events(GlobalSignal::g, &GlobalSignal::sendDataEvent);
        QListWidget *list = rowList(window);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(events.count(), 1);
        QCOMPARE(events.first().first().toString(), QStringLiteral("msg_click"));
        QCOMPARE(redDots(window), (QList<bool>{false, true, true}));
        QVERIFY(pictureButton(window)->styleSheet().contains(QStringLiteral("/0.png)")));
        QCOMPARE(cacheFile().value("msgReaded").toObject().value("300"), QJsonValue(true));

        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
        QCOMPARE(redDots(window), (QList<bool>{false, true, false}));
        QVERIFY(pictureButton(window)->styleSheet().contains(QStringLiteral("/2.png)")));
        QCOMPARE(cacheFile().value("msgReaded").toObject(),
                 (QJsonObject{{"300", true}, {"200", false}, {"100", true}}));

        // The server lists them anew, the read ones at other positions.
        server.setReply(ListPath, Reply::json(listReply({item(400, "d", "/img/red.png"), item(100, "a", "/img/red.png"),
                                                         item(200, "b", "/img/blue.png"),
                                                         item(300, "c", "/img/red.png")})));
        window.on_update();
        QCOMPARE(rowTexts(window), (QStringList{"d 1970/01/01", "a 1970/01/01", "b 1970/01/01", "c 1970/01/01"}));
        QCOMPARE(redDots(window), (QList<bool>{true, false, true, false}));
        QCOMPARE(cacheFile().value("msgReaded").toObject(),
                 (QJsonObject{{"400", false}, {"300", true}, {"200", false}, {"100", true}}));
        window.hide();
    }

    // The refresh repeats on its timer, also while the window is hidden; the
    // Vendle edition never fetches.
    void refreshTimer()
    {
        {
            MessageWidget window;
            auto *timer = window.findChild<QTimer *>(QStringLiteral("messageRefreshTimer"));
            QVERIFY(timer && timer->isActive() && !timer->isSingleShot());
            QCOMPARE(timer->interval(), MessageWidget::RefreshIntervalMs);
        }
        qputenv("CAPDECK_MESSAGE_REFRESH_MS", "200");
        {
            MessageWidget window;
            QTRY_VERIFY_WITH_TIMEOUT(server.requestCount(ListPath) >= 4, 10000);
        }
        server.clearRequests();
        KORInfo::IS_VENDLE = true;
        MessageWidget vendle;
        QTest::qWait(600);
        QCOMPARE(server.requestCount(), 0);
        QVERIFY(!vendle.findChild<QTimer *>(QStringLiteral("messageRefreshTimer"))->isActive());
        QCOMPARE(rowList(vendle)->count(), 0);
    }

    void dateText_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<qint32>("seconds");
        QTest::addColumn<QString>("date");
        // POSIX zone strings: the sign is west of Greenwich, "XXX-12" is UTC+12.
        QTest::newRow("UTC-12") << QByteArray("XXX+12") << kNoonAugust9 << "2021/08/09";
        QTest::newRow("UTC") << QByteArray("UTC0") << kNoonAugust9 << "2021/08/09";
        QTest::newRow("UTC+11") << QByteArray("XXX-11") << kNoonAugust9 << "2021/08/09";
        QTest::newRow("UTC+12") << QByteArray("XXX-12") << kNoonAugust9 << "2021/08/10";
        QTest::newRow("UTC+14") << QByteArray("XXX-14") << kNoonAugust9 << "2021/08/10";
        QTest::newRow("epoch") << QByteArray("UTC0") << 0 << "1970/01/01";
        QTest::newRow("before the epoch, UTC-1") << QByteArray("XXX+1") << 0 << "1969/12/31";
    }

    void dateText()
    {
        QFETCH(QByteArray, zone);
        QFETCH(qint32, seconds);
        setTimeZone(zone);
        QTEST(tick_to_Time(seconds), "date");
    }

    // Outside the embedded edition web links go to the browser and the
    // program's own scheme only hides the window; embedded, every link goes
    // to the host and its own scheme hides the window.
    void links_data()
    {
        QTest::addColumn<bool>("embedded");
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("toHost");
        QTest::newRow("web link") << false << "https://example.invalid/news?id=3" << true << false << false;
        QTest::newRow("own scheme") << false << "tolvo://record" << false << true << false;
        QTest::newRow("capital Tolvo is not ours") << false << "Tolvo://record" << false << false << false;
        QTest::newRow("file link refused") << false << "file:///etc/passwd" << false << false << false;
        QTest::newRow("embedded: web link") << true << "https://example.invalid/news" << false << false << true;
        QTest::newRow("embedded: own scheme") << true << "tolvo://upload" << false << true << true;
    }

    void links()
    {
        QFETCH(bool, embedded);
        QFETCH(QString, link);
        QFETCH(bool, opened);
        QFETCH(bool, hidden);
        QFETCH(bool, toHost);
        server.setReply(ListPath, Reply::json(listReply({item(100, "a", "/img/red.png", link)})));
        KORInfo::IS_TOLVO = embedded;
        MessageWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int sentBefore = hostMessages("url_from_message_dialog").size();

        QTest::mouseClick(pictureButton(window), Qt::LeftButton);

        QCOMPARE(catcher.urls, opened ? QList<QUrl>{QUrl(link)} : QList<QUrl>());
        QCOMPARE(window.isHidden(), hidden);
        if (toHost) {
            QTRY_COMPARE(hostMessages("url_from_message_dialog").size(), sentBefore + 1);
            QCOMPARE(hostMessages("url_from_message_dialog").last(), QStringLiteral("url_from_message_dialog ") + link);
        } else {
            QTest::qWait(100);
            QCOMPARE(hostMessages("url_from_message_dialog").size(), sentBefore);
        }
        // Opening the link leaves the read flags to the rows.
        QCOMPARE(cacheFile().value("msgReaded").toObject().value("100"), QJsonValue(true));
        window.hide();
    }

    // The picture shows from its cache folder, also when the folder's name
    // holds "%", which the style sheet takes escaped.
    void pictureStyle_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain folder") << "user";
        QTest::newRow("folder with %") << "50%off";
    }

    void pictureStyle()
    {
        QFETCH(QString, folder);
        KORInfo::initUserPaths(root->filePath(folder));
        server.setReply(ListPath, Reply::json(listReply({item(100, "a", "/img/red.png")})));
        MessageWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QString expectedFolder = KORInfo::USER_AD_CACHE_PATH + QStringLiteral("/image");
        expectedFolder.replace(QStringLiteral("%"), QStringLiteral("\\%"));
        QCOMPARE(pictureButton(window)->styleSheet(),
                 QStringLiteral("QPushButton{border-image:url(%1/0.png);background-color:transparent;border:none; "
                                "border-radius:0px;}")
                     .arg(expectedFolder));
        QPushButton *button = pictureButton(window);
        const QImage shown = button->grab().toImage();
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red));
        window.hide();
    }

    // Last: the main window on the engine stand-in with the message centre
    // in use makes it at start, shows it from the message button, runs it
    // once a day at launch, and takes it along when it goes.
    void mainWindowCentre()
    {
        FakeEngine fake;
        QVERIFY2(fake.isLoaded(), qPrintable(fake.error()));
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        // A system sound source, so that no sound tip waits for an answer.
        fake.setText("obs_tolvo_list_output_audio_device", "{\"device\":[\"Default\",\"Speakers\"]}");
        SettingStore::Obj()->setOption(QStringLiteral("saveRootPath"), root->filePath("save"));
        SettingStore::Obj()->setOption(QStringLiteral("reciprocal"), false);
        server.setReply(ListPath, Reply::json(listReply({item(100, "a", "/img/red.png")})));
        KORInfo::NEW_MESSAGE_WINDOW = 0;

        RovidovidiWindow *window = RovidovidiWindow::getInstance();
        QVERIFY(window);
        QPointer<MessageWidget> centre = MessageWidget::instance_;
        QVERIFY(centre);
        QCOMPARE(centre->parentWidget(), static_cast<QWidget *>(window));
        QCOMPARE(server.requestCount(ListPath), 1);
        QCOMPARE(rowList(*centre)->count(), 1);

        QSignalSpy events(GlobalSignal::g, &GlobalSignal::sendDataEvent);
        window->messageBtnCLick();
        QTRY_VERIFY(centre->isVisible());
        QCOMPARE(MessageWidget::instance_, centre.data());
        QCOMPARE(events.count(), 1);
        centre->hide();

        // Once a day at launch, while the message window is switched on.
        KORGlobalVariant::Obj()->showMessageEntry = true;
        SettingStore::Obj()->setOption(QStringLiteral("lastShowMsgTime"), QStringLiteral("2000-01-01"));
        QTimer::singleShot(0, centre.data(), [centre] {
            QTRY_VERIFY(centre->isVisible());
            centre->hide();
        });
        window->showMessageFirstLaunch();
        QCOMPARE(events.count(), 2);
        QCOMPARE(SettingStore::Obj()->getOption(QStringLiteral("lastShowMsgTime")).toString(),
                 QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
        window->showMessageFirstLaunch(); // shown today already
        QCOMPARE(events.count(), 2);
        KORGlobalVariant::Obj()->showMessageEntry = false;

        QPointer<RovidovidiWindow> guard = window;
        ModelLocator::Get()->isExiting = true;
        window->closeCap();
        QTRY_VERIFY(!guard);
        QTRY_VERIFY(!centre);
        QVERIFY(!MessageWidget::instance_);
        KORInfo::NEW_MESSAGE_WINDOW = 1;
    }
};

int main(int argc, char **argv)
{
    CapdeckTest::setApplicationNames();
    VovizodiApp app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestMessageWidget tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_messagewidget.moc"
