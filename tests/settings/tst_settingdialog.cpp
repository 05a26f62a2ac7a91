// The settings dialog as the main window uses it: tabs chosen by title (also
// under a translation), the global hotkeys off exactly while it is shown, the
// texts of the current record and audio choices after a refresh from the store,
// and the buttons; the live page's fields and its own save rules.

#include "testmain.h"

#include "core/globalsignal.h"
#include "core/korglobalvariant.h"
#include "core/settingstore.h"
#include "settings/broadcastsetting.h"
#include "settings/fingertabbarwidget.h"
#include "settings/settingdialog.h"
#include "testpaths.h"

#include <QJsonValue>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTranslator>

namespace {
QPushButton *button(SettingDialog &dialog, const QString &text)
{
    for (QPushButton *b : dialog.findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}
} // namespace

class TestSettingDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        KORGlobalVariant::Obj()->setDisableHotkey(false);
    }

    void tabsInOrderWithThePaintedBar()
    {
        SettingDialog dialog(nullptr);
        auto *tabs = dialog.findChild<QTabWidget *>();
        QVERIFY(tabs);
        const QStringList expected{"录制", "音频", "功能", "存储", "直播", "鼠标", "热键"};
        QStringList titles;
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->tabText(i);
        QCOMPARE(titles, expected);
        auto *bar = dialog.findChild<FingerTabBarWidget *>();
        QVERIFY(bar);
        QCOMPARE(tabs->tabPosition(), QTabWidget::West);
        for (int i = 0; i < bar->count(); ++i)
            QCOMPARE(bar->tabSizeHint(i), QSize(140, 44));
        QCOMPARE(dialog.size(), QSize(646, 396));
        QVERIFY(!dialog.isModal());
        QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);

        // A bar without a usable size falls back to 100 x 25 tabs.
        FingerTabBarWidget fallback(0, 44);
        fallback.addTab(QStringLiteral("a rather long title for a tab"));
        QCOMPARE(fallback.tabSizeHint(0), QSize(100, 25));
    }

    void setCurrentTab_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("index");
        QTest::newRow("audio") << "音频" << 1;
        QTest::newRow("live") << "直播" << 4;
        QTest::newRow("hotkeys") << "热键" << 6;
        QTest::newRow("record") << "录制" << 0;
        // No match leaves the tab chosen before (the function tab).
        QTest::newRow("unknown") << "Audio" << 2;
        QTest::newRow("trailing blank") << "音频 " << 2;
        QTest::newRow("empty") << "" << 2;
    }

    void setCurrentTab()
    {
        QFETCH(QString, title);
        QFETCH(int, index);
        SettingDialog dialog(nullptr);
        auto *tabs = dialog.findChild<QTabWidget *>();
        dialog.setCurrentTab(QStringLiteral("功能"));
        QCOMPARE(tabs->currentIndex(), 2);
        dialog.setCurrentTab(title);
        QCOMPARE(tabs->currentIndex(), index);
    }

    void tabStatistics_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("event");
        QTest::newRow("function") << "功能" << "function_button";
        QTest::newRow("storage") << "存储" << "save";
        QTest::newRow("live") << "直播" << "live_broadcast";
        QTest::newRow("hotkeys") << "热键" << "record_shortcuts";
        QTest::newRow("mouse") << "鼠标" << "";
        QTest::newRow("audio") << "音频" << "";
    }

    void tabStatistics()
    {
        QFETCH(QString, title);
        QFETCH(QString, event);
        SettingDialog dialog(nullptr);
        QSignalSpy events(GlobalSignal::g, &GlobalSignal::sendDataEvent);
        dialog.setCurrentTab(title);
        if (event.isEmpty()) {
            QCOMPARE(events.count(), 0);
        } else {
            QCOMPARE(events.count(), 1);
            QCOMPARE(events.first().first().toString(), event);
        }
    }

    // Showing twice announces the switch-off once; every way of hiding
    // switches the hotkeys on again, once.
    void hotkeysOffWhileShown_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("hide") << "hide";
        QTest::newRow("cancel") << "取消";
        QTest::newRow("ok") << "确定";
        QTest::newRow("close button") << "close";
    }

    void hotkeysOffWhileShown()
    {
        QFETCH(QString, how);
        SettingDialog dialog(nullptr);
        QSignalSpy changes(KORGlobalVariant::Obj(), &KORGlobalVariant::disableHotkeyChanged);

        dialog.set_show_flag(true);
        dialog.showCenter(nullptr);
        QVERIFY(dialog.isVisible());
        QVERIFY(KORGlobalVariant::Obj()->disableHotkey);
        dialog.show();
        dialog.showCenter(nullptr);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.first().first().toBool(), true);

        if (how == QLatin1String("hide"))
            dialog.hide();
        else if (how == QLatin1String("close"))
            dialog._close();
        else
            button(dialog, how)->click();
        QVERIFY(!dialog.isVisible());
        QVERIFY(!KORGlobalVariant::Obj()->disableHotkey);
        QCOMPARE(changes.count(), 2);
        QCOMPARE(changes.at(1).first().toBool(), false);

        dialog.hide();
        QCOMPARE(changes.count(), 2);
    }

    // Without high-DPI scaling every show lifts the dialog by one pixel from
    // where the frame put it.
    void showWithoutHighDpiMovesUp()
    {
        const bool before = GlobalSignal::g->highDpi;
        SettingDialog dialog(nullptr);
        dialog.move(200, 150);
        GlobalSignal::g->highDpi = true;
        dialog.show();
        const QPoint placed = dialog.pos();
        dialog.hide();
        GlobalSignal::g->highDpi = false;
        dialog.show();
        QCOMPARE(dialog.pos(), placed - QPoint(0, 1));
        dialog.hide();
        GlobalSignal::g->highDpi = before;
    }

    // The record page's choices after a refresh from the stored options.
    void textsFollowTheStore_data()
    {
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("fps");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("definitionText");
        QTest::addColumn<QString>("fpsText");
        QTest::addColumn<QString>("formatText");
        QTest::addColumn<QString>("presetText");
        QTest::newRow("defaults") << "100%" << "30" << ".mp4" << "ultrafast"
                                  << "无损画质" << "30 fps (推荐)" << "mp4 (推荐)" << "流畅优先";
        QTest::newRow("others") << "1440" << "23.976" << ".mkv" << "superfast"
                                << "极致 2K" << "23.976 fps" << "mkv" << "质量优先";
        QTest::newRow("custom") << "*" << "*" << ".flv" << "ultrafast"
                                << "自定义" << "自定义 (最高200 fps)" << "flv" << "流畅优先";
        // A definition or frame rate no choice holds shows no text, as its
        // box has no current entry; the other boxes fall back to their first.
        QTest::newRow("no match") << "1280:720" << "30.0" << "mp4" << "medium" << "" << "" << "mp4 (推荐)" << "流畅优先";
    }

    void textsFollowTheStore()
    {
        QFETCH(QString, quality);
        QFETCH(QString, fps);
        QFETCH(QString, format);
        QFETCH(QString, preset);
        SettingDialog dialog(nullptr);
        SettingStore *store = SettingStore::Obj();
        store->setOption(QStringLiteral("quality"), quality);
        store->setOption(QStringLiteral("fps"), fps);
        store->setOption(QStringLiteral("video_format"), format);
        store->setOption(QStringLiteral("preset"), preset);
        // The record page's texts, as the dialog's opening shows them.
        dialog.refresh();
        QTEST(dialog.definitionText(), "definitionText");
        QTEST(dialog.fpsText(), "fpsText");
        QTEST(dialog.formatText(), "formatText");
        QTEST(dialog.presetText(), "presetText");
    }

    void noiseFollowsTheStore_data()
    {
        QTest::addColumn<QJsonValue>("level");
        QTest::addColumn<bool>("noise");
        QTest::newRow("default off") << QJsonValue(-1) << false;
        QTest::newRow("off") << QJsonValue(0) << false;
        QTest::newRow("automatic") << QJsonValue(1) << true;
        QTest::newRow("manual") << QJsonValue(2) << true;
        QTest::newRow("beyond the choices") << QJsonValue(3) << false;
    }

    void noiseFollowsTheStore()
    {
        QFETCH(QJsonValue, level);
        QFETCH(bool, noise);
        SettingDialog dialog(nullptr);
        SettingStore::Obj()->setOption(QStringLiteral("audio_filter_level"), level);
        // The audio page's choice, as the dialog's opening shows it.
        dialog.refresh();
        QCOMPARE(dialog.isNoise(), noise);
    }

    // Apply writes the file once and announces it; the microphone name is
    // read again from the store. Cancel writes nothing.
    void applyWritesAndAnnounces()
    {
        SettingStore *store = SettingStore::Obj();
        store->setOption(QStringLiteral("recordVoiceDevice"), QStringLiteral("Mic A"));
        SettingDialog dialog(nullptr);
        QCOMPARE(dialog.voiceDevice, QStringLiteral("Mic A"));
        QVERIFY(!dialog.streamTesting);

        QSignalSpy changed(store, &SettingStore::settingChangeSignal);
        store->setOption(QStringLiteral("recordVoiceDevice"), QStringLiteral("Mic B"));
        store->setOption(QStringLiteral("fps"), QStringLiteral("24"));
        dialog.showCenter(nullptr);
        button(dialog, QStringLiteral("取消"))->click();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(dialog.voiceDevice, QStringLiteral("Mic A"));

        dialog.showCenter(nullptr);
        dialog.refresh();
        button(dialog, QStringLiteral("应用"))->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(dialog.voiceDevice, QStringLiteral("Mic B"));
        SettingStore fromFile;
        QCOMPARE(fromFile.getOption(QStringLiteral("fps")).toString(), QStringLiteral("24"));
        QCOMPARE(fromFile.getOption(QStringLiteral("recordVoiceDevice")).toString(), QStringLiteral("Mic B"));

        button(dialog, QStringLiteral("确定"))->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(changed.count(), 2);
    }

    // Under a translation the tabs show translated titles; callers find
    // them by that title or by the source text.
    void tabsByTitleUnderATranslation()
    {
        QTranslator german;
        QVERIFY(german.load(CapdeckTest::bundleDir() + "/translations/rec_de_DE.qm"));
        QCoreApplication::installTranslator(&german);
        SettingDialog dialog(nullptr);
        QCoreApplication::removeTranslator(&german);
        auto *tabs = dialog.findChild<QTabWidget *>();
        QCOMPARE(tabs->tabText(4), QStringLiteral("Streaming"));
        dialog.setCurrentTab(QStringLiteral("直播"));
        QCOMPARE(tabs->currentIndex(), 4);
        dialog.setCurrentTab(QStringLiteral("Aufnahme"));
        QCOMPARE(tabs->currentIndex(), 0);
        dialog.setCurrentTab(QStringLiteral("热键"));
        QCOMPARE(tabs->currentIndex(), 6);
    }

    // The live page: the key is masked, and the fields lock while a live
    // stream runs.
    void livePageFields()
    {
        SettingDialog dialog(nullptr);
        auto *page = dialog.findChild<BroadcastSetting *>();
        QVERIFY(page);
        auto *url = page->findChild<QLineEdit *>(QStringLiteral("url_lineEdit"));
        auto *key = page->findChild<QLineEdit *>(QStringLiteral("key_lineEdit"));
        QCOMPARE(key->echoMode(), QLineEdit::Password);
        QCOMPARE(url->echoMode(), QLineEdit::Normal);
        QCOMPARE(url->placeholderText(), QStringLiteral("请输入直播rtmp地址"));
        QCOMPARE(key->placeholderText(), QStringLiteral("请输入直播码"));
        QVERIFY(page->findChild<QWidget *>(QStringLiteral("linkBtn"))->isHidden());
        emit GlobalSignal::g->UpdateLiveSettingUiSig(true);
        QVERIFY(!url->isEnabled() && !key->isEnabled());
        emit GlobalSignal::g->UpdateLiveSettingUiSig(false);
        QVERIFY(url->isEnabled() && key->isEnabled());

        SettingStore::Obj()->setOption(QStringLiteral("streamUrl"), QStringLiteral("rtmp://a.invalid/live"));
        SettingStore::Obj()->setOption(QStringLiteral("streamKey"), QStringLiteral("sk-a"));
        dialog.refresh();
        QCOMPARE(url->text(), QStringLiteral("rtmp://a.invalid/live"));
        QCOMPARE(key->text(), QStringLiteral("sk-a"));
        QString u, k;
        url->setText(QStringLiteral(" x "));
        page->getMsg(u, k);
        QCOMPARE(u, QStringLiteral(" x "));
        QCOMPARE(k, QStringLiteral("sk-a"));
    }

    // The page's save stores both fields as typed, or both empty; one empty
    // stores nothing.
    void livePageSave_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("storedUrl");
        QTest::addColumn<QString>("storedKey");
        QTest::newRow("both") << "rtmp://b.invalid/live" << "sk-b" << "rtmp://b.invalid/live" << "sk-b";
        QTest::newRow("blanks kept") << " rtmp://b.invalid/live" << "sk-b " << " rtmp://b.invalid/live" << "sk-b ";
        QTest::newRow("both empty") << "" << "" << "" << "";
        QTest::newRow("address only") << "rtmp://b.invalid/live" << "" << "rtmp://a.invalid/live" << "sk-a";
        QTest::newRow("key only") << "" << "sk-b" << "rtmp://a.invalid/live" << "sk-a";
    }

    void livePageSave()
    {
        QFETCH(QString, url);
        QFETCH(QString, key);
        SettingStore *store = SettingStore::Obj();
        store->setOption(QStringLiteral("streamUrl"), QStringLiteral("rtmp://a.invalid/live"));
        store->setOption(QStringLiteral("streamKey"), QStringLiteral("sk-a"));
        BroadcastSetting page(nullptr);
        page.findChild<QLineEdit *>(QStringLiteral("url_lineEdit"))->setText(url);
        page.findChild<QLineEdit *>(QStringLiteral("key_lineEdit"))->setText(key);
        page.save();
        QTEST(store->getOption(QStringLiteral("streamUrl")).toString(), "storedUrl");
        QTEST(store->getOption(QStringLiteral("streamKey")).toString(), "storedKey");
    }
};

CAPDECK_TEST_MAIN(TestSettingDialog)
#include "tst_settingdialog.moc"
