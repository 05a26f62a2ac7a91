// The recording page in the settings dialog, on the engine stand-in (which
// serves the encoder lists, QuickSync ones included): the entries and values
// of every box; the custom size refusing the whole apply (nothing stored, the
// settings file unchanged to the byte) from any tab; the tips shown on a
// choice by hand, never by a refresh; the frame rate's clamps and the
// refresh-rate rule; both bitrate modes; the encoder list's renaming and
// order, its warning, an unknown stored codec and no engine at all; the
// hidden capture method; the lock while recording; the watermark box; and the
// dialog's record texts following the page.
#include "../mainwindow/modaldriver.h"
#include "../recording/fakeengine.h"
#include "logcapture.h"
#include "settingdialogprobe.h"
#include "testfiles.h"
#include "testmain.h"
#include "testpaths.h"

#include "core/globalsignal.h"
#include "core/settingsmodel.h"
#include "core/settingstore.h"
#include "settings/settingdialog.h"
#include "settings/settingnavrecord.h"
#include "widgets/korwarningdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>

#include <memory>

namespace {

const char *const kEncoderList = "obs_tolvo_get_config_property_combolist:RecEncoder";
const char *const kDefaultEncoders = R"([{"UseStreamEncoder":"none"},{"x264":"obs_x264"},)"
                                     R"({"NVIDIA NVENC H.264":"jim_nvenc"}])";
const QString kX264 = QStringLiteral("X.264（兼容性高，默认）");
const QString kQsvHard = QStringLiteral("H.264（消耗性能低，推荐）");
const QString kQsvSoft = QStringLiteral("H.264（消耗性能高，更清晰）");

SettingStore *store() { return SettingStore::Obj(); }

// Every entry of a box as "label=value", and the tooltip and data roles
// checked on the way.
QStringList entriesOf(QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i) {
        const QVariantMap entry = box->itemData(i, Qt::UserRole).toMap();
        if (box->itemText(i) != entry.value("label").toString()
            || box->itemData(i, Qt::ToolTipRole).toString() != box->itemText(i)
            || box->itemData(i, Qt::UserRole + 1).toMap() != entry)
            out << QString("(roles differ at %1)").arg(i);
        out << box->itemText(i) + "=" + entry.value("value").toString();
    }
    return out;
}

// Chooses the entry of that value as the user does (the box's signals run).
bool choose(QComboBox *box, const QString &value)
{
    for (int i = 0; i < box->count(); ++i)
        if (box->itemData(i, Qt::UserRole).toMap().value("value").toString() == value) {
            box->setCurrentIndex(i);
            return true;
        }
    return false;
}

// The refresh-rate warning: a top-level message left open, not modal.
KORWarningDialog *rateWarning()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<KORWarningDialog *>(w))
            if (dialog->isVisible())
                for (QLabel *label : dialog->findChildren<QLabel *>())
                    if (label->text().contains("显示器刷新率未达到当前设置刷新率"))
                        return dialog;
    return nullptr;
}

void setTip(const char *key, bool on) { SettingsModel::Obj()->setValue(QString(), key, on); }

} // namespace

class TestSettingNavRecord : public QObject
{
    Q_OBJECT

    FakeEngine fake;
    std::unique_ptr<CapdeckTest::LogCapture> log;
    std::unique_ptr<SettingDialog> dialog;

    SettingNavRecord *page() const { return dialog->findChild<SettingNavRecord *>(); }
    QComboBox *box(const char *name) const { return page()->findChild<QComboBox *>(name); }
    QLineEdit *field(const char *name) const { return page()->findChild<QLineEdit *>(name); }
    QWidget *widget(const char *name) const { return page()->findChild<QWidget *>(name); }
    QPushButton *button(const char *source) const { return SettingDialogProbe::button(dialog.get(), source); }

