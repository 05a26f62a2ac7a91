// The main window's text and picture overlays on the scriptable engine
// stand-in, which hands out the item ids, positions and scales the test needs:
// the stored list re-created at start (bad entries skipped, a gone picture
// dropped, the text-scale rule), the list stored by the record button, a
// second text inheriting the first one's look, pictures fitted to the room,
// the preview's context menu by item kind, Delete with and without a
// selection, audio mode and back, and the re-fit to the region.
#include "../recording/fakeengine.h"
#include "logcapture.h"
#include "testmain.h"
#include "testpaths.h"

#include "capturearea/recordmodededicatedcombobox.h"
#include "capturearea/redframe.h"
#include "core/globalsignal.h"
#include "core/info.h"
#include "core/modellocator.h"
#include "core/settingstore.h"
#include "mainwindow/rovidovidiwindow.h"
#include "mainwindow/vovizodiwidget.h"
#include "recording/obsvovizodi.h"
#include "tools/overlayrecord.h"
#include "tools/textsetting.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

namespace {
constexpr int kWaitMs = 20000;

QString picture(const QString &name, QSize size)
{
    const QString path = CapdeckTest::testDir() + "/" + name;
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    image.save(path);
    return path;
}

QPointer<TextSetting> editorOf(const QVariantMap &record)
{
    return record.value("object").value<QPointer<TextSetting>>();
}
} // namespace

class TestRovidovidiWindowOverlays : public QObject
{
    Q_OBJECT

    FakeEngine fake;
    RovidovidiWindow *window = nullptr;
    QString bigPicture;
    QString smallPicture;

    QVariantMap overlay(int id)
    {
        for (const QVariantMap &r : window->overlayList())
            if (r.value("id").toInt() == id)
                return r;
        return {};
    }
    bool called(const QString &line) { return fake.calls().contains(line); }
    void select(int id) { fake.setInt("obs_tolvo_get_selected_item", id); }

    // The visible texts of the preview menu that `open` brings up; the menu
    // is closed again at once.
    QStringList menuTexts(const std::function<void()> &open)
    {
        QStringList texts;
        QTimer::singleShot(200, this, [&] {
            QMenu *menu = window->previewMenu();
            if (menu->isVisible())
                for (QAction *a : menu->actions())
                    texts << a->text();
            menu->close();
        });
        open();
        QTest::qWait(300);
        return texts;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(fake.isLoaded(), qPrintable(fake.error()));
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        const QString saveRoot = CapdeckTest::testDir() + "/save";
        QVERIFY(QDir().mkpath(saveRoot));
        SettingStore *store = SettingStore::Obj();
        store->setOption("saveRootPath", saveRoot);
        store->setOption("recordLogo", false);
        store->setOption("reciprocal", false);
        store->setOption("hotkeySound", false);
        store->refreshPath();
        fake.setText("obs_tolvo_list_output_audio_device", "{\"device\":[\"Default\",\"Speakers\"]}");
        fake.setSize("obs_tolvo_get_output_resolution", 1920, 1080);

        bigPicture = picture("big.png", QSize(4000, 3000));
        smallPicture = picture("small.png", QSize(100, 80));
        // The stored list of an earlier run: a text, a picture, a picture
        // whose file is gone and an entry of a kind this version does not know.
        const QJsonArray stored{
            QJsonObject{{"id", 3},
                        {"type", "text"},
                        {"object", QJsonValue()},
                        {"pos", "100=200"},
                        {"scale", 0.5},
                        {"setting", QJsonObject{{"myid", 3},
                                                {"text", "stored"},
                                                {"color", "red"},
                                                {"bk_color", 4294945365.0},
                                                {"bk_opacity", 50},
                                                {"font", QJsonObject{{"face", "PingFang SC"},
                                                                     {"flags", 1},
                                                                     {"size", 108}}}}}},
            QJsonObject{{"id", 4}, {"type", "image"}, {"path", smallPicture}, {"pos", "10=20"}, {"scale", 0.5}},
            QJsonObject{{"id", 5}, {"type", "image"}, {"path", CapdeckTest::testDir() + "/gone.png"},
                        {"pos", "1=2"}, {"scale", 1}},
            QJsonObject{{"id", 6}, {"type", "video"}, {"pos", "1=2"}}};
        store->setOption(kOverlayOption, QString::fromUtf8(QJsonDocument(stored).toJson()));
        fake.setInt("obs_tolvo_create_text_source", 41);
        fake.setInt("obs_tolvo_create_image_source_dynamic", 42);

        CapdeckTest::LogCapture log;
        window = RovidovidiWindow::getInstance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(!log.linesWith("unknown overlay kind video").isEmpty());
    }

    void cleanupTestCase()
    {
        if (GlobalSignal::g->isRecording())
            window->cancelRecord();
    }

