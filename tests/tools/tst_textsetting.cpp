// The text overlay editor on the real engine, started once for the whole
// process (the text source does not survive a second libobs shut-down): the
// FontSettings JSON it sends, byte for byte and after each control, the
// colour packing, the placement on the canvas, the endings of a new and of an
// existing overlay, and the default Chinese text drawn in the preview.
#include "logcapture.h"
#include "testmain.h"
#include "testpaths.h"

#include "testmedia.h"

#include "core/modellocator.h"
#include "core/settingstore.h"
#include "recording/obstolvo.h"
#include "recording/obsvovizodi.h"
#include "recording/previewlabel.h"
#include "recording/recordpreview.h"
#include "tools/textsetting.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontComboBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace {
const QString kLogPrefix = QStringLiteral("TextSetting::settings_text ");

QString defaultJson(int id)
{
    return QStringLiteral("{\"bk_color\":4294945365,\"bk_opacity\":50,\"color\":4281545523,"
                          "\"font\":{\"face\":\"PingFang SC\",\"flags\":0,\"size\":74},\"myid\":%1,"
                          "\"text\":\"请输入文字\"}")
        .arg(id);
}

using Action = std::function<void(TextSetting *)>;

// Runs `during` inside the editor's modal loop, then answers its exec().
int runModal(TextSetting *editor, const Action &during)
{
    QTimer::singleShot(0, editor, [editor, during] { during(editor); });
    return editor->exec();
}
} // namespace

Q_DECLARE_METATYPE(Action)