    // A dialog built now (its page reads the encoder list once), opened as
    // the main window opens it.
    void open()
    {
        dialog = std::make_unique<SettingDialog>(nullptr);
        dialog->showCenter(nullptr);
        dialog->refresh();
    }

private slots:
    void initTestCase()
    {
        log = std::make_unique<CapdeckTest::LogCapture>();
        QVERIFY2(fake.isLoaded(), qPrintable(fake.error()));
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
    }

    void init()
    {
        fake.setText(kEncoderList, kDefaultEncoders);
        // The options of this page at their defaults.
        const QJsonObject defaults = store()->defaultOptions();
        for (const char *key : {"quality", "customsize", "fps", "customFps", "rate", "RateControl", "preset",
                                "video_format", "video_codec", "capture_modle", "recordLogo"})
            store()->setOption(key, defaults.value(key));
        QVERIFY(store()->saveOption(true));
        for (const char *tip : {"tip_2k_record", "tip_4k_record", "tip_higher_than_60Fps"})
            setTip(tip, false);
        SettingNavRecord::setScreenRateSource([] { return 240.0; });
        GlobalSignal::g->setRecording(false);
        open();
    }

    void cleanup()
    {
        dialog.reset();
        if (KORWarningDialog *w = rateWarning())
            w->close();
        SettingNavRecord::setScreenRateSource({});
    }

    void cleanupTestCase() { log.reset(); }

    // The rows' entries in order, each showing its label, with the label
    // as tooltip and the whole entry as data; the stored defaults chosen.
    void boxesInOrder()
    {
        QCOMPARE(entriesOf(box("comboBox_definition")),
                 QStringList({"标清 480P=480", "高清 720P=720", "超清 1080P=1080", "极致 2K=1440", "极致 4K=2160",
                              "无损画质=100%", "自定义=*"}));
        QCOMPARE(entriesOf(box("comboBox_fluency")),
                 QStringList({"20 fps=20", "23.976 fps=23.976", "24 fps=24", "25 fps=25", "29.97 fps=29.97",
                              "30 fps (推荐)=30", "60 fps=60", "120 fps=120", "自定义 (最高200 fps)=*"}));
        QCOMPARE(entriesOf(box("comboBox_rate")), QStringList({"智能匹配=CRF", "自定义=CBR"}));
        QCOMPARE(entriesOf(box("comboBox_preset")), QStringList({"流畅优先=ultrafast", "质量优先=superfast"}));
        QCOMPARE(entriesOf(box("comboBox_videoformat")),
                 QStringList({"mp4 (推荐)=.mp4", "flv=.flv", "mov=.mov", "mkv=.mkv"}));
        QCOMPARE(entriesOf(box("comboBox_codec_modle")),
                 QStringList({kX264 + "=obs_x264", "NVIDIA NVENC H.264=jim_nvenc"}));

        QCOMPARE(box("comboBox_definition")->currentText(), QString("无损画质"));
        QCOMPARE(box("comboBox_fluency")->currentText(), QString("30 fps (推荐)"));
        QCOMPARE(box("comboBox_rate")->currentText(), QString("智能匹配"));
        QCOMPARE(box("comboBox_codec_modle")->currentText(), kX264);
        for (const char *name : {"comboBox_definition", "comboBox_fluency", "comboBox_rate", "comboBox_preset",
                                 "comboBox_videoformat", "comboBox_codec_modle"})
            QVERIFY2(box(name)->isEnabled(), name);
        // Custom fields only for custom choices.
        for (const char *name : {"lineEdit_x", "lineEdit_y", "lineEdit_fluency", "lineEdit_rate", "label_4", "label_5",
                                 "label_6"})
            QVERIFY2(widget(name)->isHidden(), name);
        QVERIFY(!page()->findChild<QCheckBox *>("checkBox_logo")->isChecked());
    }