    void storedOverlaysComeBack()
    {
        const QList<QVariantMap> list = window->overlayList();
        QCOMPARE(list.size(), 2);
        const QVariantMap text = overlay(41);
        QCOMPARE(text.value("type").toString(), QString("text"));
        QPointer<TextSetting> editor = editorOf(text);
        QVERIFY(editor);
        QVERIFY(!editor->isVisible());
        QVERIFY(!editor->isNewOverlay());
        const QVariantMap setting = text.value("setting").toMap();
        QCOMPARE(setting.value("myid").toInt(), 41);
        QCOMPARE(setting.value("text").toString(), QString("stored"));
        // A colour that is no number keeps the editor's own.
        QCOMPARE(setting.value("color").toLongLong(), qint64(0xFF333333));
        QVERIFY(editor->boldButton()->isChecked());
        // Text scale 0.5 comes back as 1.0; a picture keeps its 0.5.
        QVERIFY(called("obs_tolvo_set_item_pos(41,100,200)"));
        QVERIFY(called("obs_tolvo_set_item_scale(41,1)"));
        QVERIFY(called("obs_tolvo_set_item_pos(42,10,20)"));
        QVERIFY(called("obs_tolvo_set_item_scale(42,0.5)"));
        QCOMPARE(overlay(42).value("path").toString(), smallPicture);
        QVERIFY(!fake.calls("obs_tolvo_create_image_source_dynamic").join('\n').contains("gone.png"));
        QVERIFY(!fake.calls("obs_tolvo_set_string(FontSettings").join('\n').isEmpty());
    }

    void brokenStoredListIsSkipped()
    {
        const QList<QVariantMap> before = window->overlayList();
        SettingStore::Obj()->setOption(kOverlayOption, "[{\"id\": 1,");
        CapdeckTest::LogCapture log;
        window->loadTextAndImage(nullptr);
        QVERIFY(!log.linesWith("RovidovidiWindow::loadTextAndImage skip").isEmpty());
        QCOMPARE(window->overlayList().size(), before.size());
    }

    void recordClickStoresTheList()
    {
        fake.setText("obs_tolvo_get_item_pos", "300=400");
        fake.setText("obs_tolvo_get_item_scale", "1.5");
        window->onRecordBtnClick();
        const QString stored = SettingStore::Obj()->getOption(kOverlayOption).toString();
        QTRY_VERIFY_WITH_TIMEOUT(GlobalSignal::g->isRecording(), kWaitMs);
        window->cancelRecord();
        QTRY_VERIFY_WITH_TIMEOUT(!GlobalSignal::g->isRecording() && !GlobalSignal::g->stoppingRecord, kWaitMs);

        QVERIFY2(stored.contains("\n    {"), qPrintable(stored)); // indented
        const QJsonArray array = QJsonDocument::fromJson(stored.toUtf8()).array();
        QCOMPARE(array.size(), 2);
        for (const QJsonValue &v : array) {
            const QJsonObject o = v.toObject();
            QCOMPARE(o.value("pos").toString(), QString("300=400"));
            QCOMPARE(o.value("scale").toDouble(), 1.5);
        }
        const QJsonObject text = array.at(0).toObject();
        QCOMPARE(text.value("type").toString(), QString("text"));
        QVERIFY(text.contains("object") && text.value("object").isNull());
        QCOMPARE(text.value("setting").toObject().value("myid").toInt(), 41);
        QCOMPARE(array.at(1).toObject().value("path").toString(), smallPicture);
        // The window's own list keeps its values.
        QVERIFY(overlay(41).value("pos").toString() != "300=400");
    }

    void secondTextInheritsTheLook()
    {
        fake.clearCalls();
        fake.setInt("obs_tolvo_create_text_source", 50);
        fake.setText("obs_tolvo_get_item_scale", "2.5");
        fake.setText("obs_tolvo_get_item_pos", "815=502");
        QVariantMap seen;
        QTimer::singleShot(300, this, [&] {
            auto *editor = qobject_cast<TextSetting *>(QApplication::activeModalWidget());
            if (!editor)
                return;
            seen = editor->settings;
            editor->textEdit()->setPlainText("second");
            editor->addButton()->click();
        });
        window->on_text();
        QCOMPARE(seen.value("myid").toInt(), 50);
        QCOMPARE(seen.value("text").toString(), QString("请输入文字"));
        QCOMPARE(seen.value("font").toMap().value("flags").toInt(), 1);
        QCOMPARE(seen.value("font").toMap().value("size").toInt(), 108);
        const QVariantMap record = overlay(50);
        QCOMPARE(record.value("type").toString(), QString("text"));
        QCOMPARE(record.value("setting").toMap().value("text").toString(), QString("second"));
        QCOMPARE(record.value("pos").toString(), QString("815=502"));
        QVERIFY(called("obs_tolvo_set_item_scale(50,2.5)"));
        QVERIFY(called("obs_tolvo_set_item_scale(50,-100)"));
        QVERIFY(editorOf(record));
    }

