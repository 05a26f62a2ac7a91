// The options page on the stand-in engine: entries from stored options, tool
// texts, tabs, quality text, the watermark switch, tips and first-show placing.
#include "../recording/fakeengine.h"
#include "testmain.h"
#include "testpaths.h"

#include "capturearea/recordmodededicatedcombobox.h"
#include "core/globalsignal.h"
#include "core/info.h"
#include "core/settingstore.h"
#include "mainwindow/iconbotton.h"
#include "mainwindow/lriconbotton.h"
#include "mainwindow/vovizodiwidget.h"
#include "recording/recordpreview.h"

#include <QAction>
#include <QDir>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

namespace {
QStringList subTexts(StyledRecordModeComboBox *box, int main)
{
    QStringList texts;
    if (QAction *a = box->mainAction(main); a && a->menu())
        for (QAction *item : a->menu()->actions())
            texts << item->text();
    return texts;
}
QString picture(IconBotton *button)
{
    const QString sheet = button->imageLabel()->styleSheet();
    const int from = sheet.indexOf("icon/") + 5;
    return sheet.mid(from, sheet.indexOf(')', from) - from);
}
} // namespace

class TestVovizodiWidget : public QObject
{
    Q_OBJECT

    FakeEngine fake;

private slots:
    void initTestCase()
    {
        QVERIFY2(fake.isLoaded(), qPrintable(fake.error()));
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
    }
    void init()
    {
        SettingStore *store = SettingStore::Obj();
        for (const char *key : {"record_rect", "suspension", "recordLogo", "customsize"})
            store->setOption(key, store->defaultOptions().value(key));
    }

    void entries()
    {
        VovizodiWidget page;
        QCOMPARE(page.currentTab(), 0);
        QVERIFY(page.recordTab->isChecked());
        QCOMPARE(page.recordTab->text(), QString("本地录制"));
        QCOMPARE(page.liveTab->text(), QString("在线直播"));
        QCOMPARE(page.modeComboBox->count(), 4);
        QCOMPARE(page.modeComboBox->itemText(0), QString("全屏录制"));
        QCOMPARE(page.modeComboBox->itemText(3), QString("音频模式"));
        QCOMPARE(page.audioComboBox->count(), 5);
        QCOMPARE(page.audioComboBox->itemText(4), QString("录制设置"));
        QCOMPARE(page.modeComboBox->minimumSize(), QSize(154, 42));
        QCOMPARE(page.modeComboBox->toolTip(), QString("选择视频录制模式"));

        QAction *region = page.modeComboBox->mainAction(1);
        QVERIFY(region && region->menu());
        const QList<QAction *> items = region->menu()->actions();
        QCOMPARE(items.size(), 12);
        QCOMPARE(items.at(0)->text(), QString("选择录制区域"));
        QCOMPARE(items.at(9)->text(), QString("1920x1080(16:9)"));
        QCOMPARE(items.at(9)->data().toMap(), (QVariantMap{{"type", "area"}, {"index", 9}}));
        QVERIFY(items.at(3)->isCheckable());
        // No stored region: header and last-region entry hidden, the entry empty.
        QCOMPARE(items.at(10)->text(), QString("— 最近使用 —"));
        QVERIFY(!items.at(10)->isVisible());
        QVERIFY(!items.at(10)->isEnabled());
        QVERIFY(!items.at(10)->isCheckable());
        QCOMPARE(items.at(10)->data().toMap().value("index").toInt(), 11);
        QVERIFY(!items.at(11)->isVisible());
        QVERIFY(items.at(11)->text().isEmpty());
        QCOMPARE(items.at(11)->data().toMap().value("index").toInt(), 12);
        QVERIFY(!page.modeComboBox->mainAction(0)->menu());

        // The preview is fixed to Info's size.
        QCOMPARE(page.preview->size(), QSize(Info::Get()->PREVIEW_WIDTH, Info::Get()->PREVIEW_HEIGHT));
        QVERIFY(page.cameraComboBox->isHidden());
        QVERIFY(!page.monitorComboBox->isHidden());
        QVERIFY(page.tipLabel->isHidden());
        QVERIFY(page.noCameraLabel->isHidden());
    }

