// The recording page of the main window's settings dialog with the real
// engine on the shared display: its encoder box lists what libobs offers
// with Debian's plugin modules (x264 first under its own label, no
// placeholder, no AOM AV1), and the page's definition reaches the main
// window's definition button.
#include "settingdialogprobe.h"
#include "testmain.h"

#include "core/settingstore.h"
#include "mainwindow/rovidovidiwindow.h"
#include "mainwindow/vovizodiwidget.h"
#include "settings/settingdialog.h"
#include "settings/settingnavrecord.h"

#include <QComboBox>
#include <QPushButton>

class TestSettingNavRecordEngine : public QObject
{
    Q_OBJECT

    RovidovidiWindow *window = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(SettingDialogProbe::prepareEngineRun());
        SettingStore::Obj()->setOption("video_codec", "obs_x264");
        window = RovidovidiWindow::getInstance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    void cleanupTestCase()
    {
        window->closeCap();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void encodersOfTheEngine()
    {
        auto *codec = window->settingsDialog()->findChild<QComboBox *>("comboBox_codec_modle");
        QVERIFY(codec);
        QStringList shown;
        QStringList ids;
        for (int i = 0; i < codec->count(); ++i) {
            shown << codec->itemText(i);
            ids << codec->itemData(i).toMap().value("value").toString();
        }
        qInfo("TestSettingNavRecordEngine: encoders %s", qPrintable(shown.join(", ")));
        QVERIFY2(!shown.isEmpty(), "the engine listed no encoder when the page was built");
        QCOMPARE(shown.first(), QString("X.264（兼容性高，默认）"));
        QCOMPARE(ids.first(), QString("obs_x264"));
        QVERIFY(!ids.contains("none"));
        QVERIFY(!shown.contains("AOM AV1"));
        QCOMPARE(codec->currentText(), shown.first());
        QCOMPARE(codec->isEnabled(), codec->count() > 1);
    }

    // Opening the dialog shows the stored definition on the main window's
    // button, and applying a new one does too.
    void definitionReachesTheMainWindow()
    {
        SettingStore::Obj()->setOption("quality", "720");
        window->onSettingBtnClick();
        QCOMPARE(window->optionsPage()->definitionBtn->text(), QString("720P"));
        auto *definition = window->settingsDialog()->findChild<QComboBox *>("comboBox_definition");
        definition->setCurrentIndex(definition->findText("超清 1080P"));
        for (QPushButton *b : window->settingsDialog()->findChildren<QPushButton *>())
            if (b->text() == "应用")
                b->click();
        QCOMPARE(window->optionsPage()->definitionBtn->text(), QString("1080P"));
        window->settingsDialog()->hide();
    }
};

CAPDECK_TEST_MAIN(TestSettingNavRecordEngine)
#include "tst_settingnavrecord_engine.moc"