    void textClosedWithoutAddingLeavesNothing()
    {
        fake.clearCalls();
        fake.setInt("obs_tolvo_create_text_source", 51);
        QTimer::singleShot(300, this, [&] {
            if (QWidget *modal = QApplication::activeModalWidget())
                QTest::keyClick(modal, Qt::Key_Escape);
        });
        const int before = window->overlayList().size();
        window->on_text();
        QCOMPARE(window->overlayList().size(), before);
        QVERIFY(called("obs_tolvo_remove_text_source(51)"));
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("scale");
        QTest::newRow("larger than the region") << "big.png" << QSize(4000, 3000) << "0.36";
        QTest::newRow("smaller than the region") << "small.png" << QSize(100, 80) << "1.0";
    }
    void pictures()
    {
        QFETCH(QString, name);
        QFETCH(QString, scale);
        fake.clearCalls();
        fake.setInt("obs_tolvo_create_image_source_dynamic", 60);
        const QString path = CapdeckTest::testDir() + "/" + name;
        window->imageChooserForTest = [path] { return path; };
        window->on_image();
        const QVariantMap record = window->overlayList().last();
        QCOMPARE(record.value("type").toString(), QString("image"));
        QCOMPARE(record.value("path").toString(), path);
        QCOMPARE(record.value("scale").toString(), scale);
        QVERIFY(called(QString("obs_tolvo_set_item_scale(60,%1)").arg(scale.toDouble())));
        select(60);
        window->onDelete();
        QVERIFY(overlay(60).isEmpty());
    }

    void noImageAddsNothing()
    {
        const QString path = CapdeckTest::testDir() + "/notes.png";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no picture here");
        file.close();
        fake.clearCalls();
        const int before = window->overlayList().size();
        CapdeckTest::LogCapture log;
        QVERIFY(!window->addImageOverlay(path));
        QCOMPARE(window->overlayList().size(), before);
        QVERIFY(fake.calls("obs_tolvo_create_image_source_dynamic").isEmpty());
        QVERIFY(!log.linesWith("not an image").isEmpty());
    }

