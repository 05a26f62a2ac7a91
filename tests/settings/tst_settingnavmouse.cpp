// The settings dialog's mouse page under the program's own application
// object: the fresh state and what the running application shows of it (the
// pointer choice alone), the enable rules clicked through and read back from
// every stored state, colour numbers in and out of range, key-display colours
// and font sizes as stored texts and as chosen in the colour dialog (stored
// in lower case), hidden options written back unchanged, and the usage report
// of the key-display box sent to an embedded host on a user's click only.
#include "../mainwindow/modaldriver.h"
#include "embeddedhost.h"
#include "settingdialogprobe.h"
#include "testmain.h"

#include "core/korglobalvariant.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "settings/settingdialog.h"
#include "settings/settingnavmouse.h"
#include "widgets/korcolorcombobox.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QJsonDocument>
#include <QLabel>
#include <QLocalServer>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace {
constexpr int kWaitMs = 10000;

const char *const kOptions[] = {"recordMouse",         "mouseClickEffect", "leftClickEffectColor",
                                "rightClickEffectColor", "mouseHighlight", "mouseHighlightColor",
                                "enableKeyboard",      "keyboardFontColor", "keyboardBgColor",
                                "keyboardFontSize"};

SettingStore *store() { return SettingStore::Obj(); }

QJsonObject storedOptions()
{
    QJsonObject options;
    for (const char *key : kOptions)
        options.insert(key, store()->getOption(key));
    return options;
}

QString colorButtonStyle(const QString &name)
{
    return QStringLiteral(
               "QPushButton{background-color:transparent;background:#color#; border-radius: 4px; border: 1px solid "
               "#E2E2E2;}QPushButton:hover{background-color:transparent;background:#color#; border-radius: 4px; "
               "border: 1px solid #E2E2E2;}QPushButton:pressed{background-color:transparent;background:#color#; "
               "border-radius: 4px; border: 1px solid #E2E2E2;}QPushButton:checked{background-color:transparent;"
               "background:#color#; border-radius: 4px; border: 1px solid #E2E2E2;}QPushButton::disabled{"
               "background-color:transparent;background:#E2E2E2; border-radius: 4px; border: 1px solid #E2E2E2;}")
        .replace(QStringLiteral("#color#"), name);
}
} // namespace

class TestSettingNavMouse : public QObject
{
    Q_OBJECT

    std::unique_ptr<SettingDialog> dialog;

    SettingNavMouse *page() const { return dialog->findChild<SettingNavMouse *>(); }
    template <typename T = QWidget>
    static T *child(QWidget *in, const char *name)
    {
        T *found = in->findChild<T *>(name);
        if (!found)
            qWarning() << "no child" << name;
        return found;
    }
    template <typename T = QWidget>
    T *child(const char *name) const
    {
        return child<T>(page(), name);
    }
    KORColorComboBox *colorBox(const char *name) const { return child<KORColorComboBox>(name); }
    QComboBox *fontSizes() const { return child<QComboBox>("comboBoxKeyboardFontSize"); }
    void apply() { SettingDialogProbe::button(dialog.get(), "应用")->click(); }
    void open()
    {
        dialog->setCurrentTab(SettingDialogProbe::text("鼠标"));
        dialog->showCenter(nullptr);
        dialog->refresh();
    }

    // The enabled state of the page's switches and colour rows, as one text
    // a failure shows in full.
    static QString enabledState(QWidget *in)
    {
        QStringList state;
        for (const char *name : {"click_effect_cbtn", "highlight_mouse_cbtn", "highlight_color_widget",
                                 "left_color_widget", "right_color_widget"})
            if (child(in, name)->isEnabled())
                state << QLatin1String(name);
        return state.join(QLatin1Char(' '));
    }

private slots:
    void init()
    {
        KORInfo::IS_TOLVO = false;
        const QJsonObject defaults = store()->defaultOptions();
        for (const char *key : kOptions)
            store()->setOption(key, defaults.value(key));
        QVERIFY(store()->saveOption(true));
        dialog = std::make_unique<SettingDialog>(nullptr);
        open();
    }
    void cleanup()
    {
        dialog.reset();
        KORInfo::IS_TOLVO = false;
    }

