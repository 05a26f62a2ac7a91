// Device and monitor lists: JSON texts for every name (the private sound
// server has devices whose descriptions hold quotes and backslashes), the
// default replies, and switches past the end of a list.
#include "enginelibrary.h"
#include "testmain.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <obs.h>

namespace {
using ListCall = const char *(*)();
using SwitchCall = void (*)(int);
using SetProperty = int (*)(const char *, const char *, const char *);

QStringList names(const char *reply, const char *member)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(reply), &error);
    if (!doc.isObject()) {
        qWarning() << "not JSON:" << reply << error.errorString();
        return {QStringLiteral("<invalid>")};
    }
    QStringList out;
    for (const QJsonValue &v : doc.object().value(QLatin1String(member)).toArray())
        out << v.toString();
    return out;
}
} // namespace

class EngineListsTest : public QObject
{
    Q_OBJECT

private:
    EngineLibrary engine;

    const char *list(const char *name) { return engine.fn<ListCall>(name)(); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(engine.isLoaded(), qPrintable(engine.error()));
        QCOMPARE(QByteArray(list("obs_tolvo_list_monitor")), QByteArray("{}"));
        // Synthetic cameras whose names need escaping.
        qputenv("KESTREL_FAKE_CAMERA", "Cam \"Quote\"|Back\\slash cam");
        QCOMPARE(engine.startup(), 0);
    }

    void cleanupTestCase() { engine.shutdown(); }

    void audioDevicesAreJson()
    {
        // Microphone and desktop audio on their channels, chosen by id.
        auto set = engine.fn<SetProperty>("obs_tolvo_set_config_property");
        QCOMPARE(set("Audio", "InputDevice1", "Microphone|capdeck_mic"), 0);
        QCOMPARE(set("Audio", "OutputDevice1", "Speakers|capdeck_speakers.monitor"), 0);
        const QByteArray inputs = list("obs_tolvo_list_input_audio_device");
        qInfo() << inputs;
        QVERIFY(inputs.startsWith("{ \"device\" : [ \""));
        QVERIFY(inputs.endsWith("\"] }"));
        const QStringList in = names(inputs.constData(), "device");
        QVERIFY2(in.contains(QStringLiteral("CapdeckMicrophone")), inputs);
        QVERIFY2(in.contains(QStringLiteral("Line \"in\" \\ 2")), inputs);
        // Names without quotes or backslashes come out as they are.
        QVERIFY(inputs.contains("\"CapdeckMicrophone\""));

        const QByteArray outputs = list("obs_tolvo_list_output_audio_device");
        qInfo() << outputs;
        const QStringList out = names(outputs.constData(), "device");
        QVERIFY2(out.contains(QStringLiteral("CapdeckSpeakers")), outputs);
        QVERIFY2(out.contains(QStringLiteral("Head \"set\" \\ B")), outputs);

        // Switching past the end keeps the device.
        engine.fn<SwitchCall>("obs_tolvo_switch_input_audio_device")(in.size() + 5);
        QCOMPARE(QByteArray(list("obs_tolvo_list_input_audio_device")), inputs);
    }

    void monitorList()
    {
        const QByteArray before = list("obs_tolvo_list_monitor");
        QCOMPARE(names(before.constData(), "monitor").size(), 1);
        QCOMPARE(engine.fn<int (*)()>("obs_tolvo_create_monitor_source")(), 0);
        QCOMPARE(QByteArray(list("obs_tolvo_list_monitor")), before);
        engine.fn<SwitchCall>("obs_tolvo_switch_monitor")(7);
        QCOMPARE(QByteArray(list("obs_tolvo_list_monitor")), before);
    }

    // The camera list comes through a temporary source that never enters
    // the scene, and names each camera's id beside its name. A list with no
    // camera is empty: the earlier one would still offer a camera that went.
    void cameraList()
    {
        const QByteArray reply = list("obs_tolvo_list_dshow_device");
        const QStringList cams = names(reply.constData(), "device");
        QVERIFY2(cams.contains(QStringLiteral("Cam \"Quote\"")), reply);
        QVERIFY2(cams.contains(QStringLiteral("Back\\slash cam")), reply);
        const QStringList ids = names(reply.constData(), "id");
        QCOMPARE(ids.size(), cams.size());
        // The synthetic cameras come first.
        QCOMPARE(ids.mid(0, 2), (QStringList{QStringLiteral("fake:0"), QStringLiteral("fake:1")}));
        obs_source_t *camera = obs_get_source_by_name("DshowInputSource");
        QVERIFY(!camera);
        obs_source_release(camera);

        if (!QDir(QStringLiteral("/dev")).entryList({QStringLiteral("video*")}, QDir::System).isEmpty())
            QSKIP("this machine has video devices: a list without cameras cannot be seen here");
        const QByteArray fakes = qgetenv("KESTREL_FAKE_CAMERA");
        qunsetenv("KESTREL_FAKE_CAMERA");
        const QByteArray none = list("obs_tolvo_list_dshow_device");
        qputenv("KESTREL_FAKE_CAMERA", fakes);
        const QJsonObject empty = QJsonDocument::fromJson(none).object();
        QVERIFY2(empty.contains(QStringLiteral("device")) && empty.value(QStringLiteral("device")).toArray().isEmpty(),
                 none);
        QVERIFY2(empty.value(QStringLiteral("id")).toArray().isEmpty(), none);
    }

    // Without a desktop or microphone capture the default reply answers.
    void defaultsWithoutCaptures()
    {
        auto set = engine.fn<SetProperty>("obs_tolvo_set_config_property");
        QCOMPARE(set("Audio", "InputDevice1", "none|disabled"), 0);
        QCOMPARE(set("Audio", "OutputDevice1", "none|disabled"), 0);
        QCOMPARE(QByteArray(list("obs_tolvo_list_input_audio_device")), QByteArray("{\"device\":[\"Default\"]}"));
        QCOMPARE(QByteArray(list("obs_tolvo_list_output_audio_device")), QByteArray("{\"device\":[\"Default\"]}"));
    }
};

CAPDECK_TEST_MAIN(EngineListsTest)
#include "tst_enginelists.moc"
