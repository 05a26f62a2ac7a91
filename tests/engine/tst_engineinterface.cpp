// The C interface before start-up and after shut-down: every function gives
// its not-started answer, touches no argument and logs nothing.
#include "enginelibrary.h"
#include "testmain.h"
#include "testpaths.h"

#include <QProcess>
#include <QRegularExpression>

#include <functional>
#include <map>

namespace {
using Call = std::function<QString(const EngineLibrary &)>;

int outA = 77, outB = 77;
char buffer[1024];

QString outs()
{
    return QStringLiteral(" outs %1,%2").arg(outA).arg(outB);
}

QString text(const char *t)
{
    return t ? QString::fromUtf8(t) : QStringLiteral("null");
}

// One row per exported function: its call with harmless arguments, and the
// answer it must give while the engine is not started.
const std::map<QString, std::pair<Call, QString>> &table()
{
    static void *view = reinterpret_cast<void *>(0x1);
#define V0(name) {#name, {[](const EngineLibrary &l) { l.fn<void (*)()>(#name)(); return QStringLiteral("void"); }, "void"}}
#define I0(name, expect) {#name, {[](const EngineLibrary &l) { return QString::number(l.fn<int (*)()>(#name)()); }, expect}}
#define VI(name) {#name, {[](const EngineLibrary &l) { l.fn<void (*)(int)>(#name)(1); return QStringLiteral("void"); }, "void"}}
#define VII(name) {#name, {[](const EngineLibrary &l) { l.fn<void (*)(int, int)>(#name)(2, 3); return QStringLiteral("void"); }, "void"}}
#define LIST(name) {#name, {[](const EngineLibrary &l) { return text(l.fn<const char *(*)()>(#name)()); }, "{}"}}
#define OUTS(name) {#name, {[](const EngineLibrary &l) { l.fn<void (*)(int *, int *)>(#name)(&outA, &outB); return QStringLiteral("void") + outs(); }, "void outs 77,77"}}
    static const std::map<QString, std::pair<Call, QString>> rows = {
        {"obs_tolvo_getSysVersion", {[](const EngineLibrary &l) { l.fn<void (*)()>("obs_tolvo_getSysVersion")(); return QStringLiteral("void"); }, "void"}},
        {"obs_tolvo_get_monitor_size", {[](const EngineLibrary &l) { return QString::number(l.fn<int (*)(int *, int *)>("obs_tolvo_get_monitor_size")(&outA, &outB)) + outs(); }, "-1 outs 77,77"}},
        I0(obs_tolvo_create_monitor_source, "-1"),
        {"obs_tolvo_create_window_source", {[](const EngineLibrary &l) { return QString::number(l.fn<int (*)(int)>("obs_tolvo_create_window_source")(1)); }, "-1"}},
        I0(obs_tolvo_create_game_source, "-1"),
        I0(obs_tolvo_create_dshow_source, "-1"),
        I0(obs_tolvo_create_airplay_source, "-1"),
        I0(obs_tolvo_create_image_source, "-1"),
        {"obs_tolvo_create_imageSource", {[](const EngineLibrary &l) { return QString::number(l.fn<int (*)(int, int)>("obs_tolvo_create_imageSource")(10, 10)); }, "-1"}},
        V0(obs_tolvo_remove_monitor_source), V0(obs_tolvo_remove_window_source), V0(obs_tolvo_remove_game_source),
        V0(obs_tolvo_remove_dshow_source), V0(obs_tolvo_remove_airplay_source), V0(obs_tolvo_remove_image_source),
        V0(obs_tolvo_remove_all_sources), V0(obs_tolvo_dump_source_info),
        {"obs_tolvo_create_image_source_dynamic", {[](const EngineLibrary &l) { return QString::number(l.fn<int (*)(const char *)>("obs_tolvo_create_image_source_dynamic")("/tmp/x.png")); }, "-1"}},
        I0(obs_tolvo_create_text_source, "-1"),
        VI(obs_tolvo_remove_image_source_dynamic), VI(obs_tolvo_remove_text_source),
        V0(obs_tolvo_start_recording), V0(obs_tolvo_stop_recording), V0(obs_tolvo_force_stop_recording),
        V0(obs_tolvo_pause_recording), V0(obs_tolvo_unpause_recording),
        I0(obs_tolvo_get_record_state, "-1"),
        {"obs_tolvo_config_stream_settings", {[](const EngineLibrary &l) { return QString::number(l.fn<int (*)(const char *, const char *, int, const char *, const char *)>("obs_tolvo_config_stream_settings")("rtmp://x", "k", 1, "u", "p")); }, "-1"}},
        V0(obs_tolvo_start_streaming), V0(obs_tolvo_stop_streaming), V0(obs_tolvo_force_stop_streaming),
        I0(obs_tolvo_get_stream_state, "-1"),
        {"obs_tolvo_get_thumbnail", {[](const EngineLibrary &l) { return QString::number(l.fn<int (*)(const char *, int, int, int)>("obs_tolvo_get_thumbnail")("/tmp/t.jpg", 10, 10, 90)); }, "-1"}},
        V0(obs_tolvo_clear_encoderJsonData),
        {"obs_tolvo_set_int", {[](const EngineLibrary &l) { l.fn<void (*)(const char *, int)>("obs_tolvo_set_int")("FrameRate", 30); return QStringLiteral("void"); }, "void"}},
        {"obs_tolvo_set_string", {[](const EngineLibrary &l) { l.fn<void (*)(const char *, const char *)>("obs_tolvo_set_string")("OutPath", "/tmp/x.mp4"); return QStringLiteral("void"); }, "void"}},
        {"obs_tolvo_set_float", {[](const EngineLibrary &l) { l.fn<void (*)(const char *, float)>("obs_tolvo_set_float")("FrameRate", 29.97f); return QStringLiteral("void"); }, "void"}},
        {"obs_tolvo_set_bool", {[](const EngineLibrary &l) { l.fn<void (*)(const char *, bool)>("obs_tolvo_set_bool")("CaptureCursor", true); return QStringLiteral("void"); }, "void"}},
        {"obs_tolvo_set_chroma_key_filter", {[](const EngineLibrary &l) { l.fn<void (*)(int, int, int, int, int, int, double, double, double)>("obs_tolvo_set_chroma_key_filter")(1, 2, 3, 4, 5, 6, 1.0, 1.0, 1.0); return QStringLiteral("void"); }, "void"}},
        {"obs_tolvo_set_config_property", {[](const EngineLibrary &l) { return QString::number(l.fn<int (*)(const char *, const char *, const char *)>("obs_tolvo_set_config_property")("Video", "FPSInt", "30")); }, "-1"}},
        {"obs_tolvo_get_config_property", {[](const EngineLibrary &l) { memset(buffer, 'x', 8); buffer[8] = 0; const int r = l.fn<int (*)(const char *, const char *, int, char *)>("obs_tolvo_get_config_property")("Video", "FPSInt", 1, buffer); return QString::number(r) + " " + buffer; }, "-1 xxxxxxxx"}},
        {"obs_tolvo_get_config_property_combolist", {[](const EngineLibrary &l) { memset(buffer, 'x', 8); buffer[8] = 0; const int r = l.fn<int (*)(const char *, char *)>("obs_tolvo_get_config_property_combolist")("StreamEncoder", buffer); return QString::number(r) + " " + buffer; }, "-1 xxxxxxxx"}},
        VII(obs_tolvo_set_base_resolution), VII(obs_tolvo_set_output_resolution), VII(obs_tolvo_set_image_output),
        VII(obs_tolvo_resize_outputSizeOfSource), V0(obs_tolvo_autoResize_outputSizeOfSource),
        {"obs_tolvo_set_source_property", {[](const EngineLibrary &l) { return QString::number(l.fn<int (*)(const char *, const char *, const char *, int, const char *)>("obs_tolvo_set_source_property")("MonitorCaptrueSource", "k", "v", 0, "")); }, "-1"}},
        LIST(obs_tolvo_list_dshow_device), LIST(obs_tolvo_list_input_audio_device), LIST(obs_tolvo_list_output_audio_device),
        LIST(obs_tolvo_list_monitor), LIST(obs_tolvo_list_window), LIST(obs_tolvo_list_windowHandles),
        VI(obs_tolvo_switch_dshow_device), VI(obs_tolvo_switch_input_audio_device), VI(obs_tolvo_switch_output_audio_device),
        VI(obs_tolvo_switch_monitor), VI(obs_tolvo_switch_window),
        {"obs_tolvo_create_display", {[](const EngineLibrary &l) { l.fn<void (*)(void *)>("obs_tolvo_create_display")(view); return QStringLiteral("void"); }, "void"}},
        {"obs_tolvo_create_display_by_size", {[](const EngineLibrary &l) { l.fn<void (*)(void *, int, int)>("obs_tolvo_create_display_by_size")(view, 10, 10); return QStringLiteral("void"); }, "void"}},
        {"obs_tolvo_create_displayPreview", {[](const EngineLibrary &l) { return QString::number(l.fn<int (*)(void *, const char *)>("obs_tolvo_create_displayPreview")(view, "MonitorCaptrueSource")); }, "-1"}},
        {"obs_tolvo_destory_displayPreview", {[](const EngineLibrary &l) { l.fn<void (*)(void *)>("obs_tolvo_destory_displayPreview")(view); return QStringLiteral("void"); }, "void"}},
        VII(obs_tolvo_resize_display),
        {"obs_tolvo_resize_preview", {[](const EngineLibrary &l) { l.fn<void (*)(int, int, int, int)>("obs_tolvo_resize_preview")(1920, 1080, 960, 540); return QStringLiteral("void"); }, "void"}},
        {"obs_tolvo_mouse_press_event", {[](const EngineLibrary &l) { l.fn<void (*)(int, int, int)>("obs_tolvo_mouse_press_event")(1, 2, 0); return QStringLiteral("void"); }, "void"}},
        {"obs_tolvo_mouse_move_event", {[](const EngineLibrary &l) { l.fn<void (*)(int, int, int)>("obs_tolvo_mouse_move_event")(1, 2, 0); return QStringLiteral("void"); }, "void"}},
        V0(obs_tolvo_mouse_press_out), VII(obs_tolvo_monitor_move),
        I0(obs_tolvo_get_selected_item, "-1"),
        {"obs_tolvo_get_item_pos", {[](const EngineLibrary &l) { return text(l.fn<char *(*)(int)>("obs_tolvo_get_item_pos")(100)); }, "null"}},
        {"obs_tolvo_set_item_pos", {[](const EngineLibrary &l) { l.fn<void (*)(int, float, float)>("obs_tolvo_set_item_pos")(100, 1.0f, 2.0f); return QStringLiteral("void"); }, "void"}},
        {"obs_tolvo_get_item_scale", {[](const EngineLibrary &l) { return QString::number(double(l.fn<float (*)(int)>("obs_tolvo_get_item_scale")(100)), 'f', 1); }, "0.0"}},
        {"obs_tolvo_set_item_scale", {[](const EngineLibrary &l) { l.fn<void (*)(int, float)>("obs_tolvo_set_item_scale")(100, 0.5f); return QStringLiteral("void"); }, "void"}},
        {"obs_tolvo_get_base_size", {[](const EngineLibrary &l) { return text(l.fn<char *(*)()>("obs_tolvo_get_base_size")()); }, "0x0"}},
        I0(obs_tolvo_get_hotkey_status, "0"),
        {"obs_tolvo_get_volume_control_property", {[](const EngineLibrary &l) { memset(buffer, 'x', 8); buffer[8] = 0; const int r = l.fn<int (*)(const char *, char *, const char *)>("obs_tolvo_get_volume_control_property")("k", buffer, "0"); return QString::number(r) + " " + buffer; }, "-1 xxxxxxxx"}},
        {"obs_tolvo_set_volume_control_property", {[](const EngineLibrary &l) { return QString::number(l.fn<int (*)(const char *, const char *)>("obs_tolvo_set_volume_control_property")("k", "v")); }, "-1"}},
        {"obs_tolvo_reset_peak_by_resetLevels", {[](const EngineLibrary &l) { return QString::number(l.fn<int (*)(const char *)>("obs_tolvo_reset_peak_by_resetLevels")("0")); }, "-1"}},
        {"obs_tolvo_get_filter_list", {[](const EngineLibrary &l) { memset(buffer, 'x', 8); buffer[8] = 0; const int r = l.fn<int (*)(char *, const char *, int)>("obs_tolvo_get_filter_list")(buffer, nullptr, 0); return QString::number(r) + " " + buffer; }, "-1 xxxxxxxx"}},
        {"obs_tolvo_get_source_filter", {[](const EngineLibrary &l) { memset(buffer, 'x', 8); buffer[8] = 0; const int r = l.fn<int (*)(const char *, char *, int)>("obs_tolvo_get_source_filter")("s", buffer, 0); return QString::number(r) + " " + buffer; }, "-1 xxxxxxxx"}},
        {"obs_tolvo_add_filter", {[](const EngineLibrary &l) { return QString::number(l.fn<int (*)(const char *, const char *, const char *)>("obs_tolvo_add_filter")("s", "f", "t")); }, "-1"}},
        {"obs_tolvo_del_filter", {[](const EngineLibrary &l) { return QString::number(l.fn<int (*)(const char *, const char *)>("obs_tolvo_del_filter")("s", "f")); }, "-1"}},
        {"obs_tolvo_set_filter_property", {[](const EngineLibrary &l) { return QString::number(l.fn<int (*)(const char *, const char *, const char *, const char *, int)>("obs_tolvo_set_filter_property")("s", "f", "k", "v", 0)); }, "-1"}},
        {"obs_tolvo_get_filter_property", {[](const EngineLibrary &l) { memset(buffer, 'x', 8); buffer[8] = 0; const int r = l.fn<int (*)(const char *, const char *, const char *, char *, int)>("obs_tolvo_get_filter_property")("s", "f", "k", buffer, 0); return QString::number(r) + " " + buffer; }, "-1 xxxxxxxx"}},
        {"obs_tolvo_get_filter_property_combolist", {[](const EngineLibrary &l) { memset(buffer, 'x', 8); buffer[8] = 0; const int r = l.fn<int (*)(const char *, const char *, const char *, char *)>("obs_tolvo_get_filter_property_combolist")("s", "f", "k", buffer); return QString::number(r) + " " + buffer; }, "-1 xxxxxxxx"}},
        {"obs_tolvo_get_source_property_combolist", {[](const EngineLibrary &l) { memset(buffer, 'x', 8); buffer[8] = 0; const int r = l.fn<int (*)(const char *, const char *, char *, int, const char *)>("obs_tolvo_get_source_property_combolist")("s", "k", buffer, 0, ""); return QString::number(r) + " " + buffer; }, "-1 xxxxxxxx"}},
        {"obs_tolvo_select_gameProperty", {[](const EngineLibrary &l) { l.fn<void (*)(const char *, bool)>("obs_tolvo_select_gameProperty")("k", true); return QStringLiteral("void"); }, "void"}},
        {"obs_tolvo_setCursorCorlor", {[](const EngineLibrary &l) { l.fn<void (*)(const char *, int)>("obs_tolvo_setCursorCorlor")("n", 0xff); return QStringLiteral("void"); }, "void"}},
        {"obs_tolvo_setCursorVisible", {[](const EngineLibrary &l) { l.fn<void (*)(const char *, int)>("obs_tolvo_setCursorVisible")("n", 1); return QStringLiteral("void"); }, "void"}},
        OUTS(obs_tolvo_get_base_resolution), OUTS(obs_tolvo_get_output_resolution), OUTS(obs_tolvo_get_winSourceSize),
        OUTS(obs_tolvo_get_dshow_curResolution),
        {"obs_tolvo_exclude_from_capture", {[](const EngineLibrary &l) { l.fn<void (*)(void *, bool)>("obs_tolvo_exclude_from_capture")(view, true); return QStringLiteral("void"); }, "void"}},
    };
#undef V0
#undef I0
#undef VI
#undef VII
#undef LIST
#undef OUTS
    return rows;
}

// Functions that have no started guard by design.
const QStringList unguarded = {"obs_tolvo_startup", "obs_tolvo_shutdown", "obs_tolvo_config_crashrpt_info"};
} // namespace

