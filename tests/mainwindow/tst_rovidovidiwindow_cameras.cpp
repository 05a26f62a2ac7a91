// The main window's cameras on the scriptable engine stand-in, whose camera
// list is the one the window offers: no camera, picture-in-picture on
// and off in both forms with the capture kinds the engine receives, a camera
// row change, a mode change switching it off, the webcam window's own close,
// camera-only mode with its loading box, the mode box's camera entries and
// an engine list whose first entry is empty.
#include "../recording/fakeengine.h"
#include "testmain.h"
#include "testpaths.h"

#include "capturearea/recordmodededicatedcombobox.h"
#include "core/modellocator.h"
#include "core/settingstore.h"
#include "mainwindow/iconbotton.h"
#include "mainwindow/rovidovidiwindow.h"
#include "mainwindow/vovizodiwidget.h"
#include "tools/cameradialog.h"
#include "tools/systemcameras.h"
#include "widgets/progressdlg.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace {
constexpr int kWaitMs = 20000;
const char kTwoCameras[] = "{\"device\":[\"Kestrel Cam A\",\"Kestrel Cam B\"],\"id\":[\"fake:0\",\"fake:1\"]}";
const char kNoCamera[] = "{\"device\":[],\"id\":[]}";
const char kFirstEmpty[] = "{\"device\":[\"\",\"Kestrel Cam A\",\"Kestrel Cam B\"]}";
} // namespace

class TestRovidovidiWindowCameras : public QObject
{
    Q_OBJECT

    FakeEngine fake;
    RovidovidiWindow *window = nullptr;
    VovizodiWidget *page = nullptr;

    QStringList cameraCalls()
    {
        QStringList seen;
        for (const QString &c : fake.calls())
            if (c.contains("dshow") || c.startsWith("obs_tolvo_set_int(CameraMode"))
                if (!c.startsWith("obs_tolvo_list_dshow_device"))
                    seen << c;
        return seen;
    }
    QStringList boxRows() const
    {
        QStringList rows;
        for (int i = 0; i < page->cameraComboBox->count(); ++i)
            rows << page->cameraComboBox->itemText(i);
        return rows;
    }
    bool pipIsOff() const
    {
        return !window->isPipOn() && !ModelLocator::Get()->getCameraFlag() && page->cameraComboBox->isHidden()
               && window->cameraRow() == -1 && page->pipBtn->text() == "嵌入摄像头";
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(fake.isLoaded(), qPrintable(fake.error()));
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        fake.setText("obs_tolvo_list_output_audio_device", "{\"device\":[\"Default\",\"Speakers\"]}");
        fake.setText("obs_tolvo_list_dshow_device", kTwoCameras);
        window = RovidovidiWindow::getInstance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        page = window->optionsPage();
        // The constructor read the engine's names.
        QCOMPARE(window->engineCameraNames(), (QStringList{"Kestrel Cam A", "Kestrel Cam B"}));
    }

    void init()
    {
        fake.setText("obs_tolvo_list_dshow_device", kTwoCameras);
        SystemCameras::refresh();
        SettingStore::Obj()->setOption("camera_pip_separate_model", false);
        page->modeComboBox->setCurrentIndex(0);
        if (window->isPipOn())
            window->onPipBtnClick(true);
        // A camera picked from the mode menu outside picture-in-picture stays chosen.
        window->hide_camera_combox();
        QVERIFY(pipIsOff());
        fake.clearCalls();
    }

    // No camera: the button shows the no-camera label and keeps its look;
    // camera-only mode says so in the camera box and keeps the capture kind.
    void noCamera()
    {
        fake.setText("obs_tolvo_list_dshow_device", kNoCamera);
        SystemCameras::refresh();
        page->pipBtn->click();
        QVERIFY(page->noCameraLabel->isVisible());
        QCOMPARE(page->pipBtn->text(), QString("嵌入摄像头"));
        QVERIFY(pipIsOff());
        QCOMPARE(cameraCalls(), QStringList());

        page->modeComboBox->setCurrentIndex(2);
        QVERIFY(!page->cameraComboBox->isHidden());
        QCOMPARE(boxRows(), QStringList{"未检测到摄像头"});
        QCOMPARE(cameraCalls(), QStringList());
        QVERIFY(!ModelLocator::Get()->getCameraFlag());
        // Not left loading.
        QTRY_VERIFY_WITH_TIMEOUT(!window->cameraLoadingDialog()->isVisible(), kWaitMs);
        // The mode box drops the entries of cameras that went away.
        window->init_camera_list_combobox_menu(false);
        QVERIFY(!page->modeComboBox->mainAction(2)->menu()
                || page->modeComboBox->mainAction(2)->menu()->actions().isEmpty());
    }