class TestTextSetting : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    RecordPreview *preview = nullptr;
    OBSVovizodi *rec = nullptr;

    QStringList sent(const CapdeckTest::LogCapture &log) const
    {
        QStringList json;
        for (const QString &line : log.linesWith(kLogPrefix))
            json << line.mid(line.indexOf(kLogPrefix) + kLogPrefix.size());
        return json;
    }
    QString itemPos(int id) { return OBSTolvo::get()->take_text(rec->get_item_pos(id)); }
    void setMargins(int left, int right, int top, int bottom)
    {
        ModelLocator::Get()->setRecordWindowSize(
            {{"left", left}, {"right", right}, {"top", top}, {"bottom", bottom}});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo::exists(CapdeckTest::engineLibraryPath()));
        OBSTolvo::setLibraryPath(CapdeckTest::engineLibraryPath());
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        SettingStore::Obj()->setOption("saveRootPath", CapdeckTest::testDir() + "/save");
        SettingStore::Obj()->setOption("recordLogo", false);
        qRegisterMetaType<Action>();

        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
        window->setGeometry(screen.right() - 700, screen.y() + 20, 640, 360);
        preview = new RecordPreview(window.get());
        preview->resize(640, 360);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        rec = preview->controller();
        QCOMPARE(rec->get_obs_record_state(), 0);
        rec->getMonitorList();
        rec->refreshRecordData();
        // The placement rows below are worked out for the shared display's
        // size: the captured area is the screen less the region's margins,
        // whatever size the engine's output last had.
        QCOMPARE(screen.size(), QSize(1920, 1080));
        setMargins(0, 0, 0, 0);
    }

    void cleanupTestCase()
    {
        if (preview)
            preview->close();
        window.reset();
    }

    void defaultSettingsAreSentAsTheyAre()
    {
        CapdeckTest::LogCapture log;
        TextSetting editor(nullptr, preview, true);
        QVERIFY(editor.itemId() > 0);
        const QStringList json = sent(log);
        QCOMPARE(json.size(), 1);
        QCOMPARE(json.first(), defaultJson(editor.itemId()));
        QCOMPARE(QString::fromUtf8(TextSetting::settingsJson(editor.settings)), defaultJson(editor.itemId()));
        QCOMPARE(editor.addButton()->text(), QString("添加"));
        QCOMPARE(editor.deleteButton()->text(), QString("取消"));
        QVERIFY(!editor.addButton()->isEnabled());
        QCOMPARE(editor.sizeBox()->currentText(), QString("74"));
        editor.text_delete();
    }

    void controls_data()
    {
        QTest::addColumn<Action>("action");
        // Part of the last JSON sent; empty when nothing may be sent.
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("unchanged");

        const QString font = QStringLiteral("\"font\":{\"face\":\"%1\",\"flags\":%2,\"size\":%3}");
        auto click = [](QPushButton *(TextSetting::*button)() const) {
            return [button](TextSetting *e) { (e->*button)()->click(); };
        };
        const auto bold = click(&TextSetting::boldButton);
        const auto italic = click(&TextSetting::italicButton);
        QTest::newRow("bold") << Action(bold) << font.arg("PingFang SC").arg(1).arg(74) << QString();
        QTest::newRow("bold and italic") << Action([=](TextSetting *e) { bold(e); italic(e); })
                                         << font.arg("PingFang SC").arg(3).arg(74) << QString();
        QTest::newRow("bold off keeps italic") << Action([=](TextSetting *e) { italic(e); bold(e); bold(e); })
                                               << font.arg("PingFang SC").arg(2).arg(74) << QString();
        QTest::newRow("size from the box")
            << Action([](TextSetting *e) { e->sizeBox()->setCurrentText("128"); })
            << font.arg("PingFang SC").arg(0).arg(128) << QString();
        QTest::newRow("size that is no number")
            << Action([](TextSetting *e) { e->set_text_size("huge"); }) << QString()
            << font.arg("PingFang SC").arg(0).arg(74);
        QTest::newRow("face taken") << Action([](TextSetting *e) { e->set_text_font(QFont("DejaVu Serif")); })
                                    << font.arg("DejaVu Serif").arg(0).arg(74) << QString();
        QTest::newRow("refused face") << Action([](TextSetting *e) { e->set_text_font(QFont("方正兰亭黑")); })
                                      << QString() << font.arg("PingFang SC").arg(0).arg(74);
        QTest::newRow("orange")
            << Action([](TextSetting *e) {
                   e->colorPicker = [](const QColor &) { return QColor("#FF8000"); };
                   e->colorButton()->click();
               })
            << QString("\"color\":4278223103") << QString();
        QTest::newRow("colour dialog cancelled")
            << Action([](TextSetting *e) {
                   e->colorPicker = [](const QColor &) { return QColor(); };
                   e->colorButton()->click();
               })
            << QString() << QString("\"color\":4281545523");
        QTest::newRow("typed text") << Action([](TextSetting *e) { e->textEdit()->setPlainText("Hallo 你好"); })
                                    << QString("\"text\":\"Hallo 你好\"") << QString();
        QTest::newRow("cleared text")
            << Action([](TextSetting *e) {
                   e->textEdit()->setPlainText("x");
                   e->textEdit()->clear();
               })
            << QString("\"text\":\"请输入文字\"") << QString();
        QTest::newRow("background transparency") << Action([](TextSetting *e) { e->backgroundSlider()->setValue(30); })
                                                 << QString("\"bk_opacity\":70") << QString();
    }
    void controls()
    {
        QFETCH(Action, action);
        QFETCH(QString, expected);
        QFETCH(QString, unchanged);
        TextSetting editor(nullptr, preview, true);
        CapdeckTest::LogCapture log;
        action(&editor);
        const QStringList json = sent(log);
        if (expected.isEmpty()) {
            QVERIFY2(json.isEmpty(), qPrintable(json.join('\n')));
            QVERIFY(QString::fromUtf8(TextSetting::settingsJson(editor.settings)).contains(unchanged));
        } else {
            QVERIFY(!json.isEmpty());
            QVERIFY2(json.last().contains(expected), qPrintable(json.last()));
            QCOMPARE(json.last(), QString::fromUtf8(TextSetting::settingsJson(editor.settings)));
        }
        QCOMPARE(editor.addButton()->isEnabled(), !editor.textEdit()->toPlainText().isEmpty());
        editor.text_delete();
    }

    void colourPacking_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<qint64>("packed");
        QTest::newRow("orange") << QColor("#FF8000") << qint64(4278223103);
        QTest::newRow("default text") << QColor("#333333") << qint64(0xFF333333);
        QTest::newRow("default background") << QColor("#55AAFF") << qint64(0xFFFFAA55);
        QTest::newRow("white") << QColor(Qt::white) << qint64(0xFFFFFFFF);
        QTest::newRow("transparent blue") << QColor(0, 0, 255, 0) << qint64(0x00FF0000);
    }
    void colourPacking()
    {
        QFETCH(QColor, colour);
        QFETCH(qint64, packed);
        QCOMPARE(TextSetting::color_to_in(colour), packed);
        QCOMPARE(TextSetting::int_to_rgb(packed), colour);
        // Only the low 32 bits count.
        QCOMPARE(TextSetting::int_to_rgb(packed | (qint64(7) << 32)), colour);
    }

    void loadingAMap()
    {
        TextSetting editor(nullptr, preview, false);
        QVariantMap map = editor.settings;
        map["font"] = QVariantMap{{"face", "PingFang SC"}, {"flags", 2}, {"size", 150}};
        map["color"] = qint64(4278223103);
        map["text"] = "stored";
        editor.settings = map;
        editor.setup_setting_widget(map);
        QVERIFY(editor.italicButton()->isChecked());
        QVERIFY(!editor.boldButton()->isChecked());
        QCOMPARE(editor.sizeBox()->currentText(), QString("150"));
        QCOMPARE(editor.textEdit()->toPlainText(), QString("stored"));
        QVERIFY(editor.colorButton()->styleSheet().contains("#ff8000"));

        // A stored map with no numbers where numbers belong keeps the present values.
        map["color"] = "red";
        map["bk_opacity"] = "half";
        map["font"] = QVariantMap{{"face", "DejaVu Sans"}, {"flags", "bold"}, {"size", "big"}};
        map["myid"] = 9999;
        editor.adoptSettings(map);
        const QString json = QString::fromUtf8(TextSetting::settingsJson(editor.settings));
        QVERIFY2(json.contains("\"color\":4278223103"), qPrintable(json));
        QVERIFY2(json.contains("\"bk_opacity\":50"), qPrintable(json));
        QVERIFY2(json.contains("\"font\":{\"face\":\"DejaVu Sans\",\"flags\":2,\"size\":150}"), qPrintable(json));
        QVERIFY2(json.contains(QString("\"myid\":%1").arg(editor.itemId())), qPrintable(json));
        editor.text_delete();
    }

    void placement_data()
    {
        QTest::addColumn<QList<int>>("margins");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<float>("scale");
        // Centred in the room the margins leave: ((w - 290) / 2, (h - 75) / 2).
        QTest::newRow("whole screen") << QList<int>{0, 0, 0, 0} << QPoint(815, 502) << 1.0f;
        QTest::newRow("region") << QList<int>{100, 200, 50, 30} << QPoint(665, 462) << 1.0f;
        // Margins beyond the screen: w = -2080, h = -920, px = -1185, py = -497,
        // s = min(2080 / 1185, 920 / 497) = 1.755, scale "%.1f" = 1.8.
        QTest::newRow("margins larger than the screen") << QList<int>{2000, 2000, 1000, 1000} << QPoint(-2080, -872)
                                                        << 1.8f;
    }
    void placement()
    {
        QFETCH(QList<int>, margins);
        QFETCH(QPoint, pos);
        QFETCH(float, scale);
        setMargins(margins[0], margins[1], margins[2], margins[3]);
        TextSetting editor(nullptr, preview, true);
        setMargins(0, 0, 0, 0);
        const QStringList parts = itemPos(editor.itemId()).split('=');
        QCOMPARE(parts.size(), 2);
        QVERIFY2(qAbs(parts[0].toInt() - pos.x()) <= 1 && qAbs(parts[1].toInt() - pos.y()) <= 1,
                 qPrintable(parts.join('=')));
        QVERIFY(qAbs(rec->get_item_scale(editor.itemId()) - scale) < 0.01f);
        editor.text_delete();
    }

    void endings_data()
    {
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<Action>("ending");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("itemKept");
        QTest::addColumn<bool>("deleted");
        const Action add = [](TextSetting *e) {
            e->textEdit()->setPlainText("kept");
            e->addButton()->click();
        };
        const Action cancel = [](TextSetting *e) { e->deleteButton()->click(); };
        const Action escape = [](TextSetting *e) { QTest::keyClick(e, Qt::Key_Escape); };
        const Action titleClose = [](TextSetting *e) { e->_close(); };
        QTest::newRow("new, add") << true << add << 1 << true << false;
        QTest::newRow("new, cancel") << true << cancel << 0 << false << true;
        QTest::newRow("new, Escape") << true << escape << 0 << false << true;
        QTest::newRow("new, title bar close") << true << titleClose << 0 << false << true;
        QTest::newRow("existing, confirm") << false << add << 1 << true << false;
        QTest::newRow("existing, delete") << false << cancel << 0 << false << true;
        QTest::newRow("existing, Escape") << false << escape << 0 << true << false;
    }
    void endings()
    {
        QFETCH(bool, isNew);
        QFETCH(Action, ending);
        QFETCH(int, result);
        QFETCH(bool, itemKept);
        QFETCH(bool, deleted);
        TextSetting editor(nullptr, preview, isNew);
        const int id = editor.itemId();
        QSignalSpy spy(&editor, &TextSetting::textDeleted);
        QCOMPARE(runModal(&editor, ending), result);
        QVERIFY(!editor.isVisible());
        QCOMPARE(!itemPos(id).isEmpty(), itemKept);
        QCOMPARE(spy.size(), deleted ? 1 : 0);
        if (deleted)
            QCOMPARE(spy.first().first().toInt(), id);
        if (result == 1) {
            QVERIFY(!editor.isNewOverlay());
            QCOMPARE(editor.addButton()->text(), QString("确认"));
            QCOMPARE(editor.deleteButton()->text(), QString("删除"));
            QCOMPARE(editor.addButton()->toolTip(), QString("确认"));
        }
        if (itemKept)
            editor.text_delete();
    }

    void escapeRestoresTheLookOfTheRunsStart()
    {
        TextSetting editor(nullptr, preview, false);
        QVariantMap start = editor.settings;
        start["text"] = "before";
        start["font"] = QVariantMap{{"face", "PingFang SC"}, {"flags", 1}, {"size", 108}};
        start["color"] = qint64(4278223103);
        editor.settings = start;
        editor.update_ui();
        const QByteArray startJson = TextSetting::settingsJson(start);

        CapdeckTest::LogCapture log;
        const int r = runModal(&editor, [](TextSetting *e) {
            e->textEdit()->setPlainText("after");
            e->italicButton()->click();
            e->sizeBox()->setCurrentText("228");
            e->colorPicker = [](const QColor &) { return QColor(Qt::green); };
            e->colorButton()->click();
            e->backgroundSlider()->setValue(10);
            QTest::keyClick(e, Qt::Key_Escape);
        });
        QCOMPARE(r, 0);
        QCOMPARE(TextSetting::settingsJson(editor.settings), startJson);
        QCOMPARE(sent(log).last(), QString::fromUtf8(startJson));
        QCOMPARE(editor.textEdit()->toPlainText(), QString("before"));
        QVERIFY(editor.boldButton()->isChecked());
        QVERIFY(!editor.italicButton()->isChecked());
        QCOMPARE(editor.sizeBox()->currentText(), QString("108"));
        QVERIFY(editor.colorButton()->styleSheet().contains("#FFFF8000"));
        QCOMPARE(editor.backgroundSlider()->value(), 50);
        editor.text_delete();
    }

    void defaultChineseTextIsDrawn()
    {
        // A large red default text at the canvas centre on the dark screen.
        TextSetting editor(nullptr, preview, true);
        editor.settings["color"] = TextSetting::color_to_in(Qt::red);
        editor.settings["font"] = QVariantMap{{"face", "PingFang SC"}, {"flags", 0}, {"size", 228}};
        editor.update_text();

        PreviewLabel *label = preview->label();
        QVERIFY(label->windowHandle());
        auto redPixels = [](const QImage &image) {
            int red = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    red += c.red() > 180 && c.green() < 90 && c.blue() < 90;
                }
            return red;
        };
        QElapsedTimer timer;
        timer.start();
        int red = 0;
        QImage shot;
        while (timer.elapsed() < 30000 && red < 200) {
            QCoreApplication::processEvents();
            shot = label->windowHandle()->screen()->grabWindow(label->winId()).toImage();
            red = redPixels(shot);
            QTest::qWait(100);
        }
        if (red < 200)
            shot.save(CapdeckTest::testDir() + "/text.png");
        QVERIFY2(red >= 200, qPrintable(QString::number(red)));
        // Drawn with an installed face that covers Chinese, not the Latin default.
        QTRY_VERIFY_WITH_TIMEOUT(CapdeckTest::engineLogs().contains("[Font] face \"PingFang SC\" is not installed, using \"Noto"),
                                 10000);
        editor.text_delete();
    }
};

CAPDECK_TEST_MAIN(TestTextSetting)
#include "tst_textsetting.moc"