class EngineInterfaceTest : public QObject
{
    Q_OBJECT

private:
    EngineLibrary engine;
    LogCapture capture;

    void checkNotStarted()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QVERIFY2(engine.symbol(name.toUtf8().constData()), qPrintable(name));
        outA = outB = 77;
        capture.install();
        capture.clear();
        const QString answer = table().at(name).first(engine);
        QCOMPARE(answer, expected);
        QVERIFY2(capture.lines().isEmpty(), qPrintable(capture.lines().join('\n')));
    }

    void notStartedRows()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        for (const auto &row : table())
            QTest::newRow(row.first.toUtf8().constData()) << row.first << row.second.second;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(engine.isLoaded(), qPrintable(engine.error()));
    }

    // Exactly the documented functions are exported, by their exact names.
    void exportsEveryFunction()
    {
        QProcess nm;
        nm.start(QStringLiteral("nm"), QStringList{QStringLiteral("-D"), QStringLiteral("--defined-only"),
                                       CapdeckTest::engineLibraryPath()});
        QVERIFY(nm.waitForFinished(30000));
        const QString out = QString::fromLocal8Bit(nm.readAllStandardOutput());
        QStringList exported;
        for (const QString &line : out.split('\n')) {
            const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
            if (parts.size() == 3 && parts[1] == QLatin1String("T"))
                exported << parts[2];
        }
        QCOMPARE(exported.size(), 98);
        for (const QString &name : exported)
            QVERIFY2(name.startsWith(QLatin1String("obs_tolvo_")), qPrintable(name));
        for (const QString &name : exported)
            QVERIFY2(table().count(name) || unguarded.contains(name), qPrintable(name));
        QVERIFY(exported.contains(QStringLiteral("obs_tolvo_destory_displayPreview")));
        QVERIFY(exported.contains(QStringLiteral("obs_tolvo_setCursorCorlor")));
    }

    void beforeStartup_data() { notStartedRows(); }
    void beforeStartup() { checkNotStarted(); }

    // A start and a shut-down in between; afterwards every answer is the
    // not-started one again.
    void cycle()
    {
        QCOMPARE(engine.startup(), 0);
        QCOMPARE(engine.recordState(), 0);
        engine.shutdown();
    }

    void afterShutdown_data() { notStartedRows(); }
    void afterShutdown() { checkNotStarted(); }

    void shutdownWithoutStartupReturns()
    {
        engine.shutdown();
        QCOMPARE(engine.recordState(), -1);
    }
};

CAPDECK_TEST_MAIN(EngineInterfaceTest)
#include "tst_engineinterface.moc"