    // Composited: the first camera, the camera box and capture kind 3; a row
    // change removes the camera source and switches the engine before kind 3
    // again; switching off removes it.
    void composited()
    {
        page->pipBtn->click();
        QVERIFY(window->isPipOn());
        QCOMPARE(window->cameraRow(), 0);
        QVERIFY(!page->cameraComboBox->isHidden());
        QCOMPARE(boxRows(), (QStringList{"Kestrel Cam A", "Kestrel Cam B"}));
        QCOMPARE(page->pipBtn->text(), QString("关闭摄像头"));
        QVERIFY(ModelLocator::Get()->getCameraFlag());
        QCOMPARE(window->property("camera_pip_separate_model").toBool(), false);
        QCOMPARE(cameraCalls(), (QStringList{"obs_tolvo_switch_dshow_device(0)", "obs_tolvo_set_int(CameraMode,1)",
                                             "obs_tolvo_create_dshow_source()"}));
        QVERIFY(!window->webcamWindow() || !window->webcamWindow()->isVisible());

        fake.clearCalls();
        page->cameraComboBox->setCurrentIndex(1);
        QCOMPARE(window->cameraRow(), 1);
        QVERIFY(page->cameraComboBox->isEnabled());
        QCOMPARE(cameraCalls(), (QStringList{"obs_tolvo_remove_dshow_source()", "obs_tolvo_switch_dshow_device(1)",
                                             "obs_tolvo_set_int(CameraMode,1)", "obs_tolvo_create_dshow_source()"}));
        QVERIFY(ModelLocator::Get()->getCameraFlag());

        fake.clearCalls();
        page->pipBtn->click();
        QVERIFY(pipIsOff());
        QCOMPARE(cameraCalls(), QStringList{"obs_tolvo_remove_dshow_source()"});
    }