    void storedRegion_data()
    {
        QTest::addColumn<QJsonObject>("rect");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("text");
        QTest::newRow("full hd") << QJsonObject{{"x", 0}, {"y", 0}, {"width", 1920}, {"height", 1080}} << true
                                 << "1920x1080";
        QTest::newRow("small") << QJsonObject{{"x", 5}, {"y", 6}, {"width", 321}, {"height", 99}} << true << "321x99";
        QTest::newRow("empty") << QJsonObject() << false << "";
    }
    void storedRegion()
    {
        QFETCH(QJsonObject, rect);
        QFETCH(bool, visible);
        QFETCH(QString, text);
        SettingStore::Obj()->setOption("record_rect", rect);
        VovizodiWidget page;
        auto *box = page.modeComboBox;
        QVERIFY(box->titleAction() && box->lastAction());
        QCOMPARE(box->titleAction()->isVisible(), visible);
        QCOMPARE(box->lastAction()->isVisible(), visible);
        QCOMPARE(box->lastAction()->text(), text);
        QCOMPARE(subTexts(box, 1).last(), text);

        // A new last region shows both and names the size; choosing it selects the region mode.
        emit GlobalSignal::g->lastRecordRectChanged("1280x720");
        QVERIFY(box->titleAction()->isVisible());
        QCOMPARE(box->lastAction()->text(), QString("1280x720"));
        QSignalSpy last(GlobalSignal::g, &GlobalSignal::lastActionClicked);
        QSignalSpy picked(box, &StyledRecordModeComboBox::actionClicked);
        box->lastAction()->trigger();
        QCOMPARE(box->currentIndex(), 1);
        QCOMPARE(last.count(), 1);
        QCOMPARE(last.at(0).at(0).toInt(), 12);
        QCOMPARE(picked.count(), 0);
    }