    // Fresh settings as the running application shows them: the pointer
    // choice alone, "显示鼠标" checked, both effects off with their colours
    // disabled, swatches red, green and red; the hidden key display off,
    // white on black at 24. Apply stores every option, the colours as
    // lower-case names.
    void freshState()
    {
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        for (const char *name : {"label_4", "mouse_show_rbtn", "mouse_hide_rbtn"})
            QVERIFY2(child(name)->isVisible(), name);
        for (const char *name : {"highlight_widget", "click_effect_widget", "label_5", "widgetShowKeyboard",
                                 "widgetShowKeyboardStyles"})
            QVERIFY2(!child(name)->isVisible(), name);

        QVERIFY(child<QRadioButton>("mouse_show_rbtn")->isChecked());
        QVERIFY(!child<QRadioButton>("mouse_hide_rbtn")->isChecked());
        QVERIFY(!child<QCheckBox>("click_effect_cbtn")->isChecked());
        QVERIFY(!child<QCheckBox>("highlight_mouse_cbtn")->isChecked());
        QCOMPARE(enabledState(page()), QString("click_effect_cbtn highlight_mouse_cbtn"));
        const struct
        {
            const char *box;
            QColor color;
        } swatches[] = {{"left_color_cbox", Qt::red}, {"right_color_cbox", Qt::green}, {"highlight_color_cbox", Qt::red}};
        for (const auto &swatch : swatches) {
            KORColorComboBox *box = colorBox(swatch.box);
            QCOMPARE(box->count(), 3);
            QCOMPARE(box->itemData(0).value<QColor>(), QColor(Qt::red));
            QCOMPARE(box->itemData(1).value<QColor>(), QColor(Qt::green));
            QCOMPARE(box->itemData(2).value<QColor>(), QColor(Qt::blue));
            QCOMPARE(box->currentData().value<QColor>(), swatch.color);
        }
        QVERIFY(!child<QCheckBox>("checkboxShowKeyboard")->isChecked());
        QVERIFY(!child("widgetShowKeyboardStyles")->isEnabled());
        QCOMPARE(child("pushButtonFontColor")->styleSheet(), colorButtonStyle("#ffffff"));
        QCOMPARE(child("pushButtonBgColor")->styleSheet(), colorButtonStyle("#000000"));
        QStringList sizes;
        for (int i = 0; i < fontSizes()->count(); ++i)
            sizes << fontSizes()->itemText(i);
        QCOMPARE(sizes, QStringList({"8", "12", "16", "24", "36", "48", "64"}));
        QCOMPARE(fontSizes()->currentText(), QString("24"));

        apply();
        const QJsonObject saved{{"recordMouse", true},          {"mouseClickEffect", false},
                                {"leftClickEffectColor", 1},    {"rightClickEffectColor", 2},
                                {"mouseHighlight", false},      {"mouseHighlightColor", 1},
                                {"enableKeyboard", false},      {"keyboardFontColor", "#ffffff"},
                                {"keyboardBgColor", "#000000"}, {"keyboardFontSize", "24"}};
        QCOMPARE(storedOptions(), saved);
        const QJsonObject file = SettingDialogProbe::settingsFile();
        for (const char *key : kOptions)
            QCOMPARE(file.value(key), saved.value(key));
    }

    // What the hidden rows hold is stored back as it was.
    void hiddenOptionsKept()
    {
        const QJsonObject options{{"recordMouse", false},          {"mouseClickEffect", true},
                                  {"leftClickEffectColor", 3},     {"rightClickEffectColor", 1},
                                  {"mouseHighlight", true},        {"mouseHighlightColor", 2},
                                  {"enableKeyboard", true},        {"keyboardFontColor", "#00ff7f"},
                                  {"keyboardBgColor", "#102030"}, {"keyboardFontSize", "48"}};
        for (auto it = options.begin(); it != options.end(); ++it)
            store()->setOption(it.key(), it.value());
        open();
        QVERIFY(child<QRadioButton>("mouse_hide_rbtn")->isChecked());
        apply();
        QCOMPARE(storedOptions(), options);
    }

    // The page with the highlight and click rows (the flag that shows them
    // set), clicked as a user clicks: hiding the pointer disables both
    // switches and both colour rows; showing it again enables the switches,
    // and each colour row only when its switch is on.
    void enableRulesClicked()
    {
        KORGlobalVariant::Obj()->showMousePageExtras = true;
        SettingNavMouse shown(nullptr);
        KORGlobalVariant::Obj()->showMousePageExtras = false;
        shown.refresh();
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        QVERIFY(child(&shown, "highlight_widget")->isVisible());
        QVERIFY(child(&shown, "click_effect_widget")->isVisible());
        QVERIFY(!child(&shown, "widgetShowKeyboard")->isVisible());
        const auto click = [&shown](const char *name) {
            QWidget *w = child(&shown, name);
            QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(6, w->height() / 2));
        };