    // The custom size is checked whenever the definition is custom, from
    // any tab; a refused size stops the whole apply: no option of any page
    // changes and the settings file stays as it was, byte for byte.
    void customSize_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("outcome"); // pass, limits (the pixel-limit dialog) or silent
        QTest::newRow("largest") << "4096" << "3112" << "pass";
        QTest::newRow("smallest") << "640" << "360" << "pass";
        QTest::newRow("width one beyond") << "4097" << "720" << "limits";
        QTest::newRow("height one below") << "1280" << "359" << "limits";
        QTest::newRow("empty width") << "" << "720" << "limits";
        QTest::newRow("too large for an int") << "99999999999" << "720" << "limits";
        QTest::newRow("plus sign") << "+640" << "720" << "silent";
        QTest::newRow("letters in the height") << "1280" << "72O" << "silent";
        QTest::newRow("a blank") << "1280 " << "720" << "silent";
    }

    void customSize()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, outcome);
        const QString file = store()->_getSettingsFilename();
        const QByteArray before = CapdeckTest::fileBytes(file);
        QVERIFY(!before.isEmpty());
        QSignalSpy changed(store(), &SettingStore::settingChangeSignal);

        QVERIFY(choose(box("comboBox_definition"), "*"));
        QVERIFY(field("lineEdit_x")->isVisible() && !field("lineEdit_x")->isReadOnly());
        QCOMPARE(field("lineEdit_x")->text(), QString("1280"));
        QCOMPARE(field("lineEdit_y")->text(), QString("720"));
        field("lineEdit_x")->setText(width);
        field("lineEdit_y")->setText(height);
        QVERIFY(choose(box("comboBox_videoformat"), ".mkv"));
        dialog->setCurrentTab("功能");

        ModalDriver driver;
        button("确定")->click();
        QTest::qWait(100);
        if (outcome == "pass") {
            QVERIFY(driver.seen.isEmpty());
            QVERIFY(!dialog->isVisible());
            QCOMPARE(changed.count(), 1);
            QCOMPARE(store()->getOption("quality").toString(), QString("*"));
            QCOMPARE(store()->getOption("customsize").toString(), width + ":" + height);
            QCOMPARE(store()->getOption("video_format").toString(), QString(".mkv"));
            return;
        }
        QCOMPARE(driver.seen.size(), outcome == "limits" ? 1 : 0);
        if (outcome == "limits")
            QVERIFY(driver.sawText("请输入合适的自定义尺寸"));
        QVERIFY(dialog->isVisible());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(store()->getOption("quality").toString(), QString("100%"));
        QCOMPARE(store()->getOption("video_format").toString(), QString(".mp4"));
        QCOMPARE(CapdeckTest::fileBytes(file), before);

        // Return in a size field runs the same check.
        QTest::keyClick(field("lineEdit_y"), Qt::Key_Return);
        QTest::qWait(100);
        QCOMPARE(driver.seen.size(), outcome == "limits" ? 2 : 0);
    }

    // A stored size without ":" has no height; the fields are read-only for
    // the other definitions.
    void customSizeFields()
    {
        store()->setOption("customsize", "1920");
        store()->setOption("quality", "*");
        dialog->refresh();
        QCOMPARE(field("lineEdit_x")->text(), QString("1920"));
        QCOMPARE(field("lineEdit_y")->text(), QString());
        QVERIFY(field("lineEdit_x")->isVisible());
        QVERIFY(choose(box("comboBox_definition"), "720"));
        QVERIFY(field("lineEdit_x")->isHidden() && field("lineEdit_x")->isReadOnly());
    }

    // The high-resolution and high-rate tips come on a choice by hand while
    // their flag is set; a refresh of a stored choice never shows one.
    void tips_data()
    {
        QTest::addColumn<QString>("row");   // definition or fps
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("flagOn");
        QTest::addColumn<bool>("byRefresh");
        QTest::addColumn<QString>("tip");
        const QString tip2k = "2K清晰度对硬件配置要求较高", tip4k = "4K清晰度对硬件配置要求较高",
                      tip60 = "视频流畅度60fps以上对硬件配置要求较高";
        QTest::newRow("2K by hand") << "definition" << "1440" << "tip_2k_record" << true << false << tip2k;
        QTest::newRow("2K silenced") << "definition" << "1440" << "tip_2k_record" << false << false << "";
        QTest::newRow("2K stored") << "definition" << "1440" << "tip_2k_record" << true << true << "";
        QTest::newRow("4K by hand") << "definition" << "2160" << "tip_4k_record" << true << false << tip4k;
        QTest::newRow("4K silenced") << "definition" << "2160" << "tip_4k_record" << false << false << "";
        QTest::newRow("4K stored") << "definition" << "2160" << "tip_4k_record" << true << true << "";
        QTest::newRow("1080 with every flag") << "definition" << "1080" << "tip_2k_record" << true << false << "";
        QTest::newRow("120 fps by hand") << "fps" << "120" << "tip_higher_than_60Fps" << true << false << tip60;
        QTest::newRow("custom fps by hand") << "fps" << "*" << "tip_higher_than_60Fps" << true << false << tip60;
        QTest::newRow("120 fps silenced") << "fps" << "120" << "tip_higher_than_60Fps" << false << false << "";
        QTest::newRow("120 fps stored") << "fps" << "120" << "tip_higher_than_60Fps" << true << true << "";
        QTest::newRow("60 fps") << "fps" << "60" << "tip_higher_than_60Fps" << true << false << "";
    }

    void tips()
    {
        QFETCH(QString, row);
        QFETCH(QString, value);
        QFETCH(QString, flag);
        QFETCH(bool, flagOn);
        QFETCH(bool, byRefresh);
        QFETCH(QString, tip);
        if (row == "definition" && value == "1080")
            for (const char *key : {"tip_2k_record", "tip_4k_record", "tip_higher_than_60Fps"})
                setTip(key, true);
        setTip(flag.toUtf8().constData(), flagOn);
        store()->setOption("customFps", 25);
        log->clear();
        ModalDriver driver;
        if (byRefresh) {
            store()->setOption(row == "fps" ? "fps" : "quality", value);
            dialog->refresh();
        } else {
            QVERIFY(choose(box(row == "fps" ? "comboBox_fluency" : "comboBox_definition"), value));
        }
        QTest::qWait(200);
        if (tip.isEmpty()) {
            QVERIFY2(driver.seen.isEmpty(), qPrintable(driver.seen.join("|")));
        } else {
            QCOMPARE(driver.seen.size(), 1);
            QVERIFY2(driver.sawText(tip), qPrintable(driver.seen.join("|")));
        }
        if (value == "2160")
            QCOMPARE(log->count(QString("tip_4k_record %1").arg(flagOn ? "true" : "false")), 1);
        if (row == "fps" && value == "*") {
            // Filled after the tip closed: the stored rate, its first two
            // characters selected, ready to be typed over.
            QLineEdit *rate = field("lineEdit_fluency");
            QVERIFY(rate->isVisible() && !rate->isReadOnly());
            QCOMPARE(rate->text(), QString("25"));
            QCOMPARE(rate->selectedText(), QString("25"));
        }
    }

    // The frame rate saved: custom rates clamped to 10..200, and a rate the
    // display cannot show becomes custom at the display's own rate, with a
    // warning left open. Without a rate to test against (no screen, or none
    // reported) nothing is capped, and no recording gets 0 fps.
    void frameRate_data()
    {
        QTest::addColumn<QString>("fps");
        QTest::addColumn<QString>("custom");
        QTest::addColumn<double>("display");
        QTest::addColumn<QString>("storedFps");
        QTest::addColumn<double>("storedCustom"); // -1: unchanged (25)
        QTest::addColumn<bool>("warning");
        QTest::newRow("custom 5") << "*" << "5" << 240.0 << "*" << 10.0 << false;
        QTest::newRow("custom 250") << "*" << "250" << 240.0 << "*" << 200.0 << false;
        QTest::newRow("custom empty") << "*" << "" << 240.0 << "*" << 10.0 << false;
        QTest::newRow("custom 48") << "*" << "48" << 60.0 << "*" << 48.0 << false;
        QTest::newRow("30 on 60 Hz") << "30" << "" << 60.0 << "30" << -1.0 << false;
        QTest::newRow("60 on 59.94 Hz") << "60" << "" << 59.94 << "*" << 59.94 << true;
        QTest::newRow("120 on 60 Hz") << "120" << "" << 60.0 << "*" << 60.0 << true;
        QTest::newRow("custom 75 on 60 Hz") << "*" << "75" << 60.0 << "*" << 60.0 << true;
        QTest::newRow("no screen") << "120" << "" << 0.0 << "120" << -1.0 << false;
        QTest::newRow("no rate reported") << "60" << "" << -1.0 << "60" << -1.0 << false;
        QTest::newRow("custom 5 without a screen") << "*" << "5" << 0.0 << "*" << 10.0 << false;
    }

    void frameRate()
    {
        QFETCH(QString, fps);
        QFETCH(QString, custom);
        QFETCH(double, display);
        QFETCH(double, storedCustom);
        QFETCH(bool, warning);
        SettingNavRecord::setScreenRateSource([display] { return display; });
        store()->setOption("customFps", 25);
        QVERIFY(choose(box("comboBox_fluency"), fps));
        if (fps == "*")
            field("lineEdit_fluency")->setText(custom);
        button("应用")->click();
        QTEST(store()->getOption("fps").toString(), "storedFps");
        QCOMPARE(store()->getOption("customFps").toDouble(), storedCustom < 0 ? 25.0 : storedCustom);
        QCOMPARE(rateWarning() != nullptr, warning);
        // The apply went on: the file holds what the page stored.
        SettingStore fromFile;
        QTEST(fromFile.getOption("fps").toString(), "storedFps");
    }

    // A stored custom rate that is not whole (the display-rate fallback)
    // shows rounded in the field, which takes whole numbers.
    void customFpsShownRounded()
    {
        store()->setOption("fps", "*");
        store()->setOption("customFps", 59.94);
        dialog->refresh();
        QCOMPARE(field("lineEdit_fluency")->text(), QString("60"));
        QVERIFY(field("lineEdit_fluency")->isVisible());
    }

    // Both bitrate modes: the custom one shows the stored bitrate with
    // "kbps"; a save in the automatic mode keeps the stored bitrate; an
    // unusable custom bitrate changes neither option and the save goes on.
    void bitrate_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("storedMode");
        QTest::addColumn<int>("storedRate");
        QTest::newRow("automatic") << 0 << "" << "CRF" << 7000;
        QTest::newRow("custom 8000") << 1 << "8000" << "CBR" << 8000;
        QTest::newRow("custom with blanks") << 1 << " 9000 " << "CBR" << 9000;
        QTest::newRow("custom empty") << 1 << "" << "CRF" << 7000;
        QTest::newRow("custom 0") << 1 << "0" << "CRF" << 7000;
    }

    void bitrate()
    {
        QFETCH(int, mode);
        QFETCH(QString, text);
        store()->setOption("rate", 7000);
        QComboBox *rate = box("comboBox_rate");
        rate->setCurrentIndex(1);
        QVERIFY(field("lineEdit_rate")->isVisible());
        QVERIFY(widget("label_5")->isVisible());
        QCOMPARE(field("lineEdit_rate")->text(), QString("7000"));
        rate->setCurrentIndex(0);
        QVERIFY(field("lineEdit_rate")->isHidden());
        QVERIFY(widget("label_5")->isHidden());

        rate->setCurrentIndex(mode);
        if (mode == 1)
            field("lineEdit_rate")->setText(text);
        QVERIFY(choose(box("comboBox_definition"), "720"));
        button("应用")->click();
        QTEST(store()->getOption("RateControl").toString(), "storedMode");
        QTEST(store()->getOption("rate").toInt(), "storedRate");
        QCOMPARE(store()->getOption("quality").toString(), QString("720"));
        QCOMPARE(SettingsModel::Obj()->settings()->value("rate_index").toInt(), mode);
    }

    // The engine's list as the box shows it: the placeholder and AV1 left
    // out, x264 first under its own label, QuickSync under theirs, the others
    // under their names in the engine's order; the stored codec chosen, the
    // first entry when none matches; one entry or none leave the box locked.
    void encoders_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("storedCodec");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("x264 only") << R"([{"UseStreamEncoder":"none"},{"x264":"obs_x264"}])"
                                   << "obs_x264" << QStringList{kX264 + "=obs_x264"} << kX264 << false;
        QTest::newRow("AV1 and the placeholder left out")
            << R"([{"UseStreamEncoder":"none"},{"AOM AV1":"ffmpeg_aom_av1"},{"SVT-AV1":"ffmpeg_svt_av1"},)"
               R"({"x264":"obs_x264"},{"FFmpeg VAAPI H.264":"ffmpeg_vaapi"}])"
            << "ffmpeg_vaapi"
            << QStringList{kX264 + "=obs_x264", "SVT-AV1=ffmpeg_svt_av1", "FFmpeg VAAPI H.264=ffmpeg_vaapi"}
            << "FFmpeg VAAPI H.264" << true;
        QTest::newRow("QuickSync")
            << R"([{"UseStreamEncoder":"none"},{"x264":"obs_x264"},{"QuickSync H.264":"obs_qsv11"},)"
               R"({"QuickSync H.264":"obs_qsv11_soft"},{"NVIDIA NVENC H.264":"jim_nvenc"}])"
            << "obs_qsv11_soft"
            << QStringList{kQsvHard + "=obs_qsv11", kX264 + "=obs_x264", kQsvSoft + "=obs_qsv11_soft",
                           "NVIDIA NVENC H.264=jim_nvenc"}
            << kQsvSoft << true;
        QTest::newRow("software QuickSync with one before it")
            << R"([{"x264":"obs_x264"},{"QuickSync H.264":"obs_qsv11_soft"}])" << "obs_x264"
            << QStringList{kX264 + "=obs_x264", kQsvSoft + "=obs_qsv11_soft"} << kX264 << true;
        QTest::newRow("software QuickSync first")
            << R"([{"QuickSync H.264":"obs_qsv11_soft"},{"x264":"obs_x264"}])" << "obs_x264"
            << QStringList{kX264 + "=obs_x264", kQsvSoft + "=obs_qsv11_soft"} << kX264 << true;
        QTest::newRow("unknown stored codec") << kDefaultEncoders << "obs_qsv11_gone"
                                              << QStringList{kX264 + "=obs_x264", "NVIDIA NVENC H.264=jim_nvenc"}
                                              << kX264 << true;
        QTest::newRow("no engine") << "" << "jim_nvenc" << QStringList{} << "" << false;
    }

    void encoders()
    {
        QFETCH(QString, list);
        QFETCH(QString, storedCodec);
        QFETCH(QString, current);
        fake.setText(kEncoderList, list.toUtf8().constData());
        store()->setOption("video_codec", storedCodec);
        ModalDriver driver;
        open();
        QComboBox *codec = box("comboBox_codec_modle");
        QTEST(entriesOf(codec), "entries");
        QCOMPARE(codec->currentText(), current);
        QTEST(codec->isEnabled(), "enabled");
        // Building and refreshing warn of nothing, whatever the list holds.
        QTest::qWait(100);
        QVERIFY2(driver.seen.isEmpty(), qPrintable(driver.seen.join("|")));
        button("应用")->click();
        // Without any list the stored choice stays.
        QCOMPARE(store()->getOption("video_codec").toString(),
                 codec->count() ? codec->currentData().toMap().value("value").toString() : storedCodec);
    }

    // Choosing an H.264 entry by hand warns, modally; X.264 does not.
    void h264Warning()
    {
        fake.setText(kEncoderList, R"([{"x264":"obs_x264"},{"QuickSync H.264":"obs_qsv11"}])");
        open();
        ModalDriver driver;
        QComboBox *codec = box("comboBox_codec_modle");
        QCOMPARE(entriesOf(codec), QStringList({kQsvHard + "=obs_qsv11", kX264 + "=obs_x264"}));
        QCOMPARE(codec->currentText(), kX264);
        QVERIFY(choose(codec, "obs_qsv11"));
        QTRY_COMPARE(driver.seen.size(), 1);
        QVERIFY(driver.sawText("切换为 H.264编码时"));
        QVERIFY(choose(codec, "obs_x264"));
        QTest::qWait(200);
        QCOMPARE(driver.seen.size(), 1);
    }

    // No capture methods on Linux: the row is hidden and stores -1, which
    // the recording controller takes for automatic.
    void captureMethodHidden()
    {
        for (const char *name : {"label_11", "comboBox_capture_modle", "capture_modle_help_lb"})
            QVERIFY2(widget(name)->isHidden(), name);
        QCOMPARE(box("comboBox_capture_modle")->count(), 0);
        button("应用")->click();
        QCOMPARE(store()->getOption("capture_modle").toInt(), -1);
    }

    // A recording locks the inputs until it stops or is cancelled; the
    // watermark box stays usable, and a refresh meanwhile fills locked boxes.
    void lockWhileRecording_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("stopped") << false;
        QTest::newRow("cancelled") << true;
    }

    void lockWhileRecording()
    {
        QFETCH(bool, cancel);
        const QList<const char *> inputs{"comboBox_definition", "comboBox_fluency", "comboBox_rate",
                                         "comboBox_videoformat", "comboBox_preset", "comboBox_codec_modle",
                                         "lineEdit_x", "lineEdit_y", "lineEdit_fluency", "lineEdit_rate"};
        QWidget *logo = widget("checkBox_logo");
        emit GlobalSignal::g->RecordStartSignal();
        for (const char *name : inputs)
            QVERIFY2(!widget(name)->isEnabled(), name);
        QVERIFY(logo->isEnabled());
        GlobalSignal::g->setRecording(true);
        dialog->refresh();
        for (const char *name : {"comboBox_definition", "comboBox_fluency", "comboBox_rate", "comboBox_videoformat",
                                 "comboBox_preset"})
            QVERIFY2(!widget(name)->isEnabled(), name);
        QVERIFY(logo->isEnabled());
        GlobalSignal::g->setRecording(false);
        if (cancel)
            emit GlobalSignal::g->RecordCancelSignal();
        else
            emit GlobalSignal::g->RecordStopSignal();
        for (const char *name : inputs)
            QVERIFY2(widget(name)->isEnabled(), name);

        // An encoder box of one entry stays locked after the recording.
        fake.setText(kEncoderList, R"([{"x264":"obs_x264"}])");
        open();
        emit GlobalSignal::g->RecordStartSignal();
        emit GlobalSignal::g->RecordStopSignal();
        QVERIFY(!box("comboBox_codec_modle")->isEnabled());
        QVERIFY(box("comboBox_definition")->isEnabled());
    }

    // Ticked means no watermark; the save tells the other windows.
    void watermark()
    {
        auto *logo = page()->findChild<QCheckBox *>("checkBox_logo");
        store()->setOption("recordLogo", false);
        dialog->refresh();
        QVERIFY(logo->isChecked());
        logo->setChecked(false);
        QSignalSpy changed(GlobalSignal::g, &GlobalSignal::recordLogoChanged);
        button("应用")->click();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(store()->getOption("recordLogo").toBool(), true);
    }

    // The dialog's record texts are the page's current choices.
    void dialogTextsFollowThePage()
    {
        QVERIFY(choose(box("comboBox_definition"), "2160"));
        QVERIFY(choose(box("comboBox_fluency"), "24"));
        QVERIFY(choose(box("comboBox_videoformat"), ".flv"));
        QVERIFY(choose(box("comboBox_preset"), "superfast"));
        QCOMPARE(dialog->definitionText(), QString("极致 4K"));
        QCOMPARE(dialog->fpsText(), QString("24 fps"));
        QCOMPARE(dialog->formatText(), QString("flv"));
        QCOMPARE(dialog->presetText(), QString("质量优先"));
    }
};

CAPDECK_TEST_MAIN(TestSettingNavRecord)
#include "tst_settingnavrecord.moc"