    void regionEntryChosen()
    {
        VovizodiWidget page;
        auto *box = page.modeComboBox;
        QStringList order;
        connect(box, &StyledRecordModeComboBox::actionClickedBeforeMainIndexChanged, this,
                [&](QVariantMap) { order << "before"; });
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this,
                [&](int i) { order << QString("index %1").arg(i); });
        connect(box, &StyledRecordModeComboBox::actionClicked, this, [&](QVariantMap d) {
            order << QString("clicked %1").arg(d.value("index").toInt());
        });
        const QList<QAction *> items = box->mainAction(1)->menu()->actions();
        items.at(4)->trigger();
        QCOMPARE(order, (QStringList{"before", "index 1", "clicked 4"}));
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i)->isCheckable())
                QCOMPARE(items.at(i)->isChecked(), i == 4);
        // The current entry chosen again reports through mainMenuClicked only.
        QSignalSpy main(box, &StyledRecordModeComboBox::mainMenuClicked);
        order.clear();
        box->on_main_menu_action(box->mainAction(1));
        QCOMPARE(main.count(), 1);
        QVERIFY(order.isEmpty());
        box->on_main_menu_action(box->mainAction(0));
        QCOMPARE(main.count(), 1);
        QCOMPARE(order, QStringList{"index 0"});
    }

    void toolButtons()
    {
        SettingStore::Obj()->setOption("suspension", 2);
        VovizodiWidget page;
        const QString shot = SettingStore::Obj()->hotkey_data_to_text("hotkey_screenshot");
        const QString cam = SettingStore::Obj()->hotkey_data_to_text("hotkey_webcam");
        QCOMPARE(page.imageBtn->text(), QString("添加图片"));
        QCOMPARE(page.screenshotBtn->toolTip(), QString("截图（%1）").arg(shot));
        QCOMPARE(page.pipBtn->text(), QString("嵌入摄像头"));
        QCOMPARE(page.pipBtn->toolTip(), QString("嵌入摄像头（%1）").arg(cam));
        QCOMPARE(picture(page.pipBtn), QString("record_pip_normal.png"));
        QVERIFY(page.timerBtn->isCheckable());
        QVERIFY(!page.imageBtn->isCheckable());
        QCOMPARE(page.imageBtn->size(), QSize(71, 71));
        QCOMPARE(page.imageBtn->imageLabel()->geometry(), QRect(19, 8, 34, 34));
        QCOMPARE(page.floatWindowBtn->text(), QString("悬浮窗(关)"));
        QCOMPARE(picture(page.floatWindowBtn), QString("record_float_window_selected.png"));

        page.set_pip_btn_style(false);
        QCOMPARE(page.pipBtn->text(), QString("关闭摄像头"));
        QCOMPARE(picture(page.pipBtn), QString("record_close_pip_normal.png"));

        page.setFloatWindowText(1);
        QCOMPARE(page.floatWindowBtn->text(), QString("悬浮窗(开)"));
        page.setFloatWindowText(7);
        QCOMPARE(page.floatWindowBtn->text(), QString("悬浮窗(自动)"));
        QCOMPARE(picture(page.floatWindowBtn), QString("record_float_window_normal.png"));

        emit GlobalSignal::g->drawingBoardIsVisibleChanged(true);
        QCOMPARE(page.drawingBtn->text(), QString("关闭标记"));
        QCOMPARE(page.drawingBtn->toolTip(), QString("关闭标记（Esc）"));
        QCOMPARE(picture(page.drawingBtn), QString("record_drawing_board_selected.png"));
        page.drawingBtn->setEnabled(false);
        page.onDrawingBoardVisibleChanged(false);
        page.onDrawingBoardVisibleChanged(true);
        QCOMPARE(page.drawingBtn->text(), QString("关闭标记"));
        QVERIFY(page.drawingBtn->selected);
        QCOMPARE(page.drawingBtn->toolTip(), QString("当前录制模式下不可用"));
        QCOMPARE(picture(page.drawingBtn), QString("record_drawing_board_disabled.png"));
        page.drawingBtn->setEnabled(true);
        QCOMPARE(picture(page.drawingBtn), QString("record_drawing_board_selected.png"));
        page.onDrawingBoardVisibleChanged(false);
        QCOMPARE(page.drawingBtn->toolTip(),
                 QString("开启标记（%1）").arg(SettingStore::Obj()->hotkey_data_to_text("hotkey_drawing")));

        page.onTeleprompterClicked(true);
        QCOMPARE(page.teleprompterBtn->text(), QString("关闭提词器"));
        QCOMPARE(page.teleprompterBtn->toolTip(), QString("关闭提词器"));
        QVERIFY(page.teleprompterBtn->selected);
        page.teleprompterBtn->setEnabled(false);
        page.onTeleprompterClicked(false);
        QCOMPARE(page.teleprompterBtn->text(), QString("开启提词器"));
        QCOMPARE(page.teleprompterBtn->toolTip(), QString("当前录制模式下不可用"));
    }

    void definitionTexts_data()
    {
        QTest::addColumn<QString>("definition");
        QTest::addColumn<QString>("text");
        QTest::newRow("480") << "480" << "480P";
        QTest::newRow("720") << "720" << "720P";
        QTest::newRow("1080") << "1080" << "1080P";
        QTest::newRow("lossless") << "100%" << "无损";
        QTest::newRow("custom") << "*" << "1280x720";
        QTest::newRow("1440") << "1440" << "2K";
        QTest::newRow("2160") << "2160" << "4K";
        QTest::newRow("size as it stands") << "1280:720" << "1280:720";
        QTest::newRow("empty") << "" << "";
    }
    void definitionTexts()
    {
        QFETCH(QString, definition);
        QFETCH(QString, text);
        VovizodiWidget page;
        page.set_definition(definition);
        QCOMPARE(page.definitionBtn->text(), text);
    }

    void tabs()
    {
        VovizodiWidget page;
        page.recordTab->click();
        QCOMPARE(page.currentTab(), 0);
        page.liveTab->click();
        QCOMPARE(page.currentTab(), 1);
        QVERIFY(page.liveTab->isChecked());
        QVERIFY(!page.recordTab->isChecked());
        page.onRecordBtnClicked();
        QCOMPARE(page.currentTab(), 0);
        QVERIFY(page.recordTab->isChecked());
    }

    void watermark()
    {
        const QString file = SettingStore::Obj()->_getSettingsFilename();
        VovizodiWidget page;
        QVERIFY(!page.watermarkBtn->isHidden());
        QCOMPARE(page.watermarkBtn->text(), QString("去水印"));
        QSignalSpy data(GlobalSignal::g, &GlobalSignal::sendDataEvent);
        QSignalSpy changed(SettingStore::Obj(), &SettingStore::settingChangeSignal);
        QSignalSpy logo(GlobalSignal::g, &GlobalSignal::recordLogoChanged);
        page.watermarkBtn->click();
        QVERIFY(page.watermarkBtn->isHidden());
        QCOMPARE(data.count(), 1);
        QCOMPARE(data.at(0).at(0).toString(), QString("no_watermark"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(logo.count(), 1);
        QVERIFY(!SettingStore::Obj()->getRecordLogo());
        // Written to the options file.
        SettingStore reread;
        QCOMPARE(reread.getOption("recordLogo").toBool(), false);
        // Already off: everything again.
        emit GlobalSignal::g->requestRemoveLogo();
        QCOMPARE(data.count(), 2);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(logo.count(), 2);
        SettingStore::Obj()->setOption("recordLogo", true);
        page.set_watermarkBtn();
        QVERIFY(!page.watermarkBtn->isHidden());
        QVERIFY(QFile::exists(file));
    }

    void tipsAndFirstShow()
    {
        QWidget window;
        window.resize(872, 400);
        auto *page = new VovizodiWidget(&window);
        page->resize(872, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int w = page->monitorComboBox->width();
        QCOMPARE(page->monitorIcon->geometry(), QRect(0, 1, 29, 26));
        QCOMPARE(page->monitorSeparator->geometry(), QRect(w - 21, 0, 1, 28));
        QCOMPARE(page->cameraSeparator->geometry(), QRect(w - 21, 0, 1, 28));
        // Centred over the PiP button, bottom on its top edge.
        const QRect pip(page->pipBtn->mapTo(page, QPoint()), page->pipBtn->size());
        const QRect label = page->noCameraLabel->geometry();
        QVERIFY2(qAbs(label.center().x() - pip.center().x()) <= 1, qPrintable(QString::number(label.x())));
        QCOMPARE(label.bottom() + 1, pip.top());

        // A later show moves nothing.
        page->hide();
        page->monitorIcon->move(5, 5);
        page->show();
        QCOMPARE(page->monitorIcon->pos(), QPoint(5, 5));

        page->showNoCameraTipForPip();
        QVERIFY(page->noCameraLabel->isVisible());
        QTest::qWait(500);
        page->showNoCameraTipForPip();
        QTRY_VERIFY_WITH_TIMEOUT(!page->noCameraLabel->isVisible(), 10000);
        page->showTip("已保存");
        QVERIFY(page->tipLabel->isVisible());
        QCOMPARE(page->tipLabel->text(), QString("已保存"));
        QTRY_VERIFY_WITH_TIMEOUT(!page->tipLabel->isVisible(), 10000);
    }
};

CAPDECK_TEST_MAIN(TestVovizodiWidget)
#include "tst_vovizodiwidget.moc"