    void contextMenu_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("camera picture") << 0 << QStringList{"关闭"};
        QTest::newRow("text") << 41 << QStringList{"编辑", "删除"};
        QTest::newRow("picture") << 42 << QStringList{"删除"};
        QTest::newRow("nothing selected") << -1 << QStringList{};
        QTest::newRow("unknown item") << 77 << QStringList{};
    }
    void contextMenu()
    {
        QFETCH(int, selected);
        QFETCH(QStringList, texts);
        select(selected);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), QPoint(10, 10));
        QCOMPARE(menuTexts([&] { window->onRightClick(&event); }), texts);
    }

    void deleteKey_data()
    {
        QTest::addColumn<bool>("shortcut");
        QTest::newRow("Delete key") << true;
        QTest::newRow("host's Delete") << false;
    }
    void deleteKey()
    {
        QFETCH(bool, shortcut);
        fake.setInt("obs_tolvo_create_text_source", shortcut ? 70 : 71);
        QTimer::singleShot(300, this, [] {
            if (auto *editor = qobject_cast<TextSetting *>(QApplication::activeModalWidget())) {
                editor->textEdit()->setPlainText("to go");
                editor->addButton()->click();
            }
        });
        window->on_text();
        const int id = shortcut ? 70 : 71;
        QPointer<TextSetting> editor = editorOf(overlay(id));
        QVERIFY(editor);
        const int before = window->overlayList().size();

        // Without a selection nothing changes.
        select(-1);
        fake.clearCalls();
        window->onDelete();
        QCOMPARE(window->overlayList().size(), before);
        QVERIFY(fake.calls("obs_tolvo_remove_").isEmpty());

        select(id);
        if (shortcut) {
            window->activateWindow();
            QTRY_VERIFY(window->isActiveWindow());
            QTest::keyClick(window, Qt::Key_Delete);
        } else {
            window->onDelete();
        }
        QTRY_COMPARE(window->overlayList().size(), before - 1);
        QVERIFY(overlay(id).isEmpty());
        QVERIFY(called("obs_tolvo_remove_text_source(-1)"));
        QVERIFY(called("obs_tolvo_remove_image_source_dynamic(-1)"));
        // Nothing can reach the removed text's editor any more.
        QTRY_VERIFY(editor.isNull());
    }

    void audioModeAndBack()
    {
        window->optionsPage()->audioComboBox->setCurrentIndex(0);
        fake.setText("obs_tolvo_get_item_pos", "500=600");
        fake.setText("obs_tolvo_get_item_scale", "1");
        const QList<QVariantMap> before = window->overlayList();
        QVERIFY(before.size() >= 2);
        QList<QPointer<TextSetting>> oldEditors;
        for (const QVariantMap &r : before)
            if (editorOf(r))
                oldEditors << editorOf(r);
        fake.clearCalls();
        window->optionsPage()->modeComboBox->setCurrentIndex(3);
        QCOMPARE(window->currentRecordModeKey(), 3);
        for (const QVariantMap &r : before) {
            const int id = r.value("id").toInt();
            QVERIFY(called(QString("obs_tolvo_remove_text_source(%1)").arg(id)));
            QVERIFY(called(QString("obs_tolvo_remove_image_source_dynamic(%1)").arg(id)));
        }
        QCOMPARE(window->overlayList().size(), before.size());
        for (const QPointer<TextSetting> &e : oldEditors)
            QTRY_VERIFY(e.isNull());

        SettingStore::Obj()->setOption("recordLogo", true);
        fake.clearCalls();
        fake.setInt("obs_tolvo_create_text_source", 90);
        fake.setInt("obs_tolvo_create_image_source_dynamic", 91);
        window->optionsPage()->modeComboBox->setCurrentIndex(0);
        SettingStore::Obj()->setOption("recordLogo", false);
        const QList<QVariantMap> after = window->overlayList();
        QCOMPARE(after.size(), before.size());
        for (const QVariantMap &r : after) {
            const int id = r.value("id").toInt();
            QCOMPARE(id, r.value("type").toString() == "text" ? 90 : 91);
            QVERIFY(called(QString("obs_tolvo_set_item_pos(%1,500,600)").arg(id)));
            if (r.value("type").toString() == "text") {
                QVERIFY(editorOf(r));
                QCOMPARE(r.value("setting").toMap().value("myid").toInt(), 90);
            }
        }
        QVERIFY(!fake.calls("obs_tolvo_create_image_source()").isEmpty());
    }

    // Overlays keep their place and size on the captured area when it
    // changes; only what would no longer show is brought back into it. The
    // items of the tests before: texts (90) and the 100 x 80 picture (91),
    // all at 400=200 and scale 1.
    void refitKeepsOverlaysInTheArea_data()
    {
        QTest::addColumn<bool>("byFrameSignal");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QStringList>("changes");
        QTest::newRow("half the screen, region mode chosen") << false << QSize(960, 1080) << QStringList();
        QTest::newRow("half the screen, region frame reset") << true << QSize(960, 1080) << QStringList();
        // The text keeps 40 pixels inside, the picture all of itself.
        QTest::newRow("small region: moved in")
            << true << QSize(300, 200)
            << QStringList{"obs_tolvo_set_item_pos(90,260,160)", "obs_tolvo_set_item_pos(91,200,120)"};
        QTest::newRow("region smaller than the picture: scaled to fit")
            << true << QSize(50, 60)
            << QStringList{"obs_tolvo_set_item_pos(90,10,20)", "obs_tolvo_set_item_scale(91,0.5)",
                           "obs_tolvo_set_item_pos(91,0,20)"};
    }
    void refitKeepsOverlaysInTheArea()
    {
        QFETCH(bool, byFrameSignal);
        QFETCH(QSize, area);
        QFETCH(QStringList, changes);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        ModelLocator::Get()->setRecordWindowSize({{"left", 0},
                                                  {"right", screen.width() - area.width()},
                                                  {"top", 0},
                                                  {"bottom", screen.height() - area.height()}});
        fake.setText("obs_tolvo_get_item_pos", "400=200");
        fake.setText("obs_tolvo_get_item_scale", "1");
        if (byFrameSignal) {
            window->optionsPage()->modeComboBox->setCurrentIndex(1);
            QTest::qWait(700);
            fake.clearCalls();
            QVERIFY(window->regionFrame());
            emit window->regionFrame()->resetRedFrameSignal();
        } else {
            window->optionsPage()->modeComboBox->setCurrentIndex(0);
            fake.clearCalls();
            window->optionsPage()->modeComboBox->setCurrentIndex(1);
            // The re-fit waits for the region frame to settle.
            QTest::qWait(700);
        }
        // The stand-in gives every text the same id: each change counts once.
        QStringList made;
        for (const QString &call : fake.calls())
            if ((call.startsWith("obs_tolvo_set_item_pos(") || call.startsWith("obs_tolvo_set_item_scale("))
                && !made.contains(call))
                made << call;
        QCOMPARE(made, changes);
        if (window->regionFrame())
            window->regionFrame()->hide();
        ModelLocator::Get()->setRecordWindowSize({});
        window->optionsPage()->modeComboBox->setCurrentIndex(0);
    }
};

CAPDECK_TEST_MAIN(TestRovidovidiWindowOverlays)
#include "tst_rovidovidiwindow_overlays.moc"