    // Separate: in whole-screen and region mode the webcam window shows the
    // first camera and the engine gets no camera; a row change shows another.
    void separate_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("whole screen") << 0;
        QTest::newRow("region") << 1;
    }
    void separate()
    {
        QFETCH(int, mode);
        page->modeComboBox->setCurrentIndex(mode);
        SettingStore::Obj()->setOption("camera_pip_separate_model", true);
        fake.clearCalls();
        page->pipBtn->click();
        QVERIFY(window->isPipOn());
        CameraDialog *webcam = window->webcamWindow();
        QVERIFY(webcam);
        QTRY_VERIFY(webcam->isVisible());
        QVERIFY(ModelLocator::Get()->getCameraFlag());
        QCOMPARE(window->property("camera_pip_separate_model").toBool(), true);
        QCOMPARE(boxRows(), (QStringList{"Kestrel Cam A", "Kestrel Cam B"}));
        QCOMPARE(page->pipBtn->text(), QString("关闭摄像头"));
        page->cameraComboBox->setCurrentIndex(1);
        QCOMPARE(window->cameraRow(), 1);
        QVERIFY(webcam->isVisible());
        QCOMPARE(cameraCalls(), QStringList());

        page->pipBtn->click();
        QVERIFY(pipIsOff());
        QVERIFY(!webcam->isVisible());
    }

    // The webcam window's own close button switches picture-in-picture off,
    // once: a second switch would turn it on again.
    void webcamCloseButton()
    {
        SettingStore::Obj()->setOption("camera_pip_separate_model", true);
        page->pipBtn->click();
        CameraDialog *webcam = window->webcamWindow();
        QTRY_VERIFY(webcam && webcam->isVisible());
        webcam->closeButton()->click();
        QCoreApplication::processEvents();
        QVERIFY(pipIsOff());
        QVERIFY(!webcam->isVisible());
        QTest::qWait(100);
        QVERIFY(pipIsOff());
    }

    // A record-mode change switches either form off.
    void modeChangeSwitchesOff_data()
    {
        QTest::addColumn<bool>("separate");
        QTest::newRow("composited") << false;
        QTest::newRow("separate") << true;
    }
    void modeChangeSwitchesOff()
    {
        QFETCH(bool, separate);
        SettingStore::Obj()->setOption("camera_pip_separate_model", separate);
        page->pipBtn->click();
        QVERIFY(window->isPipOn());
        page->modeComboBox->setCurrentIndex(1);
        QVERIFY(pipIsOff());
        QVERIFY(!window->webcamWindow() || !window->webcamWindow()->isVisible());
        QCOMPARE(cameraCalls().contains("obs_tolvo_remove_dshow_source()"), !separate);
    }

    // Camera-only mode: the loading box, capture kind 4, the camera box and the
    // PiP button disabled; the box goes after a second; leaving it removes the camera.
    void cameraOnly()
    {
        page->modeComboBox->setCurrentIndex(2);
        ProgressDlg *loading = window->cameraLoadingDialog();
        QVERIFY(loading && loading->isVisible());
        QCOMPARE(cameraCalls(), (QStringList{"obs_tolvo_set_int(CameraMode,2)", "obs_tolvo_create_dshow_source()"}));
        QVERIFY(!page->pipBtn->isEnabled());
        QCOMPARE(boxRows(), (QStringList{"Kestrel Cam A", "Kestrel Cam B"}));
        QVERIFY(!page->cameraComboBox->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(!loading->isVisible(), kWaitMs);

        // Another row switches the engine's camera.
        fake.clearCalls();
        page->cameraComboBox->setCurrentIndex(1);
        QCOMPARE(cameraCalls(), QStringList{"obs_tolvo_switch_dshow_device(1)"});
        QCOMPARE(window->engineCameraRow(), 1);

        fake.clearCalls();
        page->modeComboBox->setCurrentIndex(0);
        QVERIFY(pipIsOff());
        QVERIFY(cameraCalls().contains("obs_tolvo_remove_dshow_source()"));
        QVERIFY(page->pipBtn->isEnabled());
    }

    // The mode box's camera entries follow the engine's names; picking one
    // from another mode chooses the camera before camera-only mode applies.
    void modeMenuEntries()
    {
        window->on_about_popup_mode_menu();
        QMenu *menu = page->modeComboBox->mainAction(2)->menu();
        QVERIFY(menu);
        QStringList texts;
        for (QAction *a : menu->actions())
            texts << a->text();
        QCOMPARE(texts, (QStringList{"Kestrel Cam A", "Kestrel Cam B"}));
        QCOMPARE(menu->actions().at(1)->data().toMap().value("type").toString(), QString("camera"));

        window->before_on_mode_menu_sub_clicked({{"type", "camera"}, {"index", 1}});
        QCOMPARE(window->engineCameraRow(), 1);
        QVERIFY(cameraCalls().contains("obs_tolvo_switch_dshow_device(1)"));
        // Out of range: nothing.
        fake.clearCalls();
        window->before_on_mode_menu_sub_clicked({{"type", "camera"}, {"index", 5}});
        QCOMPARE(cameraCalls(), QStringList());
    }

    // The last camera going away switches picture-in-picture off (either
    // form), and in camera-only mode the camera box says there is none.
    void cameraGoesAway_data()
    {
        QTest::addColumn<bool>("separate");
        QTest::newRow("composited") << false;
        QTest::newRow("separate") << true;
    }
    void cameraGoesAway()
    {
        QFETCH(bool, separate);
        SettingStore::Obj()->setOption("camera_pip_separate_model", separate);
        page->pipBtn->click();
        QVERIFY(window->isPipOn());
        fake.setText("obs_tolvo_list_dshow_device", kNoCamera);
        SystemCameras::refresh();
        QVERIFY(pipIsOff());
        QVERIFY(!window->webcamWindow() || !window->webcamWindow()->isVisible());
        QCOMPARE(cameraCalls().contains("obs_tolvo_remove_dshow_source()"), !separate);
    }
    void cameraGoesAwayInCameraOnlyMode()
    {
        page->modeComboBox->setCurrentIndex(2);
        QCOMPARE(boxRows(), (QStringList{"Kestrel Cam A", "Kestrel Cam B"}));
        fake.setText("obs_tolvo_list_dshow_device", kNoCamera);
        SystemCameras::refresh();
        QCOMPARE(boxRows(), QStringList{"未检测到摄像头"});
        QVERIFY(!page->cameraComboBox->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(!window->cameraLoadingDialog()->isVisible(), kWaitMs);
        page->modeComboBox->setCurrentIndex(0);
        QVERIFY(pipIsOff());
    }

    // An unusable first engine entry: two names, and row r is engine index r + 1,
    // outside picture-in-picture and in it.
    void firstEngineEntryEmpty()
    {
        fake.setText("obs_tolvo_list_dshow_device", kFirstEmpty);
        window->before_on_mode_menu_sub_clicked({{"type", "camera"}, {"index", 0}});
        QCOMPARE(window->engineCameraNames(), (QStringList{"Kestrel Cam A", "Kestrel Cam B"}));
        QVERIFY(cameraCalls().contains("obs_tolvo_switch_dshow_device(1)"));

        fake.clearCalls();
        page->pipBtn->click();
        QVERIFY(cameraCalls().contains("obs_tolvo_switch_dshow_device(1)"));
        fake.clearCalls();
        page->cameraComboBox->setCurrentIndex(1);
        QVERIFY2(cameraCalls().contains("obs_tolvo_switch_dshow_device(2)"), qPrintable(cameraCalls().join(' ')));
        page->pipBtn->click();
        QVERIFY(pipIsOff());
    }
};

CAPDECK_TEST_MAIN(TestRovidovidiWindowCameras)
#include "tst_rovidovidiwindow_cameras.moc"