        click("highlight_mouse_cbtn");
        QCOMPARE(enabledState(&shown), QString("click_effect_cbtn highlight_mouse_cbtn highlight_color_widget"));
        click("mouse_hide_rbtn");
        QCOMPARE(enabledState(&shown), QString());
        click("mouse_show_rbtn");
        QCOMPARE(enabledState(&shown), QString("click_effect_cbtn highlight_mouse_cbtn highlight_color_widget"));
        click("click_effect_cbtn");
        QCOMPARE(enabledState(&shown), QString("click_effect_cbtn highlight_mouse_cbtn highlight_color_widget "
                                               "left_color_widget right_color_widget"));
        click("highlight_mouse_cbtn");
        click("mouse_hide_rbtn");
        click("mouse_show_rbtn");
        QCOMPARE(enabledState(&shown),
                 QString("click_effect_cbtn highlight_mouse_cbtn left_color_widget right_color_widget"));
    }

    // Each stored combination shows its switches as stored and enabled by
    // the same rules, whatever the page showed before.
    void enableRulesStored_data()
    {
        QTest::addColumn<bool>("pointer");
        QTest::addColumn<bool>("clicks");
        QTest::addColumn<bool>("highlight");
        QTest::addColumn<QString>("enabled");
        const QString switches = "click_effect_cbtn highlight_mouse_cbtn";
        QTest::newRow("pointer") << true << false << false << switches;
        QTest::newRow("pointer, clicks") << true << true << false
                                         << switches + " left_color_widget right_color_widget";
        QTest::newRow("pointer, highlight") << true << false << true << switches + " highlight_color_widget";
        QTest::newRow("pointer, both") << true << true << true
                                       << switches + " highlight_color_widget left_color_widget right_color_widget";
        QTest::newRow("no pointer") << false << false << false << "";
        QTest::newRow("no pointer, both") << false << true << true << "";
    }
    void enableRulesStored()
    {
        QFETCH(bool, pointer);
        QFETCH(bool, clicks);
        QFETCH(bool, highlight);
        QFETCH(QString, enabled);
        // From the opposite of each, so that every state changes.
        for (const bool flip : {true, false}) {
            store()->setOption("recordMouse", pointer != flip);
            store()->setOption("mouseClickEffect", clicks != flip);
            store()->setOption("mouseHighlight", highlight != flip);
            dialog->refresh();
        }
        QCOMPARE(child<QRadioButton>("mouse_show_rbtn")->isChecked(), pointer);
        QCOMPARE(child<QRadioButton>("mouse_hide_rbtn")->isChecked(), !pointer);
        QCOMPARE(child<QCheckBox>("click_effect_cbtn")->isChecked(), clicks);
        QCOMPARE(child<QCheckBox>("highlight_mouse_cbtn")->isChecked(), highlight);
        QCOMPARE(enabledState(page()), enabled);
    }

    // Colour number n is swatch n - 1; a number outside 1 to 3 leaves the
    // box without a current swatch, saved as 0.
    void colourNumbers_data()
    {
        QTest::addColumn<QJsonValue>("number");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("saved");
        QTest::newRow("1") << QJsonValue(1) << 0 << 1;
        QTest::newRow("3") << QJsonValue(3) << 2 << 3;
        QTest::newRow("0") << QJsonValue(0) << -1 << 0;
        QTest::newRow("4") << QJsonValue(4) << -1 << 0;
        QTest::newRow("-1") << QJsonValue(-1) << -1 << 0;
        QTest::newRow("not a number") << QJsonValue("blue") << -1 << 0;
    }
    void colourNumbers()
    {
        QFETCH(QJsonValue, number);
        QFETCH(int, index);
        QFETCH(int, saved);
        for (const char *key : {"leftClickEffectColor", "rightClickEffectColor", "mouseHighlightColor"})
            store()->setOption(key, number);
        dialog->refresh();
        for (const char *box : {"left_color_cbox", "right_color_cbox", "highlight_color_cbox"})
            QCOMPARE(colorBox(box)->currentIndex(), index);
        apply();
        for (const char *key : {"leftClickEffectColor", "rightClickEffectColor", "mouseHighlightColor"})
            QCOMPARE(store()->getOption(key), QJsonValue(saved));
    }

    // A stored key-display colour replaces the one shown only when its text
    // names a colour; saved in the six-digit lower-case form. The font size
    // is taken only when it is one of the offered texts.
    void storedTexts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("saved");
        QTest::newRow("upper case") << "keyboardFontColor" << QJsonValue("#ABCDEF") << "#abcdef";
        QTest::newRow("a colour's name") << "keyboardBgColor" << QJsonValue("red") << "#ff0000";
        QTest::newRow("three digits") << "keyboardBgColor" << QJsonValue("#0f0") << "#00ff00";
        // Before each of these the page showed #123456.
        QTest::newRow("empty") << "keyboardFontColor" << QJsonValue("") << "#123456";
        QTest::newRow("no colour") << "keyboardFontColor" << QJsonValue("#12345") << "#123456";
        QTest::newRow("not text") << "keyboardBgColor" << QJsonValue(255) << "#123456";
        QTest::newRow("an offered size") << "keyboardFontSize" << QJsonValue("64") << "64";
        QTest::newRow("a size not offered") << "keyboardFontSize" << QJsonValue("20") << "12";
        QTest::newRow("a size not text") << "keyboardFontSize" << QJsonValue(64) << "12";
    }
    void storedTexts()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(QString, saved);
        store()->setOption(key, key == "keyboardFontSize" ? QJsonValue("12") : QJsonValue("#123456"));
        dialog->refresh();
        store()->setOption(key, value);
        dialog->refresh();
        if (key == "keyboardFontSize") {
            QCOMPARE(fontSizes()->currentText(), saved);
        } else {
            const char *button = key == "keyboardFontColor" ? "pushButtonFontColor" : "pushButtonBgColor";
            QCOMPARE(child(button)->styleSheet(), colorButtonStyle(saved));
        }
        apply();
        QCOMPARE(store()->getOption(key), QJsonValue(saved));
    }

    // The colour dialog, answered as a user answers it: a colour chosen
    // shows on its button at once and is stored by Apply in lower case;
    // a colour picked and then cancelled changes nothing.
    void chosenColours()
    {
        ModalDriver driver;
        driver.queue([](QWidget *modal) {
            auto *picker = qobject_cast<QColorDialog *>(modal);
            picker->setCurrentColor(QColor(0xA0, 0xB1, 0xC2));
            picker->accept();
        });
        driver.queue([](QWidget *modal) {
            auto *picker = qobject_cast<QColorDialog *>(modal);
            picker->setCurrentColor(QColor(Qt::yellow));
            picker->reject();
        });
        // The buttons are enabled with the key display.
        store()->setOption("enableKeyboard", true);
        dialog->refresh();
        child<QPushButton>("pushButtonFontColor")->click();
        QCOMPARE(driver.classes, QStringList({"QColorDialog"}));
        QCOMPARE(child("pushButtonFontColor")->styleSheet(), colorButtonStyle("#a0b1c2"));
        QCOMPARE(store()->getOption("keyboardFontColor"), QJsonValue("#FFFFFF"));
        child<QPushButton>("pushButtonBgColor")->click();
        QCOMPARE(driver.classes.size(), 2);
        QCOMPARE(child("pushButtonBgColor")->styleSheet(), colorButtonStyle("#000000"));
        apply();
        QCOMPARE(store()->getOption("keyboardFontColor"), QJsonValue("#a0b1c2"));
        QCOMPARE(store()->getOption("keyboardBgColor"), QJsonValue("#000000"));
    }

    // Switching the key display on by a click reports its usage event once,
    // to the host in embedded mode; the box set by refresh, or switched off,
    // reports nothing. The style row follows the box.
    void keyDisplayReport()
    {
        QLocalServer host;
        QLocalSocket *peer = CapdeckTest::joinEmbeddedHost(&host);
        QVERIFY(peer);
        KORInfo::IS_TOLVO = true;
        auto *box = child<QCheckBox>("checkboxShowKeyboard");
        store()->setOption("enableKeyboard", true);
        dialog->refresh();
        QVERIFY(box->isChecked());
        QVERIFY(child("widgetShowKeyboardStyles")->isEnabled());
        box->click();
        QVERIFY(!child("widgetShowKeyboardStyles")->isEnabled());
        box->click();
        QVERIFY(child("widgetShowKeyboardStyles")->isEnabled());
        store()->setOption("enableKeyboard", false);
        dialog->refresh();
        store()->setOption("enableKeyboard", true);
        dialog->refresh();

        QStringList reports;
        for (const QString &message :
             CapdeckTest::hostMessages(peer, QStringLiteral("message_report_click_events "), 2, 1500)) {
            const QJsonObject record =
                QJsonDocument::fromJson(QByteArray::fromBase64(message.section(QLatin1Char(' '), 1).toLatin1()))
                    .object();
            reports << record.value("event").toString() + QLatin1Char(' ') + record.value("page_no").toString();
        }
        QCOMPARE(reports, QStringList({QStringLiteral("功能--使用按键输入显示 10")}));
    }
};

CAPDECK_TEST_MAIN_APP(TestSettingNavMouse, VovizodiApp)
#include "tst_settingnavmouse.moc"
