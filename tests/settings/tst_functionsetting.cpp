// The function page in the settings dialog: every control from the options
// and back (values out of range, the hidden rows passing theirs through);
// the countdown box enabling its length; the floating-box and teleprompter
// choices refused during a recording (the warning answered by the test, the
// page's other edits discarded); start at login as the XDG autostart entry of
// the entry's own folders, or in embedded mode as a message to a host played
// by a local server, whose answer the page shows; and the flag file "no_hdpi"
// written and removed in the user's folder, never in the bundle, found in
// either place by the one check the start-up uses too.
#include "../mainwindow/modaldriver.h"
#include "embeddedhost.h"
#include "logcapture.h"
#include "settingdialogprobe.h"
#include "testfiles.h"
#include "testmain.h"
#include "testpaths.h"

#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "core/nohdpiflag.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "services/platformlayer.h"
#include "services/remotedevice.h"
#include "settings/functionsetting.h"
#include "settings/settingdialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
constexpr int kWaitMs = 10000;

SettingStore *store() { return SettingStore::Obj(); }

QDir autostartFolder() { return QDir(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart")); }
int autostartEntries() { return autostartFolder().entryList({QStringLiteral("*.desktop")}, QDir::Files).size(); }
} // namespace

class TestFunctionSetting : public QObject
{
    Q_OBJECT

    std::unique_ptr<CapdeckTest::LogCapture> log;
    std::unique_ptr<SettingDialog> dialog;
    // A bundle's Contents folder of the test's own as the working folder: the
    // build's bundle is never written.
    QTemporaryDir contents;

    FunctionSetting *page() const { return dialog->findChild<FunctionSetting *>(); }
    template <typename T = QWidget>
    T *child(const char *name) const
    {
        return page()->findChild<T *>(name);
    }
    QCheckBox *box(const char *name) const { return child<QCheckBox>(name); }
    QRadioButton *radio(const char *name) const { return child<QRadioButton>(name); }
    QSpinBox *countdown() const { return child<QSpinBox>("spinBoxReciprocal"); }
    void apply() { SettingDialogProbe::button(dialog.get(), "应用")->click(); }

    void open()
    {
        dialog->setCurrentTab(QStringLiteral("功能"));
        dialog->showCenter(nullptr);
        dialog->refresh();
    }

private slots:
    void initTestCase()
    {
        log = std::make_unique<CapdeckTest::LogCapture>();
        QVERIFY(contents.isValid());
        // The pictures the dialogs name by relative paths are the build's.
        QVERIFY(QFile::link(CapdeckTest::bundleDir() + "/resources", contents.filePath("resources")));
        QVERIFY(QDir::setCurrent(contents.path()));
    }

    void init()
    {
        GlobalSignal::g->setRecording(false);
        KORInfo::IS_TOLVO = false;
        const QJsonObject defaults = store()->defaultOptions();
        for (const char *key : {"fixBlackScreen", "reciprocal", "recordCountdown", "suspension",
                                "camera_pip_separate_model", "autoRun"})
            store()->setOption(key, defaults.value(key));
        store()->setOption("hide_teleprompter", QJsonValue());
        QVERIFY(store()->saveOption(true));
        RemoveAutoRun(autoRunProgramPath());
        QFile::remove(NoHdpiFlag::userFile());
        QFile::remove(NoHdpiFlag::bundleFile());
        dialog = std::make_unique<SettingDialog>(nullptr);
        open();
    }

    void cleanup()
    {
        dialog.reset();
        KORInfo::IS_TOLVO = false;
        GlobalSignal::g->setRecording(false);
    }

    // Each stored state shows as its controls and is stored back as it
    // shows: a floating-box mode beyond the three as "自动隐藏" (saved 0),
    // a length outside 1 to 10 as the spin box keeps it; the hidden
    // black-screen and teleprompter rows keep their values.
    void refreshAndSave_data()
    {
        QTest::addColumn<QJsonObject>("options");
        QTest::addColumn<QString>("suspensionRadio");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QJsonObject>("saved");
        const QJsonObject defaults{{"fixBlackScreen", false}, {"reciprocal", true},   {"recordCountdown", 3},
                                   {"suspension", 0},         {"hide_teleprompter", false},
                                   {"camera_pip_separate_model", false}};
        const auto with = [&defaults](const QJsonObject &changes) {
            QJsonObject o = defaults;
            for (auto it = changes.begin(); it != changes.end(); ++it)
                o.insert(it.key(), it.value());
            return o;
        };
        QTest::newRow("defaults") << defaults << "suspension_auto_rbtn" << 3 << defaults;
        QTest::newRow("always shown") << with({{"suspension", 1}}) << "suspension_show_rbtn" << 3
                                      << with({{"suspension", 1}});
        QTest::newRow("not shown") << with({{"suspension", 2}}) << "suspension_hide_rbtn" << 3
                                   << with({{"suspension", 2}});
        QTest::newRow("mode beyond the three") << with({{"suspension", 3}}) << "suspension_auto_rbtn" << 3 << defaults;
        QTest::newRow("negative mode") << with({{"suspension", -1}}) << "suspension_auto_rbtn" << 3 << defaults;
        QTest::newRow("hidden rows") << with({{"fixBlackScreen", true}, {"hide_teleprompter", true}})
                                     << "suspension_auto_rbtn" << 3
                                     << with({{"fixBlackScreen", true}, {"hide_teleprompter", true}});
        QTest::newRow("camera on the desktop, no countdown")
            << with({{"camera_pip_separate_model", true}, {"reciprocal", false}, {"recordCountdown", 7}})
            << "suspension_auto_rbtn" << 7
            << with({{"camera_pip_separate_model", true}, {"reciprocal", false}, {"recordCountdown", 7}});
        QTest::newRow("longest") << with({{"recordCountdown", 10}}) << "suspension_auto_rbtn" << 10
                                 << with({{"recordCountdown", 10}});
        QTest::newRow("too long") << with({{"recordCountdown", 25}}) << "suspension_auto_rbtn" << 10
                                  << with({{"recordCountdown", 10}});
        QTest::newRow("zero") << with({{"recordCountdown", 0}}) << "suspension_auto_rbtn" << 1
                              << with({{"recordCountdown", 1}});
    }
    void refreshAndSave()
    {
        QFETCH(QJsonObject, options);
        QFETCH(QString, suspensionRadio);
        QFETCH(int, seconds);
        QFETCH(QJsonObject, saved);
        for (auto it = options.begin(); it != options.end(); ++it)
            store()->setOption(it.key(), it.value());
        dialog->refresh();

        QVERIFY(radio(qPrintable(suspensionRadio))->isChecked());
        QCOMPARE(countdown()->value(), seconds);
        const bool reciprocal = options.value("reciprocal").toBool();
        QCOMPARE(box("reciprocal_cbtn")->isChecked(), reciprocal);
        QCOMPARE(countdown()->isEnabled(), reciprocal);
        QCOMPARE(child("labelCountDownTip")->isEnabled(), reciprocal);
        QCOMPARE(box("checkBox_fix_blackscreen")->isChecked(), options.value("fixBlackScreen").toBool());
        QCOMPARE(radio("radioButtonTeleprompterHide")->isChecked(), options.value("hide_teleprompter").toBool());
        QCOMPARE(radio("radioButtonTeleprompterShow")->isChecked(), !options.value("hide_teleprompter").toBool());
        const bool separate = options.value("camera_pip_separate_model").toBool();
        QCOMPARE(radio("radioButtonCameraSeparate")->isChecked(), separate);
        QCOMPARE(radio("radioButtonCameraEmbed")->isChecked(), !separate);

        apply();
        const QJsonObject file = SettingDialogProbe::settingsFile();
        for (auto it = saved.begin(); it != saved.end(); ++it)
            QVERIFY2(file.value(it.key()) == it.value(), qPrintable(it.key()));
    }

    // The shown rows; the black-screen, teleprompter and scaling rows stay
    // hidden, and their controls still answer.
    void hiddenRows()
    {
        for (const char *name : {"label_2", "reciprocal_cbtn", "spinBoxReciprocal", "label_3", "suspension_auto_rbtn",
                                 "labelInnerCam", "radioButtonCameraEmbed", "labelStartUp", "checkBox_autoRun"})
            QVERIFY2(child(name)->isVisible(), name);
        for (const char *name : {"labelFixBlack", "checkBox_fix_blackscreen", "what_btn", "label_4",
                                 "radioButtonTeleprompterShow", "label_6", "checkBox_systemScale"})
            QVERIFY2(!child(name)->isVisible(), name);
        QCOMPARE(countdown()->minimum(), 1);
        QCOMPARE(countdown()->maximum(), 10);
        QCOMPARE(countdown()->suffix(), QString("秒"));
    }

    // Unticking the countdown disables its length at once; the length is
    // still saved.
    void countdownBoxEnablesTheLength()
    {
        QVERIFY(countdown()->isEnabled());
        box("reciprocal_cbtn")->click();
        QVERIFY(!countdown()->isEnabled());
        QVERIFY(!child("labelCountDownTip")->isEnabled());
        countdown()->setValue(6);
        apply();
        QCOMPARE(store()->getRecordCountdown(), 6);
        QCOMPARE(store()->getOption("reciprocal").toBool(), false);
        box("reciprocal_cbtn")->click();
        QVERIFY(countdown()->isEnabled());
        QVERIFY(child("labelCountDownTip")->isEnabled());
    }

    // During a recording a floating-box or teleprompter choice puts every
    // control back to its stored value and says why; without a recording
    // the choice waits for the apply.
    void guardsDuringRecording_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("stored"); // the radio that stays checked
        QTest::addColumn<QString>("message");
        QTest::newRow("always show") << "suspension_show_rbtn" << "suspension_auto_rbtn"
                                     << "正在录制过程中，不允许修改悬浮框显示模式";
        QTest::newRow("do not show") << "suspension_hide_rbtn" << "suspension_auto_rbtn"
                                     << "正在录制过程中，不允许修改悬浮框显示模式";
        QTest::newRow("teleprompter hidden") << "radioButtonTeleprompterHide" << "radioButtonTeleprompterShow"
                                             << "正在录制过程中，不允许修改提词器显示模式";
    }
    void guardsDuringRecording()
    {
        QFETCH(QString, button);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        GlobalSignal::g->setRecording(true);
        // An unsaved edit elsewhere on the page goes too.
        radio("radioButtonCameraSeparate")->click();
        ModalDriver driver;
        radio(qPrintable(button))->click();
        QVERIFY2(driver.sawText(message), qPrintable(driver.seen.join(" | ")));
        QVERIFY(radio(qPrintable(stored))->isChecked());
        QVERIFY(!radio(qPrintable(button))->isChecked());
        QVERIFY(radio("radioButtonCameraEmbed")->isChecked());
        apply();
        QCOMPARE(store()->getOption("suspension").toInt(), 0);
        QCOMPARE(store()->getOption("hide_teleprompter").toBool(), false);

        GlobalSignal::g->setRecording(false);
        radio(qPrintable(button))->click();
        QCOMPARE(driver.seen.size(), 1);
        QVERIFY(radio(qPrintable(button))->isChecked());
        apply();
        if (button.startsWith("suspension"))
            QCOMPARE(store()->getOption("suspension").toInt(), button == "suspension_show_rbtn" ? 1 : 2);
        else
            QCOMPARE(store()->getOption("hide_teleprompter").toBool(), true);
    }

    // The black-screen help, centred on the page's parent.
    void blackScreenHelp()
    {
        ModalDriver driver;
        child<QPushButton>("what_btn")->click();
        QCOMPARE(driver.seen.size(), 1);
    }

    // Start at login: the autostart entry of this program is written by the
    // apply and removed again; the box shows the entry.
    void autostartEntry()
    {
        const std::string program = autoRunProgramPath();
        QVERIFY(!box("checkBox_autoRun")->isChecked());
        box("checkBox_autoRun")->click();
        apply();
        QVERIFY(IsAutoRun(program));
        QCOMPARE(autostartEntries(), 1);
        QCOMPARE(SettingDialogProbe::settingsFile().value("autoRun").toBool(), true);

        // Removed behind the page's back: the next opening shows it.
        RemoveAutoRun(program);
        dialog->refresh();
        QVERIFY(!box("checkBox_autoRun")->isChecked());
        box("checkBox_autoRun")->click();
        apply();
        QVERIFY(IsAutoRun(program));
        box("checkBox_autoRun")->click();
        apply();
        QVERIFY(!IsAutoRun(program));
        QCOMPARE(autostartEntries(), 0);
        QCOMPARE(SettingDialogProbe::settingsFile().value("autoRun").toBool(), false);
    }

    // The scaling box is the flag file: unticked creates it in the user's
    // folder with its text, ticked removes it; the working folder (the
    // bundle's Contents) is never written.
    void flagFileWrittenAndRemoved()
    {
        QCheckBox *scale = box("checkBox_systemScale");
        QVERIFY(scale->isChecked());
        scale->setChecked(false);
        apply();
        QFile file(NoHdpiFlag::userFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("high dpi enable"));
        QVERIFY(!QFile::exists(contents.filePath("no_hdpi")));
        dialog->refresh();
        QVERIFY(!scale->isChecked());

        scale->setChecked(true);
        apply();
        QVERIFY(!QFile::exists(NoHdpiFlag::userFile()));
        dialog->refresh();
        QVERIFY(scale->isChecked());
    }

    // A flag file in the bundle counts, and the page cannot remove it: the
    // box shows the flag again at the next refresh, and the refusal is logged.
    void flagFileInTheBundleStays()
    {
        QVERIFY(CapdeckTest::writeFile(contents.filePath("no_hdpi"), ""));
        dialog->refresh();
        QCheckBox *scale = box("checkBox_systemScale");
        QVERIFY(!scale->isChecked());
        scale->setChecked(true);
        log->clear();
        apply();
        QVERIFY(QFile::exists(contents.filePath("no_hdpi")));
        QCOMPARE(log->count("NoHdpiFlag::set skip: the bundle's"), 1);
        dialog->refresh();
        QVERIFY(!scale->isChecked());
    }

    // One check for the page and the start-up: the file in either place.
    void flagFoundInEitherPlace_data()
    {
        QTest::addColumn<bool>("user");
        QTest::addColumn<bool>("bundle");
        QTest::newRow("none") << false << false;
        QTest::newRow("the user's") << true << false;
        QTest::newRow("the bundle's") << false << true;
        QTest::newRow("both") << true << true;
    }
    void flagFoundInEitherPlace()
    {
        QFETCH(bool, user);
        QFETCH(bool, bundle);
        if (user)
            QVERIFY(NoHdpiFlag::set(true));
        if (bundle)
            QVERIFY(CapdeckTest::writeFile(contents.filePath("no_hdpi"), ""));
        QCOMPARE(NoHdpiFlag::bundleFile(), QDir(contents.path()).absoluteFilePath("no_hdpi"));
        QVERIFY(NoHdpiFlag::userFile().startsWith(qEnvironmentVariable("XDG_DATA_HOME") + "/"));
        QCOMPARE(NoHdpiFlag::exists(), user || bundle);
        dialog->refresh();
        QCOMPARE(box("checkBox_systemScale")->isChecked(), !(user || bundle));
    }

    // Embedded mode: the host is told and answers; the page shows its
    // answer. No autostart entry and no flag file. Last: the parent link
    // stays open until the process ends.
    void embeddedModeTellsTheHost()
    {
        QLocalServer host;
        KORInfo::SingleAppSeverName = QString("capdeck-function-host-%1").arg(QCoreApplication::applicationPid());
        QLocalSocket *peer = CapdeckTest::joinEmbeddedHost(&host);
        QVERIFY(peer);
        KORInfo::IS_TOLVO = true;
        dialog->refresh();
        box("checkBox_autoRun")->click();
        box("checkBox_systemScale")->setChecked(false);
        apply();
        box("checkBox_autoRun")->click();
        apply();

        QCOMPARE(CapdeckTest::hostMessages(peer, "settings_", 2, kWaitMs),
                 QStringList({"settings_autorun 1", "settings_autorun 0"}));
        QCOMPARE(autostartEntries(), 0);
        QVERIFY(!NoHdpiFlag::exists());

        // The host's answer sets the option; the next opening shows it.
        peer->write(RemoteDevice::encodeMessage(QStringLiteral("settings_autorunSuccess 1")));
        peer->flush();
        QTRY_VERIFY_WITH_TIMEOUT(store()->getOption("autoRun").toBool(), kWaitMs);
        dialog->refresh();
        QVERIFY(box("checkBox_autoRun")->isChecked());
        QCOMPARE(autostartEntries(), 0);
    }
};

int main(int argc, char **argv)
{
    CapdeckTest::setApplicationNames();
    VovizodiApp app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestFunctionSetting tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_functionsetting.moc"
