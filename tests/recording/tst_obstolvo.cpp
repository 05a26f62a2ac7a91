// The engine bridge, registered three times (tests/recording/CMakeLists.txt):
// CAPDECK_TEST_BRIDGE=none   the default path, where the test bundle has no
//                            library: every "function missing" answer, then
//                            after shutdown every "no library" answer;
// CAPDECK_TEST_BRIDGE=fake   the stand-in: what crosses the C interface;
// CAPDECK_TEST_BRIDGE=partial the stand-in lacking some exports.
#include "fakeengine.h"
#include "recording/obstolvo.h"
#include "testmain.h"

#include <QFileInfo>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {
QString mode() { return qEnvironmentVariable("CAPDECK_TEST_BRIDGE"); }
} // namespace

#define REQUIRE_MODE(wanted)                                                           \
    do {                                                                               \
        if (mode() != QLatin1String(wanted))                                           \
            QSKIP("another registration of this test covers this case");              \
    } while (false)

class ObsTolvoTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeEngine> fake;
    OBSTolvo *bridge = nullptr;

private Q_SLOTS:
    // Before anything else touches the bridge: many threads ask for it at
    // once and all get the one object.
    void initTestCase()
    {
        if (mode() == QLatin1String("fake") || mode() == QLatin1String("partial")) {
            fake = std::make_unique<FakeEngine>(mode() == QLatin1String("partial"));
            QVERIFY2(fake->isLoaded(), qPrintable(fake->error()));
        } else {
            OBSTolvo::setLibraryPath(QString());
        }
        QCOMPARE(OBSTolvo::instance.load(), nullptr);
        std::atomic<bool> go{false};
        std::vector<OBSTolvo *> seen(8, nullptr);
        std::vector<std::thread> threads;
        for (int i = 0; i < 8; ++i)
            threads.emplace_back([&, i] {
                while (!go.load()) {
                }
                seen[i] = OBSTolvo::get();
            });
        go = true;
        for (auto &t : threads)
            t.join();
        bridge = OBSTolvo::get();
        QVERIFY(bridge);
        for (OBSTolvo *b : seen)
            QCOMPARE(b, bridge);
        QCOMPARE(OBSTolvo::instance.load(), bridge);
        QCOMPARE(bridge->thread(), QCoreApplication::instance()->thread());
    }

    void defaultPathIsBesideTheExecutable()
    {
        REQUIRE_MODE("none");
        QCOMPARE(OBSTolvo::libraryPath(),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/../Frameworks/libkestrel.so"));
        QVERIFY(!QFileInfo::exists(OBSTolvo::libraryPath()));
    }

    // No library file: the library object exists and resolves nothing.
    void functionMissingAnswers()
    {
        if (mode() != QLatin1String("none") && mode() != QLatin1String("partial"))
            QSKIP("needs missing functions");
        QCOMPARE(bridge->get_record_state(), -1);
        QCOMPARE(bridge->get_stream_state(), 0);
        QCOMPARE(bridge->list_monitor(), nullptr);
        const char *input = bridge->get_audio_list("input");
        QVERIFY(input);
        QCOMPARE(input[0], '\0');
        QCOMPARE(bridge->get_volume("peak", "0"), QString());
        QCOMPARE(bridge->get_item_scale(1), -1.0f);
        char *pos = bridge->get_item_pos(1);
        QVERIFY(pos && pos[0] == '\0');
        bridge->free_text(pos); // the static fallback is never freed
        char *size = bridge->get_base_size();
        QVERIFY(size && size[0] == '\0');
        bridge->free_text(size);
        QCOMPARE(bridge->create_text_source(), 0);
        QCOMPARE(bridge->getEncoderList("RecEncoder"), QString());
        char out[1024] = {};
        QCOMPARE(bridge->getConfigPropertyCombolist("RecEncoder", out), -1);
        QCOMPARE(bridge->setConfigProperty("AdvOut", "RecEncoder", "obs_x264"), -1);
        QCOMPARE(bridge->addFilter("a", "b", "c"), 0);
        QCOMPARE(bridge->get_window_list(), QString());
        QCOMPARE(bridge->get_thumbnail("/tmp/x.jpg", 1, 1, 90), 0);
        int cx = 7, cy = 9;
        if (mode() == QLatin1String("none")) {
            bridge->getBaseResolution(&cx, &cy);
            QCOMPARE(cx, 7);
            QCOMPARE(cy, 9);
            QCOMPARE(bridge->get_hotkey_status(), 0);
            QCOMPARE(bridge->get_selected_item(), 0);
            QCOMPARE(bridge->create_image_source_dynamic("/x.png"), 0);
            QCOMPARE(bridge->get_window_handles(), QString());
            QCOMPARE(bridge->list_dshow_device()[0], '\0');
            // Commands without a result simply do nothing.
            bridge->startup();
            bridge->set_string("OutPath", "/tmp/x.mp4");
            bridge->stop_recording();
        }
    }

    void partialStandInStillAnswersWhatItHas()
    {
        REQUIRE_MODE("partial");
        fake->clearCalls();
        bridge->set_int("AudioDevice", 3);
        bridge->create_monitor_source();
        QCOMPARE(fake->calls(), QStringList({"obs_tolvo_set_int(AudioDevice,3)", "obs_tolvo_create_monitor_source()"}));
        fake->setInt("obs_tolvo_get_selected_item", 12);
        QCOMPARE(bridge->get_selected_item(), 12);
    }

    void callsCrossUnchanged_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::newRow("pause") << "obs_tolvo_pause_recording()";
        QTest::newRow("resume") << "obs_tolvo_unpause_recording()";
        QTest::newRow("input device") << "obs_tolvo_switch_input_audio_device(2)";
        QTest::newRow("output device") << "obs_tolvo_switch_output_audio_device(1)";
        QTest::newRow("camera device") << "";
        QTest::newRow("sli") << "obs_tolvo_select_gameProperty(sli_compatibility,true)";
        QTest::newRow("cursor") << "obs_tolvo_setCursorVisible(clickeffect,1)";
        QTest::newRow("move monitor") << "obs_tolvo_monitor_move(10,30)";
        QTest::newRow("adjust") << "obs_tolvo_autoResize_outputSizeOfSource()";
        QTest::newRow("camera switch") << "obs_tolvo_switch_dshow_device(4)";
        QTest::newRow("chroma") << "obs_tolvo_set_chroma_key_filter(1,2,3,4,5,6,1.5,0.25,2)";
        QTest::newRow("exclude") << "obs_tolvo_exclude_from_capture(ptr,true)";
        QTest::newRow("float") << "obs_tolvo_set_float(FrameRate,29.97)";
        QTest::newRow("stream") << "obs_tolvo_config_stream_settings(rtmp://h/app,k,0,,)";
    }
    void callsCrossUnchanged()
    {
        REQUIRE_MODE("fake");
        QFETCH(QString, expected);
        fake->clearCalls();
        const QByteArray row = QTest::currentDataTag();
        if (row == "pause")
            bridge->pause_recording(true);
        else if (row == "resume")
            bridge->pause_recording(false);
        else if (row == "input device")
            bridge->set_audio_device("input", 2);
        else if (row == "output device")
            bridge->set_audio_device("output", 1);
        else if (row == "camera device")
            bridge->set_audio_device("camera", 1);
        else if (row == "sli")
            bridge->set_sli(true);
        else if (row == "cursor")
            bridge->setCursorVisible(QStringLiteral("clickeffect"), true);
        else if (row == "move monitor")
            bridge->move_monitor(10, 30);
        else if (row == "adjust")
            bridge->adjustOutputSizeToSource();
        else if (row == "camera switch")
            bridge->swich_dshow_device(4);
        else if (row == "chroma")
            bridge->set_chroma_key_filter(1, 2, 3, 4, 5, 6, 1.5, 0.25, 2.0);
        else if (row == "exclude")
            bridge->excludeFromCapture(0x2a, true);
        else if (row == "float")
            bridge->set_float("FrameRate", 29.97f);
        else if (row == "stream")
            bridge->config_stream_settings("rtmp://h/app", "k", 0, "", "");
        QCOMPARE(fake->calls(), expected.isEmpty() ? QStringList() : QStringList{expected});
    }

    void resultsAndBuffers()
    {
        REQUIRE_MODE("fake");
        fake->setInt("obs_tolvo_create_text_source", -7);
        QCOMPARE(bridge->create_text_source(), -1);
        fake->setInt("obs_tolvo_create_image_source_dynamic", -7);
        QCOMPARE(bridge->create_image_source_dynamic("/x.png"), -7);
        fake->setInt("obs_tolvo_create_text_source", 5);
        QCOMPARE(bridge->create_text_source(), 5);

        // The camera kind asks nothing and answers empty text.
        fake->clearCalls();
        const char *camera = bridge->get_audio_list("camera");
        QVERIFY(camera && camera[0] == '\0');
        QVERIFY(fake->calls().isEmpty());
        fake->setText("obs_tolvo_list_input_audio_device", R"({ "device" : [ "Default" ] })");
        QCOMPARE(QString::fromUtf8(bridge->get_audio_list("input")), QStringLiteral(R"({ "device" : [ "Default" ] })"));

        // Buffer fillers: the buffer's text, at most 1023 characters.
        fake->setText("obs_tolvo_get_volume_control_property:peak:1", "-20|-12|3|-10");
        QCOMPARE(bridge->get_volume("peak", "1"), QStringLiteral("-20|-12|3|-10"));
        const QByteArray longList(3000, 'e');
        fake->setText("obs_tolvo_get_config_property_combolist:RecEncoder", longList.constData());
        QCOMPARE(bridge->getEncoderList("RecEncoder").size(), 1023);

        // New texts go back to the engine's allocator.
        fake->setText("obs_tolvo_get_item_pos", "12=34");
        fake->clearCalls();
        QCOMPARE(bridge->take_text(bridge->get_item_pos(3)), QStringLiteral("12=34"));
        QCOMPARE(fake->calls(QStringLiteral("bfree")), QStringList{"bfree(ptr)"});
        fake->setText("obs_tolvo_get_base_size", "1920x1080");
        QCOMPARE(bridge->take_text(bridge->get_base_size()), QStringLiteral("1920x1080"));
        QCOMPARE(fake->calls(QStringLiteral("bfree")).size(), 2);

        fake->setText("obs_tolvo_get_item_scale", "1.5");
        QCOMPARE(bridge->get_item_scale(3), 1.5f);
        fake->setSize("obs_tolvo_get_output_resolution", 1280, 720);
        int cx = 0, cy = 0;
        bridge->getOutputResolution(&cx, &cy);
        QCOMPARE(QSize(cx, cy), QSize(1280, 720));
        QCOMPARE(bridge->get_record_state(), 0);
    }

    // Last: after shutdown every method answers the "no library" value.
    void afterShutdownNoLibraryAnswers()
    {
        if (fake)
            fake->clearCalls();
        bridge->shutdown();
        if (mode() != QLatin1String("none"))
            QCOMPARE(fake->calls(), QStringList{"obs_tolvo_shutdown()"});
        bridge->shutdown(); // a second call does nothing
        QCOMPARE(bridge->get_audio_list("input"), nullptr);
        QCOMPARE(bridge->get_item_scale(1), 0.0f);
        QCOMPARE(bridge->get_item_pos(1), nullptr);
        QCOMPARE(bridge->get_base_size(), nullptr);
        QCOMPARE(bridge->list_dshow_device(), nullptr);
        QCOMPARE(bridge->get_record_state(), -1);
        QCOMPARE(bridge->get_stream_state(), 0);
        QCOMPARE(bridge->get_volume("peak", "0"), QString());
        QCOMPARE(bridge->setConfigProperty("a", "b", "c"), -1);
        bridge->start_recording();
        if (fake)
            QCOMPARE(fake->calls(), QStringList{"obs_tolvo_shutdown()"});
    }
};

CAPDECK_TEST_MAIN_CORE(ObsTolvoTest)
#include "tst_obstolvo.moc"
